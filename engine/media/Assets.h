#pragma once
// Where asset files are found. Every picture, sound, particle file and font is loaded by its
// bare name ("bath_bg.png"); the search path turns the name into a file. By default it holds,
// in order: the folder named by the program's environment variable (setFolderVariable),
// "assets/" beside the program or in one of the three folders above it, and "assets/" in the
// working directory (those that exist).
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
// The environment variable that may name a folder to search first ("" for none, the default);
// the default path is made again with it.
void setFolderVariable(std::string name);

// The full path of the first file with this name on the search path. A name that is already
// an absolute path is taken as it is.
std::optional<std::string> find(std::string_view name);

// The folder the running program lives in ("" when it cannot be told).
std::string programDir();

}  // namespace eng::assets
