#include "levels/checkup/Curtain.h"

#include "engine/core/Action.h"
#include "kit/Moves.h"

using namespace eng;
using namespace eng::act;

namespace {
// Hung by its top-left corner: waiting, its strip is off to the left; shown, at the screen's
// top-left corner.
constexpr Vec2 kWaiting{-500, 1024};
constexpr Vec2 kHung{0, 1024};
constexpr double kSwing = 1.0;
}  // namespace

std::unique_ptr<Curtain> Curtain::create() {
  auto c = std::make_unique<Curtain>();
  c->setSprite(Sprite::create("curtain.png"));
  c->setType(Type::Bar);
  c->setMidpoint({0, 1});
  c->setBarChangeRate({1, 0});
  c->setPercentage(kStrip);
  c->setAnchorPoint({0, 1});
  c->setPosition(kWaiting);
  return c;
}

void Curtain::slideIn() { runAction(moves::slide(kSwing, kHung)); }

void Curtain::close() { runAction(progressTo(kSwing, 100)); }

void Curtain::open() { runAction(progressTo(kSwing, 0)); }
