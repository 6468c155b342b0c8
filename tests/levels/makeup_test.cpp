// The make-up level on the real game: the buttons that fly in, each panel's swatches and the
// face layer they change, the locks that keep a button and a layer from answering twice too
// soon, the full make-over's celebration, and the ways out of the level.
#include <fstream>
#include <sstream>
#include <string>

#include "app/Globals.h"
#include "engine/core/Geometry.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "kit/MiniGameLayer.h"
#include "kit/Names.h"
#include "levels/makeup/MakeUpLevel.h"
#include "tests/game/GameFixture.h"

namespace {
using M = MakeUpLevel;

// The design's places, spelled out.
constexpr float kButtonX[6] = {0, 86, 238, 383, 529, 679};
constexpr float kButtonY = 73;
constexpr float kColumnX = 688;
constexpr float kColumnY[7] = {0, 220, 339, 456, 569, 685, 802};
constexpr eng::Vec2 kMenu{197, 951}, kNext{317, 951}, kNo{636, 80};
// The last button has landed 3 s after the level is built.
constexpr double kButtonsIn = 3.1;

using names::numbered;
}  // namespace

class MakeUp : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    start();
  }
  void start() {
    openLevel(2);
    ASSERT_EQ(sceneName(), "MakeUp_View");
    built = timeOf("scene MakeUp_View");
  }
  M* level() const { return layerAs<M>(); }
  void buttonsIn() { waitUntil(built + kButtonsIn); }
  void open(int k) { tap(kButtonX[k], kButtonY); }
  void pick(int n) { tap(kColumnX, kColumnY[n]); }
  // Opens button k's panel and chooses swatch n, leaving the buttons free again.
  void apply(int k, int n) {
    open(k);
    wait(0.55);
    pick(n);
  }
  std::string layerPicture(int layer) const { return level()->faceLayer(layer)->pictureName(); }

  double built = 0;
};

TEST_F(MakeUp, TheButtonsFlyIntoARowAndTheNextButtonIsThereFromTheStart) {
  EXPECT_EQ(shared::levelNumber, 2);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
  buttonsIn();
  int k = 0;
  for (const auto& l : lines)
    if (l.find("\"button_press.mp3\"") != std::string::npos && std::stod(l) >= built) {
      ++k;
      EXPECT_NEAR(std::stod(l) - built, 0.5 * k, 1.5 * kFrame) << "button " << k;
    }
  EXPECT_EQ(k, 5);
  for (int b = 1; b <= 5; ++b) {
    eng::Node* n = level()->categoryButton(b);
    EXPECT_TRUE(near(n->position(), {kButtonX[b], kButtonY}, 1)) << b;
    EXPECT_EQ(n->localZOrder(), 10);
  }
  // Landed at 0.9, they pulse to 0.8 and back, a second each way.
  waitUntil(built + 3.0 + 1.0);
  EXPECT_NEAR(level()->categoryButton(5)->scale(), 0.8f, 0.005f);
  waitUntil(built + 3.0 + 2.0);
  EXPECT_NEAR(level()->categoryButton(5)->scale(), 0.9f, 0.005f);
  // The mother breathes: the body between 0.99 and 1.
  EXPECT_GE(level()->bodyPicture()->scale(), 0.99f - 0.001f);
  EXPECT_LE(level()->bodyPicture()->scale(), 1.0f + 0.001f);
}

TEST_F(MakeUp, NextBeforeAnyMakeUpLeadsOnToMotherCare) {
  wait(0.5);
  tap(kNext.x, kNext.y);
  wait(1);
  EXPECT_EQ(sceneName(), "loading_screen_complete");
  EXPECT_EQ(shared::levelNumber, 3);
  wait(12);
  EXPECT_EQ(sceneName(), "MummyCare_View");
}

// Each button shows its own panel's six swatches, which change the layer the stored pictures
// pair them with (the blush panel's swatches change the eyelashes), with their sparkles, the
// chime and the praise at once.
TEST_F(MakeUp, EachButtonsSwatchesChangeTheirFaceLayerWithSparklesAChimeAndPraise) {
  struct Case {
    int button;
    const char* swatches;
    int layer;
    const char* applied;
    eng::Vec2 sparkle;  // the last burst's place
    const char* burst;  // its sound
  } cases[] = {
      {1, "%d_eyelancePanel.png", M::kEyeColour, "%d_eyeballUse.png", {445, 712},
       "particals_large.mp3"},
      {2, "%d_eyeShadowPanel.png", M::kBlush, "%d_blushUse.png", {488, 646},
       "particals_large.mp3"},
      {3, "%d_eyelashPanel.png", M::kEyeShadow, "%d_eyeShadowUse.png", {443, 762},
       "particals_large.mp3"},
      {4, "%d_blushPanel.png", M::kEyelashes, "%d_eyeLash.png", {443, 762},
       "particals_large.mp3"},
      {5, "%d_lipsticPanel.png", M::kLipstick, "%d_lipsStick.png", {434, 590},
       "particals_large.mp3"},
  };
  buttonsIn();
  int n = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button));
    clearTrace();
    open(c.button);
    EXPECT_EQ(count("item_selection_3.mp3"), 1);
    for (int s = 1; s <= 6; ++s) {
      auto* sw = dynamic_cast<eng::Sprite*>(level()->swatch(c.layer, s));
      ASSERT_NE(sw, nullptr);
      EXPECT_EQ(sw->pictureName(), numbered(c.swatches, s));
      EXPECT_TRUE(near(sw->position(), {kColumnX, kColumnY[s]})) << s;
    }
    wait(0.55);
    n = n % 6 + 1;
    pick(n);
    double tapped = now() - kFrame;
    EXPECT_EQ(layerPicture(c.layer), numbered(c.applied, n));
    EXPECT_EQ(level()->usedMark(c.layer), c.button < 5 ? M::kUsed : M::kCounted);
    EXPECT_NEAR(timeOf("sound play \"magical_stars.mp3\"") - tapped, 0, 0.5 * kFrame);
    frames(1);
    EXPECT_EQ(praises(), 1);
    EXPECT_NEAR(firstPraiseTime() - tapped, 0, 1.5 * kFrame);
    if (c.layer == M::kLipstick) {
      EXPECT_TRUE(near(level()->lastLargeBurst()->position(), c.sparkle));
      EXPECT_EQ(count("particals_large.mp3"), 1);
    } else {
      EXPECT_TRUE(near(level()->lastRoundBurst()->position(), c.sparkle));
      EXPECT_EQ(count(c.burst), 2);
    }
  }
  // The other face layers kept what they had.
  EXPECT_EQ(layerPicture(M::kEyeColour), "2_eyeballUse.png");
}

TEST_F(MakeUp, AButtonAnswersOnceInHalfASecondAndThenShowsTheSameColumnAgain) {
  buttonsIn();
  open(3);
  wait(0.3);
  open(3);
  EXPECT_EQ(count("item_selection_3.mp3"), 1);
  wait(0.25);
  open(3);
  EXPECT_EQ(count("item_selection_3.mp3"), 2);
  EXPECT_TRUE(near(level()->swatch(M::kEyeShadow, 1)->position(), {kColumnX, kColumnY[1]}));
}

TEST_F(MakeUp, ALayerTakesOneSwatchASecondAndTheSameSwatchAgainReplaysItsReward) {
  buttonsIn();
  apply(1, 2);
  wait(0.5);
  pick(4);  // within the second: nothing
  EXPECT_EQ(layerPicture(M::kEyeColour), "2_eyeballUse.png");
  EXPECT_EQ(count("magical_stars.mp3"), 1);
  EXPECT_TRUE(level()->layerBusy(M::kEyeColour));
  wait(0.5);
  EXPECT_FALSE(level()->layerBusy(M::kEyeColour));
  pick(2);  // the same again: sparkles, chime and praise once more
  frames(1);
  EXPECT_EQ(layerPicture(M::kEyeColour), "2_eyeballUse.png");
  EXPECT_EQ(count("magical_stars.mp3"), 2);
  EXPECT_EQ(count("particals_large.mp3"), 4);
  EXPECT_EQ(praises(), 2);
}

TEST_F(MakeUp, SwitchingPanelsParksTheOldSwatchesAndOnlyTheShownOnesChoose) {
  buttonsIn();
  pick(1);  // no panel yet: nothing stands in the column
  EXPECT_EQ(count("magical_stars.mp3"), 0);
  open(1);
  wait(0.55);
  open(5);
  for (int s = 1; s <= 6; ++s) {
    EXPECT_GT(level()->swatch(M::kEyeColour, s)->position().x, 10000) << s;
    EXPECT_TRUE(near(level()->swatch(M::kLipstick, s)->position(), {kColumnX, kColumnY[s]}));
  }
  pick(3);
  EXPECT_EQ(layerPicture(M::kEyeColour), "1_eyeballUse.png");
  EXPECT_EQ(layerPicture(M::kLipstick), "3_lipsStick.png");
}

TEST_F(MakeUp, TheButtonsAnswerWhileTheyAreStillFlyingIn) {
  // Button 1 flies from 0.5 s to 1 s; at 0.95 s it is nearly home and already answers.
  waitUntil(built + 0.95);
  eng::Vec2 at = level()->categoryButton(1)->position();
  tap(at.x, at.y);
  EXPECT_EQ(count("item_selection_3.mp3"), 1);
  EXPECT_TRUE(near(level()->swatch(M::kEyeColour, 1)->position(), {kColumnX, kColumnY[1]}));
}

// A full make-over (each of the five layers changed) is cheered a second after its last
// swatch, once; a layer changed again does not cheer, a second full round does.
TEST_F(MakeUp, AFullMakeOverIsCheeredOnceASecondAfterItsLastSwatch) {
  buttonsIn();
  apply(1, 3);
  apply(2, 3);
  apply(3, 3);
  apply(4, 3);
  wait(1.5);
  EXPECT_EQ(count("cheer.mp3"), 0);
  apply(4, 5);  // the eyelashes twice: still four layers
  wait(1.5);
  EXPECT_EQ(count("cheer.mp3"), 0);
  apply(5, 1);
  double last = now() - kFrame;
  for (int l = 0; l < M::kLayers; ++l) EXPECT_EQ(level()->usedMark(l), M::kCounted) << l;
  wait(1.5);
  ASSERT_EQ(count("cheer.mp3"), 1);
  EXPECT_NEAR(timeOf("sound play \"cheer.mp3\"") - last, 1.0, 1.5 * kFrame);
  ASSERT_NE(level()->celebrationBurst(), nullptr);
  EXPECT_TRUE(near(level()->celebrationBurst()->position(), {384, 512}));
  EXPECT_EQ(shared::levelNumber, 2);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
  // More make-up on one layer: no cheer; all five again: a second one.
  apply(5, 2);
  wait(1.5);
  EXPECT_EQ(count("cheer.mp3"), 1);
  apply(1, 1);
  apply(2, 1);
  apply(3, 1);
  apply(4, 1);
  wait(1.5);
  EXPECT_EQ(count("cheer.mp3"), 2);
}

// The menu and "no", the back key and "no", the app going to the background and back, all
// while a layer is locked: the lock runs out afterwards and the level plays on.
TEST_F(MakeUp, APauseWhileALayerIsLockedLeavesTheLevelPlayable) {
  enum Way { kMenuNo, kBackNo, kBackground };
  for (Way way : {kMenuNo, kBackNo, kBackground}) {
    SCOPED_TRACE(way);
    boot();
    start();
    buttonsIn();
    apply(2, 4);
    if (way == kMenuNo) tap(kMenu.x, kMenu.y);
    if (way == kBackNo) back();
    if (way == kBackground) play("background");
    wait(2);
    if (way != kBackground) {
      EXPECT_TRUE(traced("engine pause"));
      tap(kNo.x, kNo.y);
    } else {
      play("foreground");
    }
    wait(1);
    ASSERT_EQ(sceneName(), "MakeUp_View");
    EXPECT_FALSE(level()->layerBusy(M::kBlush));
    EXPECT_EQ(layerPicture(M::kBlush), "4_blushUse.png");
    apply(2, 5);
    EXPECT_EQ(layerPicture(M::kBlush), "5_blushUse.png");
  }
}

TEST_F(MakeUp, LeavingRightAfterTheLastSwatchLeavesNoCheerBehind) {
  buttonsIn();
  for (int k = 1; k <= 5; ++k) apply(k, 6);
  tap(kNext.x, kNext.y);
  wait(0.5);
  clearTrace();
  wait(2);
  EXPECT_EQ(sceneName(), "loading_screen_complete");
  EXPECT_EQ(count("cheer.mp3"), 0);
}

TEST_F(MakeUp, TheSolutionScriptGivesAFullMakeOverFromLaunch) {
  std::string text = readQa("makeup.txt");
  ASSERT_FALSE(text.empty()) << "qa/makeup.txt";
  boot();
  ASSERT_NO_FATAL_FAILURE(playOk(text));
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(layerPicture(M::kEyeColour), "3_eyeballUse.png");
  EXPECT_EQ(layerPicture(M::kBlush), "2_blushUse.png");
  EXPECT_EQ(layerPicture(M::kEyeShadow), "5_eyeShadowUse.png");
  EXPECT_EQ(layerPicture(M::kEyelashes), "1_eyeLash.png");
  EXPECT_EQ(layerPicture(M::kLipstick), "6_lipsStick.png");
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_EQ(shared::levelNumber, 2);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
}
