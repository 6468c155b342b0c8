// Tools that share one state: a plate of items, of which one at a time is in the hand.
#include "KitFixture.h"

using eng::Vec2;

namespace {
constexpr Vec2 kItem1{560, 944}, kItem2{655, 799};
constexpr Vec2 kAway{100, 1000};

class PlateLevel : public KitLevel {
 public:
  Tool item1, item2;
  PlateLevel() {
    for (auto [t, at] : {std::pair{&item1, kItem1}, std::pair{&item2, kItem2}}) {
      t->button = addPicture("1_fruitPanel.png", at);
      t->inHand = addPicture("1_fruitUse.png", tray::kParked);
      t->inHand->setVisible(false);
    }
    item2.shareStateWith(item1);
  }
  void touchBegan() override {
    if (!tryPickUp(item1)) tryPickUp(item2);
  }
  void touchMoved() override {
    drag(item1);
    drag(item2);
  }
  void touchEnded() override {
    if (!missedDrop(item1)) missedDrop(item2);
  }
};

class Plate : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    plate = scene_->addChild(std::make_unique<PlateLevel>());
    frames(1);
  }
  PlateLevel* plate = nullptr;
};
}  // namespace

TEST_F(Plate, TakingOneItemPutsThePlateInHandUntilItIsBack) {
  down(kItem1);
  EXPECT_EQ(plate->item1.state, Tool::kInHand);
  EXPECT_EQ(plate->item2.state, Tool::kInHand);
  move(kAway);
  up();
  EXPECT_EQ(plate->item2.state, Tool::kFlyingHome);
  tap(kItem2);  // the other item cannot be taken while the first flies home
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 1);
  wait(0.55);
  EXPECT_EQ(plate->item2.state, Tool::kInTray);
  down(kItem2);  // now it can, and it is the one that follows the finger
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 2);
  move({400, 400});
  EXPECT_FLOAT_EQ(plate->item2.inHand->position().x, 400);
  EXPECT_TRUE(plate->item2.inHand->isVisible());
  EXPECT_FALSE(plate->item1.inHand->isVisible());
  up();  // and the one that flies home
  wait(0.55);
  EXPECT_FLOAT_EQ(plate->item2.inHand->position().x, kItem2.x);
  EXPECT_FLOAT_EQ(plate->item1.inHand->position().y, kItem1.y);  // untouched since its own miss
  EXPECT_TRUE(plate->item1.button->isVisible());
  EXPECT_EQ(plate->item1.state, Tool::kInTray);
}

TEST(ToolStateTest, SharingFollowsTheOwnerAndAssigningCopiesOnlyTheNumber) {
  ToolState owner = 3, item, second;
  item.shareWith(owner);
  second.shareWith(item);  // a chain ends at the owner's number
  second = 4;
  EXPECT_EQ(owner, 4);
  EXPECT_EQ(item, 4);
  ToolState copy;
  copy = item;  // the number, not the sharing
  EXPECT_FALSE(copy.isShared());
  copy = 9;
  EXPECT_EQ(owner, 4);
  EXPECT_TRUE(item.isShared());
  EXPECT_TRUE(owner.isSameAs(second));
  EXPECT_FALSE(owner.isSameAs(copy));
}
