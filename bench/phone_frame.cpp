// What the phone library's frame costs: every qa script played through the host at a phone's
// size, 720 x 1280 and 1080 x 1920, the game stepped every frame as the phone's thread steps
// it, and every frame drawn as NativeGame.nativeDrawDesignFrame draws it (the game's frame at
// the design size, which the view stretches once; the copy into Java's ints aside). Each
// frame's drawing is timed in CPU time and reported per screen (the exit pop-up counted as a
// screen of its own): p50, p99 and the worst. A frame must stay well inside 16.7 ms.
//
// CORVALIS_PHONE_FULL_SIZE=1 draws the older nativeDrawFrame's frame at the surface's size
// instead, for the comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/host/Host.h"
#include "engine/media/Assets.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"
#include "ScreenShown.h"

namespace {

double threadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Drawing times by "WxH screen", screens in the order they first appear.
std::map<std::string, std::vector<double>> g_drawUs;
std::vector<std::string> g_order;

const bool kFullSize = std::getenv("CORVALIS_PHONE_FULL_SIZE") != nullptr;

void playAtSize(benchmark::State& state, const std::string& path, eng::Size device) {
  const player::ParsedScript script = player::parseScript(readText(path));
  if (!script.ok()) {
    state.SkipWithError(("cannot parse " + path).c_str());
    return;
  }
  const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                      ("corvalis-phone-frame-" + std::to_string(::getpid()));
  char size[32];
  std::snprintf(size, sizeof size, "%dx%d ", int(device.width), int(device.height));
  for (auto _ : state) {
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    player::SessionOptions o;
    o.seed = 1;
    o.device = device;
    o.dataDir = store.string();
    player::Session session(o);
    long frames = 0;
    eng::Director::get()->setAfterFrame([&] {
      const double start = threadCpuUs();
      auto frame = kFullSize ? session.host().drawPixels() : session.host().drawDesignPixels();
      benchmark::DoNotOptimize(frame.data());
      const double us = threadCpuUs() - start;
      const std::string key = size + bench::screenShown(session);
      if (!g_drawUs.count(key)) g_order.push_back(key);
      g_drawUs[key].push_back(us);
      ++frames;
    });
    session.launch();
    player::ScriptResult r = player::runScript(script.commands, session);
    eng::Director::get()->setAfterFrame(nullptr);
    if (!r.ok) state.SkipWithError((path + ": " + r.message).c_str());
    state.counters["frames"] = static_cast<double>(frames);
  }
  std::filesystem::remove_all(store);
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  eng::setLogToStderr(false);
  eng::trace::setSink({});
  eng::assets::setSearchPath({std::string(CORVALIS_SOURCE_DIR) + "/assets"});
  std::vector<std::string> scripts;
  for (const auto& e : std::filesystem::directory_iterator(player::findQaDir()))
    if (e.path().extension() == ".txt") scripts.push_back(e.path().string());
  std::sort(scripts.begin(), scripts.end());
  for (eng::Size device : {eng::Size{720, 1280}, eng::Size{1080, 1920}})
    for (const std::string& s : scripts) {
      const std::string name = "qa/" + std::filesystem::path(s).filename().string() + "/" +
                               std::to_string(int(device.width)) + "x" + std::to_string(int(device.height));
      benchmark::RegisterBenchmark(name.c_str(), [s, device](benchmark::State& st) { playAtSize(st, s, device); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n| device screen (%s) | frames | draw p50 | draw p99 | draw worst |\n|---|---|---|---|---|\n",
              kFullSize ? "frame at the surface's size" : "frame at the design size");
  for (const std::string& key : g_order) {
    const auto& v = g_drawUs[key];
    std::printf("| %s | %zu | %.2f ms | %.2f ms | %.2f ms |\n", key.c_str(), v.size(), percentile(v, 0.5) / 1000,
                percentile(v, 0.99) / 1000, *std::max_element(v.begin(), v.end()) / 1000);
  }
  return 0;
}
