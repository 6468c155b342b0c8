// Full-screen layers make room for the top banner: squashed once, bottom edge fixed, touches
// still landing on the squashed buttons; the icon advertisement lines up with the squash; the
// music comes back if it stops; what waits parked above the layout takes no touch there.
#include "GameFixture.h"
#include "app/Globals.h"
#include "engine/media/Audio.h"
#include "levels/bath/CareView.h"
#include "levels/educational/PaintingView.h"
#include "levels/educational/ShapesView.h"
#include "levels/sleeping/SleepingLevel.h"
#include "screens/LevelSelection.h"
#include "screens/TitleScreen.h"

class BannerFitting : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    bootDevice(1080, 1920);
  }
};

TEST_F(BannerFitting, SquashesOnceWithinASecondOfTheBannerAndNeverGivesTheRoomBack) {
  show(TitleScreen::createScene());
  wait(2);
  EXPECT_EQ(layer()->scaleY(), 1);  // no banner yet: looked at again every second
  ads().setBannerHeight(90);
  wait(1.0 + 1.0 / 60);
  EXPECT_FLOAT_EQ(layer()->scaleY(), 0.953125f);  // 1 - 90 / 1920
  // The bottom stays put, the top comes down.
  EXPECT_NEAR(layer()->convertToWorldSpace({384, 0}).y, 0, 1e-3);
  EXPECT_NEAR(layer()->convertToWorldSpace({384, 1024}).y, 1024 * 0.953125, 1e-3);
  ads().setBannerHeight(0);
  wait(3);
  EXPECT_FLOAT_EQ(layer()->scaleY(), 0.953125f);
  ads().setBannerHeight(200);
  wait(3);
  EXPECT_FLOAT_EQ(layer()->scaleY(), 0.953125f);
}

TEST_F(BannerFitting, TouchesHitTheButtonsWhereTheSquashHasPutThem) {
  ads().setBannerHeight(90);
  show(TitleScreen::createScene());
  const eng::Vec2 play = layerAs<TitleScreen>()->playButton()->position();  // (523, 581)
  // Where the unsquashed button's top edge was there is nothing now.
  const float top = play.y + layerAs<TitleScreen>()->playButton()->contentSize().height / 2;
  tap(play.x, top - 2);
  EXPECT_EQ(sceneName(), "mainScreen");
  tap(play.x, play.y * 0.953125f);
  EXPECT_EQ(sceneName(), "levelScreen");
}

TEST_F(BannerFitting, IconAdvertisementLinesUpWithTheSquashedLayer) {
  struct Case {
    int banner;
    bool loaded;
    bool shown;
  };
  for (const Case c : {Case{90, true, true}, Case{20, true, false}, Case{21, true, true},
                       Case{90, false, false}}) {
    SCOPED_TRACE(testing::Message() << "banner " << c.banner << " loaded " << c.loaded);
    ads().setBannerHeight(c.banner);
    ads().setIconLoaded(c.loaded);
    clearTrace();
    show(LevelSelection::createScene());
    EXPECT_EQ(shared::iconAdX, 685);
    EXPECT_EQ(shared::iconAdY, 949);
    EXPECT_EQ(traced("ad showIconAd"), c.shown);
  }
  // 90 px on 1920: the centre (685, 949) moves to design y 949 (1 - 90/1920) = 904.5; in window
  // pixels (top-left origin) the 100 x 100 box is 892, 130, 140, 187.
  ads().setBannerHeight(90);
  ads().setIconLoaded(true);
  clearTrace();
  show(LevelSelection::createScene());
  EXPECT_EQ(traceWith("ad showIconAd"), std::vector<std::string>{"ad showIconAd 892 130 140 187"});
}

TEST_F(BannerFitting, MusicThatStopsComesBackWithinASecond) {
  show(TitleScreen::createScene());
  eng::Audio::get()->stopBackgroundMusic();
  clearTrace();
  wait(1.0 + 1.0 / 60);
  EXPECT_EQ(traceWith("music play"),
            std::vector<std::string>{"music play \"new_bg_sound.mp3\" loop"});
  wait(3);
  EXPECT_EQ(traceWith("music play").size(), 1u);
}

TEST_F(BannerFitting, ABannerTallerThanHalfTheScreenSquashesOnlyToHalf) {
  // A broken reply may claim any height; the screen must stay upright and touchable.
  ads().setBannerHeight(5000);
  show(TitleScreen::createScene());
  EXPECT_FLOAT_EQ(layer()->scaleY(), 0.5f);
  tap(523, 581 * 0.5f);
  EXPECT_EQ(sceneName(), "levelScreen");
}

// A 150 px banner on a 1024 px screen squashes the layer enough to bring the pictures parked
// above the layout (at y 1200) down into the banner's band. A tap there must reach none of them.
TEST_F(BannerFitting, PicturesParkedAboveTheLayoutTakeNoTouchInTheBannersBand) {
  using Open = std::function<void()>;
  using Parked = std::function<const eng::Node*(eng::Layer*)>;
  struct Case {
    const char* what;
    Open open;
    Parked parked;
    bool toolsComeMeanwhile = false;  // sounds of their own: the level's step tells instead
  };
  auto educational = [this](shared::EducationalView view) {
    return [this, view] {
      shared::educationalView = view;
      openLevel(10);
    };
  };
  const std::vector<Case> cases = {
      {"level selection's back to the characters", [this] { show(LevelSelection::createScene()); },
       [](eng::Layer* l) { return static_cast<LevelSelection*>(l)->backToCharactersButton(); }},
      {"the shapes' next picture", educational(shared::EducationalView::Shapes),
       [](eng::Layer* l) { return static_cast<EducationalLevel*>(l)->nextPicture(); }},
      {"the painting's done picture", educational(shared::EducationalView::Painting),
       [](eng::Layer* l) { return static_cast<EducationalLevel*>(l)->donePicture(); }},
      {"bedtime's done badge", [this] { openLevel(9); },
       [](eng::Layer* l) { return static_cast<SleepingLevel*>(l)->toys().doneBadge(); }, true},
      {"the bath's done badge",
       [this] {
         shared::bathView = shared::BathView::Care;
         openLevel(5);
       },
       [](eng::Layer* l) { return static_cast<CareView*>(l)->doneButtonPicture(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bootDevice(768, 1024, 150);
    c.open();
    wait(1);
    const eng::Rect box = c.parked(layer())->worldBoundingBox();
    ASSERT_LT(box.minY(), 1024) << "the squash no longer brings it on screen";
    const eng::Layer* before = layer();
    const auto* level = dynamic_cast<const MiniGameLayer*>(layer());
    const int step = level ? level->step() : 0;
    const shared::EducationalView view = shared::educationalView;
    clearTrace();
    tap(box.midX(), (box.minY() + 1024) / 2);
    wait(1.5);
    EXPECT_EQ(layer(), before);
    EXPECT_EQ(shared::educationalView, view);
    if (level) {
      EXPECT_EQ(level->step(), step);
    }
    if (!c.toolsComeMeanwhile) {
      EXPECT_EQ(traceWith("sound play"), std::vector<std::string>{});
    }
  }
}
