/*
 * Creates a sprite, places it and moves it into the parent, returning addChild's pointer.
 */
#include "kit/Pictures.h"

#include "engine/media/Sprite.h"

namespace pictures {

eng::Sprite* put(eng::Node* parent, const std::string& picture, eng::Vec2 at, int z) {
  auto s = eng::Sprite::create(picture);
  s->setPosition(at);
  return parent->addChild(std::move(s), z);
}

}  // namespace pictures
