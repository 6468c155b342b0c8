#pragma once
// The touch listener every screen registers: a began handler that decides, and moves and ends
// that only remember where the finger is, in the screen's own (possibly squashed) space.
#include <functional>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"

inline void listenForScreenTouches(eng::Node* screen, eng::Vec2& lastPoint,
                                   std::function<bool(const eng::Touch&)> began,
                                   bool swallow = false) {
  eng::TouchListener touch;
  touch.swallow = swallow;
  touch.onBegan = std::move(began);
  auto remember = [screen, &lastPoint](const eng::Touch& t) {
    lastPoint = screen->convertToNodeSpace(t.location);
  };
  touch.onMoved = remember;
  touch.onEnded = remember;
  eng::Director::get()->input().addTouchListener(screen, std::move(touch));
}
