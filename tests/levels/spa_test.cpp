// The mother's spa played the way a child plays it: tools taken from the tray, rubbed over the
// targets one move a frame, let go halfway, taken again.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "levels/spa/SpaLevel.h"
#include "tests/game/GameFixture.h"

namespace {

constexpr eng::Vec2 kScrubberSlot{629, 119};
constexpr eng::Vec2 kNowhere{650, 520};  // open space right of the mother, above the tray

class Spa : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openLevel(1);
    spa = layerAs<SpaLevel>();
    ASSERT_NE(spa, nullptr);
  }

  double bar() const { return spa->progressBar()->percentage(); }
  int opacity(const eng::Node* n) const { return n->opacity(); }

  eng::Vec2 slot() const { return spa->step() == 9 ? kScrubberSlot : kSlot; }
  void pickUp() {
    down(slot().x, slot().y);
    frames(1);
  }
  // One move a frame, swaying 3 points either side of `at`.
  void rubAt(eng::Vec2 at, int moves) {
    for (int i = 0; i < moves; ++i) {
      move(at.x + (i % 2 ? 3.f : -3.f), at.y);
      frames(1);
    }
  }

  // Where the work of the current step is, looked up afresh each move (drops run down).
  eng::Vec2 target() const {
    auto firstWet = [](std::function<eng::Node*(int)> drop, int n) {
      for (int i = 0; i < n; ++i)
        if (drop(i)->opacity() > 10) return drop(i)->position();
      return drop(0)->position();
    };
    switch (spa->step()) {
      case 1:
      case 2: return spa->creamOnFacePicture()->position();
      case 3: return firstWet([this](int i) { return spa->faceDrop(i); }, SpaLevel::kFaceDrops);
      // The steamer is tested against the eyelash's box as the body holds it.
      case 4: return spa->eyelashPicture()->position();
      case 5:
      case 6: return spa->gelBlobPicture()->position();
      case 7: return firstWet([this](int i) { return spa->bodyDrop(i); }, SpaLevel::kBodyDrops);
      case 8: return spa->dirtPicture(2)->position();
      case 9: return spa->shampooDropPicture()->position();
      case 10: return spa->foamPicture()->position();
      default: return firstWet([this](int i) { return spa->hairDrop(i); }, SpaLevel::kHairDrops);
    }
  }

  // Plays the current step to its end and (unless told not to) waits for the next tool.
  void finishStep(bool waitForNext = true) {
    int step = spa->step();
    pickUp();
    for (int i = 0; i < 4000 && spa->step() == step; ++i) {
      eng::Vec2 at = target();
      move(at.x + (i % 2 ? 3.f : -3.f), at.y);
      frames(1);
    }
    up();
    ASSERT_EQ(spa->step(), step + 1) << "step " << step << " did not end";
    if (waitForNext) waitUnlocked();
  }
  void playTo(int step) {
    waitUnlocked();
    while (spa->step() < step && !HasFatalFailure()) finishStep();
  }

  // Time stamps of the trace lines that contain `part`.
  std::vector<double> timesOf(std::string_view part) const {
    std::vector<double> out;
    for (const auto& l : lines)
      if (withoutTime(l).find(part) != std::string_view::npos) out.push_back(std::stod(l));
    return out;
  }
  const Tool& toolOf(int step) const {
    switch (step) {
      case 1: return spa->creamTool();
      case 2: case 6: case 10: return spa->showerTool();
      case 3: case 7: return spa->towelTool();
      case 4: return spa->steamerTool();
      case 5: return spa->gelTool();
      case 8: return spa->shampooTool();
      case 9: return spa->scrubberTool();
      default: return spa->dryerTool();
    }
  }
  int pickUps() const { return static_cast<int>(traceWith("sound play \"toolPickUp.mp3\"").size()); }

  SpaLevel* spa = nullptr;
};

// Nothing can be taken before unlockTouches has run: not the cream jar while it slides in, and
// no later tool from the end of a step until 1.1 s after bringTool has brought the next one.
TEST_F(Spa, EveryToolIsOutOfReachUntilTouchManageHasRun) {
  // The jar is in the tray 2.0 s after the level starts; unlockTouches frees it at 2.1 s.
  wait(1.95);
  tap(kSlot.x, kSlot.y);
  EXPECT_EQ(pickUps(), 0);
  EXPECT_EQ(spa->creamTool().state, 0);
  waitUnlocked();
  EXPECT_NEAR(now(), 2.1, 2.5 / 60);
  for (int step = 1; step <= 10; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    finishStep(false);
    if (HasFatalFailure()) return;
    int before = pickUps();
    double ended = now();
    while (spa->touchLock() != TouchLock::Open && now() - ended < 8) {
      tap(slot().x, slot().y);
      frames(3);
    }
    EXPECT_EQ(pickUps(), before) << "a tool was taken while the lock was set";
    // sendToolBack (2.5 s after the gel and the bottle, 1 s otherwise), bringTool 1 s after it,
    // unlockTouches 1.1 s after that.
    double toolBack = (step == 5 || step == 8) ? 2.5 : 1.0;
    EXPECT_NEAR(now() - ended, toolBack + 1.0 + 1.1, 5.0 / 60);
  }
}

TEST_F(Spa, ALetGoToolIsOutOfReachFor0_6sThenComesBack) {
  playTo(1);
  pickUp();
  move(kNowhere.x, kNowhere.y);
  frames(1);
  up();
  EXPECT_TRUE(traced("\"general_tools_back.mp3\""));
  EXPECT_EQ(spa->creamTool().state, 0);
  EXPECT_EQ(spa->touchLock(), TouchLock::Shut);
  wait(0.5);
  tap(kSlot.x, kSlot.y);
  EXPECT_EQ(pickUps(), 1);
  wait(0.2);
  tap(kSlot.x, kSlot.y);
  EXPECT_EQ(pickUps(), 2);
}

// Every tool let go away from its target: back to the tray with its sound stopped, the hint
// of its step again half a second later, and takeable again once the lock is cleared.
TEST_F(Spa, EveryReleaseSendsTheToolHomeStopsItsSoundAndRestartsItsHint) {
  struct Case {
    int step;
    const char* loop;  // the looping sound the tool starts, if any
    eng::Vec2 hintTo;
  };
  constexpr eng::Vec2 kFace{433, 661}, kBody{508, 198}, kHair{353, 816};
  const Case cases[] = {
      {1, nullptr, kFace},           {2, "shower_quor.mp3", kFace},    {3, "towel.mp3", kFace},
      {4, "p3_steam face.mp3", kFace}, {5, nullptr, kBody},          {6, "shower_quor.mp3", kBody},
      {7, "towel.mp3", kBody},       {8, nullptr, kHair},              {9, nullptr, kHair},
      {10, "shower_quor.mp3", kHair}, {11, "hairDryerWorks.mp3", kHair},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    playTo(c.step);
    ASSERT_FALSE(HasFatalFailure());
    clearTrace();
    const double released = letGoAwayUnderLock(toolOf(c.step), slot(), kNowhere, 0.6);
    if (c.loop) {
      ASSERT_EQ(count(c.loop), 1);
      EXPECT_TRUE(stopped(idOf(c.loop))) << c.loop;
    }
    // The scrubber sits in the tray as itself.
    if (c.step == 9) {
      EXPECT_EQ(spa->scrubberTool().inHand->position(), kScrubberSlot);
    }
    waitUntil(released + 1.55);
    EXPECT_TRUE(spa->hintHand()->isVisible());
    EXPECT_NEAR(spa->hintHand()->position().x, c.hintTo.x, 1);
    EXPECT_NEAR(spa->hintHand()->position().y, c.hintTo.y, 1);
    EXPECT_EQ(spa->step(), c.step);
    finishStep();
  }
}

TEST_F(Spa, ReleasingTheBrushHalfwayKeepsTheCreamAndTheBarAndTheNextPickUpContinues) {
  playTo(1);
  eng::Vec2 face = spa->creamOnFacePicture()->position();
  pickUp();
  rubAt(face, 100);
  up();
  EXPECT_EQ(opacity(spa->creamOnFacePicture()), 100);
  EXPECT_NEAR(bar(), 100 * 0.4081, 0.01);
  EXPECT_EQ(spa->step(), 1);
  wait(0.6);
  // The brush is back beside the jar, the jar never left.
  EXPECT_TRUE(spa->smallBrushPicture()->isVisible());
  EXPECT_FALSE(spa->creamTool().inHand->isVisible());
  EXPECT_TRUE(spa->creamJarPicture()->isVisible());
  waitUnlocked();
  pickUp();
  rubAt(face, 1);
  EXPECT_EQ(opacity(spa->creamOnFacePicture()), 101);
  EXPECT_NEAR(bar(), 101 * 0.4081, 0.01);
  rubAt(face, 143);
  EXPECT_EQ(opacity(spa->creamOnFacePicture()), 244);
  EXPECT_EQ(spa->step(), 1);
  // The 245th move finishes it: full cream, full bar, the large burst, a laugh.
  rubAt(face, 1);
  EXPECT_EQ(opacity(spa->creamOnFacePicture()), 255);
  EXPECT_EQ(bar(), 100);
  EXPECT_EQ(spa->step(), 2);
  EXPECT_EQ(spa->expressionPicture()->pictureName(), "laugh.png");
  wait(2.05);
  EXPECT_EQ(spa->expressionPicture()->pictureName(), "sad.png");
}

TEST_F(Spa, RubbingSoundsKeepTheirPaceHoweverFastTheChildRubs) {
  playTo(12);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* sound;
    double every;
  };
  for (Case c : {Case{"\"cream.mp3\"", 1.7}, Case{"\"Oskel_soap_rubbing.mp3\"", 0.42}}) {
    SCOPED_TRACE(c.sound);
    auto times = timesOf(std::string("sound play ") + c.sound);
    ASSERT_GE(times.size(), 2u) << "it should play again once the gate opens";
    for (size_t i = 1; i < times.size(); ++i)
      EXPECT_GE(times[i] - times[i - 1], c.every - 1.0 / 60 - 1e-6) << "play " << i;
  }
  // The cream needs 245 moves (about 4.1 s) on one pick-up: the sound starts three times.
  EXPECT_EQ(timesOf("sound play \"cream.mp3\"").size(), 3u);
}

TEST_F(Spa, TheSteamerWorksOnlyOnTheEyelashAndItsCloudStaysOnceShown) {
  playTo(4);
  ASSERT_FALSE(HasFatalFailure());
  clearTrace();
  pickUp();
  // Over the rest of the face and the open space: nothing.
  for (eng::Vec2 p : {kNowhere, spa->dirtPicture(2)->position(), eng::Vec2{480, 250}}) {
    rubAt(p, 30);
    EXPECT_EQ(bar(), 0) << p.x << "," << p.y;
    EXPECT_FALSE(spa->steamCloud()->isVisible());
  }
  EXPECT_FALSE(traced("sound resume"));
  // On the eyelash: the cloud, the steam sound and the bar.
  rubAt(spa->eyelashPicture()->position(), 1);
  EXPECT_TRUE(spa->steamCloud()->isVisible());
  EXPECT_TRUE(traced("sound resume"));
  EXPECT_NEAR(bar(), 0.4081, 1e-4);
  // Away again: the cloud stays, the bar does not move.
  rubAt(kNowhere, 20);
  EXPECT_TRUE(spa->steamCloud()->isVisible());
  EXPECT_NEAR(bar(), 0.4081, 1e-4);
  // Let go: the cloud goes with the steamer.
  up();
  EXPECT_FALSE(spa->steamCloud()->isVisible());
  waitUnlocked();
  // 236 moves over the eyelash reach 96 %, which ends the step.
  pickUp();
  rubAt(spa->eyelashPicture()->position(), 234);
  EXPECT_EQ(spa->step(), 4);
  rubAt(spa->eyelashPicture()->position(), 1);
  EXPECT_EQ(spa->step(), 5);
  EXPECT_EQ(bar(), 100);
  EXPECT_FALSE(spa->steamCloud()->isVisible());
  up();
}

// Where the eyelash is tested (its box as the body holds it) is where it is drawn, so the
// hint's eye target and the steam are on the eye.
TEST_F(Spa, TheSteamersHitBoxLiesOnTheDrawnEyelash) {
  auto* body = dynamic_cast<eng::Sprite*>(spa->bodyPicture());
  ASSERT_NE(body, nullptr);
  ASSERT_TRUE(body->texture() && !body->texture()->isPlaceholder())
      << "body.png is not in the assets: its size decides where the eyelash is drawn";
  const eng::Node* lash = spa->eyelashPicture();
  eng::Rect tested = lash->boundingBox();
  eng::Vec2 drawn = spa->convertToNodeSpace(lash->convertToWorldSpace(
      {lash->contentSize().width / 2, lash->contentSize().height / 2}));
  EXPECT_TRUE(tested.containsPoint(drawn))
      << "tested around (" << tested.midX() << ", " << tested.midY() << "), drawn at ("
      << drawn.x << ", " << drawn.y << ")";
}

TEST_F(Spa, TheGelAndTheShampooBottleFinishOnFirstContact) {
  struct Case {
    int step;
    std::function<eng::Node*()> target;
    std::function<const Tool&()> tool;
  };
  const Case cases[] = {
      {5, [this] { return spa->gelBlobPicture(); }, [this]() -> const Tool& { return spa->gelTool(); }},
      {8, [this] { return spa->dirtPicture(2); }, [this]() -> const Tool& { return spa->shampooTool(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    playTo(c.step);
    ASSERT_FALSE(HasFatalFailure());
    // Let go before the target: back to the tray, the step still to do.
    pickUp();
    move(kNowhere.x, kNowhere.y);
    frames(1);
    up();
    EXPECT_EQ(c.tool().state, 0);
    wait(0.55);
    EXPECT_TRUE(c.tool().button->isVisible());
    EXPECT_EQ(spa->step(), c.step);
    waitUnlocked();
    // One move onto the target finishes it.
    pickUp();
    eng::Vec2 at = c.target()->position();
    move(at.x, at.y);
    frames(1);
    EXPECT_EQ(spa->step(), c.step + 1);
    up();
    // The next tool is brought 2.5 s + 1 s later.
    waitUnlocked();
  }
}

TEST_F(Spa, DuringTheFirstShowerTheDropsFillOnlyWhileTheCreamShows) {
  playTo(2);
  ASSERT_FALSE(HasFatalFailure());
  pickUp();
  // Picking the shower up starts the drops, half-seen.
  for (int i = 0; i < SpaLevel::kFaceDrops; ++i) EXPECT_EQ(opacity(spa->faceDrop(i)), 50);
  rubAt(kNowhere, 30);
  for (int i = 0; i < SpaLevel::kFaceDrops; ++i) EXPECT_EQ(opacity(spa->faceDrop(i)), 50);
  EXPECT_EQ(bar(), 0);
  EXPECT_EQ(opacity(spa->creamOnFacePicture()), 255);
  eng::Vec2 face = spa->creamOnFacePicture()->position();
  rubAt(face, 40);
  EXPECT_EQ(opacity(spa->creamOnFacePicture()), 215);
  EXPECT_EQ(opacity(spa->dirtPicture(1)), 215);  // the dirt under the cream goes with it
  for (int i = 0; i < SpaLevel::kFaceDrops; ++i) EXPECT_EQ(opacity(spa->faceDrop(i)), 90);
  EXPECT_NEAR(bar(), 40 * 0.4081, 0.01);
  // Let go and take it again: the drops are left running, not started afresh.
  up();
  waitUnlocked();
  pickUp();
  for (int i = 0; i < SpaLevel::kFaceDrops; ++i) EXPECT_EQ(opacity(spa->faceDrop(i)), 90);
  rubAt(face, 205);
  // The cream is gone at the 245th move: the drops are all there and the step is over.
  EXPECT_EQ(spa->step(), 3);
  EXPECT_EQ(opacity(spa->creamOnFacePicture()), 0);
  for (int i = 0; i < SpaLevel::kFaceDrops; ++i) EXPECT_EQ(opacity(spa->faceDrop(i)), 255);
  // The dirt stops at its last faint trace: only the cream is cleared at once.
  EXPECT_EQ(opacity(spa->dirtPicture(1)), 10);
  up();
}

TEST_F(Spa, TheLevelEndsHappyAndTheNextButtonComesASecondAfterTheDryerLeaves) {
  playTo(11);
  ASSERT_FALSE(HasFatalFailure());
  const eng::Node* dryerButton = spa->dryerTool().button;
  pickUp();
  for (int i = 0; i < 4000 && spa->step() == 11; ++i) rubAt(target(), 1);
  up();
  ASSERT_EQ(spa->step(), 12);
  double ended = now();
  EXPECT_EQ(spa->expressionPicture()->pictureName(), "laugh.png");
  // Frame by frame: when the dryer button starts to leave and when the next button is down.
  double leaves = -1, nextShown = -1;
  eng::Vec2 inTray = dryerButton->position();
  for (int i = 0; i < 5 * 60 && nextShown < 0; ++i) {
    frames(1);
    // The slide eases back first, so any change of place is the start.
    if (leaves < 0 && std::abs(dryerButton->position().x - inTray.x) > 0.001f) leaves = now();
    if (CoinPanel::current()->nextButton()->position().y < 1000) nextShown = now();
  }
  ASSERT_GT(leaves, 0);
  ASSERT_GT(nextShown, 0);
  EXPECT_NEAR(leaves - ended, 1.0, 1.5 / 60);
  EXPECT_NEAR(nextShown - leaves, 1.0, 1.5 / 60);
  EXPECT_EQ(shared::levelNumber, 1);
  EXPECT_TRUE(traced("sound play \"cheer.mp3\""));
  // The laugh lasts 4 s and settles on the normal face, not the sad one.
  wait(4);
  EXPECT_EQ(spa->expressionPicture()->pictureName(), "normal.png");
  wait(5);
  EXPECT_EQ(spa->expressionPicture()->pictureName(), "normal.png");
}

TEST_F(Spa, TheSolutionScriptPlaysTheLevelToItsEnd) {
  std::string text = readQa("spa.txt");
  ASSERT_FALSE(text.empty()) << "qa/spa.txt";
  // From launch, as `corvalis --script qa/spa.txt` plays it.
  boot();
  auto result = play(text);
  EXPECT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
  spa = layerAs<SpaLevel>();
  ASSERT_NE(spa, nullptr);
  EXPECT_EQ(spa->step(), 12);
  EXPECT_EQ(shared::levelNumber, 1);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
}

}  // namespace

// Where the hint hand leads the child is where each tool does its work: the brush, the
// steamer, the gel, the shampoo bottle, the scrubber and the dryer, each carried from the tray
// to the end of its own hint (read from the level), do their work there.
TEST_F(Spa, EveryToolReachesItsTargetAtTheEndOfItsHint) {
  for (int step : {1, 4, 5, 8, 9, 11}) {
    SCOPED_TRACE("step " + std::to_string(step));
    boot();
    openLevel(1);
    spa = layerAs<SpaLevel>();
    ASSERT_NE(spa, nullptr);
    playTo(step);
    ASSERT_FALSE(HasFatalFailure());
    const Tool& tool = toolOf(step);
    const eng::Vec2 end = spa->hintEnd(tool.hint);
    pickUp();
    ASSERT_EQ(tool.state, tool.held);
    expectWorksAtHintEnd(tool, end, [&] { return bar(); });
  }
}
