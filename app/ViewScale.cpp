#include "app/ViewScale.h"

#include <algorithm>

#include "engine/media/Audio.h"
#include "app/Globals.h"
#include "app/Pexora.h"
#include "engine/core/Action.h"
#include "engine/core/Director.h"

// Banner fitting of one full-screen layer: (re)starts the background music when it has
// stopped, and squashes the layer under the top banner the first time the banner reports a
// height.
void fitUnderBanner(eng::Node* node) {
  eng::Audio* audio = eng::Audio::get();
  // A parent may have switched the music off: then there is nothing to restart.
  if (audio->musicEnabled() && !audio->isBackgroundMusicPlaying()) {
    audio->playBackgroundMusic("new_bg_sound.mp3", true);
    audio->setBackgroundMusicVolume(0.4f);
    audio->setEffectsVolume(1.2f);
  }
  // Squash once: a layer that is no longer at full height has made room already, and a banner
  // that later goes away does not give the room back.
  if (node->scaleY() != 1.0f) return;
  // Before launch there is no device height to share the banner with.
  if (shared::launchHeight <= 0) return;
  const float share = bannerShare();
  node->setAnchorPoint({0.5f, 0.0f});
  node->setScaleY(node->scaleY() - share);
}

void viewScale(eng::Node* layer) {
  // Its squash is the view's own: the frame is drawn at the design size and stretched once.
  layer->setScreenView(true);
  fitUnderBanner(layer);
  // The action belongs to the layer, so it ends when the layer leaves the scene.
  layer->runAction(eng::act::repeatForever(eng::act::seq(
      eng::act::delay(1), eng::act::call([layer] { fitUnderBanner(layer); }))));
}

eng::Vec2 designScale() {
  const eng::Size w = eng::Director::get()->winSize();
  return {w.width / (w.width < w.height ? 768.0f : 1024.0f),
          w.height / (w.width > w.height ? 768.0f : 1024.0f)};
}

eng::Vec2 portraitScale() {
  const eng::Size w = eng::Director::get()->winSize();
  return {w.width / 768.0f, w.height / 1024.0f};
}

float bannerShare() {
  if (shared::launchHeight <= 0) return 0;
  const float share = static_cast<float>(Pexora::getBannerHeight()) / shared::launchHeight;
  return std::clamp(share, 0.0f, kLargestBannerShare);
}

bool iconAdShouldShow() { return Pexora::isIconADLoaded() && Pexora::getBannerHeight() > 20; }

void showIconAdPlaced(float x, float y) {
  const float share = bannerShare();
  const eng::Vec2 s = designScale();
  Pexora::showIconAd(x * s.x, s.y * (y - y * share), 100, 100);
}
