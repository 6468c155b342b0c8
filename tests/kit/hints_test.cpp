// The hint hand and the arrows: what the child sees, frame by frame.
#include "KitFixture.h"

using eng::Vec2;

TEST_F(KitTest, HintHandWaitsThenLoopsFromToolToTarget) {
  build();
  level->showHintHand(1, 1.0f);
  wait(0.95);
  EXPECT_FALSE(level->hintHand()->isVisible());
  wait(0.1);  // the delay is over: the gesture starts at the tool
  EXPECT_TRUE(level->hintHand()->isVisible());
  wait(0.95);  // one second of travel
  expectAt(level->hintHand(), KitLevel::kTo);
  wait(1.0);  // one second of rest at the target, then hidden on the way back
  EXPECT_FALSE(level->hintHand()->isVisible());
  wait(0.15);  // a cycle is 2.1 s: the next one has started
  EXPECT_TRUE(level->hintHand()->isVisible());
  EXPECT_LT(level->hintHand()->position().y, 200);
}

TEST_F(KitTest, AHideDuringTheHintsDelayCancelsItForGood) {
  build();
  level->showHintHand(1, 1.0f);
  wait(0.5);
  level->hideHintHand();
  for (int i = 0; i < 240; ++i) {
    frames(1);
    ASSERT_FALSE(level->hintHand()->isVisible()) << "frame " << i;
  }
  EXPECT_EQ(level->hintHand()->numberOfRunningActions(), 0);
}

TEST_F(KitTest, ArrowShowsAfterItsDelayAndHopsOnItsPoint) {
  build();
  level->showArrow(1, 1.0f, 0);
  eng::Node* a = level->arrowNode(1);
  expectAt(a, KitLevel::kArrow);  // placed at once, still hidden
  wait(0.95);
  EXPECT_FALSE(a->isVisible());
  wait(0.1);
  EXPECT_TRUE(a->isVisible());
  // Hops 10 high on the spot, twice a second.
  float low = 1e9f, high = -1e9f;
  for (int f = 0; f < 60; ++f) {
    frames(1);
    EXPECT_NEAR(a->position().x, KitLevel::kArrow.x, 0.5f);
    low = std::min(low, a->position().y);
    high = std::max(high, a->position().y);
  }
  EXPECT_NEAR(low, KitLevel::kArrow.y, 0.5f);
  EXPECT_NEAR(high, KitLevel::kArrow.y + 10, 0.5f);
  level->hideArrow(1);
  EXPECT_FALSE(a->isVisible());
  expectAt(a, tray::kParked);
  wait(1);
  EXPECT_FALSE(a->isVisible());
}

TEST_F(KitTest, ArrowHiddenDuringItsWaitNeverShows) {
  build();
  level->showArrow(1, 1.0f, 0);
  wait(0.5);
  level->hideArrow(1);
  wait(2);
  EXPECT_FALSE(level->arrowNode(1)->isVisible());
  EXPECT_EQ(level->arrowNode(1)->numberOfRunningActions(), 0);
}

TEST_F(KitTest, UndefinedHintAndArrowTypesChangeNothing) {
  KitStyle none;
  none.hints = {{1, {KitLevel::kFrom, KitLevel::kTo}}};
  none.arrows = {{1, KitLevel::kArrow}};
  build(none);
  for (int type : {0, 2, 7, -1}) {
    SCOPED_TRACE(type);
    level->showHintHand(type, 0);
    level->showArrow(type, 0, 0);
    wait(1);
    for (eng::Node* n : {level->hintHand(), level->arrowNode(1)}) {
      EXPECT_FALSE(n->isVisible());
      EXPECT_EQ(n->numberOfRunningActions(), 0);
    }
    expectAt(level->hintHand(), tray::kHandBuilt);
    expectAt(level->arrowNode(1), tray::kParked);
  }
}
