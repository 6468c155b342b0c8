// The web page's frame rate in a real browser: bench/web_frame_rate.mjs opens the page built
// by scripts/web.sh in headless chromium at real speed and reports the frames it showed a
// second and the time each took in the page; each benchmark is one screen size. The time
// reported is the page's time a frame. Skipped until the page and its driver are built
// (scripts/web.sh --build-only, or one run of the browser test).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "WebPageRun.h"

namespace {

using bench::field;
using bench::webBuild;

void BM_WebPageAtRealSpeed(benchmark::State& state, int width, int height, double scale) {
  const std::string build = webBuild();
  if (!std::filesystem::exists(build + "/game/site/corvalis.wasm") ||
      !std::filesystem::exists(build + "/node/node_modules/puppeteer-core")) {
    state.SkipWithError("the web page is not built: run scripts/web.sh --build-only and the browser test once");
    return;
  }
  const std::string command = "NODE_PATH='" + build + "/node/node_modules' node '" +
                              CORVALIS_SOURCE_DIR + "/bench/web_frame_rate.mjs' '" + build +
                              "/game/site' " + std::to_string(width) + " " +
                              std::to_string(height) + " " + std::to_string(scale) + " 10";
  for (auto _ : state) {
    const std::string out = bench::runForOutput(command);
    if (out.find("\"fps\"") == std::string::npos) {
      state.SkipWithError("chromium did not run the page");
      return;
    }
    state.SetIterationTime(field(out, "frameMs") / 1000);
    state.counters["fps"] = field(out, "fps");
    state.counters["p99_ms"] = field(out, "p99Ms");
  }
}

BENCHMARK_CAPTURE(BM_WebPageAtRealSpeed, tablet_768x1024, 768, 1024, 1.0)
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WebPageAtRealSpeed, phone_390x844_dpr3, 390, 844, 3.0)
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
