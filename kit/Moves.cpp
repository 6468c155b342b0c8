/*
 * Builds the shared actions. Three of the functions only return an action for the caller to run,
 * while blinkForever and fly start theirs on the node.
 */
#include "kit/Moves.h"

#include "engine/core/Node.h"
#include "engine/media/Audio.h"
#include "engine/media/Sprite.h"

using namespace eng;
using namespace eng::act;

namespace moves {

ActionPtr slide(double seconds, Vec2 to) { return easeBackInOut(moveTo(seconds, to)); }

ActionPtr pulse(float first, float second, double each) {
  return repeatForever(seq(scaleTo(each, first), scaleTo(each, second)));
}

void blinkForever(Node* closedEyes) {
  closedEyes->setVisible(false);
  closedEyes->runAction(repeatForever(seq(delay(1.5), show(), delay(1.0), hide())));
}

ActionPtr swapPictureFor(Sprite* face, const char* shown, double seconds, const char* after) {
  // Both calls keep the bare pointer, so the face must outlive the action.
  return seq(call([face, shown] { face->setTexture(shown); }), delay(seconds),
             call([face, after] { face->setTexture(after); }));
}

void fly(Node* n, const Flight& f) {
  // This also ends a pulse left by an earlier flight, which would fight the new scaling.
  n->stopAllActions();
  auto start = call([n, f] {
    if (f.sound) Audio::get()->playEffect(f.sound, false, 1.0f, 0.0f, 1.0f);
    n->setLocalZOrder(f.z);
  });
  // jumpBy travels {0, 0}: it gives only the hop, and moveTo the journey.
  auto flight = together(std::move(start), jumpBy(f.length, {0, 0}, f.height, 1),
                         rotateTo(f.length, f.turn), moveTo(f.length, f.to),
                         scaleTo(f.length, f.scale));
  // The pulse never finishes, so it has to come last.
  if (f.pulse)
    n->runAction(seq(delay(f.wait), std::move(flight),
                     pulse(f.pulse->first, f.pulse->second, f.pulse->each)));
  else
    n->runAction(seq(delay(f.wait), std::move(flight)));
}

}  // namespace moves
