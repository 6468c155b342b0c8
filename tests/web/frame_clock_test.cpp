// The web page's game clock against the frames browsers really give: every display rate and
// rounding of their times must show the game at its own rate, one game frame a browser frame
// on a 60 Hz screen, and keep the game's time with the real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/web/FrameClock.h"

namespace {

constexpr double kGameFrame = 1.0 / 60;

struct Display {
  const char* what;
  double hz;
  double roundedToMs;  // the browser's rounding of its frame times
  double wobbleMs;     // how far each frame's time strays from the display's beat, at most
  int mostATick;       // game frames a browser frame may run
  bool oneEachTick;    // every browser frame runs exactly one
};

// Browser frame times (ms) on that display for `seconds`, the first at a time of its own.
std::vector<double> frameTimes(const Display& d, double seconds) {
  std::vector<double> times;
  const int n = static_cast<int>(seconds * d.hz);
  for (int i = 0; i <= n; ++i) {
    const double wobble = d.wobbleMs * std::sin(i * 2.39996);  // spread over the whole range
    const double t = 1234.56 + i * 1000.0 / d.hz + wobble;
    times.push_back(std::round(t / d.roundedToMs) * d.roundedToMs);
  }
  return times;
}

TEST(FrameClock, ShowsEveryGameFrameOnTheDisplaysBeatAndKeepsTime) {
  const Display displays[] = {
      {"60 Hz, times to 0.1 ms (Chromium)", 60, 0.1, 0, 1, true},
      {"60 Hz, times to 1 ms", 60, 1, 0, 1, true},
      {"60 Hz, frames up to 1.5 ms early or late", 60, 0.1, 1.5, 1, true},
      {"59.94 Hz", 59.94, 0.1, 0, 2, false},
      {"120 Hz", 120, 0.1, 0, 1, false},
      {"50 Hz", 50, 0.1, 0, 2, false},
  };
  for (const Display& d : displays) {
    SCOPED_TRACE(d.what);
    web::FrameClock clock;
    const std::vector<double> times = frameTimes(d, 60);
    int run = 0, most = 0, notOne = 0;
    for (size_t i = 1; i < times.size(); ++i) {
      const int due = clock.framesDue((times[i] - times[i - 1]) / 1000, kGameFrame);
      run += due;
      most = std::max(most, due);
      if (due != 1) ++notOne;
    }
    if (d.oneEachTick) {
      EXPECT_EQ(notOne, 0);
    }
    EXPECT_LE(most, d.mostATick);
    // The game's time is the real time, to a frame.
    const double real = (times.back() - times.front()) / 1000;
    EXPECT_NEAR(run * kGameFrame, real, kGameFrame);
  }
}

TEST(FrameClock, AStallRunsAFewFramesAndDropsTheRest) {
  web::FrameClock clock;
  EXPECT_EQ(clock.framesDue(kGameFrame, kGameFrame), 1);
  EXPECT_EQ(clock.framesDue(2.0, kGameFrame), web::FrameClock::kMostFramesATick);
  EXPECT_EQ(clock.framesDue(kGameFrame, kGameFrame), 1);  // not two seconds to catch up on
  EXPECT_EQ(clock.framesDue(-5.0, kGameFrame), 0);        // a clock that went back gives none
  EXPECT_EQ(clock.framesDue(kGameFrame, kGameFrame), 1);  // and saves none up
  EXPECT_EQ(clock.framesDue(kGameFrame * 0.5, kGameFrame), 0);
  clock.reset();  // the page was hidden: the half frame owed is forgotten
  EXPECT_EQ(clock.framesDue(kGameFrame * 0.6, kGameFrame), 0);
  EXPECT_EQ(clock.framesDue(kGameFrame * 0.2, kGameFrame), 1);  // within a quarter of it
}

}  // namespace
