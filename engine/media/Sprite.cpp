/*
 * Draws one texture stretched over the node's content size, tinted by the node's colour. Both ways
 * of setting a texture end in the TexturePtr overload, which also resets the content size, so a
 * custom size must be set after the texture.
 */
#include "engine/media/Sprite.h"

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
  // Set last, because the call above overwrites it with the texture's own name, or with nothing
  // when there is no texture.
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

}  // namespace eng
