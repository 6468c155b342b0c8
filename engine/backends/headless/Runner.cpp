#include "engine/backends/headless/Runner.h"

#include <cmath>

namespace eng::headless {

Runner::Runner(Size devicePixels) : device_(devicePixels) {
  Director::get()->setFrameSize(device_);
}

bool Runner::launch(Application& app) {
  app_ = &app;
  ContextAttributes attrs;
  app.initContextAttributes(attrs);
  Director::get()->setFrameSize(device_);
  return app.applicationDidFinishLaunching();
}

void Runner::advance(double seconds) {
  if (seconds <= 0) return;
  frames(static_cast<int>(std::lround(seconds / director().animationInterval())));
}

void Runner::frames(int n) {
  for (int i = 0; i < n && !director().hasEnded(); ++i) director().runFrame();
}

Vec2 Runner::designToDevice(Vec2 design) const { return director().convertToView(design); }

void Runner::down(Vec2 design) {
  last_ = design;
  director().touchDown(designToDevice(design));
}

void Runner::move(Vec2 design) {
  last_ = design;
  director().touchMove(designToDevice(design));
}

void Runner::up() { director().touchUp(designToDevice(last_)); }

void Runner::tap(Vec2 design) {
  down(design);
  frames(1);
  up();
}

void Runner::back() { director().key(KeyCode::Back); }

void Runner::background() {
  if (app_) app_->applicationDidEnterBackground();
}

void Runner::foreground() {
  if (app_) app_->applicationWillEnterForeground();
}

}  // namespace eng::headless
