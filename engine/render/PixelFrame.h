#pragma once
// A frame drawn by the engine's software renderer into memory, for a platform that shows
// pixels itself (the phone library hands them to its Java view). The surface and the
// renderer's uploaded pictures are kept from frame to frame; only a change of size makes
// them again.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/FramePlacement.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {
class Node;
}

namespace eng::render {

class Renderer;

class PixelFrame {
 public:
  PixelFrame();
  ~PixelFrame();
  PixelFrame(const PixelFrame&) = delete;
  PixelFrame& operator=(const PixelFrame&) = delete;

  // Draws the scene stretched over width x height pixels, then `overlay` (when given) over it
  // in device pixels of `device` (origin bottom-left, y up) stretched the same way, as a
  // shell draws what it shows over the game; false (and one log line) when the buffer cannot
  // be made.
  bool draw(Node* scene, Size pixels, Node* overlay = nullptr, Size device = {0, 0});
  // Draws only the game's frame, at the design size, for a surface of `surface` pixels that
  // stretches it itself: pixels() is then the design size and shownAt() the rectangle of the
  // surface it fills (below the banner's band, which it leaves to the shell).
  bool drawDesign(Node* scene, Size surface);
  Rect shownAt() const { return shownAt_; }
  // The last frame drawn, 0xAARRGGBB, rows top to bottom without padding; good until the
  // next draw.
  std::span<const uint32_t> pixels() const;
  Size size() const;

 private:
  void release();
  bool ensure(int w, int h);
  void copyOut();
  Rect shownAt_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  Renderer* renderer_ = nullptr;
  std::vector<uint32_t> argb_;
  bool reported_ = false;
};

}  // namespace eng::render
