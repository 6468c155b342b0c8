/*
 * Checks actions by starting them on nodes of the running scene, stepping a fixed number of frames
 * and reading the node's properties or counters set by callbacks. A frame is a sixtieth of a
 * second, so a duration in seconds times 60 gives the frame where an action must end. The tests
 * cover single actions, their easing curves, sequences and repeats, and then what happens when
 * callbacks, other actions or outside code touch a node while it is being animated.
 */
#include <cmath>
#include <vector>

#include "EngineFixture.h"

using namespace eng;
using namespace eng::act;

class Actions : public EngineTest {};

// Each action's value at chosen frames (60 frames a second).
TEST_F(Actions, IntervalActionsReachTheirValuesOnTheFrame) {
  struct Case {
    const char* what;
    std::function<ActionPtr()> make;
    int frame;
    std::function<float(Node*)> read;
    float expected;
  };
  // The frame picks the point on the action's path. Two jumps in 2 s take 1 s each, so the first
  // peaks at frame 30 with y = 15 and lands at frame 60.
  const Case cases[] = {
      {"moveTo halfway", [] { return moveTo(1, {100, 0}); }, 30, [](Node* n) { return n->position().x; }, 50},
      {"moveTo done", [] { return moveTo(1, {100, 0}); }, 60, [](Node* n) { return n->position().x; }, 100},
      {"moveBy done", [] { return moveBy(0.5, {0, -40}); }, 30, [](Node* n) { return n->position().y; }, -40},
      {"jumpBy top of first of two jumps", [] { return jumpBy(2, {0, 0}, 15, 2); }, 30, [](Node* n) { return n->position().y; }, 15},
      {"jumpBy lands between jumps", [] { return jumpBy(2, {0, 0}, 15, 2); }, 60, [](Node* n) { return n->position().y; }, 0},
      {"jumpTo ends on the point", [] { return jumpTo(0.5, {30, 40}, 10, 1); }, 30, [](Node* n) { return n->position().y; }, 40},
      {"rotateTo two turns", [] { return rotateTo(1, 720); }, 60, [](Node* n) { return n->rotation(); }, 720},
      {"rotateTo halfway", [] { return rotateTo(1, -10); }, 30, [](Node* n) { return n->rotation(); }, -5},
      {"rotateBy", [] { return rotateBy(3, 360); }, 90, [](Node* n) { return n->rotation(); }, 180},
      {"scaleTo uniform", [] { return scaleTo(0.5, 0.9f); }, 30, [](Node* n) { return n->scaleY(); }, 0.9f},
      {"scaleTo x only", [] { return scaleTo(0.5, 0, 1); }, 15, [](Node* n) { return n->scaleX(); }, 0.5f},
      {"scaleBy", [] { return scaleBy(1, 3); }, 60, [](Node* n) { return n->scaleX(); }, 3},
      {"fadeTo", [] { return fadeTo(1, 0); }, 30, [](Node* n) { return float(n->opacity()); }, 128},
      {"elastic out ends exactly", [] { return easeElasticOut(moveTo(1, {0, 20})); }, 60, [](Node* n) { return n->position().y; }, 20},
      {"back in-out passes the middle", [] { return easeBackInOut(moveTo(1, {0, 100})); }, 30, [](Node* n) { return n->position().y; }, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new node for each case, so no value left by an earlier action shifts the start.
    Node* n = node();
    n->runAction(c.make());
    frames(c.frame);
    // The margin leaves room for rounding: a fade from 255 to 0 is at 127.5 halfway, while opacity
    // is read as 128.
    EXPECT_NEAR(c.read(n), c.expected, 0.6f);
  }
}

TEST_F(Actions, EasingCurvesAtKnownPoints) {
  EXPECT_FLOAT_EQ(ease::backInOut(0), 0);
  EXPECT_FLOAT_EQ(ease::backInOut(1), 1);
  EXPECT_NEAR(ease::backInOut(0.5f), 0.5f, 1e-6);
  EXPECT_LT(ease::backInOut(0.1f), 0);   // pulls back before it goes
  EXPECT_GT(ease::backInOut(0.9f), 1);   // and overshoots before it settles
  EXPECT_GT(ease::backOut(0.7f), 1);
  // A quarter period in, elastic out crosses its target; elastic in mirrors it at the end.
  EXPECT_NEAR(ease::elasticOut(0.3f / 4, 0.3f), 1, 1e-5);
  // A quarter of the 0.3 period is 0.075, so this samples the curve at 0.925.
  EXPECT_NEAR(ease::elasticIn(1 - 0.3f / 4, 0.3f), 0, 1e-5);
  // Half a period in, which is a quarter period past the crossing at 0.075.
  EXPECT_GT(ease::elasticOut(0.15f, 0.3f), 1.2f);  // the first overshoot
  EXPECT_FLOAT_EQ(ease::elasticInOut(0, 0.3f), 0);
  EXPECT_FLOAT_EQ(ease::elasticInOut(1, 0.3f), 1);
  EXPECT_NEAR(ease::elasticInOut(0.5f, 0.3f), 0.5f, 1e-5);
  // Elastic in stays near 0 and swings below it before the end.
  EXPECT_LT(std::abs(ease::elasticIn(0.2f, 0.3f)), 0.01f);
}

TEST_F(Actions, HundredElementSequenceEndsOnItsFrame) {
  Node* n = node();
  std::vector<ActionPtr> list;
  // 100 moves of 0.05 s: 5 s, frame 300. Without handing leftover time on, each element
  // would round up to a whole frame and the chain would end far later.
  for (int i = 0; i < 100; ++i) list.push_back(moveBy(0.05, {1, 0}));
  bool ended = false;
  list.push_back(call([&] { ended = true; }));
  n->runAction(sequence(std::move(list)));
  frames(299);
  EXPECT_FALSE(ended);
  // 299 frames are 4.983 s: 99 whole moves and two thirds of the last one.
  EXPECT_NEAR(n->position().x, 99.67f, 0.1f);
  // The last move and the call after it both finish in this frame, as an instant action needs no
  // frame of its own.
  frames(1);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(n->position().x, 100, 1e-3);
}

TEST_F(Actions, InstantActionsRunInTheFrameTheirTimeComes) {
  Node* n = node();
  n->setVisible(false);
  std::vector<int> calls;
  // SetUp resets the director, so its frame counter gives the number of the frame in which the
  // callback ran.
  n->runAction(seq(delay(0.5), show(), call([&] { calls.push_back(int(director().frames())); }),
                   delay(0.5), hide(), place({7, 8})));
  frames(29);
  EXPECT_FALSE(n->isVisible());
  frames(1);
  EXPECT_TRUE(n->isVisible());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], 30);
  // The second delay ends at frame 60, and hide and place both run in that frame.
  frames(30);
  EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(n->position(), Vec2(7, 8));
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, ZeroLengthActionsFinishOnTheirFirstFrame) {
  Node* n = node();
  n->runAction(rotateTo(0, 45));
  // Both steps of the sequence must finish within a single frame, each leaving its exact final
  // value.
  n->runAction(seq(moveTo(0, {5, 5}), scaleTo(0, 2)));
  frames(1);
  EXPECT_EQ(n->rotation(), 45);
  EXPECT_EQ(n->position(), Vec2(5, 5));
  EXPECT_EQ(n->scale(), 2);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, SpawnRepeatAndForever) {
  Node* n = node();
  n->runAction(together(moveBy(1, {60, 0}), scaleTo(0.5, 2)));
  int count = 0;
  n->runAction(repeat(seq(delay(0.25), call([&] { ++count; })), 3));
  int forever = 0;
  n->runAction(repeatForever(seq(delay(0.1), call([&] { ++forever; }))));
  frames(30);
  EXPECT_EQ(n->scale(), 2);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  // Each round takes 15 frames, so calls come at frames 15, 30 and 45: two by now, and the third
  // before frame 60.
  EXPECT_EQ(count, 2);
  frames(30);
  EXPECT_EQ(count, 3);
  // One call every 6 frames makes ten in 60, with leftover time carried from round to round.
  EXPECT_EQ(forever, 10);
  EXPECT_NEAR(n->position().x, 60, 1e-3);
  EXPECT_EQ(n->numberOfRunningActions(), 1);  // only the endless one is left
}

TEST_F(Actions, EndlessInstantRepeatRunsOncePerFrame) {
  Node* n = node();
  int calls = 0;
  // The repeated action takes no time, so a repeat that went on until the frame's time was used up
  // would never return. One pass a frame keeps it finite.
  n->runAction(repeatForever(call([&] { ++calls; })));
  frames(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(Actions, FrameAnimationSwapsPicturesOnTime) {
  struct Recorder : Node {
    std::vector<std::string> shown;
    // The animation reaches the node through this virtual call, so the recorder sees the names
    // without loading pictures.
    void setPictureByName(const std::string& name) override { shown.push_back(name); }
  };
  auto* r = add(std::make_unique<Recorder>());
  r->runAction(animate({"a", "b", "c"}, 0.15));
  frames(1);
  EXPECT_EQ(r->shown, std::vector<std::string>({"a"}));
  frames(9);  // 10 frames = 0.1667 s: second picture
  EXPECT_EQ(r->shown.back(), "b");
  frames(17);  // 0.45 s: done, last picture stays
  // The exact list also shows that a picture is set once when its turn comes, not again on each
  // frame.
  EXPECT_EQ(r->shown, std::vector<std::string>({"a", "b", "c"}));
  EXPECT_EQ(r->numberOfRunningActions(), 0);
}

TEST_F(Actions, StoppingFromInsideACallbackIsSafe) {
  Node* n = node();
  int after = 0;
  // The callback removes the very sequence that is running it, along with the separate one-second
  // action below. Neither later call may happen, even though 120 frames go well past both.
  n->runAction(seq(delay(0.1), callN([](Node* self) { self->stopAllActions(); }),
                   call([&] { ++after; })));
  n->runAction(seq(delay(1), call([&] { ++after; })));
  frames(120);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, ActionsRunFromACallbackStartNextFrame) {
  Node* a = node();
  Node* b = node();
  a->runAction(seq(delay(0.5), call([&] { b->runAction(moveBy(1, {60, 0})); })));
  frames(30);
  // The callback ran in frame 30, yet b has not moved: a new action gets no share of the frame in
  // which it was started. Its full second then runs from frame 31 to frame 90.
  EXPECT_EQ(b->position().x, 0);
  frames(60);
  EXPECT_NEAR(b->position().x, 60, 1e-3);
}

TEST_F(Actions, RunningCountIsTheBusyFlag) {
  Node* n = node();
  EXPECT_EQ(n->numberOfRunningActions(), 0);
  n->runAction(delay(2));
  // The action counts as soon as it is started, before any frame has run.
  EXPECT_EQ(n->numberOfRunningActions(), 1);
  frames(119);
  EXPECT_EQ(n->numberOfRunningActions(), 1);
  frames(1);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(Actions, NodesOutsideTheRunningSceneWait) {
  auto loose = Node::create();
  // Adding the node to the scene moves ownership but not the node itself, so this pointer stays
  // good.
  Node* raw = loose.get();
  raw->runAction(moveBy(1, {60, 0}));
  frames(30);
  EXPECT_EQ(raw->position().x, 0);
  add(std::move(loose));
  frames(30);
  // Half of the move is done after 30 frames in the scene; the 30 frames spent outside it did not
  // count.
  EXPECT_NEAR(raw->position().x, 30, 1e-3);
}

TEST_F(Actions, MovesAndJumpsRunningTogetherAddUp) {
  Node* n = node();
  n->setPosition(100, 100);
  // Both actions change the same position, so each must add its own change for the frame. If the
  // move wrote absolute positions, it would wipe out the jump's height.
  n->runAction(together(moveTo(0.5, {300, 100}), jumpBy(0.5, {0, 0}, 40, 1)));
  frames(15);
  EXPECT_NEAR(n->position().x, 200, 1e-3);
  EXPECT_NEAR(n->position().y, 140, 1e-3);  // the top of the jump on the way
  frames(15);
  EXPECT_EQ(n->position(), Vec2(300, 100));
}

TEST_F(Actions, AMoveKeepsAPushFromOutside) {
  Node* n = node();
  n->runAction(moveTo(1, {60, 0}));
  frames(30);
  // The push lands halfway through the move. It must survive in y, while x still ends on 60.
  n->setPosition(n->position() + Vec2(0, 10));
  frames(30);
  EXPECT_NEAR(n->position().x, 60, 1e-3);
  EXPECT_NEAR(n->position().y, 10, 1e-3);
}

// An eased action follows its curve for its whole length, overshoot included, whichever
// property it changes; only at the end of its own time does a move land on its point.
TEST_F(Actions, EasedActionsFollowTheirCurveUntilTheirTimeIsUp) {
  // Pairs each wrapper with the bare curve it should follow. The elastic curves are given the
  // period 0.3 that their wrappers are expected to use by default.
  struct Ease {
    const char* name;
    ActionPtr (*wrap)(ActionPtr);
    float (*curve)(float);
  };
  const Ease eases[] = {
      {"back out", [](ActionPtr a) { return easeBackOut(std::move(a)); }, ease::backOut},
      {"back in", [](ActionPtr a) { return easeBackIn(std::move(a)); }, ease::backIn},
      {"back in-out", [](ActionPtr a) { return easeBackInOut(std::move(a)); }, ease::backInOut},
      {"elastic out", [](ActionPtr a) { return easeElasticOut(std::move(a)); },
       [](float t) { return ease::elasticOut(t, 0.3f); }},
      {"elastic in", [](ActionPtr a) { return easeElasticIn(std::move(a)); },
       [](float t) { return ease::elasticIn(t, 0.3f); }},
      {"elastic in-out", [](ActionPtr a) { return easeElasticInOut(std::move(a)); },
       [](float t) { return ease::elasticInOut(t, 0.3f); }},
      {"sine in-out", [](ActionPtr a) { return easeSineInOut(std::move(a)); }, ease::sineInOut},
  };
  struct Kind {
    const char* name;
    ActionPtr (*make)();  // 1 s, changes the read value from 0 by 100 at fraction 1
    float (*read)(Node*);
  };
  // Scale starts at 1, so scaling to 101 and subtracting 1 gives the same run from 0 to 100 as the
  // moves.
  const Kind kinds[] = {
      {"moveTo", [] { return moveTo(1, {100, 0}); }, [](Node* n) { return n->position().x; }},
      {"moveBy", [] { return moveBy(1, {100, 0}); }, [](Node* n) { return n->position().x; }},
      {"scaleTo", [] { return scaleTo(1, 101); }, [](Node* n) { return n->scaleX() - 1; }},
  };
  // Most samples fall before the end, where overshoot shows: back out is already above 1 at frame
  // 42, a fraction of 0.7. Frames 60 and 61 check that the value lands and then stays.
  const int frameCounts[] = {6, 15, 30, 42, 48, 54, 57, 59, 60, 61};
  for (const auto& e : eases)
    for (const auto& k : kinds)
      for (int f : frameCounts) {
        SCOPED_TRACE(std::string(e.name) + " on " + k.name + " after " + std::to_string(f) +
                     " frames");
        Node* n = node();
        n->runAction(e.wrap(k.make()));
        frames(f);
        // From frame 60 on the target itself is expected, not the curve's value.
        const float expected = f >= 60 ? 100 : 100 * e.curve(static_cast<float>(f / 60.0));
        EXPECT_NEAR(k.read(n), expected, 0.05f);
        // Removed after each combination so that finished nodes do not pile up in the scene; n
        // must not be used after this.
        n->removeFromParent();
      }
}
