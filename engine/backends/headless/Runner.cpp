/*
 * Turns scripted seconds and design-point touches into host steps and device-pixel touches,
 * remembering the last point between calls.
 */
#include "engine/backends/headless/Runner.h"

#include <cmath>

namespace eng::headless {

void Runner::advance(double seconds) {
  if (seconds <= 0) return;
  // At a 1/60 s interval, 0.02 s is 1.2 frames and runs one; 0.005 s runs none.
  frames(static_cast<int>(std::lround(seconds / director().animationInterval())));
}

void Runner::frames(int n) {
  // A false step ends the run early.
  for (int i = 0; i < n && host_.step(); ++i) {
  }
}

Vec2 Runner::designToDevice(Vec2 design) const { return director().convertToView(design); }

void Runner::down(Vec2 design) {
  last_ = design;
  fingerDown_ = true;
  host_.touchBegan(designToDevice(design));
}

void Runner::move(Vec2 design) {
  last_ = design;
  host_.touchMoved(designToDevice(design));
}

void Runner::up() {
  fingerDown_ = false;
  // A release carries no point, so it lands where the finger last was.
  host_.touchEnded(designToDevice(last_));
}

void Runner::tap(Vec2 design) {
  down(design);
  frames(1);
  up();
}

void Runner::back() { host_.backKey(); }
void Runner::background() { host_.enterBackground(); }
void Runner::foreground() { host_.enterForeground(); }

}  // namespace eng::headless
