#pragma once
// The window shows the simulated device's screen stretched over its whole client area, as a
// phone's exact-fit view does: device pixels scale to window pixels separately in x and y.
// Everything the game sees is in device pixels (the director's frame size); only the window
// works in its own.
#include "engine/core/Geometry.h"

namespace eng::sdl {

struct ViewMapping {
  Size device{768, 1024};  // device pixels: what the game thinks the screen is
  Size window{768, 1024};  // window pixels (may be resized to any shape)

  // A point of the window (top-left origin, y down) as device pixels (top-left, y down).
  Vec2 toDevice(Vec2 windowPx) const;
  // Device pixels with the origin at the bottom-left and y up (how overlay nodes are placed)
  // to window pixels, top-left origin, y down.
  AffineTransform deviceUpToWindow() const;
};

// The window size a device of this size opens with: the device's own size and shape, scaled
// down (never up) to fit into the usable area of the screen.
Size fitWindow(Size device, Size usable);

}  // namespace eng::sdl
