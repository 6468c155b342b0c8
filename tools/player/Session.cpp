#include "tools/player/Session.h"

#include "app/Globals.h"
#include "game/Assembly.h"
#include "app/Pexora.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Random.h"
#include "engine/media/Store.h"

namespace player {

Session::Session(SessionOptions options) : options_(std::move(options)) {
  eng::Director::reset();
  eng::Audio::reset();
  eng::Store::get()->reset();
  if (!options_.dataDir.empty()) eng::Store::get()->setDirectory(options_.dataDir);
  if (options_.seed)
    eng::seedRandom(*options_.seed);
  else
    eng::unseedRandom();
  shared::resetAll();

  ads_.setBannerHeight(options_.bannerPx);
  ads_.setIconLoaded(options_.iconLoaded);
  Pexora::setService(&ads_);

  assembleGame(app_);
  runner_ = std::make_unique<eng::headless::Runner>(options_.device);
}

Session::~Session() {
  // The scene goes first: its nodes unregister from the director as they are destroyed.
  eng::Director::reset();
  Pexora::setService(nullptr);
}

bool Session::launch() { return runner_->launch(app_); }

eng::Layer* Session::runningLayer() const {
  eng::Scene* scene = eng::Director::get()->runningScene();
  if (!scene) return nullptr;
  for (eng::Node* child : scene->children())
    if (auto* layer = dynamic_cast<eng::Layer*>(child)) return layer;
  return nullptr;
}

std::string Session::sceneName() const {
  eng::Layer* layer = runningLayer();
  return layer ? layer->traceName() : std::string();
}

bool Session::hasEnded() const { return eng::Director::get()->hasEnded(); }

}  // namespace player
