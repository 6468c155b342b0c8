/*
 * Sets up a clean engine state for each desktop test and lets the test check drawn frames pixel by
 * pixel. A test calls startDevice first, which rebuilds the director with an empty running scene
 * and points asset lookup at a private folder that writePng fills. OffscreenTarget::draw then
 * renders whatever scene the shared director is running, and at and near read the result back from
 * the surface. TearDown resets the same shared state, so nothing leaks into the next test.
 */
#pragma once
// A fresh director on a chosen device, a private asset folder for tiny test pictures, and an
// offscreen target of any size that frames are drawn into the way the window draws them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/Window.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/media/Assets.h"
#include "engine/media/TextureCache.h"
#include "engine/render/Renderer.h"

// An SDL software renderer over a surface of the given size: the window's drawing without a
// display.
class OffscreenTarget {
 public:
  explicit OffscreenTarget(eng::Size size)
      : surface_(eng::render::newFrameSurface(int(size.width), int(size.height))),
        sdl_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<eng::render::Renderer>(sdl_)),
        size_(size) {}
  ~OffscreenTarget() {
    // Reverse order of creation: the Renderer was built on sdl_, and sdl_ draws into surface_, so
    // each goes before what it uses.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  void draw(eng::Node* overlay) {
    eng::sdl::drawFrame(*renderer_, eng::Director::get()->runningScene(), overlay,
                        eng::Director::get()->frameSize(), size_);
    // SDL may queue drawing commands; the flush makes sure the pixels are in surface_ before at()
    // or the PNG writer reads it.
    SDL_RenderFlush(sdl_);
    // Opt-in dump for looking at frames. The file is named after the test alone, so a later draw
    // in the same test overwrites the earlier picture.
    if (const char* keep = std::getenv("CORVALIS_TEST_FRAMES")) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::filesystem::create_directories(keep);
      IMG_SavePNG(surface_, (std::string(keep) + "/" + info->name() + ".png").c_str());
    }
  }
  // The colour of a window pixel (top-left origin).
  SDL_Color at(int x, int y) const {
    // Points outside the surface read as transparent black instead of touching memory beyond it.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    Uint32 v;
    // Rows are pitch bytes apart, which can exceed w * 4. The copy takes four bytes, so the
    // surface must have 32-bit pixels.
    std::memcpy(&v, static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // The slack applies to each channel separately and includes its limits: with 12, a red of 200
  // accepts 188 to 212. Alpha is not compared.
  bool near(int x, int y, eng::Color4B c, int slack = 12) const {
    SDL_Color p = at(x, y);
    return std::abs(p.r - c.r) <= slack && std::abs(p.g - c.g) <= slack &&
           std::abs(p.b - c.b) <= slack;
  }
  eng::render::Renderer& renderer() { return *renderer_; }

 private:
  // Members are initialised in this order, and each of the first three needs the one before it, so
  // the declarations must not be rearranged.
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<eng::render::Renderer> renderer_;
  eng::Size size_;
};

class DesktopTest : public ::testing::Test {
 protected:
  void startDevice(eng::Size device) {
    namespace fs = std::filesystem;
    // The process id separates test programs running in parallel; the counter separates repeated
    // starts within one process.
    dir_ = fs::temp_directory_path() / ("corvalis_desktop_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(counter()++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    eng::assets::setSearchPath({dir_.string()});
    eng::TextureCache::get()->removeAll();
    eng::setLogToStderr(false);
    eng::Director::reset();
    auto* d = eng::Director::get();
    d->setFrameSize(device);
    d->setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    auto scene = eng::Scene::create();
    // The pointer is taken before the move hands ownership to the director. It does not own the
    // scene, so tests must not delete it.
    scene_ = scene.get();
    d->runWithScene(std::move(scene));
  }
  void TearDown() override {
    eng::Director::reset();
    eng::TextureCache::get()->removeAll();
    eng::assets::resetSearchPath();
    eng::setLogToStderr(true);
    // The path stays empty when a test never called startDevice, and then there is no folder to
    // remove.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  static int& counter() {
    static int c = 0;
    return c;
  }
  // A one-colour PNG in the test's asset folder.
  void writePng(const std::string& name, int w, int h, SDL_Color c) const {
    // Needs startDevice first: with an empty dir_ the name would resolve against the working
    // directory. The fill stores alpha as given, without blending.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  std::filesystem::path dir_;
  eng::Scene* scene_ = nullptr;
};
