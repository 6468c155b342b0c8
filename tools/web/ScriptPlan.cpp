/*
 * Turns a player script into a JSON list of small steps, with waits, drags and rubs spelled out as
 * frame counts between finger positions. planScript parses the text, walks the commands once and
 * appends each to a Steps, which builds the JSON as a string. A script that does not parse, or
 * that rubs with no finger down, gives an error object and no steps.
 */
#include "tools/web/ScriptPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "tools/player/Script.h"

namespace web {
namespace {

using Op = player::Command::Op;

class Steps {
 public:
  void op(const char* name) { begin(name); end(); }
  void point(const char* name, double x, double y) {
    begin(name);
    number(x);
    number(y);
    end();
  }
  void frames(int n) {
    // A wait that rounds to no frames leaves no step behind.
    if (n <= 0) return;
    begin("frames");
    number(n);
    end();
  }
  void check(const char* name, const std::string& word, double n, int line) {
    begin(name);
    if (word.empty()) number(n); else out_ += "," + eng::trace::quoted(word);
    number(line);
    end();
  }
  void value(const char* name, double n) {
    begin(name);
    number(n);
    end();
  }
  std::string json() const { return "{\"steps\":[" + out_ + "]}"; }

 private:
  void begin(const char* name) {
    if (!out_.empty()) out_ += ",";
    out_ += "[\"";
    out_ += name;
    out_ += "\"";
  }
  void number(double v) {
    char buf[40];
    // Seventeen significant digits let a double be read back exactly, and a whole number still
    // prints plainly, 3 as 3.
    std::snprintf(buf, sizeof buf, ",%.17g", v);
    out_ += buf;
  }
  void end() { out_ += "]"; }
  std::string out_;
};

}  // namespace

std::string planScript(std::string_view text) {
  const player::ParsedScript script = player::parseScript(text);
  const auto refuse = [](int line, const std::string& why) {
    return "{\"error\":" +
           eng::trace::quoted(line > 0 ? std::to_string(line) + ": " + why : why) + "}";
  };
  if (!script.ok()) return refuse(script.errorLine, script.error);
  const double frame = eng::Director::get()->animationInterval();
  const auto framesOf = [frame](double seconds) {
    // Rounds to the nearest frame: at 1/60 s a frame, 0.02 s is 1.2 frames and becomes 1.
    return seconds <= 0 ? 0 : static_cast<int>(std::lround(seconds / frame));
  };
  Steps s;
  // The finger as the headless runner keeps it: a rub needs one down, as it does there.
  bool fingerDown = false;
  for (const player::Command& c : script.commands) {
    if (c.op == Op::Rub && !fingerDown)
      return refuse(c.line, "rub needs a finger down (a down line before it)");
    if (c.op == Op::Down) fingerDown = true;
    // A tap or drag ends with its own up, so a rub after either needs a new down.
    if (c.op == Op::Up || c.op == Op::Tap || c.op == Op::Drag) fingerDown = false;
    const auto& n = c.numbers;
    switch (c.op) {
      case Op::Wait: s.frames(framesOf(n[0])); break;
      case Op::Tap:
        s.point("down", n[0], n[1]);
        s.frames(1);
        s.op("up");
        break;
      case Op::Down: s.point("down", n[0], n[1]); break;
      case Op::Move: s.point("move", n[0], n[1]); break;
      case Op::Up: s.op("up"); break;
      case Op::Drag: {
        // At least one step, so a drag of no duration still reaches its end. At 1/60 s a frame,
        // 0.05 s gives three moves, at 1/3, 2/3 and the end.
        const int steps = std::max(1, static_cast<int>(std::lround(n[4] / frame)));
        s.point("down", n[0], n[1]);
        for (int i = 1; i <= steps; ++i) {
          s.frames(1);
          const double k = static_cast<double>(i) / steps;
          // The last move uses the end point as written, free of interpolation rounding.
          s.point("move", i == steps ? n[2] : n[0] + (n[2] - n[0]) * k,
                  i == steps ? n[3] : n[1] + (n[3] - n[1]) * k);
        }
        s.op("up");
        break;
      }
      case Op::Rub:
        for (auto [px, py] : player::rubPath(n[0], n[1], n[2], n[3], static_cast<int>(n[4]))) {
          s.frames(1);
          s.point("move", px, py);
        }
        break;
      case Op::KeyBack: s.op("back"); break;
      case Op::Background: s.op("background"); break;
      case Op::Foreground: s.op("foreground"); break;
      case Op::Banner: s.value("banner", n[0]); break;
      case Op::Icon: s.value("icon", n[0]); break;
      case Op::ExpectScene: s.check("scene", c.word, 0, c.line); break;
      case Op::ExpectCoins: s.check("coins", {}, n[0], c.line); break;
    }
  }
  return s.json();
}

}  // namespace web
