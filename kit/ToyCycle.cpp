#include "kit/ToyCycle.h"

#include "engine/media/Sprite.h"
#include "kit/MiniGameLayer.h"
#include "kit/Moves.h"

using namespace eng;
using namespace eng::act;

void ToyCycle::build(const Setup& setup) {
  setup_ = setup;
  button_ = host_.addPicture("1_btn_toy.png", tray::kOffTray);
  toy_ = host_.addPicture("1_toy.png", {384, 512});
  toy_->setVisible(false);
  // Hidden while it waits above the layout: a tall banner's squash brings that place into the
  // banner's band, and a hidden badge takes no touch there.
  done_ = host_.addPicture("done.png", kDoneAway);
  done_->setVisible(false);
  done_->runAction(moves::pulse(1.1f, 1.0f, 0.5));
}

bool ToyCycle::tapToy() {
  // The timer node paces the toys: one a second however fast the child taps.
  if (finished_ || !host_.touchIsOn(button_) || !host_.paced(1.0f)) return false;
  host_.hideArrow(1);
  MiniGameLayer::play("toolPickUp.mp3");
  ++shown_;
  toy_->setVisible(true);
  host_.schedulePraise(0);
  done_->setVisible(true);
  done_->runAction(moveTo(1.0, kDoneShown));
  host_.showArrow(setup_.arrowType, 1, 0);
  const ToyLook& look = setup_.looks[shown_ - 1];
  toy_->setTexture(look.picture);
  toy_->setPosition(look.at);
  host_.largeBurstAt(look.burst);
  if (shown_ == kLooks) shown_ = 0;  // the next tap starts the cycle again
  return true;
}

bool ToyCycle::tapDone() {
  // Once is enough: a second press while the badge leaves would send the tray off again.
  if (finished_ || (setup_.doneNeedsToyOfCycle && shown_ <= 0) || !done_->isVisible() ||
      !host_.touchIsOn(done_))
    return false;
  finished_ = true;
  shown_ = kFinished;
  host_.hideArrow(1);
  return true;
}

void ToyCycle::sendDoneAway() { done_->runAction(seq(moves::slide(1.0, kDoneAway), hide())); }
