// The mother's check-up played the way a child plays it: tools dragged from the tray onto her,
// let go too early, the scanner rubbed in two goes, the medicines in either order, the curtain
// tapped too soon, and the level left while she cries.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/media/Label.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "levels/checkup/CheckUpLevel.h"
#include "levels/checkup/ClockPopUp.h"
#include "levels/checkup/Curtain.h"
#include "screens/ExitPopUp.h"
#include "tests/game/GameFixture.h"

namespace {

constexpr eng::Vec2 kNowhere{700, 850};  // open wall right of the mother, clear of every target
// Where each step's hint ends: where a child takes the tool.
constexpr eng::Vec2 kChest{446, 374}, kMouth{466, 559}, kArm{277, 338}, kBelly{503, 215},
    kLips{465, 560};
constexpr eng::Vec2 kMedicine[2] = {{680, 219}, {680, 314}};

class CheckUp : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openLevel(4);
    level = layerAs<CheckUpLevel>();
    ASSERT_NE(level, nullptr);
  }

  int pickUps() const { return count("toolPickUp.mp3") + count("genral_click.mp3"); }
  // The only effect of that name played so far (not if none or several) has been stopped.
  bool soundStopped(const std::string& sound) const {
    return count(sound) == 1 && (stopped(idOf(sound)) || traced("sound stopall"));
  }

  // One move a frame towards `to` from the slot, the finger down all along; stops at the frame
  // the step number moves on, or at `to`.
  void carry(eng::Vec2 from, eng::Vec2 to) {
    int step = level->step();
    down(from.x, from.y);
    frames(1);
    for (int i = 1; i <= 30 && level->step() == step; ++i) {
      move(from.x + (to.x - from.x) * i / 30, from.y + (to.y - from.y) * i / 30);
      if (hitAt < 0 && touchedTarget()) hitAt = now();
      frames(1);
    }
  }
  // The reaction of the current step has started (the tool is no longer in hand).
  bool touchedTarget() const {
    switch (level->step()) {
      case 1: return level->stethoscopeTool().state == 2;
      case 2: return level->thermometerTool().state == 2;
      case 3: return level->cuffTool().state == 2;
      case 4: return level->tubeTool().state == 2;
      case 7: return level->oxygenState() == CheckUpLevel::kMaskOn;
      default: return false;
    }
  }
  void scan(int moves) {
    for (int i = 0; i < moves && level->step() == 5; ++i) {
      move(kBelly.x + (i % 2 ? 20.f : -20.f), kBelly.y);
      frames(1);
    }
  }
  void giveMedicine(int n) {
    carry(kMedicine[n - 1], kLips);
    up();
  }

  // Plays the current step to its end (the moment the step number moves on).
  void finishStep() {
    int step = level->step();
    hitAt = -1;
    switch (step) {
      case 1: carry(kSlot, kChest); break;
      case 2: carry(kSlot, kMouth); break;
      case 3: carry(kSlot, kArm); break;
      case 4: carry(kSlot, kBelly); break;
      case 5:
        down(kSlot.x, kSlot.y);
        frames(1);
        scan(400);
        break;
      case 6:
        tap(kSlot.x, kSlot.y);
        waitUnlocked();
        giveMedicine(1);
        waitUnlocked();
        giveMedicine(2);
        break;
      case 7: carry(kSlot, kLips); break;
    }
    up();
    // The mask stays on: the last step goes on behind the curtain.
    if (step == 7) {
      ASSERT_EQ(level->oxygenState(), CheckUpLevel::kMaskOn) << "the mask did not go on";
      return;
    }
    // The thermometer's step moves on when its count is done.
    for (int i = 0; i < 5 * 60 && level->step() == step; ++i) frames(1);
    ASSERT_EQ(level->step(), step + 1) << "step " << step << " did not end";
  }
  void playTo(int step) {
    waitUnlocked();
    while (level->step() < step && level->oxygenState() == CheckUpLevel::kMaskReady &&
           !HasFatalFailure()) {
      finishStep();
      waitUnlocked();
    }
  }
  // The mask on; then the curtain, with `restFor` seconds behind it, and open again.
  void putOnMaskAndCloseCurtain() {
    playTo(7);
    ASSERT_FALSE(HasFatalFailure());
    finishStep();
    waitUnlocked();
    tap(200, 700);
  }

  CheckUpLevel* level = nullptr;
  double hitAt = -1;
};

// Nothing can be taken before the lock is cleared: not the stethoscope while it slides in, and
// no later tool from a step's success until 1.1 s after bringTool has brought the next one.
TEST_F(CheckUp, EveryToolIsOutOfReachUntilItHasSettledInTheTray) {
  wait(1.95);
  tap(kSlot.x, kSlot.y);
  EXPECT_EQ(pickUps(), 0);
  waitUnlocked();
  EXPECT_NEAR(now(), 2.1, 2.5 / 60);
  // From the reaction's start: sendToolBack's delay (plus the thermometer's 2.8 s count), then
  // bringTool 1 s later and the unlock 1.1 s after that.
  const double locked[] = {6 + 2.1, 2.8 + 2 + 2.1, 5.5 + 2.1, 3 + 2.1, 1 + 2.1, 1 + 2.1};
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    finishStep();
    if (HasFatalFailure()) return;
    // The step ends on a move (the thermometer: on the touch that starts its count).
    double from = step == 2 ? hitAt : now();
    int before = pickUps();
    while (level->touchLock() != TouchLock::Open && now() - from < 10) {
      tap(kSlot.x, kSlot.y);
      frames(3);
    }
    EXPECT_EQ(pickUps(), before) << "a tool was taken while the lock was set";
    EXPECT_NEAR(now() - from, locked[step - 1], 5.0 / 60);
  }
}

TEST_F(CheckUp, TheStethoscopeAndTheCuffAreTestedByTheRingUnderTheFinger) {
  playTo(1);
  // The stethoscope hangs from the finger; its picture reaches the chest well before the
  // finger does, but only the ring at the finger counts.
  down(kSlot.x, kSlot.y);
  frames(1);
  move(575, 378);
  frames(1);
  EXPECT_EQ(level->fingerRing()->position(), eng::Vec2(575, 378));
  ASSERT_TRUE(level->stethoscopeTool().inHand->boundingBox().intersectsRect(
      level->chestRing()->boundingBox()));
  EXPECT_EQ(level->stethoscopeTool().state, 1);
  move(kChest.x, kChest.y);
  frames(1);
  EXPECT_EQ(level->stethoscopeTool().state, 2);
  EXPECT_TRUE(level->heartPicture()->isVisible());
  EXPECT_EQ(level->expressionPicture()->pictureName(), "laugh.png");
  up();
  // Five seconds of heart beat, then the sad face again and the praise.
  wait(5 - 1.0 / 60 - 1.0 / 60);
  EXPECT_TRUE(level->heartPicture()->isVisible());
  frames(2);
  EXPECT_FALSE(level->heartPicture()->isVisible());
  EXPECT_EQ(level->expressionPicture()->pictureName(), "sad.png");
  EXPECT_TRUE(soundStopped("heartbit.mp3"));
  // The cuff's ring is the chest ring moved to the arm.
  playTo(3);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(level->chestRing()->position(), eng::Vec2(235, 374));
  clearTrace();
  finishStep();
  EXPECT_EQ(level->cuffTool().state, 2);
  EXPECT_EQ(count("Bp_1.mp3"), 1);
  wait(4.05);
  EXPECT_TRUE(soundStopped("Bp_1.mp3"));
  EXPECT_NEAR(level->needlePicture()->rotation(), 35, 0.01);
}

TEST_F(CheckUp, TheThermometerCounts92To104AndComesOutOnTheTickAfter) {
  playTo(2);
  ASSERT_FALSE(HasFatalFailure());
  clearTrace();
  hitAt = -1;
  carry(kSlot, kMouth);
  up();
  ASSERT_GT(hitAt, 0);
  const eng::Label* display = level->thermometerDisplay();
  EXPECT_TRUE(display->isVisible());
  EXPECT_EQ(display->string(), "000");
  // One degree every 0.2 s (12 frames), to the frame with a frame of slack.
  auto at = [&](double t) { wait(hitAt + t - now()); };
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE("tick " + std::to_string(k));
    at(0.2 * k - 1.5 / 60);
    EXPECT_EQ(display->string(), k == 1 ? "000" : std::to_string(90 + k));
    at(0.2 * k + 1.5 / 60);
    EXPECT_EQ(display->string(), std::to_string(91 + k));
    EXPECT_EQ(level->step(), 2);
  }
  at(2.8 + 1.5 / 60);
  EXPECT_FALSE(display->isVisible());
  EXPECT_EQ(level->thermometerReading(), 0);
  EXPECT_EQ(level->step(), 3);
  EXPECT_TRUE(soundStopped("choosing_item_2.mp3"));
  EXPECT_TRUE(traced("sound play \"particals_large.mp3\""));
  EXPECT_EQ(level->expressionPicture()->pictureName(), "sad.png");
}

// The scan ends on the hit move that brings it to 90 % (221 moves), however many goes it takes;
// the monitor moves on to its next picture at 20, 40, 60 and 80 %.
TEST_F(CheckUp, TheScanKeepsItsProgressOverTwoGoesAndTheMonitorFollowsIt) {
  playTo(5);
  ASSERT_FALSE(HasFatalFailure());
  const eng::ProgressTimer* bar = level->progressBar();
  const eng::Sprite* monitor = level->monitorPicture();
  std::vector<std::pair<std::string, float>> changes;
  int hits = 0;
  auto rub = [&](int moves) {
    for (int i = 0; i < moves && level->step() == 5; ++i) {
      float before = bar->percentage();
      std::string picture = monitor->pictureName();
      scan(1);
      if (level->step() == 5 && bar->percentage() > before) ++hits;
      if (monitor->pictureName() != picture) changes.emplace_back(monitor->pictureName(), before);
    }
  };
  down(kSlot.x, kSlot.y);
  frames(1);
  rub(120);
  up();
  EXPECT_EQ(hits, 120);
  EXPECT_NEAR(bar->percentage(), 120 * 0.4081, 0.01);
  EXPECT_EQ(level->gelPicture()->opacity(), 255 - 120);
  EXPECT_EQ(monitor->pictureName(), "3_moniter.png");
  waitUnlocked();
  down(kSlot.x, kSlot.y);
  frames(1);
  rub(110);
  ASSERT_EQ(level->step(), 6);
  up();
  EXPECT_EQ(hits, 220);  // the 221st move ends the step
  EXPECT_EQ(bar->percentage(), 100);
  EXPECT_EQ(level->gelPicture()->opacity(), 0);
  ASSERT_EQ(changes.size(), 4u);
  const char* pictures[] = {"2_moniter.png", "3_moniter.png", "4_moniter.png", "5_moniter.png"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(changes[i].first, pictures[i]);
    // The move before the change was still short of the mark.
    EXPECT_LT(changes[i].second, 20.f * (i + 1));
    EXPECT_GE(changes[i].second + 0.4081f, 20.f * (i + 1));
  }
  // The squish never comes faster than every 1.06 s.
  std::vector<double> squish;
  for (const auto& l : lines)
    if (l.find("\"BB_Cream.mp3\"") != std::string::npos) squish.push_back(std::stod(l));
  ASSERT_GE(squish.size(), 3u);
  for (size_t i = 1; i < squish.size(); ++i) EXPECT_GE(squish[i] - squish[i - 1], 1.06 - 1e-3);
}

// Every tool let go away from its target (the scanner after some scanning): home again with the
// return sound, takeable 0.6 s after the release, its hint again a second later, and the step
// still finishes.
TEST_F(CheckUp, EveryToolLetGoGoesHomeAndCanBeTakenAgain) {
  struct Case {
    int step;
    const Tool& (CheckUpLevel::*tool)() const;
    eng::Vec2 hintTo;
  };
  const Case cases[] = {{1, &CheckUpLevel::stethoscopeTool, kChest},
                        {2, &CheckUpLevel::thermometerTool, kMouth},
                        {3, &CheckUpLevel::cuffTool, kArm},
                        {4, &CheckUpLevel::tubeTool, {503, 203}},
                        {5, &CheckUpLevel::scannerTool, {503, 203}},
                        {7, &CheckUpLevel::maskTool, kLips}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    playTo(c.step);
    ASSERT_FALSE(HasFatalFailure());
    letGoAwayUnderLock((level->*c.tool)(), kSlot, kNowhere, 0.6, [&] {
      if (c.step == 5) scan(30);
    });
    EXPECT_EQ(level->step(), c.step);
    wait(1.0);
    EXPECT_TRUE(level->hintHand()->isVisible());
    EXPECT_NEAR(level->hintHand()->position().x, c.hintTo.x, 1);
    EXPECT_NEAR(level->hintHand()->position().y, c.hintTo.y, 1);
    finishStep();
  }
}

TEST_F(CheckUp, BothMedicinesMustBeSwallowedInEitherOrderAndNeitherTwice) {
  playTo(6);
  ASSERT_FALSE(HasFatalFailure());
  const eng::Node* box = level->medicineBoxPicture();
  tap(kSlot.x, kSlot.y);
  EXPECT_EQ(level->medicineState(), CheckUpLevel::kBoxOpening);
  EXPECT_EQ(box->opacity(), 150);
  wait(1.6);
  // Out of the box, beside the tray, pulsing.
  for (int n = 1; n <= 2; ++n) {
    EXPECT_NEAR(level->medicinePicture(n)->position().x, kMedicine[n - 1].x, 0.01);
    EXPECT_NEAR(level->medicinePicture(n)->position().y, kMedicine[n - 1].y, 0.01);
    EXPECT_EQ(level->medicinePicture(n)->localZOrder(), 10);
  }
  waitUnlocked();
  // A miss before any dose brings the hint back, from the medicines to the mouth.
  carry(kMedicine[1], kNowhere);
  up();
  EXPECT_EQ(level->medicineTool(2).state, CheckUpLevel::kMedicineReady);
  wait(1.55);
  EXPECT_TRUE(level->hintHand()->isVisible());
  EXPECT_NEAR(level->hintHand()->position().x, 465, 1);
  waitUnlocked();
  EXPECT_NEAR(level->medicinePicture(2)->position().y, kMedicine[1].y, 0.01);
  // The second one first.
  giveMedicine(2);
  EXPECT_EQ(level->dosesGiven(), 1);
  EXPECT_EQ(level->expressionPicture()->pictureName(), "laugh.png");
  wait(1.0 + 1.5 / 60);
  EXPECT_EQ(level->expressionPicture()->pictureName(), "sad.png");
  EXPECT_EQ(level->medicinePicture(2)->scale(), 0);
  waitUnlocked();
  // Where the swallowed one went nothing can be taken; a miss now brings no hint.
  int before = pickUps();
  tap(367, 574);
  EXPECT_EQ(pickUps(), before);
  carry(kMedicine[0], kNowhere);
  up();
  wait(1.55);
  EXPECT_FALSE(level->hintHand()->isVisible());
  waitUnlocked();
  EXPECT_EQ(level->step(), 6);
  giveMedicine(1);
  EXPECT_EQ(level->dosesGiven(), 2);
  EXPECT_EQ(level->step(), 7);
}

TEST_F(CheckUp, TheCurtainClosesOnAnyTouchTheClockRunsAndOnlyOnceItHasClosedCanItOpen) {
  putOnMaskAndCloseCurtain();
  ASSERT_FALSE(HasFatalFailure());
  const double closed = now() - 1.0 / 60;  // the tap's down came a frame ago
  const Curtain* curtain = level->curtain();
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kCurtainClosed);
  EXPECT_EQ(curtain->position(), eng::Vec2(0, 1024));
  auto at = [&](double t) { wait(closed + t - now()); };
  at(0.5);
  EXPECT_NEAR(curtain->percentage(), 55, 2);
  at(1.0 + 1.5 / 60);
  EXPECT_EQ(curtain->percentage(), 100);
  EXPECT_GT(level->clockPopUp()->scale(), 0);
  // Taps while she rests change nothing.
  at(3);
  tap(384, 512);
  at(5.9);
  tap(600, 300);
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kCurtainClosed);
  // Nor while the clock still shows or closes: the curtain would open under it.
  for (double t : {6.15, 7.05, 7.45}) {
    at(t);
    tap(600, 300);
    EXPECT_EQ(level->oxygenState(), CheckUpLevel::kCurtainClosed) << "at " << t << " s";
    EXPECT_EQ(curtain->percentage(), 100);
  }
  // The clock: ticking from 2 s, ringing at 6 s, gone at 7.5 s with the crying begun at 7 s.
  EXPECT_NEAR(timeOf("play \"NFF-clock-tick.mp3\"") - closed, 2.0, 1.5 / 60);
  EXPECT_NEAR(timeOf("play \"Clock Treeing.mp3\"") - closed, 6.0, 1.5 / 60);
  EXPECT_TRUE(soundStopped("NFF-clock-tick.mp3"));
  at(7.5 + 1.5 / 60);
  EXPECT_NEAR(timeOf("play \"crying1.mp3\"") - closed, 7.0, 1.5 / 60);
  EXPECT_EQ(level->clockPopUp()->scale(), 0);
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kCurtainTappable);
  EXPECT_FALSE(level->maskTool().inHand->isVisible());
  EXPECT_FALSE(level->oxygenCloud()->isVisible());
  // Open: the curtain draws back, the final pop-up comes and goes, the crying stops.
  tap(100, 100);
  const double opened = now() - 1.0 / 60;
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kFinished);
  wait(1.0 + 1.5 / 60);
  EXPECT_EQ(curtain->percentage(), 0);
  wait(opened + 2.0 + 1.5 / 60 - now());
  EXPECT_EQ(level->finalPopUp()->scale(), 1);
  EXPECT_FALSE(soundStopped("crying1.mp3"));
  wait(opened + 4.0 + 1.5 / 60 - now());
  EXPECT_TRUE(soundStopped("crying1.mp3"));
  wait(opened + 5.0 - 1.5 / 60 - now());
  EXPECT_EQ(level->celebrationBurst(), nullptr);
  wait(3.0 / 60);
  EXPECT_NE(level->celebrationBurst(), nullptr);
  EXPECT_EQ(shared::levelNumber, 4);
  EXPECT_EQ(level->expressionPicture()->pictureName(), "laugh.png");
  wait(4.0);
  EXPECT_EQ(level->expressionPicture()->pictureName(), "normal.png");
  wait(1.0);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
}

// Sloppy play finishes the level too: the back key with a tool in hand and "no", the app sent to
// the background halfway through the scan.
TEST_F(CheckUp, TheExitPopUpAndTheBackgroundMidStepLeaveTheLevelPlayable) {
  playTo(3);
  ASSERT_FALSE(HasFatalFailure());
  down(kSlot.x, kSlot.y);
  frames(1);
  move(kNowhere.x, kNowhere.y);
  frames(1);
  back();
  auto* popUp = dynamic_cast<ExitPopUp*>(CoinPanel::current()->children().back());
  ASSERT_NE(popUp, nullptr);
  up();
  tap(popUp->noButton()->position().x, popUp->noButton()->position().y);
  wait(1);
  EXPECT_EQ(level->cuffTool().state, 0);
  EXPECT_FALSE(level->cuffTool().inHand->isVisible());
  EXPECT_TRUE(level->cuffTool().button->isVisible());
  waitUnlocked();
  finishStep();
  playTo(5);
  ASSERT_FALSE(HasFatalFailure());
  down(kSlot.x, kSlot.y);
  frames(1);
  scan(100);
  runner().background();
  wait(2);
  runner().foreground();
  up();
  waitUnlocked();
  down(kSlot.x, kSlot.y);
  frames(1);
  scan(400);
  up();
  EXPECT_EQ(level->step(), 6);
  playTo(7);
  finishStep();
  waitUnlocked();
  tap(384, 512);
  wait(7.6);
  tap(384, 512);
  wait(5.1);
  EXPECT_EQ(shared::levelNumber, 4);
}

TEST_F(CheckUp, LeavingWhileSheCriesStopsTheCrying) {
  putOnMaskAndCloseCurtain();
  ASSERT_FALSE(HasFatalFailure());
  wait(8);
  ASSERT_EQ(count("crying1.mp3"), 1);
  CoinPanel* panel = CoinPanel::current();
  tap(panel->menuButton()->position().x, panel->menuButton()->position().y);
  // The menu button takes the touch: the curtain stays shut.
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kCurtainTappable);
  wait(0.5);  // its press
  auto* popUp = dynamic_cast<ExitPopUp*>(panel->children().back());
  ASSERT_NE(popUp, nullptr);
  tap(popUp->yesButton()->position().x, popUp->yesButton()->position().y);
  wait(1);
  EXPECT_EQ(sceneName(), "levelScreen");
  EXPECT_TRUE(soundStopped("crying1.mp3"));
}

// Left through the next screen in the middle of the clock, nothing of the level sounds on.
TEST_F(CheckUp, LeavingMidClockStopsTheTick) {
  putOnMaskAndCloseCurtain();
  ASSERT_FALSE(HasFatalFailure());
  wait(3);
  ASSERT_EQ(count("NFF-clock-tick.mp3"), 1);
  ASSERT_FALSE(soundStopped("NFF-clock-tick.mp3"));
  show(eng::Scene::create());
  EXPECT_TRUE(soundStopped("NFF-clock-tick.mp3"));
  clearTrace();
  wait(6);
  EXPECT_FALSE(traced("sound play"));
}

TEST_F(CheckUp, TheSolutionScriptPlaysTheLevelToItsEnd) {
  std::string text = readQa("checkup.txt");
  ASSERT_FALSE(text.empty()) << "qa/checkup.txt";
  boot();
  auto result = play(text);
  EXPECT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
  level = layerAs<CheckUpLevel>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kFinished);
  EXPECT_EQ(shared::levelNumber, 4);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
}

}  // namespace

// The exit pop-up's "no" is the pop-up's touch, not a tap on the curtain behind it.
TEST_F(CheckUp, NoOnTheExitPopUpBehindTheCurtainIsNotACurtainTap) {
  playTo(7);
  ASSERT_FALSE(HasFatalFailure());
  finishStep();
  waitUnlocked();
  auto sayNo = [&] {
    back();
    auto* popUp = dynamic_cast<ExitPopUp*>(CoinPanel::current()->children().back());
    ASSERT_NE(popUp, nullptr);
    tap(popUp->noButton()->position().x, popUp->noButton()->position().y);
    wait(0.5);
  };
  sayNo();
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kMaskOn);
  tap(300, 700);
  wait(7.6);
  ASSERT_EQ(level->oxygenState(), CheckUpLevel::kCurtainTappable);
  sayNo();
  EXPECT_EQ(level->oxygenState(), CheckUpLevel::kCurtainTappable);
}

// Where the hint hand leads the child is where each tool does its work: every tray tool,
// carried from the tray to the end of its own hint (read from the level), does its work there.
// (The medicines wait beside the tray: their own tests.)
TEST_F(CheckUp, EveryToolReachesItsTargetAtTheEndOfItsHint) {
  struct Case {
    int step;
    std::function<const Tool&()> of;
  };
  const Case cases[] = {
      {1, [this]() -> const Tool& { return level->stethoscopeTool(); }},
      {2, [this]() -> const Tool& { return level->thermometerTool(); }},
      {3, [this]() -> const Tool& { return level->cuffTool(); }},
      {4, [this]() -> const Tool& { return level->tubeTool(); }},
      {5, [this]() -> const Tool& { return level->scannerTool(); }},
      {7, [this]() -> const Tool& { return level->maskTool(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    boot();
    openLevel(4);
    level = layerAs<CheckUpLevel>();
    ASSERT_NE(level, nullptr);
    playTo(c.step);
    ASSERT_FALSE(HasFatalFailure());
    const Tool& tool = c.of();
    const eng::Vec2 end = level->hintEnd(tool.hint);
    down(kSlot.x, kSlot.y);
    frames(1);
    ASSERT_EQ(tool.state, tool.held);
    expectWorksAtHintEnd(tool, end, [&] { return level->progressBar()->percentage(); });
  }
}
