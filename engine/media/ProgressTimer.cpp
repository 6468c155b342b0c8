/*
 * Shows part of a sprite's picture according to a percentage, and animates that percentage. The
 * setters clamp their input, filledFraction turns percentage, midpoint and rate into a rectangle
 * in 0..1, and draw scales that rectangle twice, to texture pixels and to node space. The sprite
 * serves as a source of texture, colour, opacity and blend mode; it is not added as a child.
 */
#include "engine/media/ProgressTimer.h"

#include <algorithm>

namespace eng {
namespace {
float clamp(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }
}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::unique_ptr<Sprite> sprite) {
  auto p = std::make_unique<ProgressTimer>();
  p->setSprite(std::move(sprite));
  return p;
}

void ProgressTimer::setSprite(std::unique_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  // The timer takes the sprite's size at this moment; without a sprite it becomes empty.
  setContentSize(sprite_ ? sprite_->contentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = {clamp(m.x, 0, 1), clamp(m.y, 0, 1)}; }
void ProgressTimer::setBarChangeRate(Vec2 r) { rate_ = {clamp(r.x, 0, 1), clamp(r.y, 0, 1)}; }
void ProgressTimer::setPercentage(float p) { percentage_ = clamp(p, 0, 100); }

Rect ProgressTimer::filledFraction() const {
  float t = percentage_ / 100;
  // Along an axis with rate 1 the shown extent is the percentage; with rate 0 it is all of it.
  // The extent is centred on the midpoint and then slid back inside the picture, so a
  // midpoint on an edge grows from that edge.
  auto axis = [t](float mid, float rate, float& lo, float& hi) {
    // At 30% with rate 1 the extent is 0.3. Midpoint 0.5 gives 0.35..0.65; midpoint 0 gives
    // -0.15..0.15, which slides to 0..0.3.
    float extent = rate * t + (1 - rate);
    lo = mid - extent / 2;
    hi = mid + extent / 2;
    if (lo < 0) {
      hi -= lo;
      lo = 0;
    }
    if (hi > 1) {
      lo -= hi - 1;
      hi = 1;
    }
    lo = clamp(lo, 0, 1);
  };
  float x0, x1, y0, y1;
  axis(midpoint_.x, rate_.x, x0, x1);
  axis(midpoint_.y, rate_.y, y0, y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect ProgressTimer::filledRect() const {
  Rect f = filledFraction();
  Size s = contentSize();
  return {f.minX() * s.width, f.minY() * s.height, f.size.width * s.width, f.size.height * s.height};
}

void ProgressTimer::draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) {
  // The type starts as Radial, so nothing appears until setType(Type::Bar) is called.
  if (!sprite_ || !sprite_->texture() || type_ != Type::Bar || percentage_ <= 0) return;
  Texture* tex = sprite_->texture();
  Rect f = filledFraction();
  Size cs = contentSize();
  float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  // Picture rows run top-down while fractions run bottom-up.
  Rect src(f.minX() * tw, (1 - f.maxY()) * th, f.size.width * tw, f.size.height * th);
  Rect dest(f.minX() * cs.width, f.minY() * cs.height, f.size.width * cs.width,
            f.size.height * cs.height);
  Color3B c = sprite_->color();
  Color3B mine = color();
  // Colours multiply on a 0..255 scale: 255 leaves the other colour as it is, 0 makes the channel
  // black.
  Color4B tint{static_cast<uint8_t>(c.r * mine.r / 255), static_cast<uint8_t>(c.g * mine.g / 255),
               static_cast<uint8_t>(c.b * mine.b / 255), 255};
  ctx.drawTexture(tex, src, dest, toWorld, tint,
                  static_cast<uint8_t>(opacity * sprite_->opacity() / 255), sprite_->blendMode());
}

namespace {
struct ProgressTo final : IntervalAction {
  float to, from = 0;
  ProgressTimer* timer = nullptr;
  ProgressTo(double d, float percent) : IntervalAction(d), to(percent) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    timer = dynamic_cast<ProgressTimer*>(t);
    // Read at start rather than at creation, so an action run after another continues from where
    // that one left the bar.
    from = timer ? timer->percentage() : 0;
  }
  void update(float k) override {
    // From 20 to 80, k = 0.5 gives 50.
    if (timer) timer->setPercentage(from + (to - from) * k);
  }
  void stop() override {
    timer = nullptr;
    IntervalAction::stop();
  }
  std::unique_ptr<Action> clone() const override { return std::make_unique<ProgressTo>(*this); }
};
}  // namespace

ActionPtr act::progressTo(double d, float percent) {
  return std::make_unique<ProgressTo>(d, percent);
}

}  // namespace eng
