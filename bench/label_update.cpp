// The between-levels screen's percentage label: "  1%" .. "100%" in a 40 px bold italic font
// with a 5 px outline and a shadow, set once every 0.1 s. What one change of its text costs
// (the rendering of the new text, as the frame's logic pays it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/media/Assets.h"
#include "engine/media/Label.h"

namespace {

void labelUpdate(benchmark::State& state) {
  eng::setLogToStderr(false);
  eng::assets::setSearchPath({std::string(CORVALIS_SOURCE_DIR) + "/assets"});
  auto label = eng::Label::createWithTTF("0%", "arial.ttf", 40);
  label->setTextColor({255, 0, 0, 255});
  label->enableBold();
  label->enableItalics();
  label->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
  label->enableOutline({255, 255, 0, 255}, 5);
  int percent = 0;
  char text[16];
  for (auto _ : state) {
    percent = percent % 100 + 1;
    std::snprintf(text, sizeof text, "%3d%%", percent);
    label->setString(text);
    benchmark::DoNotOptimize(label->renderedTexture());
  }
}

}  // namespace

BENCHMARK(labelUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
