// The whole chain as a child plays it from level selection's first tile: each level to its end
// with its own solution, then the coin panel's next button and the screen in between, ten
// levels in order up to the educational level, where the chain ends and the menu leads out.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "tools/player/Autoplay.h"

namespace {
constexpr const char* kSolutions[kLevelCount] = {
    "spa.txt",  "makeup.txt",  "mothercare.txt", "checkup.txt",  "bath.txt",
    "eating.txt", "dressup.txt", "doctor.txt",   "sleeping.txt", "educational.txt"};
}  // namespace

class WholeChain : public GameFixture {};

TEST_F(WholeChain, FromTheFirstTileThroughEveryNextButtonToTheEducationalLevel) {
  playOk(player::autoplayRouteToLevelSelection(), "the way to level selection");
  playOk(player::autoplayRouteToTile(1), "the first tile");
  for (int chain = 1; chain <= kLevelCount; ++chain) {
    SCOPED_TRACE(levelTraceName(chain));
    ASSERT_EQ(sceneName(), levelTraceName(chain));
    playOk(player::levelPart(readQa(kSolutions[chain - 1])), kSolutions[chain - 1]);
    if (chain == kLevelCount) break;
    // The level has ended and handed over: its number is written, the next button is down.
    ASSERT_EQ(shared::levelNumber, chain);
    ASSERT_NEAR(CoinPanel::current()->nextButton()->position().y, 951, 0.5);
    tap(317, 951);
    wait(1);
    ASSERT_EQ(sceneName(), "loading_screen_complete");
    EXPECT_EQ(shared::levelNumber, chain + 1);
    wait(12);
  }
  // The end of the chain never offers a next button nor writes the level counter; its
  // solution leaves through the menu.
  EXPECT_EQ(shared::levelNumber, kLevelCount);
  EXPECT_EQ(sceneName(), "levelScreen");

  const std::vector<std::string> expected = {
      "Loading_Screen", "mainScreen", "levelScreen",
      "Spa_View", "loading_screen_complete",
      "MakeUp_View", "loading_screen_complete",
      "MummyCare_View", "loading_screen_complete",
      "CheckUp_View", "loading_screen_complete",
      "Baby_Bath_Care", "Baby_Bath_Care", "loading_screen_complete",  // the bath's two halves
      "Eating_View", "loading_screen_complete",
      "DressUp_View", "loading_screen_complete",
      "Baby_Doctor", "loading_screen_complete",
      "Baby_Sleeping_View", "loading_screen_complete",
      "Educational", "Educational",  // the shapes, then the painting
      "levelScreen"};
  EXPECT_EQ(scenesSeen(), expected);
}
