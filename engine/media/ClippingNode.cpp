#include "engine/media/ClippingNode.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

// The size of whatever the renderer draws into now (a texture or the output).
void targetSize(SDL_Renderer* sdl, int& w, int& h) {
  if (SDL_Texture* t = SDL_GetRenderTarget(sdl)) {
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(sdl, &w, &h);
  }
}

// Whether a point of the stencil's node space lands on a texel opaque enough.
bool stencilPasses(const Sprite* s, Vec2 local, float threshold) {
  Size cs = s->contentSize();
  if (cs.width <= 0 || cs.height <= 0) return false;
  if (local.x < 0 || local.y < 0 || local.x >= cs.width || local.y >= cs.height) return false;
  // A threshold of 1 or more tests no alpha: the stencil's whole rectangle passes.
  if (threshold >= 1) return true;
  const Texture* t = s->texture();
  if (!t) return false;
  int u = static_cast<int>(local.x / cs.width * t->width());
  int v = static_cast<int>((1 - local.y / cs.height) * t->height());
  if (s->isFlippedX()) u = t->width() - 1 - u;
  if (s->isFlippedY()) v = t->height() - 1 - v;
  return t->pixel(u, v).a > threshold * 255;
}

}  // namespace

std::unique_ptr<ClippingNode> ClippingNode::create(std::unique_ptr<Sprite> stencil) {
  auto c = std::make_unique<ClippingNode>();
  c->setStencil(std::move(stencil));
  return c;
}

Sprite* ClippingNode::setStencil(std::unique_ptr<Sprite> stencil) {
  owned_ = std::move(stencil);
  stencil_ = owned_.get();
  return stencil_;
}

void ClippingNode::setStencil(Sprite* stencil) {
  if (stencil != owned_.get()) owned_.reset();
  stencil_ = stencil;
}

AffineTransform ClippingNode::stencilToWorld() const {
  // An owned stencil has no parent: it is placed in this node's space.
  if (stencil_ == owned_.get()) return nodeToWorldTransform() * stencil_->nodeToParentTransform();
  return stencil_->nodeToWorldTransform();
}

bool ClippingNode::passes(Vec2 world) const {
  if (!stencil_) return true;
  if (!stencil_->isVisible()) return inverted_;
  // A stencil at scale 0 covers nothing.
  auto toStencil = stencilToWorld().inverse();
  if (!toStencil) return inverted_;
  return stencilPasses(stencil_, toStencil->apply(world), threshold_) != inverted_;
}

bool ClippingNode::MaskKey::operator==(const MaskKey& o) const {
  const AffineTransform& a = toPixels;
  const AffineTransform& b = o.toPixels;
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty &&
         x0 == o.x0 && y0 == o.y0 && w == o.w && h == o.h && texture == o.texture &&
         version == o.version && size == o.size && threshold == o.threshold &&
         inverted == o.inverted && visible == o.visible && flipX == o.flipX && flipY == o.flipY;
}

const std::vector<uint8_t>& ClippingNode::mask(const MaskKey& key) {
  if (key == maskKey_ && mask_.size() == static_cast<size_t>(key.w) * key.h) return mask_;
  maskKey_ = key;
  maskTextureStale_ = true;
  mask_.assign(static_cast<size_t>(key.w) * key.h, 0);
  const std::optional<AffineTransform> toStencil = key.toPixels.inverse();
  for (int y = 0; y < key.h; ++y)
    for (int x = 0; x < key.w; ++x) {
      // A stencil at scale 0 covers no pixel.
      bool covered = key.visible && toStencil &&
                     stencilPasses(stencil_, toStencil->apply({key.x0 + x + 0.5f, key.y0 + y + 0.5f}),
                                   key.threshold);
      bool pass = covered != key.inverted;
      mask_[static_cast<size_t>(y) * key.w + x] = pass ? 1 : 0;
    }
  return mask_;
}

void ClippingNode::draw(DrawContext& ctx, const AffineTransform&, uint8_t) {
  if (!stencil_) {
    ctx.drawChildrenOf(this);
    return;
  }
  if (!stencil_->isVisible() && !inverted_) return;

  int tw = 0, th = 0;
  targetSize(ctx.sdl, tw, th);
  const AffineTransform toPixels = ctx.view * stencilToWorld();
  // Only the stencil's box on screen can show anything (unless inverted).
  int bx0 = 0, by0 = 0, bx1 = tw, by1 = th;
  if (!inverted_) {
    Size cs = stencil_->contentSize();
    Rect box = toPixels.applyToRect(Rect(0, 0, cs.width, cs.height));
    bx0 = std::max(0, static_cast<int>(std::floor(box.minX())));
    by0 = std::max(0, static_cast<int>(std::floor(box.minY())));
    bx1 = std::min(tw, static_cast<int>(std::ceil(box.maxX())));
    by1 = std::min(th, static_cast<int>(std::ceil(box.maxY())));
  }
  const int w = bx1 - bx0, h = by1 - by0;
  if (w <= 0 || h <= 0) return;

  MaskKey key;
  key.toPixels = toPixels;
  key.x0 = bx0;
  key.y0 = by0;
  key.w = w;
  key.h = h;
  key.texture = stencil_->texture() ? stencil_->texture()->id() : 0;
  key.version = stencil_->texture() ? stencil_->texture()->version() : 0;
  key.size = stencil_->contentSize();
  key.threshold = threshold_;
  key.inverted = inverted_;
  key.visible = stencil_->isVisible();
  key.flipX = stencil_->isFlippedX();
  key.flipY = stencil_->isFlippedY();
  const std::vector<uint8_t>& pass = mask(key);

  // Draw the content into a transparent scratch target the size of the box.
  SDL_Texture* previous = SDL_GetRenderTarget(ctx.sdl);
  SDL_Texture* scratch = ctx.renderer ? ctx.renderer->acquireScratch(w, h) : nullptr;
  if (!scratch) return;
  SDL_SetRenderTarget(ctx.sdl, scratch);
  SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(ctx.sdl, 0, 0, 0, 0);
  SDL_RenderClear(ctx.sdl);
  DrawContext inner = ctx;
  inner.view = AffineTransform{1, 0, 0, 1, static_cast<float>(-bx0), static_cast<float>(-by0)} * ctx.view;
  inner.drawChildrenOf(this);

  // Blending into a transparent target leaves colours multiplied by their alpha, and the
  // mask only has to scale both: dst *= mask alpha, then draw premultiplied.
  static const SDL_BlendMode kMultiplyByAlpha = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  static const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_Texture* maskTex = ctx.upload(maskTexture());
  bool gpu = maskTex && SDL_SetTextureBlendMode(maskTex, kMultiplyByAlpha) == 0 &&
             SDL_SetTextureBlendMode(scratch, kPremultiplied) == 0;
  blended_ = gpu;
  if (gpu) {
    SDL_RenderCopy(ctx.sdl, maskTex, nullptr, nullptr);
    SDL_SetRenderTarget(ctx.sdl, previous);
    SDL_Rect dst{bx0, by0, w, h};
    SDL_RenderCopy(ctx.sdl, scratch, nullptr, &dst);
  } else {
    drawMaskedOnCpu(ctx, previous, bx0, by0, w, h, pass);
  }
  SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
  ctx.renderer->releaseScratch(scratch);
}

void ClippingNode::drawMaskedOnCpu(DrawContext& ctx, SDL_Texture* previous, int x0, int y0, int w,
                                   int h, const std::vector<uint8_t>& pass) {
  // Read the scratch target back (it is still the render target) and mask it here.
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  // In the target's own format: alpha is the fourth byte of a pixel in either of ours, and
  // the copy below then blends like every other picture of the frame.
  const uint32_t format = ctx.renderer->textureFormat();
  bool read = SDL_RenderReadPixels(ctx.sdl, nullptr, format, px.data(), w * 4) == 0;
  SDL_SetRenderTarget(ctx.sdl, previous);
  if (!read) return;
  for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
    uint8_t* p = px.data() + i * 4;
    if (p[3] == 0) continue;
    if (!pass[i]) {
      p[0] = p[1] = p[2] = p[3] = 0;
    } else if (p[3] < 255) {
      // Divide the colours back out so the copy below can blend with straight alpha.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::min(255, p[k] * 255 / p[3]));
    }
  }
  SDL_Texture* masked =
      SDL_CreateTexture(ctx.sdl, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!masked) return;
  SDL_UpdateTexture(masked, nullptr, px.data(), w * 4);
  SDL_SetTextureBlendMode(masked, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{x0, y0, w, h};
  SDL_RenderCopy(ctx.sdl, masked, nullptr, &dst);
  SDL_DestroyTexture(masked);
}

Texture* ClippingNode::maskTexture() {
  const int w = maskKey_.w, h = maskKey_.h;
  if (!maskTexture_ || maskTexture_->width() != w || maskTexture_->height() != h)
    maskTexture_ = std::make_shared<Texture>("clipping mask", w, h);
  if (maskTextureStale_ && maskTexture_->pixels()) {
    for (int y = 0; y < h; ++y) {
      uint8_t* row = maskTexture_->pixels() + static_cast<size_t>(y) * maskTexture_->pitch();
      for (int x = 0; x < w; ++x) {
        uint8_t a = mask_[static_cast<size_t>(y) * w + x] ? 255 : 0;
        row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
        row[x * 4 + 3] = a;
      }
    }
    maskTexture_->touch();
    maskTextureStale_ = false;
  }
  return maskTexture_.get();
}

}  // namespace eng
