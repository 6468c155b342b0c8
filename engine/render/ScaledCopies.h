#pragma once
// Scaled draws for SDL's software renderer, pixel for pixel what SDL's own would give, but
// cheaper. SDL stretches a scaled, blended picture into a temporary of its drawn size (a
// zeroed allocation, every draw), blends that and frees it. Here the stretch goes into a
// scratch picture that stays from draw to draw, and a stretch drawn at the same size in two
// frames running is kept (within a byte cap), so a picture that holds a scaled size is
// stretched once. The stretch and the blend are SDL's own functions, called the way SDL
// calls them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

#include <SDL.h>

namespace eng::render {

class ScaledCopies {
 public:
  // At most this many bytes of kept stretches; a stretch that does not fit is drawn from
  // the scratch picture.
  static constexpr size_t kKeptBytes = 8u << 20;
  // The scratch picture grows to the largest stretch drawn, up to this; larger ones are
  // left to SDL.
  static constexpr size_t kScratchBytes = 16u << 20;

  // The uploaded picture a stretch is made from: its SDL texture (ARGB8888, streaming) and
  // the texture's own pixels.
  struct Source {
    SDL_Texture* texture = nullptr;
    uint64_t key = 0, version = 0;
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
  };

  explicit ScaledCopies(SDL_Renderer* sdl) : sdl_(sdl) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // Whether SDL's software copy of the texels `from` onto the quad `at` (target pixels) of
  // the current target is a stretch into a temporary of the drawn size, then a blend of it:
  // the case draw() gives the same pixels for.
  bool isStretchThenBlend(const SDL_Rect& from, const SDL_FRect& at, SDL_BlendMode blend) const;
  // Draws that copy, tinted and blended: the stretch kept, or made in the scratch picture
  // (or, when neither can be had, not drawn).
  void draw(const Source& source, const SDL_Rect& from, const SDL_FRect& at, SDL_Color tint,
            SDL_BlendMode blend, uint64_t frame);
  // Lets go of kept stretches not drawn lately, and of the scratch when unused.
  void endFrame(uint64_t frame);
  size_t keptBytes() const { return keptBytes_; }

 private:
  using Key = std::tuple<uint64_t, uint64_t, int, int, int, int, int, int>;
  struct Kept {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };
  SDL_Texture* stretchInto(SDL_Texture* to, const Source& source, const SDL_Rect& from, int w,
                           int h);
  SDL_Texture* scratch(int w, int h, uint64_t frame);
  bool makeRoom(size_t bytes, uint64_t frame);

  SDL_Renderer* sdl_;
  std::map<Key, Kept> kept_;
  std::map<Key, uint64_t> seen_;  // stretches drawn from the scratch, and when
  size_t keptBytes_ = 0;
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  uint64_t scratchUsed_ = 0;
};

}  // namespace eng::render
