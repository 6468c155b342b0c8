#pragma once
#include <functional>

#include "engine/core/Geometry.h"
#include "kit/Hint.h"
#include "kit/Tray.h"

namespace eng {
class Node;
}  // namespace eng

// One row of a level's bringTool table.
struct BringToolStep {
  int step = 0;
  eng::Node* button = nullptr;  // slides into the tray slot (1.0 s, ease)
  Hint hint = {};               // started with a delay of 1.0 s
  std::function<void()> extra = {};  // whatever else the step brings
  bool plateSound = true;
  bool ends = false;            // the celebration follows 1.0 s later
  eng::Vec2 slot = tray::kSlot;
};
