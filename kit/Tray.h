#pragma once
#include "engine/core/Geometry.h"

// Fixed places of the tray, in design points.
namespace tray {
inline constexpr eng::Vec2 kSlot{629, 89};
inline constexpr eng::Vec2 kOffTray{1200, 89};
inline constexpr eng::Vec2 kBarBuilt{1200, 510};
inline constexpr eng::Vec2 kBarAway{1200, 324};
inline constexpr eng::Vec2 kBarShown{716, 510};
// Where hidden kit pictures wait.
inline constexpr eng::Vec2 kParked{2000, 2000};
inline constexpr eng::Vec2 kHandBuilt{1200, 1200};
}  // namespace tray
