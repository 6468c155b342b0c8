// The launch: what the app does in what order, the window it records, and leaving for the
// background and coming back.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/GameApp.h"
#include "app/Globals.h"
#include "screens/LoadingScreen.h"

class Launch : public GameFixture {};

TEST_F(Launch, PreloadsEverySoundThenRunsTheLoadingScreenThenAsksForTheBanner) {
  std::vector<std::string> expected;
  for (const char* s : GameApp::preloadedSounds())
    expected.push_back("0.000 sound preload " + eng::trace::quoted(s));
  expected.push_back("0.000 scene Loading_Screen");
  expected.push_back("0.000 ad showBannerAdsTop");
  // Missing files are reported in log lines between these; those are not what is looked at.
  std::vector<std::string> launch;
  for (const auto& l : lines)
    if (l.find(" log ") == std::string::npos) launch.push_back(l);
  ASSERT_GE(launch.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(launch.begin(), launch.begin() + expected.size()), expected);
  EXPECT_EQ(GameApp::preloadedSounds().size(), 67u);
  // File names keep their spaces.
  EXPECT_TRUE(traced("sound preload \"Clock Treeing.mp3\""));
  // No music on the loading screen.
  wait(3);
  EXPECT_FALSE(traced("music play"));
}

TEST_F(Launch, RecordsTheDeviceWindowWhileScreensSeeTheDesignSpace) {
  bootDevice(1080, 1920);
  EXPECT_EQ(shared::launchWindow, eng::Size(1080, 1920));
  EXPECT_EQ(shared::launchHeight, 1920);
  EXPECT_EQ(director().winSize(), eng::Size(768, 1024));
  EXPECT_EQ(layer()->contentSize(), eng::Size(768, 1024));
  EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60.0);
  EXPECT_FALSE(director().statsDisplay());
  EXPECT_EQ(shared::totalCoins, 100);
}

TEST_F(Launch, BackgroundStopsFramesWithoutTouchingSound) {
  wait(1);
  clearTrace();
  runner().background();
  auto play = [this] { return layerAs<LoadingScreen>()->playButton()->position(); };
  const eng::Vec2 before = play();
  wait(5);  // the buttons would be falling by now
  EXPECT_EQ(play(), before);
  runner().foreground();
  wait(5);
  EXPECT_NE(play(), before);
  EXPECT_EQ(traceWith("engine"), (std::vector<std::string>{"engine stop", "engine start"}));
  EXPECT_FALSE(traced("sound pause"));
  EXPECT_FALSE(traced("music"));
}
