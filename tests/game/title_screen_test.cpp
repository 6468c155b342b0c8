// The title screen: play leads on, more games opens the page, the back key closes the app, and
// the background music starts here.
#include "GameFixture.h"
#include "screens/TitleScreen.h"

class TitleScreenTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    show(TitleScreen::createScene());
  }
  TitleScreen* title() { return layerAs<TitleScreen>(); }
};

TEST_F(TitleScreenTest, StartsTheMusicAndHidesTheIcon) {
  EXPECT_EQ(traceWith("music"),
            (std::vector<std::string>{"music play \"new_bg_sound.mp3\" loop", "music volume 0.4"}));
  EXPECT_TRUE(traced("sound volume 1.2"));
  EXPECT_TRUE(traced("ad hideIconAd"));
}

TEST_F(TitleScreenTest, PlayAndMoreGamesEachDoOnlyTheirOwnThing) {
  const eng::Vec2 more = title()->moreGamesButton()->position();
  tap(more.x, more.y);
  EXPECT_EQ(sceneName(), "mainScreen");
  EXPECT_TRUE(traced("ad showMoreApps"));
  EXPECT_TRUE(traced("sound play \"genral_click.mp3\""));

  const eng::Vec2 play = title()->playButton()->position();
  tap(play.x, play.y);
  EXPECT_EQ(sceneName(), "levelScreen");
  EXPECT_TRUE(traced("sound play \"bring2.mp3\""));
  EXPECT_EQ(traceWith("ad showMoreApps").size(), 1u);
}

TEST_F(TitleScreenTest, BackKeyEndsTheAppAtOnce) {
  back();
  EXPECT_TRUE(session().hasEnded());
  EXPECT_TRUE(traced("engine end"));
  const double t = now();
  wait(5);  // nothing runs any more
  EXPECT_EQ(now(), t);
}
