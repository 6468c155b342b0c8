#include "app/Pexora.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "app/ads/AdReply.h"
#include "app/ads/AdService.h"

PexoraRewardListener* pexoraRewardListener = nullptr;

namespace {

using ads::AdOp;

ads::AdService* g_service = nullptr;
float g_windowWidth = 0;
float g_windowHeight = 0;

std::optional<std::string> ask(AdOp op) {
  if (!g_service) return std::nullopt;
  return g_service->ask(ads::adCall(op));
}

void tell(AdOp op, std::span<const int> args = {}) {
  if (g_service) g_service->tell(ads::adCall(op), args);
}

// Truncates toward zero like a plain cast, but a NaN or a value past int range (a broken
// caller or a zero-sized window captured too early) gives 0 or the nearest int instead of
// undefined behaviour.
int truncatedPixels(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

void sendIconRect(AdOp op, float x, float y, float w, float h) {
  const double fw = g_windowWidth, fh = g_windowHeight;
  const std::array<int, 4> rect{
      truncatedPixels((double(x) - double(w) / 2) * fw / 768),
      truncatedPixels((1024 - double(y) - double(h) / 2) * fh / 1024),
      truncatedPixels(double(w) * fw / 768),
      truncatedPixels(double(h) * fh / 1024),
  };
  tell(op, rect);
}

}  // namespace

bool Pexora::isIconADLoaded() { return ads::replyIsYes(ask(AdOp::isIconADLoaded)); }
bool Pexora::isOverlayADLoaded() { return ads::replyIsYes(ask(AdOp::isOverlayADLoaded)); }

int Pexora::getBannerHeight() {
  // A banner cannot be taller than nothing; a negative reply would stretch the layers instead
  // of making room, so it counts as no banner.
  return std::max(0, ads::replyAsInt(ask(AdOp::getBannerHeight)));
}

void Pexora::ShowOverlayAD() { tell(AdOp::ShowOverlayAD); }
void Pexora::showMoreApps() { tell(AdOp::showMoreApps); }
void Pexora::showRewardAds() { tell(AdOp::showRewardAds); }
void Pexora::showBannerAdsTop() { tell(AdOp::showBannerAdsTop); }
void Pexora::showBannerAdsBottom() { tell(AdOp::showBannerAdsBottom); }
void Pexora::hideBannerAds() { tell(AdOp::hideBannerAds); }
void Pexora::showInterstitialAds() { tell(AdOp::showInterstitialAds); }

void Pexora::showRectangleBanner(RectangleBannerPosition position) {
  const std::array<int, 1> args{static_cast<int>(position)};
  tell(AdOp::showRectangleBanner, args);
}

void Pexora::hideRectangleBanner() { tell(AdOp::hideRectangleBanner); }

void Pexora::showIconAd(float x, float y, float w, float h) {
  sendIconRect(AdOp::showIconAd, x, y, w, h);
}

void Pexora::hideIconAd() { sendIconRect(AdOp::hideIconAd, 0, 0, 0, 0); }

void Pexora::setPexoraRewardListener(PexoraRewardListener* listener) {
  pexoraRewardListener = listener;
}

void Pexora::removePexoraRewardListener() { pexoraRewardListener = nullptr; }

void Pexora::setService(ads::AdService* service) { g_service = service; }
ads::AdService* Pexora::service() { return g_service; }

void Pexora::setWindowPixels(float width, float height) {
  g_windowWidth = width;
  g_windowHeight = height;
}
