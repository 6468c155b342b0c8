#pragma once
// Pictures by file name, decoded once and kept. A file that is missing or cannot be decoded
// is reported with one log line per name and replaced by a placeholder of kPlaceholderSize
// (a magenta and white checker board, so it is plain to see on screen); nothing throws.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <unordered_set>
#include <vector>

#include "engine/media/PictureFile.h"
#include "engine/media/Texture.h"

namespace eng {

class TextureCache {
 public:
  static TextureCache* get();

  static constexpr int kPlaceholderSize = 64;

  // The picture of that name (decoded on first use), or the placeholder.
  TexturePtr addImage(const std::string& name);
  // Only what is already cached; null otherwise.
  TexturePtr find(const std::string& name) const;
  bool contains(const std::string& name) const { return find(name) != nullptr; }
  void removeTexture(const std::string& name);
  // Drops every picture nothing else holds. Runs by itself on the first load after the running
  // scene changed, so the pictures of a finished screen do not pile up.
  void removeUnusedTextures();
  // Forgets every picture and every "already reported" mark.
  void removeAll();
  size_t size() const { return cache_.size(); }
  // Waits for every picture whose decoding was started since the last call (the end of each
  // director frame calls it), so their pixels, and the report of one that did not decode,
  // arrive at the same point of the game however quickly the background threads were.
  void settleDecodes();

  // Starts decoding, in the background, the pictures a screen about to come will ask for, so
  // that the frame that builds it finds their pixels ready. They are started at the end of
  // the frame that asks, once the pictures nothing holds any more are let go (a screen asks
  // while it is built, and by then the screen it replaces is gone). Nothing else changes: a picture is
  // taken into the cache only when addImage asks for it, and one that will not decode is
  // reported then, at the same point of the game as without this. Only the latest list is
  // kept (an earlier one's pictures not asked for yet are let go), and pictures already
  // cached are held through the next screen change's clean-up. Unreadable names are skipped
  // quietly; addImage reports them when they are asked for.
  void decodeAhead(std::span<const std::string_view> names);
  size_t aheadCount() const { return ahead_.size(); }
  // The pictures held ahead whose pixels are decoded already (a renderer may upload them
  // before their screen draws them).
  std::vector<TexturePtr> readyAhead() const;
  // The most decoded pixels (bytes, 4 a pixel) held ahead of the screens that will ask for
  // them; pictures past it are decoded when asked.
  void setAheadBytes(size_t bytes) { aheadBytes_ = bytes; }
  static constexpr size_t kAheadBytes = 24u << 20;

  // While on, each picture asked for is written down once per screen (the trace name of the
  // scene running at the end of the frame that asked, so a screen's build counts as its own),
  // in the order first asked for.
  void recordUses(bool on);
  const std::vector<std::pair<std::string, std::string>>& recordedUses() const { return uses_; }

  // Shortcuts for the asset search path (engine/media/Assets.h).
  static void setSearchPath(const std::string& dir);
  static void addSearchPath(const std::string& dir);

 private:
  TexturePtr decodeLater(const std::string& name, const picture::Layout& layout, std::string bytes);

  void hookFrameEnd();
  void startDecodingAhead();
  void noteUse(const std::string& name);
  void collectUses();

  std::unordered_map<std::string, TexturePtr> cache_;
  std::unordered_map<std::string, TexturePtr> ahead_;
  std::vector<std::string> wanted_;
  bool wantedNew_ = false;
  size_t aheadBytes_ = kAheadBytes;
  bool recording_ = false;
  std::vector<std::string> frameUses_;
  std::vector<std::pair<std::string, std::string>> uses_;
  std::unordered_set<std::string> usesSeen_;
  std::vector<std::weak_ptr<Texture>> decoding_;
  bool frameEndHooked_ = false;
  std::unordered_set<std::string> reported_;
  const void* lastScene_ = nullptr;
};

// Decodes a file (PNG or anything SDL_image reads) into a texture; null and a message in
// *error when it cannot.
TexturePtr loadTextureFile(const std::string& path, const std::string& name, std::string* error);
// The same from the file's bytes (as an asset source hands them over).
TexturePtr loadTextureBytes(const std::string& bytes, const std::string& name, std::string* error);
// The checker-board stand-in, named after the picture it replaces.
TexturePtr makePlaceholderTexture(const std::string& name);

}  // namespace eng
