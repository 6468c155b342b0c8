#include "screens/TitleScreen.h"

#include "app/Pexora.h"
#include "app/ViewScale.h"
#include "engine/core/Action.h"
#include "screens/ScreenTouch.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Sprite.h"
#include "screens/LevelSelection.h"
#include "screens/ParentalGate.h"
#include "screens/PausingPopUp.h"
#include "screens/ParentsCorner.h"
#include "screens/ScreenPictures.h"

using namespace eng;

std::unique_ptr<Scene> TitleScreen::createScene() { return Scene::build<TitleScreen>(); }

bool TitleScreen::init() {
  addPictures();
  pulseMoreGames();
  pulsePlay();
  breatheTitle();
  breatheCharacters();
  blinkPuppy();
  viewScale(this);  // also starts the background music
  Pexora::hideIconAd();
  listen();
  decodeAheadFor(LevelSelection::kTraceName);  // where the play button leads
  return true;
}

void TitleScreen::addPictures() {
  const Vec2 s = designScale();
  auto place = [&](const char* name, Vec2 p) {
    Node* n = addChild(Sprite::create(name));
    n->setPosition(p.x * s.x, p.y * s.y);
    return n;
  };
  background_ = place("bg_main.png", {384, 512});
  moreGames_ = place("MOREGAME.png", {77, 71});
  play_ = place("play.png", {523, 581});
  title_ = place("title.png", {381, 865});
  mom_ = place("mom.png", {212, 10});
  mom_->setScale(0.7f);
  mom_->setAnchorPoint({0.5f, 0});
  puppy_ = place("puppy1.png", {542, 12});
  puppy_->setAnchorPoint({0.5f, 0});
  puppyEyeBlink_ = puppy_->addChild(Sprite::create("puppy_eyeblink.png"));
  puppyEyeBlink_->setPosition(196, 221);
  // Beside the title, in the corner: no child's target is near it.
  parents_ = place("parents_button.png", {728, 984});
}

void TitleScreen::pulseMoreGames() {
  moreGames_->runAction(
      act::repeatForever(act::seq(act::scaleTo(0.5, 0.9f), act::scaleTo(0.5, 1))));
}

// A round lasts 2.5 s: 1 s to shrink, 1 s to grow back and a rest of 0.5 s.
void TitleScreen::pulsePlay() {
  play_->runAction(
      act::repeatForever(act::seq(act::easeElasticIn(act::scaleTo(1, 0.9f), 0.3f),
                                  act::easeElasticOut(act::scaleTo(1, 1), 0.3f), act::delay(0.5))));
}

// The jumps have no displacement and a negative height: the title dips by 10 and is back in place
// after each 2 s half, so it does not drift.
void TitleScreen::breatheTitle() {
  title_->runAction(act::repeatForever(
      act::seq(act::together(act::scaleTo(2, 0.9f), act::jumpBy(2, {0, 0}, -10, 1)),
               act::together(act::scaleTo(2, 1), act::jumpBy(2, {0, 0}, -10, 1)))));
}

// The larger value is each figure's own scale from addPictures, 0.7 for mom and 1 for the puppy; a
// change there has to be repeated here.
void TitleScreen::breatheCharacters() {
  mom_->runAction(act::repeatForever(act::seq(act::scaleTo(1.5, 0.69f), act::scaleTo(1.5, 0.7f))));
  puppy_->runAction(act::repeatForever(act::seq(act::scaleTo(1.5, 0.99f), act::scaleTo(1.5, 1))));
}

void TitleScreen::blinkPuppy() {
  // The closed eyes lie over the open ones; they show for a second every three.
  puppyEyeBlink_->setVisible(false);
  puppyEyeBlink_->runAction(
      act::repeatForever(act::seq(act::delay(2), act::show(), act::delay(1), act::hide())));
}

void TitleScreen::listen() {
  listenForScreenTouches(this, location_, [this](const Touch& t) { return onTouchBegan(t); });

  // Any key (on the device, the back key) closes the app without asking.
  KeyListener keys;
  keys.onReleased = [](KeyCode) {
    // Not the key that closed the gate or the parents' corner over the title.
    if (!PausingPopUp::takesBackKey()) Director::get()->end();
  };
  Director::get()->input().addKeyListener(this, std::move(keys));
}

bool TitleScreen::onTouchBegan(const Touch& touch) {
  // Into the layer's own space, which may be squashed under the banner.
  location_ = convertToNodeSpace(touch.location);
  if (play_->boundingBox().containsPoint(location_)) {
    Audio::get()->playEffect("bring2.mp3");
    Director::get()->replaceScene(LevelSelection::createScene());
  }
  if (moreGames_->boundingBox().containsPoint(location_)) {
    Audio::get()->playEffect("genral_click.mp3");
    ParentalGate::guard([] { Pexora::showMoreApps(); });
  }
  if (parents_->boundingBox().containsPoint(location_)) {
    Audio::get()->playEffect("genral_click.mp3");
    ParentalGate::guard([] { ParentsCorner::open(); });
  }
  return true;
}
