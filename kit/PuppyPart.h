#pragma once
// One row of a puppy's pose: which of its pictures, where on the parent, and its z-order. A pose
// is a table of rows in the order the pictures overlap; a `Between` row adds nothing of the
// puppy but marks where the level puts pictures of its own (a diaper under the leg, a shirt
// under the face).
#include "engine/core/Geometry.h"

struct PuppyPart {
  // The closed eyes (`Blink`) blink for as long as they are shown.
  enum Piece { Tail, Body, Leg, Face, Expression, Nose, Blink, Between };
  Piece piece;
  eng::Vec2 at{};
  int z = 0;
};
