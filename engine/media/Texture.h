#pragma once
// A decoded picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, the first
// row at the top. Renderers upload it to their own textures and upload again when version()
// moves on, so code that paints into the pixels calls touch() afterwards.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace eng {

class PictureDecoding;

class Texture {
 public:
  // Takes ownership of the surface; it is converted to RGBA32 when it is in another format.
  Texture(std::string name, SDL_Surface* surface, bool placeholder = false);
  // A blank (fully transparent) picture of the given size.
  Texture(std::string name, int width, int height);
  // A box of pixels, x from the left, y from the top.
  struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
  };

  // A picture of the given size whose pixels are being decoded in the background; they are
  // waited for when first needed. A decode that fails leaves the placeholder's checker board
  // at that size, and onFailure is told why (on the thread that waited). A file that stores
  // only the box inside its transparent margins decodes to that box, which `stored` places
  // (the whole picture when left empty).
  static std::shared_ptr<Texture> decodedLater(std::string name, int width, int height,
                                               std::shared_ptr<PictureDecoding> decoding,
                                               std::function<void(const std::string&)> onFailure,
                                               const PixelBox& stored);
  static std::shared_ptr<Texture> decodedLater(std::string name, int width, int height,
                                               std::shared_ptr<PictureDecoding> decoding,
                                               std::function<void(const std::string&)> onFailure);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // True for the stand-in of a missing or broken file.
  bool isPlaceholder() const {
    settle();
    return placeholder_;
  }
  // Waits for pixels still being decoded (nothing when they are there).
  void settle() const {
    if (decoding_) finishDecoding();
  }
  // Decodes the pixels on this thread if no decoding thread has started on them yet.
  void decodeHereIfQueued() const;
  // Whether the pixels are there without waiting.
  bool pixelsReady() const;

  // The bytes its pixels take in memory (4 a pixel of what is stored).
  size_t pixelBytes() const { return static_cast<size_t>(stored_.w) * static_cast<size_t>(stored_.h) * 4; }
  // Whether there are pixels at all (false only when memory ran out).
  bool hasPixels() const {
    settle();
    return surface_ != nullptr;
  }
  // Pixel access; x from the left, y from the top. Out-of-range reads give transparent black.
  // A picture stored as its box is widened to the whole by pixels() and surface() (the same
  // pixels: the margins are transparent black), for good; pixel() and partPixels() read the
  // box as it is.
  uint8_t* pixels();
  const uint8_t* pixels() const;
  int pitch() const;
  Color4B pixel(int x, int y) const;
  SDL_Surface* surface() const {
    settle();
    widen();
    return stored_.w == width_ && stored_.h == height_ ? surface_ : nullptr;
  }
  // The pixel at part's top-left corner and the bytes from one row to the next, for reading
  // part's rows; widens the stored box only when part reaches outside it. Null without pixels.
  const uint8_t* partPixels(const PixelBox& part, int* pitch) const;

  // A process-wide unique number (never reused) and a counter of pixel changes.
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  // Pixels may have changed anywhere: the opaque bounds go back to the whole picture.
  void touch() {
    settle();
    widen();
    ++version_;
    solid_ = false;
    opaque_ = {0, 0, width_, height_};
  }

  // The smallest box outside which every pixel is fully transparent. Drawing skips what lies outside it, so a picture's transparent margins
  // cost nothing; its size, hit box and pixels are untouched. The whole picture unless
  // findOpaqueBounds() was called (pictures read from files) after the last touch().
  const PixelBox& opaqueBounds() const {
    settle();
    return opaque_;
  }
  void findOpaqueBounds() const;
  // The same box for a surface of straight RGBA32 pixels.
  static PixelBox opaqueBoxOf(const SDL_Surface* surface);
  // Whether every pixel of the picture is fully opaque, as far as known: found with the
  // opaque bounds of a picture read from a file; false for one painted into since.
  bool isSolid() const {
    settle();
    return solid_;
  }
  // The same for a surface whose opaque box is `opaque`.
  static bool isSolid(const SDL_Surface* surface, const PixelBox& opaque);

 private:
  void finishDecoding() const;
  // Makes the stored pixels the whole picture's.
  void widen() const;

  std::string name_;
  // Filled in by finishDecoding() when the pixels arrive, hence mutable.
  mutable SDL_Surface* surface_ = nullptr;
  mutable std::shared_ptr<PictureDecoding> decoding_;
  std::function<void(const std::string&)> onDecodeFailure_;
  int width_ = 0, height_ = 0;
  mutable bool placeholder_ = false;
  uint64_t id_;
  uint64_t version_ = 1;
  mutable PixelBox opaque_;
  // Where the surface's pixels sit in the picture: the whole, or the box a file stored.
  mutable PixelBox stored_;
  mutable bool solid_ = false;
};

// A new RGBA32 surface of the given size painted with the magenta and white checker board
// that marks a missing or broken picture.
SDL_Surface* makeCheckerSurface(int width, int height);

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
