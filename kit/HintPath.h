#pragma once
// A hint hand's way: from where it starts to where it points.
#include "engine/core/Geometry.h"

struct HintPath {
  eng::Vec2 from, to;
};
