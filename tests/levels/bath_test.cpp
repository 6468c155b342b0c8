// Bath care: what the child can and cannot do, and when.
#include <cmath>
#include <functional>
#include <vector>

#include "BathFixture.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"

TEST_F(Bath, TheTapTurnsOnceAndTheShampooComesSevenPointTwoSecondsLater) {
  startBathHalf();
  EXPECT_EQ(bath()->step(), 0);
  frames(3);
  EXPECT_TRUE(bath()->arrowNode(1)->isVisible());  // the arrow shows the tap at once
  const double t0 = now();
  tap(649, 493);
  EXPECT_EQ(tub()->tapState(), 1);
  EXPECT_FALSE(bath()->arrowNode(1)->isVisible());
  wait(1);
  tap(649, 493);  // a second touch on the turning tap does nothing
  wait(7.5);
  EXPECT_EQ(count("toolPickUp.mp3"), 1);
  EXPECT_FLOAT_EQ(tub()->tapPicture()->rotation(), 360);
  // The water runs from 2 s to 7 s after the touch.
  EXPECT_NEAR(timeOf("sound play \"shower.mp3\""), t0 + 2.0, 2 * kFrame);
  EXPECT_TRUE(traced("sound stop"));
  // bringTool 7.2 s after the touch: its plate sound 0.6 s later, the shampoo in the tray 1 s later.
  EXPECT_NEAR(timeOf("sound play \"plate_Come.mp3\""), t0 + 7.2 + 0.6, 2 * kFrame);
  EXPECT_NEAR(timeOf("sound play \"splash_on_water.mp3\""), t0 + 7.2 + 0.2, 2 * kFrame);
  expectInTray(tub()->shampooTool().button);
  EXPECT_EQ(bath()->step(), 1);
}

TEST_F(Bath, RubbingSomeBubblesNeverEndsTheSoapAndItsSoundKeepsItsPace) {
  startBathHalf();
  turnTap();
  shampooHead();
  ASSERT_EQ(tub()->soapTool().state, 1);
  clearTrace();
  down(kSlotX, kSlotY);
  // Only the left side of the puppy, for far longer than the whole fur would need.
  play("rub 290 490 110 300 4000");
  EXPECT_EQ(bath()->step(), 1);
  EXPECT_EQ(tub()->soapTool().state, 2);
  EXPECT_LT(bar(), 97);
  EXPECT_EQ(tub()->bubble(0)->opacity(), 255);   // (318, 713): full
  EXPECT_EQ(tub()->bubble(23)->opacity(), 0);    // (539, 568): never reached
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
  expectInTray(tub()->soapTool().inHand);
  EXPECT_TRUE(tub()->soapTool().inHand->isVisible());
  EXPECT_EQ(tub()->soapTool().state, 1);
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
  EXPECT_EQ(tub()->showerTool().state, 1);
  EXPECT_EQ(tub()->showerWaterPicture()->opacity(), 244);
  EXPECT_LT(bar(), 100);
  EXPECT_GT(bar(), 99);
  rubOn(397, 608, 1);
  EXPECT_EQ(tub()->showerTool().state, 2);
  EXPECT_EQ(tub()->showerWaterPicture()->opacity(), 255);
  EXPECT_EQ(bar(), 100.0f);
  EXPECT_EQ(bath()->step(), 3);
  for (int i = 0; i < TubView::kBubbles; ++i) EXPECT_EQ(tub()->bubble(i)->opacity(), 0);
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
    const Tool& tool = c.careHalf ? care()->combTool() : tub()->towelTool();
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
  ASSERT_EQ(care()->powderTool().state, 2);
  const double hit = now();
  up();
  // sendToolBack 6 s after the powder, bringTool 1 s after that; the diaper opens 1.1 s later.
  wait(hit + 7.0 + 1.0 - now());
  tap(391, 194);
  EXPECT_EQ(bath()->step(), 6);
  EXPECT_EQ(care()->diaperTool().state, 0);
  wait(hit + 7.0 + 1.1 + 2 * kFrame - now());
  tap(391, 194);
  EXPECT_EQ(bath()->step(), 7);
  EXPECT_EQ(care()->diaperTool().state, 1);
}

TEST_F(Bath, ToysComeOnceASecondInCyclesOfFiveAndDoneNeedsAToyOfTheCycle) {
  startCareHalf();
  powderOn();
  dirtyDiaperOff();
  cleanDiaperOn();
  combHead();
  givePacifier();
  ASSERT_EQ(bath()->step(), 10);
  auto* toy = care()->toyPicture();
  tap(320, 951);  // the done button is still above the screen
  EXPECT_EQ(bath()->step(), 10);

  const char* pictures[] = {"1_toy.png", "2_toy.png", "3_toy.png", "4_toy.png", "5_toy.png"};
  const eng::Vec2 places[] = {{216, 361}, {332, 344}, {157, 515}, {655, 324}, {347, 343}};
  const eng::Vec2 bursts[] = {{176, 324}, {629, 304}, {118, 482}, {626, 297}, {613, 293}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    tap(kSlotX, kSlotY);
    EXPECT_EQ(toy->pictureName(), pictures[i]);
    EXPECT_TRUE(toy->isVisible());
    EXPECT_FLOAT_EQ(toy->position().x, places[i].x);
    EXPECT_FLOAT_EQ(toy->position().y, places[i].y);
    EXPECT_FLOAT_EQ(bath()->lastLargeBurst()->position().x, bursts[i].x);
    EXPECT_FLOAT_EQ(bath()->lastLargeBurst()->position().y, bursts[i].y);
    wait(0.5);
    tap(kSlotX, kSlotY);  // too soon: the same toy stays
    EXPECT_EQ(toy->pictureName(), pictures[i]);
    wait(0.55);
  }
  EXPECT_EQ(care()->toyCount(), 0);
  tap(320, 951);  // done is on screen now, but no toy of the new cycle yet
  EXPECT_EQ(bath()->step(), 10);
  tap(kSlotX, kSlotY);
  EXPECT_EQ(toy->pictureName(), std::string("1_toy.png"));
  wait(1.2);
  tap(320, 951);
  EXPECT_EQ(bath()->step(), 11);
  wait(2.5);
  // The celebration hands over to the coin panel; the level's own next button stays away.
  EXPECT_EQ(shared::levelNumber, 5);
  EXPECT_NEAR(CoinPanel::current()->nextButton()->position().y, 951, 0.5);
  EXPECT_NEAR(bath()->nextButtonPicture()->position().y, 1200, 0.5);
  EXPECT_EQ(count("cheer.mp3"), 1);
}

TEST_F(Bath, TheBathHalfEndsOnItsOwnNextButtonWhichOpensTheCareHalf) {
  shared::levelNumber = 0;
  startBathHalf();
  turnTap();
  shampooHead();
  rubSoap();
  rinse();
  down(kSlotX, kSlotY);
  rubOn(397, 608, 236);
  ASSERT_EQ(bath()->step(), 4);
  const double dried = now();
  up();
  // sendToolBack 1 s after the towel, bringTool 1 s later, and the celebration 1 s after that.
  wait(dried + 3.0 - 2 * kFrame - now());
  EXPECT_NEAR(bath()->nextButtonPicture()->position().y, 1200, 0.5);
  wait(4 * kFrame);
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_NEAR(bath()->nextButtonPicture()->position().x, 317, 0.5);
  EXPECT_NEAR(bath()->nextButtonPicture()->position().y, 951, 0.5);
  // The bath half hands nothing over to the coin panel: the level is only half done.
  EXPECT_EQ(shared::levelNumber, 0);
  EXPECT_GT(CoinPanel::current()->nextButton()->position().y, 1024);

  const BathLevel* bathHalf = bath();
  clearTrace();
  tap(317, 951);
  frames(1);
  ASSERT_EQ(sceneName(), "Baby_Bath_Care");
  ASSERT_NE(bath(), bathHalf);
  EXPECT_EQ(shared::bathView, shared::BathView::Care);
  EXPECT_EQ(count("toolPickUp.mp3"), 1);
  EXPECT_TRUE(traced("log \"hello\""));
  EXPECT_EQ(bath()->step(), 5);
  // The hand, the tools that touch the puppy and the arrow pass in front of the leg.
  for (const eng::Node* n : {bath()->hintHand(), care()->powderTool().inHand,
                             care()->combTool().inHand, care()->pacifierTool().inHand,
                             bath()->arrowNode(1)})
    EXPECT_EQ(n->localZOrder(), 4);
  // The powder comes a second after the build and its hint a second later still.
  const double built = now() - kFrame;
  wait(built + 3.0 + 2 * kFrame - now());
  expectInTrayWithHint(care()->powderTool().button, 418, 558);
  // Where the next button was, the care half has nothing.
  clearTrace();
  tap(317, 951);
  frames(1);
  EXPECT_EQ(count("toolPickUp.mp3"), 0);
  EXPECT_EQ(bath()->step(), 5);
}

TEST_F(Bath, EachReactionSoundsWhenItShouldAfterTheToolReachesItsTarget) {
  struct Sound {
    const char* name;
    std::vector<double> at;  // seconds after the tool reached its target
  };
  struct Case {
    const char* tool;
    std::function<void()> reach;
    std::function<const Tool&()> of;
    eng::Vec2 target;
    std::vector<Sound> sounds;
    const char* loop;      // a looping sound the reaction starts...
    double loopStops;      // ...and stops this long after the hit
    double praiseAt;
  };
  const Case cases[] = {
      {"shampoo", [this] { startBathHalf(); turnTap(); },
       [this]() -> const Tool& { return tub()->shampooTool(); }, {403, 783},
       {{"drop copy.mp3", {1.5, 2.5}}, {"plate_Come.mp3", {4.4, 5.6}}}, nullptr, 0, -1},
      {"powder", [this] { startCareHalf(); },
       [this]() -> const Tool& { return care()->powderTool(); }, {400, 591},
       {{"particals_large.mp3", {4.5}}, {"plate_Come.mp3", {6.4}}}, "powder.mp3", 4.5, 5.0},
      {"clean diaper", [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); },
       [this]() -> const Tool& { return care()->diaperTool(); }, {326, 268},
       {{"particals_large.mp3", {0}}, {"plate_Come.mp3", {1.4, 2.6}}}, nullptr, 0, kFrame},
      {"pacifier",
       [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); cleanDiaperOn(); combHead(); },
       [this]() -> const Tool& { return care()->pacifierTool(); }, {392, 323},
       {{"particals_large.mp3", {5.0}}, {"plate_Come.mp3", {6.4, 7.6}}}, "baby_suck_milk.mp3",
       5.0, 5.0},
  };
  const auto& voices = MiniGameLayer::praiseVoices();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    boot();
    c.reach();
    const Tool& tool = c.of();
    down(kSlotX, kSlotY);
    ASSERT_EQ(tool.state, tool.held);
    clearTrace();
    move(c.target.x, c.target.y);
    const double hit = now();
    ASSERT_NE(tool.state, tool.held) << "the tool did not reach its target";
    up();
    wait(8);
    EXPECT_EQ(count("general_tools_back.mp3"), 0);
    for (const Sound& s : c.sounds) {
      SCOPED_TRACE(s.name);
      std::vector<double> at;
      for (const auto& l : lines)
        if (l.find(std::string("sound play \"") + s.name + "\"") != std::string::npos)
          at.push_back(std::stod(l) - hit);
      ASSERT_EQ(at.size(), s.at.size());
      for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], s.at[i], 2 * kFrame);
    }
    if (c.loop) {
      std::string start = std::string("sound play \"") + c.loop + "\"";
      EXPECT_NEAR(timeOf(start) - hit, c.loop == std::string("powder.mp3") ? 0.5 : 0, 2 * kFrame);
      auto played = traceWith(start);
      ASSERT_EQ(played.size(), 1u);
      EXPECT_NE(played[0].find(" loop"), std::string::npos);
      EXPECT_NEAR(timeOf(stopLine(idIn(played[0]))) - hit, c.loopStops, 2 * kFrame);
    }
    std::vector<double> praised;
    for (const auto& l : lines)
      for (const auto& v : voices)
        if (l.find("sound play \"" + v + "\"") != std::string::npos)
          praised.push_back(std::stod(l) - hit);
    if (c.praiseAt < 0) {
      EXPECT_TRUE(praised.empty());
    } else {
      ASSERT_EQ(praised.size(), 1u);
      EXPECT_NEAR(praised[0], c.praiseAt, 2 * kFrame);
    }
  }
}

TEST_F(Bath, EachRubbingStepEndsWithItsBurstItsSoundStoppedAndItsToolBackInTheTray) {
  struct Case {
    const char* tool;
    std::function<void()> reach;
    std::function<void()> rub;  // the finger is down on the tool in the tray
    std::function<const Tool&()> of;
    const char* sound;          // the rubbing sound whose last play is stopped at the end
    eng::Vec2 burst;
    double praiseAfter;
    bool faceLaughs;            // the expression laughs for 2 s
  };
  const Case cases[] = {
      {"soap hand", [this] { startBathHalf(); turnTap(); shampooHead(); },
       [this] {
         // Over the fur, row by row, until the step ends (no time passes).
         for (int pass = 0; pass < 400 && bath()->step() == 1; ++pass)
           for (float y = 429; y <= 549 && bath()->step() == 1; y += 8)
             for (float x = 285; x <= 485 && bath()->step() == 1; x += 8) move(x, y);
       },
       [this]() -> const Tool& { return tub()->soapTool(); }, "Oskel_soap_rubbing.mp3",
       {393, 588}, 0, false},
      {"shower", [this] { startBathHalf(); turnTap(); shampooHead(); rubSoap(); },
       [this] { rubOn(397, 608, 245); },
       [this]() -> const Tool& { return tub()->showerTool(); }, "shower_quor.mp3", {393, 588},
       0, true},
      {"towel", [this] { startBathHalf(); turnTap(); shampooHead(); rubSoap(); rinse(); },
       [this] { rubOn(397, 608, 236); },
       [this]() -> const Tool& { return tub()->towelTool(); }, "towel.mp3", {393, 588}, 0,
       true},
      {"comb", [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); cleanDiaperOn(); },
       [this] { rubOn(400, 591, 236); },
       [this]() -> const Tool& { return care()->combTool(); }, "brush_comb_hair1.mp3",
       {392, 583}, 0.1, true},
  };
  const auto& voices = MiniGameLayer::praiseVoices();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    boot();
    c.reach();
    const Tool& tool = c.of();
    const int step = bath()->step();
    clearTrace();
    down(kSlotX, kSlotY);
    c.rub();
    ASSERT_EQ(bath()->step(), step + 1);
    up();
    const double end = timeOf("sound play \"particals_large.mp3\"");
    ASSERT_GT(end, 0);
    EXPECT_EQ(bar(), 100.0f);
    EXPECT_FLOAT_EQ(bath()->lastLargeBurst()->position().x, c.burst.x);
    EXPECT_FLOAT_EQ(bath()->lastLargeBurst()->position().y, c.burst.y);
    ASSERT_GT(count(c.sound), 0);
    EXPECT_NEAR(timeOf(stopLine(lastIdOf(c.sound))), end, 2 * kFrame);
    if (c.faceLaughs) {
      EXPECT_EQ(bath()->expressionPicture()->pictureName(), "exp2_puppyChar.png");
    }
    // Home in half a second: the soap hand stays in sight in the tray, the others give their
    // place back to their button.
    wait(end + 0.5 + 2 * kFrame - now());
    EXPECT_NEAR(tool.inHand->position().x, kSlotX, 0.5);
    EXPECT_NEAR(tool.inHand->position().y, kSlotY, 0.5);
    EXPECT_EQ(tool.inHand->isVisible(), tool.selfButton());
    if (!tool.selfButton()) {
      EXPECT_TRUE(tool.button->isVisible());
    }
    EXPECT_FALSE(bath()->blankTraySlot()->isVisible());
    double praised = -1;
    for (const auto& l : lines)
      for (const auto& v : voices)
        if (praised < 0 && l.find("sound play \"" + v + "\"") != std::string::npos)
          praised = std::stod(l);
    EXPECT_NEAR(praised - end, c.praiseAfter, 2 * kFrame);
    wait(end + 2.0 + 2 * kFrame - now());
    EXPECT_EQ(bath()->expressionPicture()->pictureName(), "exp1_puppyChar.png");
    // sendToolBack a second after the end takes the tool and the bar away; the bar empties there.
    EXPECT_NEAR(bath()->progressBarBack()->position().y, 324, 0.5);
    EXPECT_EQ(bar(), 0.0f);
    const eng::Node* leaving = tool.selfButton() ? tool.inHand : tool.button;
    EXPECT_NEAR(leaving->position().x, 1200, 0.5);
  }
}

TEST_F(Bath, TheDirtyDiaperFliesOffInFrontOfTheLegAndTheCleanOneStaysOnUnderIt) {
  startCareHalf();
  powderOn();
  ASSERT_EQ(bath()->step(), 6);
  wait(0.1);  // the diaper can be taken off 1.1 s after the powder's bringTool
  ASSERT_TRUE(bath()->arrowNode(1)->isVisible());
  clearTrace();
  tap(391, 194);
  const double touched = now() - kFrame;
  const eng::Node* dirty = care()->dirtyDiaperPicture();
  EXPECT_EQ(care()->diaperTool().state, 1);
  EXPECT_EQ(dirty->localZOrder(), 4);  // in front of the leg (3) as it leaves
  EXPECT_FALSE(bath()->arrowNode(1)->isVisible());
  EXPECT_EQ(count("toolPickUp.mp3"), 1);
  wait(touched + 1.0 + 2 * kFrame - now());
  EXPECT_EQ(care()->diaperTool().state, 2);
  wait(touched + 3.0 + 2 * kFrame - now());
  EXPECT_FALSE(dirty->isVisible());
  EXPECT_NEAR(dirty->position().x, 509, 0.5);
  EXPECT_NEAR(dirty->position().y, -1200, 0.5);
  EXPECT_FLOAT_EQ(dirty->rotation(), 360);
  // bringTool a second after the touch: the clean diaper in the tray, its hint to the diaper.
  expectInTrayWithHint(care()->diaperTool().button, 430, 164);

  // The clean diaper stays on the puppy, under the leg; its slot stays covered until the
  // blank slot itself leaves with sendToolBack, and comes back hidden under the comb.
  down(kSlotX, kSlotY);
  move(326, 268);
  const double on = now();
  up();
  const eng::Node* clean = care()->diaperTool().inHand;
  EXPECT_EQ(care()->diaperTool().state, 4);
  EXPECT_FLOAT_EQ(clean->position().x, 391);
  EXPECT_FLOAT_EQ(clean->position().y, 194);
  EXPECT_EQ(clean->localZOrder(), 2);
  EXPECT_TRUE(clean->isVisible());
  wait(on + 0.9 - now());
  EXPECT_TRUE(bath()->blankTraySlot()->isVisible());
  EXPECT_FALSE(care()->diaperTool().button->isVisible());
  wait(on + 2.0 + 2 * kFrame - now());
  EXPECT_FALSE(bath()->blankTraySlot()->isVisible());
  EXPECT_GT(bath()->blankTraySlot()->position().x, 1000);  // off the tray, on its way back
  wait(on + 3.0 + 2 * kFrame - now());
  EXPECT_NEAR(bath()->blankTraySlot()->position().x, kSlotX, 0.5);
  EXPECT_FALSE(bath()->blankTraySlot()->isVisible());
  EXPECT_NEAR(care()->combTool().button->position().x, kSlotX, 0.5);
  EXPECT_TRUE(clean->isVisible());
  EXPECT_FLOAT_EQ(clean->position().y, 194);
}
