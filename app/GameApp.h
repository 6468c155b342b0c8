#pragma once
// The application delegate: the engine calls it at launch and when the app leaves for the
// background or comes back.
#include <memory>
#include <span>
#include <string>

#include "engine/core/Application.h"

namespace eng {
class Scene;
}

class GameApp : public eng::Application {
 public:
  void initContextAttributes(eng::ContextAttributes& attrs) override;
  // The launch: window size, design resolution, frame interval, the sounds, the first screen,
  // the top banner.
  bool applicationDidFinishLaunching() override;
  // Stops and restarts the frame loop; sound is left alone.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The screen the launch opens; the game's assembly sets it, so the shell includes no screen.
  using SceneFactory = std::unique_ptr<eng::Scene> (*)();
  void setFirstScreen(SceneFactory open) { firstScreen_ = open; }

  // The sound effects preloaded at launch, in the order they are preloaded.
  static std::span<const char* const> preloadedSounds();

 private:
  SceneFactory firstScreen_ = nullptr;
};
