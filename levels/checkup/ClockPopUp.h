#pragma once
// The clock that shows the mother's rest behind the curtain: it pops up, its two hands turn
// while it ticks, it rings and it closes again, six and a half seconds in all.
#include <functional>
#include <memory>

#include "engine/core/Node.h"

class ClockPopUp : public eng::Layer {
 public:
  static constexpr double kRingsAfter = 5.0;
  static constexpr double kClosesAfter = 6.0;

  static std::unique_ptr<ClockPopUp> create();

  // Runs the clock once; `closing` is called when it starts to close, `closed` once it is
  // gone.
  void run(std::function<void()> closing, std::function<void()> closed = {});
  // The tick, if it is still going (the level is being left).
  void stopTicking();

  eng::Node* hourHand() const { return hourHand_; }
  eng::Node* minuteHand() const { return minuteHand_; }

 private:
  void build();

  eng::Node* hourHand_ = nullptr;
  eng::Node* minuteHand_ = nullptr;
  unsigned tick_ = 0;
};
