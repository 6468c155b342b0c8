#pragma once
// The headless backend: no window, no sound device, a virtual clock that moves exactly one
// frame interval a frame. Tests and the player program drive the game through it; it speaks
// in design points and drives the game through the same host a phone or a window does.
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/host/Host.h"

namespace eng::headless {

class Runner {
 public:
  explicit Runner(Host& host) : host_(host) {}

  // The host's launch; returns what it returns.
  bool launch() { return host_.launch(); }
  Host& host() const { return host_; }

  // Runs whole frames: round(seconds / interval) of them (at least none).
  void advance(double seconds);
  void frames(int n);

  // Touches at design points (768 x 1024, y up); converted to device pixels and fed through
  // the host as a phone's touches are.
  void down(Vec2 design);
  void move(Vec2 design);
  void up();
  void tap(Vec2 design);  // down, one frame, up
  // Whether the finger is on the glass: between down and up, whatever the game did with the
  // touch meanwhile (a pop-up may have cancelled it).
  bool fingerDown() const { return fingerDown_; }
  void back();            // the device back key, pressed and released
  void background();
  void foreground();

  Vec2 designToDevice(Vec2 design) const;
  Director& director() const { return *Director::get(); }

 private:
  Host& host_;
  Vec2 last_;
  bool fingerDown_ = false;
};

}  // namespace eng::headless
