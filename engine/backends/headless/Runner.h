#pragma once
// The headless backend: no window, no sound device, a virtual clock that moves exactly one
// frame interval a frame. Tests and the player program drive the game through it.
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"

namespace eng::headless {

class Runner {
 public:
  explicit Runner(Size devicePixels = {768, 1024});

  // Sets the device size and calls the delegate's launch; returns what it returns.
  bool launch(Application& app);
  Application* app() const { return app_; }

  // Runs whole frames: round(seconds / interval) of them (at least none).
  void advance(double seconds);
  void frames(int n);

  // Touches at design points (768 x 1024, y up); converted to device pixels and fed through
  // the director's normal input path.
  void down(Vec2 design);
  void move(Vec2 design);
  void up();
  void tap(Vec2 design);  // down, one frame, up
  void back();            // the device back key, pressed and released
  void background();
  void foreground();

  Vec2 designToDevice(Vec2 design) const;
  Director& director() const { return *Director::get(); }

 private:
  Size device_;
  Application* app_ = nullptr;
  Vec2 last_;
};

}  // namespace eng::headless
