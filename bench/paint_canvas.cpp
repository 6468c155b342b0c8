// The painting view's frame: a clipping node whose stencil is a 512 x 512 picture, holding a
// draw node with exactly N finger strokes, drawn with the software renderer, the N-th stroke
// coming in during the frame. Painting goes into a canvas as it comes, so the frame must cost
// the same with 10,000 strokes as with 10. So that every timed frame has exactly N strokes,
// the one that comes in goes to a second draw node over the first, emptied before each frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/media/ClippingNode.h"
#include "engine/media/DrawNode.h"
#include "engine/media/Random.h"
#include "engine/render/Renderer.h"

namespace {

using namespace eng;

// One stroke as the painting level makes it: a dot of radius 30 every unit along a
// 40-unit finger move inside the picture.
void stroke(DrawNode* d) {
  Vec2 from{128 + random01() * 512, 256 + random01() * 512};
  Vec2 to{from.x + 40 * (random01() - 0.5f), from.y + 40 * (random01() - 0.5f)};
  float len = from.distance(to);
  for (float j = 0; j < len; j += 1) d->drawDot(from + (to - from) * (j / len), 30, {0.9f, 0.3f, 0.2f, 1});
}

TexturePtr stencilPicture() {
  auto t = std::make_shared<Texture>("stencil", 512, 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      uint8_t* p = t->pixels() + y * t->pitch() + x * 4;
      int dx = x - 256, dy = y - 256;
      p[0] = p[1] = p[2] = 255;
      p[3] = dx * dx + dy * dy < 250 * 250 ? 255 : 0;  // a round picture
    }
  return t;
}

void BM_PaintFrame(benchmark::State& state) {
  seedRandom(1);
  SDL_Surface* surface = eng::render::newFrameSurface(768, 1024);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    render::Renderer renderer(sdl);
    const AffineTransform view{1, 0, 0, -1, 0, 1024};
    auto scene = Scene::create();
    auto* clip = scene->addChild(ClippingNode::create());
    clip->setAlphaThreshold(0.2f);
    auto* stencil = clip->addChild(Sprite::createWithTexture(stencilPicture()));
    stencil->setPosition(384, 512);
    clip->setStencil(stencil);
    auto* paint = clip->addChild(DrawNode::create());
    auto* arriving = clip->addChild(DrawNode::create());
    for (int64_t i = 0; i + 1 < state.range(0); ++i) stroke(paint);
    renderer.drawScene(scene.get(), view);  // first uploads
    for (auto _ : state) {
      state.PauseTiming();
      arriving->clear();
      state.ResumeTiming();
      stroke(arriving);
      renderer.drawScene(scene.get(), view);
      SDL_RenderFlush(sdl);
    }
    state.counters["strokes"] = static_cast<double>(state.range(0));
    state.counters["tiles"] = static_cast<double>(paint->canvas().tiles().size() +
                                                  arriving->canvas().tiles().size());
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  Director::reset();
}
BENCHMARK(BM_PaintFrame)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
