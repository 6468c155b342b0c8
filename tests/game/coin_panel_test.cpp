// The coin panel over every level: coins per level opened and stored, the menu and next
// buttons with their press, and the back key's start delay and cool-down.
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "app/Globals.h"
#include "engine/media/Label.h"
#include "engine/media/Store.h"
#include "hud/CoinPanel.h"
#include "screens/ExitPopUp.h"

class CoinPanelTest : public GameFixture {
 protected:
  void tapNode(eng::Node* n) { tap(n->position().x, n->position().y); }
  std::string storeFile() {
    std::ifstream in(dataDir() + "/" + eng::Store::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  size_t popUpsOpened() { return traceWith("ad showRectangleBanner 1").size(); }
};

TEST_F(CoinPanelTest, EveryLevelOpenedAddsTenCoinsAndStoresThem) {
  openLevel(1);
  openLevel(5);
  openLevel(10);
  EXPECT_EQ(shared::totalCoins, 130);
  EXPECT_EQ(traceWith("store TotalGameCoin"),
            (std::vector<std::string>{"store TotalGameCoin 110", "store TotalGameCoin 120",
                                      "store TotalGameCoin 130"}));
  EXPECT_NE(storeFile().find("TotalGameCoin=130"), std::string::npos);
  EXPECT_EQ(CoinPanel::current()->coinLabel()->string(), "130");
  // Each level keeps its own panel in its pointer.
  EXPECT_EQ(CoinPanel::current()->parent(), layer());
  EXPECT_EQ(CoinPanel::current()->localZOrder(), 10);
}

TEST_F(CoinPanelTest, BackKeyOpensOnePopUpOnlyAfterOnePointFiveSeconds) {
  openLevel(2);
  wait(1.4);
  back();
  EXPECT_FALSE(shared::exitPopUpOpen);
  wait(0.15);
  back();
  EXPECT_TRUE(shared::exitPopUpOpen);
  EXPECT_TRUE(director().isPaused());
  back();  // a second press: the pop-up is open and the cool-down runs
  EXPECT_EQ(popUpsOpened(), 1u);
  EXPECT_EQ(traceWith("engine pause").size(), 1u);
  EXPECT_TRUE(traced("sound pauseall"));
  EXPECT_TRUE(traced("music pause"));
}

TEST_F(CoinPanelTest, BackKeyStaysBlockedUntilTwoSecondsAfterThePopUpClosed) {
  openLevel(2);
  wait(1.6);
  back();
  wait(5);  // paused: the cool-down does not count
  auto* popup = CoinPanel::current()->children().back();
  ASSERT_NE(dynamic_cast<ExitPopUp*>(popup), nullptr);
  const eng::Vec2 no = static_cast<ExitPopUp*>(popup)->noButton()->position();
  tap(no.x, no.y);
  EXPECT_FALSE(director().isPaused());
  wait(1.9);
  back();
  EXPECT_EQ(popUpsOpened(), 1u);
  wait(0.15);
  back();
  EXPECT_EQ(popUpsOpened(), 2u);
}

TEST_F(CoinPanelTest, MenuButtonOpensThePopUpAfterItsPress) {
  openLevel(3);
  tapNode(CoinPanel::current()->menuButton());
  EXPECT_TRUE(traced("sound play \"tapbutton.mp3\""));
  wait(0.35);
  EXPECT_FALSE(shared::exitPopUpOpen);
  wait(0.1);
  EXPECT_TRUE(shared::exitPopUpOpen);
  // Pressing the menu again while the pop-up is open does nothing more.
  tapNode(CoinPanel::current()->menuButton());
  wait(1);
  EXPECT_EQ(popUpsOpened(), 1u);
}

TEST_F(CoinPanelTest, NextButtonComesWhenTheLevelIsDoneAndLeadsToTheNextLevel) {
  openLevel(10);  // the last level never offers it
  EXPECT_EQ(CoinPanel::current()->nextButton()->position(), eng::Vec2(317, 1200));
  openLevel(4);
  CoinPanel* panel = CoinPanel::current();
  // What a level does when the child has finished it.
  shared::levelNumber = 4;
  panel->showNextButton();
  EXPECT_EQ(panel->nextButton()->position(), eng::Vec2(317, 951));
  tapNode(panel->nextButton());
  // During the press the more-games button does nothing.
  tapNode(panel->moreGamesButton());
  EXPECT_FALSE(traced("ad showMoreApps"));
  wait(0.45);
  EXPECT_EQ(shared::levelNumber, 5);
  EXPECT_EQ(sceneName(), "loading_screen_complete");
}

TEST_F(CoinPanelTest, MoreGamesWorksWhileItPulses) {
  openLevel(6);
  wait(0.7);  // half way through its pulse
  tapNode(CoinPanel::current()->moreGamesButton());
  EXPECT_EQ(traceWith("ad showMoreApps").size(), 1u);
  EXPECT_EQ(sceneName(), "Eating_View");
}

TEST_F(CoinPanelTest, IconAdvertisementOnlyWithABannerAboveTwentyPixels) {
  struct Case {
    int banner;
    bool loaded;
    const char* expected;
  };
  const Case cases[] = {
      {90, true, "ad showIconAd"}, {20, true, "ad hideIconAd"}, {90, false, "ad hideIconAd"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    bootDevice(768, 1024, c.banner, c.loaded);
    clearTrace();
    openLevel(7);
    const auto icon = traceWith("ad showIconAd").size() + traceWith("ad hideIconAd").size();
    EXPECT_EQ(icon, 1u);
    EXPECT_TRUE(traced(c.expected));
  }
}

TEST_F(CoinPanelTest, RewardAddsFiveHundredAndLogsIt) {
  openLevel(8);
  CoinPanel::current()->onUserEarnedReward();
  EXPECT_EQ(shared::totalCoins, 610);
  EXPECT_TRUE(traced("store TotalGameCoin 610"));
  EXPECT_TRUE(traced("log \"Total_Coin---610\""));
}
