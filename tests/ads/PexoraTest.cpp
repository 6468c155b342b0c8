// Pexora over the recording service: what each operation sends, what reaches the trace, how
// replies are read, and where the icon lands on the device's screen.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Pexora.h"
#include "app/ads/RecordingAdService.h"
#include "engine/base/Trace.h"

namespace {

using ads::AdOp;

class PexoraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
    Pexora::setService(&service);
    Pexora::setWindowPixels(1080, 1920);
  }
  void TearDown() override {
    Pexora::setService(nullptr);
    Pexora::setWindowPixels(0, 0);
    eng::trace::setSink({});
  }

  ads::RecordingAdService service;
  std::vector<std::string> trace;
};

TEST_F(PexoraTest, EveryCommandIsSentAndTracedWithItsIntegers) {
  struct Case {
    std::function<void()> call;
    const char* line;
  };
  const Case cases[] = {
      {Pexora::ShowOverlayAD, "ShowOverlayAD"},
      {Pexora::showMoreApps, "showMoreApps"},
      {Pexora::showRewardAds, "showRewardAds"},
      {Pexora::showBannerAdsTop, "showBannerAdsTop"},
      {Pexora::showBannerAdsBottom, "showBannerAdsBottom"},
      {Pexora::hideBannerAds, "hideBannerAds"},
      {Pexora::showInterstitialAds, "showInterstitialAds"},
      {[] { Pexora::showRectangleBanner(RectangleBannerCenter); }, "showRectangleBanner 1"},
      {Pexora::hideRectangleBanner, "hideRectangleBanner"},
      {[] { Pexora::showIconAd(685, 949, 100, 100); }, "showIconAd 892 46 140 187"},
      {Pexora::hideIconAd, "hideIconAd 0 1920 0 0"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    c.call();
    expected.push_back(c.line);
  }
  EXPECT_EQ(service.commands(), expected);
  ASSERT_EQ(trace.size(), expected.size());
  for (std::size_t i = 0; i < trace.size(); ++i)
    EXPECT_EQ(trace[i], "0.000 ad " + expected[i]);
}

TEST_F(PexoraTest, QuestionsAreRecordedButNotTraced) {
  service.setBannerHeight(90);
  service.setIconLoaded(true);
  EXPECT_EQ(Pexora::getBannerHeight(), 90);
  EXPECT_TRUE(Pexora::isIconADLoaded());
  EXPECT_FALSE(Pexora::isOverlayADLoaded());
  const std::vector<ads::RecordingAdService::Call> asked{
      {AdOp::getBannerHeight, {}}, {AdOp::isIconADLoaded, {}}, {AdOp::isOverlayADLoaded, {}}};
  EXPECT_EQ(service.calls(), asked);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(service.commands().empty());
}

TEST_F(PexoraTest, RepliesAreReadTheSameWhateverTheServiceSends) {
  service.setIconLoaded(true);
  service.setOverlayLoaded(true);
  EXPECT_TRUE(Pexora::isIconADLoaded());
  EXPECT_TRUE(Pexora::isOverlayADLoaded());

  service.setReply(AdOp::isIconADLoaded, "yes");
  service.setReply(AdOp::isOverlayADLoaded, std::nullopt);
  service.setReply(AdOp::getBannerHeight, "90px");
  EXPECT_FALSE(Pexora::isIconADLoaded());
  EXPECT_FALSE(Pexora::isOverlayADLoaded());
  EXPECT_EQ(Pexora::getBannerHeight(), 0);

  // A negative height would stretch the screens upwards instead of making room.
  service.setReply(AdOp::getBannerHeight, "-90");
  EXPECT_EQ(Pexora::getBannerHeight(), 0);
}

TEST_F(PexoraTest, TheIconRectangleIsInDevicePixelsFromTheTopLeft) {
  struct Case {
    float deviceW, deviceH, x, y, w, h;
    std::vector<int> rect;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      // the design space itself: only the y axis flips
      {768, 1024, 685, 949, 100, 100, {635, 25, 100, 100}},
      // a 1080 x 1920 phone with a 90-pixel banner: the icon moved down by the squash
      {1080, 1920, 685, 949.0f * (1 - 90.0f / 1920), 100, 100, {892, 130, 140, 187}},
      // fractions truncate toward zero, also left of the screen
      {1080, 1920, 10, 1000, 100, 100, {-56, -48, 140, 187}},
      // a window size not captured yet gives an empty rectangle
      {0, 0, 685, 949, 100, 100, {0, 0, 0, 0}},
      // nonsense from a caller clamps instead of overflowing the int
      {1080, 1920, 1e30f, -1e30f, nan, 100, {0, INT_MAX, 0, 187}},
  };
  for (const Case& c : cases) {
    service.clear();
    Pexora::setWindowPixels(c.deviceW, c.deviceH);
    Pexora::showIconAd(c.x, c.y, c.w, c.h);
    ASSERT_EQ(service.calls().size(), 1u);
    EXPECT_EQ(service.calls()[0].args, c.rect) << c.deviceW << "x" << c.deviceH << " at " << c.x
                                               << "," << c.y;
  }
}

TEST(PexoraWithoutService, DoesNothingAndAnswersFalseOrZero) {
  std::vector<std::string> trace;
  eng::trace::setSink([&](std::string_view line) { trace.emplace_back(line); });
  Pexora::setService(nullptr);
  Pexora::setWindowPixels(1080, 1920);
  EXPECT_FALSE(Pexora::isIconADLoaded());
  EXPECT_FALSE(Pexora::isOverlayADLoaded());
  EXPECT_EQ(Pexora::getBannerHeight(), 0);
  Pexora::showBannerAdsTop();
  Pexora::showRectangleBanner(RectangleBannerCenter);
  Pexora::showIconAd(685, 949, 100, 100);
  Pexora::hideIconAd();
  EXPECT_TRUE(trace.empty());
  eng::trace::setSink({});
  Pexora::setWindowPixels(0, 0);
}

}  // namespace
