// The tray: tools coming and going, pick-up, drag, missed drops, the bar, the touch lock.
#include "KitFixture.h"
#include "engine/media/ProgressTimer.h"

using eng::Vec2;

namespace {
constexpr Vec2 kAway{100, 1000};  // far from the tray and from the target

}  // namespace

class Tray : public KitTest {
 protected:
  // The comb in the tray with its hint running.
  void combInTray() {
    build();
    level->bringTool(0);
    wait(1.1);
    expectAt(level->comb.button, tray::kSlot);
    lines.clear();
  }
};

TEST_F(Tray, ToolComeSlidesTheButtonInWithItsSoundAndHint) {
  build();
  level->bringTool(0);
  wait(0.55);
  EXPECT_EQ(playedCount("plate_Come.mp3"), 0);
  wait(0.1);
  EXPECT_EQ(playedCount("plate_Come.mp3"), 1);
  wait(0.4);
  expectAt(level->comb.button, tray::kSlot);
  wait(0.1);  // the hint starts a second after the call
  EXPECT_TRUE(level->hintHand()->isVisible());
}

TEST_F(Tray, MissedDropFliesHomeInHalfASecondAndTheSlotWaits) {
  combInTray();
  down(tray::kSlot);
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 1);
  EXPECT_FALSE(level->comb.button->isVisible());
  EXPECT_TRUE(level->blankTraySlot()->isVisible());
  move(kAway);
  frames(1);
  up();
  EXPECT_EQ(playedCount("general_tools_back.mp3"), 1);
  // Touching the slot while the comb is on its way home does nothing.
  wait(0.2);
  tap(tray::kSlot);
  wait(0.2);
  tap(tray::kSlot);
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 1);
  EXPECT_FALSE(level->comb.button->isVisible());
  wait(0.15);  // 0.5 s after the release: home, hidden, the button back, the slot free
  expectAt(level->comb.inHand, tray::kSlot);
  EXPECT_FALSE(level->comb.inHand->isVisible());
  EXPECT_TRUE(level->comb.button->isVisible());
  EXPECT_FALSE(level->blankTraySlot()->isVisible());
  EXPECT_EQ(level->comb.state, 0);
  // The hint has come back on its own.
  EXPECT_TRUE(level->hintHand()->isVisible());
  tap(tray::kSlot);
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 2);
}

TEST_F(Tray, DraggingHidesTheHintAtOnceAlsoWhileItsDelayRuns) {
  combInTray();
  ASSERT_TRUE(level->hintHand()->isVisible());
  down(tray::kSlot);
  move({600, 300});
  EXPECT_FALSE(level->hintHand()->isVisible());
  // A hint still waiting for its delay is cancelled by the drag too.
  level->showHintHand(1, 0.3f);
  move({590, 320});
  for (int i = 0; i < 60; ++i) {
    frames(1);
    ASSERT_FALSE(level->hintHand()->isVisible()) << "frame " << i;
  }
  expectAt(level->comb.inHand, {590, 320});
}

TEST_F(Tray, ReachingTheTargetEndsTheStepAndToolBackBringsTheNext) {
  combInTray();
  down(tray::kSlot);
  level->addToBar(40);
  move(KitLevel::kTarget);
  EXPECT_EQ(level->hits, 1);
  move({500, 500});  // further moves leave a finished tool alone
  up();
  EXPECT_EQ(playedCount("general_tools_back.mp3"), 0);
  wait(1.0);  // sendToolBack: the comb leaves, the bar leaves and empties when it arrives
  wait(0.5);
  EXPECT_EQ(playedCount("plate_Come.mp3"), 1);
  EXPECT_FLOAT_EQ(level->progressBar()->percentage(), 40);
  EXPECT_TRUE(level->isScheduled("bringTool"));
  wait(0.55);
  expectAt(level->comb.button, tray::kOffTray);
  expectAt(level->progressBarBack(), tray::kBarAway);
  EXPECT_FLOAT_EQ(level->progressBar()->percentage(), 0);
}

TEST_F(Tray, ToolBackForAStepItDoesNotListLeavesTheTrayAlone) {
  combInTray();
  level->stepNumber_ = 42;
  level->sendToolBack(0);
  wait(3);
  expectAt(level->comb.button, tray::kSlot);
  EXPECT_FALSE(level->isScheduled("bringTool"));
  EXPECT_FALSE(level->isScheduled("celebrate"));
  EXPECT_EQ(playedCount("plate_Come.mp3"), 1);
}

TEST_F(Tray, AnEndingStepSchedulesTheCelebration) {
  build();
  level->stepNumber_ = 3;
  level->bringTool(0);
  wait(0.95);
  EXPECT_EQ(playedCount("cheer.mp3"), 0);
  wait(0.1);
  EXPECT_EQ(playedCount("cheer.mp3"), 1);
}

TEST_F(Tray, PacingLetsASoundThroughOncePerInterval) {
  build();
  int allowed = 0;
  for (int f = 0; f < 60; ++f) {  // one second of moves, one a frame
    if (level->paced(0.42f)) ++allowed;
    frames(1);
  }
  EXPECT_EQ(allowed, 3);  // at 0, 0.42 and 0.84 s
}

TEST_F(Tray, TouchLockShutsTouchesOutUntilTouchManage) {
  KitStyle s;
  s.touchLock = true;
  s.unlockAfterBringTool = 1.1f;
  build(s);
  level->bringTool(0);
  wait(1.1);
  down(tray::kSlot);
  EXPECT_EQ(level->touchLock_, TouchLock::Shut);
  move(kAway);
  up();
  // The state goes straight back; the lock keeps the comb from being taken again at once.
  EXPECT_EQ(level->comb.state, 0);
  wait(0.5);
  tap(tray::kSlot);
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 1);
  wait(0.2);  // unlockTouches 0.6 s after the release
  EXPECT_EQ(level->touchLock_, TouchLock::Open);
  tap(tray::kSlot);
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 2);
}

TEST_F(Tray, PickingUpABarToolBringsTheBarAndASuccessSendsTheToolHome) {
  combInTray();
  down(tray::kSlot);
  wait(0.5);
  expectAt(level->progressBarBack(), tray::kBarShown);
  move(KitLevel::kTarget);
  ASSERT_EQ(level->hits, 1);
  up();
  // Half a second home, then hidden; the button and the empty slot swap back.
  wait(0.45);
  EXPECT_TRUE(level->comb.inHand->isVisible());
  EXPECT_FALSE(level->comb.button->isVisible());
  EXPECT_TRUE(level->blankTraySlot()->isVisible());
  wait(0.1);
  expectAt(level->comb.inHand, tray::kSlot);
  EXPECT_FALSE(level->comb.inHand->isVisible());
  EXPECT_TRUE(level->comb.button->isVisible());
  EXPECT_FALSE(level->blankTraySlot()->isVisible());
}

TEST_F(Tray, AToolThatIsItsOwnButtonGoesBackIntoTheTrayInSight) {
  combInTray();
  // The comb's in-hand picture stands in the tray as its own button (like the soap hand).
  level->comb.button->setVisible(false);
  level->comb.button = nullptr;
  level->comb.inHand->setPosition(tray::kSlot);
  level->comb.inHand->setVisible(true);
  for (bool hit : {false, true}) {
    SCOPED_TRACE(hit ? "success" : "missed");
    level->comb.state = 0;
    down(tray::kSlot);
    ASSERT_EQ(level->comb.state, 1);
    EXPECT_FALSE(level->blankTraySlot()->isVisible());
    move(hit ? KitLevel::kTarget : kAway);
    up();
    wait(0.55);
    expectAt(level->comb.inHand, tray::kSlot);
    EXPECT_TRUE(level->comb.inHand->isVisible());
    EXPECT_FALSE(level->blankTraySlot()->isVisible());
    EXPECT_EQ(level->comb.state, hit ? 2 : 0);
  }
}

// Without a touch lock a tool can be taken halfway into the tray. Its home is the slot it was
// sliding to, not the spot where the finger caught it; a tool that is its own button stops
// sliding, or the slide would pull it from under the finger.
class TakenWhileSliding : public Tray, public ::testing::WithParamInterface<bool> {};

TEST_P(TakenWhileSliding, AToolGoesHomeToTheSlotItWasSlidingTo) {
  const bool ownButton = GetParam();
  build();
  if (ownButton) {
    level->comb.button->setVisible(false);
    level->comb.button = nullptr;
    level->comb.inHand->setPosition(tray::kOffTray);
    level->comb.inHand->setVisible(true);
    level->toolComes_[0].button = level->comb.inHand;
  }
  eng::Node* sliding = ownButton ? level->comb.inHand : level->comb.button;
  level->bringTool(0);
  wait(0.6);
  Vec2 caught = sliding->position();
  ASSERT_GT(caught.distance(tray::kSlot), 20.0f) << "not sliding any more";
  down(caught);
  ASSERT_EQ(level->comb.state, 1);
  frames(10);  // the finger rests where it caught the tool
  expectAt(level->comb.inHand, caught);
  move(kAway);
  frames(1);
  up();
  wait(0.6);
  expectAt(level->comb.inHand, tray::kSlot);
  expectAt(sliding, tray::kSlot);
  EXPECT_TRUE(sliding->isVisible());
  EXPECT_EQ(level->comb.state, 0);
}

INSTANTIATE_TEST_SUITE_P(Tray, TakenWhileSliding, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "ItsOwnButton" : "ATrayButton"; });

TEST_F(Tray, ACancelledTouchLetsGoOfTheToolAndItsLaterMovesReachNothing) {
  combInTray();
  down(tray::kSlot);
  move(kAway);
  eng::Director::get()->touchCancel();  // the system took the touch (or a pop-up opened)
  EXPECT_EQ(playedCount("general_tools_back.mp3"), 1);
  EXPECT_EQ(level->comb.state, level->comb.parking);
  move(KitLevel::kTarget);  // the finger goes on over the target: nothing answers
  up();
  EXPECT_EQ(level->hits, 0);
  wait(0.55);
  expectAt(level->comb.inHand, tray::kSlot);
  EXPECT_EQ(level->comb.state, 0);
}

// A slip in a level's table: two rows for one step. The level is told at once (a fatal check
// in debug builds, a log line in the others) instead of the second row silently never running.
TEST_F(Tray, AStepWithTwoRowsInATrayTableIsCaughtWhenTheLevelIsBuilt) {
  struct DoubledLevel : KitLevel {
    DoubledLevel() {
      toolComes_.push_back({.step = 1, .hint = Hint::arrow(1)});
      registerListeners();
    }
  };
#ifdef NDEBUG
  scene_->addChild(std::make_unique<DoubledLevel>());
  const std::string said =
      "kit: step 1 has two rows in the bringTool table; only the first is used";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(said) != std::string::npos; }),
            1);
#else
  EXPECT_DEATH(DoubledLevel{}, "two rows");
#endif
}

// What a level gets wrong is said where it happens, not found later as a frozen level: a
// touch-lock level without a bringTool row (its lock would never open), the listeners
// registered twice, and arrows or rings asked for by a number the kit does not have.
TEST_F(Tray, TheKitChecksWhatALevelHandsItAtTheEdge) {
  auto saidOnce = [this](const std::string& said) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
             return l.find(said) != std::string::npos;
           }) == 1;
  };
  struct LockedForEver : KitLevel {
    LockedForEver() {
      style_.lockTouches(1.1f);
      toolComes_.clear();
      registerListeners();  // the second time
    }
  };
#ifdef NDEBUG
  scene_->addChild(std::make_unique<LockedForEver>());
  EXPECT_TRUE(saidOnce("kit: a touch-lock level with no bringTool row stays locked"));
  EXPECT_TRUE(saidOnce("kit: the listeners are registered once; a second call is left out"));
#else
  EXPECT_DEATH(LockedForEver{}, "no bringTool row");
#endif

  build();
  for (int n : {-1, 0, 11, 1000}) EXPECT_EQ(level->arrowNode(n), nullptr) << n;
  for (int n : {-1, 0, 21}) EXPECT_EQ(level->ringNode(n), nullptr) << n;
  EXPECT_NE(level->arrowNode(10), nullptr);
  EXPECT_NE(level->ringNode(20), nullptr);
  level->hideArrow(11);  // and hiding one of those is nothing
  level->hideRing(0);
}
