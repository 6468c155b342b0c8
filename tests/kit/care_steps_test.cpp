// The puppy's care steps that the bath and the bedtime play alike: the toy cycle, feeding at
// the mouth and the diaper swap, on a tiny level that has all three.
#include "KitFixture.h"
#include "engine/media/ParticleSystem.h"
#include "kit/DiaperSwap.h"
#include "kit/MouthFeeding.h"
#include "kit/ToyCycle.h"

using eng::Vec2;

namespace {
// The margin put around a deadline, to look just before and just after it.
constexpr double kFrame = 1.0 / 60.0;
constexpr Vec2 kTrayArrow{674, 55};
constexpr Vec2 kDirtyAt{391, 194}, kSmellAt{397, 160}, kDiaperRing{326, 268};
constexpr Vec2 kMouth{392, 323}, kBottleAt{393, 325}, kFeedBurst{392, 323};
constexpr Vec2 kAway{100, 1000};
// The height the diaper is measured against: 4 while it passes over the leg, 2 once it is worn.
constexpr int kLegZ = 3;

// The looks as a child sees them: picture, place, burst.
const std::array<ToyLook, ToyCycle::kLooks> kLooks = {{{"1_toy.png", {216, 361}, {176, 324}},
                                                       {"2_toy.png", {332, 344}, {629, 304}},
                                                       {"3_toy.png", {157, 515}, {118, 482}},
                                                       {"4_toy.png", {655, 324}, {626, 297}},
                                                       {"5_toy.png", {347, 343}, {613, 293}}}};

// The times count from the start of the feed. Until 2 s the bottle keeps the picture it was built
// with.
const Feed kBottle = {.heldAt = kBottleAt,
                      .burstAt = kFeedBurst,
                      .looks = {{2.0f, "2_milkBottle.png"}, {4.0f, "3_milkBottle.png"}}};


// Type 1 has to be listed again: KitLevel adds its own arrow only when the table is empty, and
// here the tray arrow of type 3 fills it.
KitStyle careStyle() {
  KitStyle s;
  s.hints = {{1, {KitLevel::kFrom, KitLevel::kTo}}};
  s.arrows = {{1, KitLevel::kArrow}, {3, kTrayArrow}};
  return s;
}

class CareLevel : public KitLevel {
 public:
  ToyCycle toys{*this};
  MouthFeeding feeding{*this};
  DiaperSwap diaper{*this};
  Tool bottle;
  eng::Sprite* face = nullptr;
  eng::Node* leg = nullptr;
  // When set, the done badge counts only after a toy of the current cycle has been shown, so a
  // press right after the fifth look is ignored.
  bool doneNeedsToy;
  int fed = 0, diaperOn = 0, toysDone = 0;

  // The leg and the face are built before diaper.setUp and feeding.setUp, which take their
  // pointers. Buttons start off the tray, and each test puts the one it needs on the slot.
  explicit CareLevel(bool needsToy) : KitLevel(careStyle()), doneNeedsToy(needsToy) {
    diaper.buildDirtyDiaper(kDirtyAt, kSmellAt);
    leg = addPicture("leg_puppyChar.png", {389, 230}, kLegZ);
    face = addPicture("exp1_puppyChar.png", {398, 465});
    diaper.setUp(leg, face);
    diaper.buildCleanDiaper(kDiaperRing, 1);
    bottle.button = addPicture("3_btn_sleeping_milkBottle.png", tray::kOffTray);
    bottle.inHand = addPicture("1_milkBottle.png", tray::kOffTray);
    bottle.inHand->setVisible(false);
    bottle.hint = 1;
    eng::Node* mouth = addPicture("round-indicator_quor.png", kMouth);
    mouth->setVisible(false);
    feeding.setUp(mouth, face);
    toys.build({.looks = kLooks, .arrowType = 3, .doneNeedsToyOfCycle = doneNeedsToy});
  }

  void touchBegan() override {
    // Asked apart from the chain below, so a press of the badge does not keep the other tools from
    // seeing the same touch.
    if (toys.tapDone()) ++toysDone;
    // The chain stops at the first one that accepts, so one touch starts at most one of these. The
    // toy comes first, the bottle last.
    toys.tapToy() || diaper.takeOffOnTap() || tryPickUp(diaper.cleanDiaper()) ||
        tryPickUp(bottle);
  }
  void touchMoved() override {
    // Both tools are tried on each move. The counters go up only when a helper reports that its
    // step began, so a test can tell one start from several.
    if (diaper.putOnOnContact()) ++diaperOn;
    if (drag(bottle) && feeding.feedOnContact(bottle, kBottle)) ++fed;
  }
  // Called for both tools whichever was held; the sound counts in the tests show that a tool that
  // is feeding or not in hand makes no miss.
  void touchEnded() override {
    missedDrop(diaper.cleanDiaper());
    missedDrop(bottle);
  }
};

class CareSteps : public KitTest {
 protected:
  // Sets care and leaves the fixture's level pointer null, so these tests go through care.
  CareLevel* buildCare(bool doneNeedsToy = false) {
    care = scene_->addChild(std::make_unique<CareLevel>(doneNeedsToy));
    frames(1);
    return care;
  }
  // Adds up the plays of all praise voices, so the count does not depend on which voice was
  // picked.
  int praises() const {
    int n = 0;
    for (const auto& v : MiniGameLayer::praiseVoices()) n += playedCount(v);
    return n;
  }
  // "sound play "name" id=N ..." -> N, or 0.
  unsigned idOf(const std::string& name) const {
    for (const auto& l : lines) {
      auto at = l.find("\"" + name + "\" id=");
      // Skips the opening quote, the name and the five characters up to the number, hence size
      // plus 6. The conversion stops at the first character that is no digit.
      if (at != std::string::npos) return std::stoul(l.substr(at + name.size() + 6));
    }
    return 0;
  }
  bool stopped(unsigned id) const {
    for (const auto& l : lines)
      if (l.find("sound stop id=" + std::to_string(id)) != std::string::npos) return true;
    return false;
  }
  CareLevel* care = nullptr;
};

}  // namespace

TEST_F(CareSteps, ToysComeOnceASecondAndCycleThroughTheirFiveLooks) {
  buildCare();
  care->toys.button()->setPosition(tray::kSlot);
  eng::Sprite* toy = care->toys.toy();
  EXPECT_FALSE(toy->isVisible());
  expectAt(care->toys.doneBadge(), ToyCycle::kDoneAway);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The sixth round wraps to the first look, which shows that the cycle starts over.
    const ToyLook& look = kLooks[i % 5];
    tap(tray::kSlot);
    EXPECT_TRUE(toy->isVisible());
    EXPECT_EQ(toy->pictureName(), look.picture);
    expectAt(toy, look.at);
    expectAt(care->lastLargeBurst(), look.burst);
    EXPECT_FALSE(care->arrowNode(1)->isVisible());
    // shown() counts the looks of the current cycle: 1, 2, 3, 4, then 0 at the fifth, and 1 again
    // in the sixth round.
    EXPECT_EQ(care->toys.shown(), i % 5 + 1 == 5 ? 0 : i % 5 + 1);
    EXPECT_EQ(playedCount("toolPickUp.mp3"), i + 1);
    EXPECT_EQ(playedCount("particals_large.mp3"), i + 1);
    wait(0.5);
    tap(tray::kSlot);  // too soon: the same look stays, no sound
    EXPECT_EQ(toy->pictureName(), look.picture);
    EXPECT_EQ(playedCount("toolPickUp.mp3"), i + 1);
    // Each tap runs a frame too, so this ends 1 + 30 + 1 + 32 = 64 frames after the first touch,
    // just past the second.
    wait(0.5 + 2 * kFrame);
    // A second after the tap: the badge is down and the arrow hops on the tray again.
    expectAt(care->toys.doneBadge(), ToyCycle::kDoneShown);
    EXPECT_TRUE(care->arrowNode(1)->isVisible());
    EXPECT_EQ(praises(), i + 1);
  }
}

TEST_F(CareSteps, TheDoneBadgeEndsThePlayOnceWithTheLastLookLeftOnScreen) {
  struct Case {
    bool needsToyOfCycle;
    bool countsAfterFifthLook;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.needsToyOfCycle);
    // Each case needs a fresh engine, while the fixture object stays the same. Its lines outlive
    // the restart, so they are cleared by hand or the sounds of the first case would count in the
    // second.
    TearDown();
    SetUp();
    lines.clear();
    buildCare(c.needsToyOfCycle);
    care->toys.button()->setPosition(tray::kSlot);
    for (int i = 0; i < 5; ++i) {
      tap(tray::kSlot);
      wait(1.05);
    }
    // Zero means the fifth look has closed the cycle and no toy of the next one has come, which is
    // the state where the two cases differ.
    ASSERT_EQ(care->toys.shown(), 0);
    tap(ToyCycle::kDoneShown);
    EXPECT_EQ(care->toysDone, c.countsAfterFifthLook ? 1 : 0);
    if (!c.countsAfterFifthLook) {
      tap(tray::kSlot);  // one toy of the new cycle, then the badge counts
      wait(1.05);
      tap(ToyCycle::kDoneShown);
      EXPECT_EQ(care->toysDone, 1);
    }
    const std::string last = care->toys.toy()->pictureName();
    EXPECT_TRUE(care->toys.finished());
    EXPECT_EQ(care->toys.shown(), ToyCycle::kFinished);
    EXPECT_FALSE(care->arrowNode(1)->isVisible());
    // Outlasts the second in which a toy tap is ignored anyway, so the silence checked below comes
    // from the finished play and not from that pause.
    wait(1.05);
    const int taps = playedCount("toolPickUp.mp3");
    tap(ToyCycle::kDoneShown);  // a second press does nothing
    tap(tray::kSlot);           // nor does the toy button
    EXPECT_EQ(care->toysDone, 1);
    EXPECT_EQ(playedCount("toolPickUp.mp3"), taps);
    EXPECT_EQ(care->toys.toy()->pictureName(), last);
    EXPECT_TRUE(care->toys.toy()->isVisible());
    care->toys.sendDoneAway();
    wait(1.05);
    expectAt(care->toys.doneBadge(), ToyCycle::kDoneAway);
  }
}

TEST_F(CareSteps, AFedToolStaysAtTheMouthForFiveSecondsWithItsLooksThenTheRewardComes) {
  buildCare();
  care->bottle.button->setPosition(tray::kSlot);
  down(tray::kSlot);
  move(kAway);  // not at the mouth: nothing begins
  EXPECT_EQ(care->fed, 0);
  move(kMouth);
  // No frame has run since the move that began the feed, so this is its exact start.
  const double t0 = eng::Director::get()->time();
  ASSERT_EQ(care->fed, 1);
  up();  // letting go while it feeds is no miss
  EXPECT_EQ(playedCount("general_tools_back.mp3"), 0);
  EXPECT_EQ(care->bottle.state, kBottle.feedingState);
  auto* bottle = static_cast<eng::Sprite*>(care->bottle.inHand);
  expectAt(bottle, kBottleAt);
  // The id ties the later stop line to this very play of the sound.
  const unsigned sucking = idOf(MouthFeeding::kSuckingSound);
  ASSERT_NE(sucking, 0u);
  EXPECT_EQ(care->feeding.sound(), sucking);
  // Waits until t seconds after the start, measured from the clock each time, so rounding does not
  // add up. The times must rise, as a past one runs no frames.
  auto at = [&](double t) { wait(t0 + t - eng::Director::get()->time()); };

  at(2.0 - kFrame);
  EXPECT_EQ(bottle->pictureName(), "1_milkBottle.png");
  at(2.0 + kFrame);
  EXPECT_EQ(bottle->pictureName(), "2_milkBottle.png");
  at(4.0 + kFrame);
  EXPECT_EQ(bottle->pictureName(), "3_milkBottle.png");
  at(5.0 - kFrame);
  expectAt(bottle, kBottleAt);
  EXPECT_FALSE(stopped(sucking));
  EXPECT_EQ(praises(), 0);
  EXPECT_EQ(care->face->pictureName(), "exp1_puppyChar.png");
  at(5.0 + kFrame);
  // The sound stops with the smile; the burst and the praise come as the bottle leaves.
  EXPECT_TRUE(stopped(sucking));
  EXPECT_EQ(care->face->pictureName(), "exp2_puppyChar.png");
  expectAt(care->lastLargeBurst(), kFeedBurst);
  EXPECT_EQ(praises(), 1);
  // While the bottle flies home the blank slot stands in for its button; half a second later the
  // two change places.
  EXPECT_FALSE(care->bottle.button->isVisible());
  EXPECT_TRUE(care->blankTraySlot()->isVisible());
  at(5.5 + kFrame);
  expectAt(bottle, tray::kSlot);
  EXPECT_FALSE(bottle->isVisible());
  EXPECT_TRUE(care->bottle.button->isVisible());
  EXPECT_FALSE(care->blankTraySlot()->isVisible());
  // The smile lasts two seconds from the end of the feed: 5 + 2 = 7.
  at(7.0 - kFrame);
  EXPECT_EQ(care->face->pictureName(), "exp2_puppyChar.png");
  at(7.0 + kFrame);
  EXPECT_EQ(care->face->pictureName(), "exp1_puppyChar.png");
  EXPECT_EQ(care->fed, 1);
}

TEST_F(CareSteps, TheDirtyDiaperFliesOffOverTheLegAndTheCleanOneCanBeTakenASecondLater) {
  buildCare();
  Tool& clean = care->diaper.cleanDiaper();
  clean.button->setPosition(tray::kSlot);
  tap(kAway);  // off the diaper: nothing
  EXPECT_EQ(clean.state, DiaperSwap::kWaiting);
  // The arrow is brought up first, so that its being hidden after the tap is the tap's doing.
  care->showArrow(1, 0, 0);
  frames(2);
  ASSERT_TRUE(care->arrowNode(1)->isVisible());
  tap(kDirtyAt);
  // tap() runs one frame between touch and release, so the touch itself was a frame before now.
  const double t0 = eng::Director::get()->time() - kFrame;
  EXPECT_EQ(clean.state, DiaperSwap::kThrown);
  EXPECT_FALSE(care->arrowNode(1)->isVisible());
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 1);
  EXPECT_EQ(care->diaper.dirtyDiaper()->localZOrder(), kLegZ + 1);
  tap(kDirtyAt);  // once only
  tap(tray::kSlot);  // the clean one is not to be had yet
  EXPECT_EQ(playedCount("toolPickUp.mp3"), 1);
  auto at = [&](double t) { wait(t0 + t - eng::Director::get()->time()); };
  at(1.0 + 2 * kFrame);
  EXPECT_EQ(clean.state, DiaperSwap::kReady);
  at(3.0 + 2 * kFrame);
  for (eng::Node* n : {care->diaper.dirtyDiaper(), static_cast<eng::Node*>(care->diaper.smell())}) {
    EXPECT_FALSE(n->isVisible());
    expectAt(n, {509, -1200});
    EXPECT_FLOAT_EQ(n->rotation(), 360);
  }
}

TEST_F(CareSteps, TheCleanDiaperPassesOverTheLegAndStaysOnUnderItWhereTheDirtyOneWas) {
  buildCare();
  Tool& clean = care->diaper.cleanDiaper();
  clean.button->setPosition(tray::kSlot);
  tap(kDirtyAt);
  // The clean diaper can be taken a second after the dirty one is thrown, so a shorter wait would
  // make the next touch fail.
  wait(1.1);
  // A miss: home in 0.5 s, parked meanwhile, the hint comes back.
  down(tray::kSlot);
  EXPECT_EQ(clean.state, DiaperSwap::kHeld);
  move(kAway);
  EXPECT_EQ(clean.inHand->localZOrder(), kLegZ + 1);
  up();
  EXPECT_EQ(clean.state, DiaperSwap::kParked);
  wait(0.5 + 2 * kFrame);
  EXPECT_EQ(clean.state, DiaperSwap::kReady);
  // On the ring: it stays on, under the leg, with a burst, a smile and the praise.
  down(tray::kSlot);
  move(kDiaperRing);
  EXPECT_EQ(care->diaperOn, 1);
  up();
  EXPECT_EQ(clean.state, DiaperSwap::kOn);
  // It settles where the dirty one lay, not at the ring where the contact was made.
  expectAt(clean.inHand, kDirtyAt);
  EXPECT_TRUE(clean.inHand->isVisible());
  EXPECT_EQ(clean.inHand->localZOrder(), kLegZ - 1);
  expectAt(care->lastLargeBurst(), kDirtyAt);
  EXPECT_EQ(playedCount("general_tools_back.mp3"), 1);  // the miss only
  // The face and the praise are checked a frame after the contact, unlike the place and the burst.
  frames(1);
  EXPECT_EQ(care->face->pictureName(), "exp2_puppyChar.png");
  EXPECT_EQ(praises(), 1);
  EXPECT_TRUE(care->blankTraySlot()->isVisible());  // nothing goes back into the tray
  wait(2.0);
  EXPECT_EQ(care->face->pictureName(), "exp1_puppyChar.png");
  care->diaper.sendBlankSlotAway();
  wait(1.0 + kFrame);
  expectAt(care->blankTraySlot(), tray::kOffTray);
  EXPECT_FALSE(care->blankTraySlot()->isVisible());
  // Sending the blank slot away must leave the worn diaper where it is.
  expectAt(clean.inHand, kDirtyAt);
}
