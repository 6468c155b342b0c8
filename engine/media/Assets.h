#pragma once
// Where asset files are found. Every picture, sound, particle file and font is loaded by its
// bare name ("bath_bg.png"); the search path turns the name into a file. By default it holds,
// in order: the folder named by the program's environment variable (setFolderVariable),
// "assets/" beside the program or in one of the three folders above it, "assets/" in the
// working directory, and last the program's fallback folders (addFallbackFolder); only those
// that exist.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::assets {

// Replaces the whole search path (first match wins).
void setSearchPath(std::vector<std::string> dirs);
// Puts one more folder in front of the others.
void addSearchPath(std::string dir);
const std::vector<std::string>& searchPath();
// Back to the default path described above.
void resetSearchPath();
// A folder searched after all the others, kept whenever the default path is made again (a
// program built elsewhere falls back to the checkout's assets it was built from).
void addFallbackFolder(std::string dir);
// The environment variable that may name a folder to search first ("" for none, the default);
// the default path is made again with it.
void setFolderVariable(std::string name);

// Moves on whenever the search path or the source changes, so that what was read by name
// before (parsed particle files) can tell it may be stale.
uint64_t generation();

// The full path of the first file with this name on the search path. A name that is already
// an absolute path is taken as it is.
std::optional<std::string> find(std::string_view name);

// The folder the running program lives in ("" when it cannot be told).
std::string programDir();

// Where every picture, particle file, font and sound is read from: the one seam a platform
// replaces when its assets are not plain files (an app package's assets are entries of an
// archive). The default source reads files on the search path above.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool exists(std::string_view name) = 0;
  // The asset's bytes, at most maxBytes of them; false with the reason ("not found on the
  // asset path" when there is no such asset) otherwise.
  virtual bool read(std::string_view name, size_t maxBytes, std::string& bytes,
                    std::string& why) = 0;
  // A file holding the asset, for readers that can only open files (the desktop's sound
  // device); nullopt where assets are not files.
  virtual std::optional<std::string> filePath(std::string_view name) = 0;
};

// Puts a source in place of the files on the search path; nullptr goes back to the files.
void setSource(std::unique_ptr<AssetSource> source);
AssetSource& source();

// Through the current source.
bool exists(std::string_view name);
bool read(std::string_view name, size_t maxBytes, std::string& bytes, std::string& why);
inline constexpr const char* kNotFound = "not found on the asset path";

}  // namespace eng::assets
