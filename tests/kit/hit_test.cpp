// Hit tests on the screen: a tool meets a target in a pop-up while the pop-up scales, and a
// drop decided when the finger lifts.
#include "KitFixture.h"

using eng::Vec2;

namespace {
constexpr Vec2 kAway{100, 1000};
constexpr Vec2 kInPopUp{300, 300};  // the target's place in the pop-up's own space

// The comb against a target inside a pop-up (a layer scaled about the screen's centre), and
// a button in the pop-up; the comb is decided on release when `onRelease` is set.
class PopUpLevel : public KitLevel {
 public:
  eng::Node* popUp = nullptr;
  eng::Node* popUpTarget = nullptr;
  eng::Node* popUpButton = nullptr;
  bool onRelease = false, accepted = true;
  int popUpHits = 0, buttonTaps = 0;
  Drop lastDrop = Drop::NotInHand;

  PopUpLevel() {
    auto layer = eng::Layer::create();
    popUp = addChild(std::move(layer), 5);
    popUp->setScale(0.5f);
    popUpTarget = addPicture("round-indicator_quor.png", kInPopUp, 0, popUp);
    popUpButton = addPicture("btn_Eye.png", {600, 700}, 0, popUp);
  }
  void touchBegan() override {
    if (touchIsOn(popUpButton)) ++buttonTaps;
    tryPickUp(comb);
  }
  void touchMoved() override {
    if (drag(comb) && !onRelease && touches(comb.hitBox(), popUpTarget)) ++popUpHits;
  }
  void touchEnded() override {
    if (!onRelease) {
      missedDrop(comb);
      return;
    }
    Drop d = dropOnRelease(comb, popUpTarget, accepted);
    if (d != Drop::NotInHand) lastDrop = d;
  }
  Vec2 onScreen(eng::Node* n) const { return fromSpaceOf(popUp, n->position()); }
  using MiniGameLayer::fromSpaceOf;
  using MiniGameLayer::inSpaceOf;
  using MiniGameLayer::Drop;
};

class Hits : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    popUp = scene_->addChild(std::make_unique<PopUpLevel>());
    level = popUp;
    popUp->bringTool(0);
    wait(1.2);
    lines.clear();
  }
  PopUpLevel* popUp = nullptr;
};
}  // namespace

TEST_F(Hits, AToolMeetsATargetInAScaledPopUpWhereItIsOnTheScreen) {
  const Vec2 screen = popUp->onScreen(popUp->popUpTarget);
  ASSERT_GT(screen.distance(kInPopUp), 100);  // the pop-up's space is not the layer's
  down(tray::kSlot);
  move(kInPopUp);  // where the target would be without the pop-up's scale: no hit
  EXPECT_EQ(popUp->popUpHits, 0);
  move(screen);
  EXPECT_EQ(popUp->popUpHits, 1);
  // Space conversion both ways.
  Vec2 back = popUp->inSpaceOf(popUp->popUp, screen);
  EXPECT_NEAR(back.x, kInPopUp.x, 0.01);
  EXPECT_NEAR(back.y, kInPopUp.y, 0.01);
}

TEST_F(Hits, NothingInAPopUpAtScaleZeroIsMetOrTouched) {
  const Vec2 button = popUp->onScreen(popUp->popUpButton);
  tap(button);
  EXPECT_EQ(popUp->buttonTaps, 1);
  popUp->popUp->setScale(0);
  tap(button);
  EXPECT_EQ(popUp->buttonTaps, 1);
  down(tray::kSlot);
  for (Vec2 p : {Vec2{384, 512}, kInPopUp, Vec2{0, 0}, button}) move(p);
  EXPECT_EQ(popUp->popUpHits, 0);
}

TEST_F(Hits, ADropOnReleaseIsDecidedWhenTheFingerLifts) {
  struct Case {
    const char* what;
    bool onTarget, accepted;
    PopUpLevel::Drop drop;
  };
  const Case cases[] = {
      {"right piece on its place", true, true, PopUpLevel::Drop::OnTarget},
      {"wrong piece on the place", true, false, PopUpLevel::Drop::Missed},
      {"right piece elsewhere", false, true, PopUpLevel::Drop::Missed},
  };
  popUp->onRelease = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    popUp->comb.state = Tool::kInTray;
    popUp->accepted = c.accepted;
    down(tray::kSlot);
    move(popUp->onScreen(popUp->popUpTarget));  // passing over the target decides nothing
    move(c.onTarget ? popUp->onScreen(popUp->popUpTarget) : kAway);
    EXPECT_EQ(popUp->comb.state, Tool::kInHand);
    up();
    EXPECT_EQ(popUp->lastDrop, c.drop);
    bool missed = c.drop == PopUpLevel::Drop::Missed;
    EXPECT_EQ(popUp->comb.state, missed ? Tool::kFlyingHome : Tool::kAtWork);
    EXPECT_EQ(playedCount("general_tools_back.mp3"), missed ? 1 : 0);
    wait(0.6);
    popUp->comb.button->setVisible(true);
  }
}
