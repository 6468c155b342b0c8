// The ways autoplay takes between levels: every level can be reached from level selection by
// its tile, and a level can always be left back to level selection through the menu.
#include "screens/LevelChain.h"
#include "tests/game/GameFixture.h"
#include "tools/player/Autoplay.h"

class AutoplayRoutes : public GameFixture {};

TEST_F(AutoplayRoutes, EveryLevelIsReachedByItsTileAndLeftThroughTheMenu) {
  for (int chain = 1; chain <= kLevelCount; ++chain) {
    SCOPED_TRACE(chain);
    boot();
    playOk(player::autoplayRouteToLevelSelection());
    playOk(player::autoplayRouteToTile(chain));
    EXPECT_EQ(sceneName(), levelTraceName(chain));
    playOk(player::autoplayBackToLevelSelection());
    EXPECT_EQ(sceneName(), "levelScreen");
  }
}

TEST_F(AutoplayRoutes, TheLevelPartOfASolutionStartsAfterItsMarker) {
  EXPECT_EQ(player::levelPart("wait 7\ntap 1 2\n# level starts\nexpect scene X\n"),
            "expect scene X\n");
  EXPECT_EQ(player::levelPart("wait 1\n"), "wait 1\n");  // no way in: all of it
}
