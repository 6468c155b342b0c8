// corvalis-monkey: random input against every screen and level, headless, with the checker.
//   corvalis-monkey [--seed N] [--runs R] [--seconds S] [--target NAME] [--solutions]
//                   [--until-minutes M] [--chaos]
// Each target gets R runs of S simulated seconds (seeds N, N+1, ...); --solutions also plays
// each level's solution around a stretch of random input (--stretch seconds, default 20) and
// checks the level still ends. --until-minutes goes on with more runs until every screen has
// had M simulated minutes of input. --chaos adds banners of any height up to 16384 px.
// Prints every finding and a summary; exits 1 when anything was found, 2 for a bad command line.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "tools/monkey/Monkey.h"
#include "tools/player/Autoplay.h"

namespace {

bool number(const char* s, long long& out) {
  const char* end = s + std::strlen(s);
  auto [p, ec] = std::from_chars(s, end, out);
  return ec == std::errc() && p == end && out >= 0;
}

int usage(const char* why) {
  std::fprintf(stderr,
               "corvalis-monkey: %s\nusage: corvalis-monkey [--seed N] [--runs R] [--seconds S] "
               "[--target NAME] [--solutions [--stretch S]] [--until-minutes M] [--chaos]\n",
               why);
  return 2;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  long long seed = 1, runs = 3, seconds = 60, stretch = 20, untilMinutes = 0;
  std::string only;
  bool solutions = false;
  monkey::Mode mode = monkey::Mode::Normal;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](long long& out) { return i + 1 < argc && number(argv[++i], out); };
    if (a == "--seed") {
      if (!value(seed)) return usage("--seed needs a whole number");
    } else if (a == "--runs") {
      if (!value(runs) || runs < 1 || runs > 100000) return usage("--runs needs 1 to 100000");
    } else if (a == "--seconds") {
      if (!value(seconds) || seconds < 1 || seconds > 86400) return usage("--seconds needs 1 to 86400");
    } else if (a == "--target") {
      if (i + 1 >= argc) return usage("--target needs a screen name");
      only = argv[++i];
    } else if (a == "--stretch") {
      if (!value(stretch) || stretch > 3600) return usage("--stretch needs 0 to 3600 seconds");
    } else if (a == "--until-minutes") {
      if (!value(untilMinutes) || untilMinutes > 100000) return usage("--until-minutes needs a number");
    } else if (a == "--solutions") {
      solutions = true;
    } else if (a == "--chaos") {
      mode = monkey::Mode::Chaos;
    } else {
      return usage(("unknown option: " + a).c_str());
    }
  }
  eng::setLogToStderr(false);  // the game's debug lines are not findings

  std::vector<monkey::Finding> findings;
  std::map<std::string, double> minutes;
  int played = 0;
  bool known = only.empty();
  for (const auto& target : monkey::allTargets()) {
    if (!only.empty() && target.name != only) continue;
    known = true;
    for (long long r = 0; r < runs; ++r) {
      auto stats = monkey::runStress(target, uint64_t(seed + r), double(seconds), findings, mode);
      for (const auto& [screen, s] : stats.secondsOn) minutes[screen] += s / 60;
      ++played;
    }
  }
  if (!known) return usage(("no screen called " + only).c_str());
  // A soak: more runs, each from the screen that has had the least time so far, until every
  // screen has had its minutes (or the run count is a thousand times the targets).
  for (long long n = 0; untilMinutes > 0 && only.empty() && n < 1000 * 14; ++n) {
    const monkey::Target* least = nullptr;
    for (const auto& target : monkey::allTargets())
      if (!least || minutes[target.name] < minutes[least->name]) least = &target;
    if (minutes[least->name] >= double(untilMinutes)) break;
    auto stats = monkey::runStress(*least, uint64_t(seed + runs + n), double(seconds), findings, mode);
    for (const auto& [screen, s] : stats.secondsOn) minutes[screen] += s / 60;
    ++played;
  }

  int checked = 0, left = 0;
  if (solutions) {
    const std::string qa = player::findQaDir();
    for (const auto& level : player::autoplayLevels()) {
      const auto& targets = monkey::allTargets();
      const auto& target = *std::find_if(targets.begin(), targets.end(),
                                         [&](const monkey::Target& t) { return t.chain == level.chain; });
      if (!only.empty() && target.name != only) continue;
      const std::string solution = player::levelPart(readAll(qa + "/" + level.script));
      for (long long r = 0; r < runs; ++r) {
        if (monkey::runSolutionCheck(target, solution, uint64_t(seed + r), double(stretch), findings))
          ++checked;
        else
          ++left;
      }
    }
  }

  for (const auto& f : findings)
    std::printf("FINDING %s seed %llu at %.3f s: %s\n", f.target.c_str(),
                static_cast<unsigned long long>(f.seed), f.at, f.what.c_str());
  double total = 0;
  for (const auto& [name, m] : minutes) {
    std::printf("  %-26s %8.1f simulated minutes on it\n", name.c_str(), m);
    total += m;
  }
  std::printf("monkey: %d runs, %.1f simulated minutes", played, total);
  if (solutions) std::printf(", %d solution checks (%d left their level)", checked, left);
  std::printf(", %zu findings\n", findings.size());
  return findings.empty() ? 0 : 1;
}
