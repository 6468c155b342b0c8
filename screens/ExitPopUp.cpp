#include "screens/ExitPopUp.h"

#include "app/Globals.h"
#include "app/Pexora.h"
#include "app/ViewScale.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Sprite.h"
#include "screens/LevelSelection.h"
#include "screens/ParentalGate.h"

using namespace eng;

namespace {
// Above everything else on screen, the level and its coin panel included.
constexpr int kZ = 100;
constexpr float kOnTop = 10;
constexpr Vec2 kPutAway{10000, 10000};
}  // namespace

std::unique_ptr<ExitPopUp> ExitPopUp::create() {
  auto popup = std::make_unique<ExitPopUp>();
  popup->init();
  return popup;
}

bool ExitPopUp::init() {
  win_ = Director::get()->winSize();
  const Vec2 s = portraitScale();
  sx_ = s.x;
  sy_ = s.y;
  shared::exitPopUpOpen = true;
  open_ = true;
  Pexora::hideIconAd();
  Pexora::hideBannerAds();
  Pexora::showRectangleBanner(RectangleBannerCenter);
  addPictures();
  return true;
}

void ExitPopUp::addPictures() {
  using P = ExitPopUp;
  // The background takes every touch that lands on it, so nothing underneath reacts.
  background_ = addButton("bgForPopUp.png", {win_.width * 0.5f, win_.height * 0.5f}, nullptr);

  auto message = Sprite::create("exit_popup_newQuor.png");
  message->setPosition(383 * sx_, 323 * sy_ - 35);
  message->setScale(sx_, sy_);
  message->setGlobalZOrder(kOnTop);
  message_ = addChild(std::move(message), kZ);

  const float buttonsY = 170 * sy_ - 90;
  yes_ = addButton("YESexitPopUp.png", {132 * sx_, buttonsY}, &P::onYes);
  no_ = addButton("noexitPopUp.png", {636 * sx_, buttonsY}, &P::onNo);
  more_ = addButton("MOREGAME.png", {387 * sx_, buttonsY}, &P::onMoreGames);
}

Button* ExitPopUp::addButton(const char* picture, Vec2 place,
                                      void (ExitPopUp::*onTouch)(Button*,
                                                                          Button::TouchEvent)) {
  Button* b = addChild(Button::create(picture, picture), kZ);
  b->setPosition(place);
  b->setGlobalZOrder(kOnTop);
  if (onTouch)
    b->addTouchEventListener([this, onTouch](Button* sender, Button::TouchEvent type) {
      (this->*onTouch)(sender, type);
    });
  return b;
}

void ExitPopUp::onYes(Button*, Button::TouchEvent type) {
  if (type != Button::TouchEvent::Began) return;
  shared::exitPopUpOpen = false;
  open_ = false;
  // The level's effects end here; the music goes on into level selection.
  Audio::get()->stopAllEffects();
  Director::get()->resume();
  Pexora::showBannerAdsTop();
  Pexora::hideRectangleBanner();
  Audio::get()->resumeAllEffects();
  Audio::get()->resumeBackgroundMusic();
  Director::get()->replaceScene(LevelSelection::createScene());
}

void ExitPopUp::onNo(Button*, Button::TouchEvent type) {
  if (type != Button::TouchEvent::Began) return;
  shared::exitPopUpOpen = false;
  open_ = false;
  Audio::get()->resumeAllEffects();
  Audio::get()->resumeBackgroundMusic();
  Director::get()->resume();
  if (iconAdShouldShow()) showIconAdPlaced(shared::iconAdX, shared::iconAdY);
  Pexora::showBannerAdsTop();
  Pexora::hideRectangleBanner();
  putAway();
}

void ExitPopUp::onMoreGames(Button*, Button::TouchEvent type) {
  if (type != Button::TouchEvent::Began) return;
  ParentalGate::guard([] { Pexora::showMoreApps(); });
}

void ExitPopUp::putAway() {
  // A closed pop-up stays in the scene, out of sight, until its level ends; it is never
  // opened again (the coin panel makes a new one).
  for (Node* n : {static_cast<Node*>(background_), static_cast<Node*>(yes_),
                  static_cast<Node*>(no_), static_cast<Node*>(more_), message_})
    n->setPosition(kPutAway);
}

void ExitPopUp::onExit() {
  // Its screen replaced while it was still open (a press that reached the level beside it):
  // the game goes on as after "no", on the next screen, which the engine starts running.
  // Not when the whole game ends with it open: nothing is left to tell then.
  if (open_ && Director::get()->hasPendingScene()) {
    open_ = false;
    shared::exitPopUpOpen = false;
    Audio::get()->resumeAllEffects();
    Audio::get()->resumeBackgroundMusic();
    Pexora::showBannerAdsTop();
    Pexora::hideRectangleBanner();
  }
  Layer::onExit();
}
