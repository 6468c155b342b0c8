#pragma once
// Draws what the simulated ad service shows, as nodes over the game in device pixels (origin
// bottom-left, y up): grey strips and squares with "Ad" on them, and a full-screen card for
// interstitials, overlays and the more-apps page.
#include "tools/player/desktop/SimulatedAdService.h"

namespace eng {
class Node;
}

namespace ads {

class AdOverlay {
 public:
  // Builds its nodes under `parent` (which outlives it and is drawn in device pixels).
  AdOverlay(const SimulatedAdService& service, eng::Node* parent);
  // Rebuilds the drawing when the service shows something else (cheap when nothing changed).
  void sync();

 private:
  void rebuild();
  const SimulatedAdService& service_;
  eng::Node* root_;
  unsigned drawn_ = ~0u;
  int drawnBanner_ = -1;
};

// The colours a person (and the tests) can tell apart.
inline constexpr eng::Color4B kBannerColour{48, 48, 56, 255};
inline constexpr eng::Color4B kIconColour{255, 140, 0, 255};
inline constexpr eng::Color4B kRectangleColour{40, 90, 200, 255};
inline constexpr eng::Color4B kCardColour{250, 250, 250, 255};
inline constexpr eng::Color4B kCardFrameColour{120, 40, 160, 255};

}  // namespace ads
