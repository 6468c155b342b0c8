#pragma once
// The outside advertising service, as the game sees it: a static bridge class with one static
// method per call. Pexora builds each call from the table below and hands it to whichever
// service is plugged in (JNI on the device, a recorder headless, a simulation on the desktop).
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace ads {

// One value per Pexora operation, named as the operation is.
enum class AdOp {
  isIconADLoaded,
  isOverlayADLoaded,
  getBannerHeight,
  ShowOverlayAD,
  showMoreApps,
  showRewardAds,
  showBannerAdsTop,
  showBannerAdsBottom,
  hideBannerAds,
  showInterstitialAds,
  showRectangleBanner,
  hideRectangleBanner,
  showIconAd,
  hideIconAd,
};
inline constexpr std::size_t kAdOpCount = static_cast<std::size_t>(AdOp::hideIconAd) + 1;

// Everything a service needs to know about a call.
struct AdCall {
  AdOp op;
  const char* name;        // the Pexora operation, as the trace writes it
  const char* javaMethod;  // the bridge's static method
  const char* signature;   // its JNI signature: "()Ljava/lang/String;", "()V", "(I)V", "(IIII)V"
  int argCount;            // how many ints the method takes
  bool query;              // asks the service something; shows or hides nothing
};

const AdCall& adCall(AdOp op);
// Every call, in the order of AdOp.
std::span<const AdCall> allAdCalls();

class AdService {
 public:
  virtual ~AdService() = default;
  // A query: the service's reply as it came, or nullopt when it gave none (null, unreachable).
  // Pexora reads the reply; services never parse it themselves.
  virtual std::optional<std::string> ask(const AdCall& call) = 0;
  // A command that shows or hides something; args holds call.argCount ints.
  virtual void tell(const AdCall& call, std::span<const int> args) = 0;
};

// "NAME A B ...": the operation and the ints it sent, space-separated.
std::string describeAdCall(const AdCall& call, std::span<const int> args);
// Writes "ad " + describeAdCall(...) to the trace.
void traceAdCall(const AdCall& call, std::span<const int> args);

}  // namespace ads
