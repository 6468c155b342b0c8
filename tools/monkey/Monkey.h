#pragma once
// Our own monkey: seeded random input played into the real game, headless, with a checker
// that watches for what a child must never meet. The input is biased to the things on screen
// (taps on them, drags from one to another, rubs over them) with a share of fully random
// touches, back presses, trips to the background and banner changes.
//
// What counts as a finding:
//   - a screen that started with the engine paused and no exit pop-up on it (it never runs);
//   - the engine left paused with no exit pop-up to resume it (a frozen screen);
//   - the game believing an exit pop-up open with none on the screen (its menu deaf for good);
//   - a screen that should move on by itself (the loading bar between levels) standing still;
//   - a looping sound still playing after its screen has gone;
//   - a level that cannot be finished after a monkey stretch (solution mode);
// and, under the sanitizer build, any memory or undefined-behaviour report (the process dies).
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace player {
class Session;
}

namespace monkey {

// What a campaign visits: the launch, the three screens, the between-levels screen and the
// ten levels, each by the name the trace gives it.
struct Target {
  std::string name;  // trace name of the screen the run starts on
  int chain = 0;     // the level's chain number, 0 for a screen
};
const std::vector<Target>& allTargets();

struct Finding {
  std::string target;
  uint64_t seed = 0;
  double at = 0;  // simulated seconds into the run
  std::string what;
};

struct RunStats {
  double simulatedSeconds = 0;
  int actions = 0;
  std::map<std::string, double> secondsOn;  // simulated time on each screen, by trace name
};

// How wild the input is. Chaos adds banners of any height up to 16384 px (the tallest the
// ad service may report), the tallest ones most often.
enum class Mode { Normal, Chaos };

// One run: boots the game, opens the target and plays random input for `seconds` of
// simulated time, checking after every action. Findings are appended.
RunStats runStress(const Target& target, uint64_t seed, double seconds,
                   std::vector<Finding>& findings, Mode mode = Mode::Normal);

// One no-soft-lock run on a level with a solution script: the solution's first k commands
// (k drawn from the seed), a stretch of random input, then the rest of the solution; the
// level must then be finished (its next button up, or the game moved on from it). Returns
// false when the monkey left the level on its own (the run says nothing then).
bool runSolutionCheck(const Target& target, const std::string& solution, uint64_t seed,
                      double stretchSeconds, std::vector<Finding>& findings);

// The checks that hold on every screen at every moment, on their own for tests: fed every
// line of the trace, asked after every action.
class Watch {
 public:
  void traceLine(std::string_view line);
  // What is wrong now, empty while nothing is.
  std::string check(const std::string& sceneName);

 private:
  std::string loopCrossed();
  static unsigned idOf(std::string_view body);
  std::string scene_;
  std::map<unsigned, std::string> playing_, crossing_;
  double checkAt_ = 0;
  bool started_ = false;  // a screen started since the last check
  double pausedSince_ = -1;
  std::string seen_;
  double seenSince_ = 0;
};

// The input generator, on its own for tests.
class Input {
 public:
  explicit Input(uint64_t seed, Mode mode = Mode::Normal) : rng_(seed), mode_(mode) {}
  // Plays one random action on the session (and lets some frames pass). `nearTray` false
  // keeps the finger away from the tray, so a stretch in solution mode does not take tools.
  void act(player::Session& session, bool nearTray = true);
  int actions() const { return actions_; }
  // Everything played so far, as an input script: a finding can be replayed with --script.
  const std::string& script() const { return script_; }

 private:
  eng::Vec2 somewhere();
  eng::Vec2 onAThing(player::Session& session);
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937_64 rng_;
  Mode mode_;
  int actions_ = 0;
  std::string script_;
};

}  // namespace monkey
