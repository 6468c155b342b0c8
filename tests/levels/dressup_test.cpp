// The dress-up level on the real game: the buttons that spin in, the column of choices, the
// flight of a piece onto the puppy with its bursts and praise, the locks that keep a category
// from being chosen twice in a second, and the ways out of the level mid-flight.
#include <fstream>
#include <sstream>
#include <string>

#include "app/Globals.h"
#include "engine/core/Geometry.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "kit/MiniGameLayer.h"
#include "levels/dressup/DressUpLevel.h"
#include "tests/game/GameFixture.h"

namespace {
using D = DressUpLevel;

// The design's places, spelled out.
constexpr float kButtonX[4] = {115, 294, 473, 647};
constexpr float kButtonY = 75;
constexpr float kColumnX = 695;
constexpr float kColumnY[7] = {0, 202, 324, 445, 565, 684, 803};
constexpr eng::Vec2 kTarget[4] = {{379, 273}, {369, 660}, {382, 495}, {381, 314}};
constexpr const char* kPiece[4] = {"%d_tishirt.png", "%d_cap.png", "%d_goggles.png",
                                   "%d_balt.png"};
constexpr const char* kWornAtStart[4] = {"5_tishirt.png", "1_cap.png", "3_goggles.png",
                                         "6_balt.png"};
constexpr eng::Vec2 kCapMoved{363, 654};
constexpr eng::Vec2 kOffScreen{1200, 1200};
constexpr eng::Vec2 kMenu{197, 951}, kNext{317, 951}, kNo{636, 80};
// The last button has landed 3.5 s after the level is built.
constexpr double kButtonsIn = 3.6;

std::string pieceFile(int c, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, kPiece[c], n);
  return buf;
}
}  // namespace

class DressUp : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openLevel(7);
    ASSERT_EQ(sceneName(), "DressUp_View");
    built = timeOf("scene DressUp_View");
  }
  D* level() const { return layerAs<D>(); }
  void buttonsIn() { waitUntil(built + kButtonsIn); }
  void open(int c) {
    tap(kButtonX[c], kButtonY);
  }
  void pick(int n) { tap(kColumnX, kColumnY[n]); }
  std::string worn(int c) const { return level()->wornPiece(c)->pictureName(); }

  double built = 0;
};

TEST_F(DressUp, TheButtonsSpinInOneByOneAndTheNextButtonIsThereFromTheStart) {
  EXPECT_EQ(shared::levelNumber, 7);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
  // Before they come the buttons have no size: a tap on their row does nothing.
  wait(1.2);
  open(D::kShirts);
  EXPECT_EQ(count("item_selection_3.mp3"), 0);
  buttonsIn();
  double t = -1;
  int k = 0;
  for (const auto& l : lines)
    if (l.find("\"button_press.mp3\"") != std::string::npos && std::stod(l) >= built) {
      t = std::stod(l);
      ++k;
      // ToolCome 1 s after the build, then button k after 0.5 k s.
      EXPECT_NEAR(t - built, 1.0 + 0.5 * k, 1.5 * kFrame) << "button " << k;
    }
  EXPECT_EQ(k, 4);
  for (int c = 0; c < 4; ++c) {
    eng::Node* b = level()->categoryButton(c);
    EXPECT_TRUE(near(b->position(), {kButtonX[c], kButtonY}, 1)) << c;
    EXPECT_GE(b->scale(), 0.8f - 0.01f);
    EXPECT_LE(b->scale(), 0.9f + 0.01f);
    EXPECT_EQ(b->localZOrder(), 10);
  }
  // Landed at 0.8, they pulse to 0.9 and back, a second each way.
  waitUntil(built + 3.5 + 1.0);
  EXPECT_NEAR(level()->categoryButton(3)->scale(), 0.9f, 0.005f);
  waitUntil(built + 3.5 + 2.0);
  EXPECT_NEAR(level()->categoryButton(3)->scale(), 0.8f, 0.005f);
}

TEST_F(DressUp, NextBeforeAnyPieceLeadsOnToTheDoctor) {
  wait(0.5);
  tap(kNext.x, kNext.y);
  wait(1);
  EXPECT_EQ(sceneName(), "loading_screen_complete");
  EXPECT_EQ(shared::levelNumber, 8);
  wait(12);
  EXPECT_EQ(sceneName(), "Baby_Doctor");
}

// Each category: its column, a choice flying from its thumbnail to where it is worn, the
// worn piece changed on landing with a large burst there, the lock's burst (small for shirts
// and goggles, large for caps and belts) and the praise, all one second after the tap.
TEST_F(DressUp, EachCategoryFliesItsChoiceOntoThePuppyInOneSecond) {
  struct Case {
    int c, n;
    const char* freeBurstSound;
  } cases[] = {{D::kShirts, 2, "particle_Small.mp3"},
               {D::kCaps, 4, "particals_large.mp3"},
               {D::kGoggles, 1, "particle_Small.mp3"},
               {D::kBelts, 6, "particals_large.mp3"}};
  for (const Case& k : cases) {
    SCOPED_TRACE("category " + std::to_string(k.c));
    boot();
    openLevel(7);
    built = timeOf("scene DressUp_View");
    buttonsIn();
    EXPECT_EQ(worn(k.c), kWornAtStart[k.c]);
    open(k.c);
    for (int n = 1; n <= 6; ++n)
      EXPECT_TRUE(near(level()->thumbnail(k.c, n)->position(), {kColumnX, kColumnY[n]})) << n;
    wait(0.2);
    clearTrace();
    pick(k.n);
    double tapped = now() - kFrame;  // the touch began a frame before the tap returned
    eng::Sprite* copy = level()->flyingCopy(k.c);
    EXPECT_EQ(copy->pictureName(), pieceFile(k.c, k.n));
    wait(0.5);
    // Halfway there, with the sparkles.
    eng::Vec2 from{kColumnX, kColumnY[k.n]};
    eng::Vec2 mid = from + (kTarget[k.c] - from) * 0.5f;
    EXPECT_TRUE(near(copy->position(), mid, 12)) << copy->position().x << "," << copy->position().y;
    EXPECT_TRUE(level()->sparkleTrail()->isVisible());
    EXPECT_TRUE(near(level()->sparkleTrail()->position(), mid, 12));
    EXPECT_EQ(worn(k.c), kWornAtStart[k.c]);
    wait(0.6);
    EXPECT_EQ(worn(k.c), pieceFile(k.c, k.n));
    EXPECT_TRUE(near(copy->position(), kOffScreen));
    EXPECT_FLOAT_EQ(copy->scale(), 0.2f);
    EXPECT_TRUE(near(level()->sparkleTrail()->position(), kOffScreen));
    EXPECT_NEAR(timeOf("sound play \"particals_large.mp3\"") - tapped, 1.0, 1.5 * kFrame);
    EXPECT_NEAR(timeOf("sound play \"" + std::string(k.freeBurstSound) + "\"") - tapped, 1.0,
                1.5 * kFrame);
    EXPECT_NEAR(firstPraiseTime() - tapped, 1.0, 1.5 * kFrame);
    EXPECT_EQ(praises(), 1);
    EXPECT_TRUE(near(level()->lastLargeBurst()->position(), kTarget[k.c]));
    EXPECT_FALSE(level()->categoryBusy(k.c));
  }
}

TEST_F(DressUp, ACategoryTakesOneChoiceASecondWhileAnotherIsFreeAtOnce) {
  buttonsIn();
  open(D::kShirts);
  wait(0.6);
  pick(1);
  wait(0.5);
  pick(3);  // within the second: ignored
  EXPECT_EQ(level()->flyingCopy(D::kShirts)->pictureName(), "1_tishirt.png");
  // Another category at once: the caps' column opens after the buttons' 0.5 s and a cap
  // flies while the shirt is still on its way.
  open(D::kCaps);
  pick(2);
  EXPECT_EQ(level()->flyingCopy(D::kCaps)->pictureName(), "2_cap.png");
  EXPECT_TRUE(level()->categoryBusy(D::kShirts));
  EXPECT_TRUE(level()->categoryBusy(D::kCaps));
  // The one sparkle trail follows the cap now, not pulled off course or parked by the shirt's.
  wait(0.5);
  eng::Vec2 from{kColumnX, kColumnY[2]};
  eng::Vec2 half = from + (kTarget[D::kCaps] - from) * 0.5f;
  EXPECT_TRUE(near(level()->sparkleTrail()->position(), half, 12));
  wait(0.6);
  EXPECT_EQ(worn(D::kShirts), "1_tishirt.png");
  EXPECT_EQ(worn(D::kCaps), "2_cap.png");
  // After its second a category takes the next choice.
  open(D::kShirts);
  wait(0.6);
  pick(3);
  wait(1.1);
  EXPECT_EQ(worn(D::kShirts), "3_tishirt.png");
}

TEST_F(DressUp, TheButtonsRestHalfASecondAfterATap) {
  buttonsIn();
  open(D::kShirts);
  wait(0.2);
  open(D::kGoggles);  // too soon: the shirts stay
  EXPECT_EQ(count("item_selection_3.mp3"), 1);
  EXPECT_TRUE(near(level()->thumbnail(D::kShirts, 1)->position(), {kColumnX, kColumnY[1]}));
  EXPECT_FALSE(near(level()->thumbnail(D::kGoggles, 1)->position(), {kColumnX, kColumnY[1]}, 100));
  wait(0.35);
  open(D::kGoggles);
  EXPECT_EQ(count("item_selection_3.mp3"), 2);
  EXPECT_TRUE(near(level()->thumbnail(D::kGoggles, 1)->position(), {kColumnX, kColumnY[1]}));
}

// Only the column that stands is hit: before any category is open the column is empty, and
// after a switch a tap where a shirt stood chooses the belt standing there now.
TEST_F(DressUp, OnlyTheOpenColumnCanBeChosenFrom) {
  buttonsIn();
  pick(2);
  wait(1.2);
  EXPECT_EQ(praises(), 0);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(worn(c), kWornAtStart[c]);
  open(D::kShirts);
  wait(0.6);
  open(D::kBelts);
  for (int n = 1; n <= 6; ++n)
    EXPECT_GT(level()->thumbnail(D::kShirts, n)->position().x, 10000) << n;
  pick(2);
  wait(1.1);
  EXPECT_EQ(worn(D::kShirts), "5_tishirt.png");
  EXPECT_EQ(worn(D::kBelts), "2_balt.png");
}

TEST_F(DressUp, EveryFlightGrowsFromAFifthAndTheWornPieceReplays) {
  buttonsIn();
  open(D::kGoggles);
  wait(0.6);
  pick(3);  // the piece already worn: still the flight, the bursts and the praise
  eng::Sprite* copy = level()->flyingCopy(D::kGoggles);
  // The first flight too: a full-size piece would pop up over the column.
  EXPECT_NEAR(copy->scale(), 0.2f, 0.02f);
  wait(0.5);
  EXPECT_NEAR(copy->scale(), 0.6f, 0.03f);
  wait(0.6);
  EXPECT_EQ(worn(D::kGoggles), "3_goggles.png");
  EXPECT_EQ(praises(), 1);
  EXPECT_EQ(count("particle_Small.mp3"), 1);
  EXPECT_EQ(count("particals_large.mp3"), 1);
  pick(3);
  EXPECT_NEAR(copy->scale(), 0.2f, 0.02f);  // and every one after
  wait(0.5);
  EXPECT_NEAR(copy->scale(), 0.6f, 0.03f);
  wait(0.6);
  EXPECT_EQ(praises(), 2);
}

TEST_F(DressUp, TheSixthCapSitsLowerFromThenOn) {
  buttonsIn();
  open(D::kCaps);
  wait(0.6);
  pick(6);
  wait(0.9);
  EXPECT_TRUE(near(level()->wornPiece(D::kCaps)->position(), kTarget[D::kCaps]));
  wait(0.2);
  EXPECT_TRUE(near(level()->wornPiece(D::kCaps)->position(), kCapMoved));
  pick(2);
  wait(1.1);
  EXPECT_EQ(worn(D::kCaps), "2_cap.png");
  EXPECT_TRUE(near(level()->wornPiece(D::kCaps)->position(), kCapMoved));
}

// Two pieces landing within a second are praised once, as the later one lands: two voices
// at once would talk over each other.
TEST_F(DressUp, TwoChoicesWithinASecondArePraisedOnceAsTheLaterLands) {
  buttonsIn();
  open(D::kShirts);
  wait(0.6);
  pick(4);
  open(D::kBelts);
  wait(0.6);
  clearTrace();
  pick(1);
  double second = now() - kFrame;
  wait(1.5);
  EXPECT_EQ(praises(), 1);
  EXPECT_NEAR(firstPraiseTime() - second, 1.0, 1.5 * kFrame);
  EXPECT_EQ(worn(D::kShirts), "4_tishirt.png");
  EXPECT_EQ(worn(D::kBelts), "1_balt.png");
}

// Mid-flight the menu (and "no"), the back key (and "no"), and the app going to the background
// and coming back: the flight stands still while the game is paused and lands afterwards.
TEST_F(DressUp, APauseMidFlightHoldsThePieceAndItLandsAfter) {
  enum Way { kMenuNo, kBackNo, kBackground };
  for (Way way : {kMenuNo, kBackNo, kBackground}) {
    SCOPED_TRACE(way);
    boot();
    openLevel(7);
    built = timeOf("scene DressUp_View");
    buttonsIn();
    open(D::kBelts);
    wait(0.6);
    pick(3);
    wait(0.3);
    if (way == kMenuNo) tap(kMenu.x, kMenu.y);
    if (way == kBackNo) back();
    if (way == kBackground) play("background");
    // The menu button's press takes 0.4 s before the pop-up opens.
    wait(0.5);
    eng::Vec2 held = level()->flyingCopy(D::kBelts)->position();
    wait(2);
    if (way != kBackground) {
      EXPECT_TRUE(traced("engine pause"));
      EXPECT_TRUE(near(level()->flyingCopy(D::kBelts)->position(), held, 1));
      EXPECT_EQ(worn(D::kBelts), "6_balt.png");
      tap(kNo.x, kNo.y);
    } else {
      play("foreground");
    }
    wait(1);
    ASSERT_EQ(sceneName(), "DressUp_View");
    EXPECT_EQ(worn(D::kBelts), "3_balt.png");
    EXPECT_EQ(praises(), 1);
    EXPECT_FALSE(level()->categoryBusy(D::kBelts));
    open(D::kShirts);
    wait(0.6);
    pick(1);
    wait(1.1);
    EXPECT_EQ(worn(D::kShirts), "1_tishirt.png");
  }
}

TEST_F(DressUp, LeavingMidFlightLeavesNothingBehind) {
  buttonsIn();
  open(D::kCaps);
  wait(0.6);
  pick(5);
  wait(0.3);
  tap(kNext.x, kNext.y);
  wait(1);
  ASSERT_EQ(sceneName(), "loading_screen_complete");
  clearTrace();
  wait(2);
  EXPECT_EQ(praises(), 0);
  EXPECT_EQ(count("particals_large.mp3"), 0);
}

TEST_F(DressUp, TheSolutionScriptDressesThePuppyFromLaunch) {
  std::string text = readQa("dressup.txt");
  ASSERT_FALSE(text.empty()) << "qa/dressup.txt";
  boot();
  ASSERT_NO_FATAL_FAILURE(playOk(text));
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(worn(D::kShirts), "6_tishirt.png");
  EXPECT_EQ(worn(D::kCaps), "6_cap.png");
  EXPECT_EQ(worn(D::kGoggles), "1_goggles.png");
  EXPECT_EQ(worn(D::kBelts), "4_balt.png");
  EXPECT_TRUE(near(level()->wornPiece(D::kCaps)->position(), kCapMoved));
  EXPECT_EQ(shared::levelNumber, 7);
  EXPECT_LT(CoinPanel::current()->nextButton()->position().y, 1000);
}
