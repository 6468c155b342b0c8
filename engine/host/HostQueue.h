#pragma once
// What a shell tells its host from threads other than the frame's: a phone app hears touches
// on its UI thread and runs frames on its render thread. Each call is kept, in the order it
// came, and applied to the host at the start of the next frame on the frame's thread, so the
// game only ever runs on one thread at a time and a frame sees the same input, at the same
// point of the game, however the threads were scheduled.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Host;

class HostQueue {
 public:
  // Past this many calls waiting (nobody runs frames), later ones are dropped: an app that
  // stopped its frames must not grow the queue for ever.
  static constexpr size_t kMaxWaiting = 4096;

  // Each safe from any thread.
  void surfaceChanged(Size pixels);
  void touchBegan(Vec2 pixels);
  void touchMoved(Vec2 pixels);
  void touchEnded(Vec2 pixels);
  void touchCancelled();
  void backKey();
  void enterBackground();
  void enterForeground();
  // Anything else that must reach the game on the frame's thread (an ad's answer).
  void post(std::function<void(Host&)> call);

  // On the frame's thread, before the frame: every call waiting, in order. A call posted by a
  // call being applied waits for the next frame.
  void applyTo(Host& host);
  // Forgets what is waiting (a new game starts; the old one's touches are not for it).
  void clear();
  size_t waiting() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void(Host&)>> calls_;
};

}  // namespace eng
