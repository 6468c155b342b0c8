/*
 * Checks on which frame timers fire, how often, and what happens when they are replaced, paused or
 * lose their node. A test schedules callbacks on a node, steps frames of a sixtieth of a second,
 * then compares the frame numbers that `record()` stored in `runs`. Timers are known by node and
 * key, so two callbacks on one node need different keys to live side by side.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

class Timers : public EngineTest {
 protected:
  std::vector<uint64_t> runs;
  Node::Callback record() {
    return [this](float) { runs.push_back(director().frames()); };
  }
};

TEST_F(Timers, OnceAfterItsDelay) {
  node()->scheduleOnce(record(), 1.0f, "once");
  frames(59);
  EXPECT_TRUE(runs.empty());
  // Runs past the due frame to show that the callback does not come again.
  frames(5);
  EXPECT_EQ(runs, std::vector<uint64_t>({60}));
}

TEST_F(Timers, ZeroOrNegativeDelayRunsNextFrame) {
  Node* n = node();
  n->scheduleOnce(record(), 0, "zero");
  n->scheduleOnce(record(), -3, "negative");
  frames(3);
  EXPECT_EQ(runs, std::vector<uint64_t>({1, 1}));
}

TEST_F(Timers, RepeatEveryIntervalKeepsItsPace) {
  // A tenth of a second is six frames; 100 ticks end on frame 600, not later.
  node()->schedule(record(), "tick", 0.1f, 99);
  frames(700);
  ASSERT_EQ(runs.size(), 100u);
  EXPECT_EQ(runs.front(), 6u);
  EXPECT_EQ(runs.back(), 600u);
}

TEST_F(Timers, DelayThenInterval) {
  // The last argument is the delay before the first run: 1 s is frame 60, then two repeats 30
  // frames apart.
  node()->schedule(record(), "d", 0.5f, 2, 1.0f);
  frames(200);
  EXPECT_EQ(runs, std::vector<uint64_t>({60, 90, 120}));
}

TEST_F(Timers, UnscheduleOneNamedCallback) {
  Node* n = node();
  int a = 0, b = 0;
  n->schedule([&](float) { ++a; }, "count", 0.1f);
  n->schedule([&](float) { ++b; }, "other", 0.1f);
  frames(30);
  n->unschedule("count");
  EXPECT_FALSE(n->isScheduled("count"));
  frames(30);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 10);
}

TEST_F(Timers, ACallbackCanUnscheduleItselfAndScheduleAnother) {
  Node* n = node();
  int ticks = 0;
  n->schedule(
      [&, n](float) {
        if (++ticks == 3) {
          // The callback goes on after dropping its own timer, so its captures must stay alive
          // until it returns. The third tick falls on frame 18, and the new delay counts from
          // there.
          n->unschedule("tick");
          n->scheduleOnce(record(), 0.5f, "done");
        }
      },
      "tick", 0.1f);
  frames(120);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(runs, std::vector<uint64_t>({18 + 30}));
}

TEST_F(Timers, SchedulingAPendingKeyAgainReplacesIt) {
  Node* n = node();
  n->scheduleOnce(record(), 1.0f, "ToolCome");
  frames(30);
  n->scheduleOnce(record(), 1.0f, "ToolCome");
  frames(120);
  // The first timer would have fired on frame 60; the new one starts at frame 30 and takes 60
  // more.
  EXPECT_EQ(runs, std::vector<uint64_t>({90}));
}

TEST_F(Timers, PauseStopsTimersAndActionsButNotTime) {
  Node* n = node();
  n->scheduleOnce(record(), 1.0f, "once");
  n->runAction(act::moveBy(1, {60, 0}));
  frames(30);
  director().pause();
  frames(120);
  EXPECT_TRUE(runs.empty());
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  EXPECT_NEAR(director().time(), 2.5, 1e-9);
  director().resume();
  frames(30);
  // 30 frames before the pause, 120 during it and 30 after: the frame count runs on, but the delay
  // does not.
  EXPECT_EQ(runs, std::vector<uint64_t>({180}));
  EXPECT_NEAR(n->position().x, 60, 1e-3);
}

TEST_F(Timers, DestroyedNodeWithPendingCallbacksIsSafe) {
  Node* n = node();
  int calls = 0;
  n->scheduleOnce([&](float) { ++calls; }, 0.5f, "later");
  n->schedule([&](float) { ++calls; }, "often", 0);
  n->runAction(act::seq(act::delay(0.5), act::call([&] { ++calls; })));
  frames(1);
  // Only "often" has run: interval 0 means once a frame.
  EXPECT_EQ(calls, 1);
  n->removeFromParent();
  frames(60);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(Timers, ANodeCanRemoveItselfFromItsOwnCallback) {
  Node* n = node();
  n->addChild(Node::create())->runAction(act::repeatForever(act::rotateBy(1, 90)));
  n->runAction(act::seq(act::delay(0.2), act::removeSelf()));
  // Falls on frame 12 together with removeSelf(), so whichever comes second meets a node already
  // removed.
  n->scheduleOnce([n](float) { n->removeFromParent(); }, 0.2f, "also");
  frames(30);
  EXPECT_TRUE(scene_->children().empty());
}

TEST_F(Timers, CallbacksAreGivenTheTimeSinceTheyLastRan) {
  std::vector<float> given;
  Node* n = node();
  n->schedule([&](float dt) { given.push_back(dt); }, "every", 0, 2);
  n->scheduleOnce([&](float dt) { given.push_back(dt); }, 0.5f, "once");
  frames(40);
  ASSERT_EQ(given.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(given[i], 1.0 / 60, 1e-6);
  // A one-shot callback is given its whole delay, not the length of the last frame.
  EXPECT_NEAR(given[3], 0.5, 1e-6);
}
