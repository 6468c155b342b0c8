// The between-levels screen: the bar fills for about ten seconds, then the next level of the
// chain opens after an interstitial advertisement.
#include <algorithm>

#include "GameFixture.h"
#include "app/Globals.h"
#include "engine/media/Label.h"
#include "engine/media/ProgressTimer.h"
#include "screens/BetweenLevels.h"

// Puts the screen up for a chosen level number, then steps time and checks the bar, its label, the
// scene name and the recorded advertisement calls against the schedule of ticks.
class BetweenLevelsTest : public GameFixture {
 protected:
  BetweenLevels* screen() { return layerAs<BetweenLevels>(); }
  // The number is set before the scene is built, and the trace is emptied in between, so it still
  // holds the calls made while building.
  void showWithLevelNumber(int levelNo) {
    shared::levelNumber = levelNo;
    clearTrace();
    show(BetweenLevels::createScene());
  }
};

TEST_F(BetweenLevelsTest, SwapsTheBannersAndFillsTheBarTickByTick) {
  showWithLevelNumber(2);
  EXPECT_EQ(traceWith("ad "),
            (std::vector<std::string>{"ad hideIconAd 0 1024 0 0", "ad hideBannerAds",
                                      "ad showRectangleBanner 1"}));
  EXPECT_EQ(screen()->percentLabel()->string(), "0%");
  // First tick 0.7 + 0.1 s after building.
  wait(0.8 - 2.0 / 60);
  EXPECT_EQ(screen()->progressTimer()->percentage(), 0);
  wait(2.0 / 60);
  EXPECT_EQ(screen()->progressTimer()->percentage(), 1);
  EXPECT_EQ(screen()->percentLabel()->string(), "  1%");
  // 4.5 s is 45 more ticks of 0.1 s, one percent each: 1 + 45 = 46.
  wait(4.5);
  EXPECT_EQ(screen()->percentLabel()->string(), " 46%");
  // 55 more ticks would make 101, but the bar and its label stop at 100.
  wait(5.5);
  EXPECT_EQ(screen()->percentLabel()->string(), "100%");
  EXPECT_EQ(screen()->progressTimer()->percentage(), 100);
}

TEST_F(BetweenLevelsTest, OpensTheNextLevelOfTheChainAfterElevenSeconds) {
  struct Case {
    int levelNo;
    const char* opens;
  };
  for (const Case c :
       {Case{2, "MakeUp_View"}, Case{5, "Baby_Bath_Care"}, Case{10, "Educational"}}) {
    SCOPED_TRACE(c.opens);
    showWithLevelNumber(c.levelNo);
    // 0.7 s to start, 100 ticks to fill, one more to notice, then 0.5 s.
    wait(0.7 + 10.1 + 0.5 - 2.0 / 60);
    EXPECT_EQ(sceneName(), "loading_screen_complete");
    EXPECT_EQ(screen()->percentLabel()->string(), "100%");
    // These two frames complete the 11.3 s, so the check before them fails if the level opens
    // early and the one after them if it opens late.
    wait(2.0 / 60);
    EXPECT_EQ(sceneName(), c.opens);
    const auto ads = traceWith("ad ");
    const auto leaving = std::find(ads.begin(), ads.end(), "ad hideRectangleBanner");
    ASSERT_LE(leaving + 3, ads.end());
    EXPECT_EQ(std::vector<std::string>(leaving, leaving + 3),
              (std::vector<std::string>{"ad hideRectangleBanner", "ad showInterstitialAds",
                                        "ad showBannerAdsTop"}));
  }
}

TEST_F(BetweenLevelsTest, MoreGamesDoesNotDelayTheLevel) {
  showWithLevelNumber(3);
  wait(5);
  const eng::Vec2 more = screen()->moreGamesButton()->position();
  tap(more.x, more.y);
  EXPECT_TRUE(traced("ad showMoreApps"));
  EXPECT_TRUE(traced("sound stopall"));
  EXPECT_TRUE(traced("sound play \"button_tap.mp3\""));
  // The 5 s already waited count towards the same 11.3 s, so a tap that paused or restarted the
  // bar would leave the old scene up here.
  wait(11.3 - 5 - 1.0 / 60);
  EXPECT_EQ(sceneName(), "MummyCare_View");
}

TEST_F(BetweenLevelsTest, ANumberOutsideTheChainOpensNothing) {
  for (int levelNo : {0, 11}) {
    SCOPED_TRACE(levelNo);
    showWithLevelNumber(levelNo);
    // Well past the 11.3 s a valid number needs, so a level that was merely late would show.
    wait(20);
    EXPECT_EQ(sceneName(), "loading_screen_complete");
    // 11 still gets the interstitial although no scene follows it; 0 gets neither.
    EXPECT_EQ(traced("ad showInterstitialAds"), levelNo != 0);
  }
}
