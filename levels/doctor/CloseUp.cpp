/*
 * Stacks three centred pictures on a layer that starts at scale 0, for the level to scale up, and
 * keeps the topmost one for the treatment to fade.
 */
#include "levels/doctor/CloseUp.h"

#include <string>

#include "engine/media/Sprite.h"
#include "kit/Pictures.h"

using namespace eng;

namespace {
constexpr Vec2 kCentre{384, 512};

Sprite* put(Node* parent, const std::string& picture) {
  return pictures::put(parent, picture, kCentre);
}
}  // namespace

CloseUp::CloseUp(Node* layer, const Pictures& pictures) {
  auto pop = Layer::create();
  pop->setScale(0);
  popUp_ = layer->addChild(std::move(pop));
  put(popUp_, pictures.background);
  put(popUp_, pictures.treated);
  cover_ = put(popUp_, pictures.cover);
}
