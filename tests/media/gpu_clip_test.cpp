// Clipping on a renderer with custom blend modes (OpenGL and the like), where the mask is
// applied by blending instead of on the CPU. Needs a display: the suite runs once more under
// a virtual X server (extra.cmake); without a display these cases are skipped.
#include <cstdlib>

#include "MediaFixture.h"
#include "engine/media/ClippingNode.h"
#include "engine/media/DrawNode.h"
#include "engine/render/Renderer.h"

using namespace eng;

class GpuClipTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    window_ = SDL_CreateWindow("clip", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN);
    if (window_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
    writePng("stencil.png", 100, 100, [](int x, int) {
      return SDL_Color{0, 0, 255, static_cast<uint8_t>(x < 50 ? 255 : 30)};
    });
  }
  void TearDown() override {
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    MediaTest::TearDown();
  }
  SDL_Color at(float x, float y) {
    uint8_t px[4] = {};
    SDL_Rect r{static_cast<int>(x), static_cast<int>(1024 - y), 1, 1};
    SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    return {px[0], px[1], px[2], px[3]};
  }
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

TEST_F(GpuClipTest, PaintLandsOnlyWhereTheStencilIsOpaqueEnough) {
  auto* clip = add(ClippingNode::create());
  clip->setAlphaThreshold(0.2f);
  auto* stencil = clip->addChild(Sprite::create("stencil.png"));
  stencil->setPosition(400, 500);
  clip->setStencil(stencil);
  auto* paint = clip->addChild(DrawNode::create());
  for (float x = 250; x <= 550; x += 1) paint->drawDot({x, 500}, 20, {1, 0, 0, 1});
  paint->drawDot({375, 465}, 8, {1, 1, 1, 0.5f});
  // An owned stencil is not drawn: half-white paint lands on black.
  auto* bare = add(ClippingNode::create(Sprite::create("stencil.png")));
  bare->setAlphaThreshold(0.2f);
  bare->stencil()->setPosition(650, 500);
  bare->addChild(DrawNode::create())->drawDot({625, 500}, 10, {1, 1, 1, 0.5f});
  render::Renderer renderer(sdl_);
  renderer.drawScene(scene_);
  SDL_Color bareHalf = at(625, 500);
  EXPECT_NEAR(bareHalf.r, 128, 4);  // not darkened twice
  SDL_Color red = at(375, 500), blue = at(375, 540), faint = at(425, 500), outside = at(300, 500);
  SDL_Color half = at(375, 465);
  SCOPED_TRACE(clip->maskedByBlending() ? "masked by blending" : "masked on the CPU");
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.b, 0);
  EXPECT_EQ(blue.b, 255);
  EXPECT_EQ(blue.r, 0);
  EXPECT_EQ(faint.r + faint.g + faint.b, 0);
  EXPECT_EQ(outside.r + outside.g + outside.b, 0);
  // Half-white over the opaque blue stencil: neither darkened twice nor lost.
  EXPECT_NEAR(half.r, 128, 4);
  EXPECT_NEAR(half.b, 255, 4);
}
