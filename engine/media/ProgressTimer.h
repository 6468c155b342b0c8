#pragma once
// A progress display over a picture. The bar type shows a rectangle of the picture that grows
// with the percentage: from the midpoint outwards along the axes whose change rate is 1
// (midpoint (0, y) with rate (1, 0) fills from the left, midpoint (x, 0) with rate (0, 1) from
// the bottom). Radial progress is not drawn (the game uses bars only).
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Node.h"
#include "engine/media/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  ProgressTimer();
  static std::unique_ptr<ProgressTimer> create(std::unique_ptr<Sprite> sprite);

  void setSprite(std::unique_ptr<Sprite> sprite);
  Sprite* sprite() const { return sprite_.get(); }
  void setType(Type t) { type_ = t; }
  Type type() const { return type_; }
  void setMidpoint(Vec2 m);
  Vec2 midpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 r);
  Vec2 barChangeRate() const { return rate_; }
  // Clamped to 0..100.
  void setPercentage(float p);
  float percentage() const { return percentage_; }

  // The shown part of the picture as fractions of it (0..1 on each axis, y up).
  Rect filledFraction() const;
  // The same in the timer's node space.
  Rect filledRect() const;

  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override;

 private:
  std::unique_ptr<Sprite> sprite_;
  Type type_ = Type::Radial;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
  float percentage_ = 0;
};

namespace act {
// Takes a progress timer from the percentage it shows when the action starts to `percent` in
// `d` seconds (clamped to 0..100 on the way, so an overshooting ease stops at the ends). Any
// other node is left alone.
ActionPtr progressTo(double d, float percent);
}  // namespace act

}  // namespace eng
