#pragma once
// The game's advertising client: static calls that show and hide the outside service's
// advertisements and ask it what is loaded. Which service answers is chosen with setService;
// with none, every call does nothing and every question is answered false / 0.

namespace ads {
class AdService;
}

// Told by the service about the rewarded video. The game registers none today.
class PexoraRewardListener {
 public:
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;
  virtual ~PexoraRewardListener() = default;
};

// The registered reward listener (non-owning); null when none is.
extern PexoraRewardListener* pexoraRewardListener;

// Where the service puts the rectangle banner; the game always asks for the centre. The
// service receives the number.
enum RectangleBannerPosition {
  RectangleBannerTop = 0,
  RectangleBannerCenter = 1,
  RectangleBannerBottom = 2,
};

class Pexora {
 public:
  static bool isIconADLoaded();
  static bool isOverlayADLoaded();
  // Top banner height in device pixels; 0 while there is none or the reply is not a number.
  static int getBannerHeight();

  static void ShowOverlayAD();
  static void showMoreApps();
  static void showRewardAds();
  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(RectangleBannerPosition position);
  static void hideRectangleBanner();
  // (x, y) is the centre of a w x h rectangle in design units (768 x 1024, y up); the service
  // gets it in window pixels, origin top-left, y down.
  static void showIconAd(float x, float y, float w, float h);
  static void hideIconAd();

  static void setPexoraRewardListener(PexoraRewardListener* listener);
  static void removePexoraRewardListener();

  // The service that answers from now on (non-owning; it must outlive its use, or be replaced
  // by nullptr first).
  static void setService(ads::AdService* service);
  static ads::AdService* service();
  // The window size in device pixels captured at launch; the icon rectangle is scaled to it.
  static void setWindowPixels(float width, float height);
};
