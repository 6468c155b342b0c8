#include "app/ViewScale.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/Globals.h"
#include "app/Pexora.h"
#include "engine/core/Action.h"
#include "engine/core/Director.h"

void viewScale(eng::Node* layer) {
  GameApp::fitUnderBanner(layer);
  // The action belongs to the layer, so it ends when the layer leaves the scene.
  layer->runAction(eng::act::repeatForever(eng::act::seq(
      eng::act::delay(1), eng::act::call([layer] { GameApp::fitUnderBanner(layer); }))));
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
