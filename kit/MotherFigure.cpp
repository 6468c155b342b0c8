/*
 * Stacks the mother's pictures back to front as the calls run, so reordering the calls changes
 * what covers what.
 */
#include "kit/MotherFigure.h"

#include <string>

#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Pictures.h"

using namespace eng;
using pictures::put;

namespace {
constexpr Vec2 kWholeFigure{256, 292};  // the body and the expression
constexpr Vec2 kEyes{253, 293};
constexpr Vec2 kEyeballs{251, 289};
constexpr Vec2 kClosedEyes{286.595642f, 639.466553f};  // in the body's own space
}  // namespace

MotherFigure::MotherFigure(Node* parent, const Looks& looks) {
  put(parent, "eye.png", kEyes);
  put(parent, looks.eyeballs, kEyeballs);
  body_ = put(parent, "body.png", kWholeFigure);
  // One breath takes 3 s: 1.5 s down to 0.99 and 1.5 s back to 1.0.
  body_->runAction(moves::pulse(0.99f, 1.0f, 1.5));
  // A child of the body, like the closed eyes below, so both scale with the breathing.
  eyelash_ = put(body_, looks.eyelash, looks.eyelashAt);
  moves::blinkForever(put(body_, "eyeclose.png", kClosedEyes));
  expression_ = put(parent, "sad.png", kWholeFigure);
}
