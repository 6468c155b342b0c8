/*
 * Lays out the puppy's pictures in drawing order and keeps pointers to them, so that hide can
 * later take the whole figure off the screen without removing anything.
 */
#include "kit/PuppyFigure.h"

#include <string>

#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Pictures.h"

using namespace eng;
using pictures::put;

PuppyFigure::PuppyFigure(Node* parent) {
  tail_ = put(parent, "tail_puppyChar.png", {485, 387});
  body_ = put(parent, "body_puppyChar.png", {394, 329});
  leg_ = put(parent, "leg_puppyChar.png", {393, 327});
  face_ = put(parent, "face_puppyChar.png", {398, 576});
  expression_ = put(parent, "exp1_puppyChar.png", {401, 568});
  nose_ = put(parent, "nose_puppyChar.png", {400, 575});
  blink_ = put(parent, "eye1_puppyChar.png", {398, 574});
  moves::blinkForever(blink_);
}

void PuppyFigure::hide() {
  for (Sprite* s : {body_, face_, nose_, expression_, leg_, tail_}) s->setVisible(false);
  // Stopped as well as hidden: the endless blink would otherwise show the eyes again.
  blink_->stopAllActions();
  blink_->setVisible(false);
}
