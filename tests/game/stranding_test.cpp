// No way through the coin panel and the exit pop-up may leave a screen paused with nothing to
// resume it: quick taps on two buttons, a parked button brought on screen by a tall banner, a
// back press during the menu's press.
#include "GameFixture.h"
#include "app/Globals.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "levels/educational/ShapesView.h"

namespace {
// Design points of the coin panel's buttons and of the pop-up's "no".
constexpr float kMenuX = 197, kMenuY = 951, kNextX = 317, kNextY = 951;
constexpr float kNoX = 636, kNoY = 80;
}  // namespace

class Stranding : public GameFixture {
 protected:
  // The one state that can never be left: the engine paused with no pop-up to resume it.
  bool stranded() { return director().isPaused() && !shared::exitPopUpOpen; }
  size_t popUpsOpened() { return traceWith("ad showRectangleBanner 1").size(); }
};

TEST_F(Stranding, MenuAndNextPressedInOneFrameDoOnlyOneThing) {
  struct Case {
    const char* what;
    float firstX, secondX;
  } cases[] = {{"menu then next", kMenuX, kNextX}, {"next then menu", kNextX, kMenuX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boot();
    openLevel(2);  // a free level: its next button is there from the start
    wait(2);
    // A finger lifts from one button as another lands on the other, within one frame.
    down(c.firstX, kMenuY);
    up();
    down(c.secondX, kNextY);
    up();
    wait(1);
    EXPECT_FALSE(stranded());
    EXPECT_LE(popUpsOpened(), 1u);
    if (shared::exitPopUpOpen) {
      // The menu won: the pop-up is over the same level, and "no" gives it back.
      EXPECT_EQ(sceneName(), "MakeUp_View");
      tap(kNoX, kNoY);
      wait(1);
      EXPECT_FALSE(director().isPaused());
    } else {
      EXPECT_EQ(sceneName(), "loading_screen_complete");
      EXPECT_FALSE(director().isPaused());
    }
    wait(15);
    EXPECT_FALSE(stranded());
  }
}

TEST_F(Stranding, AParkedNextButtonTakesNoTouchEvenWhenATallBannerBringsItOnScreen) {
  // 300 of 1024 pixels of banner squash the level to about 71 %: the next button parked at
  // 1200 comes down to about 852, inside the strip the pop-up leaves uncovered.
  bootDevice(768, 1024, 300);
  openLevel(5);
  wait(2);
  const float squash = layer()->scaleY();
  ASSERT_LT(squash, 0.75f);
  const float parkedY = 1200 * squash;
  tap(kNextX, parkedY);  // the level is not finished: no next yet
  wait(1);
  EXPECT_EQ(sceneName(), "Baby_Bath_Care");
  EXPECT_FALSE(CoinPanel::current()->nextButton()->isVisible());

  tap(kMenuX, kMenuY * squash);
  wait(1);
  ASSERT_TRUE(shared::exitPopUpOpen);
  tap(kNextX, parkedY);
  wait(1);
  EXPECT_EQ(sceneName(), "Baby_Bath_Care");
  EXPECT_FALSE(stranded());
}

TEST_F(Stranding, BackDuringTheMenusPressOpensOnePopUpThatNoClosesForGood) {
  openLevel(2);
  wait(2);
  tap(kMenuX, kMenuY);
  wait(0.1);  // the press runs for 0.4 s
  back();
  ASSERT_TRUE(shared::exitPopUpOpen);
  tap(kNoX, kNoY);
  wait(2);
  EXPECT_FALSE(shared::exitPopUpOpen);
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(popUpsOpened(), 1u);
}

TEST_F(Stranding, TheBathsOwnParkedNextButtonTakesNoTouchUnderATallBanner) {
  bootDevice(768, 1024, 300);
  openLevel(5);
  wait(1);
  const float squash = layer()->scaleY();
  ASSERT_LT(squash, 0.75f);
  tap(649, 493 * squash);  // the tap: the tub fills, the water sound loops
  wait(2.5);
  ASSERT_TRUE(traced("\"shower.mp3\""));
  clearTrace();
  tap(317, 1200 * squash);  // where the bath half's next button waits, hidden
  wait(1);
  EXPECT_FALSE(traced("scene Baby_Bath_Care")) << "the care half opened before the bath was done";
}

TEST_F(Stranding, ALevelsLoopingSoundsEndWithItWhicheverWayItIsLeft) {
  openLevel(5);
  wait(1);
  tap(649, 493);
  wait(2.5);
  const auto loops = traceWith("play \"shower.mp3\"");
  ASSERT_EQ(loops.size(), 1u);
  const unsigned id = idIn(loops[0]);
  // A way out that stops nothing itself: the screen is simply replaced.
  openLevel(6);
  wait(0.1);
  EXPECT_TRUE(traced(stopLine(id)));
}

// The shapes view's arrow to the painting waits just above the screen until the shapes are
// done; a banner of 150 px or more squashes it down into sight. Parked, it must take no touch:
// not to skip the shapes, and above all not under the exit pop-up, whose rectangle banner
// leaves that strip bare (the painting view would start with the engine paused for good).
TEST_F(Stranding, TheParkedArrowToThePaintingTakesNoTouchUnderAnyBanner) {
  for (int banner : {150, 1024, 16384}) {
    for (bool popUp : {false, true}) {
      SCOPED_TRACE(std::to_string(banner) + (popUp ? " px, under the pop-up" : " px"));
      bootDevice(768, 1024, banner);
      shared::educationalView = shared::EducationalView::Shapes;
      openLevel(10);
      wait(2.5);  // the coin panel listens to the back key from then on
      auto* shapes = layerAs<ShapesView>();
      ASSERT_NE(shapes, nullptr);
      // Where the parked arrow shows on the screen, if anywhere.
      const eng::Rect box = shapes->nextPicture()->worldBoundingBox();
      const float top = std::min(box.maxY(), 1024.f), bottom = std::max(box.minY(), 0.f);
      ASSERT_LT(bottom, top) << "the banner leaves the arrow off the screen";
      if (popUp) {
        back();
        ASSERT_TRUE(shared::exitPopUpOpen);
      }
      clearTrace();
      tap(box.midX(), (top + bottom) / 2);
      wait(1);
      EXPECT_FALSE(traced("toolPickUp.mp3"));
      EXPECT_EQ(shared::educationalView, shared::EducationalView::Shapes);
      EXPECT_EQ(layerAs<ShapesView>(), shapes) << "the painting view opened";
      EXPECT_EQ(director().isPaused(), popUp);
    }
  }
}
