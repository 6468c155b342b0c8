#pragma once
// The moves the levels repeat, written once: a slide along the tray, an endless pulse, the
// blink of closed eyes, a picture swapped in for a while, and a flight into place (a hop, two
// turns, a move and a scale together, with a sound, then a pulse).
#include <optional>

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace moves {

// A move with the back-in-out ease, as tools slide in and out of the tray.
eng::ActionPtr slide(double seconds, eng::Vec2 to);
// Forever: to `first` in `each` seconds, then to `second` in `each` seconds.
eng::ActionPtr pulse(float first, float second, double each = 1.0);
// Closed eyes over open ones: hidden, then forever wait 1.5 s, show, wait 1 s, hide.
void blinkForever(eng::Node* closedEyes);
// The picture `shown` for `seconds`, then `after` (a face that laughs, then rests).
eng::ActionPtr swapPictureFor(eng::Sprite* face, const char* shown, double seconds,
                              const char* after);

struct Flight {
  struct Pulse {
    float first, second;
    double each = 1.0;
  };
  eng::Vec2 to;
  float scale = 1;
  float wait = 0;      // before the flight starts
  double length = 0.5;  // hop, turn, move and scale all take this long
  float height = 200;  // one hop on the spot
  float turn = 720;    // rotate to this many degrees
  int z = 10;          // set when the flight starts, so the flyer passes over the scene
  const char* sound = "button_press.mp3";  // at the start; null: silent
  std::optional<Pulse> pulse = {};          // after landing, forever
};
// Runs the flight on `n` (its running actions are stopped first: one flight at a time).
void fly(eng::Node* n, const Flight& f);

}  // namespace moves
