#include "engine/render/PixelFrame.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

namespace eng::render {

PixelFrame::PixelFrame() = default;
PixelFrame::~PixelFrame() { release(); }

void PixelFrame::release() {
  delete renderer_;
  renderer_ = nullptr;
  if (sdl_) SDL_DestroyRenderer(sdl_);
  sdl_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  argb_.clear();
}

bool PixelFrame::ensure(int w, int h) {
  if (w <= 0 || h <= 0) return false;
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  release();
  // The format screenshots are drawn in too, so that the phone shows the very pixels a
  // screenshot of the same moment holds; it is also the 0xAARRGGBB a Java int[] holds.
  surface_ = newFrameSurface(w, h);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!surface_ || !sdl_) {
    if (!reported_) log("frame buffer %dx%d: %s", w, h, SDL_GetError());
    reported_ = true;
    release();
    return false;
  }
  renderer_ = new Renderer(sdl_);
  return true;
}

bool PixelFrame::draw(Node* scene, Size pixels, Node* overlay, Size device) {
  if (!ensure(static_cast<int>(pixels.width), static_cast<int>(pixels.height))) return false;
  renderer_->drawScene(scene);
  shownAt_ = {0, 0, pixels.width, pixels.height};
  if (overlay && device.width > 0 && device.height > 0) {
    DrawContext ctx;
    ctx.renderer = renderer_;
    ctx.sdl = sdl_;
    const float sx = pixels.width / device.width, sy = pixels.height / device.height;
    ctx.view = {sx, 0, 0, -sy, 0, pixels.height};
    renderer_->drawTree(ctx, overlay, false);
  }
  copyOut();
  return true;
}

bool PixelFrame::drawDesign(Node* scene, Size surface) {
  const FramePlacement frame = placeFrame(scene, surface);
  if (!ensure(static_cast<int>(frame.design.width), static_cast<int>(frame.design.height)))
    return false;
  SDL_SetRenderTarget(sdl_, nullptr);
  renderer_->drawFrame(scene, frame);
  shownAt_ = frame.onOutput;
  copyOut();
  return true;
}

void PixelFrame::copyOut() {
  SDL_RenderFlush(sdl_);
  // Already 0xAARRGGBB; Java takes rows without padding, which a 32-bit surface has none of,
  // so the frame is handed over where it was drawn. Only rows with padding are copied.
  const int w = surface_->w, h = surface_->h;
  if (surface_->pitch == w * 4) {
    argb_.clear();
    return;
  }
  argb_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(argb_.data() + static_cast<size_t>(y) * w,
                static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                static_cast<size_t>(w) * 4);
}

std::span<const uint32_t> PixelFrame::pixels() const {
  if (!surface_) return {};
  if (surface_->pitch == surface_->w * 4)
    return {static_cast<const uint32_t*>(surface_->pixels), static_cast<size_t>(surface_->w) * surface_->h};
  return argb_;
}

Size PixelFrame::size() const {
  if (!surface_) return {0, 0};
  return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

}  // namespace eng::render
