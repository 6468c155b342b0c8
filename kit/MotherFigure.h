#pragma once
// The mother as her care levels show her (the spa, mother care, the check-up), in the order
// the pictures overlap: her eyes and eyeballs behind, the body breathing, on the body her
// eyelash and her blinking closed eyes, and her expression over it all. The levels differ only
// in the eyeballs' and the eyelash's pictures and where the eyelash sits.
#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class MotherFigure {
 public:
  struct Looks {
    const char* eyeballs;
    const char* eyelash;
    eng::Vec2 eyelashAt;  // in the body's own space
  };
  // Her two looks: at home (the spa, mother care) and at the check-up.
  static constexpr Looks kAtHome{"1_eyBall.png", "default_eyeLash.png", {284.190186f, 652.12146f}};
  static constexpr Looks kAtCheckUp{"1_eyeballUse.png", "1_eyeLash.png",
                                    {286.596985f, 640.369629f}};

  // Adds the pictures to `parent` and starts the breathing and the blink.
  MotherFigure(eng::Node* parent, const Looks& looks);

  eng::Node* body() const { return body_; }
  eng::Node* eyelash() const { return eyelash_; }
  eng::Sprite* expression() const { return expression_; }  // "sad.png" to begin with

 private:
  eng::Node* body_ = nullptr;
  eng::Node* eyelash_ = nullptr;
  eng::Sprite* expression_ = nullptr;
};
