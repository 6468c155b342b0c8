// Bedtime: the child's way through the five steps and the night, what sloppy play does, and
// that the night's sounds end with the level however it is left.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "levels/sleeping/SleepingLevel.h"
#include "tests/game/GameFixture.h"

namespace {
constexpr float kSlotX = 629, kSlotY = 89;
constexpr eng::Vec2 kMouth{551, 470}, kDirty{549, 350}, kBlanket{551, 273}, kBlanketHigh{551, 323};
constexpr eng::Vec2 kDone{320, 951}, kAway{150, 900};

}  // namespace

class Sleeping : public GameFixture {
 protected:
  SleepingLevel* level() const { return layerAs<SleepingLevel>(); }
  void dragTo(eng::Vec2 p) { drag(kSlotX, kSlotY, p.x, p.y, 0.5); }

  // Each step as a child plays it; each ends with the next step ready to be played.
  void start() {
    openLevel(9);
    ASSERT_EQ(sceneName(), "Baby_Sleeping_View");
    wait(2.1);  // the pacifier slides in
  }
  void givePacifier() {
    dragTo(kMouth);
    ASSERT_EQ(level()->step(), 2);
    wait(8.5);  // the toy slides in 8 s after the pacifier reached the mouth
  }
  void playWithToys(int toys = 1) {
    for (int i = 0; i < toys; ++i) {
      tap(kSlotX, kSlotY);
      wait(1.05);
    }
    tap(kDone);
    ASSERT_EQ(level()->step(), 3);
    wait(2.1);  // the milk slides in
  }
  void giveMilk() {
    dragTo(kMouth);
    ASSERT_EQ(level()->step(), 4);
    wait(8);  // 1.1 s after sendToolBack the dirty diaper opens
  }
  void takeOffDirtyDiaper() {
    tap(kDirty);
    ASSERT_EQ(level()->diaperTool().state, DiaperSwap::kThrown);
    wait(2.1);  // the clean diaper slides in
  }
  void putOnCleanDiaper() {
    dragTo(kDirty);
    ASSERT_EQ(level()->step(), 5);
    wait(2.2);  // the blanket opens 2.1 s after
  }
  // The level started and its first n steps played, as above, in the child's order.
  void playFirstSteps(int n) {
    const std::function<void()> steps[] = {
        [this] { givePacifier(); }, [this] { playWithToys(); }, [this] { giveMilk(); },
        [this] { takeOffDirtyDiaper(); }, [this] { putOnCleanDiaper(); }};
    start();
    for (int i = 0; i < n; ++i) steps[i]();
  }
  void toBlanket() { playFirstSteps(5); }
  // Both taps; returns the time of the second.
  double tuckIn() {
    tap(kBlanket);
    wait(1.05);
    tap(kBlanketHigh);
    EXPECT_EQ(level()->blanketState(), SleepingLevel::kTuckedIn);
    return now() - kFrame;
  }
  // The three tools the tray brings, each with the play that puts it in the tray.
  struct TrayTool {
    const char* name;
    std::function<void()> before;
    std::function<const Tool&()> get;
  };
  std::vector<TrayTool> trayTools() {
    return {
        {"pacifier", [this] { playFirstSteps(0); }, [this]() -> const Tool& { return level()->pacifierTool(); }},
        {"milk", [this] { playFirstSteps(2); }, [this]() -> const Tool& { return level()->milkTool(); }},
        {"clean diaper", [this] { playFirstSteps(4); },
         [this]() -> const Tool& { return level()->diaperTool(); }},
    };
  }
};

TEST_F(Sleeping, TheSolutionScriptPlaysFromLaunchToTheNextButtonAndTheChainGoesOn) {
  std::string script = readQa("sleeping.txt");
  ASSERT_FALSE(script.empty());
  auto r = play(script);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  EXPECT_EQ(level()->blanketState(), SleepingLevel::kTuckedIn);
  EXPECT_EQ(shared::levelNumber, 9);
  EXPECT_NEAR(CoinPanel::current()->nextButton()->position().y, 951, 0.5);
  // pacifier, three toys, milk, clean diaper
  EXPECT_EQ(count("particals_large.mp3"), 6);
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_EQ(count("Cartoon_snoring.mp3"), 5);
  EXPECT_FALSE(traced("missing"));
  tap(317, 951);
  wait(1);
  EXPECT_EQ(sceneName(), "loading_screen_complete");
  EXPECT_EQ(shared::levelNumber, 10);
}

TEST_F(Sleeping, EachStepComesAndEndsOnTime) {
  openLevel(9);
  const double t0 = now() - kFrame;
  EXPECT_EQ(level()->step(), 1);
  wait(2.1);
  EXPECT_NEAR(timeOf("sound play \"plate_Come.mp3\""), t0 + 1.6, 2 * kFrame);
  EXPECT_NEAR(level()->pacifierTool().button->position().x, kSlotX, 0.5);

  // Pacifier: 5 s at the mouth, then the burst and the praise; the toy comes 8 s after contact.
  down(kSlotX, kSlotY);
  move(kMouth.x, kMouth.y);
  const double fed = now();
  up();
  EXPECT_EQ(level()->pacifierTool().state, 2);
  EXPECT_FLOAT_EQ(level()->pacifierTool().inHand->position().x, 512);
  EXPECT_FLOAT_EQ(level()->pacifierTool().inHand->position().y, 499);
  waitUntil(fed + 5 + 2 * kFrame);
  EXPECT_NEAR(timeOf("sound play \"particals_large.mp3\""), fed + 5, 2 * kFrame);
  EXPECT_TRUE(stopped(idOf("baby_suck_milk.mp3")));
  waitUntil(fed + 8 + 2 * kFrame);
  EXPECT_NEAR(level()->toys().button()->position().x, kSlotX, 0.5);
  EXPECT_NEAR(level()->pacifierTool().button->position().x, 1200, 0.5);
  EXPECT_TRUE(level()->arrowNode(1)->isVisible());  // the arrow on the tray

  // Toys: the done badge is off-screen until the first toy, then ends the play at once.
  tap(kDone);
  EXPECT_EQ(level()->step(), 2);
  playWithToys(2);
  EXPECT_TRUE(level()->toys().toy()->isVisible());  // with its last look
  EXPECT_EQ(level()->toys().toy()->pictureName(), "2_toy.png");
  EXPECT_NEAR(level()->toys().doneBadge()->position().y, 1200, 0.5);
  EXPECT_NEAR(level()->milkTool().button->position().x, kSlotX, 0.5);

  // Milk: the bottle empties while it feeds.
  down(kSlotX, kSlotY);
  move(kMouth.x, kMouth.y);
  const double drunk = now();
  up();
  auto* bottle = static_cast<eng::Sprite*>(level()->milkTool().inHand);
  EXPECT_FLOAT_EQ(bottle->position().x, 518);
  EXPECT_FLOAT_EQ(bottle->position().y, 428);
  waitUntil(drunk + 2 + 2 * kFrame);
  EXPECT_EQ(bottle->pictureName(), "2_milkBottle.png");
  waitUntil(drunk + 4 + 2 * kFrame);
  EXPECT_EQ(bottle->pictureName(), "3_milkBottle.png");
  waitUntil(drunk + 7 + 2 * kFrame);  // sendToolBack 6 s after: the arrow on the dirty diaper
  EXPECT_TRUE(level()->arrowNode(1)->isVisible());
  EXPECT_NEAR(level()->arrowNode(1)->position().x, 549, 1);
  EXPECT_EQ(level()->step(), 4);
}

TEST_F(Sleeping, SixToyTapsShowLooksOneToFiveThenOneWithTheirBursts) {
  start();
  givePacifier();
  const char* looks[] = {"1_toy.png", "2_toy.png", "3_toy.png", "4_toy.png", "5_toy.png", "1_toy.png"};
  const eng::Vec2 bursts[] = {{346, 475}, {689, 466}, {346, 475}, {346, 475}, {689, 466}, {346, 475}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    tap(kSlotX, kSlotY);
    EXPECT_EQ(level()->toys().toy()->pictureName(), looks[i]);
    EXPECT_FLOAT_EQ(level()->toys().toy()->position().x, 384);
    EXPECT_FLOAT_EQ(level()->toys().toy()->position().y, 512);
    EXPECT_FLOAT_EQ(level()->lastLargeBurst()->position().x, bursts[i].x);
    EXPECT_FLOAT_EQ(level()->lastLargeBurst()->position().y, bursts[i].y);
    wait(0.5);
    tap(kSlotX, kSlotY);  // faster than once a second: ignored
    EXPECT_EQ(level()->toys().toy()->pictureName(), looks[i]);
    wait(0.55);
  }
  EXPECT_EQ(count("toolPickUp.mp3"), 1 + 6);
}

TEST_F(Sleeping, TheDiaperAndTheBlanketOpenOnlyOnePointOneSecondsAfterTheirSendToolBack) {
  struct Case {
    const char* what;
    std::function<void()> before;
    eng::Vec2 dropAt;  // ends the step before
    eng::Vec2 tapAt;
    double sentBackAfter;  // from the contact that ended the step before
    std::function<bool()> opened;
  };
  std::vector<Case> cases = {
      {"dirty diaper", [this] { playFirstSteps(2); }, kMouth, kDirty, 6.0,
       [this] { return level()->diaperTool().state == DiaperSwap::kThrown; }},
      {"blanket", [this] { playFirstSteps(4); }, kDirty, kBlanket, 1.0,
       [this] { return level()->blanketState() == SleepingLevel::kFirstTapDone; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boot();
    c.before();
    down(kSlotX, kSlotY);
    move(c.dropAt.x, c.dropAt.y);
    const double hit = now();
    up();
    waitUntil(hit + c.sentBackAfter + 1.1 - 2 * kFrame);
    tap(c.tapAt);
    EXPECT_FALSE(c.opened());
    waitUntil(hit + c.sentBackAfter + 1.1 + 2 * kFrame);
    tap(c.tapAt);
    EXPECT_TRUE(c.opened());
  }
}

TEST_F(Sleeping, TheDiapersPassTheLegAndTheBlanketTheRightWay) {
  start();
  givePacifier();
  playWithToys();
  giveMilk();
  const int leg = level()->legPicture()->localZOrder();
  EXPECT_EQ(leg, 3);
  EXPECT_EQ(level()->blanketPicture()->localZOrder(), leg + 1);
  EXPECT_EQ(level()->smellParticles()->localZOrder(), leg - 1);
  tap(kDirty);
  const eng::Node* dirty = level()->dirtyDiaperPicture();
  EXPECT_EQ(dirty->localZOrder(), leg + 1);  // over the leg as it flies off
  wait(3.1);
  EXPECT_FALSE(dirty->isVisible());
  EXPECT_NEAR(dirty->position().y, -1200, 0.5);
  down(kSlotX, kSlotY);
  move(300, 200);
  const eng::Node* clean = level()->diaperTool().inHand;
  EXPECT_EQ(clean->localZOrder(), leg + 1);  // in the hand, over the leg
  move(kDirty.x, kDirty.y);
  up();
  EXPECT_EQ(level()->diaperTool().state, DiaperSwap::kOn);
  EXPECT_EQ(clean->localZOrder(), leg - 1);  // on, under the leg and the blanket
  EXPECT_FLOAT_EQ(clean->position().x, 509);
  EXPECT_FLOAT_EQ(clean->position().y, 387);
  EXPECT_TRUE(clean->isVisible());
  // The milk's sucking sound is stopped once more with the smile.
  EXPECT_EQ(traceWith(stopLine(lastIdOf("baby_suck_milk.mp3"))).size(), 2u);
}

TEST_F(Sleeping, TheNightFallsSnoresAndEndsWithTheCelebrationEighteenSecondsAfterTheLastTap) {
  toBlanket();
  tap(kBlanket);
  EXPECT_EQ(level()->blanketPicture()->pictureName(), "2_blanket.png");
  tap(kBlanket);  // too soon for the second tap
  EXPECT_EQ(level()->blanketState(), SleepingLevel::kFirstTapDone);
  wait(1.05);
  EXPECT_TRUE(level()->arrowNode(1)->isVisible());
  EXPECT_NEAR(level()->arrowNode(1)->position().y, 323, 12);
  clearTrace();
  tap(kBlanketHigh);
  const double t = now() - kFrame;
  EXPECT_EQ(level()->blanketPicture()->pictureName(), "3_blanket.png");
  EXPECT_FALSE(level()->arrowNode(1)->isVisible());
  waitUntil(t + 3 - 2 * kFrame);
  EXPECT_LT(level()->nightPicture()->opacity(), 255);
  waitUntil(t + 20);
  EXPECT_EQ(level()->nightPicture()->opacity(), 255);
  for (int n = 1; n <= SleepingLevel::kNightPictures; ++n)
    EXPECT_EQ(level()->nightPicture(n)->opacity(), 255);
  EXPECT_NEAR(timeOf("sound play \"princess_bg.mp3\""), t + 3, 2 * kFrame);
  std::vector<double> snores;
  for (const auto& l : lines)
    if (l.find("\"Cartoon_snoring.mp3\"") != std::string::npos) snores.push_back(std::stod(l));
  const double expected[] = {10, 11.5, 13, 14.5, 16};
  ASSERT_EQ(snores.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(snores[i], t + expected[i], 2 * kFrame);
  EXPECT_NEAR(timeOf(stopLine(idOf("princess_bg.mp3"))), t + 13,
              2 * kFrame);
  EXPECT_NEAR(timeOf(stopLine(lastIdOf("Cartoon_snoring.mp3"))), t + 19,
              2 * kFrame);
  EXPECT_NEAR(timeOf("sound play \"cheer.mp3\""), t + 18, 2 * kFrame);
  EXPECT_TRUE(level()->eyesShutPicture()->isVisible());  // asleep, no more blinking
  EXPECT_EQ(level()->celebrationBurst()->localZOrder(), 100);
  EXPECT_EQ(shared::levelNumber, 9);
  EXPECT_NEAR(CoinPanel::current()->nextButton()->position().y, 951, 0.5);
  // The arrow is drawn above everything, the night and the coin panel too.
  EXPECT_GT(level()->arrowNode(1)->globalZOrder(), 0);
  // Nothing more to do.
  const size_t before = lines.size();
  tap(kBlanket);
  tap(kSlotX, kSlotY);
  EXPECT_EQ(lines.size(), before);
}

TEST_F(Sleeping, LeavingTheLevelAnyWaySilencesItsSounds) {
  struct Case {
    const char* how;
    double afterTuck;  // < 0: while the pacifier sucks
    std::function<void()> leave;
  };
  auto yes = [this] {
    tap(197, 951);  // the menu button
    wait(0.5);
    tap(132, 80);
  };
  const std::vector<Case> cases = {
      {"menu and yes while the pacifier sucks", -1, yes},
      {"menu and yes in the lullaby", 5, yes},
      {"back key and yes while it snores", 11, [this] {
         back();
         wait(0.2);
         tap(132, 80);
       }},
      {"next right after the celebration", 18.2, [this] { tap(317, 951); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    boot();
    if (c.afterTuck < 0) {
      start();
      dragTo(kMouth);
      wait(1);
    } else {
      toBlanket();
      const double t = tuckIn();
      waitUntil(t + c.afterTuck);
    }
    const std::vector<std::string> names = {"baby_suck_milk.mp3", "princess_bg.mp3",
                                            "Cartoon_snoring.mp3"};
    c.leave();
    wait(1);
    EXPECT_NE(sceneName(), "Baby_Sleeping_View");
    for (const auto& n : names) {
      unsigned id = lastIdOf(n);
      // The pop-up's yes stops every effect; the next button leaves that to the level.
      if (id) {
        EXPECT_TRUE(stopped(id) || traced("sound stopall")) << n;
      }
    }
    // Nothing of the night comes after: no snore, no cheer on the next screen.
    clearTrace();
    wait(20);
    EXPECT_FALSE(traced("Cartoon_snoring.mp3"));
    EXPECT_FALSE(traced("princess_bg.mp3"));
    EXPECT_FALSE(traced("cheer.mp3"));
  }
}

TEST_F(Sleeping, SloppyPlayStillReachesTheNight) {
  start();
  // The pacifier let go away from the mouth, mid-drag, comes back and can be taken again.
  down(kSlotX, kSlotY);
  move(kAway.x, kAway.y);
  up();
  EXPECT_EQ(level()->pacifierTool().state, 100);
  tap(kSlotX, kSlotY);  // still on its way home
  EXPECT_EQ(level()->pacifierTool().state, 100);
  wait(0.5 + 2 * kFrame);
  EXPECT_EQ(level()->pacifierTool().state, 0);
  EXPECT_EQ(count("general_tools_back.mp3"), 1);
  // The back key and "no" with the pacifier in hand: it goes home and the level carries on.
  wait(1.5);
  down(kSlotX, kSlotY);
  move(400, 300);
  back();
  wait(0.3);
  up();
  tap(636, 80);  // no
  wait(1);
  EXPECT_EQ(level()->pacifierTool().state, 0);
  // To the background and back mid-feed.
  givePacifier();
  // A tool taken while the level is away and brought back.
  playWithToys();
  down(kSlotX, kSlotY);
  move(kAway.x, kAway.y);
  session().runner().background();
  wait(1);
  session().runner().foreground();
  up();
  wait(0.6);
  EXPECT_EQ(level()->milkTool().state, 0);
  giveMilk();
  takeOffDirtyDiaper();
  // The clean diaper dropped off the ring goes home parked, then back to the tray.
  down(kSlotX, kSlotY);
  move(kAway.x, kAway.y);
  up();
  EXPECT_EQ(level()->diaperTool().state, DiaperSwap::kParked);
  wait(0.5 + 2 * kFrame);
  EXPECT_EQ(level()->diaperTool().state, DiaperSwap::kReady);
  putOnCleanDiaper();
  tuckIn();
  wait(18.1);
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_EQ(shared::levelNumber, 9);
}

TEST_F(Sleeping, EveryToolLetGoAwayFromItsRingGoesHomeAndItsHintComesBack) {
  // In the tray's order: where each waits when let go, what it is ready as again, its ring.
  struct Case {
    int parking, restored;
    eng::Vec2 hintTo;
  };
  const Case expected[] = {{100, 0, kMouth}, {100, 0, kMouth},
                           {DiaperSwap::kParked, DiaperSwap::kReady, kDirty}};
  const std::vector<TrayTool> tools = trayTools();
  for (size_t i = 0; i < tools.size(); ++i) {
    const TrayTool& tool = tools[i];
    const Case& c = expected[i];
    SCOPED_TRACE(tool.name);
    boot();
    tool.before();
    clearTrace();
    ASSERT_EQ(tool.get().parking, c.parking);
    ASSERT_EQ(tool.get().ready, c.restored);
    const eng::Vec2 home = letGoAway(tool.get(), kSlot, kAway);
    const double t = now();
    EXPECT_FALSE(level()->hintHand()->isVisible());  // gone with the pick-up until it is home
    EXPECT_EQ(count("general_tools_back.mp3"), 1);
    waitUntil(t + 0.5 - 2 * kFrame);
    EXPECT_EQ(tool.get().state, c.parking);
    waitUntil(t + 0.5 + 2 * kFrame);
    expectBackHome(tool.get(), home);
    EXPECT_TRUE(near(home, kSlot));
    EXPECT_FALSE(level()->blankTraySlot()->isVisible());
    // The hint runs again from the tray to the tool's ring.
    EXPECT_TRUE(level()->hintHand()->isVisible());
    EXPECT_NEAR(level()->hintHand()->position().x, 667, 5);  // on its way from the tray
    wait(1.0);
    EXPECT_NEAR(level()->hintHand()->position().x, c.hintTo.x, 1);
    EXPECT_NEAR(level()->hintHand()->position().y, c.hintTo.y, 1);
  }
}

TEST_F(Sleeping, TheNightWaitsUnderTheExitPopUpAndGoesOnAfterNo) {
  toBlanket();
  const double t = tuckIn();
  waitUntil(t + 5);
  back();
  const double opened = now();
  EXPECT_TRUE(traced("sound pauseall"));
  wait(3);
  tap(636, 80);  // no
  const double paused = now() - opened;
  waitUntil(t + 18 + paused - 3 * kFrame);
  EXPECT_EQ(count("cheer.mp3"), 0);
  waitUntil(t + 18 + paused + 3 * kFrame);
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_EQ(count("Cartoon_snoring.mp3"), 5);
  EXPECT_EQ(sceneName(), "Baby_Sleeping_View");
}

// Each tool held where the level's own hint ends reaches its ring there: the pacifier and the
// milk the mouth, the clean diaper the dirty one's place.
TEST_F(Sleeping, EveryToolReachesItsTargetAtTheEndOfItsHint) {
  for (const TrayTool& c : trayTools()) {
    SCOPED_TRACE(c.name);
    boot();
    c.before();
    if (HasFatalFailure()) return;
    const Tool& tool = c.get();
    const int step = level()->step();
    const eng::Vec2 end = level()->hintEnd(tool.hint);
    down(kSlotX, kSlotY);
    ASSERT_EQ(tool.state, tool.held);
    move(end.x, end.y);
    frames(1);
    EXPECT_NE(tool.state, tool.held) << "nothing happens at the hint's end (" << end.x << ", "
                                     << end.y << ")";
    up();
    EXPECT_EQ(level()->step(), step + 1);
  }
}
