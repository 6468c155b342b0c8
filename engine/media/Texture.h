#pragma once
// A decoded picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, the first
// row at the top. Renderers upload it to their own textures and upload again when version()
// moves on, so code that paints into the pixels calls touch() afterwards.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace eng {

class Texture {
 public:
  // Takes ownership of the surface; it is converted to RGBA32 when it is in another format.
  Texture(std::string name, SDL_Surface* surface, bool placeholder = false);
  // A blank (fully transparent) picture of the given size.
  Texture(std::string name, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // True for the stand-in of a missing or broken file.
  bool isPlaceholder() const { return placeholder_; }

  // Pixel access; x from the left, y from the top. Out-of-range reads give transparent black.
  uint8_t* pixels();
  const uint8_t* pixels() const;
  int pitch() const;
  Color4B pixel(int x, int y) const;
  SDL_Surface* surface() const { return surface_; }

  // A process-wide unique number (never reused) and a counter of pixel changes.
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  // Pixels may have changed anywhere: the opaque bounds go back to the whole picture.
  void touch() {
    ++version_;
    opaque_ = {0, 0, width_, height_};
  }

  // The smallest box (pixels, x from the left, y from the top) outside which every pixel is
  // fully transparent. Drawing skips what lies outside it, so a picture's transparent margins
  // cost nothing; its size, hit box and pixels are untouched. The whole picture unless
  // findOpaqueBounds() was called (pictures read from files) after the last touch().
  struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
  };
  const PixelBox& opaqueBounds() const { return opaque_; }
  void findOpaqueBounds();

 private:
  std::string name_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  bool placeholder_ = false;
  uint64_t id_;
  uint64_t version_ = 1;
  PixelBox opaque_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
