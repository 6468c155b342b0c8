/*
 * Runs a whole feeding from one contact: feedOnContact changes the tool's state, then queues the
 * rest as timed actions on the tool, its button, the blank slot, the host and the face. These run
 * side by side and are tied together only by delays counted from the contact, so a change to
 * kLength or to the slide home must keep them in step.
 */
#include "kit/MouthFeeding.h"

#include <string>

#include "engine/media/Sprite.h"
#include "kit/MiniGameLayer.h"
#include "kit/Moves.h"

using namespace eng;
using namespace eng::act;

bool MouthFeeding::feedOnContact(Tool& tool, const Feed& feed) {
  if (!MiniGameLayer::touches(tool.inHand, mouth_)) return false;
  tool.state = feed.feedingState;
  sound_ = MiniGameLayer::play(kSuckingSound, true);
  sucking_ = true;
  Node* held = tool.inHand;
  held->setPosition(feed.heldAt);

  // At the mouth: the looks in turn, then home (0.5 s, ease) and out of sight.
  std::vector<ActionPtr> atMouth;
  // Looks give times from the contact, while a delay counts from the step before it, so t keeps
  // the last look's time. Looks at 1 and 3 s give waits of 1, 2 and finally 2 s, 5 in all.
  float t = 0;
  for (const FeedingLook& look : feed.looks) {
    atMouth.push_back(delay(look.at - t));
    std::string picture = look.picture;
    atMouth.push_back(call([held, picture] {
      if (auto* s = dynamic_cast<Sprite*>(held)) s->setTexture(picture);
    }));
    t = look.at;
  }
  atMouth.push_back(delay(kLength - t));
  atMouth.push_back(moves::slide(0.5, host_.toolHome()));
  atMouth.push_back(hide());
  held->runAction(sequence(std::move(atMouth)));

  // 5 s at the mouth plus the 0.5 s slide: the button appears as the tool hides.
  tool.button->runAction(seq(delay(kLength + 0.5), show()));
  tool.slotOf(host_.blankSlot_)->runAction(seq(delay(kLength + 0.5), hide()));
  Vec2 burstAt = feed.burstAt;
  host_.after(kLength, [this, burstAt] { host_.largeBurstAt(burstAt); });
  host_.schedulePraise(kLength);
  face_->runAction(seq(delay(kLength), call([this] { stopSound(); }),
                       moves::swapPictureFor(face_, "exp2_puppyChar.png", kSmile,
                                             "exp1_puppyChar.png")));
  return true;
}

void MouthFeeding::stopSound() {
  MiniGameLayer::stop(sound_);
  sucking_ = false;
}
