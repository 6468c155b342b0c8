#pragma once
// The ad service of headless runs and tests: answers what it is told to, remembers every
// call, and traces every call that shows or hides something as "ad NAME ARGS", ARGS being the
// ints sent, space-separated ("ad showRectangleBanner 1", "ad showIconAd 892 130 140 187",
// "ad hideIconAd 0 1920 0 0"). Questions are remembered but not traced.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/ads/AdService.h"

namespace ads {

class RecordingAdService : public AdService {
 public:
  struct Call {
    AdOp op;
    std::vector<int> args;
    bool operator==(const Call&) const = default;
  };

  RecordingAdService();

  // What the queries answer from now on (until changed): a height of 0, nothing loaded.
  void setBannerHeight(int px);
  void setIconLoaded(bool loaded);
  void setOverlayLoaded(bool loaded);
  // The raw reply to one query, for services that misbehave (garbage, nothing at all).
  void setReply(AdOp query, std::optional<std::string> reply);

  // Every call, questions included, in order.
  const std::vector<Call>& calls() const { return calls_; }
  // The calls that showed or hid something, written as the trace writes them (without "ad ").
  std::vector<std::string> commands() const;
  void clear() { calls_.clear(); }

  std::optional<std::string> ask(const AdCall& call) override;
  void tell(const AdCall& call, std::span<const int> args) override;

 private:
  std::array<std::optional<std::string>, kAdOpCount> replies_;
  std::vector<Call> calls_;
};

}  // namespace ads
