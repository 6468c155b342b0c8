#include "engine/media/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Assets.h"
#include "engine/media/PictureDecoding.h"
#include "engine/media/PictureFile.h"

namespace eng {

TextureCache* TextureCache::get() {
  static TextureCache cache;
  return &cache;
}

namespace {
Texture::PixelBox storedBox(const picture::Layout& l) { return {l.x, l.y, l.storedWidth, l.storedHeight}; }

// Decoded pixels a picture will hold: only its stored box.
size_t storedBytes(const picture::Layout& l) {
  return static_cast<size_t>(l.storedWidth) * static_cast<size_t>(l.storedHeight) * 4;
}
}  // namespace

TexturePtr loadTextureFile(const std::string& path, const std::string& name, std::string* error) {
  std::string bytes, why;
  if (!picture::readFile(path, bytes, why)) {
    if (error) *error = why;
    return nullptr;
  }
  return loadTextureBytes(bytes, name, error);
}

TexturePtr loadTextureBytes(const std::string& bytes, const std::string& name, std::string* error) {
  std::string why;
  if (!picture::checkStructure(bytes, why)) {
    if (error) *error = why;
    return nullptr;
  }
  if (picture::Layout layout; picture::pngLayout(bytes, layout)) {
    // Decoded here and now, the same way as a picture decoded in the background.
    auto failed = std::make_shared<std::string>();
    auto t = Texture::decodedLater(name, layout.width, layout.height, std::make_shared<PictureDecoding>(bytes),
                                   [failed](const std::string& reason) { *failed = reason; }, storedBox(layout));
    t->settle();
    if (!failed->empty()) {
      if (error) *error = *failed;
      return nullptr;
    }
    return t;
  }
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!s) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  auto t = std::make_shared<Texture>(name, s);
  if (!t->surface() || t->width() <= 0 || t->height() <= 0) {
    if (error) *error = "empty or unconvertible picture";
    return nullptr;
  }
  t->findOpaqueBounds();
  return t;
}

// Does not return null: if SDL gives no surface, the texture has size 0 by 0.
TexturePtr makePlaceholderTexture(const std::string& name) {
  constexpr int n = TextureCache::kPlaceholderSize;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) {
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
        uint8_t* p = px + static_cast<size_t>(y) * s->pitch + x * 4;
        p[0] = 255;
        p[1] = magenta ? 0 : 255;
        p[2] = 255;
        p[3] = 255;
      }
    }
  }
  return std::make_shared<Texture>(name, s, true);
}

TexturePtr TextureCache::addImage(const std::string& name) {
  if (const void* scene = Director::get()->runningScene(); scene != lastScene_) {
    lastScene_ = scene;
    removeUnusedTextures();
  }
  if (recording_) noteUse(name);
  if (auto it = cache_.find(name); it != cache_.end()) {
    if (!ahead_.empty()) ahead_.erase(name);
    return it->second;
  }
  if (auto it = ahead_.find(name); it != ahead_.end()) {
    TexturePtr t = std::move(it->second);
    ahead_.erase(it);
    // Collected at this frame's end like any picture first asked for now.
    decoding_.push_back(t);
    cache_[name] = t;
    return t;
  }
  TexturePtr t;
  std::string error;
  if (std::string bytes; assets::read(name, picture::kMaxFileBytes, bytes, error)) {
    picture::Layout layout;
    if (picture::checkStructure(bytes, error) && picture::pngLayout(bytes, layout))
      t = decodeLater(name, layout, std::move(bytes));
    else if (error.empty())
      t = loadTextureBytes(bytes, name, &error);
  }
  if (!t) {
    if (reported_.insert(name).second) log("picture %s: %s", name.c_str(), error.c_str());
    t = makePlaceholderTexture(name);
  }
  cache_[name] = t;
  return t;
}

// A PNG that passed its checks is decoded in the background; its size is known already.
TexturePtr TextureCache::decodeLater(const std::string& name, const picture::Layout& layout,
                                     std::string bytes) {
  hookFrameEnd();
  auto t = Texture::decodedLater(name, layout.width, layout.height, decodeInBackground(std::move(bytes)),
                                 [this, name](const std::string& why) {
                                   if (reported_.insert(name).second)
                                     log("picture %s: %s", name.c_str(), why.c_str());
                                 },
                                 storedBox(layout));
  decoding_.push_back(t);
  return t;
}

void TextureCache::settleDecodes() {
  // The list is moved out first, so whatever is added during the work waits for the next call.
  auto started = std::move(decoding_);
  decoding_.clear();
  // Lend a hand rather than wait idle: decode here, from the back, what no thread has taken
  // yet (they take from the front), then wait for the rest in order.
  for (auto it = started.rbegin(); it != started.rend(); ++it)
    if (auto t = it->lock()) t->decodeHereIfQueued();
  for (const auto& weak : started)
    if (auto t = weak.lock()) t->settle();
}

void TextureCache::hookFrameEnd() {
  if (frameEndHooked_) return;
  Director::setFrameEndWork([] {
    TextureCache::get()->settleDecodes();
    TextureCache::get()->collectUses();
    TextureCache::get()->startDecodingAhead();
  });
  frameEndHooked_ = true;
}

// The names are copied, since the views may not last until the frame ends. An empty list counts as
// a request too: it lets go of the pictures held ahead.
void TextureCache::decodeAhead(std::span<const std::string_view> names) {
  hookFrameEnd();
  wanted_.assign(names.begin(), names.end());
  wantedNew_ = true;
}

// At the end of the frame that asked: a screen asks while it is built, and by the frame's end
// the screen it replaces is gone, so its pictures are let go first and the ones ahead take
// their place rather than adding to them.
void TextureCache::startDecodingAhead() {
  if (!wantedNew_) return;
  wantedNew_ = false;
  removeUnusedTextures();
  std::unordered_map<std::string, TexturePtr> ahead;
  // Pictures held ahead of their screen are memory no screen uses yet: at most aheadBytes_ of
  // decoded pixels, the first asked for first; the rest are decoded when their screen asks.
  size_t held = 0;
  const auto fits = [&](size_t bytes) {
    if (held + bytes > aheadBytes_) return false;
    held += bytes;
    return true;
  };
  for (const std::string& name : wanted_) {
    if (ahead.contains(name)) continue;
    if (auto it = cache_.find(name); it != cache_.end()) {
      ahead[name] = it->second;
      continue;
    }
    if (auto it = ahead_.find(name); it != ahead_.end()) {
      if (fits(it->second->pixelBytes())) ahead[name] = std::move(it->second);
      continue;
    }
    std::string bytes, error;
    picture::Layout layout;
    if (!assets::read(name, picture::kMaxFileBytes, bytes, error) ||
        !picture::checkStructure(bytes, error) || !picture::pngLayout(bytes, layout) ||
        !fits(storedBytes(layout)))
      continue;
    ahead[name] = Texture::decodedLater(name, layout.width, layout.height, decodeInBackground(std::move(bytes)),
                                        [this, name](const std::string& why) {
                                          if (reported_.insert(name).second)
                                            log("picture %s: %s", name.c_str(), why.c_str());
                                        },
                                        storedBox(layout));
  }
  ahead_ = std::move(ahead);
  wanted_.clear();
}

// Clears the record when switching off as well as on, so read recordedUses() before turning it
// off.
void TextureCache::recordUses(bool on) {
  recording_ = on;
  frameUses_.clear();
  uses_.clear();
  usesSeen_.clear();
}

void TextureCache::noteUse(const std::string& name) { frameUses_.push_back(name); }

void TextureCache::collectUses() {
  if (frameUses_.empty()) return;
  const std::string scene = Director::get()->runningSceneName();
  // The line break keeps pairs apart: without it, scene "a" with "bc" and scene "ab" with "c"
  // would share one key.
  for (auto& name : frameUses_)
    if (usesSeen_.insert(scene + '\n' + name).second) uses_.emplace_back(scene, std::move(name));
  frameUses_.clear();
}

std::vector<TexturePtr> TextureCache::readyAhead() const {
  std::vector<TexturePtr> ready;
  for (const auto& [name, t] : ahead_)
    if (!cache_.contains(name) && t->pixelsReady()) ready.push_back(t);
  return ready;
}

// Pictures waiting in ahead_ are not found here, and the lookup is not recorded as a use.
TexturePtr TextureCache::find(const std::string& name) const {
  auto it = cache_.find(name);
  return it == cache_.end() ? nullptr : it->second;
}

// Gives up only the cache's share; others who hold the picture keep it.
void TextureCache::removeTexture(const std::string& name) { cache_.erase(name); }

void TextureCache::removeUnusedTextures() {
  // A count of 1 means the cache is the sole owner. Pictures also held in ahead_ count 2 and stay.
  std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAll() {
  // Settled first, so that failures still pending are reported before the marks are cleared, not
  // added to the fresh set afterwards.
  settleDecodes();
  cache_.clear();
  ahead_.clear();
  wanted_.clear();
  wantedNew_ = false;
  reported_.clear();
}

// Replaces the whole search path with this one folder, whereas addSearchPath() extends it.
void TextureCache::setSearchPath(const std::string& dir) { assets::setSearchPath({dir}); }
void TextureCache::addSearchPath(const std::string& dir) { assets::addSearchPath(dir); }

}  // namespace eng
