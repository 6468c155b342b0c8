#pragma once
// The stage curtain of the check-up room: a bar that grows from the left edge of the screen. It
// waits off-screen with a tenth of it showing, slides in so that strip hangs at the left edge,
// closes over the whole room and opens again, each in one second.
#include <memory>

#include "engine/media/ProgressTimer.h"

class Curtain : public eng::ProgressTimer {
 public:
  static constexpr float kStrip = 10;  // percent showing while it is open

  static std::unique_ptr<Curtain> create();

  // The strip slides from its waiting place to the left edge of the screen.
  void slideIn();
  void close();
  void open();
};
