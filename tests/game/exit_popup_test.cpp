// The exit pop-up pauses the level: yes leaves for level selection with the effects stopped,
// no lets the level go on exactly where it was.
#include "GameFixture.h"
#include "app/Globals.h"
#include "hud/CoinPanel.h"
#include "engine/media/ProgressTimer.h"
#include "levels/spa/SpaLevel.h"
#include "screens/ExitPopUp.h"

class ExitPopUpTest : public GameFixture {
 protected:
  // A level with its pop-up open from the back key.
  ExitPopUp* openPopUp(int level = 1) {
    openLevel(level);
    wait(1.6);
    clearTrace();
    back();
    return dynamic_cast<ExitPopUp*>(CoinPanel::current()->children().back());
  }
  void tapNode(eng::Node* n) { tap(n->position().x, n->position().y); }
};

TEST_F(ExitPopUpTest, OpensOverTheLevelWithTheRectangleBanner) {
  ExitPopUp* popup = openPopUp();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(shared::exitPopUpOpen);
  EXPECT_EQ(popup->localZOrder(), 100);
  EXPECT_EQ(popup->yesButton()->position(), eng::Vec2(132, 80));
  EXPECT_EQ(popup->noButton()->position(), eng::Vec2(636, 80));
  EXPECT_EQ(popup->moreGamesButton()->position(), eng::Vec2(387, 80));
  EXPECT_EQ(traceWith("ad "),
            (std::vector<std::string>{"ad hideIconAd 0 1024 0 0", "ad hideBannerAds",
                                      "ad showRectangleBanner 1"}));
}

TEST_F(ExitPopUpTest, YesStopsTheEffectsAndGoesBackToLevelSelection) {
  ExitPopUp* popup = openPopUp();
  clearTrace();
  tapNode(popup->yesButton());
  EXPECT_FALSE(shared::exitPopUpOpen);
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(sceneName(), "levelScreen");
  const auto body = traceWith("");
  auto index = [&](std::string_view what) {
    for (size_t i = 0; i < body.size(); ++i)
      if (body[i].rfind(what, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  // Stopped before anything resumes, so no effect of the level plays on.
  ASSERT_GE(index("sound stopall"), 0);
  EXPECT_LT(index("sound stopall"), index("engine resume"));
  EXPECT_LT(index("engine resume"), index("ad showBannerAdsTop"));
  EXPECT_LT(index("ad showBannerAdsTop"), index("ad hideRectangleBanner"));
  EXPECT_LT(index("ad hideRectangleBanner"), index("sound resumeall"));
  EXPECT_LT(index("sound resumeall"), index("music resume"));
  EXPECT_LT(index("music resume"), index("scene levelScreen"));
}

TEST_F(ExitPopUpTest, NoResumesTheLevelWhereItWasAndPutsThePopUpAway) {
  ExitPopUp* popup = openPopUp();
  CoinPanel* panel = CoinPanel::current();
  const float pulse = panel->moreGamesButton()->scale();
  wait(0.3);  // paused: the level does not move
  EXPECT_EQ(panel->moreGamesButton()->scale(), pulse);
  tapNode(popup->noButton());
  EXPECT_FALSE(shared::exitPopUpOpen);
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(sceneName(), "Spa_View");
  EXPECT_TRUE(traced("sound resumeall"));
  EXPECT_TRUE(traced("music resume"));
  EXPECT_NE(panel->moreGamesButton()->scale(), pulse);
  EXPECT_EQ(popup->yesButton()->position(), eng::Vec2(10000, 10000));
  // The level takes touches again: its menu button opens a new pop-up.
  tapNode(panel->menuButton());
  wait(0.5);
  EXPECT_TRUE(shared::exitPopUpOpen);
  EXPECT_NE(panel->children().back(), popup);
}

TEST_F(ExitPopUpTest, NoShowsTheIconAgainOnlyWhenLoadedAndTheBannerIsHigh) {
  struct Case {
    int banner;
    bool loaded;
    bool shown;
  };
  for (const Case c : {Case{90, true, true}, Case{20, true, false}, Case{90, false, false}}) {
    SCOPED_TRACE(testing::Message() << "banner " << c.banner << " loaded " << c.loaded);
    bootDevice(1080, 1920);
    ExitPopUp* popup = openPopUp();
    ads().setBannerHeight(c.banner);
    ads().setIconLoaded(c.loaded);
    shared::iconAdX = 685;
    shared::iconAdY = 949;
    clearTrace();
    tapNode(popup->noButton());
    EXPECT_EQ(traced("ad showIconAd"), c.shown);
  }
}

TEST_F(ExitPopUpTest, MoreGamesOpensThePageAndTheLevelStaysPaused) {
  ExitPopUp* popup = openPopUp();
  tapNode(popup->moreGamesButton());
  EXPECT_TRUE(traced("ad showMoreApps"));
  EXPECT_TRUE(director().isPaused());
  EXPECT_TRUE(shared::exitPopUpOpen);
  // Touches elsewhere land on the pop-up's background, not on the level's buttons; how far it
  // reaches is its picture's size.
  ASSERT_GE(popup->backgroundButton()->boundingBox().size.height, 1024);
  tapNode(CoinPanel::current()->menuButton());
  EXPECT_FALSE(traced("sound play \"tapbutton.mp3\""));
  EXPECT_EQ(sceneName(), "Spa_View");
}

// The back key while the child still holds a tool: opening the pop-up lets go of it, so the
// rubbing stops with its sound, nothing under the pop-up answers the finger, and the tool
// flies home once the level goes on.
TEST_F(ExitPopUpTest, ATouchHeldWhenThePopUpOpensIsLetGoAndActsOnNothingUnderIt) {
  openLevel(1);
  wait(2.3);  // the cream is in the tray and can be taken
  auto* spa = layerAs<SpaLevel>();
  ASSERT_NE(spa, nullptr);
  const eng::Vec2 face = spa->creamOnFacePicture()->position();
  down(629, 89);
  for (int i = 0; i < 30; ++i) {
    move(face.x + (i % 2 ? 3.f : -3.f), face.y);
    frames(1);
  }
  const float rubbed = spa->progressBar()->percentage();
  ASSERT_GT(rubbed, 0);
  ASSERT_EQ(spa->creamTool().state, Tool::kInHand);
  clearTrace();
  back();
  ASSERT_TRUE(shared::exitPopUpOpen);
  EXPECT_EQ(spa->creamTool().state, spa->creamTool().ready);  // let go
  EXPECT_TRUE(traced("sound stop")) << "the rubbing sound goes on under the pop-up";
  for (int i = 0; i < 300; ++i) {  // the finger keeps rubbing over the face
    move(face.x + (i % 2 ? 3.f : -3.f), face.y);
    frames(1);
  }
  up();
  EXPECT_FLOAT_EQ(spa->progressBar()->percentage(), rubbed);
  EXPECT_FALSE(traced("sound play \"cream.mp3\""));
  auto* popup = dynamic_cast<ExitPopUp*>(CoinPanel::current()->children().back());
  ASSERT_NE(popup, nullptr);
  tapNode(popup->noButton());
  wait(0.7);
  EXPECT_NEAR(spa->creamTool().inHand->position().x, 629, 0.5);
  EXPECT_FALSE(spa->creamTool().inHand->isVisible());
}

// Whatever replaces the screen under an open pop-up (a press that reached the level beside
// it), the game goes on as after "no", on the next screen: it runs, its sounds and banner are
// back, and its own menu opens a pop-up again.
TEST_F(ExitPopUpTest, APopUpTakenDownWithItsScreenLeavesTheNextOneWorking) {
  ASSERT_NE(openPopUp(), nullptr);
  clearTrace();
  openLevel(2);
  EXPECT_EQ(sceneName(), "MakeUp_View");
  EXPECT_FALSE(director().isPaused());
  EXPECT_FALSE(shared::exitPopUpOpen);
  EXPECT_TRUE(traced("sound resumeall"));
  EXPECT_TRUE(traced("music resume"));
  EXPECT_TRUE(traced("ad hideRectangleBanner"));
  EXPECT_TRUE(traced("ad showBannerAdsTop"));
  wait(2);
  back();
  EXPECT_TRUE(shared::exitPopUpOpen);
  EXPECT_TRUE(director().isPaused());
}
