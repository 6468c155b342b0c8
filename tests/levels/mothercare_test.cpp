// Mother care played the way a child plays it: treats dragged from the tray to her mouth, plate
// items taken one by one in any order, tools let go halfway, the feather rubbed over her feet in
// the pop-up, the back key and the app going away in the middle of it all.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "levels/mothercare/FootMassagePopUp.h"
#include "levels/mothercare/MotherCareLevel.h"
#include "tests/game/GameFixture.h"

namespace {

using Level = MotherCareLevel;

constexpr eng::Vec2 kMouth{465, 557};      // the hint's end at her mouth
constexpr eng::Vec2 kMusicSpot{458, 229};
constexpr eng::Vec2 kFeet{415, 423};
constexpr eng::Vec2 kNowhere{640, 560};    // open space right of the mother
constexpr eng::Vec2 kBesideFeet{700, 300};  // in the pop-up, the feather off the feet
constexpr eng::Vec2 kPlace[5] = {{}, {560, 944}, {655, 799}, {655, 635}, {560, 486}};
constexpr eng::Vec2 kNo{636, 80};          // the exit pop-up's buttons
constexpr eng::Vec2 kYes{132, 80};
constexpr eng::Vec2 kMenu{197, 951};
constexpr double kSlack = 1.5 / 60;

class MotherCare : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openLevel(3);
    level = layerAs<Level>();
    ASSERT_NE(level, nullptr);
    start = now();
  }

  // ---- playing ---------------------------------------------------------------------------
  void press(eng::Vec2 p) {
    down(p.x, p.y);
    finger = p;
    frames(1);
  }
  // The finger slides to `p` in `n` moves, one a frame.
  void slideTo(eng::Vec2 p, int n = 12) {
    eng::Vec2 from = finger;
    for (int i = 1; i <= n; ++i) {
      finger = from + (p - from) * (static_cast<float>(i) / n);
      move(finger.x, finger.y);
      frames(1);
    }
  }
  // Slides the finger to `p` and gives the time of the move on which `done` first held (the
  // moment the game reacted), or -1.
  template <class Done>
  double slideUntil(eng::Vec2 p, Done done, int n = 12) {
    eng::Vec2 from = finger;
    double at = -1;
    for (int i = 1; i <= n; ++i) {
      finger = from + (p - from) * (static_cast<float>(i) / n);
      move(finger.x, finger.y);
      if (at < 0 && done()) at = now();
      frames(1);
    }
    return at;
  }
  void lift() {
    up();
    frames(1);
  }
  // Strokes back and forth around `at`, one a frame, until `done` or `limit` strokes.
  template <class Done>
  int strokeAt(eng::Vec2 at, Done done, int limit = 400) {
    int n = 0;
    for (; n < limit && !done(); ++n) {
      move(at.x + (n % 2 ? 4.f : -4.f), at.y);
      frames(1);
    }
    return n;
  }
  FoodPlate const& plateOf(int step) const {
    return step == Level::kFruit ? level->fruitPlate() : level->fastFoodPlate();
  }
  // Touches the plate's button and waits until its items can be taken, all four landed.
  void openPlate() {
    waitUnlocked();
    press(kSlot);
    lift();
    waitUnlocked();
    const FoodPlate& plate = plateOf(level->step());
    for (int i = 0; i < 60 && !plate.hasLanded(FoodPlate::kItems); ++i) frames(1);
  }
  void eatItem(int k) {
    waitUnlocked();
    press(kPlace[k]);
    slideTo(kMouth);
    lift();
  }
  // Plays the current step to its end (the treat taken, brought to its target, finished).
  void finishStep() {
    int step = level->step();
    waitUnlocked();
    switch (step) {
      case Level::kFruit:
      case Level::kFastFood:
        openPlate();
        for (int k = 1; k <= 4; ++k) eatItem(k);
        break;
      case Level::kFeather:
        press(kSlot);
        slideTo(kFeet);
        strokeAt(kFeet, [&] { return level->step() != step; });
        lift();
        break;
      default:
        press(kSlot);
        slideTo(step == Level::kMusic ? kMusicSpot : step == Level::kOil ? kFeet : kMouth);
        lift();
    }
    ASSERT_EQ(level->step(), step + 1) << "step " << step << " did not end";
  }
  void playTo(int step) {
    while (level->step() < step && !HasFatalFailure()) finishStep();
    waitUnlocked();
  }

  // ---- looking ---------------------------------------------------------------------------
  // Times of the trace lines that contain `part`, from `after` on.
  std::vector<double> timesOf(std::string_view part, double after = 0) const {
    std::vector<double> out;
    for (const auto& l : lines) {
      double t = std::stod(l);
      // Stamps are rounded to the millisecond.
      if (t >= after - 0.0015 && withoutTime(l).find(part) != std::string_view::npos) out.push_back(t);
    }
    return out;
  }
  double firstAfter(double t, std::string_view part) const {
    auto ts = timesOf(part, t);
    return ts.empty() ? -1 : ts.front();
  }
  std::vector<double> praisesAfter(double t) const {
    std::vector<double> out;
    for (const auto& v : kPraiseVoices)
      for (double p : timesOf(played(v), t)) out.push_back(p);
    std::sort(out.begin(), out.end());
    return out;
  }
  int pickUps() const { return count("toolPickUp.mp3"); }
  std::string face() const { return level->expressionPicture()->pictureName(); }
  bool handShows() const { return level->hintHand()->isVisible(); }

  Level* level = nullptr;
  double start = 0;
  eng::Vec2 finger;
};

TEST_F(MotherCare, TheSolutionScriptPlaysTheLevelToItsEnd) {
  std::string text = readQa("mothercare.txt");
  ASSERT_FALSE(text.empty()) << "qa/mothercare.txt";
  boot();  // from launch, as `corvalis --script qa/mothercare.txt` plays it
  auto result = play(text);
  EXPECT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
  EXPECT_TRUE(traced("scene MummyCare_View"));
  level = layerAs<Level>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->step(), Level::kFinished);
  EXPECT_EQ(shared::levelNumber, 3);
  EXPECT_TRUE(traced(played("cheer.mp3")));
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
}

// The glass slides in from 1 s to 2 s; nothing can be taken before the unlock at 1.6 s. A finger
// put down on it while it slides, and held there past the unlock, takes nothing either: the
// glass would otherwise be in a hand that the lock no longer lets move or let go.
TEST_F(MotherCare, NothingCanBeTakenBeforeTheFirstUnlock) {
  EXPECT_EQ(level->touchLock(), TouchLock::Shut);
  wait(1.2);
  press({level->juiceTool().button->position().x, 89});
  double unlocked = -1;
  for (int i = 0; i < 36; ++i) {  // held on past the unlock, following the glass
    move(level->juiceTool().button->position().x, 89);
    if (unlocked < 0 && level->touchLock() == TouchLock::Open) unlocked = now();
    frames(1);
  }
  EXPECT_NEAR(unlocked - start, 1.6, kSlack);
  EXPECT_NEAR(timeOf(played("plate_Come.mp3")) - start, 1.6, kSlack);
  EXPECT_EQ(level->juiceTool().state, Level::kReady);
  lift();
  EXPECT_EQ(pickUps(), 0);
  press(kSlot);
  EXPECT_EQ(level->juiceTool().state, Level::kInHand);
}

// Each treat's reward, praise and the next tool come on its own timeline from the moment it
// reaches its target; the lock stays set all along, until 0.6 s after the next tool comes.
TEST_F(MotherCare, EachTreatRewardsAndMovesOnOnItsOwnTimeline) {
  struct Row {
    int step;
    eng::Vec2 target;
    std::string startSound;  // played on contact or soon after
    double rewardAt;         // the burst and the praise
    std::string burst;
    double nextComesAt;      // bringTool of the next step
    double plateSoundAt;     // sendToolBack's sound; 0: none
  };
  const Row rows[] = {
      {Level::kJuice, kMouth, played("drink_syrup.mp3"), 3.0, played("particals_large.mp3"), 5.0, 4.4},
      {Level::kLemon, kMouth, played("drink_syrup.mp3"), 3.5, played("particals_large.mp3"), 5.5, 4.9},
      {Level::kMusic, kMusicSpot, played("princess_bg.mp3"), 5.2, played("particals_large.mp3"), 8.0, 0},
      {Level::kOil, kFeet, played("drop copy.mp3"), 1.0, played("particle_Small.mp3"), 3.5, 2.9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("step " + std::to_string(r.step));
    playTo(r.step);
    press(kSlot);
    double contact = -1;
    eng::Vec2 from = finger;
    for (int i = 1; i <= 20 && contact < 0; ++i) {
      finger = from + (r.target - from) * (i / 20.f);
      move(finger.x, finger.y);
      if (level->step() != r.step) contact = now();
      frames(1);
    }
    ASSERT_GT(contact, 0);
    lift();
    wait(r.nextComesAt + 1);
    double begins = firstAfter(contact, r.startSound);
    EXPECT_GE(begins, contact - 0.0015);
    EXPECT_LE(begins, contact + 0.5 + kSlack);
    EXPECT_NEAR(firstAfter(contact, r.burst) - contact, r.rewardAt, kSlack);
    auto praises = praisesAfter(contact);
    ASSERT_FALSE(praises.empty());
    EXPECT_NEAR(praises.front() - contact, r.rewardAt, kSlack);
    auto plates = timesOf(played("plate_Come.mp3"), contact);
    ASSERT_FALSE(plates.empty());
    if (r.plateSoundAt > 0) {
      EXPECT_NEAR(plates[0] - contact, r.plateSoundAt, kSlack);
      ASSERT_GE(plates.size(), 2u);
      plates.erase(plates.begin());
    }
    EXPECT_NEAR(plates[0] - contact, r.nextComesAt + 0.6, kSlack);  // the next tool's sound
    // No pick-up was possible all this time: the lock came off with the next tool.
    EXPECT_EQ(level->touchLock(), TouchLock::Open);
  }
}

TEST_F(MotherCare, DrinksLoopWhileDrunkAndStopWithTheBurst) {
  playTo(Level::kJuice);
  press(kSlot);
  slideTo(kMouth);
  lift();
  auto loops = traceWith(played("drink_syrup.mp3"));
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_NE(loops[0].find(" loop"), std::string::npos);
  unsigned id = idIn(loops[0]);
  EXPECT_EQ(face(), "laugh.png");
  wait(3.0);
  EXPECT_TRUE(traced(stopLine(id)));
  EXPECT_EQ(face(), "sad.png");
  // The glass is back in the tray, its drinking frames played out.
  wait(0.6);
  EXPECT_TRUE(level->juiceTool().button->isVisible());
  EXPECT_FALSE(level->juiceTool().inHand->isVisible());
  EXPECT_FALSE(level->blankTraySlot()->isVisible());
}

// A tool let go off its target flies home and can be taken again 0.6 s later; the hint comes
// back; the step still ends when the tool is brought to its target.
TEST_F(MotherCare, EveryToolLetGoGoesHomeAndCanBeTakenAgainAfter0_6s) {
  struct Row {
    int step;
    const Tool& (Level::*tool)() const;
    eng::Vec2 hintTo;
  };
  const Row rows[] = {
      {Level::kJuice, &Level::juiceTool, kMouth},
      {Level::kLemon, &Level::lemonTool, kMouth},
      {Level::kMusic, &Level::musicTool, {517, 215}},
      {Level::kOil, &Level::oilTool, kFeet},
      {Level::kFeather, &Level::featherTool, kFeet},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("step " + std::to_string(r.step));
    playTo(r.step);
    const Tool& t = (level->*r.tool)();
    press(kSlot);
    slideTo(kNowhere);
    ASSERT_EQ(t.state, Level::kInHand);
    EXPECT_FALSE(handShows());
    int before = count("general_tools_back.mp3");
    up();
    double released = now();
    frames(1);
    EXPECT_EQ(count("general_tools_back.mp3"), before + 1);
    EXPECT_EQ(t.state, Level::kReady);
    int taken = pickUps();
    while (now() - released < 0.55) {
      tap(kSlot.x, kSlot.y);
      frames(2);
    }
    EXPECT_EQ(pickUps(), taken) << "taken again before the lock came off";
    waitUnlocked();
    EXPECT_NEAR(now() - released, 0.6, kSlack);
    // Home, with the hint from the tray again.
    EXPECT_NEAR(t.inHand->position().x, 629, 0.5);
    EXPECT_EQ(t.inHand->isVisible(), t.selfButton());
    if (!t.selfButton()) {
      EXPECT_TRUE(t.button->isVisible());
    }
    frames(6);
    EXPECT_TRUE(handShows());
    wait(1.0);
    EXPECT_NEAR(level->hintHand()->position().x, r.hintTo.x, 1);
    EXPECT_NEAR(level->hintHand()->position().y, r.hintTo.y, 1);
    finishStep();
    if (HasFatalFailure()) return;
  }
}

// The plate button stays in the tray, dimmed; its items fly out one after the other and can be
// taken only once the lock is off (2.1 s) and each has landed on its place.
TEST_F(MotherCare, APlatesItemsCanBeTakenOnlyOnceTheyHaveLanded) {
  playTo(Level::kFruit);
  const FoodPlate& plate = level->fruitPlate();
  frames(70);  // the arrow hops by the tray
  EXPECT_TRUE(level->arrowNode(1)->isVisible());
  press(kSlot);
  lift();
  double opened = now() - 2 * kFrame;
  EXPECT_EQ(plate.state(), FoodPlate::kOpening);
  EXPECT_EQ(plate.button()->opacity(), 150);
  EXPECT_FALSE(level->arrowNode(1)->isVisible());
  // The first item is down at 1 s, but the lock holds until 2.1 s.
  wait(1.9 - (now() - opened));
  press(kPlace[1]);
  lift();
  EXPECT_EQ(plate.state(), FoodPlate::kOpening);
  waitUnlocked();
  EXPECT_NEAR(now() - opened, 2.1, kSlack);
  EXPECT_EQ(plate.state(), FoodPlate::kItemsReady);
  EXPECT_TRUE(handShows());
  // The fourth is still in the air until 2.5 s: a touch right on it takes nothing.
  ASSERT_FALSE(plate.hasLanded(4));
  eng::Vec2 flying = plate.item(4)->position();
  press(flying);
  lift();
  EXPECT_EQ(plate.state(), FoodPlate::kItemsReady);
  wait(2.5 - (now() - opened) + kFrame);
  EXPECT_TRUE(plate.hasLanded(4));
  EXPECT_NEAR(plate.item(4)->position().x, kPlace[4].x, 0.5);
  EXPECT_NEAR(plate.item(4)->position().y, kPlace[4].y, 0.5);
  EXPECT_NEAR(plate.item(4)->rotation(), 720, 0.01);
  EXPECT_EQ(plate.item(4)->localZOrder(), 10);
  press(kPlace[4]);
  EXPECT_EQ(plate.state(), FoodPlate::kItemInHand);
  EXPECT_EQ(plate.chosen(), 4);
  EXPECT_EQ(plate.item(4)->pictureName(), "button_blank.png");
  EXPECT_EQ(plate.item(4)->opacity(), 150);
  EXPECT_EQ(timesOf(played("button_press.mp3"), opened).size(), 4u);
}

// Either plate ends only with its fourth item, in whatever order the child feeds them; an eaten
// item is a dimmed blank that cannot be taken again.
TEST_F(MotherCare, APlateEndsOnlyWithItsFourthItemInAnyOrder) {
  struct Row {
    int step;
    std::vector<int> order;
    const char* whole;  // the first item's plate picture
  };
  const Row rows[] = {
      {Level::kFruit, {3, 1, 4, 2}, "1_fruitPanel.png"},
      {Level::kFastFood, {4, 3, 2, 1}, "1_fastFoodPanel.png"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("step " + std::to_string(r.step));
    playTo(r.step);
    const FoodPlate& plate = plateOf(r.step);
    openPlate();
    EXPECT_EQ(plate.item(1)->pictureName(), r.whole);
    for (size_t i = 0; i < r.order.size(); ++i) {
      int k = r.order[i];
      waitUnlocked();
      // An item eaten before is only a blank tile now.
      if (i > 0) {
        int was = r.order[i - 1];
        press(kPlace[was]);
        lift();
        EXPECT_EQ(plate.state(), FoodPlate::kItemsReady);
        EXPECT_EQ(plate.item(was)->pictureName(), "button_blank.png");
      }
      press(kPlace[k]);
      double eaten = slideUntil(kMouth, [&] { return plate.state() != FoodPlate::kItemInHand; });
      ASSERT_GT(eaten, 0);
      lift();
      EXPECT_EQ(plate.eaten(), i + 1 < 4 ? static_cast<int>(i + 1) : 5);
      EXPECT_EQ(face(), "laugh.png");
      EXPECT_EQ(level->step(), i + 1 < 4 ? r.step : r.step + 1);
      if (i + 1 < 4) {
        wait(1.0 - (now() - eaten) + kSlack);
        EXPECT_EQ(face(), "sad.png");
        EXPECT_EQ(plate.state(), FoodPlate::kItemsReady);
        EXPECT_EQ(level->touchLock(), TouchLock::Shut);  // until 1.1 s
        waitUnlocked();
        EXPECT_NEAR(now() - eaten, 1.1, kSlack);
      }
    }
    // The blanks fly back into the tray one by one; the button leaves 2.5 s after.
    double ended = timesOf(played("Eating.mp3")).back();
    wait(1.0 + 2.5 + 1.1 - (now() - ended));
    for (int k = 1; k <= 4; ++k) {
      EXPECT_NEAR(plate.item(k)->position().x, kSlot.x, 0.5);
      EXPECT_EQ(plate.item(k)->scale(), 0);
    }
    EXPECT_NEAR(plate.button()->position().x, 1200, 0.5);
    auto plates = timesOf(played("plate_Come.mp3"), ended);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_NEAR(plates[0] - ended, 1.0 + 0.4, kSlack);
    EXPECT_NEAR(plates[1] - ended, 1.0 + 2.5 + 0.6, kSlack);
  }
}

// A plate item let go away from her mouth goes back to its place and can be chosen again; the
// hint comes back for it only while nothing has been eaten from the plate.
TEST_F(MotherCare, AnItemLetGoGoesBackToItsPlaceAndTheHintOnlyUntilTheFirstBite) {
  playTo(Level::kFruit);
  const FoodPlate& plate = level->fruitPlate();
  openPlate();
  press(kPlace[2]);
  slideTo(kNowhere);
  EXPECT_EQ(plate.item(2)->opacity(), 150);
  up();
  double released = now();
  frames(1);
  EXPECT_TRUE(traced(played("general_tools_back.mp3")));
  EXPECT_EQ(plate.state(), FoodPlate::kItemsReady);
  wait(0.5 - 3 * kFrame);
  EXPECT_EQ(plate.item(2)->pictureName(), "button_blank.png");
  frames(3);
  EXPECT_EQ(plate.item(2)->pictureName(), "2_fruitPanel.png");
  EXPECT_EQ(plate.item(2)->opacity(), 255);
  EXPECT_FALSE(plate.tool(2).inHand->isVisible());
  EXPECT_TRUE(handShows());
  waitUnlocked();
  EXPECT_NEAR(now() - released, 0.6, kSlack);
  // The same item again, this time eaten; then a miss with another brings no hint.
  eatItem(2);
  EXPECT_EQ(plate.eaten(), 1);
  waitUnlocked();
  press(kPlace[1]);
  slideTo(kNowhere);
  lift();
  wait(2.0);
  EXPECT_FALSE(handShows());
  EXPECT_EQ(plate.item(1)->pictureName(), "1_fruitPanel.png");
  for (int k : {1, 3, 4}) eatItem(k);
  EXPECT_EQ(level->step(), Level::kLemon);
}

// The music is aimed with its ring, which goes with the finger: she laughs from then on, through
// the whole massage.
TEST_F(MotherCare, AfterTheMusicTheFaceKeepsLaughingUntilTheEnd) {
  playTo(Level::kMusic);
  press(kSlot);
  slideTo({700, 60}, 3);  // away from the target first
  EXPECT_EQ(level->step(), Level::kMusic);
  EXPECT_NEAR(level->musicPointer()->position().x, 700, 0.01);
  EXPECT_NEAR(level->musicPointer()->position().y, 60, 0.01);
  slideTo(kMusicSpot);
  lift();
  ASSERT_EQ(level->step(), Level::kOil);
  wait(0.2 + kSlack);
  EXPECT_TRUE(level->musicNotes()->isVisible());
  wait(5.0);
  EXPECT_FALSE(level->musicNotes()->isVisible());
  for (int step = Level::kOil; step <= Level::kFeather; ++step) {
    EXPECT_EQ(face(), "laugh.png");
    finishStep();
    EXPECT_EQ(face(), "laugh.png");
  }
}

// The pop-up opens over the scene after the music and closes after the feather: it is at scale
// 0 before, 1 from before the oil can be taken to the end of the rubbing, 0 again after.
TEST_F(MotherCare, ThePopUpCoversTheSceneFromTheOilToTheEndOfTheFeather) {
  playTo(Level::kMusic);
  FootMassagePopUp* popUp = level->popUp();
  EXPECT_EQ(popUp->scale(), 0);
  press(kSlot);
  double done = slideUntil(kMusicSpot, [&] { return level->step() != Level::kMusic; });
  lift();
  wait(6.0 + 1.0 - (now() - done) - kSlack);
  EXPECT_EQ(popUp->scale(), 0);
  wait(1.0 + 2 * kSlack);
  EXPECT_EQ(popUp->scale(), 1);
  EXPECT_NEAR(firstAfter(done, played("open_the_popup.mp3")) - done, 7.0, kSlack);
  // The oil comes into the pop-up's own tray; the lock only lets go once it is fully open.
  EXPECT_TRUE(popUp->oilButton()->isVisible());
  waitUnlocked();
  EXPECT_NEAR(now() - done, 8.6, kSlack);
  finishStep();
  waitUnlocked();
  EXPECT_FALSE(popUp->oilInHand()->isVisible());
  EXPECT_EQ(popUp->scale(), 1);
  EXPECT_TRUE(popUp->feather()->isVisible());
  EXPECT_NEAR(popUp->oilButton()->position().x, 1200, 0.5);
  finishStep();
  double clean = timesOf(played("particals_large.mp3")).back();  // the feet's bursts
  wait(1.0 + 1.0 - (now() - clean) - kSlack);
  EXPECT_EQ(popUp->scale(), 1);
  wait(1.0 + 2 * kSlack);
  EXPECT_EQ(popUp->scale(), 0);
  EXPECT_FALSE(popUp->feather()->isVisible());
}

// The three layers of dirt lie on top of each other: 245 strokes clear all three in one move,
// with a burst each and one praise for the three (a praise scheduled while another waits
// replaces it). The massage sound starts at most every 1.41 s however fast she is rubbed, and
// stops when the feet are clean.
TEST_F(MotherCare, TheFeatherRubsTheFeetCleanTogetherAtItsOwnPace) {
  playTo(Level::kFeather);
  FootMassagePopUp* popUp = level->popUp();
  press(kSlot);
  slideTo(kBesideFeet, 4);
  double rubbing = now();
  int strokes = strokeAt(kFeet, [&] { return level->step() != Level::kFeather; });
  double clean = now() - kFrame;
  EXPECT_EQ(strokes, 245) << "each layer needs 245 strokes";
  for (int i = 1; i <= FootMassagePopUp::kFeet; ++i) EXPECT_EQ(popUp->foot(i)->opacity(), 0);
  EXPECT_EQ(timesOf(played("particals_large.mp3"), clean).size(), 3u);
  EXPECT_EQ(popUp->oilDrop()->opacity(), 0);
  EXPECT_NEAR(popUp->meterPointer()->position().x, 257 + 3 * 245 * 0.34f, 0.05);
  auto massages = timesOf(played("spa_massage.mp3"), rubbing - kFrame);
  ASSERT_GE(massages.size(), 2u);
  for (size_t i = 1; i < massages.size(); ++i)
    EXPECT_GE(massages[i] - massages[i - 1], 1.41 - kSlack);
  EXPECT_TRUE(traced(stopLine(lastIdOf("spa_massage.mp3"))));
  wait(0.5);
  auto praises = praisesAfter(clean);
  ASSERT_EQ(praises.size(), 1u);
  EXPECT_NEAR(praises[0] - clean, 0.1, kSlack);
  // The feather goes back into the tray and stays in sight until the pop-up takes it away.
  lift();
  EXPECT_TRUE(popUp->feather()->isVisible());
  EXPECT_NEAR(popUp->feather()->position().x, kSlot.x, 0.5);
  EXPECT_EQ(level->featherTool().state, Level::kDone);
}

// Let go halfway, the feet keep what was rubbed off and the meter its place; the next stroke
// plays the massage sound at once, and the rubbing carries on where it stopped.
TEST_F(MotherCare, LettingTheFeatherGoHalfwayKeepsTheRubbing) {
  playTo(Level::kFeather);
  FootMassagePopUp* popUp = level->popUp();
  press(kSlot);
  slideTo(kBesideFeet, 4);
  strokeAt(kFeet, [] { return false; }, 100);
  int dirt = popUp->foot(1)->opacity();
  float meter = popUp->meterPointer()->position().x;
  EXPECT_LT(dirt, 255);
  lift();
  waitUnlocked();
  EXPECT_EQ(popUp->foot(1)->opacity(), dirt);
  EXPECT_EQ(popUp->meterPointer()->position().x, meter);
  EXPECT_EQ(level->timer()->numberOfRunningActions(), 0);
  double again = now();
  press(kSlot);
  slideTo(kBesideFeet, 4);
  int strokes = strokeAt(kFeet, [&] { return level->step() != Level::kFeather; });
  EXPECT_NEAR(firstAfter(again, played("spa_massage.mp3")), again, 6 * kFrame);
  EXPECT_EQ(strokes, dirt - 10);
}

// After the last foot: the pop-up closes, she laughs again 2 s after and rests 2 s later, and
// the celebration brings the coin panel's next button.
TEST_F(MotherCare, TheLevelEndsWithALaughTheCelebrationAndTheNextButton) {
  playTo(Level::kFeather);
  finishStep();
  double clean = now() - 2 * kFrame;
  lift();
  wait(3.0 - (now() - clean) + kSlack);
  EXPECT_EQ(face(), "laugh.png");
  EXPECT_NEAR(timeOf(played("cheer.mp3")) - clean, 3.0, 2 * kSlack);
  EXPECT_NEAR(firstAfter(clean, played("open_the_popup.mp3")) - clean, 2.0, 2 * kSlack);
  EXPECT_EQ(shared::levelNumber, 3);
  EXPECT_NE(level->celebrationBurst(), nullptr);
  wait(2.0);
  EXPECT_EQ(face(), "normal.png");
  wait(1.0);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
  // Nothing more comes into the tray.
  clearTrace();
  wait(5);
  EXPECT_FALSE(traced(played("plate_Come.mp3")));
}

// Sloppy play still finishes the level: the back key and the menu with "no" while a tool is in
// hand, the app sent away and brought back in the middle of the rubbing.
TEST_F(MotherCare, TheBackKeyNoAndTheAppGoingAwayMidStepLeaveItPlayable) {
  // The juice in hand, the back key; the finger comes off under the pop-up, then "no".
  playTo(Level::kJuice);
  press(kSlot);
  slideTo(kNowhere);
  back();
  wait(0.5);
  ASSERT_TRUE(shared::exitPopUpOpen);
  lift();
  tap(kNo.x, kNo.y);
  wait(1);
  EXPECT_EQ(level->juiceTool().state, Level::kReady);
  EXPECT_TRUE(level->juiceTool().button->isVisible());
  finishStep();
  // A fruit in hand, the menu button and "no".
  playTo(Level::kFruit);
  openPlate();
  press(kPlace[1]);
  slideTo(kNowhere);
  lift();
  tap(kMenu.x, kMenu.y);
  wait(0.5);
  ASSERT_TRUE(shared::exitPopUpOpen);
  tap(kNo.x, kNo.y);
  wait(1);
  EXPECT_EQ(level->fruitPlate().item(1)->opacity(), 255);
  // The back key in the middle of the rubbing lets the feather go: the strokes that go on
  // under the pop-up rub nothing.
  playTo(Level::kFeather);
  FootMassagePopUp* popUp = level->popUp();
  press(kSlot);
  slideTo(kFeet, 4);
  strokeAt(kFeet, [] { return false; }, 30);
  back();
  wait(0.5);
  ASSERT_TRUE(shared::exitPopUpOpen);
  int dirt = popUp->foot(1)->opacity();
  strokeAt(kFeet, [] { return false; }, 30);
  EXPECT_EQ(popUp->foot(1)->opacity(), dirt);
  lift();
  tap(kNo.x, kNo.y);
  wait(1);
  EXPECT_EQ(level->featherTool().state, Level::kReady);
  EXPECT_NEAR(popUp->feather()->position().x, kSlot.x, 0.5);
  // The app sent away and brought back in the middle of the rubbing.
  press(kSlot);
  slideTo(kFeet, 4);
  strokeAt(kFeet, [] { return false; }, 60);
  session().runner().background();
  wait(2);
  session().runner().foreground();
  wait(0.5);
  strokeAt(kFeet, [&] { return level->step() != Level::kFeather; });
  lift();
  playTo(Level::kFinished);
  wait(4);
  EXPECT_EQ(sceneName(), "MummyCare_View");
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
}

// Leaving for level selection in the middle of a drink stops its loop with the level.
TEST_F(MotherCare, LeavingMidDrinkStopsTheDrinkingLoop) {
  playTo(Level::kJuice);
  press(kSlot);
  slideTo(kMouth);
  lift();
  ASSERT_EQ(level->step(), Level::kFruit);
  wait(1);
  tap(kMenu.x, kMenu.y);
  wait(0.5);
  tap(kYes.x, kYes.y);
  wait(2);
  EXPECT_EQ(sceneName(), "levelScreen");
  EXPECT_TRUE(traced("sound stopall"));
}

}  // namespace
