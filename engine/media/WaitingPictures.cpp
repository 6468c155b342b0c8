/*
 * Drops entries from the queue's front until one's run() succeeds or none remain.
 */
#include "engine/media/WaitingPictures.h"

#include "engine/media/PictureDecoding.h"

namespace eng {

bool WaitingPictures::decodeOne() {
  while (!pictures_.empty()) {
    // The lock keeps the picture alive through run().
    std::shared_ptr<PictureDecoding> picture = pictures_.front().lock();
    pictures_.pop_front();
    if (picture && picture->run()) return true;
  }
  return false;
}

}  // namespace eng
