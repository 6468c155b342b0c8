#pragma once
// The puppy in its seven pictures: tail, body, paws, head, smile, nose and a blinking pair of
// closed eyes. Each room seats it its own way, so a room gives a pose (kit/PuppyPart.h): where
// each picture goes, in the order they overlap, and where the room's own pictures come in
// between. The doctor's room and the feeding share the seated pose; the doctor builds it twice
// (the puppy the child treats, and a copy that takes its place to hop onto the scale and the
// height board). The pictures belong to the parent; the figure only points at them.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Node.h"
#include "kit/PuppyPart.h"

namespace eng {
class Sprite;
}

class PuppyFigure {
 public:
  // Seated on the floor, as the doctor and the feeding show it.
  static const std::span<const PuppyPart> kSeated;

  // Adds the pictures of `pose` to `parent`, row by row, and starts the blink. At each
  // `Between` row the next of `between` adds the room's own pictures (a row with none left adds
  // nothing).
  explicit PuppyFigure(eng::Node* parent, std::span<const PuppyPart> pose = kSeated,
                       const std::vector<std::function<void()>>& between = {});

  // Null for a piece the pose leaves out.
  eng::Sprite* leg() const { return parts_[PuppyPart::Leg]; }
  eng::Sprite* face() const { return parts_[PuppyPart::Face]; }
  eng::Sprite* expression() const { return parts_[PuppyPart::Expression]; }
  eng::Sprite* blink() const { return parts_[PuppyPart::Blink]; }

  // Every part hidden and the blink stopped: the copy has taken over.
  void hide();

 private:
  eng::Sprite* parts_[PuppyPart::Between] = {};
};
