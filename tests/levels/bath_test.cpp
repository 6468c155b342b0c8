// Bath care: what the child can and cannot do, and when.
#include <cmath>

#include "BathFixture.h"
#include "engine/media/Sprite.h"
#include "hud/coin_panal.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

TEST_F(Bath, TheTapTurnsOnceAndTheShampooComesSevenPointTwoSecondsLater) {
  startBathHalf();
  EXPECT_EQ(bath()->step(), 0);
  frames(3);
  EXPECT_TRUE(bath()->arrowNode(1)->isVisible());  // the arrow shows the tap at once
  const double t0 = now();
  tap(649, 493);
  EXPECT_EQ(bath()->tapState(), 1);
  EXPECT_FALSE(bath()->arrowNode(1)->isVisible());
  wait(1);
  tap(649, 493);  // a second touch on the turning tap does nothing
  wait(7.5);
  EXPECT_EQ(count("toolPickUp.mp3"), 1);
  EXPECT_FLOAT_EQ(bath()->tapPicture()->rotation(), 360);
  // The water runs from 2 s to 7 s after the touch.
  EXPECT_NEAR(timeOf("sound play \"shower.mp3\""), t0 + 2.0, 2 * kFrame);
  EXPECT_TRUE(traced("sound stop"));
  // ToolCome 7.2 s after the touch: its plate sound 0.6 s later, the shampoo in the tray 1 s later.
  EXPECT_NEAR(timeOf("sound play \"plate_Come.mp3\""), t0 + 7.2 + 0.6, 2 * kFrame);
  EXPECT_NEAR(timeOf("sound play \"splash_on_water.mp3\""), t0 + 7.2 + 0.2, 2 * kFrame);
  eng::Vec2 p = bath()->shampooTool().button->position();
  EXPECT_NEAR(p.x, kSlotX, 0.5);
  EXPECT_NEAR(p.y, kSlotY, 0.5);
  EXPECT_EQ(bath()->step(), 1);
}

TEST_F(Bath, RubbingSomeBubblesNeverEndsTheSoapAndItsSoundKeepsItsPace) {
  startBathHalf();
  turnTap();
  shampooHead();
  ASSERT_EQ(bath()->soapTool().state, 1);
  clearTrace();
  down(kSlotX, kSlotY);
  // Only the left side of the puppy, for far longer than the whole fur would need.
  play("rub 290 490 110 300 4000");
  EXPECT_EQ(bath()->step(), 1);
  EXPECT_EQ(bath()->soapTool().state, 2);
  EXPECT_LT(bar(), 97);
  EXPECT_EQ(bath()->bubble(0)->opacity(), 255);   // (318, 713): full
  EXPECT_EQ(bath()->bubble(23)->opacity(), 0);    // (539, 568): never reached
  // The rubbing sound comes again and again, never sooner than 0.42 s after the last.
  std::vector<double> plays;
  for (const auto& l : lines)
    if (l.find("\"Oskel_soap_rubbing.mp3\"") != std::string::npos) plays.push_back(std::stod(l));
  ASSERT_GT(plays.size(), 20u);
  for (size_t i = 1; i < plays.size(); ++i) EXPECT_GE(plays[i] - plays[i - 1], 0.42 - 1e-6);
  // Let go: the soap hand flies back to the tray, stays in sight and can be taken again.
  up();
  EXPECT_TRUE(traced("sound play \"general_tools_back.mp3\""));
  wait(0.55);
  eng::Vec2 p = bath()->soapTool().inHand->position();
  EXPECT_NEAR(p.x, kSlotX, 0.5);
  EXPECT_NEAR(p.y, kSlotY, 0.5);
  EXPECT_TRUE(bath()->soapTool().inHand->isVisible());
  EXPECT_EQ(bath()->soapTool().state, 1);
}

TEST_F(Bath, TheShowerEndsOnlyAtFullOpacityWithTheBarAtExactlyAHundred) {
  startBathHalf();
  turnTap();
  shampooHead();
  rubSoap();
  ASSERT_EQ(bath()->step(), 2);
  ASSERT_FLOAT_EQ(bar(), 0);  // emptied when it left with the soap
  clearTrace();
  down(kSlotX, kSlotY);
  rubOn(397, 608, 244);
  EXPECT_EQ(bath()->showerTool().state, 1);
  EXPECT_EQ(bath()->showerWaterPicture()->opacity(), 244);
  EXPECT_LT(bar(), 100);
  EXPECT_GT(bar(), 99);
  rubOn(397, 608, 1);
  EXPECT_EQ(bath()->showerTool().state, 2);
  EXPECT_EQ(bath()->showerWaterPicture()->opacity(), 255);
  EXPECT_EQ(bar(), 100.0f);
  EXPECT_EQ(bath()->step(), 3);
  for (int i = 0; i < Baby_Bath_Care::kBubbles; ++i) EXPECT_EQ(bath()->bubble(i)->opacity(), 0);
  up();
  EXPECT_EQ(count("general_tools_back.mp3"), 0);
}

TEST_F(Bath, TheTowelAndTheCombNeed236Strokes) {
  struct Case {
    const char* tool;
    bool careHalf;
    eng::Vec2 target;
    int stepAfter;
  };
  for (const Case& c : {Case{"towel", false, {397, 608}, 4}, Case{"comb", true, {400, 591}, 9}}) {
    SCOPED_TRACE(c.tool);
    if (c.careHalf) {
      startCareHalf();
      powderOn();
      dirtyDiaperOff();
      cleanDiaperOn();
    } else {
      startBathHalf();
      turnTap();
      shampooHead();
      rubSoap();
      rinse();
    }
    const Tool& tool = c.careHalf ? bath()->combTool() : bath()->towelTool();
    ASSERT_EQ(tool.state, 0);
    down(kSlotX, kSlotY);
    rubOn(c.target.x, c.target.y, 235);
    EXPECT_EQ(tool.state, 1);
    EXPECT_LT(bar(), 96);
    rubOn(c.target.x, c.target.y, 1);
    EXPECT_EQ(tool.state, 2);
    EXPECT_EQ(bar(), 100.0f);
    EXPECT_EQ(bath()->step(), c.stepAfter);
    up();
    boot();
  }
}

TEST_F(Bath, TheDirtyDiaperCannotBeTakenBeforeOnePointOneSeconds) {
  startCareHalf();
  down(kSlotX, kSlotY);
  move(400, 591);
  ASSERT_EQ(bath()->powderTool().state, 2);
  const double hit = now();
  up();
  // ToolBack 6 s after the powder, ToolCome 1 s after that; the diaper opens 1.1 s later.
  wait(hit + 7.0 + 1.0 - now());
  tap(391, 194);
  EXPECT_EQ(bath()->step(), 6);
  EXPECT_EQ(bath()->diaperTool().state, 0);
  wait(hit + 7.0 + 1.1 + 2 * kFrame - now());
  tap(391, 194);
  EXPECT_EQ(bath()->step(), 7);
  EXPECT_EQ(bath()->diaperTool().state, 1);
}

TEST_F(Bath, ToysComeOnceASecondInCyclesOfFiveAndDoneNeedsAToyOfTheCycle) {
  startCareHalf();
  powderOn();
  dirtyDiaperOff();
  cleanDiaperOn();
  combHead();
  givePacifier();
  ASSERT_EQ(bath()->step(), 10);
  auto* toy = bath()->toyPicture();
  tap(320, 951);  // the done button is still above the screen
  EXPECT_EQ(bath()->step(), 10);

  const char* pictures[] = {"1_toy.png", "2_toy.png", "3_toy.png", "4_toy.png", "5_toy.png"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    tap(kSlotX, kSlotY);
    EXPECT_EQ(toy->pictureName(), pictures[i]);
    wait(0.5);
    tap(kSlotX, kSlotY);  // too soon: the same toy stays
    EXPECT_EQ(toy->pictureName(), pictures[i]);
    wait(0.55);
  }
  EXPECT_EQ(bath()->toyCount(), 0);
  tap(320, 951);  // done is on screen now, but no toy of the new cycle yet
  EXPECT_EQ(bath()->step(), 10);
  tap(kSlotX, kSlotY);
  EXPECT_EQ(toy->pictureName(), std::string("1_toy.png"));
  wait(1.2);
  tap(320, 951);
  EXPECT_EQ(bath()->step(), 11);
  wait(2.5);
  // The celebration hands over to the coin panel; the level's own next button stays away.
  EXPECT_EQ(LEVELNO, 5);
  EXPECT_NEAR(Coin_Panal_Baby_Bath_Care->nextButton()->position().y, 951, 0.5);
  EXPECT_NEAR(bath()->nextButtonPicture()->position().y, 1200, 0.5);
  EXPECT_EQ(count("cheer.mp3"), 1);
}
