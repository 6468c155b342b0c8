/*
 * Holds the table that ties each AdOp to its bridge method, JNI signature and argument count, and
 * writes calls as text for the trace. Pexora fetches a row with adCall and passes it to the
 * plugged-in service, which makes or records the call from it. Rows are found by enum value alone,
 * so their order is checked at compile time.
 */
#include "app/ads/AdService.h"

#include <array>
#include <string>

#include "engine/base/Trace.h"

namespace ads {
namespace {

constexpr const char* kString = "()Ljava/lang/String;";

// The signature and argCount of a row must agree, because JniAdService checks the arguments
// against argCount while Java reads as many as the signature says.
constexpr std::array<AdCall, kAdOpCount> kCalls{{
    {AdOp::isIconADLoaded, "isIconADLoaded", "isIconLoaded", kString, 0, true},
    {AdOp::isOverlayADLoaded, "isOverlayADLoaded", "isAlertLoaded", kString, 0, true},
    {AdOp::getBannerHeight, "getBannerHeight", "bannerHeight", kString, 0, true},
    {AdOp::ShowOverlayAD, "ShowOverlayAD", "ShowAlertAD", "()V", 0, false},
    {AdOp::showMoreApps, "showMoreApps", "moreApps", "()V", 0, false},
    {AdOp::showRewardAds, "showRewardAds", "RewardVideoAD", "()V", 0, false},
    {AdOp::showBannerAdsTop, "showBannerAdsTop", "bannerAdTop", "()V", 0, false},
    {AdOp::showBannerAdsBottom, "showBannerAdsBottom", "bannerAdBottom", "()V", 0, false},
    {AdOp::hideBannerAds, "hideBannerAds", "hideBanner", "()V", 0, false},
    {AdOp::showInterstitialAds, "showInterstitialAds", "interstitialAd", "()V", 0, false},
    {AdOp::showRectangleBanner, "showRectangleBanner", "showRectangleBanner", "(I)V", 1, false},
    {AdOp::hideRectangleBanner, "hideRectangleBanner", "rectangleBannerHide", "()V", 0, false},
    // Hiding the icon is showing it with an empty rectangle: the service has one method.
    {AdOp::showIconAd, "showIconAd", "showIconAd", "(IIII)V", 4, false},
    {AdOp::hideIconAd, "hideIconAd", "showIconAd", "(IIII)V", 4, false},
}};

// A row left out at the end is caught too: it would be zero-filled, and its op 0 would not match
// its index.
constexpr bool tableFollowsEnum() {
  for (std::size_t i = 0; i < kCalls.size(); ++i)
    if (static_cast<std::size_t>(kCalls[i].op) != i) return false;
  return true;
}
static_assert(tableFollowsEnum(), "kCalls must list the calls in the order of AdOp");

}  // namespace

const AdCall& adCall(AdOp op) { return kCalls[static_cast<std::size_t>(op)]; }

std::span<const AdCall> allAdCalls() { return kCalls; }

std::string describeAdCall(const AdCall& call, std::span<const int> args) {
  std::string text = call.name;
  for (int a : args) {
    text += ' ';
    text += std::to_string(a);
  }
  return text;
}

void traceAdCall(const AdCall& call, std::span<const int> args) {
  // Tests for tracing first, so no text is built when it is off.
  if (eng::trace::enabled()) eng::trace::eventText("ad " + describeAdCall(call, args));
}

}  // namespace ads
