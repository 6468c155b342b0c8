// What one frame of the desktop window costs to draw on SDL's software renderer (the one
// Xvfb and machines without a GPU get): a screen's full-size backdrop, a few dozen pictures,
// a label and the simulated banner, into the device's own size and into a window stretched to
// another shape, presented. A frame must stay well inside 16.7 ms for 60 frames a second.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "tools/player/desktop/AdOverlay.h"
#include "tools/player/desktop/SimulatedAdService.h"
#include "engine/backends/sdl/Window.h"
#include "engine/core/Director.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "engine/render/Renderer.h"

namespace {

eng::TexturePtr solid(const char* name, int w, int h, eng::Color4B c) {
  auto t = std::make_shared<eng::Texture>(name, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = t->pixels() + y * t->pitch() + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  t->touch();
  return t;
}

void drawFrames(benchmark::State& state) {
  const eng::Size device{768, 1024};
  const eng::Size output{float(state.range(0)), float(state.range(1))};
  eng::Director::reset();
  auto* d = eng::Director::get();
  d->setFrameSize(device);
  d->setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
  auto scene = eng::Scene::create();
  auto* layer = scene->addChild(eng::Layer::create());
  layer->addChild(eng::Sprite::createWithTexture(solid("bg", 768, 1024, {90, 160, 220, 255})))
      ->setPosition(384, 512);
  auto tool = solid("tool", 120, 120, {240, 200, 80, 200});
  for (int i = 0; i < 40; ++i) {
    auto* s = layer->addChild(eng::Sprite::createWithTexture(tool));
    s->setPosition(float(60 + (i % 8) * 90), float(100 + (i / 8) * 180));
    s->setRotation(float(i * 9));
  }
  layer->setAnchorPoint({0.5f, 0});
  layer->setScaleY(1 - 90.0f / 1024);
  d->runWithScene(std::move(scene));

  ads::SimulatedAdService service(device, 90);
  auto overlayRoot = eng::Node::create();
  ads::AdOverlay overlay(service, overlayRoot.get());
  const ads::AdCall& top = ads::adCall(ads::AdOp::showBannerAdsTop);
  service.tell(top, {});
  overlay.sync();

  SDL_Surface* surface = eng::render::newFrameSurface(int(output.width), int(output.height));
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    eng::render::Renderer r(sdl);
    for (auto _ : state) {
      eng::sdl::drawFrame(r, d->runningScene(), overlayRoot.get(), device, output);
      SDL_RenderFlush(sdl);
      SDL_RenderPresent(sdl);  // the frame is not done until it is handed over
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  overlayRoot.reset();
  eng::Director::reset();
}

}  // namespace

BENCHMARK(drawFrames)->Args({768, 1024})->Args({540, 960})->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
