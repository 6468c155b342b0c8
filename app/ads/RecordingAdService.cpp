/*
 * Stands in for a real service by keeping one prepared reply per AdOp and a log of the calls made.
 * The setters fill the reply slots, ask logs the question and returns its slot, and tell logs the
 * command and traces it.
 */
#include "app/ads/RecordingAdService.h"

namespace ads {
namespace {
std::size_t slot(AdOp op) { return static_cast<std::size_t>(op); }
}  // namespace

RecordingAdService::RecordingAdService() {
  setBannerHeight(0);
  setIconLoaded(false);
  setOverlayLoaded(false);
}

void RecordingAdService::setBannerHeight(int px) {
  // Stored as text, so Pexora parses it as it would a real reply.
  replies_[slot(AdOp::getBannerHeight)] = std::to_string(px);
}
void RecordingAdService::setIconLoaded(bool loaded) {
  replies_[slot(AdOp::isIconADLoaded)] = loaded ? "YES" : "NO";
}
void RecordingAdService::setOverlayLoaded(bool loaded) {
  replies_[slot(AdOp::isOverlayADLoaded)] = loaded ? "YES" : "NO";
}
void RecordingAdService::setReply(AdOp query, std::optional<std::string> reply) {
  replies_[slot(query)] = std::move(reply);
}

std::vector<std::string> RecordingAdService::commands() const {
  std::vector<std::string> out;
  for (const Call& c : calls_) {
    const AdCall& call = adCall(c.op);
    if (!call.query) out.push_back(describeAdCall(call, c.args));
  }
  return out;
}

std::optional<std::string> RecordingAdService::ask(const AdCall& call) {
  calls_.push_back({call.op, {}});
  return replies_[slot(call.op)];
}

void RecordingAdService::tell(const AdCall& call, std::span<const int> args) {
  // Copies the ints, since the span may view an array local to the caller, as in Pexora.
  calls_.push_back({call.op, std::vector<int>(args.begin(), args.end())});
  traceAdCall(call, args);
}

}  // namespace ads
