// The educational level's painting view in the real game, after the child has already painted
// N finger strokes: one more stroke through the touch path, one frame of the game and the whole
// screen drawn with the software renderer. The level paints into the canvas as the finger
// moves, so the frame must cost the same after 10,000 strokes as after 10.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/media/DrawNode.h"
#include "engine/media/Random.h"
#include "engine/render/Renderer.h"
#include "levels/educational/PaintingView.h"
#include "screens/LevelChain.h"
#include "tools/player/Session.h"

namespace {

using namespace eng;

// A 40-unit finger move somewhere over the picture (392, 533; 520 x 640).
void stroke(headless::Runner& r) {
  Vec2 from{160 + random01() * 460, 240 + random01() * 540};
  Vec2 to{from.x + 40 * (random01() - 0.5f), from.y + 40 * (random01() - 0.5f)};
  r.down(from);
  r.move(to);
  r.up();
}

void BM_PaintingViewFrame(benchmark::State& state) {
  setLogToStderr(false);
  trace::setSink({});
  auto dir = std::filesystem::temp_directory_path() / "corvalis-bench-painting";
  player::SessionOptions options;
  options.seed = 1;
  options.dataDir = dir.string();
  player::Session session(options);
  if (!session.launch()) {
    state.SkipWithError("the game did not launch");
    return;
  }
  shared::educationalView = shared::EducationalView::Painting;
  Director::get()->replaceScene(openLevel(10));
  headless::Runner& r = session.runner();
  r.advance(7.5);         // the strip's demonstration is over
  r.tap({109, 50});       // the black pot
  auto* view = dynamic_cast<PaintingView*>(session.runningLayer());
  if (!view || view->chosenColour() != 1) {
    state.SkipWithError("no colour chosen");
    return;
  }
  for (int64_t i = 0; i < state.range(0); ++i) stroke(r);

  SDL_Surface* surface = eng::render::newFrameSurface(768, 1024);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    render::Renderer renderer(sdl);
    const AffineTransform screen{1, 0, 0, -1, 0, 1024};
    renderer.drawScene(Director::get()->runningScene(), screen);  // first uploads
    for (auto _ : state) {
      stroke(r);
      r.frames(1);
      renderer.drawScene(Director::get()->runningScene(), screen);
      SDL_RenderFlush(sdl);
    }
    state.counters["tiles"] = static_cast<double>(view->paint()->canvas().tiles().size());
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PaintingViewFrame)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
