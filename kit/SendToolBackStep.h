#pragma once
#include <functional>

#include "engine/core/Geometry.h"
#include "kit/Tray.h"

namespace eng {
class Node;
}  // namespace eng

// One row of a level's sendToolBack table (the step number has already moved on).
struct SendToolBackStep {
  enum Then { NextTool, End, Nothing };
  int step = 0;
  eng::Node* button = nullptr;  // the finished tool's button slides off the tray
  bool barLeaves = false;       // the bar slides away and empties when it arrives
  std::function<void()> extra = {};
  Then then = NextTool;
  float thenDelay = 1.0f;
  bool plateSound = true;
  eng::Vec2 offTray = tray::kOffTray;  // where the button slides to
};
