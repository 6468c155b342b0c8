/*
 * Checks which part of a bar a progress timer fills, that only this part is drawn, and how an
 * action changes the percentage over time. Every bar comes from the fixture's bar(), which sets
 * midpoint, change rate and percentage on a 200 x 40 red picture. The first test reads the
 * computed rectangle, the second looks at rendered colours, and the third steps frames and reads
 * the percentage.
 */
#include "MediaFixture.h"
#include "RenderProbe.h"
#include "engine/media/ProgressTimer.h"

using namespace eng;

class ProgressTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    writePng("bar.png", 200, 40, SDL_Color{255, 0, 0, 255});
  }
  // The midpoint is a fraction of the bar's size; the rate picks the axis that shrinks, 1 for
  // changing and 0 for full length. The caller owns the timer until it is handed to add().
  std::unique_ptr<ProgressTimer> bar(Vec2 mid, Vec2 rate, float pct) {
    auto p = ProgressTimer::create(Sprite::create("bar.png"));
    p->setType(ProgressTimer::Type::Bar);
    p->setMidpoint(mid);
    p->setBarChangeRate(rate);
    p->setPercentage(pct);
    return p;
  }
};

TEST_F(ProgressTest, TheFilledPartGrowsFromTheMidpointAlongTheChangingAxis) {
  struct Case {
    const char* what;
    Vec2 mid, rate;
    float pct;
    Rect filled;  // node space of the 200 x 40 bar
  };
  // The fill starts at midpoint x size x (1 - part): from the right at 50 %, 1 x 200 x 0.5 = 100,
  // and from the middle 0.5 x 200 x 0.5 = 50.
  const Case cases[] = {
      {"left to right, empty", {0, 1}, {1, 0}, 0, {0, 0, 0, 40}},
      {"left to right, a quarter", {0, 1}, {1, 0}, 25, {0, 0, 50, 40}},
      {"left to right, full", {0, 1}, {1, 0}, 100, {0, 0, 200, 40}},
      {"bottom to top, 30 %", {1, 0}, {0, 1}, 30, {0, 0, 200, 12}},
      {"right to left, half", {1, 0.5f}, {1, 0}, 50, {100, 0, 100, 40}},
      {"from the middle outwards", {0.5f, 0.5f}, {1, 0}, 50, {50, 0, 100, 40}},
      {"clamped above 100", {0, 1}, {1, 0}, 150, {0, 0, 200, 40}},
      {"clamped below 0", {0, 1}, {1, 0}, -5, {0, 0, 0, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = bar(c.mid, c.rate, c.pct);
    EXPECT_GE(p->percentage(), 0);
    EXPECT_LE(p->percentage(), 100);
    Rect r = p->filledRect();
    EXPECT_NEAR(r.minX(), c.filled.minX(), 1e-3);
    EXPECT_NEAR(r.minY(), c.filled.minY(), 1e-3);
    EXPECT_NEAR(r.size.width, c.filled.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, c.filled.size.height, 1e-3);
  }
}

TEST_F(ProgressTest, TheBarIsDrawnOnlyOverItsFilledPart) {
  // The between-levels bar: anchored top-left, filling from the left.
  auto* horizontal = add(bar({0, 1}, {1, 0}, 40));
  // The bar now spans x 100 to 300 and y 860 to 900, and 40 % of 200 ends the red at x 180.
  horizontal->setAnchorPoint({0, 1});
  horizontal->setPosition(100, 900);
  // The tray's bar: filling from the bottom.
  auto* vertical = add(bar({1, 0}, {0, 1}, 50));
  // Centred here, it spans y 280 to 320, so half full means red up to 300.
  vertical->setPosition(400, 300);
  // The size stays that of the whole picture, however little is filled.
  EXPECT_EQ(vertical->contentSize(), (Size{200, 40}));
  RenderProbe probe(path("bars.png"));
  ASSERT_TRUE(probe.ok());
  EXPECT_EQ(probe.colourAt(105, 880), 'r');
  EXPECT_EQ(probe.colourAt(175, 880), 'r');
  EXPECT_EQ(probe.colourAt(185, 880), 'k');  // beyond 40 % of 200
  EXPECT_EQ(probe.colourAt(400, 285), 'r');  // lower half filled
  EXPECT_EQ(probe.colourAt(400, 315), 'k');
}

// The check-up curtain: 10 -> 100 % and back in a second, each leg starting from what the bar
// shows then; eases reshape the way, clamped at the ends.
TEST_F(ProgressTest, ProgressToRunsFromTheShownPercentageToItsTarget) {
  using namespace eng::act;
  struct Case {
    const char* what;
    std::function<ActionPtr()> make;
    float startPct;
    // Frames count from the start of the action and must ascend, since the loop steps only the
    // difference.
    std::vector<std::pair<int, float>> at;  // frame, percentage
  };
  // The target itself is not clamped, only the shown value: towards 150 the bar has 75 half-way,
  // not 50, and stops at 100.
  const Case cases[] = {
      {"curtain up and down", [] { return seq(progressTo(0.5, 100), progressTo(0.5, 10)); }, 10,
       {{15, 55}, {30, 100}, {45, 55}, {60, 10}, {90, 10}}},
      {"from wherever it is", [] { return progressTo(1, 0); }, 80, {{30, 40}, {60, 0}}},
      {"eased", [] { return easeSineInOut(progressTo(1, 100)); }, 0,
       {{15, 100 * ease::sineInOut(0.25f)}, {30, 50}, {60, 100}}},
      {"overshoot clamped", [] { return easeBackOut(progressTo(1, 100)); }, 0,
       {{42, 100}, {60, 100}}},
      {"target beyond the end", [] { return progressTo(1, 150); }, 0, {{30, 75}, {60, 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* b = add(bar({0, 1}, {1, 0}, c.startPct));
    b->runAction(c.make());
    int done = 0;
    for (auto [frame, pct] : c.at) {
      frames(frame - done);
      done = frame;
      EXPECT_NEAR(b->percentage(), pct, 0.01f) << "frame " << frame;
    }
    // Takes the bar and its action away before the next case.
    b->removeFromParent();
  }
  // On anything but a progress timer it does nothing and ends on time.
  auto* plain = add(Node::create());
  bool ended = false;
  plain->runAction(seq(progressTo(0.5, 100), call([&] { ended = true; })));
  // 30 frames are exactly the 0.5 s, so the call has to run in the frame in which the progress
  // action ends.
  frames(30);
  EXPECT_TRUE(ended);
}
