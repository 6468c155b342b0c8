#pragma once
// The puppy in its seven pictures, seated as the doctor's room and the feeding lay it out:
// tail, body, paws, head, smile, nose and a blinking pair of closed eyes, in the order they
// overlap. The doctor builds it twice: the puppy the child treats, and a copy that takes its
// place to hop onto the scale and the height board. The pictures belong to the parent; the
// figure only points at them.
#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

class PuppyFigure {
 public:
  // Adds the pictures to `parent` (at the level's own positions) and starts the blink.
  explicit PuppyFigure(eng::Node* parent);

  eng::Sprite* face() const { return face_; }
  eng::Sprite* expression() const { return expression_; }
  eng::Sprite* blink() const { return blink_; }

  // Every part hidden and the blink stopped: the copy has taken over.
  void hide();

 private:
  eng::Sprite* tail_ = nullptr;
  eng::Sprite* body_ = nullptr;
  eng::Sprite* leg_ = nullptr;
  eng::Sprite* face_ = nullptr;
  eng::Sprite* expression_ = nullptr;
  eng::Sprite* nose_ = nullptr;
  eng::Sprite* blink_ = nullptr;
};
