/*
 * Turns script text into a list of checked commands, then plays that list against a session.
 * parseScript cuts the text into lines and words, and parseLine checks names, argument counts and
 * ranges and fills in defaults. runScript relies on this: it indexes the numbers and casts them
 * without checking again. Input goes to the game through a ScriptRecorder, so a scripted run can
 * itself be recorded, while the expect commands read the scene name and the coin total directly.
 * Parsing gives up at the first bad line, and playing stops at the first command that fails or
 * once the game has ended.
 */
#include "tools/player/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <sstream>

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "tools/player/ScriptRecorder.h"
#include "tools/player/Session.h"

namespace player {
namespace {

using Op = Command::Op;

// The defaults parseLine adds when the last argument is left out. At 1/60 s a frame, half a second
// makes a drag of 30 moves.
constexpr double kDragSeconds = 0.5;
constexpr int kRubMoves = 300;
// Both the distance between rows and the distance between points in a row.
constexpr double kRubStep = 8;
// What a script may ask for, so that no line can overflow a frame count, allocate without end
// or loop for ever: points well beyond the screen, a day of waiting, a banner no taller than
// the option allows.
constexpr double kFarthestPoint = 100000;
// ScriptRecorder splits its waits at this same length; a lower limit here would refuse recordings
// with long pauses. The range messages in parseLine spell these limits out as text, so change both
// together.
constexpr double kLongestWait = 86400;
constexpr double kLongestDrag = 3600;
// With steps of 8 units this keeps rubPath to 12501 rows and columns at most, so its row order
// holds no more than 25000 entries.
constexpr double kLargestRubBox = 100000;
constexpr double kMostRubMoves = 1000000;
constexpr double kTallestBanner = 16384;

bool isPoint(double v) { return std::fabs(v) <= kFarthestPoint; }

// Splits at any white space, so tabs work and the carriage return of a CRLF line disappears. A
// blank line gives an empty list.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole text must be one finite number: "12px" and "inf" are both refused. `out` may have been
// written even when the result is false.
bool number(const std::string& text, double& out) {
#ifdef __EMSCRIPTEN__
  // The web build's C++ library has no from_chars for floating point: the same decimal
  // numbers (an optional minus, digits with an optional point, an optional exponent) are
  // checked by hand and read with strtod, so a script means the same in the page.
  size_t i = 0, digits = 0;
  // Steps over the digits at `i` and returns how many there were. The cast is needed because
  // isdigit is undefined for negative char values.
  const auto run = [&] {
    size_t n = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++n;
    return n;
  };
  if (i < text.size() && text[i] == '-') ++i;
  digits = run();
  // Digits on both sides of the point are added up, so "5." and ".5" pass while "." and "-" fail.
  if (i < text.size() && text[i] == '.') ++i, digits += run();
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (run() == 0) return false;
  }
  if (i != text.size()) return false;
  out = std::strtod(text.c_str(), nullptr);
  return std::isfinite(out);
#else
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
#endif
}

// The bound of 2e9 lies below the largest 32-bit int, so runScript can cast the value to int. The
// form is free: "1e3" passes as 1000.
bool wholeNumber(const std::string& text, double& out) {
  return number(text, out) && out == std::floor(out) && std::fabs(out) < 2e9;
}

struct Shape {
  const char* name;
  Op op;
  int required, optional;
  const char* usage;
};
// The commands whose arguments are all numbers. Those that take words (key, icon, expect) are
// matched in parseLine before this table is searched.
constexpr Shape kShapes[] = {
    {"wait", Op::Wait, 1, 0, "wait S"},
    {"tap", Op::Tap, 2, 0, "tap X Y"},
    {"down", Op::Down, 2, 0, "down X Y"},
    {"move", Op::Move, 2, 0, "move X Y"},
    {"up", Op::Up, 0, 0, "up"},
    {"drag", Op::Drag, 4, 1, "drag X1 Y1 X2 Y2 [S]"},
    {"rub", Op::Rub, 4, 1, "rub X Y W H [N]"},
    {"background", Op::Background, 0, 0, "background"},
    {"foreground", Op::Foreground, 0, 0, "foreground"},
    {"banner", Op::Banner, 1, 0, "banner PX"},
};

// Parses one line that is not empty; false with a message when it is not a command.
bool parseLine(const std::vector<std::string>& w, Command& c, std::string& error) {
  // `w` must hold at least one word; parseScript skips empty lines before calling.
  const std::string& name = w[0];
  const size_t args = w.size() - 1;

  if (name == "key") {
    // The comma operator sets the message first and then returns false; the refusals below use the
    // same form.
    if (args != 1 || w[1] != "back") return error = "usage: key back", false;
    c.op = Op::KeyBack;
    return true;
  }
  if (name == "icon") {
    if (args != 1 || (w[1] != "on" && w[1] != "off")) return error = "usage: icon on|off", false;
    c.op = Op::Icon;
    c.numbers = {w[1] == "on" ? 1.0 : 0.0};
    return true;
  }
  if (name == "expect") {
    if (args == 2 && w[1] == "scene") {
      c.op = Op::ExpectScene;
      c.word = w[2];
      return true;
    }
    double n = 0;
    if (args == 2 && w[1] == "coins" && wholeNumber(w[2], n)) {
      c.op = Op::ExpectCoins;
      c.numbers = {n};
      return true;
    }
    return error = "usage: expect scene NAME | expect coins N", false;
  }

  for (const Shape& s : kShapes) {
    if (name != s.name) continue;
    if (args < static_cast<size_t>(s.required) ||
        args > static_cast<size_t>(s.required + s.optional))
      return error = std::string("usage: ") + s.usage, false;
    c.op = s.op;
    for (size_t i = 1; i < w.size(); ++i) {
      double v = 0;
      if (!number(w[i], v)) return error = "not a number: " + w[i], false;
      c.numbers.push_back(v);
    }
    // Checks only the leading coordinates: four for a drag, two for a rub, whose width and height
    // have limits of their own.
    const auto points = [&](size_t count) {
      for (size_t k = 0; k < count; ++k)
        if (!isPoint(c.numbers[k])) return false;
      return true;
    };
    switch (s.op) {
      case Op::Wait:
        if (c.numbers[0] < 0 || c.numbers[0] > kLongestWait)
          return error = "wait needs a time from 0 to 86400 seconds", false;
        break;
      case Op::Tap:
      case Op::Down:
      case Op::Move:
        if (!points(2)) return error = "points must lie within 100000 of the screen", false;
        break;
      case Op::Drag:
        // Added before the range checks, so runScript can read numbers[4] whether or not the
        // script gave it.
        if (c.numbers.size() < 5) c.numbers.push_back(kDragSeconds);
        if (!points(4)) return error = "points must lie within 100000 of the screen", false;
        if (c.numbers[4] < 0 || c.numbers[4] > kLongestDrag)
          return error = "drag needs a time from 0 to 3600 seconds", false;
        break;
      case Op::Rub:
        if (c.numbers.size() < 5) c.numbers.push_back(kRubMoves);
        if (!points(2)) return error = "points must lie within 100000 of the screen", false;
        if (c.numbers[2] < 0 || c.numbers[3] < 0 || c.numbers[2] > kLargestRubBox ||
            c.numbers[3] > kLargestRubBox)
          return error = "rub needs a box from 0 to 100000 wide and high", false;
        if (c.numbers[4] < 0 || c.numbers[4] != std::floor(c.numbers[4]) ||
            c.numbers[4] > kMostRubMoves)
          return error = "rub needs a whole number of moves, at most 1000000", false;
        break;
      case Op::Banner:
        // Reads the word a second time, since the loop above also lets fractions through.
        if (!wholeNumber(w[1], c.numbers[0]) || c.numbers[0] < 0 ||
            c.numbers[0] > kTallestBanner)
          return error = "banner needs whole pixels, 0 or more", false;
        break;
      default:
        break;
    }
    return true;
  }
  return error = "unknown command: " + name, false;
}

}  // namespace

std::string ParsedScript::errorText(const std::string& name) const {
  return name + (errorLine > 0 ? ":" + std::to_string(errorLine) : std::string()) + ": " + error;
}

ParsedScript parseScript(std::string_view text) {
  ParsedScript out;
  // Drops the commands parsed so far, so a refused script leaves nothing to play, and returns a
  // copy of `out`.
  const auto refuse = [&out](int line, std::string why) {
    out.errorLine = line;
    out.error = std::move(why);
    out.commands.clear();
    return out;
  };
  // A NUL byte says the file is no text at all (a device, a picture): said as such, and
  // before the size, since an endless device is both.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
    return refuse(1 + static_cast<int>(std::count(text.begin(), text.begin() + nul, '\n')),
                  "a NUL byte: a script is text, one command a line");
  if (text.size() > kLongestScript) return refuse(0, "larger than 8 MiB: no script is so long");
  std::istringstream in{std::string(text)};
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // Measured before the comment is cut off, so a long comment counts too.
    if (line.size() > kLongestScriptLine)
      return refuse(lineNo, "a line longer than 4096 characters");
    // A # starts a comment even inside a word: "tap 1 2#x" is read as "tap 1 2". A scene name
    // therefore can't contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    const auto w = words(line);
    if (w.empty()) continue;
    // parseLine sets the op on each path that returns true, so the Up given here does not survive.
    Command c{Op::Up, {}, {}, lineNo};
    std::string error;
    if (!parseLine(w, c, error)) return refuse(lineNo, error);
    out.commands.push_back(std::move(c));
  }
  return out;
}

// For a box of 16 x 16 around (100, 100), the rows lie at y 108, 100 and 92, then 100 again before
// the cycle restarts. The first runs through x 92, 100, 108 and the second back through 108, 100,
// 92.
std::vector<std::pair<double, double>> rubPath(double x, double y, double w, double h, int moves) {
  std::vector<std::pair<double, double>> out;
  if (moves <= 0) return out;
  const double left = x - w / 2, top = y + h / 2;
  // The small addend keeps a quotient that rounding left just under a whole number from losing a
  // row. A box of height 0 still has one row; one of height 20 has three, ending 4 units above its
  // lower edge.
  const int rows = static_cast<int>(std::floor(h / kRubStep + 1e-9)) + 1;
  const int columns = static_cast<int>(std::floor(w / kRubStep + 1e-9)) + 1;
  // Down the rows and back up, without sweeping the end rows twice in a row.
  std::vector<int> rowOrder;
  for (int r = 0; r < rows; ++r) rowOrder.push_back(r);
  for (int r = rows - 2; r >= 1; --r) rowOrder.push_back(r);
  // Flipped after each row, also across repeats, so a row starts on the side where the last one
  // ended and the finger does not jump across the box.
  bool leftToRight = true;
  out.reserve(static_cast<size_t>(moves));
  // Has no end condition: the return inside ends it, which relies on `moves` being positive.
  // rowOrder holds at least row 0, so the modulo is never by zero.
  for (size_t i = 0;; i = (i + 1) % rowOrder.size()) {
    const double rowY = top - kRubStep * rowOrder[i];
    for (int c = 0; c < columns; ++c) {
      const int col = leftToRight ? c : columns - 1 - c;
      out.emplace_back(left + kRubStep * col, rowY);
      if (static_cast<int>(out.size()) == moves) return out;
    }
    leftToRight = !leftToRight;
  }
}

namespace {

std::string coinsFailure(int expected) {
  return "expect coins " + std::to_string(expected) + ": the coin total is " +
         std::to_string(shared::totalCoins);
}

}  // namespace

ScriptResult runScript(const std::vector<Command>& commands, Session& session) {
  ScriptResult result;
  // The input goes through the session's recorder when the run is recorded; otherwise through
  // one that writes nothing down and only passes it on to the runner.
  ScriptRecorder passOn(session);
  ScriptRecorder& run = session.recorder() ? *session.recorder() : passOn;
  const double frame = eng::Director::get()->animationInterval();
  for (const Command& c : commands) {
    // Checked before each command: once the game has ended, the remaining ones are skipped,
    // expects included, and the result stays ok.
    if (session.hasEnded()) {
      result.ended = true;
      break;
    }
    const auto& n = c.numbers;
    switch (c.op) {
      case Op::Wait:
        run.advance(n[0]);
        break;
      case Op::Tap:
        run.tap({float(n[0]), float(n[1])});
        break;
      case Op::Down:
        run.down({float(n[0]), float(n[1])});
        break;
      case Op::Move:
        run.move({float(n[0]), float(n[1])});
        break;
      case Op::Up:
        run.up();
        break;
      case Op::Drag: {
        // One move a frame along the line; the last exactly at the end point.
        const int steps = std::max(1, static_cast<int>(std::lround(n[4] / frame)));
        run.down({float(n[0]), float(n[1])});
        for (int i = 1; i <= steps; ++i) {
          // The frame runs before the move, so the game gets a frame between the down and the
          // first move. The up follows the last move with no frame between them.
          run.frames(1);
          const double k = static_cast<double>(i) / steps;
          const double px = i == steps ? n[2] : n[0] + (n[2] - n[0]) * k;
          const double py = i == steps ? n[3] : n[1] + (n[3] - n[1]) * k;
          run.move({float(px), float(py)});
        }
        run.up();
        break;
      }
      case Op::Rub:
        // It moves the finger that is down; with none, it would do nothing and pass.
        if (!session.runner().fingerDown()) {
          // badInput tells this apart from an expect that failed.
          result = {false, true, c.line, "rub needs a finger down (a down line before it)"};
          return result;
        }
        // One frame a point, so the default 300 moves take 5 seconds. The finger stays down
        // afterwards; the script lifts it with its own up.
        for (auto [px, py] : rubPath(n[0], n[1], n[2], n[3], static_cast<int>(n[4]))) {
          run.frames(1);
          run.move({float(px), float(py)});
        }
        break;
      case Op::KeyBack:
        run.back();
        break;
      case Op::Background:
        run.background();
        break;
      case Op::Foreground:
        run.foreground();
        break;
      case Op::Banner:
        run.banner(static_cast<int>(n[0]));
        break;
      case Op::Icon:
        run.icon(n[0] != 0);
        break;
      case Op::ExpectScene:
        if (session.sceneName() != c.word) {
          result = {false, false, c.line,
                    "expect scene " + c.word + ": the running scene is " +
                        (session.sceneName().empty() ? "none" : session.sceneName())};
          return result;
        }
        break;
      case Op::ExpectCoins:
        if (shared::totalCoins != static_cast<int>(n[0])) {
          result = {false, false, c.line, coinsFailure(static_cast<int>(n[0]))};
          return result;
        }
        break;
    }
  }
  // Catches a game ended by the last command, after which the check at the top of the loop does
  // not run again.
  if (session.hasEnded()) result.ended = true;
  return result;
}

}  // namespace player
