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

struct ParsedScript {
  std::vector<Command> commands;
  // The first bad line (0 when the whole script parsed) and why.
  int errorLine = 0;
  std::string error;
  bool ok() const { return errorLine == 0; }
};

ParsedScript parseScript(std::string_view text);

struct ScriptResult {
  bool ok = true;  // false when an expect failed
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
