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
#include <optional>

#include <time.h>
#include <string>

#include "engine/media/Texture.h"

struct SDL_Surface;

namespace eng {

class PictureDecoding {
 public:
  explicit PictureDecoding(std::string bytes)
      : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}
  ~PictureDecoding();
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;

  // Decodes now unless a thread already has it. A thread that has it runs below the caller
  // (niced), and a busy device may keep it off its core: the caller waits for as long as the
  // thread is seen working on it, and when it is not (or cannot be watched) after a moment,
  // decodes the same bytes itself, the first result taken (they are the same), so a frame
  // never waits on a thread below it, nor does the work twice while that thread is running. Then true with the RGBA32 surface handed over
  // (null after the first take), the box of its opaque pixels and whether every pixel is
  // fully opaque, or false with the reason.
  bool finish(SDL_Surface** surface, Texture::PixelBox* opaque, bool* solid, std::string* why);
  // The work itself: a thread or the first waiter calls it, once (true when this call did it).
  bool run();
  // Whether the result is there (finish() then waits for nothing).
  bool isDone();

 private:
  struct Result {
    SDL_Surface* surface = nullptr;
    Texture::PixelBox opaque;
    bool solid = false;
    std::string why;
  };
  static Result decode(const std::string& bytes);
  // Keeps the first result; a later one (the same picture) is let go.
  void publish(Result r);
  enum class State { Queued, Running, Done };
  std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::Queued;
  // The CPU clock of the thread decoding it, to tell a thread at work from one kept waiting.
  std::optional<clockid_t> runner_;
  std::shared_ptr<const std::string> bytes_;  // shared by whoever decodes them; let go when done
  SDL_Surface* surface_ = nullptr;
  Texture::PixelBox opaque_;
  bool solid_ = false;
  std::string why_;
};

// Starts decoding PNG bytes in the background.
std::shared_ptr<PictureDecoding> decodeInBackground(std::string bytes);

// Where there are no decoding threads (a web page without them), decodes here the oldest
// picture started and not decoded yet, for the page to call in its frames' spare time: false
// when none was waiting. Its pixels, or the report of a file that will not decode, still
// arrive when its screen asks. Elsewhere the threads take them and this does nothing.
bool decodeOneWaitingPicture();

}  // namespace eng
