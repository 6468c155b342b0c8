/*
 * Turns asset names into bytes or file paths. The free functions exists and read go to the current
 * source, which is an installed one or else SearchPathFiles, and that one walks the list of
 * folders through find. Changing the folders or the source raises one shared counter, by which
 * callers notice that what they read earlier may be stale.
 */
#include "engine/media/Assets.h"

#include <cstdint>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Files.h"

namespace eng::assets {
namespace fs = std::filesystem;
namespace {

std::string& folderVariable() {
  static std::string name;
  return name;
}

std::vector<std::string>& fallbackFolders() {
  static std::vector<std::string> dirs;
  return dirs;
}

std::vector<std::string> defaultPath() {
  std::vector<std::string> dirs;
  std::error_code ec;
  auto add = [&](const fs::path& p) {
    if (!p.empty() && fs::is_directory(p, ec)) dirs.push_back(p.string());
  };
  if (!folderVariable().empty())
    if (const char* env = std::getenv(folderVariable().c_str()); env && *env) add(env);
  // Beside the program, or in a folder above it: a program run from its build folder
  // (build/tools/player/PROGRAM) still finds the checkout's assets.
  std::string exe = programDir();
  // With the program in build/tools/player, the four rounds try assets under player, tools, build
  // and then the checkout itself. The root folder is its own parent, so the loop stops there
  // instead of adding the same folder again.
  if (!exe.empty()) {
    fs::path dir = exe;
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
      add(dir / "assets");
      if (dir == dir.parent_path()) break;
      dir = dir.parent_path();
    }
  }
  add(fs::path("assets"));
  for (const auto& dir : fallbackFolders()) add(dir);
  return dirs;
}

// Built on first use, so the default folders are looked up on disk then and again only on a reset;
// a folder created in between is not noticed.
std::vector<std::string>& path() {
  static std::vector<std::string> p = defaultPath();
  return p;
}

uint64_t g_generation = 1;

}  // namespace

uint64_t generation() { return g_generation; }

void setSearchPath(std::vector<std::string> dirs) {
  path() = std::move(dirs);
  ++g_generation;
}
void addSearchPath(std::string dir) {
  path().insert(path().begin(), std::move(dir));
  ++g_generation;
}
const std::vector<std::string>& searchPath() { return path(); }
void resetSearchPath() {
  path() = defaultPath();
  ++g_generation;
}

std::optional<std::string> find(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::error_code ec;
  fs::path asked{std::string(name)};
  if (asked.is_absolute()) {
    if (fs::is_regular_file(asked, ec)) return asked.string();
    return std::nullopt;
  }
  // The name may hold a subfolder: "fr/a.ogg" is looked for as that relative path under each
  // folder in turn.
  for (const auto& dir : path()) {
    fs::path p = fs::path(dir) / asked;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

// The link exists on Linux; where it cannot be read, the empty result merely makes defaultPath
// skip the folders around the program.
std::string programDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

namespace {

class SearchPathFiles final : public AssetSource {
 public:
  bool exists(std::string_view name) override { return find(name).has_value(); }
  bool read(std::string_view name, size_t maxBytes, std::string& bytes,
            std::string& why) override {
    auto p = find(name);
    if (!p) return why = kNotFound, false;
    return readRegularFile(*p, maxBytes, bytes, why);
  }
  std::optional<std::string> filePath(std::string_view name) override { return find(name); }
};

std::unique_ptr<AssetSource>& installed() {
  static std::unique_ptr<AssetSource> s;
  return s;
}

}  // namespace

void setSource(std::unique_ptr<AssetSource> s) {
  installed() = std::move(s);
  ++g_generation;
}

AssetSource& source() {
  static SearchPathFiles files;
  if (auto& s = installed()) return *s;
  return files;
}

bool exists(std::string_view name) { return !name.empty() && source().exists(name); }

bool read(std::string_view name, size_t maxBytes, std::string& bytes, std::string& why) {
  if (name.empty()) return why = kNotFound, false;
  return source().read(name, maxBytes, bytes, why);
}

// Remaking the default path drops whatever setSearchPath or addSearchPath put there, so call this
// before them. The same goes for setFolderVariable.
void addFallbackFolder(std::string dir) {
  fallbackFolders().push_back(std::move(dir));
  resetSearchPath();
}

void setFolderVariable(std::string name) {
  folderVariable() = std::move(name);
  resetSearchPath();
}

}  // namespace eng::assets
