/*
 * Draws one texture stretched over the node's content size and reports when that drawing hides the
 * whole target. Both ways of giving a picture end in setTexture(TexturePtr), which keeps the
 * texture, its name and the content size in step. draw() and coversTarget() then read that state.
 */
#include "engine/media/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/media/TextureCache.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<Sprite> Sprite::create(const std::string& pictureName) {
  auto s = std::make_unique<Sprite>();
  s->setTexture(pictureName);
  return s;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
  auto s = std::make_unique<Sprite>();
  s->setTexture(std::move(texture));
  return s;
}

void Sprite::setTexture(const std::string& pictureName) {
  setTexture(TextureCache::get()->addImage(pictureName));
  // Must come after the other overload, which has just stored the texture's own name here: the
  // name asked for wins.
  pictureName_ = pictureName;
}

void Sprite::setTexture(TexturePtr texture) {
  texture_ = std::move(texture);
  pictureName_ = texture_ ? texture_->name() : std::string();
  setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) {
  if (!texture_ || opacity == 0) return;
  Size cs = contentSize();
  Color3B c = color();
  ctx.drawTexture(texture_.get(), Rect(0, 0, texture_->size().width, texture_->size().height),
                  Rect(0, 0, cs.width, cs.height), toWorld, Color4B{c.r, c.g, c.b, 255}, opacity,
                  blend_, flipX_, flipY_);
}

bool Sprite::coversTarget(const AffineTransform& worldToTarget, uint8_t opacity, Size target) const {
  if (!texture_ || opacity != 255 || blend_ != BlendMode::Alpha) return false;
  const Color3B c = color();
  if (c.r != 255 || c.g != 255 || c.b != 255) return false;
  // Texel for pixel onto whole pixels: every pixel of the target then takes one texel, as it is.
  const AffineTransform m = worldToTarget * nodeToWorldTransform();
  // Rotation and skew show up in b and c. A value of -1 in a or d is a mirroring, which still maps
  // texel for pixel.
  if (m.b != 0 || m.c != 0 || std::abs(m.a) != 1 || std::abs(m.d) != 1) return false;
  if (contentSize() != texture_->size() || !texture_->isSolid()) return false;
  const Vec2 p = m.apply({0, 0}), q = m.apply({contentSize().width, contentSize().height});
  const float left = std::min(p.x, q.x), right = std::max(p.x, q.x);
  const float top = std::min(p.y, q.y), bottom = std::max(p.y, q.y);
  if (left != std::floor(left) || top != std::floor(top)) return false;
  // A 100 x 50 target is covered by corners (-10, 0) and (110, 60), but not by (5, 0) and (110,
  // 60).
  return left <= 0 && top <= 0 && right >= target.width && bottom >= target.height;
}

}  // namespace eng
