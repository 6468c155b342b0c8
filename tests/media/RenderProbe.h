#pragma once
// Renders the running scene to a PNG and reads pixels back at design points.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

class RenderProbe {
 public:
  explicit RenderProbe(const std::string& pngPath) : path_(pngPath) {
    ok_ = eng::render::renderToPNG(eng::Director::get()->runningScene(), path_);
    // CORVALIS_TEST_FRAMES=dir keeps every frame a test renders, to look at.
    if (const char* keep = std::getenv("CORVALIS_TEST_FRAMES"); keep && ok_) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string name = std::string(info ? info->name() : "frame") + "_" +
                         std::filesystem::path(path_).filename().string();
      std::error_code ec;
      std::filesystem::create_directories(keep, ec);
      std::filesystem::copy_file(path_, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing, ec);
    }
    if (SDL_Surface* s = IMG_Load(path_.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  ~RenderProbe() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return ok_ && surface_; }
  // The colour at a design point (768 x 1024, y up).
  SDL_Color at(float x, float y) const {
    eng::Size f = eng::Director::get()->frameSize();
    int px = static_cast<int>(x * f.width / 768), py = static_cast<int>((1024 - y) * f.height / 1024);
    if (!surface_ || px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) return {0, 0, 0, 0};
    auto* p = static_cast<uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // The dominant channel: 'r', 'g', 'b', 'w' (white), 'k' (black) or '?'.
  char colourAt(float x, float y) const {
    SDL_Color c = at(x, y);
    auto hi = [](uint8_t v) { return v > 160; };
    auto lo = [](uint8_t v) { return v < 90; };
    if (hi(c.r) && hi(c.g) && hi(c.b)) return 'w';
    if (lo(c.r) && lo(c.g) && lo(c.b)) return 'k';
    if (hi(c.r) && lo(c.g) && lo(c.b)) return 'r';
    if (lo(c.r) && hi(c.g) && lo(c.b)) return 'g';
    if (lo(c.r) && lo(c.g) && hi(c.b)) return 'b';
    return '?';
  }

 private:
  std::string path_;
  bool ok_ = false;
  SDL_Surface* surface_ = nullptr;
};
