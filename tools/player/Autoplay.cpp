#include "tools/player/Autoplay.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/media/Assets.h"
#include "screens/LevelChain.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"

namespace player {

namespace fs = std::filesystem;

const std::vector<AutoplayLevel>& autoplayLevels() {
  // A level that gets its solution script adds one line here, in chain order.
  static const std::vector<AutoplayLevel> levels = {
      {1, "spa.txt"},
      {2, "makeup.txt"},
      {3, "mothercare.txt"},
      {4, "checkup.txt"},
      {5, "bath.txt"},
      {6, "eating.txt"},
      {7, "dressup.txt"},
      {8, "doctor.txt"},
      {9, "sleeping.txt"},
      {10, "educational.txt"},
  };
  return levels;
}

std::string levelPart(std::string_view script) {
  size_t at = 0;
  while (at < script.size()) {
    size_t end = script.find('\n', at);
    if (end == std::string_view::npos) end = script.size();
    std::string_view line = script.substr(at, end - at);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line == kLevelStarts) return std::string(script.substr(std::min(end + 1, script.size())));
    at = end + 1;
  }
  return std::string(script);
}

std::string findQaDir() {
  std::vector<fs::path> candidates;
  if (const char* env = std::getenv("CORVALIS_QA")) candidates.emplace_back(env);
  std::string prog = eng::assets::programDir();
  if (!prog.empty()) {
    candidates.push_back(fs::path(prog) / "qa");
    candidates.push_back(fs::path(prog) / ".." / "qa");
    candidates.push_back(fs::path(prog) / ".." / ".." / "qa");
  }
  candidates.emplace_back("qa");
#ifdef CORVALIS_SOURCE_DIR
  candidates.push_back(fs::path(CORVALIS_SOURCE_DIR) / "qa");
#endif
  for (const auto& c : candidates) {
    std::error_code ec;
    if (fs::is_directory(c, ec) && fs::exists(c / autoplayLevels().front().script, ec))
      return c.string();
  }
  return {};
}

// ---- the ways between levels, as scripts ------------------------------------------------------

namespace {

// Level selection: the characters and, once one is tapped, its tiles (design points).
constexpr double kMotherX = 386, kMotherY = 703, kPuppyX = 386, kPuppyY = 234;
struct TilePlace {
  double x, y;
};
constexpr TilePlace kMotherTiles[4] = {{217, 660}, {554, 660}, {213, 286}, {559, 286}};
constexpr TilePlace kPuppyTiles[6] = {{207, 747}, {555, 747}, {207, 453},
                                      {555, 453}, {207, 155}, {555, 155}};
// The coin panel's next and menu buttons, and the exit pop-up's yes.
constexpr const char* kNextButton = "317 951";
constexpr const char* kMenuButton = "197 951";
constexpr const char* kYesButton = "132 80";

}  // namespace

std::string autoplayRouteToLevelSelection() {
  return "wait 7.5\n"         // the loading screen's play button has dropped in by 7 s
         "tap 660 341\n"
         "wait 1\n"
         "expect scene mainScreen\n"
         "tap 523 581\n"      // the title's play button
         "wait 1\n"
         "expect scene levelScreen\n";
}

std::string autoplayRouteToTile(int chain) {
  bool mother = chain <= kMotherLevels;
  TilePlace tile = mother ? kMotherTiles[chain - 1] : kPuppyTiles[chain - kMotherLevels - 1];
  std::ostringstream s;
  // The characters come in within a second; their tiles fly in within 3.5 s of the tap.
  s << "wait 1.5\n"
    << "tap " << (mother ? kMotherX : kPuppyX) << ' ' << (mother ? kMotherY : kPuppyY) << "\n"
    << "wait 3.5\n"
    << "tap " << tile.x << ' ' << tile.y << "\n"
    << "wait 1\n"
    << "expect scene " << levelTraceName(chain) << "\n";
  return s.str();
}

std::string autoplayFollowChain(int nextChain) {
  std::ostringstream s;
  // The next button's press, then about 11.3 s of the between-levels screen.
  s << "tap " << kNextButton << "\n"
    << "wait 1\n"
    << "expect scene loading_screen_complete\n"
    << "wait 12\n"
    << "expect scene " << levelTraceName(nextChain) << "\n";
  return s.str();
}

std::string autoplayBackToLevelSelection() {
  std::ostringstream s;
  s << "tap " << kMenuButton << "\n"
    << "wait 1\n"
    << "tap " << kYesButton << "\n"
    << "wait 1\n"
    << "expect scene levelScreen\n";
  return s.str();
}

// ---- playing it all ----------------------------------------------------------------------------

namespace {

int play(const std::string& what, const std::string& text, Session& session, std::ostream& err) {
  ParsedScript parsed = parseScript(text);
  if (!parsed.ok()) {
    err << "autoplay: " << what << " line " << parsed.errorLine << ": " << parsed.error << "\n";
    return 2;
  }
  ScriptResult r = runScript(parsed.commands, session);
  if (!r.ok) {
    err << "autoplay: " << what << " line " << r.line << ": " << r.message << "\n";
    return r.badInput ? 2 : 1;
  }
  return 0;
}

bool readFile(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

int runAutoplay(Session& session, const std::string& qaDir, std::ostream& err) {
  const auto& levels = autoplayLevels();
  // Read every script first: a missing one is a broken installation, not a failed game.
  std::vector<std::string> solutions;
  for (const auto& l : levels) {
    std::string text;
    if (qaDir.empty() || !readFile(fs::path(qaDir) / l.script, text)) {
      err << "autoplay: cannot read the solution script qa/" << l.script << "\n";
      return 2;
    }
    solutions.push_back(levelPart(text));
  }

  if (int rc = play("the way to level selection", autoplayRouteToLevelSelection(), session, err))
    return rc;
  bool arrived = false;  // the chain has already brought the next level
  for (size_t i = 0; i < levels.size(); ++i) {
    const int chain = levels[i].chain;
    const std::string name(levelTraceName(chain));
    if (!arrived) {
      if (int rc = play("the way to " + name, autoplayRouteToTile(chain), session, err)) return rc;
    }
    if (int rc = play(std::string("qa/") + levels[i].script, solutions[i], session, err)) return rc;
    if (chain == kLevelCount) break;  // the chain ends with the last level: no next button
    const bool more = i + 1 < levels.size();
    if (!more || levels[i + 1].chain == chain + 1) {
      // On along the chain; after the last solved level this shows the screen in between and
      // the level it leads to, which is where the game has been played to.
      if (int rc = play("the chain after " + name, autoplayFollowChain(chain + 1), session, err))
        return rc;
      arrived = true;
    } else {
      if (int rc = play("the way back from " + name, autoplayBackToLevelSelection(), session, err))
        return rc;
      arrived = false;
    }
  }
  return 0;
}

}  // namespace player
