#pragma once
// The corvalis program's command line.
#include <optional>
#include <string>
#include <vector>

#include "tools/player/Session.h"

namespace player {

struct Options {
  bool help = false;
  bool headless = false;
  bool trace = false;
  bool autoplay = false;  // play the whole game (tools/player/Autoplay.h)
  bool showNames = false;  // draw each picture's file name over it (a developer's aid)
  std::optional<std::string> scriptPath;  // "-" is standard input
  std::optional<std::string> recordPath;  // write the run down as a script here
  std::optional<std::string> screenshotPath;
  std::optional<double> screenshotAt;  // simulated seconds
  std::optional<std::string> pictureListPath;  // the pictures each screen asked for
  SessionOptions session;
};

// Fills `out`; false with a message in `error` for a bad command line.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

// What `corvalis --help` prints.
const char* usageText();

}  // namespace player
