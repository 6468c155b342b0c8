#include "engine/render/PixelFrame.h"

#include <SDL.h>

#include "engine/base/Log.h"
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
}

bool PixelFrame::draw(Node* scene, Size pixels) {
  const int w = static_cast<int>(pixels.width), h = static_cast<int>(pixels.height);
  if (w <= 0 || h <= 0) return false;
  if (!surface_ || surface_->w != w || surface_->h != h) {
    release();
    // ARGB8888 is a packed format: each pixel is one 32-bit 0xAARRGGBB in the machine's own
    // byte order, which is what a Java int[] (and an Android bitmap's setPixels) holds.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !sdl_) {
      if (!reported_) log("frame buffer %dx%d: %s", w, h, SDL_GetError());
      reported_ = true;
      release();
      return false;
    }
    renderer_ = new Renderer(sdl_);
  }
  renderer_->drawScene(scene, designToPixels(pixels));
  SDL_RenderFlush(sdl_);
  return true;
}

std::span<const uint32_t> PixelFrame::pixels() const {
  if (!surface_) return {};
  // A 32-bit surface has no row padding (its pitch is four bytes a pixel).
  return {static_cast<const uint32_t*>(surface_->pixels),
          static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h)};
}

Size PixelFrame::size() const {
  if (!surface_) return {0, 0};
  return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

}  // namespace eng::render
