/*
 * Turns each input from the shell into a small closure and keeps it until the frame's thread
 * replays it on the Host. The named methods all go through post, so the lock and the size limit
 * hold for them alike. The lock guards only the list, not the running of the calls.
 */
#include "engine/host/HostQueue.h"

#include "engine/host/Host.h"

namespace eng {

void HostQueue::post(std::function<void(Host&)> call) {
  std::lock_guard lock(mutex_);
  if (calls_.size() < kMaxWaiting) calls_.push_back(std::move(call));
}

void HostQueue::surfaceChanged(Size pixels) {
  post([pixels](Host& h) { h.surfaceChanged(pixels); });
}
void HostQueue::touchBegan(Vec2 pixels) {
  post([pixels](Host& h) { h.touchBegan(pixels); });
}
void HostQueue::touchMoved(Vec2 pixels) {
  post([pixels](Host& h) { h.touchMoved(pixels); });
}
void HostQueue::touchEnded(Vec2 pixels) {
  post([pixels](Host& h) { h.touchEnded(pixels); });
}
void HostQueue::touchCancelled() {
  post([](Host& h) { h.touchCancelled(); });
}
void HostQueue::backKey() {
  post([](Host& h) { h.backKey(); });
}
void HostQueue::enterBackground() {
  post([](Host& h) { h.enterBackground(); });
}
void HostQueue::enterForeground() {
  post([](Host& h) { h.enterForeground(); });
}

void HostQueue::applyTo(Host& host) {
  std::vector<std::function<void(Host&)>> calls;
  {
    std::lock_guard lock(mutex_);
    calls.swap(calls_);
  }
  // Outside the lock: a call may post more (to the next frame) without waiting on itself.
  for (auto& call : calls) call(host);
}

// A batch that applyTo has already taken is out of reach here: its calls still run to the end.
void HostQueue::clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

size_t HostQueue::waiting() const {
  std::lock_guard lock(mutex_);
  return calls_.size();
}

}  // namespace eng
