/*
 * Walks one Tool's state from waiting through thrown, ready and held to on, while the host layer
 * does the hit tests, dragging and timers. The build calls and setUp must come before the first
 * touch, because the touch handlers use the leg and the face unchecked. Each handler returns true
 * on the touch that completes its part, and the level moves on from there.
 */
#include "kit/DiaperSwap.h"

#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"

using namespace eng;
using namespace eng::act;

namespace {
constexpr Vec2 kThrownTo{509, -1200};
}

void DiaperSwap::buildDirtyDiaper(Vec2 at, Vec2 smellAt) {
  dirtyAt_ = at;
  dirty_ = host_.addPicture("diaperdirty.png", at);
  smell_ = host_.addParticles("GreenDust_Particle 2.plist", smellAt, -1);
  smell_->setScale(0.8f);
}

void DiaperSwap::buildCleanDiaper(Vec2 ringAt, int hint) {
  clean_.button = host_.addPicture("4_btn_sleeping.png", tray::kOffTray);
  clean_.inHand = host_.addPicture("diaper_clean.png", tray::kOffTray);
  clean_.state = kWaiting;
  clean_.ready = kReady;
  clean_.held = kHeld;
  clean_.parking = kParked;
  clean_.hint = hint;
  ring_ = host_.addPicture("round-indicator_quor.png", ringAt);
  ring_->setVisible(false);
}

bool DiaperSwap::takeOffOnTap() {
  if (clean_.state != kWaiting || !host_.touchIsOn(dirty_)) return false;
  clean_.state = kThrown;
  // The flight takes 3 s but this timer ends after 1 s, so the clean diaper can be taken while the
  // dirty one is still flying.
  host_.after(1.0f, [this] { clean_.state = kReady; });
  host_.hideArrow(1);
  MiniGameLayer::play("toolPickUp.mp3");
  dirty_->setLocalZOrder(leg_->localZOrder() + 1);
  for (Node* n : {dirty_, static_cast<Node*>(smell_)})
    n->runAction(seq(together(moveTo(3.0, kThrownTo), rotateTo(3.0, 360)), hide()));
  return true;
}

bool DiaperSwap::putOnOnContact() {
  if (clean_.state != kHeld) return false;
  clean_.inHand->setLocalZOrder(leg_->localZOrder() + 1);
  if (!host_.drag(clean_) || !MiniGameLayer::touches(clean_.inHand, ring_)) return false;
  // Leaving the held state makes a later release no miss, so the diaper is not sent back to the
  // tray.
  clean_.state = kOn;
  clean_.inHand->setPosition(dirtyAt_);
  host_.largeBurstAt(dirtyAt_);
  clean_.inHand->setLocalZOrder(leg_->localZOrder() - 1);  // it stays on, under the leg
  face_->runAction(moves::swapPictureFor(face_, "exp2_puppyChar.png", 2.0, "exp1_puppyChar.png"));
  host_.schedulePraise(0);
  return true;
}

void DiaperSwap::sendBlankSlotAway() {
  host_.blankSlot_->runAction(seq(moves::slide(1.0, tray::kOffTray), hide()));
}
