// The doctor's level on the real game: its solution script, the timings of every step, the
// close-ups, the germs and the plate, the rubbing tools, the scale's count and the height.
#include <cmath>

#include "DoctorFixture.h"
#include "app/Globals.h"
#include "engine/media/Label.h"
#include "engine/media/ParticleSystem.h"
#include "hud/CoinPanel.h"

// ---- the whole level -------------------------------------------------------------------------

TEST_F(Doctor, TheSolutionScriptPlaysFromLaunchToTheNextButton) {
  std::string script = readQa("doctor.txt");
  ASSERT_FALSE(script.empty());
  boot();
  auto r = play(script);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  ASSERT_EQ(sceneName(), "Baby_Doctor");
  EXPECT_EQ(shared::levelNumber, 8);
  ASSERT_NE(CoinPanel::current(), nullptr);
  EXPECT_TRUE(near(CoinPanel::current()->nextButton()->position(), {317, 951}));
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_EQ(doc()->heightState(), 1);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(doc()->plateGerm(k)->isVisible()) << "germ " << k;
  EXPECT_FALSE(traced("log "));  // no missing picture, sound or font
}

TEST_F(Doctor, EachStepKeepsItsTimings) {
  // One row: a trace line expected `offset` seconds after the step's anchor line.
  struct At {
    std::string part;
    double offset;
  };
  auto check = [&](const std::string& anchor, const std::vector<At>& rows) {
    const double t0 = timeOf(anchor);
    ASSERT_GE(t0, 0) << anchor;
    for (const auto& r : rows) {
      const double t = timeOf(r.part);
      EXPECT_GE(t, 0) << anchor << ": " << r.part;
      if (t >= 0) {
        EXPECT_NEAR(t - t0, r.offset, 1.5 * kFrame) << anchor << ": " << r.part;
      }
    }
  };
  const std::string plate = "play \"plate_Come.mp3\"";

  // The towel comes 1 s after the level is built, its plate sound 0.6 s later.
  EXPECT_NEAR(timeOf(plate) - timeOf("scene Baby_Doctor"), 1.6, 1.5 * kFrame);
  clearTrace();
  wipeDrops();
  check("particle_Small.mp3", {{plate, 1.4}});
  EXPECT_EQ(count("plate_Come.mp3"), 1);  // the arrow on the ear brings no plate sound
  EXPECT_TRUE(doc()->arrowNode(1)->isVisible());

  clearTrace();
  tap(533, 679);
  const double opened = timeOf("open_the_popup.mp3");
  ASSERT_GE(opened, 0);
  waitUntil(opened + 1.2 - 2 * kFrame);
  EXPECT_EQ(doc()->earTool().state, DoctorLevel::kEarOpening);
  waitUntil(opened + 1.2 + 2 * kFrame);
  EXPECT_EQ(doc()->earTool().state, DoctorLevel::kEarToolReady);
  wait(1.5);
  check("open_the_popup.mp3", {{plate, 2.1}});

  clearTrace();
  cleanEar();
  check("particle_Small.mp3", {{plate, 1.4}, {"open_the_popup.mp3", 2.0}});
  EXPECT_EQ(traceWith("plate_Come").size(), 2u);  // the ear tool leaves, the magnifier comes

  clearTrace();
  magnify();
  check("open_the_popup.mp3", {{plate, 2.1}});

  clearTrace();
  giveEyeDrops();
  // From the first drop (0.2 s after the bottle reached the eye).
  check("Oskel_drop.mp3",
        {{"particals_large.mp3", 5.2}, {plate, 6.7}, {"open_the_popup.mp3", 7.3}});
  EXPECT_NEAR(firstPraiseTime() - timeOf("Oskel_drop.mp3"), 5.7, 1.5 * kFrame);
  EXPECT_EQ(count("Oskel_drop.mp3"), 3);

  clearTrace();
  listen();
  check("intersect.mp3",
        {{"heartbit.mp3", 0}, {stopLine(lastIdOf("heartbit.mp3")), 5.0}, {plate, 6.4}});
  EXPECT_NEAR(firstPraiseTime() - timeOf("intersect.mp3"), 5.0, 1.5 * kFrame);

  clearTrace();
  lightNose();
  check("particals_large.mp3", {{plate, 1.6}});
  EXPECT_NEAR(firstPraiseTime() - timeOf("particals_large.mp3"), 0.1, 1.5 * kFrame);

  clearTrace();
  pluck(1);
  check("germs_out_2.mp3", {{plate, 0.6}});

  clearTrace();
  for (int k = 2; k <= 4; ++k) pluck(k);
  wait(2.5);
  EXPECT_EQ(count("germs_out_2.mp3"), 3);
  // The plate sound of the first germ only; then the nose button leaves and the stick comes.
  EXPECT_EQ(count("plate_Come.mp3"), 2);

  clearTrace();
  cleanNose();
  check(stopLine(lastIdOf("towel.mp3")), {{plate, 1.4}});

  clearTrace();
  trimHairs();
  check(stopLine(lastIdOf("Trimmer copy.mp3")), {{plate, 1.4}});

  clearTrace();
  giveSyrup();
  check("drink_syrup.mp3", {{"particle_Small.mp3", 2.5}, {plate, 3.9}});
  EXPECT_NEAR(firstPraiseTime() - timeOf("drink_syrup.mp3"), 2.5, 1.5 * kFrame);

  clearTrace();
  weigh();
  check("toolPickUp.mp3", {{"jumping.mp3", 0.5},
                           {"fever_check.mp3", 1.7},
                           {"particals_large.mp3", 4.5},
                           {plate, 6.1}});
  EXPECT_NEAR(firstPraiseTime() - timeOf("toolPickUp.mp3"), 4.5, 1.5 * kFrame);
  EXPECT_EQ(count("jumping.mp3"), 2);  // onto the scale, and off it

  clearTrace();
  measure();
  check("toolPickUp.mp3", {{"jumping.mp3", 0.5},
                           {"popup_close.mp3", 2.0},
                           {"particals_large.mp3", 4.0},
                           {"cheer.mp3", 6.0}});
  EXPECT_EQ(count("jumping.mp3"), 2);
  EXPECT_EQ(shared::levelNumber, 8);
}

// ---- the towel and the ear -------------------------------------------------------------------

TEST_F(Doctor, TheEarOpensOnlyAfterTheTowelAndOneWipedDropNeverFinishesIt) {
  tap(533, 679);
  wait(1.5);
  EXPECT_EQ(doc()->earPopUp()->scale(), 0);
  EXPECT_EQ(doc()->earTool().state, DoctorLevel::kEarClosed);

  // A place for the finger where the towel covers drop 1 and not drop 2 (the drops held still
  // at their largest).
  eng::Sprite* d1 = doc()->faceDrop(1);
  eng::Sprite* d2 = doc()->faceDrop(2);
  for (eng::Sprite* d : {d1, d2}) d->stopAllActions();
  d1->setScale(1.1f);
  d2->setScale(1.0f);
  eng::Size towel = doc()->towelTool().inHand->contentSize();
  auto towelAt = [&](float x, float y) {
    return eng::Rect(x - towel.width / 2, y - towel.height / 2, towel.width, towel.height);
  };
  auto onlyDrop1 = [&](float x, float y) {
    for (float dx : {0.0f, 1.0f})
      if (!towelAt(x + dx, y).intersectsRect(d1->boundingBox()) ||
          towelAt(x + dx, y).intersectsRect(d2->boundingBox()))
        return false;
    return true;
  };
  float fx = -1, fy = -1;
  for (float y = 300; y < 600 && fx < 0; y += 2)
    for (float x = 150; x < 600 && fx < 0; x += 2)
      if (onlyDrop1(x, y)) fx = x, fy = y;
  ASSERT_GE(fx, 0) << "no place where the towel covers one drop only";

  down(kSlotX, kSlotY);
  for (int i = 0; i < 600; ++i) {
    move(fx + static_cast<float>(i % 2), fy);
    frames(1);
  }
  EXPECT_EQ(d1->opacity(), 0);
  EXPECT_EQ(d2->opacity(), 255);
  EXPECT_EQ(doc()->cleanedCount(), 1);
  EXPECT_EQ(doc()->step(), 1);
  EXPECT_NEAR(bar(), 245 * 0.20405f, 0.01f);
  up();
  wait(0.6);
  // Still the towel's step: the ear stays shut; the other drop finishes it.
  tap(533, 679);
  EXPECT_EQ(doc()->earTool().state, DoctorLevel::kEarClosed);
  wait(0.1);
  wipeDrops();
  EXPECT_EQ(doc()->step(), 2);
  EXPECT_EQ(doc()->towelTool().state, DoctorLevel::kDone);
}

// A quick child touches the ear the moment the drops are gone, before the towel has left the
// tray and the arrow has shown the ear: the ear stays shut until then, so the towel's button
// still leaves, the bar empties, and the ear tool has all the wax to clean.
TEST_F(Doctor, TheEarWaitsForItsArrowSoAQuickTouchLeavesTheTowelsStepWhole) {
  down(kSlotX, kSlotY);
  rub(393, 450, 16, 16, 300);
  up();
  ASSERT_EQ(doc()->step(), 2);
  tap(533, 679);
  wait(0.5);
  tap(533, 679);
  EXPECT_EQ(doc()->earTool().state, DoctorLevel::kEarClosed);
  wait(2.7);  // the arrow hops on the ear
  EXPECT_TRUE(near(doc()->towelTool().button->position(), {1200, 89}));
  EXPECT_EQ(bar(), 0);
  openEar();
  ASSERT_EQ(doc()->step(), 3);
  down(kSlotX, kSlotY);
  rub(430, 420, 16, 16, 20);
  EXPECT_EQ(doc()->step(), 3) << "the ear was done before it was cleaned";
  EXPECT_NEAR(bar(), 20 * 0.4081f, 0.5f);
  up();
}

TEST_F(Doctor, TheEarToolCleansTheWaxWhereTheCloseUpDrawsIt) {
  reach(3);
  ASSERT_EQ(doc()->earTool().state, DoctorLevel::kEarToolReady);
  // Held at half size, as while it grows: the wax is drawn smaller round the centre. This
  // finger puts the tip over the wax's unscaled box but clear of the drawn one.
  doc()->earPopUp()->setScale(0.5f);
  down(kSlotX, kSlotY);
  rubOn(593, 559, 50);
  EXPECT_EQ(doc()->earDirt()->opacity(), 255);
  EXPECT_EQ(bar(), 0);
  doc()->earPopUp()->setScale(1);
  rubOn(593, 559, 50);  // now the tip is over the wax
  EXPECT_EQ(doc()->earDirt()->opacity(), 255 - 50);
  // 241 rubs in all pass 98 %: the bar shows 100 and the step ends.
  rubOn(430, 420, 190);
  EXPECT_EQ(doc()->step(), 3);
  rubOn(430, 420, 1);
  EXPECT_EQ(doc()->step(), 4);
  EXPECT_EQ(bar(), 100);
  EXPECT_EQ(doc()->earTool().state, DoctorLevel::kEarDone);
  up();
}

// ---- the eye and the heart -------------------------------------------------------------------

TEST_F(Doctor, ThreeDropsClearTheRedEyeAndTheBottleGoesToItsOwnSpot) {
  reach(5);
  eng::Node* bottle = doc()->bottleTool().inHand;
  EXPECT_TRUE(near(bottle->position(), {673, 137}));
  EXPECT_EQ(doc()->eyePopUp()->scale(), 1);
  drag(673, 137, 497, 566, 0.2);
  EXPECT_EQ(doc()->bottleTool().state, DoctorLevel::kDropping);
  EXPECT_TRUE(near(bottle->position(), {466, 803}));
  wait(0.3);
  const double t0 = timeOf("play \"Oskel_drop.mp3\"") - 0.2;  // the first drop comes 0.2 s after
  ASSERT_GE(t0, 0);
  struct Look {
    double at;
    int redEye;
  };
  for (Look l : {Look{1.3 - 0.05, 255}, {1.3 + 0.05, 170}, {2.6 + 0.05, 85}, {3.9 + 0.05, 0}}) {
    waitUntil(t0 + l.at);
    EXPECT_EQ(doc()->redEye()->opacity(), l.redEye) << "at " << l.at;
  }
  waitUntil(t0 + 5.4 + 0.5 + 2 * kFrame);
  EXPECT_TRUE(near(bottle->position(), {673, 137}));
  waitUntil(t0 + 6.5 + 1.0 + 2 * kFrame);
  EXPECT_TRUE(near(bottle->position(), {1200, 137}));
  waitUntil(t0 + 6.5 + 1.5 + 2 * kFrame);
  EXPECT_EQ(doc()->eyePopUp()->scale(), 0);
  EXPECT_EQ(doc()->step(), 6);
}

TEST_F(Doctor, TheHeartBeatsForFiveSecondsAndStopsWithItsSound) {
  reach(6);
  clearTrace();
  drag(kSlotX, kSlotY, 490, 355);
  const double t0 = timeOf("intersect.mp3");
  ASSERT_GE(t0, 0);
  EXPECT_TRUE(near(doc()->stethoscopeTool().inHand->position(), {446, 328}));
  EXPECT_TRUE(doc()->heart()->isVisible());
  EXPECT_EQ(doc()->puppy().expression()->pictureName(), "exp2_puppyChar.png");
  waitUntil(t0 + 5 - 2 * kFrame);
  EXPECT_TRUE(doc()->heart()->isVisible());
  EXPECT_FALSE(traced("sound stop"));
  waitUntil(t0 + 5 + 2 * kFrame);
  EXPECT_FALSE(doc()->heart()->isVisible());
  EXPECT_EQ(doc()->heart()->numberOfRunningActions(), 0);
  EXPECT_TRUE(traced(stopLine(lastIdOf("heartbit.mp3"))));
  EXPECT_EQ(doc()->puppy().expression()->pictureName(), "exp1_puppyChar.png");
  // Back home, the stethoscope hides and its button shows in the tray.
  waitUntil(t0 + 5.5 + 2 * kFrame);
  EXPECT_FALSE(doc()->stethoscopeTool().inHand->isVisible());
  EXPECT_TRUE(doc()->stethoscopeTool().button->isVisible());
  EXPECT_FALSE(doc()->blankTraySlot()->isVisible());
}

// ---- the nose close-up -----------------------------------------------------------------------

TEST_F(Doctor, GermsAreCaughtInOrderOnceEachAndTheRingsMarkWhatIsLeft) {
  reach(8);
  ASSERT_EQ(doc()->nose().popUp()->scale(), 1);
  EXPECT_FALSE(doc()->puppy().face()->isVisible());
  down(kSlotX, kSlotY);
  frames(1);
  // Picked up: a spinning ring on each germ.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(doc()->ringNode(k)->isVisible()) << "ring " << k;
    EXPECT_TRUE(near(doc()->ringNode(k)->position(), doc()->nose().germ(k)->position()));
  }
  // Between germs 1 and 4 the tip covers both: the first in order is caught.
  eng::Vec2 g1 = doc()->nose().germ(1)->position(), g4 = doc()->nose().germ(4)->position();
  move((g1.x + g4.x) / 2 + 100, (g1.y + g4.y) / 2 - 31);
  ASSERT_TRUE(doc()->pluckerTool().hitBox()->meetsInWorld(doc()->nose().germ(4)));
  EXPECT_EQ(doc()->caughtGerm(), 1);
  EXPECT_EQ(doc()->nose().germ(1)->scale(), 0);
  EXPECT_EQ(doc()->nose().germ(4)->scale(), 1);
  EXPECT_FALSE(doc()->ringNode(1)->isVisible());
  EXPECT_TRUE(doc()->ringNode(4)->isVisible());
  // The plate comes with the first germ, and the pointer hops beside it a second later.
  wait(1.0 + 2 * kFrame);
  EXPECT_TRUE(near(doc()->plate()->position(), {147, 93}));
  EXPECT_TRUE(doc()->arrowNode(1)->isVisible());
  EXPECT_TRUE(near(doc()->arrowNode(1)->position(), {147, 93}, 10.5f))  // hopping on the plate
      << doc()->arrowNode(1)->position().x << " " << doc()->arrowNode(1)->position().y;
  // Over another germ with one in the plucker: nothing more is caught.
  move((g1.x + g4.x) / 2 + 100, (g1.y + g4.y) / 2 - 31 + 1);
  EXPECT_EQ(doc()->caughtGerm(), 1);
  EXPECT_EQ(count("germs_out_2.mp3"), 1);
  move(247, 62);
  EXPECT_EQ(doc()->germsDropped(), 1);
  EXPECT_TRUE(doc()->plateGerm(1)->isVisible());
  EXPECT_FALSE(doc()->arrowNode(1)->isVisible());
  up();
  wait(0.6);
  // The caught germ cannot be caught again: with the tip on its old spot nothing happens.
  down(kSlotX, kSlotY);
  frames(1);
  EXPECT_FALSE(doc()->ringNode(1)->isVisible());
  EXPECT_TRUE(doc()->ringNode(2)->isVisible());
  move(g1.x - 60 + 100, g1.y + 20 - 31);  // the tip on germ 1's spot, clear of germ 4
  ASSERT_FALSE(doc()->pluckerTool().hitBox()->meetsInWorld(doc()->nose().germ(4)));
  EXPECT_EQ(doc()->caughtGerm(), 0);
  // The plate does not come again with the next germ.
  clearTrace();
  eng::Vec2 f = fingerOnGerm(2);
  move(f.x, f.y);
  EXPECT_EQ(doc()->caughtGerm(), 2);
  wait(1);
  EXPECT_EQ(count("plate_Come.mp3"), 0);
  EXPECT_FALSE(doc()->arrowNode(1)->isVisible());
  up();
}

TEST_F(Doctor, APluckerLetGoWithAGermPutsTheGermBackSilently) {
  reach(8);
  down(kSlotX, kSlotY);
  eng::Vec2 f = fingerOnGerm(1);
  const eng::Vec2 home = doc()->nose().germ(1)->position();
  move(f.x, f.y);
  ASSERT_EQ(doc()->caughtGerm(), 1);
  EXPECT_EQ(picture(doc()->pluckerTool().inHand), "plucker_nose_1.png");
  move(500, 800);
  clearTrace();
  up();
  EXPECT_EQ(doc()->caughtGerm(), 0);
  EXPECT_EQ(doc()->nose().germ(1)->scale(), 1);
  EXPECT_TRUE(near(doc()->nose().germ(1)->position(), home));
  EXPECT_EQ(picture(doc()->pluckerTool().inHand), "plucker_nose.png");
  for (int n = 1; n <= 20; ++n) EXPECT_FALSE(doc()->ringNode(n)->isVisible()) << "ring " << n;
  EXPECT_FALSE(traced("sound play"));  // no return sound
  // Out of reach while it flies home; then it can be taken again.
  tap(kSlotX, kSlotY);
  EXPECT_NE(doc()->pluckerTool().state, 1);
  wait(0.5 + kFrame);
  EXPECT_EQ(doc()->pluckerTool().state, 0);
  EXPECT_TRUE(doc()->pluckerTool().button->isVisible());
  // The hint comes back while no germ is on the plate.
  EXPECT_TRUE(doc()->hintHand()->isVisible());
  // All four germs still finish the step.
  pluckAll();
  EXPECT_EQ(doc()->step(), 9);
}

TEST_F(Doctor, TheStickTurnsDirtyAtFortyFivePercentAndNeedsBothSpots) {
  reach(9);
  // The tip (33 left, 91 up) on dirt 1 only.
  eng::Sprite* d1 = doc()->nose().dirt(1);
  eng::Sprite* d2 = doc()->nose().dirt(2);
  down(kSlotX, kSlotY);
  frames(1);
  EXPECT_TRUE(doc()->ringNode(1)->isVisible());
  EXPECT_TRUE(doc()->ringNode(2)->isVisible());
  const float fx = d1->position().x + 33 - 60, fy = d1->position().y - 91;
  move(fx, fy);
  ASSERT_TRUE(doc()->stickTool().hitBox()->meetsInWorld(d1));
  ASSERT_FALSE(doc()->stickTool().hitBox()->meetsInWorld(d2));
  EXPECT_FALSE(doc()->ringNode(1)->isVisible());
  EXPECT_TRUE(doc()->ringNode(2)->isVisible());
  rubOn(fx, fy, 219);  // 220 rubs: 44.9 %
  EXPECT_EQ(picture(doc()->stickTool().inHand), "1_Stick_Nose.png");
  rubOn(fx, fy, 1);
  EXPECT_EQ(picture(doc()->stickTool().inHand), "2_Stick_Nose.png");
  rubOn(fx, fy, 100);
  EXPECT_EQ(d1->opacity(), 0);
  EXPECT_EQ(d2->opacity(), 255);
  EXPECT_EQ(doc()->step(), 9);
  rubOn(412, 399, 245);
  EXPECT_EQ(doc()->step(), 10);
  EXPECT_EQ(bar(), 100);
  up();
}

TEST_F(Doctor, TheTrimmersSoundRestartsAtMostEveryFourSecondsAndStopsWithIt) {
  reach(10);
  clearTrace();
  down(kSlotX, kSlotY);
  EXPECT_EQ(doc()->toolTip()->scale(), 3);
  // One move a frame on hair 1 only, with the tip far left of hair 2.
  eng::Vec2 h1 = doc()->nose().hair(1)->position();
  const float fx = h1.x + 3 - 200, fy = h1.y - 80;
  for (int i = 0; i < 300; ++i) {
    move(fx + static_cast<float>(i % 2), fy);
    frames(1);
  }
  ASSERT_FALSE(doc()->trimmerTool().hitBox()->meetsInWorld(doc()->nose().hair(2)));
  EXPECT_EQ(doc()->nose().hair(1)->opacity(), 0);
  EXPECT_TRUE(doc()->cutHairs()->isVisible());
  std::vector<double> plays;
  for (const auto& l : lines)
    if (l.find("\"Trimmer copy.mp3\"") != std::string::npos) plays.push_back(std::stod(l));
  ASSERT_EQ(plays.size(), 2u);  // 245 rubs in 4.1 s
  EXPECT_NEAR(plays[1] - plays[0], 4.02, 1.5 * kFrame);
  // Let go: the sound, the pacing and the cut hairs stop; the hint does not come back once a
  // hair is gone.
  up();
  EXPECT_TRUE(traced(stopLine(lastIdOf("Trimmer copy.mp3"))));
  EXPECT_EQ(doc()->timer()->numberOfRunningActions(), 0);
  EXPECT_FALSE(doc()->cutHairs()->isVisible());
  EXPECT_EQ(count("general_tools_back.mp3"), 1);
  wait(2);
  EXPECT_FALSE(doc()->hintHand()->isVisible());
  trimHairs();
  EXPECT_EQ(doc()->step(), 11);
}

// ---- the scale and the height board ----------------------------------------------------------

TEST_F(Doctor, TheScaleCountsOneToSixteenEveryPointTwoSecondsAndStaysOnSixteen) {
  reach(12);
  EXPECT_TRUE(doc()->arrowNode(1)->isVisible());
  clearTrace();
  tap(kSlotX, kSlotY);
  const double touched = timeOf("toolPickUp.mp3");
  ASSERT_GE(touched, 0);
  EXPECT_TRUE(doc()->scalePicture()->isVisible());
  EXPECT_FALSE(doc()->puppy().face()->isVisible());  // the copy stands in for the puppy
  const double start = touched + 1.5;
  for (int n = 1; n <= 16; ++n) {
    waitUntil(start + 0.2 * n + 2 * kFrame);
    EXPECT_EQ(doc()->scaleDisplay()->string(), std::to_string(n)) << "tick " << n;
  }
  wait(0.5);
  EXPECT_EQ(doc()->scaleDisplay()->string(), "16");
  EXPECT_EQ(doc()->weightCount(), 0);  // a new weighing would count from 1
  EXPECT_FALSE(doc()->isScheduled("WeightMachineDigit"));
  EXPECT_EQ(count("fever_check.mp3"), 16);
  waitUntil(start + 4.0 + 2 * kFrame);
  EXPECT_FALSE(doc()->scalePicture()->isVisible());
  EXPECT_FALSE(doc()->scaleDisplay()->isVisible());
  EXPECT_EQ(doc()->step(), 14);
}

TEST_F(Doctor, TheHeightButtonLeavesAtOnceWhileTheMeasuringGoesOn) {
  reach(14);
  ASSERT_TRUE(near(doc()->heightButton()->position(), {kSlotX, kSlotY}));
  clearTrace();
  tap(kSlotX, kSlotY);
  const double t0 = timeOf("toolPickUp.mp3");
  ASSERT_GE(t0, 0);
  waitUntil(t0 + 1.0 + 2 * kFrame);
  EXPECT_TRUE(near(doc()->heightButton()->position(), {1200, 89}));
  EXPECT_TRUE(doc()->heightBoard()->isVisible());
  waitUntil(t0 + 4.0 + 2 * kFrame);
  EXPECT_TRUE(near(doc()->heightBar()->position(), {399, 707}));
  waitUntil(t0 + 5.5 - 2 * kFrame);
  EXPECT_TRUE(doc()->heightBoard()->isVisible());
  waitUntil(t0 + 5.5 + 2 * kFrame);
  EXPECT_FALSE(doc()->heightBoard()->isVisible());
  EXPECT_FALSE(doc()->heightBar()->isVisible());
  EXPECT_EQ(count("cheer.mp3"), 0);
  waitUntil(t0 + 6.0 + 2 * kFrame);
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_EQ(doc()->puppyCopy()->scale(), 1);
  // Touching the tray again does nothing more.
  tap(kSlotX, kSlotY);
  wait(1);
  EXPECT_EQ(count("toolPickUp.mp3"), 1);
}
