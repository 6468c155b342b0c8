/*
 * Boots the game with a recording ad service plugged into the ad bridge, and answers questions
 * about the running scene by asking the shared director. The constructor opens the host and builds
 * the runner on it; launch() must follow before there is a scene to ask about.
 */
#include "tools/player/Session.h"

#include "game/Assembly.h"
#include "app/Globals.h"
#include "app/Pexora.h"
#include "engine/core/Director.h"
#include "engine/media/Random.h"

namespace player {

Session::Session(SessionOptions options) : options_(std::move(options)) {
  if (options_.seed)
    eng::seedRandom(*options_.seed);
  else
    eng::unseedRandom();

  ads_.setBannerHeight(options_.bannerPx);
  ads_.setIconLoaded(options_.iconLoaded);
  Pexora::setService(&ads_);

  eng::HostSettings settings;
  settings.device = options_.device;
  settings.dataFolder = options_.dataDir;
  settings.locale = options_.locale;
  host_ = openGame(std::move(settings));
  shared::parentalGate = options_.parentalGate;
  app_ = &static_cast<GameApp&>(host_->app());
  runner_ = std::make_unique<eng::headless::Runner>(*host_);
}

Session::~Session() {
  // The runner was built on the host, so it goes first.
  runner_.reset();
  // The scene goes with the host: its nodes unregister from the director as they are destroyed.
  host_.reset();
  // The bridge was given the address of ads_, which dies with this object.
  Pexora::setService(nullptr);
}

bool Session::launch() { return runner_->launch(); }

eng::Layer* Session::runningLayer() const {
  eng::Scene* scene = eng::Director::get()->runningScene();
  if (!scene) return nullptr;
  // The first child that is a layer counts as the screen; other nodes are passed over.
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
