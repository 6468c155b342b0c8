// Frames as the window draws them: the device screen stretched over a window of any shape,
// and the simulated advertisements drawn over the game where the ad bridge put them.
#include "DesktopFixture.h"
#include "app/Pexora.h"
#include "tools/player/desktop/AdOverlay.h"
#include "tools/player/desktop/SimulatedAdService.h"
#include "engine/backends/sdl/ViewMapping.h"
#include "engine/media/ClippingNode.h"
#include "engine/media/DrawNode.h"
#include "engine/media/ScrollView.h"
#include "engine/media/Sprite.h"

using namespace eng;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255};
}

TEST(WindowSize, TheDeviceShapeScaledDownToFitTheScreenNeverUp) {
  struct Case {
    Size device, usable, expected;
  };
  const Case cases[] = {
      {{768, 1024}, {1920, 1040}, {768, 1024}},   // fits as it is
      {{768, 1024}, {1366, 728}, {546, 728}},     // a short screen: 3:4 kept
      {{1080, 1920}, {1920, 1080}, {607, 1080}},  // a tall phone on a laptop
      {{1080, 1920}, {500, 2000}, {500, 888}},    // a narrow screen limits the width
      {{768, 1024}, {0, 0}, {768, 1024}},         // no screen size known
  };
  for (const Case& c : cases)
    EXPECT_EQ(sdl::fitWindow(c.device, c.usable), c.expected)
        << c.device.width << "x" << c.device.height << " on " << c.usable.width << "x"
        << c.usable.height;
}

class WindowFrameTest : public DesktopTest {};

TEST_F(WindowFrameTest, TheDesignSpaceIsStretchedOverAWindowOfAnotherShape) {
  startDevice({1080, 1920});
  writePng("red.png", 40, 40, {255, 0, 0, 255});
  writePng("green.png", 40, 40, {0, 255, 0, 255});
  scene_->addChild(Sprite::create("red.png"))->setPosition(192, 768);   // a quarter in, 3/4 up
  scene_->addChild(Sprite::create("green.png"))->setPosition(576, 256);
  // A wide 600 x 400 window: design x scales by 600/768, y by 400/1024.
  OffscreenTarget target({600, 400});
  target.draw(nullptr);
  EXPECT_TRUE(target.near(150, 100, kRed));
  EXPECT_TRUE(target.near(450, 300, kGreen));
  EXPECT_TRUE(target.near(300, 200, kBlack));
  // The 40-point picture is 31 pixels wide but under 16 high: stretched, not letterboxed.
  EXPECT_TRUE(target.near(150 + 13, 100, kRed));
  EXPECT_TRUE(target.near(150 + 18, 100, kBlack));
  EXPECT_TRUE(target.near(150, 100 + 6, kRed));
  EXPECT_TRUE(target.near(150, 100 + 10, kBlack));
}

class AdOverlayTest : public DesktopTest {
 protected:
  void start(Size device, int bannerPx) {
    startDevice(device);
    service_ = std::make_unique<ads::SimulatedAdService>(device, bannerPx);
    overlayRoot_ = Node::create();
    overlay_ = std::make_unique<ads::AdOverlay>(*service_, overlayRoot_.get());
    Pexora::setService(service_.get());
    Pexora::setWindowPixels(device.width, device.height);
  }
  void TearDown() override {
    Pexora::setService(nullptr);
    overlay_.reset();
    overlayRoot_.reset();
    DesktopTest::TearDown();
  }
  void draw(OffscreenTarget& t) {
    overlay_->sync();
    t.draw(overlayRoot_.get());
  }
  // A blue backdrop over the whole design space, squashed under the banner the way banner
  // fitting squashes every screen.
  void addSquashedBackdrop() {
    writePng("blue.png", 8, 8, {0, 0, 255, 255});
    auto* layer = scene_->addChild(Layer::create());
    auto* bg = layer->addChild(Sprite::create("blue.png"));
    bg->setScale(96, 128);
    bg->setPosition(384, 512);
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(1 - float(Pexora::getBannerHeight()) / Director::get()->frameSize().height);
  }

  std::unique_ptr<ads::SimulatedAdService> service_;
  std::unique_ptr<Node> overlayRoot_;
  std::unique_ptr<ads::AdOverlay> overlay_;
};

TEST_F(AdOverlayTest, TheBannerStripSitsRightAboveTheSquashedScreenAndReadsAd) {
  start({1080, 1920}, 90);
  Pexora::showBannerAdsTop();
  addSquashedBackdrop();
  OffscreenTarget target({540, 960});  // half the device: the 90-pixel strip is 45 high
  draw(target);
  EXPECT_TRUE(target.near(10, 2, ads::kBannerColour));
  EXPECT_TRUE(target.near(10, 43, ads::kBannerColour));
  EXPECT_TRUE(target.near(10, 47, kBlue)) << "the game starts just under the strip";
  EXPECT_TRUE(target.near(10, 955, kBlue));
  int lettering = 0;
  for (int y = 0; y < 45; ++y)
    for (int x = 200; x < 340; ++x)
      if (target.at(x, y).r > 200 && target.at(x, y).g > 200) ++lettering;
  EXPECT_GT(lettering, 20) << "the strip says \"Ad\" in its middle";

  Pexora::hideBannerAds();
  draw(target);
  EXPECT_TRUE(target.near(10, 2, kBlack)) << "the strip goes; the layer stays squashed";
}

TEST_F(AdOverlayTest, TheIconSquareIsDrawnAtTheRectangleItWasSent) {
  start({1080, 1920}, 90);
  Pexora::showIconAd(685, 904.5f, 100, 100);  // device pixels (893, 130) to (1033, 317)
  OffscreenTarget target({540, 960});
  draw(target);
  EXPECT_TRUE(target.near(448, 67, ads::kIconColour)) << "top-left inside";
  EXPECT_TRUE(target.near(515, 157, ads::kIconColour)) << "bottom-right inside";
  EXPECT_TRUE(target.near(443, 110, kBlack));
  EXPECT_TRUE(target.near(520, 110, kBlack));
  EXPECT_TRUE(target.near(480, 62, kBlack));
  EXPECT_TRUE(target.near(480, 162, kBlack));

  Pexora::hideIconAd();
  draw(target);
  EXPECT_TRUE(target.near(460, 80, kBlack));
}

TEST_F(AdOverlayTest, AnInterstitialCoversTheWholeWindowUntilItCloses) {
  start({768, 1024}, 90);
  writePng("green.png", 40, 40, {0, 255, 0, 255});
  scene_->addChild(Sprite::create("green.png"))->setPosition(100, 100);  // window (78, 541)
  Pexora::showRectangleBanner(RectangleBannerCenter);
  OffscreenTarget target({600, 600});
  draw(target);
  EXPECT_TRUE(target.near(300, 300 - 60, ads::kRectangleColour)) << "the rectangle, mid-screen";
  EXPECT_TRUE(target.near(100, 300, kBlack));
  EXPECT_TRUE(target.near(78, 541, kGreen));

  Pexora::showInterstitialAds();
  draw(target);
  EXPECT_TRUE(target.near(1, 1, ads::kCardFrameColour));
  EXPECT_TRUE(target.near(598, 598, ads::kCardFrameColour));
  EXPECT_TRUE(target.near(60, 500, ads::kCardColour));
  EXPECT_TRUE(target.near(300, 300 - 100, ads::kCardColour)) << "over the rectangle too";

  service_->update(ads::SimulatedAdService::kCardSeconds);
  draw(target);
  EXPECT_TRUE(target.near(60, 500, kBlack));
  EXPECT_TRUE(target.near(78, 541, kGreen)) << "the game is seen again";
  EXPECT_TRUE(target.near(300, 300 - 60, ads::kRectangleColour)) << "the rectangle stays";
}

TEST_F(WindowFrameTest, ClipsFollowTheStretchInAWindowOfAnotherShape) {
  // Both clips work in output pixels; in a window that is not the device's size they must
  // still cut where the design says.
  startDevice({1080, 1920});
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
          SDL_MapRGBA(s->format, 0, 0, 255, x < 50 ? 255 : 0);
  IMG_SavePNG(s, (dir_ / "stencil.png").c_str());
  SDL_FreeSurface(s);
  writePng("wide.png", 300, 40, {0, 255, 0, 255});

  // Paint over a stencil at (400, 600) whose left half (350..400) is opaque.
  auto* clip = scene_->addChild(ClippingNode::create());
  clip->setAlphaThreshold(0.5f);
  auto* stencil = clip->addChild(Sprite::create("stencil.png"));
  stencil->setPosition(400, 600);
  clip->setStencil(stencil);
  auto* paint = clip->addChild(DrawNode::create());
  for (float x = 250; x <= 550; x += 2) paint->drawDot({x, 600}, 15, {1, 0, 0, 1});

  // A 200-point-wide scroll view at (100, 200) showing the left of a 300-point strip.
  auto* scroll = scene_->addChild(ScrollView::create({200, 40}, {300, 40}));
  scroll->setPosition(100, 200);
  scroll->addToContent(Sprite::create("wide.png"))->setPosition(150, 20);

  OffscreenTarget target({600, 400});
  target.draw(nullptr);
  auto px = [](float x, float y) { return std::pair{int(x * 600 / 768), int((1024 - y) * 400 / 1024)}; };
  auto at = [&](float x, float y, Color4B c) {
    auto [wx, wy] = px(x, y);
    return target.near(wx, wy, c, 40);
  };
  EXPECT_TRUE(at(375, 600, kRed)) << "paint on the opaque half";
  EXPECT_TRUE(at(425, 600, kBlack)) << "none on the clear half";
  EXPECT_TRUE(at(300, 600, kBlack)) << "none outside the stencil";
  EXPECT_TRUE(at(120, 220, kGreen));
  EXPECT_TRUE(at(290, 220, kGreen));
  EXPECT_TRUE(at(330, 220, kBlack)) << "the strip is cut at the view's right edge";
}
