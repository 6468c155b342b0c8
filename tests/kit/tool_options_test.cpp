// What a level can set per tool and per tray row: the return sound, a tip as the hit box, its
// own miss, where a button leaves to, and the touch lock a level starts with.
#include "KitFixture.h"

using eng::Vec2;

namespace {
constexpr Vec2 kAway{100, 1000};  // far from the tray and from the target

}  // namespace

class ToolOptions : public KitTest {
 protected:
  void combInTray(KitStyle s = {}) {
    build(std::move(s));
    level->bringTool(0);
    wait(1.2);
    expectAt(level->comb.button, tray::kSlot);
    lines.clear();
  }
  // Picks the comb up, drags it away from everything and lets go.
  void missOnce() {
    down(tray::kSlot);
    move(kAway);
    frames(1);
    up();
  }
};

TEST_F(ToolOptions, ATouchLockLevelStartsLockedSoAToolSlidingInCannotBeTaken) {
  KitStyle s;
  s.touchLock = true;
  s.unlockAfterBringTool = 1.1f;
  build(s);
  EXPECT_EQ(level->touchLock_, TouchLock::Shut);
  level->bringTool(0);
  wait(0.5);  // halfway in: touching the comb where it is now takes nothing
  down(level->comb.button->position());
  move(kAway);
  up();
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 0);
  EXPECT_EQ(level->comb.state, 0);
  EXPECT_FALSE(level->comb.inHand->isVisible());
  wait(0.65);  // 1.1 s after bringTool the comb has settled and can be taken, moved, let go
  EXPECT_EQ(level->touchLock_, TouchLock::Open);
  missOnce();
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 1);
  EXPECT_EQ(playedCount("general_tools_back.mp3"), 1);
}

TEST_F(ToolOptions, AMissedDropPlaysTheToolsOwnReturnSoundOrNone) {
  struct Case {
    const char* sound;
    int backs, pops;
  };
  for (const Case& c : {Case{"general_tools_back.mp3", 1, 0}, Case{"popup_close.mp3", 0, 1},
                        Case{nullptr, 0, 0}}) {
    SCOPED_TRACE(c.sound ? c.sound : "silent");
    combInTray();
    level->comb.returnSound = c.sound;
    missOnce();
    EXPECT_EQ(playedCount("general_tools_back.mp3"), c.backs);
    EXPECT_EQ(playedCount("popup_close.mp3"), c.pops);
    wait(0.6);  // home all the same, and takeable again
    expectAt(level->comb.inHand, tray::kSlot);
    EXPECT_EQ(level->comb.state, 0);
    level->removeFromParent();
    frames(1);
  }
}

TEST_F(ToolOptions, ATipFollowsTheFingerAtItsOffsetAndIsTheHitBox) {
  combInTray();
  const Vec2 offset{-300, 300};
  level->comb.tip = level->addPicture("round-indicator_quor.png", tray::kParked);
  level->comb.tip->setVisible(false);
  level->comb.tipOffset = offset;
  down(tray::kSlot);
  move(KitLevel::kTarget);  // the comb itself on the target, its tip far off: no hit
  expectAt(level->comb.inHand, KitLevel::kTarget);
  expectAt(level->comb.tip, KitLevel::kTarget + offset);
  EXPECT_EQ(level->hits, 0);
  move(KitLevel::kTarget - offset);  // the tip on the target, the comb far off: a hit
  expectAt(level->comb.tip, KitLevel::kTarget);
  EXPECT_EQ(level->hits, 1);
}

TEST_F(ToolOptions, ALevelsOwnMissReplacesTheKitsReturn) {
  combInTray();
  int own = 0;
  level->comb.missInstead = [&] {
    ++own;
    level->comb.state = 7;
  };
  missOnce();
  EXPECT_EQ(own, 1);
  EXPECT_EQ(level->comb.state, 7);
  EXPECT_EQ(playedCount("general_tools_back.mp3"), 0);
  wait(1);
  // No flight home, no button back, no hint from the kit: the level does all of it.
  expectAt(level->comb.inHand, kAway);
  EXPECT_FALSE(level->comb.button->isVisible());
  EXPECT_FALSE(level->hintHand()->isVisible());
  // Only a tool in hand is missed.
  up();
  EXPECT_EQ(own, 1);
}

TEST_F(ToolOptions, AButtonLeavesForItsRowsOwnOffTraySpot) {
  combInTray();
  const Vec2 aside{1200, 137};
  level->toolBacks_[0].offTray = aside;
  down(tray::kSlot);
  move(KitLevel::kTarget);
  up();
  ASSERT_EQ(level->hits, 1);
  wait(2.6);  // sendToolBack after 1 s, then a 1 s slide
  expectAt(level->comb.button, aside);
}
