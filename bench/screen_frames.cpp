// Every frame of every qa/ script, played by the game's own session, and then the whole
// autoplay, without a banner and under a 90 px one: per screen and level (the exit pop-up
// counted as a screen of its own), what a frame's logic costs (input, actions, schedulers,
// scene builds: everything between two frames but the drawing) and what drawing the game's
// frame costs with SDL's software renderer (at the design size, 768 x 1024, as every shell
// draws it before its one stretch), p50, p99 and the worst, and the worst frame (logic and
// drawing together) at each scene change, where a screen is built and its pictures are read.
// A frame at 60 a second has 16.7 ms for all of it.
//
// Each qa script is one benchmark a banner (one run each; its counters are that run's
// figures; under the banner a script's taps may miss and its run stop early at an expect,
// its frames up to there counted); after them comes a table per screen and banner. The autoplay benchmark draws nothing and
// reports how many times faster than real time the game plays itself.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/media/Assets.h"
#include "engine/render/Renderer.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"
#include "ScreenShown.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct ScreenFigures {
  std::vector<double> logicUs, drawUs;
  // Logic of every frame but a visit's first (the build, which the scene-change figure holds):
  // a screen visited often for a few frames, like the title, would otherwise have builds for p99.
  std::vector<double> runningLogicUs;
  double worstChangeUs = 0;  // logic and drawing of the frame the screen first ran in
  int changes = 0;
};

// Every run's frames, by the running screen's trace name, in the order screens first appear.
std::map<std::string, ScreenFigures> g_screens;
std::vector<std::string> g_order;

ScreenFigures& figuresOf(const std::string& name) {
  if (!g_screens.count(name)) g_order.push_back(name);
  return g_screens[name];
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Times each frame from the end of the previous one's drawing (so touches fed between frames
// count as the next frame's logic), then draws it and times that.
class FrameTimer {
 public:
  explicit FrameTimer(player::Session& session, bool drawFrames)
      : session_(session), drawFrames_(drawFrames), banner_(session.options().bannerPx) {
    if (drawFrames_) {
      surface_ = eng::render::newFrameSurface(768, 1024);
      sdl_ = SDL_CreateSoftwareRenderer(surface_);
      renderer_ = std::make_unique<eng::render::Renderer>(sdl_);
    }
    eng::Director::get()->setAfterFrame([this] { afterFrame(); });
    mark_ = Clock::now();
  }
  ~FrameTimer() {
    eng::Director::get()->setAfterFrame(nullptr);
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  long frames() const { return frames_; }

 private:
  void afterFrame() {
    const auto logicEnd = Clock::now();
    const double logic = micros(logicEnd - mark_);
    const std::string name = bench::screenShown(session_) + (banner_ ? " (90 px banner)" : "");
    double draw = 0;
    if (drawFrames_) {
      eng::Scene* scene = eng::Director::get()->runningScene();
      renderer_->drawFrame(scene, eng::render::placeFrame(scene, {768, 1024}));
      SDL_RenderFlush(sdl_);
      draw = micros(Clock::now() - logicEnd);
      if (hashes_) {
        uint64_t h = 1469598103934665603ull;
        const auto* px = static_cast<const uint8_t*>(surface_->pixels);
        for (size_t i = 0, n = size_t(surface_->pitch) * surface_->h; i < n; ++i) h = (h ^ px[i]) * 1099511628211ull;
        std::fprintf(stderr, "frame %ld %016llx\n", frames_, static_cast<unsigned long long>(h));
      }
    }
    ScreenFigures& f = figuresOf(name.empty() ? "(none)" : name);
    f.logicUs.push_back(logic);
    if (drawFrames_) f.drawUs.push_back(draw);
    if (name != last_) {
      f.worstChangeUs = std::max(f.worstChangeUs, logic + draw);
      ++f.changes;
      last_ = name;
    } else {
      f.runningLogicUs.push_back(logic);
    }
    worstLogic_ = std::max(worstLogic_, logic);
    if (slowUs_ > 0 && logic + draw > slowUs_)
      std::fprintf(stderr, "slow frame: %.3f s %s logic %.0f us draw %.0f us\n",
                   eng::Director::get()->time(), name.c_str(), logic, draw);
    ++frames_;
    mark_ = Clock::now();
  }

  player::Session& session_;
  bool drawFrames_;
  int banner_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<eng::render::Renderer> renderer_;
  Clock::time_point mark_;
  std::string last_;
  long frames_ = 0;
  double worstLogic_ = 0;
  // CORVALIS_BENCH_SLOW=US names every frame over US microseconds on stderr, to find them.
  double slowUs_ = std::getenv("CORVALIS_BENCH_SLOW") ? std::atof(std::getenv("CORVALIS_BENCH_SLOW")) : 0;
  // CORVALIS_BENCH_FRAME_HASHES=1 prints a hash of every drawn frame on stderr: two runs must
  // print the same lines, whatever else the machine is doing.
  bool hashes_ = std::getenv("CORVALIS_BENCH_FRAME_HASHES") != nullptr;
};

// One store a process: runs side by side must not empty each other's.
std::filesystem::path storeDir() {
  return std::filesystem::temp_directory_path() /
         ("corvalis-bench-store-" + std::to_string(::getpid()));
}

player::SessionOptions sessionOptions(int banner = 0) {
  player::SessionOptions o;
  o.seed = 1;
  o.bannerPx = banner;
  o.dataDir = storeDir().string();
  std::filesystem::remove_all(o.dataDir);
  std::filesystem::create_directories(o.dataDir);
  return o;
}

void playScript(benchmark::State& state, const std::string& path, int banner) {
  const player::ParsedScript script = player::parseScript(readText(path));
  if (!script.ok()) {
    state.SkipWithError(("cannot parse " + path).c_str());
    return;
  }
  for (auto _ : state) {
    player::Session session(sessionOptions(banner));
    FrameTimer timer(session, true);  // the launch is the loading screen's first frame
    session.launch();
    player::ScriptResult r = player::runScript(script.commands, session);
    if (!r.ok && banner == 0) state.SkipWithError((path + ": " + r.message).c_str());
    state.counters["frames"] = static_cast<double>(timer.frames());
  }
}

// The whole game played by autoplay (the between-levels screen comes only here), every
// frame timed and drawn as above.
void autoplayFrames(benchmark::State& state, int banner) {
  for (auto _ : state) {
    player::Session session(sessionOptions(banner));
    FrameTimer timer(session, true);
    session.launch();
    if (player::runAutoplay(session, player::findQaDir(), std::cerr) != 0 && banner == 0)
      state.SkipWithError("autoplay did not finish");
    state.counters["frames"] = static_cast<double>(timer.frames());
  }
}

// The same without drawing or timing each frame: how much faster than real time it plays.
void autoplaySpeed(benchmark::State& state) {
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    player::Session session(sessionOptions());
    const auto start = Clock::now();
    session.launch();
    int status = player::runAutoplay(session, player::findQaDir(), std::cerr);
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    simulated += eng::Director::get()->time();
    if (status != 0) state.SkipWithError("autoplay did not finish");
  }
  state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
}

void printTable() {
  std::printf("\n| screen | frames | logic p50 | logic p99 | logic p99 past builds | logic worst | "
              "draw p50 | draw p99 | draw worst | worst scene-change frame |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  for (const std::string& name : g_order) {
    const ScreenFigures& f = g_screens[name];
    std::printf("| %s | %zu | %.0f µs | %.0f µs | %.0f µs | %.0f µs | %.2f ms | %.2f ms | %.2f ms | "
                "%.2f ms (%d) |\n",
                name.c_str(), f.logicUs.size(), percentile(f.logicUs, 0.5),
                percentile(f.logicUs, 0.99), percentile(f.runningLogicUs, 0.99),
                f.logicUs.empty() ? 0 : *std::max_element(f.logicUs.begin(), f.logicUs.end()),
                percentile(f.drawUs, 0.5) / 1000, percentile(f.drawUs, 0.99) / 1000,
                f.drawUs.empty() ? 0 : *std::max_element(f.drawUs.begin(), f.drawUs.end()) / 1000,
                f.worstChangeUs / 1000, f.changes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  eng::setLogToStderr(false);
  eng::trace::setSink({});
  eng::assets::setSearchPath({std::string(CORVALIS_SOURCE_DIR) + "/assets"});
  const std::string qa = player::findQaDir();
  std::vector<std::string> scripts;
  for (const auto& e : std::filesystem::directory_iterator(qa))
    if (e.path().extension() == ".txt") scripts.push_back(e.path().string());
  std::sort(scripts.begin(), scripts.end());
  for (int banner : {0, 90}) {
    const std::string under = banner ? "/banner:90" : "";
    for (const std::string& s : scripts)
      benchmark::RegisterBenchmark(("qa/" + std::filesystem::path(s).filename().string() + under).c_str(),
                                   [s, banner](benchmark::State& st) { playScript(st, s, banner); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("autoplay_frames" + under).c_str(),
                                 [banner](benchmark::State& st) { autoplayFrames(st, banner); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("autoplay_speed", autoplaySpeed)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable();
  std::error_code ec;
  std::filesystem::remove_all(storeDir(), ec);
  return 0;
}
