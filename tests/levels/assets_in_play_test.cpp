// The whole game played through (every screen, every built level) must never meet a missing
// or broken asset: the engine logs one line for each, and this run fails on any of them.
#include <algorithm>
#include <sstream>

#include "../game/GameFixture.h"
#include "tools/player/Autoplay.h"

namespace {
bool namesABrokenAsset(const std::string& line) {
  for (const char* mark : {"log \"picture ", "log \"sound file not found", "log \"font ",
                           "log \"particle file "})
    if (line.find(mark) != std::string::npos) return true;
  return false;
}
}  // namespace

class AssetsInPlay : public GameFixture {};

TEST_F(AssetsInPlay, AutoplayMeetsNoMissingAsset) {
  std::ostringstream err;
  ASSERT_EQ(player::runAutoplay(session(), player::findQaDir(), err), 0) << err.str();
  std::vector<std::string> broken;
  std::vector<std::string> scenes;
  for (const auto& l : lines) {
    if (namesABrokenAsset(l)) broken.push_back(l);
    if (l.find(" scene ") != std::string::npos) scenes.push_back(l.substr(l.find(" scene ") + 7));
  }
  EXPECT_TRUE(broken.empty()) << broken.size() << " lines, the first: " << (broken.empty() ? "" : broken.front());
  // Every kind of screen was on, so every picture a screen loads was asked for.
  for (const char* s : {"Loading_Screen", "mainScreen", "levelScreen", "loading_screen_complete",
                        "Spa_View", "MakeUp_View", "Baby_Bath_Care", "Eating_View",
                        "DressUp_View"})
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), s), scenes.end()) << s;
  EXPECT_TRUE(traced("ad showRectangleBanner 1"));  // the exit pop-up was opened too
}
