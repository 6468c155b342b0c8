#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/media/TextureCache.h"
#include "engine/render/PictureNames.h"
#include "engine/render/ScaledCopies.h"

namespace eng::render {
namespace {

// Uploads that were not drawn for this many frames are let go (pictures of old scenes).
constexpr uint64_t kKeepFrames = 120;
// An upload costs about this a pixel (zeroing and swizzling), whatever the picture.
constexpr double kUploadMsPerPixel = 3e-6;

// The opacity a node is drawn with: its own, times each ancestor's for as long as the
// ancestors pass theirs on.
uint8_t opacityShown(const Node* n) {
  // Held as int because the product can reach 255 * 255. Each step truncates: 200 under a parent
  // of 128 gives 25600 / 255 = 100. The first ancestor that does not cascade ends the walk, and
  // its own opacity is left out.
  int op = n->opacity();
  for (const Node* p = n->parent(); p && p->isCascadeOpacityEnabled(); p = p->parent())
    op = op * p->opacity() / 255;
  return static_cast<uint8_t>(op);
}

// w x h RGBA32 pixels (bytes R, G, B, A) into the texture's ARGB8888 (a native-endian
// 0xAARRGGBB). Returns the texture's pixels (a software texture keeps them where they are).
void* copySwizzled(SDL_Texture* to, const uint8_t* from, int fromPitch, int w, int h, int& outPitch) {
  static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
  void* out = nullptr;
  outPitch = 0;
  if (SDL_LockTexture(to, nullptr, &out, &outPitch) != 0) return nullptr;
  for (int y = 0; y < h; ++y) {
    const uint8_t* in = from + static_cast<size_t>(y) * fromPitch;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<size_t>(y) * outPitch);
    for (int x = 0; x < w; ++x) {
      uint32_t p;  // bytes R, G, B, A: 0xAABBGGRR
      std::memcpy(&p, in + x * 4, 4);
      row[x] = (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
    }
  }
  SDL_UnlockTexture(to);
  return out;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_RendererInfo info;
  software_ = sdl && SDL_GetRendererInfo(sdl, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (software_) scaled_ = std::make_unique<ScaledCopies>(sdl);
}

Renderer::~Renderer() {
  scaled_.reset();
  if (frameTarget_) SDL_DestroyTexture(frameTarget_);
  for (auto& [id, u] : uploads_)
    if (u.texture) SDL_DestroyTexture(u.texture);
  for (auto& s : scratch_)
    if (s.texture) SDL_DestroyTexture(s.texture);
}

uint32_t framePixelFormat() { return SDL_PIXELFORMAT_ARGB8888; }

SDL_Surface* newFrameSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, framePixelFormat());
}

uint32_t Renderer::textureFormat() const {
  return software_ ? framePixelFormat() : uint32_t(SDL_PIXELFORMAT_RGBA32);
}

SDL_Texture* Renderer::acquireScratch(int w, int h) {
  // Only an exact size match that nobody holds is reused. It still contains what its last user
  // drew, so the caller has to clear it.
  for (auto& s : scratch_)
    if (!s.inUse && s.w == w && s.h == h) {
      s.inUse = true;
      s.lastFrame = frame_;
      return s.texture;
    }
  SDL_Texture* t = SDL_CreateTexture(sdl_, textureFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  scratch_.push_back({t, w, h, true, frame_});
  return t;
}

void Renderer::releaseScratch(SDL_Texture* t) {
  for (auto& s : scratch_)
    if (s.texture == t) s.inUse = false;
}

void Renderer::drawScene(Node* scene, const AffineTransform& view, Color4B clear) {
  SDL_SetRenderTarget(sdl_, nullptr);
  drawInto(scene, view, nullptr, clear);
  endFrame();
}

void Renderer::drawInto(Node* scene, const AffineTransform& view, Node* screen, Color4B clear) {
  drawStart_ = SDL_GetPerformanceCounter();
  drawnScene_ = scene;
  SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(sdl_);
  if (!scene) return;
  // The screen layer is drawn at its full size: its squash is left to the frame's stretch.
  // Only its scale is lifted, and put back exactly, so nothing but the drawing sees it.
  const float sx = screen ? screen->scaleX() : 1, sy = screen ? screen->scaleY() : 1;
  if (screen) screen->setScale(1, 1);
  DrawContext ctx;
  ctx.renderer = this;
  ctx.sdl = sdl_;
  ctx.view = view;
  // The layer, now at full size, fills the frame as it would the whole screen; what lies
  // beside it keeps its place on the output through the view's inverse squash.
  const AffineTransform full{1, 0, 0, -1, 0, view.ty};
  const auto viewOf = [&](const Node* n) {
    for (const Node* p = n; screen && p; p = p->parent())
      if (p == screen) return full;
    return view;
  };
  const std::vector<Node*> nodes = drawnInOrder(scene, true);
  // A solid picture over the whole frame (a black screen before the story starts) hides
  // everything drawn before it.
  size_t covered = 0;
  if (software_ && leaveOutCovered_) {
    const Size target = targetSize();
    for (size_t i = nodes.size(); i-- > 0 && covered == 0;) {
      const Node* n = nodes[i];
      if (n->coversTarget(viewOf(n), opacityShown(n), target)) covered = i;
    }
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    Node* n = nodes[i];
    ctx.view = viewOf(n);
    ctx.underCover = i < covered;
    n->draw(ctx, n->nodeToWorldTransform(), opacityShown(n));
  }
  ctx.view = view;
  ctx.underCover = false;
  if (screen) screen->setScale(sx, sy);
  // The names go over the finished picture, each at its node's place in the world as it
  // stands (the layer squashed again, seen through the view).
  if (pictureNamesShown()) {
    if (!names_) names_ = std::make_unique<PictureNames>();
    names_->draw(ctx, scene);
  }
}

Size Renderer::targetSize() const {
  int w = 0, h = 0;
  if (SDL_Texture* t = SDL_GetRenderTarget(sdl_))
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  else
    SDL_GetRendererOutputSize(sdl_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool Renderer::scaledBySdl(const Texture* texture) const {
  auto it = uploads_.find(texture->id() * 2);
  return it != uploads_.end() && it->second.scaledBySdl;
}

void Renderer::drawFrame(Node* scene, const FramePlacement& frame, Color4B clear) {
  drawInto(scene, frame.view, frame.screen, clear);
  endFrame();
}

SDL_Texture* Renderer::frameTarget(int w, int h) {
  int tw = 0, th = 0;
  if (frameTarget_ && (SDL_QueryTexture(frameTarget_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
    SDL_DestroyTexture(frameTarget_);
    frameTarget_ = nullptr;
  }
  if (!frameTarget_) {
    frameTarget_ = SDL_CreateTexture(sdl_, textureFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frameTarget_) return nullptr;
    // The one stretch of the frame is smoothed, and replaces what is under it.
    SDL_SetTextureScaleMode(frameTarget_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
  }
  return frameTarget_;
}

void Renderer::drawScene(Node* scene, Color4B clear) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  const FramePlacement frame = placeFrame(scene, {static_cast<float>(w), static_cast<float>(h)});
  SDL_SetRenderTarget(sdl_, nullptr);
  const int fw = static_cast<int>(frame.design.width), fh = static_cast<int>(frame.design.height);
  SDL_Texture* target = frame.isStraight() ? nullptr : frameTarget(fw, fh);
  if (!target) {
    // Straight onto the output (the design size, or no target can be had).
    drawInto(scene, frame.isStraight() ? frame.view : designToPixels({float(w), float(h)}),
             nullptr, clear);
    endFrame();
    return;
  }
  SDL_SetRenderTarget(sdl_, target);
  drawInto(scene, frame.view, frame.screen, clear);
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  const PixelRect to = wholePixels(frame.onOutput);
  const SDL_Rect dst{to.x, to.y, to.w, to.h};
  SDL_RenderCopy(sdl_, target, nullptr, &dst);
  endFrame();
}

uint8_t Renderer::displayedOpacity(const Node* n) { return opacityShown(n); }

void Renderer::drawTree(DrawContext& ctx, Node* root, bool includeRoot) {
  for (Node* n : drawnInOrder(root, includeRoot)) n->draw(ctx, n->nodeToWorldTransform(), opacityShown(n));
}

std::vector<Node*> Renderer::drawnInOrder(Node* root, bool includeRoot) {
  std::vector<Node*> nodes, drawn;
  if (!root || !root->isVisible()) return drawn;
  root->collectInDrawingOrder(nodes);
  drawn.reserve(nodes.size());
  for (Node* n : nodes) {
    if (n == root && !includeRoot) continue;
    bool skip = false;
    // The walk stops short of root, so root's own drawsOwnChildren() is not asked. That lets a
    // node which draws its own children pass itself as root and still get them listed.
    for (const Node* p = n; p && p != root; p = p->parent()) {
      // Hidden anywhere up the chain hides the node; a node that draws its own subtree draws
      // this one itself.
      if (!p->isVisible() || (p != n && p->drawsOwnChildren())) {
        skip = true;
        break;
      }
    }
    if (!skip) drawn.push_back(n);
  }
  return drawn;
}

SDL_Texture* Renderer::upload(Texture* texture) {
  if (!texture) return nullptr;
  // Whole pictures take even keys and opaque parts odd ones, so both uploads of one picture can
  // coexist: id 7 gives 14 and 15.
  return uploadPart(texture, {0, 0, texture->width(), texture->height()}, texture->id() * 2);
}

SDL_Texture* Renderer::uploadOpaquePart(Texture* texture) {
  if (!texture) return nullptr;
  return uploadPart(texture, texture->opaqueBounds(), texture->id() * 2 + 1);
}

SDL_Texture* Renderer::uploadPart(Texture* texture, const Texture::PixelBox& part, uint64_t key) {
  if (!texture->hasPixels() || part.w <= 0 || part.h <= 0) return nullptr;
  Upload& u = uploads_[key];
  if (u.texture && (u.w != part.w || u.h != part.h)) {
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
  }
  if (!u.texture) {
    // A software texture is written through a lock, swizzled straight into its surface.
    u.texture = SDL_CreateTexture(sdl_, textureFormat(),
                                  software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                  part.w, part.h);
    if (!u.texture) {
      uploads_.erase(key);
      return nullptr;
    }
    // Pictures are scaled from the design size to the window: smooth them.
    SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    u.w = part.w;
    u.h = part.h;
    u.version = 0;
  }
  if (u.version != texture->version()) {
    // The opaque part is read from the pixels as a file stored them; only a whole upload
    // (a scaled or turned draw) widens a picture stored as its box.
    int pitch = 0;
    const uint8_t* corner = texture->partPixels(part, &pitch);
    if (!corner) return nullptr;
    if (software_)
      u.pixels = copySwizzled(u.texture, corner, pitch, part.w, part.h, u.pitch);
    else
      SDL_UpdateTexture(u.texture, nullptr, corner, pitch);
    u.version = texture->version();
  }
  u.lastFrame = frame_;
  return u.texture;
}

bool Renderer::drawStretched(Texture* texture, const SDL_Rect& from, const SDL_FRect& at,
                             Color4B tint, BlendMode blend) {
  if (!scaled_ || !keepScaled_ || !texture || blend == BlendMode::None) return false;
  const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (!scaled_->isStretchThenBlend(from, at, mode)) return false;
  const uint64_t key = texture->id() * 2;
  SDL_Texture* t = upload(texture);
  if (!t) return false;
  Upload& u = uploads_[key];
  if (!u.pixels) return false;
  if (!u.scaledBySdl) {
    // SDL's first stretch of a picture marks it for good (its later copies blend through
    // other blitters), so that one is SDL's, and every later one the same as SDL's again.
    u.scaledBySdl = true;
    return false;
  }
  const ScaledCopies::Source source{t, key, u.version, u.pixels, u.pitch, u.w, u.h};
  scaled_->draw(source, from, at, SDL_Color{tint.r, tint.g, tint.b, tint.a}, mode, frame_);
  return true;
}

void Renderer::uploadAhead(double frameMs) {
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  // An upload is started only when the frame, with it, stays within frameMs (it costs about
  // the same a pixel whatever the picture).
  const auto fits = [&](const Texture::PixelBox& part) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - drawStart_) / ticksPerMs;
    return spent + kUploadMsPerPixel * part.w * part.h <= frameMs;
  };
  // Straight copies take the opaque part, scaled or turned ones the whole; a picture stored
  // as its box would have to be widened for the whole, which only a draw that needs it does.
  const auto ahead = [&](Texture* t, const Texture::PixelBox& part, bool whole) {
    const uint64_t key = t->id() * 2 + (whole ? 0 : 1);
    if (auto it = uploads_.find(key); it != uploads_.end() && it->second.version == t->version()) {
      it->second.lastFrame = frame_;  // kept while it waits for its screen
      return;
    }
    if (!fits(part)) return;
    if (whole)
      upload(t);
    else
      uploadOpaquePart(t);
  };
  for (const TexturePtr& t : TextureCache::get()->readyAhead()) {
    const Texture::PixelBox& box = t->opaqueBounds();
    const Texture::PixelBox all{0, 0, t->width(), t->height()};
    if (box.w <= 0 || box.h <= 0) continue;
    if (box != all) ahead(t.get(), box, false);
    if (t->pixelBytes() == static_cast<size_t>(all.w) * all.h * 4) ahead(t.get(), all, true);
  }
}

void Renderer::endFrame() {
  // The software renderer's uploads are a first frame's largest cost after its build; not in
  // a screen's own first frame, which is its heaviest already.
  if (software_ && uploadAhead_ && drawnScene_ == lastScene_) uploadAhead(aheadFrameMs_);
  lastScene_ = drawnScene_;
  ++frame_;
  if (scaled_) scaled_->endFrame(frame_);
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.lastFrame + kKeepFrames < frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(scratch_, [this](const Scratch& s) {
    if (s.inUse || s.lastFrame + kKeepFrames >= frame_) return false;
    SDL_DestroyTexture(s.texture);
    return true;
  });
}

AffineTransform designToPixels(Size out) {
  Director* d = Director::get();
  Size frame = d->frameSize();
  // An empty frame size would divide by zero, so it leaves the scale at 1.
  float sx = frame.width > 0 ? out.width / frame.width : 1;
  float sy = frame.height > 0 ? out.height / frame.height : 1;
  auto f = [&](Vec2 p) {
    Vec2 v = d->convertToView(p);
    return Vec2{v.x * sx, v.y * sy};
  };
  // The transform is read off three probes: where the origin lands, and how far a unit step along
  // x and along y moves from there. This holds only while convertToView is affine. If (0, 0) lands
  // on (0, 1000) and (0, 1) on (0, 999), the y column is (0, -1) and the offset (0, 1000).
  Vec2 o = f({0, 0}), ex = f({1, 0}) - o, ey = f({0, 1}) - o;
  return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

bool renderToPNG(Scene* scene, const std::string& path) {
  return renderToPNG(scene, path, Director::get()->frameSize());
}

bool renderToPNG(Scene* scene, const std::string& path, Size pixels) {
  int w = static_cast<int>(pixels.width), h = static_cast<int>(pixels.height);
  if (w <= 0 || h <= 0) {
    log("screenshot %s: empty size %dx%d", path.c_str(), w, h);
    return false;
  }
  SDL_Surface* surface = newFrameSurface(w, h);
  if (!surface) {
    log("screenshot %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  bool ok = false;
  if (sdl) {
    {
      Renderer r(sdl);
      r.drawScene(scene);
      SDL_RenderFlush(sdl);
    }
    SDL_DestroyRenderer(sdl);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("screenshot %s: %s", path.c_str(), IMG_GetError());
  } else {
    log("screenshot %s: %s", path.c_str(), SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace eng::render
