// Level selection: the characters come in, a character brings in its tiles, a tile opens its
// level once, and home and the back key return to the title.
#include <cmath>
#include <set>

#include "GameFixture.h"
#include "app/Globals.h"
#include "screens/LevelSelection.h"

class LevelSelectionTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    show(LevelSelection::createScene());
  }
  LevelSelection* screen() { return layerAs<LevelSelection>(); }
  void tapNode(eng::Node* n) { tap(n->position().x, n->position().y); }
  static void expectAt(eng::Node* n, eng::Vec2 p) {
    EXPECT_NEAR(n->position().x, p.x, 0.01);
    EXPECT_NEAR(n->position().y, p.y, 0.01);
  }
};

TEST_F(LevelSelectionTest, CharactersComeInFromBothSidesWithTheirSound) {
  expectAt(screen()->mother(), {1086, 703});
  expectAt(screen()->puppy(), {-314, 234});
  wait(0.2 + 0.5);
  expectAt(screen()->mother(), {386, 703});
  wait(0.2);
  expectAt(screen()->puppy(), {386, 234});
  EXPECT_EQ(traceWith("sound play \"Entry_SFX.mp3\"").size(), 2u);
}

TEST_F(LevelSelectionTest, ResetsTheViewsOfTheBathAndEducationalLevels) {
  shared::bathView = shared::BathView::Care;
  shared::educationalView = shared::EducationalView::Painting;
  shared::shapeOrder[4] = 1;
  show(LevelSelection::createScene());
  EXPECT_EQ(shared::bathView, shared::BathView::Bath);
  EXPECT_EQ(shared::educationalView, shared::EducationalView::Shapes);
  EXPECT_EQ(shared::shapeOrder[4], 0);
}

TEST_F(LevelSelectionTest, ACharacterBringsInItsTilesOneAfterAnother) {
  struct Case {
    bool mother;
    int tiles;
    eng::Vec2 lastPlace;
    float finalScale;
  };
  for (const Case c : {Case{true, 4, {559, 286}, 1}, Case{false, 6, {555, 155}, 0.9f}}) {
    SCOPED_TRACE(c.mother ? "mother" : "puppy");
    show(LevelSelection::createScene());
    wait(1);
    clearTrace();
    tapNode(c.mother ? screen()->mother() : screen()->puppy());
    auto tile = [&](int k) { return c.mother ? screen()->motherTile(k) : screen()->puppyTile(k); };
    // Both characters leave; the way back to them appears.
    expectAt(screen()->mother(), {1086, 703});
    expectAt(screen()->puppy(), {-314, 234});
    expectAt(screen()->backToCharactersButton(), {317, 951});
    EXPECT_EQ(tile(1)->scale(), 0);
    // Tile k lands 0.5 k + 0.5 s after the tap, turned twice, at its final scale; the last
    // one has not yet landed half a second before.
    wait(0.5 * c.tiles);
    EXPECT_GT(std::fabs(tile(c.tiles)->position().y - c.lastPlace.y), 1);
    wait(0.5);
    expectAt(tile(c.tiles), c.lastPlace);
    EXPECT_NEAR(tile(c.tiles)->rotation(), 720, 0.01);
    EXPECT_NEAR(tile(c.tiles)->scale(), c.finalScale, 0.02);
    EXPECT_EQ(tile(c.tiles)->localZOrder(), 10);
    EXPECT_EQ(traceWith("sound play \"button_press.mp3\"").size(), static_cast<size_t>(c.tiles));
    // Then it pulses.
    wait(1);
    EXPECT_NE(tile(c.tiles)->scale(), c.finalScale);
  }
}

TEST_F(LevelSelectionTest, ATileOpensItsLevelOnceAfterTheAdvertisement) {
  struct Case {
    bool mother;
    int tile;
    const char* level;
  };
  const Case cases[] = {{true, 1, "Spa_View"},
                        {true, 4, "CheckUp_View"},
                        {false, 1, "Baby_Bath_Care"},
                        {false, 3, "DressUp_View"},
                        {false, 6, "Educational"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    show(LevelSelection::createScene());
    wait(1);
    tapNode(c.mother ? screen()->mother() : screen()->puppy());
    wait(4);
    clearTrace();
    eng::Node* tile = c.mother ? screen()->motherTile(c.tile) : screen()->puppyTile(c.tile);
    tapNode(tile);
    // A second tile within the 1 s guard is ignored.
    eng::Node* other = c.mother ? screen()->motherTile(c.tile == 1 ? 2 : 1)
                                : screen()->puppyTile(c.tile == 1 ? 2 : 1);
    wait(0.2);
    tapNode(other);
    EXPECT_EQ(sceneName(), "levelScreen");
    wait(0.25);
    EXPECT_EQ(sceneName(), c.level);
    EXPECT_EQ(traceWith("scene ").size(), 1u);
    EXPECT_EQ(traceWith("ad showInterstitialAds").size(), 1u);
    EXPECT_EQ(traceWith("sound play \"tool_particle.mp3\"").size(), 1u);
  }
}

TEST_F(LevelSelectionTest, TilesAreHitWhereTheyAreWhileFlyingButNeverWhenHidden) {
  wait(1);
  // Shrunk tiles sit at the middle of the screen with no size.
  tap(384, 512);
  wait(1);
  EXPECT_EQ(sceneName(), "levelScreen");
  EXPECT_FALSE(traced("sound play \"tool_particle.mp3\""));

  tapNode(screen()->puppy());
  wait(0.5 + 0.3);  // the first tile is on its way
  eng::Node* flying = screen()->puppyTile(1);
  ASSERT_GT(flying->scale(), 0.1);
  tapNode(flying);
  wait(0.5);
  EXPECT_EQ(sceneName(), "Baby_Bath_Care");
}

TEST_F(LevelSelectionTest, BackToCharactersPutsTheTilesAwayAndBringsBothBack) {
  wait(1);
  tapNode(screen()->mother());
  wait(3);
  tapNode(screen()->backToCharactersButton());
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(screen()->motherTile(k)->scale(), 0);
    EXPECT_EQ(screen()->motherTile(k)->numberOfRunningActions(), 0);
  }
  expectAt(screen()->backToCharactersButton(), {2000, 2000});
  wait(1);
  expectAt(screen()->mother(), {386, 703});
  expectAt(screen()->puppy(), {386, 234});
  // The tiles' old places take no taps.
  tap(217, 660);
  wait(1);
  EXPECT_EQ(sceneName(), "levelScreen");
}

TEST_F(LevelSelectionTest, HomeAndTheBackKeyReturnToTheTitle) {
  tapNode(screen()->homeButton());
  EXPECT_EQ(sceneName(), "mainScreen");
  show(LevelSelection::createScene());
  back();
  EXPECT_EQ(sceneName(), "mainScreen");
  EXPECT_FALSE(session().hasEnded());
}

TEST_F(LevelSelectionTest, EachCharacterBobsWithOnePauseOfTwoOrThreeSeconds) {
  // A bob (two half-second jumps and a half-second settle) follows each pause, so the bobs
  // start 3.5 s or 4.5 s apart, the same every time within one entrance.
  std::set<long> periodsSeen;
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    player::SessionOptions o;
    o.seed = seed;
    boot(o);
    show(LevelSelection::createScene());
    std::vector<long> starts;  // frames at which the mother leaves her place
    bool resting = false;
    for (long f = 0; f < 60 * 20; ++f) {
      frames(1);
      const bool atPlace = std::fabs(screen()->mother()->position().y - 703) < 1e-3 &&
                           std::fabs(screen()->mother()->position().x - 386) < 1e-3;
      if (resting && !atPlace) starts.push_back(f);
      resting = atPlace;
    }
    ASSERT_GE(starts.size(), 3u);
    const long period = starts[1] - starts[0];
    EXPECT_TRUE(std::labs(period - 210) <= 1 || std::labs(period - 270) <= 1) << period;
    for (size_t i = 2; i < starts.size(); ++i)
      EXPECT_LE(std::labs(starts[i] - starts[i - 1] - period), 1);
    periodsSeen.insert(period > 240 ? 270 : 210);
  }
  EXPECT_EQ(periodsSeen.size(), 2u);  // both pauses come up across seeds
}
