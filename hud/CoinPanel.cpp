#include "hud/CoinPanel.h"

#include <string>

#include "app/Globals.h"
#include "app/ParentSettings.h"
#include "app/Pexora.h"
#include "app/ViewScale.h"
#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "screens/ParentalGate.h"
#include "screens/PausingPopUp.h"
#include "screens/ScreenTouch.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Label.h"
#include "engine/media/Sprite.h"
#include "engine/media/Store.h"
#include "screens/ExitPopUp.h"
#include "screens/BetweenLevels.h"
#include "screens/ScreenPictures.h"

using namespace eng;

namespace {
constexpr Vec2 kNextHidden{317, 1200};
constexpr Vec2 kNextShown{317, 951};
constexpr Vec2 kIconAd{685, 949};
constexpr const char* kCoinKey = "TotalGameCoin";
constexpr double kKeyBackDelay = 1.5;
constexpr double kKeyBackCoolDown = 2;
}  // namespace

CoinPanel* CoinPanel::current() {
  eng::Scene* scene = eng::Director::get()->runningScene();
  if (!scene) return nullptr;
  for (eng::Node* screen : scene->children())
    for (eng::Node* child : screen->children())
      if (auto* panel = dynamic_cast<CoinPanel*>(child)) return panel;
  return nullptr;
}

std::unique_ptr<CoinPanel> CoinPanel::create() {
  auto panel = std::make_unique<CoinPanel>();
  panel->init();
  return panel;
}

bool CoinPanel::init() {
  addButtons();
  addIconAd();
  addCoinCounter();
  listenForTouches();
  scheduleOnce([this](float) { enableBackKey(); }, kKeyBackDelay, "enableBackKey");
  addCoins();
  return true;
}

// ---- what the panel places -------------------------------------------------------------------

void CoinPanel::addButtons() {
  const Vec2 s = designScale();
  auto place = [&](Vec2 p) { return Vec2{p.x * s.x, p.y * s.y}; };

  // Never seen: its running wait is the back key's cool-down.
  coolDown_ = addChild(Sprite::create("menu.png"));
  coolDown_->setScale(0);

  // Parked above the layout until the level ends. A tall banner squashes the layer enough to
  // bring that place on screen, so the button is also hidden: a hidden button takes no touch.
  next_ = addChild(Sprite::create("next.png"));
  next_->setPosition(place(kNextHidden));
  next_->setVisible(false);

  menu_ = addChild(Sprite::create("menu.png"));
  menu_->setPosition(place({197, 951}));

  moreGames_ = addChild(Sprite::create("MOREGAME.png"));
  moreGames_->setPosition(place({74, 951}));
  moreGames_->runAction(
      act::repeatForever(act::seq(act::scaleTo(0.5, 1.1f), act::scaleTo(0.5, 1))));
}

void CoinPanel::addIconAd() {
  if (Pexora::isIconADLoaded() && Pexora::getBannerHeight() >= 21) {
    const Vec2 s = designScale();
    iconBackdrop_ = addChild(Sprite::create("AD_Quor.png"), 10);
    iconBackdrop_->setPosition(685 * s.x, 939 * s.y);
    showIconAdPlaced(kIconAd.x, kIconAd.y);
    shared::iconAdY = kIconAd.y;
    shared::iconAdX = kIconAd.x;
  } else {
    Pexora::hideIconAd();
  }
}

void CoinPanel::addCoinCounter() {
  // Both lie past the right edge of the design space: the total is kept, not shown.
  const Vec2 s = designScale();
  coinBar_ = addChild(Sprite::create("menu.png"));
  coinBar_->setPosition(1200 * s.x, 741 * s.y);
  coinLabel_ = addChild(Label::createWithSystemFont("10000", "Arial Rounded Bold.ttf", 30));
  coinLabel_->setPosition(1200 * s.x, 745 * s.y);
  coinLabel_->setTextColor({255, 255, 255, 255});
  coinLabel_->enableBold();
  showCoins();
}

void CoinPanel::listenForTouches() {
  // Not swallowed: the level underneath gets the same touches.
  listenForScreenTouches(this, location_, [this](const Touch& t) { return onTouchBegan(t); });
}

// ---- behaviours ------------------------------------------------------------------------------

void CoinPanel::showNextButton() {
  const Vec2 s = designScale();
  next_->setPosition(kNextShown.x * s.x, kNextShown.y * s.y);
  next_->setVisible(true);
}

void CoinPanel::addCoins() {
  shared::totalCoins += 10;
  showCoins();
  storeCoins();
}

void CoinPanel::openLevelSelection() {
  // Not twice, and not once the next button has started to change the level: a pop-up over a
  // screen that is about to go would pause the one that comes after it for good.
  if (shared::exitPopUpOpen || pressing(next_)) return;
  // A touch still down (a tool in the child's hand when the back key came) is cancelled
  // first: the level lets go of the tool and stops its sounds, and the rest of that touch
  // reaches nothing under the pop-up. The tool's flight home runs once the level goes on.
  Director::get()->touchCancel();
  Audio::get()->pauseAllEffects();
  Audio::get()->pauseBackgroundMusic();
  // Actions and timers stop; touches and keys still come, for the pop-up's buttons.
  Director::get()->pause();
  addChild(ExitPopUp::create(), 100);
}

void CoinPanel::openBetweenLevels() {
  // Under the open pop-up the engine is paused: the next screen would start paused.
  if (shared::exitPopUpOpen) return;
  // Moving on counts as finishing: the free-play levels have no celebration of their own.
  parents::markLevelFinished(shared::levelNumber);
  shared::levelNumber += 1;
  Director::get()->replaceScene(BetweenLevels::createScene());
}

void CoinPanel::enableBackKey() {
  if (keyBackEnabled_) return;
  keyBackEnabled_ = true;
  KeyListener keys;
  keys.onReleased = [this](KeyCode k) {
    if (PausingPopUp::takesBackKey()) return;  // the gate's, which it closes
    if (k == KeyCode::Back || k == KeyCode::Escape || k == KeyCode::Backspace) onBackKey();
  };
  Director::get()->input().addKeyListener(this, std::move(keys));
}

void CoinPanel::onBackKey() {
  // While the pop-up is open the engine is paused, so the cool-down only counts once it has
  // closed: the key stays blocked until 2 s after that.
  if (coolDown_->numberOfRunningActions() != 0) return;
  if (!shared::exitPopUpOpen) {
    // A menu press under way would open a second pop-up once this one has closed.
    if (pressing(menu_)) {
      menu_->stopAllActions();
      menu_->setScale(1);
    }
    openLevelSelection();
  }
  coolDown_->runAction(act::delay(kKeyBackCoolDown));
}

bool CoinPanel::onTouchBegan(const Touch& touch) {
  location_ = convertToNodeSpace(touch.location);
  // The open pop-up is modal. And one press at a time: a finger lifting from one button as
  // another lands on the other must not both open the pop-up and change the level.
  if (shared::exitPopUpOpen || pressing(menu_) || pressing(next_)) return true;
  if (hits(menu_)) {
    pressButton(menu_, &CoinPanel::openLevelSelection);
  } else if (hits(next_)) {
    // The press takes 0.4 s: time to decode the next screen's pictures, so that the frame
    // that builds it does not decode them itself.
    decodeAheadFor(BetweenLevels::kTraceName);
    pressButton(next_, &CoinPanel::openBetweenLevels);
  } else if (hits(moreGames_)) {
    // Not while the next button's press runs: the level is about to change.
    Audio::get()->playEffect("tapbutton.mp3");
    ParentalGate::guard([] { Pexora::showMoreApps(); });
  }
  return true;
}

bool CoinPanel::pressing(const Sprite* button) { return button->numberOfRunningActions() != 0; }

bool CoinPanel::hits(const Sprite* button) const {
  return button->isVisible() && button->boundingBox().containsPoint(location_);
}

void CoinPanel::pressButton(Sprite* button, void (CoinPanel::*then)()) {
  Audio::get()->playEffect("tapbutton.mp3");
  button->runAction(act::seq(act::easeBackOut(act::scaleTo(0.2, 1.1f, 1.1f)),
                             act::easeBackOut(act::scaleTo(0.2, 1, 1)),
                             act::call([this, then] { (this->*then)(); })));
}

// ---- the coin total ----------------------------------------------------------------------------

void CoinPanel::showCoins() { coinLabel_->setString(std::to_string(shared::totalCoins)); }

void CoinPanel::storeCoins() {
  Store::get()->setIntegerForKey(kCoinKey, shared::totalCoins);
  Store::get()->flush();
}

void CoinPanel::onRewardAdLoaded() {}
void CoinPanel::onRewardAdFailedToLoad() {}

void CoinPanel::onUserEarnedReward() {
  shared::totalCoins += 500;
  showCoins();
  storeCoins();
  log("Total_Coin---%d", shared::totalCoins);
}
