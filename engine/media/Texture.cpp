#include "engine/media/Texture.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

namespace eng {
namespace {
std::atomic<uint64_t> g_nextId{1};

SDL_Surface* toRGBA(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

Texture::Texture(std::string name, SDL_Surface* surface, bool placeholder)
    : name_(std::move(name)), surface_(toRGBA(surface)), placeholder_(placeholder), id_(g_nextId++) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
  opaque_ = {0, 0, width_, height_};
}

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), id_(g_nextId++) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) {
    width_ = width;
    height_ = height;
    std::memset(surface_->pixels, 0, static_cast<size_t>(surface_->pitch) * height);
  }
  opaque_ = {0, 0, width_, height_};
}

void Texture::findOpaqueBounds() {
  if (!surface_ || width_ <= 0 || height_ <= 0) return;
  const uint8_t* base = pixels();
  const int pitch = surface_->pitch;
  auto rowClear = [&](int y, int x0, int x1) {
    const uint8_t* p = base + static_cast<size_t>(y) * pitch + 3;
    for (int x = x0; x < x1; ++x)
      if (p[x * 4] != 0) return false;
    return true;
  };
  int top = 0, bottom = height_;
  while (top < bottom && rowClear(top, 0, width_)) ++top;
  if (top == bottom) {
    opaque_ = {0, 0, 0, 0};  // nothing to draw at all
    return;
  }
  while (bottom > top && rowClear(bottom - 1, 0, width_)) --bottom;
  int left = width_, right = 0;
  for (int y = top; y < bottom; ++y) {
    const uint8_t* p = base + static_cast<size_t>(y) * pitch + 3;
    int x = 0;
    while (x < left && p[x * 4] == 0) ++x;
    left = x;
    x = width_;
    while (x > right && p[(x - 1) * 4] == 0) --x;
    right = x;
  }
  opaque_ = {left, top, right - left, bottom - top};
}

Texture::~Texture() {
  if (surface_) SDL_FreeSurface(surface_);
}

uint8_t* Texture::pixels() { return surface_ ? static_cast<uint8_t*>(surface_->pixels) : nullptr; }
const uint8_t* Texture::pixels() const {
  return surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr;
}
int Texture::pitch() const { return surface_ ? surface_->pitch : 0; }

Color4B Texture::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = pixels() + static_cast<size_t>(y) * pitch() + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace eng
