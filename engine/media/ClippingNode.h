#pragma once
// Shows its children only where its stencil picture is opaque enough: a pixel passes where the
// stencil's alpha is above the alpha threshold (0..1), or below it when inverted. The stencil
// is either owned (placed in the clipping node's own space, not drawn) or any sprite of the
// scene (for instance a child of this node, which is then also drawn as content).
//
// The content is drawn off screen into the stencil's box and then masked: by blending with a
// mask picture where the renderer supports custom blend modes (OpenGL, Direct3D, Metal), else
// on the CPU (SDL's software renderer). The mask is kept until the stencil changes.
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/media/Sprite.h"
#include "engine/render/DrawContext.h"

struct SDL_Texture;

namespace eng {

class ClippingNode : public Node {
 public:
  static std::unique_ptr<ClippingNode> create() { return std::make_unique<ClippingNode>(); }
  static std::unique_ptr<ClippingNode> create(std::unique_ptr<Sprite> stencil);

  // Takes the stencil; returns it for set-up.
  Sprite* setStencil(std::unique_ptr<Sprite> stencil);
  // Uses a sprite that lives elsewhere in the scene (not owned; it must outlive this use or be
  // replaced first).
  void setStencil(Sprite* stencil);
  Sprite* stencil() const { return stencil_; }
  void setAlphaThreshold(float t) { threshold_ = t; }
  float alphaThreshold() const { return threshold_; }
  void setInverted(bool on) { inverted_ = on; }
  bool isInverted() const { return inverted_; }

  // Whether content at this world point would show.
  bool passes(Vec2 world) const;
  // Whether the last frame masked by blending on the renderer rather than on the CPU.
  bool maskedByBlending() const { return blended_; }

  bool drawsOwnChildren() const override { return true; }
  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override;

 private:
  AffineTransform stencilToWorld() const;

  // Which pixels of the stencil's box pass, kept while nothing that decides them changes.
  struct MaskKey {
    AffineTransform toPixels;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    uint64_t texture = 0, version = 0;
    Size size;
    float threshold = 0;
    bool inverted = false, visible = false, flipX = false, flipY = false;
    bool operator==(const MaskKey&) const;
  };
  const std::vector<uint8_t>& mask(const MaskKey& key);

  // The same mask as a picture (white where it passes), for renderers that can multiply a
  // target by a texture's alpha.
  Texture* maskTexture();
  void drawMaskedOnCpu(DrawContext& ctx, SDL_Texture* previous, int x0, int y0, int w, int h,
                       const std::vector<uint8_t>& pass);

  MaskKey maskKey_;
  std::vector<uint8_t> mask_;
  TexturePtr maskTexture_;
  bool maskTextureStale_ = true;
  bool blended_ = false;
  std::unique_ptr<Sprite> owned_;
  Sprite* stencil_ = nullptr;
  float threshold_ = 1;
  bool inverted_ = false;
};

}  // namespace eng
