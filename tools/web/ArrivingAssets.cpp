/*
 * Looks for an asset among the files in place first, then among the names still expected, so a
 * listed file exists before it can be read.
 */
#include "tools/web/ArrivingAssets.h"

#include <fstream>

#include "engine/base/Files.h"

namespace web {

ArrivingAssets::ArrivingAssets(const std::string& listFile) {
  std::ifstream in(listFile);
  for (std::string name; std::getline(in, name);)
    if (!name.empty() && !eng::assets::find(name)) arriving_.insert(name);
}

bool ArrivingAssets::exists(std::string_view name) {
  return eng::assets::find(name).has_value() || stillArriving(name);
}

bool ArrivingAssets::read(std::string_view name, size_t maxBytes, std::string& bytes,
                          std::string& why) {
  // A file that has landed is read even while its name is still in the set.
  if (auto path = eng::assets::find(name)) return eng::readRegularFile(*path, maxBytes, bytes, why);
  why = stillArriving(name) ? kStillArriving : eng::assets::kNotFound;
  return false;
}

std::optional<std::string> ArrivingAssets::filePath(std::string_view name) {
  return eng::assets::find(name);
}

}  // namespace web
