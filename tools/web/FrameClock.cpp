/*
 * Turns elapsed real time into whole game frames, carrying the remainder over.
 */
#include "tools/web/FrameClock.h"

#include <algorithm>

namespace web {

int FrameClock::framesDue(double seconds, double frameSeconds) {
  owed_ = std::min(owed_ + std::max(0.0, seconds), kMostFramesATick * frameSeconds);
  int due = 0;
  // With 16.7 ms frames, 13 ms owed runs one and leaves -3.7 ms.
  while (due < kMostFramesATick && owed_ + kEarlyPartOfAFrame * frameSeconds >= frameSeconds) {
    owed_ -= frameSeconds;
    ++due;
  }
  return due;
}

}  // namespace web
