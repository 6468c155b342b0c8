/*
 * Hangs the puppy's seven sprites straight on the given parent, with no node of their own, so
 * hiding the figure means hiding each piece.
 */
#include "levels/doctor/PuppyFigure.h"

#include <string>

#include "engine/core/Action.h"
#include "engine/media/Sprite.h"

using namespace eng;
using namespace eng::act;

namespace {
Sprite* put(Node* parent, const std::string& picture, Vec2 at) {
  auto s = Sprite::create(picture);
  s->setPosition(at);
  return parent->addChild(std::move(s));
}
}  // namespace

PuppyFigure::PuppyFigure(Node* parent) {
  tail_ = put(parent, "tail_puppyChar.png", {485, 387});
  body_ = put(parent, "body_puppyChar.png", {394, 329});
  leg_ = put(parent, "leg_puppyChar.png", {393, 327});
  face_ = put(parent, "face_puppyChar.png", {398, 576});
  expression_ = put(parent, "exp1_puppyChar.png", {401, 568});
  nose_ = put(parent, "nose_puppyChar.png", {400, 575});
  blink_ = put(parent, "eye1_puppyChar.png", {398, 574});
  blink_->setVisible(false);
  // A 2.5-second loop: hidden for 1.5 s, then shown for 1.0 s.
  blink_->runAction(repeatForever(seq(delay(1.5), act::show(), delay(1.0), act::hide())));
}

void PuppyFigure::hide() {
  for (Sprite* s : {body_, face_, nose_, expression_, leg_, tail_}) s->setVisible(false);
  // The loop has to stop too, or its next show() would bring this picture back on a hidden puppy.
  blink_->stopAllActions();
  blink_->setVisible(false);
}
