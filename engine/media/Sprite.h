#pragma once
// A picture on screen. Its content size is its picture's size, so changing the picture by name
// also changes its hit box. Anchored at its centre.
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/media/Texture.h"
#include "engine/render/DrawContext.h"

namespace eng {

class Sprite : public Node {
 public:
  Sprite();
  // The picture of that file name (a placeholder when it is missing or broken).
  static std::unique_ptr<Sprite> create(const std::string& pictureName);
  static std::unique_ptr<Sprite> createWithTexture(TexturePtr texture);
  // No picture: draws nothing and has no size until given one.
  static std::unique_ptr<Sprite> create() { return std::make_unique<Sprite>(); }

  // Swap the picture; the content size follows it.
  void setTexture(const std::string& pictureName);
  void setTexture(TexturePtr texture);
  Texture* texture() const { return texture_.get(); }
  const TexturePtr& texturePtr() const { return texture_; }
  // The name the picture was asked for by ("" without one).
  const std::string& pictureName() const { return pictureName_; }
  // Frame animations land here.
  void setPictureByName(const std::string& name) override { setTexture(name); }

  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setBlendMode(BlendMode b) { blend_ = b; }
  BlendMode blendMode() const { return blend_; }

  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override;
  // A solid picture drawn straight, unscaled, untinted and unfaded over the whole target.
  bool coversTarget(const AffineTransform& worldToTarget, uint8_t opacity, Size target) const override;

 private:
  TexturePtr texture_;
  std::string pictureName_;
  bool flipX_ = false, flipY_ = false;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace eng
