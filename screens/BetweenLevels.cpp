/*
 * Shows a progress bar between two levels and then opens the next one. The bar runs on a timer and
 * does not measure real loading, though the next level's pictures are decoded meanwhile. Control
 * passes along a chain of scheduled steps: the bar slides in, fills one percent a tick, and after
 * a short pause the scene is replaced. Touches are handled alongside and do not affect that chain.
 */
#include "screens/BetweenLevels.h"

#include <cstdio>

#include "app/Globals.h"
#include "app/Pexora.h"
#include "app/ViewScale.h"
#include "engine/core/Action.h"
#include "screens/ScreenTouch.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Label.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "screens/LevelChain.h"
#include "screens/ParentalGate.h"
#include "screens/ScreenPictures.h"

using namespace eng;

std::unique_ptr<Scene> BetweenLevels::createScene() { return Scene::build<BetweenLevels>(); }

bool BetweenLevels::init() {
  win_ = Director::get()->winSize();
  swapBanners();
  addPictures();
  slideInBar();
  scheduleOnce([this](float dt) { startFillingBar(dt); }, 0.7f, "startFillingBar");
  listen();
  // Eleven seconds until the level opens: time to decode its pictures.
  decodeAheadFor(levelTraceName(shared::levelNumber));
  return true;
}

void BetweenLevels::swapBanners() {
  Pexora::hideIconAd();
  Pexora::hideBannerAds();
  Pexora::showRectangleBanner(RectangleBannerCenter);
}

void BetweenLevels::addPictures() {
  const Vec2 s = designScale();
  // Scales a design position to the screen: with a scale of {1.5, 1.5}, {384, 512} becomes {576,
  // 768}.
  auto at = [&](Vec2 p) { return Vec2{p.x * s.x, p.y * s.y}; };

  background_ = addChild(Sprite::create("bgloadingCompletr.png"));
  background_->setPosition(at({384, 512}));

  moreGames_ = addChild(Sprite::create("MOREGAME.png"));
  moreGames_->setPosition(at({74, 60}));
  moreGames_->runAction(
      act::repeatForever(act::seq(act::scaleTo(0.5, 0.9f), act::scaleTo(0.5, 1))));

  barFrame_ = addChild(Sprite::create("progressBar_back.png"));
  // Starts left of the screen, at the height slideInBar moves it to, so the slide is purely
  // horizontal.
  barFrame_->setPosition(at({-500, 225}));

  // Fills from the left, horizontally.
  timer_ = barFrame_->addChild(ProgressTimer::create(Sprite::create("progress_bar.png")));
  timer_->setType(ProgressTimer::Type::Bar);
  timer_->setAnchorPoint({0, 1});
  timer_->setMidpoint({0, 1});
  timer_->setBarChangeRate({1, 0});
  // Relative to the frame, not the screen, so it is not put through at. As the frame's child, the
  // bar slides in with it.
  timer_->setPosition(8.10f, 61.99f);
  timer_->setPercentage(0);

  label_ = addChild(Label::createWithTTF("0%", "arial.ttf", 40));
  label_->setPosition(at({386, 292}));
  label_->setTextColor({255, 0, 0, 255});
  label_->enableBold();
  label_->enableItalics();
  label_->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
  label_->enableOutline({255, 255, 0, 255}, 5);

  addChild(Sprite::create("loadingloadingCompletr.png"))->setPosition(at({384, 144}));
}

void BetweenLevels::slideInBar() {
  const Vec2 s = designScale();
  // The 0.5 s delay and 0.2 s move add up to the 0.7 s after which init starts the filling, so the
  // bar is in place by then.
  barFrame_->runAction(act::seq(
      act::delay(0.5), act::easeElasticInOut(act::moveTo(0.2, {384 * s.x, 225 * s.y}), 0.3f)));
}

void BetweenLevels::listen() {
  listenForScreenTouches(this, location_, [this](const Touch& t) { return onTouchBegan(t); }, true);
}

// ---- the bar -----------------------------------------------------------------------------------

void BetweenLevels::startFillingBar(float) {
  schedule([this](float dt) { finishProgress(dt); }, "finishProgress", 0.1f);
}

// A hundred ticks of 0.1 s raise the bar from 0 to 100 and the next one finds it full. With the
// 0.7 s before and 0.5 s after, that makes about 11.3 s.
void BetweenLevels::finishProgress(float) {
  if (timer_->percentage() < 100) {
    timer_->setPercentage(timer_->percentage() + 1);
    // Right-aligned in three places: "  1%" .. "100%".
    char text[16];
    std::snprintf(text, sizeof text, "%3.0f%%", timer_->percentage());
    label_->setString(text);
    return;
  }
  // Must name the same key as startFillingBar; otherwise the ticks would go on and schedule the
  // opening again.
  unschedule("finishProgress");
  scheduleOnce([this](float dt) { openNextLevel(dt); }, 0.5f, "openNextLevel");
}

void BetweenLevels::openNextLevel(float) {
  // Level number 0 leaves before the ads are touched, so the screen stays as it is.
  if (shared::levelNumber == 0) return;
  Pexora::hideRectangleBanner();
  Pexora::showInterstitialAds();
  Pexora::showBannerAdsTop();
  // A number past the end of the chain opens nothing; the screen stays.
  if (auto level = openLevel(shared::levelNumber)) Director::get()->replaceScene(std::move(level));
}

// ---- touch -------------------------------------------------------------------------------------

bool BetweenLevels::onTouchBegan(const Touch& touch) {
  location_ = convertToNodeSpace(touch.location);
  if (moreGames_->boundingBox().containsPoint(location_)) {
    ParentalGate::guard([] { Pexora::showMoreApps(); });
    // Comes before the tap sound, which it would otherwise cut off.
    Audio::get()->stopAllEffects();
    Audio::get()->playEffect("button_tap.mp3");
    moreGames_->runAction(act::seq(act::scaleTo(0.1, 0.9f), act::scaleTo(0.1, 1)));
  }
  return true;
}
