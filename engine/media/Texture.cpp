/*
 * Holds a picture's pixels as an RGBA surface, either given at once or delivered later by a
 * PictureDecoding. A picture has its full size from the start, but surface_ may hold only the box
 * stored_ of it; what lies outside that box is transparent. finishDecoding() moves a decoded
 * result into surface_, or a checkerboard if decoding failed, and widen() replaces a partial
 * surface by a whole one. These steps run inside const methods, so reading a texture can change
 * its surface. Large pixel blocks are freed on a background thread.
 */
#include "engine/media/Texture.h"

#include "engine/media/PictureDecoding.h"

#include <SDL.h>

#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {
namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> g_nextId{1};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A web page without threads frees them where they are let go.
void freeSurface(SDL_Surface* s) { SDL_FreeSurface(s); }
#else
// Blocks this large come straight from the system and go back to it when freed (an unmap,
// about a third of a millisecond a full-screen picture), and a screen change lets go of the
// previous screen's pictures all in one frame. Their pixels are freed on a thread of their
// own instead; the surface itself is freed where it was let go.
constexpr size_t kFreedElsewhereBytes = 256u << 10;

// A queue with one worker thread: add() hands over a block and returns, and work() frees it. Once
// added, a block belongs to the queue and must not be touched again.
class PixelFreeing {
 public:
  static PixelFreeing& get() {
    static PixelFreeing* freeing = new PixelFreeing();  // never destroyed: its thread runs on
    return *freeing;
  }
  void add(void* pixels, bool simdAligned) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back({pixels, simdAligned});
    }
    wake_.notify_one();
  }

 private:
  struct Block {
    void* pixels;
    bool simdAligned;
  };
  PixelFreeing() {
    // Started in the constructor's body, when the mutex, the condition and the queue already
    // exist.
    std::thread([this] { work(); }).detach();
  }
  void work() {
    for (;;) {
      std::vector<Block> blocks;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested under the lock, so a block added before the wait begins is not
        // missed and a spurious wake-up does no harm.
        wake_.wait(lock, [this] { return !queue_.empty(); });
        // Takes the whole queue at once, so the slow freeing happens without the lock and add() is
        // not held up by it.
        blocks.swap(queue_);
      }
      for (const Block& b : blocks) {
        if (b.simdAligned)
          SDL_SIMDFree(b.pixels);
        else
          SDL_free(b.pixels);
      }
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Block> queue_;
};

// Takes over the caller's reference. The size limit is 262144 bytes, which a 256 x 256 RGBA
// picture with a pitch of 1024 just reaches, so its pixels go to the thread.
void freeSurface(SDL_Surface* s) {
  // Only pixels the surface owns outright: not a caller's (preallocated), not shared, not
  // run-length encoded (SDL keeps those in another form).
  if (s->refcount == 1 && s->pixels && !(s->flags & (SDL_PREALLOC | SDL_RLEACCEL | SDL_DONTFREE)) &&
      static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) >= kFreedElsewhereBytes) {
    void* pixels = s->pixels;
    // Read before the surface is gone; it decides which of SDL's two free functions fits the
    // block.
    const bool simdAligned = (s->flags & SDL_SIMD_ALIGNED) != 0;
    s->pixels = nullptr;
    s->flags |= SDL_PREALLOC;  // SDL_FreeSurface then leaves the pixels alone
    SDL_FreeSurface(s);
    PixelFreeing::get().add(pixels, simdAligned);
    return;
  }
  SDL_FreeSurface(s);
}
#endif

// Consumes its argument: the result is either the same surface or a converted copy with the source
// freed. It is null for null input or a failed conversion.
SDL_Surface* toRGBA(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

Texture::Texture(std::string name, SDL_Surface* surface, bool placeholder)
    : name_(std::move(name)), surface_(toRGBA(surface)), placeholder_(placeholder), id_(g_nextId++) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
  // The whole picture is the cautious answer until findOpaqueBounds() has measured the real box.
  opaque_ = stored_ = {0, 0, width_, height_};
}

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), id_(g_nextId++) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) {
    width_ = width;
    height_ = height;
    std::memset(surface_->pixels, 0, static_cast<size_t>(surface_->pitch) * height);
  }
  opaque_ = stored_ = {0, 0, width_, height_};
}

void Texture::decodeHereIfQueued() const {
  if (decoding_) decoding_->run();
}

// True may also mean that a decoding is done but its result has not been moved into surface_ yet.
bool Texture::pixelsReady() const { return !decoding_ || decoding_->isDone(); }

namespace {
// Turns a box in surface coordinates into one in picture coordinates: {3, 4, 5, 6} in a surface
// stored at (20, 10) becomes {23, 14, 5, 6}. An empty box stays all zero instead of gaining a
// position.
Texture::PixelBox movedBy(Texture::PixelBox box, const Texture::PixelBox& by) {
  if (box.w <= 0 || box.h <= 0) return {0, 0, 0, 0};
  box.x += by.x;
  box.y += by.y;
  return box;
}
}  // namespace

void Texture::findOpaqueBounds() const {
  settle();
  if (!surface_ || width_ <= 0 || height_ <= 0) return;
  opaque_ = movedBy(opaqueBoxOf(surface_), stored_);
  // If the visible box fills the picture, the surface does too, so the surface can be tested as a
  // whole.
  solid_ = opaque_ == PixelBox{0, 0, width_, height_} && isSolid(surface_, {0, 0, surface_->w, surface_->h});
}

bool Texture::isSolid(const SDL_Surface* surface, const PixelBox& opaque) {
  if (opaque != PixelBox{0, 0, surface->w, surface->h}) return false;
  // A row at a time, all of its pixels together (bytes R, G, B, A: alpha is a word's top byte).
  static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    uint32_t all = 0xFFFFFFFFu;
    for (int x = 0; x < surface->w; ++x) {
      uint32_t p;
      std::memcpy(&p, row + x * 4, 4);
      // A bit survives only if every pixel of the row has it, so the top byte stays 0xFF only when
      // each alpha is 255. One alpha of 0x80 leaves 0x80 there.
      all &= p;
    }
    if ((all >> 24) != 0xFFu) return false;
  }
  return true;
}

// Finds the smallest box around the pixels whose alpha is not 0, so faint pixels count as well.
// Clear rows are cut off at the top and bottom first, then each remaining row can only widen the
// left and right bounds.
Texture::PixelBox Texture::opaqueBoxOf(const SDL_Surface* surface) {
  const int width = surface->w, height = surface->h;
  const auto* base = static_cast<const uint8_t*>(surface->pixels);
  const int pitch = surface->pitch;
  auto rowClear = [&](int y) {
    const uint8_t* p = base + static_cast<size_t>(y) * pitch + 3;
    for (int x = 0; x < width; ++x)
      if (p[x * 4] != 0) return false;
    return true;
  };
  int top = 0, bottom = height;
  while (top < bottom && rowClear(top)) ++top;
  if (top == bottom) return {0, 0, 0, 0};  // nothing to draw at all
  while (bottom > top && rowClear(bottom - 1)) --bottom;
  // Starts as an inside-out range. With width 10, a row visible at x 4 to 6 gives left 4 and right
  // 7 (exclusive); a next row at 2 to 5 moves left to 2 and keeps 7, so the box is 5 wide.
  int left = width, right = 0;
  for (int y = top; y < bottom; ++y) {
    const uint8_t* p = base + static_cast<size_t>(y) * pitch + 3;
    int x = 0;
    while (x < left && p[x * 4] == 0) ++x;
    left = x;
    x = width;
    while (x > right && p[(x - 1) * 4] == 0) --x;
    right = x;
  }
  return {left, top, right - left, bottom - top};
}

Texture::~Texture() {
  if (surface_) freeSurface(surface_);
}

std::shared_ptr<Texture> Texture::decodedLater(
    std::string name, int width, int height, std::shared_ptr<PictureDecoding> decoding,
    std::function<void(const std::string&)> onFailure) {
  return decodedLater(std::move(name), width, height, std::move(decoding), std::move(onFailure), {});
}

std::shared_ptr<Texture> Texture::decodedLater(
    std::string name, int width, int height, std::shared_ptr<PictureDecoding> decoding,
    std::function<void(const std::string&)> onFailure, const PixelBox& stored) {
  auto t = std::shared_ptr<Texture>(new Texture(std::move(name), nullptr));
  t->width_ = width;
  t->height_ = height;
  t->opaque_ = {0, 0, width, height};
  // An empty box means that the surface will hold the whole picture.
  t->stored_ = stored.w > 0 && stored.h > 0 ? stored : PixelBox{0, 0, width, height};
  t->decoding_ = std::move(decoding);
  t->onDecodeFailure_ = std::move(onFailure);
  return t;
}

// Needs a pending decoding_. It is moved out first, so pixelsReady() already answers true while
// onDecodeFailure_ runs.
void Texture::finishDecoding() const {
  auto decoding = std::move(decoding_);
  decoding_.reset();
  SDL_Surface* s = nullptr;
  std::string why;
  PixelBox box;
  bool solid = false;
  // The surface must match the stored box, not the picture: for a 100 x 80 picture stored as {10,
  // 5, 50, 40} it has to be 50 x 40. Otherwise it is freed and handled like a failed decoding.
  if (decoding->finish(&s, &box, &solid, &why) && (s->w != stored_.w || s->h != stored_.h)) {
    SDL_FreeSurface(s);
    s = nullptr;
    why = "the picture is not the size its header says";
  }
  if (s) {
    surface_ = s;
    opaque_ = movedBy(box, stored_);
    // A solid surface that fills only part of the picture still leaves transparent margins around
    // it.
    solid_ = solid && stored_ == PixelBox{0, 0, width_, height_};
    return;
  }
  // The checkerboard covers the full picture, so the stored box has to as well.
  stored_ = {0, 0, width_, height_};
  surface_ = makeCheckerSurface(width_, height_);
  placeholder_ = true;
  if (onDecodeFailure_) onDecodeFailure_(why);
}

SDL_Surface* makeCheckerSurface(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Squares of 8 x 8 pixels: (0, 0) gives 0 and is magenta, (8, 0) gives 1 and is white, (8,
      // 8) gives 2 and is magenta again.
      bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
      uint8_t* p = px + static_cast<size_t>(y) * s->pitch + x * 4;
      p[0] = 255;
      p[1] = magenta ? 0 : 255;
      p[2] = 255;
      p[3] = 255;
    }
  return s;
}

// Frees the old surface, so pointers into its pixels taken earlier no longer hold afterwards.
void Texture::widen() const {
  if (!surface_ || (stored_.w == width_ && stored_.h == height_)) return;
  // Made zeroed: the margins a file left out are transparent black.
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!whole) return;
  const auto* from = static_cast<const uint8_t*>(surface_->pixels);
  auto* to = static_cast<uint8_t*>(whole->pixels) + static_cast<size_t>(stored_.y) * whole->pitch +
             static_cast<size_t>(stored_.x) * 4;
  // Copied row by row because the two surfaces have different pitches.
  for (int y = 0; y < stored_.h; ++y)
    std::memcpy(to + static_cast<size_t>(y) * whole->pitch, from + static_cast<size_t>(y) * surface_->pitch,
                static_cast<size_t>(stored_.w) * 4);
  freeSurface(surface_);
  surface_ = whole;
  stored_ = {0, 0, width_, height_};
}

uint8_t* Texture::pixels() {
  SDL_Surface* s = surface();
  return s ? static_cast<uint8_t*>(s->pixels) : nullptr;
}
const uint8_t* Texture::pixels() const {
  SDL_Surface* s = surface();
  return s ? static_cast<const uint8_t*>(s->pixels) : nullptr;
}
int Texture::pitch() const {
  SDL_Surface* s = surface();
  return s ? s->pitch : 0;
}

// Gives the address of the part's top-left pixel; its rows lie *pitch bytes apart. Only a part
// that reaches beyond the stored box makes the surface grow. With {10, 5, 50, 40} stored, the part
// {20, 15, 8, 8} starts 10 rows down and 40 bytes in.
const uint8_t* Texture::partPixels(const PixelBox& part, int* pitch) const {
  settle();
  if (!(part.x >= stored_.x && part.y >= stored_.y && part.x + part.w <= stored_.x + stored_.w &&
        part.y + part.h <= stored_.y + stored_.h))
    widen();
  if (!surface_ || stored_.w <= 0) return nullptr;
  *pitch = surface_->pitch;
  return static_cast<const uint8_t*>(surface_->pixels) +
         static_cast<size_t>(part.y - stored_.y) * surface_->pitch + static_cast<size_t>(part.x - stored_.x) * 4;
}

Color4B Texture::pixel(int x, int y) const {
  settle();
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  x -= stored_.x;
  y -= stored_.y;
  // Inside the picture but outside the stored box: the answer is known to be transparent, so there
  // is no need to widen the surface.
  if (x < 0 || y < 0 || x >= stored_.w || y >= stored_.h) return {0, 0, 0, 0};
  const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace eng
