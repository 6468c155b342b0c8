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
std::string levelPartOf(const char* qaFile) {
  std::ifstream in(std::string(CORVALIS_SOURCE_DIR) + "/qa/" + qaFile);
  std::ostringstream s;
  s << in.rdbuf();
  return player::levelPart(s.str());
}

constexpr const char* kSolutions[kLevelCount] = {
    "spa.txt",  "makeup.txt",  "mothercare.txt", "checkup.txt",  "bath.txt",
    "eating.txt", "dressup.txt", "doctor.txt",   "sleeping.txt", "educational.txt"};
}  // namespace

class WholeChain : public GameFixture {
 protected:
  void playOk(const std::string& what, const std::string& script) {
    auto r = play(script);
    ASSERT_TRUE(r.ok) << what << ", line " << r.line << ": " << r.message;
  }
  std::vector<std::string> scenesSeen() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      std::string_view body = withoutTime(l);
      if (body.starts_with("scene ")) out.emplace_back(body.substr(6));
    }
    return out;
  }
};

TEST_F(WholeChain, FromTheFirstTileThroughEveryNextButtonToTheEducationalLevel) {
  playOk("the way to level selection", player::autoplayRouteToLevelSelection());
  playOk("the first tile", player::autoplayRouteToTile(1));
  for (int chain = 1; chain <= kLevelCount; ++chain) {
    SCOPED_TRACE(levelTraceName(chain));
    ASSERT_EQ(sceneName(), levelTraceName(chain));
    playOk(kSolutions[chain - 1], levelPartOf(kSolutions[chain - 1]));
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
