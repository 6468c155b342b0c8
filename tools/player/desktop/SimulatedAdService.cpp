/*
 * Holds what is on screen as a few fields: two banner flags, an icon rectangle, a rectangle
 * position and one card. tell() changes them, the rectangle getters work out places from them and
 * the device size, and time, a touch or the back key closes the card. Changes made here go through
 * changed(), whose count tells a drawing to rebuild. With another service set, questions and calls
 * go to it as well, but the fields are still kept here.
 */
#include "tools/player/desktop/SimulatedAdService.h"

#include <algorithm>

#include "app/ads/AdReply.h"

namespace ads {

const char* cardTitle(SimulatedAdService::Card c) {
  switch (c) {
    case SimulatedAdService::Card::Interstitial: return "Interstitial ad";
    case SimulatedAdService::Card::Overlay: return "Overlay ad";
    case SimulatedAdService::Card::RewardVideo: return "Reward video ad";
    case SimulatedAdService::Card::MoreApps: return "More apps";
    case SimulatedAdService::Card::None: break;
  }
  return "";
}

SimulatedAdService::SimulatedAdService(eng::Size device, int bannerPx)
    : device_(device), bannerPx_(std::max(0, bannerPx)) {}

std::optional<std::string> SimulatedAdService::ask(const AdCall& call) {
  if (answers_) return answers_->ask(call);
  switch (call.op) {
    case AdOp::isIconADLoaded:
    case AdOp::isOverlayADLoaded:
      return "YES";
    case AdOp::getBannerHeight:
      // Only the top banner counts: with just the bottom one up the answer is "0".
      return std::to_string(bannerTop_ ? bannerPx_ : 0);
    default:
      return std::nullopt;
  }
}

// Without another service this is the configured height even while no banner is up; bannerRect()
// checks the flags. A negative reply becomes 0.
int SimulatedAdService::bannerPx() const {
  if (!answers_) return bannerPx_;
  return std::max(0, replyAsInt(answers_->ask(adCall(AdOp::getBannerHeight))));
}

void SimulatedAdService::tell(const AdCall& call, std::span<const int> args) {
  if (answers_) answers_->tell(call, args);
  else traceAdCall(call, args);
  // A missing argument reads as 0, so an icon call without arguments has no area and clears the
  // icon.
  auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : 0; };
  switch (call.op) {
    case AdOp::showBannerAdsTop: bannerTop_ = true; break;
    case AdOp::showBannerAdsBottom: bannerBottom_ = true; break;
    case AdOp::hideBannerAds: bannerTop_ = bannerBottom_ = false; break;
    case AdOp::showRectangleBanner: rectangle_ = arg(0); break;
    case AdOp::hideRectangleBanner: rectangle_.reset(); break;
    // Both calls share this path: the size sent decides between showing and clearing, not the
    // call's name.
    case AdOp::showIconAd:
    case AdOp::hideIconAd: {
      PixelRect r{arg(0), arg(1), arg(2), arg(3)};
      if (r.width > 0 && r.height > 0) icon_ = r;
      else icon_.reset();
      break;
    }
    // The card cases return because open() has already counted the change; the default returns
    // because nothing changed.
    case AdOp::showInterstitialAds: open(Card::Interstitial); return;
    case AdOp::ShowOverlayAD: open(Card::Overlay); return;
    case AdOp::showRewardAds: open(Card::RewardVideo); return;
    case AdOp::showMoreApps: open(Card::MoreApps); return;
    default: return;
  }
  changed();
}

// There is one card at a time: a new one replaces an open one and starts its time from zero.
void SimulatedAdService::open(Card c) {
  card_ = c;
  cardAge_ = 0;
  changed();
}

void SimulatedAdService::update(double seconds) {
  if (card_ == Card::None) return;
  cardAge_ += seconds;
  if (cardAge_ >= kCardSeconds) {
    card_ = Card::None;
    changed();
  }
}

// An open card takes the touch wherever it lands, before the places below are tested. A hit on the
// others is taken but changes nothing.
bool SimulatedAdService::touchDown(eng::Vec2 p) {
  if (card_ != Card::None) {
    card_ = Card::None;
    changed();
    return true;
  }
  auto hit = [&](const std::optional<PixelRect>& r) { return r && r->contains(p); };
  return hit(bannerRect()) || hit(rectangleBannerRect()) || hit(icon_);
}

bool SimulatedAdService::backKey() {
  if (card_ == Card::None) return false;
  card_ = Card::None;
  changed();
  return true;
}

std::optional<PixelRect> SimulatedAdService::bannerRect() const {
  int w = static_cast<int>(device_.width), h = static_cast<int>(device_.height);
  int px = bannerPx();
  if (px <= 0) return std::nullopt;
  // The top wins when both flags are set.
  if (bannerTop_) return PixelRect{0, 0, w, px};
  if (bannerBottom_) return PixelRect{0, h - px, w, px};
  return std::nullopt;
}

// Multiplies before dividing, since 250 / 300 alone is 0 in integers. A 600 x 1000 screen gives
// 360 x 300 at left 120, top 350.
std::optional<PixelRect> SimulatedAdService::rectangleBannerRect() const {
  if (!rectangle_) return std::nullopt;
  // A medium rectangle (300 x 250 in a phone's units) scaled to the device's width.
  int w = static_cast<int>(device_.width * 0.6f), h = w * 250 / 300;
  int left = (static_cast<int>(device_.width) - w) / 2;
  int top = (static_cast<int>(device_.height) - h) / 2;
  // Position 0 sits below a top banner if one is up, 2 touches the bottom edge, and other values
  // keep the middle.
  if (*rectangle_ == 0) top = bannerTop_ ? bannerPx() : 0;
  if (*rectangle_ == 2) top = static_cast<int>(device_.height) - h;
  return PixelRect{left, top, w, h};
}

}  // namespace ads
