/*
 * Groups a flat list of screen and picture pairs by screen name and hands a screen's pictures to
 * the texture cache to be decoded ahead of time.
 */
#include "screens/ScreenPictures.h"

#include <unordered_map>
#include <vector>

#include "engine/media/TextureCache.h"

namespace {

struct ScreenPicture {
  std::string_view screen;
  std::string_view picture;
};

constexpr ScreenPicture kScreenPictures[] = {
#include "screens/ScreenPictures.inc"
};

// Built at the first call and then kept, so the spans that screenPictures returns stay valid for
// the rest of the run.
const std::unordered_map<std::string_view, std::vector<std::string_view>>& byScreen() {
  static const auto table = [] {
    std::unordered_map<std::string_view, std::vector<std::string_view>> t;
    for (const auto& [screen, picture] : kScreenPictures) t[screen].push_back(picture);
    return t;
  }();
  return table;
}

}  // namespace

std::span<const std::string_view> screenPictures(std::string_view traceName) {
  auto it = byScreen().find(traceName);
  if (it == byScreen().end()) return {};
  return it->second;
}

void decodeAheadFor(std::string_view traceName) {
  eng::TextureCache::get()->decodeAhead(screenPictures(traceName));
}

// Joins the lists into a single request, since a later request takes the place of an earlier one.
void decodeAheadFor(std::initializer_list<std::string_view> traceNames) {
  std::vector<std::string_view> all;
  for (std::string_view name : traceNames) {
    auto pictures = screenPictures(name);
    all.insert(all.end(), pictures.begin(), pictures.end());
  }
  eng::TextureCache::get()->decodeAhead(all);
}
