#pragma once
// What the web page's benchmarks share: where the page was built, running one of the driver
// scripts under node and reading back the JSON figures it prints.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

inline std::string webBuild() {
  const char* dir = std::getenv("WEB_BUILD_DIR");
  return dir && *dir ? dir : std::string(CORVALIS_SOURCE_DIR) + "/build-web";
}

// Everything the command printed, or "" when it failed.
inline std::string runForOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    if (pclose(p) != 0) out.clear();
  }
  return out;
}

// A number field of the one-line JSON a driver prints ("name":value), 0 when it is missing.
inline double field(const std::string& json, const std::string& name) {
  const auto at = json.find("\"" + name + "\":");
  return at == std::string::npos ? 0 : std::atof(json.c_str() + at + name.size() + 3);
}

}  // namespace bench
