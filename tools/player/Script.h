#pragma once
// Input scripts: one command a line, played against a booted game on the headless runner.
// Coordinates are design points (768 x 1024, y up); time passes only through wait, tap, drag
// and rub, in whole frames of 1/60 s. See `corvalis --help` for the commands.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

class Session;

struct Command {
  enum class Op {
    Wait,         // wait S
    Tap,          // tap X Y
    Down,         // down X Y
    Move,         // move X Y
    Up,           // up
    Drag,         // drag X1 Y1 X2 Y2 [S]
    Rub,          // rub X Y W H [N]
    KeyBack,      // key back
    Background,   // background
    Foreground,   // foreground
    Banner,       // banner PX
    Icon,         // icon on|off
    ExpectScene,  // expect scene NAME
    ExpectCoins,  // expect coins N
  };
  Op op;
  std::vector<double> numbers;  // the numeric arguments, optional ones filled with defaults
  std::string word;             // scene name for expect scene
  int line = 0;                 // 1-based line of the script
};

// What a script may be: text, of at most so many bytes and so long a line (a long recorded
// run is a few megabytes, its longest line a comment of some hundred characters).
constexpr size_t kLongestScript = 8u << 20;
constexpr size_t kLongestScriptLine = 4096;

struct ParsedScript {
  std::vector<Command> commands;
  // Why the script was refused (empty when it parsed) and its first bad line: 0 when the
  // fault is the whole script's (its size).
  int errorLine = 0;
  std::string error;
  bool ok() const { return error.empty(); }
  // "NAME:LINE: why", or "NAME: why" for the whole script.
  std::string errorText(const std::string& name) const;
};

ParsedScript parseScript(std::string_view text);

struct ScriptResult {
  bool ok = true;  // false when an expect failed, or a line could not be played
  bool badInput = false;  // the line asked for what cannot be done (a rub with no finger down)
  int line = 0;    // the failing line
  std::string message;
  bool ended = false;  // the game ended itself (title back key) before the script did
};

// The points a rub visits, in order: rows 8 units apart from the top of the W x H box down
// and back up, each swept in steps of 8 units, alternately left to right and right to left,
// repeated until there are `moves` of them.
std::vector<std::pair<double, double>> rubPath(double x, double y, double w, double h, int moves);

// Plays the commands in order. Stops at the first failed expect, or when the game has ended.
ScriptResult runScript(const std::vector<Command>& commands, Session& session);

}  // namespace player
