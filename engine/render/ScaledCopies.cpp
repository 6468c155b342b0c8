#include "engine/render/ScaledCopies.h"

#include <algorithm>

namespace eng::render {
namespace {

// Kept stretches not drawn for this many frames are let go; the scratch after longer.
constexpr uint64_t kKeepFrames = 60;
constexpr uint64_t kScratchFrames = 120;

}  // namespace

ScaledCopies::~ScaledCopies() {
  for (auto& [key, k] : kept_) SDL_DestroyTexture(k.texture);
  if (scratch_) SDL_DestroyTexture(scratch_);
}

namespace {

// SDL's software copy takes the quad's rectangle in whole pixels, truncated.
SDL_Rect wholePixels(const SDL_FRect& at) {
  return {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w),
          static_cast<int>(at.h)};
}

}  // namespace

bool ScaledCopies::isStretchThenBlend(const SDL_Rect& from, const SDL_FRect& at,
                                      SDL_BlendMode blend) const {
  const SDL_Rect to = wholePixels(at);
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return false;
  if (to.w == from.w && to.h == from.h) return false;  // a straight copy
  if (to.w > 0xFFFF || to.h > 0xFFFF) return false;
  // Only blended copies go through SDL's temporary (the others are stretched in place).
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(sdl_, &scaleX, &scaleY);
  SDL_Rect viewport;
  SDL_RenderGetViewport(sdl_, &viewport);
  if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0) return false;
  const SDL_FRect whole{0, 0, float(viewport.w), float(viewport.h)};
  if (!SDL_HasIntersectionF(&at, &whole)) return false;  // SDL draws nothing of it
  // A copy that reaches past the target's edge SDL stretches whole and then blends, clipped.
  // One inside it SDL stretches straight to the part of it the clip keeps, rounding its own
  // way: only one the clip leaves whole is the same as stretch, then blend.
  const bool pastEdge = to.x < 0 || to.y < 0 || to.x + to.w > viewport.w || to.y + to.h > viewport.h;
  if (!pastEdge && SDL_RenderIsClipEnabled(sdl_)) {
    SDL_Rect clip, inside;
    SDL_RenderGetClipRect(sdl_, &clip);
    SDL_IntersectRect(&clip, &viewport, &clip);
    if (!SDL_IntersectRect(&clip, &to, &inside) || !SDL_RectEquals(&inside, &to)) return false;
  }
  return true;
}

void ScaledCopies::draw(const Source& source, const SDL_Rect& from, const SDL_FRect& at,
                        SDL_Color tint, SDL_BlendMode blend, uint64_t frame) {
  const SDL_Rect to = wholePixels(at);
  const Key key{source.key, source.version, from.x, from.y, from.w, from.h, to.w, to.h};
  SDL_Texture* copy = nullptr;
  if (auto it = kept_.find(key); it != kept_.end()) {
    copy = it->second.texture;
    it->second.lastFrame = frame;
  } else {
    // Kept once it is drawn at this size in two frames running (or twice in one).
    const size_t bytes = size_t(to.w) * size_t(to.h) * 4;
    auto seen = seen_.find(key);
    if (seen != seen_.end() && seen->second + 1 >= frame && makeRoom(bytes, frame)) {
      if (SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, to.w, to.h)) {
        if (stretchInto(t, source, from, to.w, to.h)) {
          kept_[key] = {t, bytes, frame};
          keptBytes_ += bytes;
          seen_.erase(seen);
          copy = t;
        } else {
          SDL_DestroyTexture(t);
        }
      }
    }
    if (!copy) {
      SDL_Texture* s = scratch(to.w, to.h, frame);
      if (!s || !stretchInto(s, source, from, to.w, to.h)) return;
      seen_[key] = frame;
      copy = s;
    }
  }
  // The blend SDL gives its temporary: the quad's tint and the picture's blend mode. SDL
  // leaves the tint set on the picture too.
  SDL_SetTextureColorMod(source.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source.texture, tint.a);
  SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(copy, tint.a);
  SDL_SetTextureBlendMode(copy, blend);
  const SDL_Rect part{0, 0, to.w, to.h};
  SDL_RenderCopy(sdl_, copy, &part, &to);
}

SDL_Texture* ScaledCopies::stretchInto(SDL_Texture* to, const Source& source, const SDL_Rect& from,
                                       int w, int h) {
  void* pixels = nullptr;
  int pitch = 0;
  // Locking waits for any queued draw still reading the texture.
  if (SDL_LockTexture(to, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(source.pixels, source.w, source.h, 32,
                                                       source.pitch, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  // The stretch SDL makes into its temporary, with the same arguments.
  const bool ok = in && out && SDL_SoftStretchLinear(in, &from, out, nullptr) == 0;
  SDL_FreeSurface(in);
  SDL_FreeSurface(out);
  SDL_UnlockTexture(to);
  return ok ? to : nullptr;
}

SDL_Texture* ScaledCopies::scratch(int w, int h, uint64_t frame) {
  if (!scratch_ || w > scratchW_ || h > scratchH_) {
    const int nw = std::max(w, scratchW_), nh = std::max(h, scratchH_);
    if (size_t(nw) * size_t(nh) * 4 > kScratchBytes) return nullptr;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, nw, nh);
    scratchW_ = scratch_ ? nw : 0;
    scratchH_ = scratch_ ? nh : 0;
  }
  scratchUsed_ = frame;
  return scratch_;
}

bool ScaledCopies::makeRoom(size_t bytes, uint64_t frame) {
  if (bytes > kKeptBytes) return false;
  while (keptBytes_ + bytes > kKeptBytes) {
    // The one drawn longest ago goes, never one this frame still draws from.
    auto oldest = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->second.lastFrame < frame &&
          (oldest == kept_.end() || it->second.lastFrame < oldest->second.lastFrame))
        oldest = it;
    if (oldest == kept_.end()) return false;
    SDL_DestroyTexture(oldest->second.texture);
    keptBytes_ -= oldest->second.bytes;
    kept_.erase(oldest);
  }
  return true;
}

void ScaledCopies::endFrame(uint64_t frame) {
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (it->second.lastFrame + kKeepFrames < frame) {
      SDL_DestroyTexture(it->second.texture);
      keptBytes_ -= it->second.bytes;
      it = kept_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(seen_, [frame](const auto& s) { return s.second + 2 < frame; });
  if (scratch_ && scratchUsed_ + kScratchFrames < frame) {
    SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    scratchW_ = scratchH_ = 0;
  }
}

}  // namespace eng::render
