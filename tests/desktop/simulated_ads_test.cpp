// The desktop's stand-in for the ad service, as the game reaches it through Pexora: what it
// answers, what it shows, and which taps its advertisements take from the game.
#include <gtest/gtest.h>

#include <functional>

#include "app/Pexora.h"
#include "tools/player/desktop/SimulatedAdService.h"

using ads::PixelRect;
using ads::SimulatedAdService;
using Card = SimulatedAdService::Card;

// Installs a simulated service as the one behind Pexora's static calls, so each test acts through
// Pexora and reads the outcome from service_. The window has the service's own 1080 x 1920 pixels,
// so rectangles and taps share one scale.
class SimulatedAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pexora::setService(&service_);
    Pexora::setWindowPixels(1080, 1920);
  }
  // Pexora holds a raw pointer to service_, so it is cleared before that member is destroyed.
  void TearDown() override { Pexora::setService(nullptr); }
  SimulatedAdService service_{{1080, 1920}, 90};
};

TEST_F(SimulatedAdsTest, TheBannerHeightIsReportedOnlyWhileTheTopBannerIsUp) {
  EXPECT_EQ(Pexora::getBannerHeight(), 0);
  Pexora::showBannerAdsTop();
  EXPECT_EQ(Pexora::getBannerHeight(), 90);
  EXPECT_EQ(service_.bannerRect(), (PixelRect{0, 0, 1080, 90}));
  Pexora::hideBannerAds();
  EXPECT_EQ(Pexora::getBannerHeight(), 0);
  EXPECT_FALSE(service_.bannerRect());
  Pexora::showBannerAdsBottom();
  EXPECT_EQ(Pexora::getBannerHeight(), 0) << "a bottom banner takes nothing from the top";
  // Rectangles count from the top: 1920 - 90 puts the bottom strip at 1830.
  EXPECT_EQ(service_.bannerRect(), (PixelRect{0, 1830, 1080, 90}));
}

TEST_F(SimulatedAdsTest, TheIconIsAlwaysLoadedAndShownWhereItWasSentUntilHidden) {
  EXPECT_TRUE(Pexora::isIconADLoaded());
  EXPECT_TRUE(Pexora::isOverlayADLoaded());
  Pexora::showIconAd(685, 904.5f, 100, 100);
  // The 768 x 1024 design space scales by 1.40625 across and 1.875 down, with y flipped. The width
  // is 140.6, cut to 140; the left edge is 963.3 - 70.3, cut to 892; the top is (1024 - 904.5) *
  // 1.875 - 93.75, cut to 130.
  EXPECT_EQ(service_.iconRect(), (PixelRect{892, 130, 140, 187}));
  Pexora::hideIconAd();
  EXPECT_FALSE(service_.iconRect());
}

TEST_F(SimulatedAdsTest, CardsCloseAfterThreeSecondsOrWhenTappedOrOnTheBackKey) {
  const std::pair<std::function<void()>, Card> cases[] = {
      {Pexora::showInterstitialAds, Card::Interstitial},
      {Pexora::ShowOverlayAD, Card::Overlay},
      {Pexora::showMoreApps, Card::MoreApps},
      {Pexora::showRewardAds, Card::RewardVideo},
  };
  // All four kinds of card keep the same closing rules.
  for (const auto& [show, card] : cases) {
    SCOPED_TRACE(ads::cardTitle(card));
    show();
    EXPECT_EQ(service_.card(), card);
    service_.update(2.9);
    EXPECT_EQ(service_.card(), card);
    service_.update(0.1);
    EXPECT_EQ(service_.card(), Card::None);

    show();
    service_.update(2);
    show();  // a second one starts its own three seconds
    service_.update(2);
    // Four seconds have passed since the first show, so a timer that had not restarted would have
    // closed the card.
    EXPECT_EQ(service_.card(), card);
    EXPECT_TRUE(service_.touchDown({10, 1900})) << "the tap is the card's, not the game's";
    EXPECT_EQ(service_.card(), Card::None);

    show();
    EXPECT_TRUE(service_.backKey()) << "the back key closes the card, not the game's screen";
    EXPECT_EQ(service_.card(), Card::None);
    EXPECT_FALSE(service_.backKey()) << "with no card the back key is the game's";
  }
}

TEST_F(SimulatedAdsTest, ShownAdvertisementsTakeTheTapsThatLandOnThem) {
  EXPECT_FALSE(service_.touchDown({540, 40})) << "nothing shown: every tap is the game's";
  Pexora::showBannerAdsTop();
  Pexora::showIconAd(685, 904.5f, 100, 100);
  Pexora::showRectangleBanner(RectangleBannerCenter);
  auto rect = service_.rectangleBannerRect();
  // Stops here if there is no rectangle, since the next lines dereference it.
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->left + rect->width / 2, 540);
  EXPECT_EQ(rect->top + rect->height / 2, 960);
  EXPECT_TRUE(service_.touchDown({540, 40}));
  // Inside the icon, which spans 892 to 1032 across and 130 to 317 down.
  EXPECT_TRUE(service_.touchDown({900, 200}));
  EXPECT_TRUE(service_.touchDown({540, 960}));
  // Five pixels below the 90-pixel banner, and clear of the icon and the rectangle.
  EXPECT_FALSE(service_.touchDown({540, 95}));
  EXPECT_FALSE(service_.touchDown({100, 1800}));
  Pexora::hideRectangleBanner();
  EXPECT_FALSE(service_.touchDown({540, 960}));
}
