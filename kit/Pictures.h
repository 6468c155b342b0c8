#pragma once
// A picture by its file name, placed at a point of its parent and added to it: what the levels
// and the kit's figures build every picture with.
#include <string>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace pictures {

eng::Sprite* put(eng::Node* parent, const std::string& picture, eng::Vec2 at, int z = 0);

}  // namespace pictures
