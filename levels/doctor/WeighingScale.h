#pragma once
// The scale the puppy hops onto, with its display: once started, each tick shows the next
// number with a tick sound, 1 up to 16; the tick after 16 leaves the display on 16 and says
// the weighing is over (a new weighing would count from 1 again).
#include "engine/core/Node.h"

namespace eng {
class Label;
}

class WeighingScale {
 public:
  static constexpr int kTopWeight = 16;
  static constexpr float kTickEvery = 0.2f;

  // Adds the scale and its display to `layer`, hidden.
  explicit WeighingScale(eng::Node* layer);

  void show();
  void hide();
  // One tick of the display; false when the count is over (and nothing changed).
  bool tick();

  int count() const { return count_; }
  eng::Node* picture() const { return picture_; }
  eng::Label* display() const { return display_; }

 private:
  eng::Node* picture_ = nullptr;
  eng::Label* display_ = nullptr;
  int count_ = 0;
};
