/*
 * Scales points between window and device pixels, separately in x and y, and sizes the opening
 * window.
 */
#include "engine/backends/sdl/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

Vec2 ViewMapping::toDevice(Vec2 w) const {
  // A zero width gives scale 1, avoiding division by zero.
  float sx = window.width > 0 ? device.width / window.width : 1;
  float sy = window.height > 0 ? device.height / window.height : 1;
  return {w.x * sx, w.y * sy};
}

AffineTransform ViewMapping::deviceUpToWindow() const {
  float sx = device.width > 0 ? window.width / device.width : 1;
  float sy = device.height > 0 ? window.height / device.height : 1;
  // Device y 0 lands at window.height, the bottom edge; device.height lands at 0.
  return {sx, 0, 0, -sy, 0, window.height};
}

Size fitWindow(Size device, Size usable) {
  if (device.width <= 0 || device.height <= 0) return {768, 1024};
  if (usable.width <= 0 || usable.height <= 0) return device;
  // 768x1024 in 1920x1000 gives k = 0.9765625, hence 750x1000.
  float k = std::min({1.0f, usable.width / device.width, usable.height / device.height});
  return {std::max(1.0f, std::floor(device.width * k)), std::max(1.0f, std::floor(device.height * k))};
}

}  // namespace eng::sdl
