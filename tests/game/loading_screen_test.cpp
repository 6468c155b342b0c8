// The loading screen's two buttons drop in on threads; they are hit where they are.
#include "screens/LoadingScreen.h"

#include "GameFixture.h"

class LoadingScreenTest : public GameFixture {
 protected:
  eng::Node* play() { return layerAs<LoadingScreen>()->playButton(); }
  static constexpr eng::Vec2 kPlayRest{660.55f, 341.28f};
};

TEST_F(LoadingScreenTest, PlayButtonOnlyWorksWhereItIsNow) {
  struct Case {
    double at;         // seconds after launch
    bool atRestPlace;  // tap the resting place (else where the button is now)
    bool opensTitle;
  };
  const Case cases[] = {
      {2.0, true, false},  // not dropped yet: its place is empty
      {5.5, true, false},  // half way down: still above its place
      {5.5, false, true},  // on the falling button itself
      {7.5, true, true},   // arrived
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << (c.atRestPlace ? " rest" : " falling"));
    boot();
    wait(c.at);
    const eng::Vec2 p = c.atRestPlace ? kPlayRest : play()->position();
    tap(p.x, p.y);
    EXPECT_EQ(sceneName(), c.opensTitle ? "mainScreen" : "Loading_Screen");
    EXPECT_EQ(traced("ad ShowOverlayAD"), c.opensTitle);
    EXPECT_EQ(traced("sound play \"button_press.mp3\""), c.opensTitle);
  }
}

TEST_F(LoadingScreenTest, StaysUntilPlayAndMoreGamesOpensThePage) {
  wait(60);
  EXPECT_EQ(sceneName(), "Loading_Screen");
  const eng::Vec2 more = layerAs<LoadingScreen>()->moreGamesButton()->position();
  tap(more.x, more.y);
  EXPECT_EQ(sceneName(), "Loading_Screen");
  EXPECT_EQ(traceWith("ad showMoreApps").size(), 1u);
}
