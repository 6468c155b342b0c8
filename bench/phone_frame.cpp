// What the phone library's frame costs: the real game's screen drawn by the software renderer
// into the pixel buffer the Java side shows, at phone sizes, the ARGB packing included. On the
// title screen and in the spa level (full-size backdrop, tray, character, coin panel). A frame
// must stay well inside 16.7 ms for 60 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/host/Host.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"

namespace {

// From launch to the title screen, then on to the spa (as qa/navigation.txt goes).
constexpr const char* kToTitle = "wait 7.5\ntap 660 335\nwait 1\n";
constexpr const char* kToSpa = "tap 523 581\nwait 1\ntap 386 703\nwait 3\ntap 217 660\nwait 2\n";

void phoneFrame(benchmark::State& state, bool spa) {
  player::SessionOptions options;
  options.device = {float(state.range(0)), float(state.range(1))};
  options.seed = 1;
  player::Session session(options);
  session.launch();
  player::runScript(player::parseScript(std::string(kToTitle) + (spa ? kToSpa : "")).commands,
                    session);
  state.SetLabel(session.sceneName());
  for (auto _ : state) {
    auto frame = session.host().drawPixels();
    benchmark::DoNotOptimize(frame.data());
  }
}

void titleScreen(benchmark::State& state) { phoneFrame(state, false); }
void spaLevel(benchmark::State& state) { phoneFrame(state, true); }

}  // namespace

BENCHMARK(titleScreen)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(spaLevel)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
