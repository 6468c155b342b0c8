#pragma once
// The application delegate: the engine calls it at launch and when the app leaves for the
// background or comes back.
#include <span>
#include <string>

#include "engine/core/Application.h"

namespace eng {
class Node;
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

  // Banner fitting of one full-screen layer: (re)starts the background music when it has
  // stopped, and squashes the layer under the top banner the first time the banner reports a
  // height. Uses no member state, so viewScale reaches it without an instance.
  static void fitUnderBanner(eng::Node* node);

  // The sound effects preloaded at launch, in the order they are preloaded.
  static std::span<const char* const> preloadedSounds();
};
