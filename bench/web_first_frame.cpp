// The page's first visit in a real browser: bench/web_first_frame.mjs opens the page built by
// scripts/web.sh, served by the project's own server, in headless chromium with nothing
// cached, and reports the time from the start of the navigation to the game's first frame
// (the median of three visits), straight from localhost and as a phone on a slow network
// (CPU x4, 1.6 Mbit/s, 150 ms). Goals: 1 s and 8 s. Skipped until the page, its server and
// the browser driver are there (scripts/web.sh --build-only and one run of the browser tests).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "WebPageRun.h"

namespace {

using bench::field;
using bench::webBuild;

void BM_WebFirstFrame(benchmark::State& state, const char* how) {
  const std::string build = webBuild();
  if (!std::filesystem::exists(build + "/game/site/corvalis.wasm") ||
      !std::filesystem::exists(build + "/node/node_modules/puppeteer-core") ||
      !std::filesystem::exists(build + "/serve/node_modules/http-server")) {
    state.SkipWithError("the web page is not built: run scripts/web.sh --build-only and the browser tests once");
    return;
  }
  const std::string command = "NODE_PATH='" + build + "/node/node_modules:" + build +
                              "/serve/node_modules' node '" + CORVALIS_SOURCE_DIR +
                              "/bench/web_first_frame.mjs' '" + build + "/game/site' " + how +
                              " 3 2>/dev/null";
  for (auto _ : state) {
    const std::string out = bench::runForOutput(command);
    if (out.find("\"firstFrameMs\"") == std::string::npos) {
      state.SkipWithError("chromium did not run the page");
      return;
    }
    state.SetIterationTime(field(out, "firstFrameMs") / 1000);
    state.counters["rest_in_ms"] = field(out, "restInMs");
    state.counters["download_kb"] = field(out, "bytes") / 1024;
  }
}

BENCHMARK_CAPTURE(BM_WebFirstFrame, localhost, "local")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WebFirstFrame, phone_cpu4_1600kbit_150ms, "phone")
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
