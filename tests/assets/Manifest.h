// Reads tools/assets/manifest.tsv: one row per file under assets/.
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace asset_test {

// Filled by readManifest from a seven-column line: kind and name come from the first two cells,
// width and height from the next two, and draw, what and why from the last three.
struct Row {
  std::string kind, name, draw, what, why;
  int width = 0, height = 0;  // pictures only
};

inline std::string sourceDir() { return CORVALIS_SOURCE_DIR; }

inline std::string assetsDir() {
  const char* env = std::getenv("CORVALIS_ASSETS");
  // A variable that is set but empty counts as unset, so the path falls back to the source tree.
  return env && *env ? env : sourceDir() + "/assets";
}

inline std::vector<Row> readManifest(const std::string& path = sourceDir() + "/tools/assets/manifest.tsv") {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<Row> rows;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, '\t')) cells.push_back(cell);
    // getline yields no final empty cell: "a\tb\t" splits into two cells. Adding it back lets a
    // row with an empty last column still count seven.
    if (line.back() == '\t') cells.push_back("");
    if (cells.size() != 7)
      throw std::runtime_error(path + ":" + std::to_string(n) + ": want 7 tab-separated columns");
    Row r{cells[0], cells[1], cells[4], cells[5], cells[6]};
    // Other kinds keep 0 x 0 and their size cells are never parsed. For a picture, stoi throws if
    // a cell doesn't start with a number.
    if (r.kind == "picture") {
      r.width = std::stoi(cells[2]);
      r.height = std::stoi(cells[3]);
    }
    rows.push_back(r);
  }
  return rows;
}

// Pictures by name, for the layout checks.
inline const std::map<std::string, Row>& pictures() {
  // Read once, on the first call, and kept for the life of the process. If a picture name occurs
  // twice, the later row wins.
  static const std::map<std::string, Row> byName = [] {
    std::map<std::string, Row> m;
    for (const Row& r : readManifest())
      if (r.kind == "picture") m[r.name] = r;
    return m;
  }();
  return byName;
}

}  // namespace asset_test
