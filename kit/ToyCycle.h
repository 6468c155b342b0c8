#pragma once
// The toy box of the puppy's levels. Each tap on the toy's tray button (at most one a second)
// shows the next of five toy looks with a burst and a praise voice, brings the done badge down
// and points the arrow at the tray again; after the fifth look the cycle starts over. A tap on
// the badge ends the play; the toy stays with its last look.
#include <array>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class MiniGameLayer;

struct ToyLook {
  const char* picture;
  eng::Vec2 at;     // where the toy shows with this look
  eng::Vec2 burst;  // where its burst goes
};

class ToyCycle {
 public:
  static constexpr int kLooks = 5;
  static constexpr int kFinished = 6;  // what shown() reads once the badge was tapped
  static constexpr eng::Vec2 kDoneShown{320, 951};
  static constexpr eng::Vec2 kDoneAway{317, 1200};

  struct Setup {
    std::array<ToyLook, kLooks> looks;
    int arrowType = 0;  // the level's arrow on the tray, shown again after each toy
    // The badge counts only after a toy of the cycle under way (not right after a fifth look).
    bool doneNeedsToyOfCycle = false;
  };

  explicit ToyCycle(MiniGameLayer& host) : host_(host) {}

  // Adds, in this drawing order, the tray button (off the tray), the toy (hidden) and the done
  // badge (above the screen, pulsing).
  void build(const Setup& setup);

  // Touch began; true when the touch was on the button and brought the next look.
  bool tapToy();
  // Touch began; true when the touch was on the badge and ended the play.
  bool tapDone();
  // The badge slides back above the screen (1 s, ease), as the tray button leaves.
  void sendDoneAway();

  eng::Node* button() const { return button_; }
  eng::Sprite* toy() const { return toy_; }
  eng::Node* doneBadge() const { return done_; }
  int shown() const { return shown_; }  // looks of this cycle so far, 0..5
  bool finished() const { return finished_; }

 private:
  MiniGameLayer& host_;
  Setup setup_{};
  eng::Node* button_ = nullptr;
  eng::Sprite* toy_ = nullptr;
  eng::Node* done_ = nullptr;
  int shown_ = 0;
  bool finished_ = false;
};
