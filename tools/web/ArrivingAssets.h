#pragma once
// The page's assets as they arrive: the page brings them in two packages (the first screens'
// with the program, the rest a moment later), and the game must not take a file of the second
// for missing (the sound system would report it and never ask again). Every file of the second
// counts as there from the start; reading one before it has arrived fails quietly, and the
// game's next use finds it. The page lists the second package's names in a file of the first.
#include <set>
#include <string>

#include "engine/media/Assets.h"

namespace web {

class ArrivingAssets final : public eng::assets::AssetSource {
 public:
  static constexpr const char* kStillArriving = "still on its way";

  // `listFile`: one asset name a line, those of the second package (none when it cannot be
  // read); those already in place are not waited for.
  explicit ArrivingAssets(const std::string& listFile);

  // Everything has arrived: from now on the files say what is there.
  void arrived() { arriving_.clear(); }
  bool stillArriving(std::string_view name) const { return arriving_.count(std::string(name)) > 0; }

  bool exists(std::string_view name) override;
  bool read(std::string_view name, size_t maxBytes, std::string& bytes, std::string& why) override;
  std::optional<std::string> filePath(std::string_view name) override;

 private:
  std::set<std::string> arriving_;
};

}  // namespace web
