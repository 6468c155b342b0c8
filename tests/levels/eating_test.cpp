// The eating level on the real game: its solution script, the timings of each step, the towel
// and its bar, the juice recipe, and tools dropped away from their targets.
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "app/Globals.h"
#include "engine/core/Geometry.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "levels/eating/EatingLevel.h"
#include "tests/game/GameFixture.h"

class Eating : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    start();
  }
  // The level from its first frame, with the towel in the tray.
  void start() {
    openLevel(6);
    ASSERT_EQ(sceneName(), "Eating_View");
    wait(2.1);
  }
  void restart() {
    boot();
    start();
  }

  EatingLevel* eat() const { return layerAs<EatingLevel>(); }
  float bar() const { return eat()->progressBar()->percentage(); }
  void tapFruit(int n) { tapOn(eat()->gridFruit(n)); }

  // The child's moves, step by step; each ends with the next tool ready.
  void wipeSpots() {
    down(kSlotX, kSlotY);
    rubOn(395, 375, 600);  // the towel is held 100 above the finger, over both spots
    up();
    wait(3.1);
  }
  void giveMilk() {
    drag(kSlotX, kSlotY, 398, 456);
    wait(8);
  }
  void openJuice() {
    tap(kSlotX, kSlotY);
    wait(2.1);
  }
  void chooseRecipe() {
    for (int n : eat()->recipe()) {
      tapFruit(n);
      wait(0.1);
    }
    wait(1.1);
  }
  void lidAndSwitch() {
    eng::Vec2 lid = onLayer(eat()->mixerLid());
    tap(lid.x, lid.y);
    wait(1.4);
    eng::Vec2 sw = onLayer(eat()->mixerSwitch());
    tap(sw.x, sw.y);
    wait(4.6);
  }
  void giveGlass() {
    drag(kSlotX, kSlotY, 401, 568);
    wait(4.6);
  }
  void pourFood() {
    drag(kSlotX, kSlotY, 160, 110);
    wait(4.1);
  }
  void feedBowl() {
    drag(135, 82, 401, 468);
    wait(5.2);
  }
  void reachJuice() {
    wipeSpots();
    giveMilk();
  }
  void reachGlass() {
    reachJuice();
    openJuice();
    chooseRecipe();
    lidAndSwitch();
  }
  void reachFood() {
    reachGlass();
    giveGlass();
  }
};

// ---- the whole level ---------------------------------------------------------------------

TEST_F(Eating, TheSolutionScriptPlaysFromLaunchToTheNextButtonWhateverTheRecipe) {
  std::string script = readQa("eating.txt");
  ASSERT_FALSE(script.empty());
  // Different seeds give different recipes; the script touches every fruit.
  for (uint64_t seed : {1u, 2u, 3u, 7u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    player::SessionOptions o;
    o.seed = seed;
    boot(o);
    auto r = play(script);
    ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
    ASSERT_EQ(sceneName(), "Eating_View");
    EXPECT_EQ(shared::levelNumber, 6);
    ASSERT_NE(CoinPanel::current(), nullptr);
    EXPECT_TRUE(near(CoinPanel::current()->nextButton()->position(), {317, 951}));
    EXPECT_EQ(count("cheer.mp3"), 1);
    EXPECT_EQ(eat()->bowlState(), 5);
    // Large bursts for towel, milk, lid, mixer, pour and bowl, a sparkle for each fruit.
    EXPECT_EQ(count("particals_large.mp3"), 6 + 3);
  }
}

TEST_F(Eating, EachStepKeepsItsTimings) {
  // One row: a trace line expected `offset` seconds after the step's first success sound.
  struct At {
    std::string part;
    double offset;
  };
  auto check = [&](const std::string& anchor, const std::vector<At>& rows) {
    double t0 = timeOf(anchor);
    ASSERT_GE(t0, 0) << anchor;
    for (const auto& r : rows) {
      double t = timeOf(r.part);
      EXPECT_GE(t, 0) << r.part;
      if (t >= 0) {
        EXPECT_NEAR(t - t0, r.offset, 1.5 * kFrame) << r.part;
      }
    }
  };

  clearTrace();
  wipeSpots();
  check("particals_large.mp3", {{"plate_Come.mp3", 1.4}});
  clearTrace();
  giveMilk();
  check("baby_suck_milk.mp3",
        {{"sound stop", 5.0}, {"particals_large.mp3", 5.0}, {"plate_Come.mp3", 7.6}});
  // The milk button leaves without a sound: the only plate sound is the glass coming.
  EXPECT_EQ(count("plate_Come.mp3"), 1);

  clearTrace();
  openJuice();
  chooseRecipe();
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kLidReady);
  clearTrace();
  eng::Vec2 lid = onLayer(eat()->mixerLid());
  tap(lid.x, lid.y);
  wait(1.25);
  EXPECT_TRUE(eat()->arrowNode(1)->isVisible());  // the arrow moves on to the switch
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kLidMoving);
  wait(0.1);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kSwitchReady);
  check("toolPickUp.mp3", {{"fruit_fly_to_shake.mp3", 1.0}, {"particals_large.mp3", 1.0}});

  clearTrace();
  eng::Vec2 sw = onLayer(eat()->mixerSwitch());
  tap(sw.x, sw.y);
  wait(4.4);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kMixing);
  wait(0.2);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kGlassReady);
  check("mixer.mp3", {{stopLine(idOf("mixer.mp3")), 3.0},
                      {"particals_large.mp3", 3.0},
                      {"pop_up_open 2.mp3", 3.5},
                      {"plate_Come.mp3", 3.9}});

  clearTrace();
  giveGlass();
  check("baby_suck_milk.mp3", {{"sound stop", 1.5}, {"particle_Small.mp3", 1.5},
                               {"plate_Come.mp3", 2.9}});
  EXPECT_EQ(count("plate_Come.mp3"), 2);  // the glass leaves, the food comes

  clearTrace();
  drag(kSlotX, kSlotY, 160, 110);
  const double poured = timeOf("pour_seeds.mp3");
  ASSERT_GE(poured, 0);
  waitUntil(poured + 4 - 2 * kFrame);
  EXPECT_EQ(eat()->bowlState(), 0);  // the bowl cannot be taken yet
  wait(3 * kFrame);
  EXPECT_EQ(eat()->bowlState(), 3);
  check("pour_seeds.mp3", {{"sound stop", 3.0}, {"particals_large.mp3", 3.0}});

  clearTrace();
  feedBowl();
  check("Eating.mp3", {{"sound stop", 3.0}, {"particals_large.mp3", 3.0}, {"cheer.mp3", 5.0}});
  EXPECT_EQ(shared::levelNumber, 6);
}

TEST_F(Eating, TheTrayThePopUpAndTheHintsComeOnTime) {
  // The towel: its plate sound 1.6 s after the level is built, in the slot at 2 s, its hint
  // hand from the tray a second later.
  const double built = timeOf("scene Eating_View");
  EXPECT_NEAR(timeOf("play \"plate_Come.mp3\"") - built, 1.6, 1.5 * kFrame);
  EXPECT_TRUE(near(eat()->towelTool().button->position(), {kSlotX, kSlotY}));
  waitUntil(built + 3 + 2 * kFrame);
  EXPECT_TRUE(eat()->hintHand()->isVisible());

  reachJuice();
  EXPECT_TRUE(eat()->arrowNode(1)->isVisible());  // over the glass button
  EXPECT_TRUE(near(eat()->glassTool().button->position(), {kSlotX, kSlotY}));
  tap(kSlotX, kSlotY);
  const double opened = now();
  EXPECT_FALSE(eat()->arrowNode(1)->isVisible());
  waitUntil(opened + 1 - 2 * kFrame);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(eat()->recipeSlot(k)->scale(), 0) << "slot " << k;
  waitUntil(opened + 1 + 2 * kFrame);
  for (int k = 1; k <= 3; ++k) EXPECT_GT(eat()->recipeSlot(k)->scale(), 0) << "slot " << k;
  waitUntil(opened + 2 - 2 * kFrame);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kPopUpOpening);
  waitUntil(opened + 2 + 2 * kFrame);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kChoosingFruits);

  // The arrow points at the lid 1 s after the third fruit, as the lid can be touched.
  for (int n : eat()->recipe()) tapFruit(n);
  const double chosen = now();
  waitUntil(chosen + 1 - 2 * kFrame);
  EXPECT_FALSE(eat()->arrowNode(1)->isVisible());
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kFruitsDone);
  waitUntil(chosen + 1 + 2 * kFrame);
  EXPECT_TRUE(eat()->arrowNode(1)->isVisible());
  EXPECT_NEAR(eat()->arrowNode(1)->position().x, 503, 0.5f);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kLidReady);
  wait(1);

  // The pop-up closes 3.5 s after the switch; the glass hint follows a second later.
  wait(0.1);
  lidAndSwitch();
  EXPECT_TRUE(near(eat()->juicePopUp()->position(), {2000, 2000}));
  EXPECT_TRUE(eat()->hintHand()->isVisible());

  // After pouring, the bowl's hint starts 4 s later, from beside the bowl.
  giveGlass();
  drag(kSlotX, kSlotY, 160, 110);
  const double poured = timeOf("play \"pour_seeds.mp3\"");
  waitUntil(poured + 4 - 2 * kFrame);
  EXPECT_FALSE(eat()->hintHand()->isVisible());
  waitUntil(poured + 4 + 2 * kFrame);
  EXPECT_TRUE(eat()->hintHand()->isVisible());
  EXPECT_LT(eat()->hintHand()->position().distance({175, 82}), 25);  // a few frames along
}

TEST_F(Eating, TheMilkReactionSwapsTheExpressionAndTheSteps) {
  // Straight to the mouth with what is in the tray: that is the towel, not the bottle.
  drag(kSlotX, kSlotY, 398, 456);
  EXPECT_EQ(eat()->milkState(), 0);
  EXPECT_EQ(eat()->step(), 1);
  wait(0.6);  // the towel is back in the tray
  wipeSpots();
  EXPECT_EQ(eat()->step(), 2);
  down(kSlotX, kSlotY);
  move(398, 456);
  EXPECT_EQ(eat()->milkState(), 2);
  EXPECT_EQ(eat()->step(), 3);
  up();
  wait(5 + kFrame);
  EXPECT_EQ(eat()->expression()->pictureName(), "exp2_puppyChar.png");
  wait(2);
  EXPECT_EQ(eat()->expression()->pictureName(), "exp1_puppyChar.png");
}

// ---- towel and bar -----------------------------------------------------------------------

TEST_F(Eating, RubbingOneSpotCleansOnlyItAndPacesTheSound) {
  // Hold the spots still at their largest and find a place for the finger where the towel
  // touches spot 1 and not spot 2.
  eng::Sprite* s1 = eat()->dirtSpot(1);
  eng::Sprite* s2 = eat()->dirtSpot(2);
  s1->stopAllActions();
  s2->stopAllActions();
  s1->setScale(1.1f);
  s2->setScale(1.0f);
  eng::Size towel = eat()->towelTool().inHand->contentSize();
  auto towelAt = [&](float x, float y) {
    return eng::Rect(x - towel.width / 2, y + 100 - towel.height / 2, towel.width, towel.height);
  };
  auto onlySpot1 = [&](float x, float y) {
    return towelAt(x, y).intersectsRect(s1->boundingBox()) &&
           !towelAt(x, y).intersectsRect(s2->boundingBox()) &&
           towelAt(x + 1, y).intersectsRect(s1->boundingBox()) &&
           !towelAt(x + 1, y).intersectsRect(s2->boundingBox());
  };
  float fx = -1, fy = -1;
  for (float y = 200; y < 700 && fx < 0; y += 2)
    for (float x = 100; x < 700 && fx < 0; x += 2)
      if (onlySpot1(x, y)) fx = x, fy = y;
  ASSERT_GE(fx, 0) << "no place where the towel touches one spot only";

  clearTrace();
  down(kSlotX, kSlotY);
  // One move a frame for 8 s: twice what the spot needs.
  for (int i = 0; i < 480; ++i) {
    move(fx + static_cast<float>(i % 2), fy);
    frames(1);
  }
  EXPECT_EQ(s1->opacity(), 0);
  EXPECT_EQ(s2->opacity(), 255);
  EXPECT_EQ(eat()->spotsCleaned(), 1);
  EXPECT_EQ(eat()->towelState(), 1);
  EXPECT_EQ(eat()->step(), 1);
  EXPECT_NEAR(bar(), 240 * 0.205f, 0.01f);

  // The rubbing sound: at the first rub, then again each time 0.65 s have passed, while the
  // spot still takes rubs.
  std::vector<double> plays;
  for (const auto& l : lines)
    if (l.find("\"towel.mp3\"") != std::string::npos) plays.push_back(std::stod(l));
  ASSERT_GE(plays.size(), 6u);
  for (size_t i = 1; i < plays.size(); ++i) {
    EXPECT_GE(plays[i] - plays[i - 1], 0.65 - kFrame / 2);
    EXPECT_LE(plays[i] - plays[i - 1], 0.65 + 1.5 * kFrame);
  }
  // Letting go stops the sound and the pacing with the missed drop.
  up();
  EXPECT_TRUE(traced(stopLine(lastIdOf("towel.mp3"))));
  EXPECT_EQ(eat()->timer()->numberOfRunningActions(), 0);
}

TEST_F(Eating, TheBarMovesOnlyWhileTheTowelIsInUseAndIsEmptyAfterIt) {
  eng::Node* back = eat()->progressBarBack();
  EXPECT_TRUE(near(back->position(), {1200, 510}));
  down(kSlotX, kSlotY);
  wait(0.5 + kFrame);
  EXPECT_TRUE(near(back->position(), {716, 510}));
  rubOn(395, 375, 600);
  EXPECT_EQ(eat()->step(), 2);
  EXPECT_NEAR(bar(), 480 * 0.205f, 0.01f);  // both spots together: about 98 %
  up();
  wait(1.0 + 1.0 + kFrame);  // sendToolBack, then the bar's 1 s slide
  EXPECT_TRUE(near(back->position(), {1200, 324}));
  EXPECT_EQ(bar(), 0);

  // No other tool brings it back or fills it.
  std::vector<std::function<void()>> rest = {
      [&] { wait(1.2); giveMilk(); }, [&] { openJuice(); chooseRecipe(); },
      [&] { lidAndSwitch(); }, [&] { giveGlass(); }, [&] { pourFood(); }, [&] { feedBowl(); }};
  for (size_t i = 0; i < rest.size(); ++i) {
    rest[i]();
    EXPECT_TRUE(near(back->position(), {1200, 324})) << "after part " << i;
    EXPECT_EQ(bar(), 0) << "after part " << i;
  }
  EXPECT_EQ(shared::levelNumber, 6);
}

// ---- juice -------------------------------------------------------------------------------

TEST_F(Eating, OnlyRecipeFruitsGoIntoTheJugAndEachOnlyOnce) {
  reachJuice();
  openJuice();
  ASSERT_EQ(eat()->juiceState(), EatingLevel::kChoosingFruits);
  auto recipe = eat()->recipe();
  std::set<int> onRecipe(recipe.begin(), recipe.end());
  ASSERT_EQ(onRecipe.size(), 3u);
  int other = 1;
  while (onRecipe.count(other)) ++other;

  clearTrace();
  tapFruit(other);
  wait(0.7);
  EXPECT_EQ(eat()->fruitsChosen(), 0);
  EXPECT_FALSE(eat()->fruitInJug(other)->isVisible());
  EXPECT_EQ(count("fruit_fly_to_shake.mp3"), 0);

  // The same fruit three times counts once; three touches do not finish the recipe.
  for (int i = 0; i < 3; ++i) {
    tapFruit(recipe[0]);
    wait(0.7);
  }
  EXPECT_EQ(eat()->fruitsChosen(), 1);
  EXPECT_EQ(count("fruit_fly_to_shake.mp3"), 1);
  EXPECT_TRUE(near(eat()->fruitInJug(recipe[0])->position(), {260, 353}));
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kChoosingFruits);

  tapFruit(recipe[1]);
  tapFruit(recipe[2]);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kFruitsDone);
  wait(1 + kFrame);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kLidReady);
  // Touches on the grid now do nothing more, nor does the switch before the lid is on.
  tapFruit(other);
  eng::Vec2 sw = onLayer(eat()->mixerSwitch());
  tap(sw.x, sw.y);
  wait(0.7);
  EXPECT_EQ(count("fruit_fly_to_shake.mp3"), 3);
  EXPECT_FALSE(eat()->fruitInJug(other)->isVisible());
  EXPECT_EQ(count("mixer.mp3"), 0);
  EXPECT_EQ(eat()->juiceState(), EatingLevel::kLidReady);

  // Mixing turns every fruit in the jug into juice, whichever three they are.
  lidAndSwitch();
  for (int n : recipe) EXPECT_EQ(eat()->fruitInJug(n)->opacity(), 0) << "fruit " << n;
  EXPECT_EQ(eat()->juicePicture()->opacity(), 255);
}

TEST_F(Eating, AnEqualDrawRefillsItsSlotAMomentLaterWithAnotherFruit) {
  reachJuice();
  // A seed whose first two draws are equal: the second slot must draw again.
  uint64_t seed = 0;
  int d[4] = {};
  for (uint64_t s = 1; s < 10000 && !seed; ++s) {
    eng::seedRandom(s);
    for (int& v : d) v = eng::randomInt(1, 6);
    if (d[0] == d[1] && d[2] != d[0] && d[3] != d[0] && d[3] != d[2]) seed = s;
  }
  ASSERT_NE(seed, 0u);
  eng::seedRandom(seed);
  tap(kSlotX, kSlotY);
  wait(1 + kFrame);
  EXPECT_EQ(eat()->recipeSlot(2)->scale(), 0);
  EXPECT_GT(eat()->recipeSlot(1)->scale(), 0);
  EXPECT_GT(eat()->recipeSlot(3)->scale(), 0);
  wait(0.1);
  EXPECT_GT(eat()->recipeSlot(2)->scale(), 0);
  wait(0.5);
  auto recipe = eat()->recipe();
  EXPECT_EQ(recipe[0], d[0]);
  EXPECT_EQ(recipe[1], d[3]);
  EXPECT_EQ(recipe[2], d[2]);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(eat()->recipeSlot(k)->pictureName(),
              "fruitThumb_quor" + std::to_string(recipe[k - 1]) + ".png");
  // Exactly the three recipe fruits wobble and can be chosen.
  for (int n = 1; n <= 6; ++n) {
    bool on = std::find(recipe.begin(), recipe.end(), n) != recipe.end();
    EXPECT_EQ(eat()->gridFruit(n)->tag() == 5, on) << "fruit " << n;
  }
}

// ---- missed drops ------------------------------------------------------------------------

TEST_F(Eating, EveryToolDroppedAwayGoesHomeAndItsHintRestarts) {
  struct Case {
    const char* tool;
    std::function<void()> reach;
    std::function<const Tool&()> get;
    eng::Vec2 pick;
    eng::Vec2 hintFrom, hintTo;
    bool staysVisible;
  };
  const eng::Vec2 tray{kSlotX, kSlotY}, mouth{665, 47};
  std::vector<Case> cases = {
      {"towel", [] {}, [&]() -> const Tool& { return eat()->towelTool(); }, tray, mouth,
       {432, 392}, false},
      {"bottle", [&] { wipeSpots(); }, [&]() -> const Tool& { return eat()->milkTool(); }, tray,
       mouth, {431, 391}, false},
      {"glass", [&] { reachGlass(); }, [&]() -> const Tool& { return eat()->glassTool(); }, tray,
       mouth, {432, 392}, false},
      {"food bag", [&] { reachFood(); }, [&]() -> const Tool& { return eat()->bagTool(); }, tray,
       mouth, {172, 85}, false},
      {"bowl", [&] { reachFood(); pourFood(); }, [&]() -> const Tool& { return eat()->bowlTool(); },
       {135, 82}, {175, 82}, {432, 389}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    restart();
    c.reach();
    const Tool& t = c.get();
    ASSERT_EQ(t.state, t.ready);
    clearTrace();
    const eng::Vec2 home = letGoAway(t, c.pick, {700, 700});  // nowhere near any target
    EXPECT_EQ(count("general_tools_back.mp3"), 1);
    // The tool cannot be taken while it flies home.
    wait(0.3);
    tap(c.pick.x, c.pick.y);
    EXPECT_EQ(t.state, t.parking);
    EXPECT_EQ(count("toolPickUp.mp3"), 1);
    wait(0.1);
    EXPECT_FALSE(eat()->hintHand()->isVisible());

    wait(0.1 + 2 * kFrame);
    expectBackHome(t, home);
    EXPECT_EQ(t.inHand->isVisible(), c.staysVisible);
    if (!t.selfButton()) {
      EXPECT_FALSE(eat()->blankTraySlot()->isVisible());
    }
    EXPECT_TRUE(eat()->hintHand()->isVisible());
    EXPECT_LT(eat()->hintHand()->position().distance(c.hintFrom),
              0.05f * c.hintFrom.distance(c.hintTo) + 1);
    wait(1.0);
    EXPECT_TRUE(near(eat()->hintHand()->position(), c.hintTo, 1));

    down(c.pick.x, c.pick.y);
    EXPECT_EQ(t.state, t.held);
    up();
  }
}
