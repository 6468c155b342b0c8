/*
 * Gives each test its own engine state and temporary folder, then puts the global settings back
 * afterwards. SetUp points the asset search path at the folder and starts a scene before it begins
 * recording trace lines. Tests write their files there, add nodes to the scene, step frames by
 * hand and read back what was traced. The director, texture cache, audio, random seed and trace
 * sink are process-wide, so a subclass that overrides SetUp must call this one first.
 */
#pragma once
// A fresh director with a running scene, a private asset folder that tests fill with tiny
// pictures of known size and alpha, and a captured trace.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/media/Assets.h"
#include "engine/media/Audio.h"
#include "engine/media/Random.h"
#include "engine/media/TextureCache.h"

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id keeps parallel test runs apart, and the counter separates tests within one
    // process.
    dir_ = fs::temp_directory_path() /
           ("corvalis_media_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
    // A process id can be reused, so a folder left by a crashed run is emptied first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    eng::assets::setSearchPath({dir_.string()});
    eng::TextureCache::get()->removeAll();
    eng::Audio::reset();
    eng::seedRandom(7);
    eng::setLogToStderr(false);
    eng::Director::reset();
    auto* d = eng::Director::get();
    d->setFrameSize({768, 1024});
    d->setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    auto scene = eng::Scene::create();
    // Taken before the move, since the director owns the scene from then on; the pointer dangles
    // once TearDown resets the director.
    scene_ = scene.get();
    d->runWithScene(std::move(scene));
    eng::trace::setSink([this](std::string_view l) { lines_.emplace_back(l); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must go before the fixture is destroyed.
    eng::trace::setSink(nullptr);
    eng::Director::reset();
    eng::TextureCache::get()->removeAll();
    eng::assets::resetSearchPath();
    eng::unseedRandom();
    eng::setLogToStderr(true);
    std::filesystem::remove_all(dir_);
  }

  static int& counter() {
    static int c = 0;
    return c;
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // A PNG of w x h whose pixels come from fn(x, y) (x from the left, y from the top).
  void writePng(const std::string& name, int w, int h,
                const std::function<SDL_Color(int, int)>& fn) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        SDL_Color c = fn(x, y);
        // Rows are pitch bytes apart, which may exceed w * 4. With a pitch of 12, pixel (1, 1)
        // starts at byte 16.
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    ASSERT_EQ(IMG_SavePNG(s, path(name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  void writePng(const std::string& name, int w, int h, SDL_Color c = {255, 255, 255, 255}) const {
    writePng(name, w, h, [c](int, int) { return c; });
  }
  void writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    // A file that can't be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Trace lines without their time stamps.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    // "1.25 sound play" becomes "sound play". Without a space, npos + 1 wraps to 0 and the line
    // stays whole.
    for (const auto& l : lines_) out.push_back(l.substr(l.find(' ') + 1));
    return out;
  }
  int logLinesContaining(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines_)
      if (l.find(" log ") != std::string::npos && l.find(text) != std::string::npos) ++n;
    return n;
  }

  eng::Director& director() { return *eng::Director::get(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director().runFrame();
  }
  template <class T>
  T* add(std::unique_ptr<T> n, int z = 0) {
    return scene_->addChild(std::move(n), z);
  }

  std::filesystem::path dir_;
  eng::Scene* scene_ = nullptr;
  std::vector<std::string> lines_;
};
