// A picture drawn scaled in software is stretched by the renderer itself, and a stretch that
// holds its size is kept: every frame must still be, byte for byte, what SDL's own scaled
// copy gives, across frames (kept stretches, the picture drawn straight again, its pixels
// changed, the copy reaching past the frame's edge).
#include <cstring>
#include <functional>

#include "MediaFixture.h"
#include "engine/media/Sprite.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {

SDL_Color softBlob(int x, int y) {
  const int dx = x - 30, dy = y - 20, d = dx * dx + dy * dy;
  if (d > 400) return {0, 0, 0, 0};
  return {uint8_t(x * 7), uint8_t(200 - y * 3), uint8_t(90 + x), uint8_t(255 - d * 255 / 420)};
}

// Draws the same scene into two frames, one with the renderer's own stretches and one with
// SDL's alone, frame after frame with the same two renderers.
class TwoFrames {
 public:
  TwoFrames() {
    for (int i = 0; i < 2; ++i) {
      surface_[i] = render::newFrameSurface(768, 1024);
      sdl_[i] = SDL_CreateSoftwareRenderer(surface_[i]);
      renderer_[i] = std::make_unique<render::Renderer>(sdl_[i]);
    }
    renderer_[1]->keepScaledCopies(false);
  }
  ~TwoFrames() {
    for (int i = 0; i < 2; ++i) {
      renderer_[i].reset();
      SDL_DestroyRenderer(sdl_[i]);
      SDL_FreeSurface(surface_[i]);
    }
  }
  bool same(Scene* scene) {
    for (int i = 0; i < 2; ++i) {
      renderer_[i]->drawScene(scene, render::designToPixels({768, 1024}), {20, 40, 60, 255});
      SDL_RenderFlush(sdl_[i]);
    }
    return std::memcmp(surface_[0]->pixels, surface_[1]->pixels,
                       size_t(surface_[0]->pitch) * surface_[0]->h) == 0;
  }

 private:
  SDL_Surface* surface_[2] = {};
  SDL_Renderer* sdl_[2] = {};
  std::unique_ptr<render::Renderer> renderer_[2];
};

}  // namespace

TEST_F(MediaTest, ScaledPicturesDrawWhatSdlsOwnStretchDrawsFrameAfterFrame) {
  writePng("blob.png", 60, 40, softBlob);
  TexturePtr blob = TextureCache::get()->addImage("blob.png");
  auto* pulse = scene_->addChild(Sprite::createWithTexture(blob));
  auto* faded = scene_->addChild(Sprite::createWithTexture(blob));
  auto* light = scene_->addChild(Sprite::createWithTexture(blob));
  auto* edge = scene_->addChild(Sprite::createWithTexture(blob));
  pulse->setPosition(200.3f, 300.7f);
  faded->setPosition(400, 500), faded->setOpacity(120), faded->setColor({255, 160, 40});
  light->setPosition(500.5f, 200), light->setBlendMode(BlendMode::Additive);
  edge->setPosition(-5.6f, 1015.2f);
  TwoFrames frames;
  // A pulse that holds sizes for a few frames, comes back to its own size and grows again.
  const float scales[] = {1, 1.3f, 1.3f, 1.3f, 2.05f, 2.05f, 1, 0.7f, 0.7f, 1.3f, 1.3f, 4, 4};
  int frame = 0;
  for (float scale : scales) {
    SCOPED_TRACE(testing::Message() << "frame " << frame << " at scale " << scale);
    pulse->setScale(scale);
    faded->setScale(scale * 0.9f, scale * 1.1f);
    light->setScale(scale + 0.25f);
    edge->setScale(scale * 1.5f);
    if (frame == 9) {  // painted into: its stretches must be made again
      blob->pixels()[20 * blob->pitch() + 30 * 4] = 7;
      blob->touch();
    }
    EXPECT_TRUE(frames.same(scene_));
    ++frame;
  }
}
