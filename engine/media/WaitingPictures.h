#pragma once
// Pictures started and not decoded yet, oldest first, where no decoding thread will take them
// (a web page without threads): the page decodes them one at a time in its frames' spare
// time, so the frame that builds their screen finds them ready. Held weakly: a picture let go
// before its turn is skipped, and nothing is kept for it. Decoding one early changes nothing
// else: its pixels, or the report of a file that will not decode, still arrive when its
// screen asks for them, at the same point of the game.
#include <cstddef>
#include <deque>
#include <memory>

namespace eng {

class PictureDecoding;

class WaitingPictures {
 public:
  void add(std::weak_ptr<PictureDecoding> picture) { pictures_.push_back(std::move(picture)); }
  // Decodes the oldest that still waits, here and now; false when none did. Those decoded
  // already (most are, by the end of the frame that asked for them) are passed over.
  bool decodeOne();
  size_t size() const { return pictures_.size(); }

 private:
  std::deque<std::weak_ptr<PictureDecoding>> pictures_;
};

}  // namespace eng
