#pragma once
// Pictures decoded on a few background threads. A screen asks for its pictures one after
// another while it is built; each is checked and measured at once (its size is in the file's
// header, so layout and hit boxes are right away what they always were) and decoded beside
// the others. Whoever needs the pixels first waits for them (and decodes it there when no
// thread has started on it yet), and every director frame ends by collecting what its
// requests started, so results (and the report of a file that would not decode) arrive at the
// same point of the game however fast the threads were.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/media/Texture.h"

struct SDL_Surface;

namespace eng {

class PictureDecoding {
 public:
  explicit PictureDecoding(std::string bytes) : bytes_(std::move(bytes)) {}
  ~PictureDecoding();
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;

  // Decodes now unless a thread already has it (then waits for it). Then true with the
  // RGBA32 surface handed over (null after the first take) and the box of its opaque pixels,
  // or false with the reason.
  bool finish(SDL_Surface** surface, Texture::PixelBox* opaque, std::string* why);
  // The work itself: a thread or the first waiter calls it, once.
  void run();

 private:
  enum class State { Queued, Running, Done };
  std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::Queued;
  std::string bytes_;
  SDL_Surface* surface_ = nullptr;
  Texture::PixelBox opaque_;
  std::string why_;
};

// Starts decoding PNG bytes in the background.
std::shared_ptr<PictureDecoding> decodeInBackground(std::string bytes);

}  // namespace eng
