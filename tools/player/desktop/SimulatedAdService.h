#pragma once
// The ad service of the desktop player: no network, no real advertisements, but everything the
// game asks of the service happens on screen (AdOverlay draws it), so a person playing on the
// desktop sees what the ad bridge does:
// - the top banner, a strip of the banner height across the top, from showBannerAdsTop until
//   hideBannerAds; getBannerHeight answers its height while it is up, 0 otherwise;
// - the icon advertisement, a square at the rectangle it was sent (a rectangle without area,
//   as hideIconAd sends, takes it away); isIconLoaded answers "YES";
// - the rectangle banner, in the middle (or at the top or bottom it is asked for);
// - the interstitial, the overlay and the rewarded video as a card over the whole screen, and
//   the more-apps page as one too; a card closes when tapped or after three seconds.
// Every call that shows or hides something is traced like the recorder traces it.
#include <optional>
#include <span>
#include <string>

#include "app/ads/AdService.h"
#include "engine/core/Geometry.h"

namespace ads {

// A rectangle in device pixels, origin top-left, y down (how the service is sent them).
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool contains(eng::Vec2 p) const {
    return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
  }
  bool operator==(const PixelRect&) const = default;
};

class SimulatedAdService : public AdService {
 public:
  enum class Card { None, Interstitial, Overlay, RewardVideo, MoreApps };
  static constexpr double kCardSeconds = 3;

  // `device` is the device's screen in pixels; `bannerPx` the top banner's height on it.
  explicit SimulatedAdService(eng::Size device, int bannerPx = 90);

  // Lets another service answer the questions and hear (and trace) every call, this one only
  // drawing: a script played in the window then meets the same service it meets headless,
  // with its `banner` and `icon` commands. Null goes back to answering itself.
  void answerWith(AdService* answers) { answers_ = answers; }

  std::optional<std::string> ask(const AdCall& call) override;
  void tell(const AdCall& call, std::span<const int> args) override;

  // Real time passing (an open card closes after kCardSeconds).
  void update(double seconds);
  // A finger coming down at a device pixel. True when an advertisement on top of the game
  // takes it: an open card (which closes), or the banner, rectangle or icon under the finger.
  bool touchDown(eng::Vec2 devicePx);
  // The device's back key: an open card closes and takes it, as on a phone.
  bool backKey();

  eng::Size device() const { return device_; }
  // The top banner's height as the service reports it (0 while it is not shown).
  int bannerPx() const;
  bool bannerTopShown() const { return bannerTop_; }
  bool bannerBottomShown() const { return bannerBottom_; }
  std::optional<PixelRect> bannerRect() const;
  std::optional<PixelRect> iconRect() const { return icon_; }
  std::optional<PixelRect> rectangleBannerRect() const;
  Card card() const { return card_; }
  double cardOpenFor() const { return cardAge_; }
  // Moves on every change of what is shown, so a drawing can tell when to rebuild.
  unsigned version() const { return version_; }

 private:
  void open(Card c);
  void changed() { ++version_; }

  eng::Size device_;
  int bannerPx_;
  AdService* answers_ = nullptr;
  bool bannerTop_ = false, bannerBottom_ = false;
  std::optional<PixelRect> icon_;
  std::optional<int> rectangle_;  // its position while it is shown
  Card card_ = Card::None;
  double cardAge_ = 0;
  unsigned version_ = 0;
};

const char* cardTitle(SimulatedAdService::Card c);

}  // namespace ads
