#include "tools/monkey/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "app/Globals.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "levels/LevelTable.h"
#include "screens/BetweenLevels.h"
#include "screens/ExitPopUp.h"
#include "screens/PausingPopUp.h"
#include "screens/LevelChain.h"
#include "screens/LevelSelection.h"
#include "screens/LoadingScreen.h"
#include "screens/TitleScreen.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"

namespace monkey {
namespace {

constexpr eng::Vec2 kTraySlot{629, 89};
constexpr float kTrayReach = 140;
constexpr eng::Vec2 kPopUpNo{636, 80};
// The between-levels screen fills its bar in about 11 s; twice that is standing still.
constexpr double kLongestBetweenLevels = 25;
// The engine may be paused for an instant between a press and its pop-up, never for long.
constexpr double kLongestPauseWithoutPopUp = 1;

bool shown(const eng::Node* n) {
  for (; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

double now() { return eng::trace::now(); }

std::string findingsDir() {
  const char* dir = std::getenv("CORVALIS_MONKEY_OUT");
  std::string out = dir && *dir ? dir : "monkey-findings";
  std::filesystem::create_directories(out);
  return out;
}

std::string tempDataDir() {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("corvalis-monkey-" + std::to_string(::getpid())) / std::to_string(n++);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// An exit pop-up open on the running screen (a closed one stays in its level, put away), or a
// pop-up that holds its screen still with a way out of its own (the grown-ups' gate, the
// parents' corner).
bool popUpOnScreen() {
  eng::Scene* scene = eng::Director::get()->runningScene();
  if (!scene) return false;
  std::vector<eng::Node*> nodes;
  scene->collectInDrawingOrder(nodes);
  for (eng::Node* n : nodes)
    if (auto* popUp = dynamic_cast<ExitPopUp*>(n); popUp && popUp->isOpen()) return true;
    else if (auto* held = dynamic_cast<PausingPopUp*>(n); held && held->isOpen()) return true;
  return false;
}

// Boots a fresh game with the trace feeding the watch, and opens the target.
// The way from launch to a target, as a script, so that a whole run replays with --script.
std::string routeTo(const Target& t) {
  if (t.name == LoadingScreen::kTraceName) return "";
  if (t.name == TitleScreen::kTraceName) return "wait 7.5\ntap 660 341\nwait 1\n";
  std::string route = player::autoplayRouteToLevelSelection();
  if (t.name == LevelSelection::kTraceName) return route;
  // The make-up level offers its next button from the start.
  if (t.name == BetweenLevels::kTraceName)
    return route + player::autoplayRouteToTile(2) + "wait 1\ntap 317 951\nwait 1\n";
  return route + player::autoplayRouteToTile(t.chain);
}

// Boots a fresh game with the trace feeding the watch, and takes the way to the target. The
// script holds everything played since the launch.
struct Run {
  Watch watch;
  std::unique_ptr<player::Session> session;
  std::string script;

  Run(const Target& target, uint64_t seed) {
    eng::trace::setSink([this](std::string_view l) { watch.traceLine(l); });
    player::SessionOptions o;
    o.seed = seed;
    o.dataDir = tempDataDir();
    session = std::make_unique<player::Session>(o);
    session->launch();
    play(routeTo(target));
  }
  ~Run() {
    session.reset();
    eng::trace::setSink({});
  }
  void play(const std::string& text) {
    script += text;
    player::runScript(player::parseScript(text).commands, *session);
  }
  // Keeps the run as a script beside the finding and says where.
  std::string save(const Target& target, uint64_t seed, const std::string& note) const {
    const std::string file =
        findingsDir() + "/" + target.name + "-seed" + std::to_string(seed) + ".txt";
    std::ofstream(file) << "# corvalis --headless --trace --seed " << seed << " --script " << file
                        << "\n# " << note << "\n"
                        << script;
    return file;
  }
};

// Turns what the watch sees into the run's one finding.
class Checker {
 public:
  Checker(const Target& t, uint64_t seed, std::vector<Finding>& out)
      : target_(t), seed_(seed), out_(out) {}

  // False once something was found: the run stops there (one finding a run).
  bool check(player::Session& s, Watch& watch) {
    std::string what = watch.check(s.sceneName());
    if (what.empty()) return true;
    out_.push_back({target_.name, seed_, now(), std::move(what)});
    return false;
  }

 private:
  const Target& target_;
  uint64_t seed_;
  std::vector<Finding>& out_;
};

}  // namespace

const std::vector<Target>& allTargets() {
  static const std::vector<Target> targets = [] {
    useLevelChain(allLevels());  // the names, before any game is booted
    std::vector<Target> t = {{LoadingScreen::kTraceName, 0},
                             {TitleScreen::kTraceName, 0},
                             {LevelSelection::kTraceName, 0},
                             {BetweenLevels::kTraceName, 0}};
    for (int chain = 1; chain <= kLevelCount; ++chain)
      t.push_back({std::string(levelTraceName(chain)), chain});
    return t;
  }();
  return targets;
}

void Watch::traceLine(std::string_view l) {
  const auto body = l.substr(std::min(l.find(' ') + 1, l.size()));
  if (body.rfind("scene ", 0) == 0) {
    scene_ = std::string(body.substr(6));
    started_ = true;
    // Whatever loops still play once the new screen runs came from the old one.
    crossing_ = playing_;
    checkAt_ = now();
  } else if (body.rfind("sound play ", 0) == 0 && body.size() > 5 &&
             body.substr(body.size() - 5) == " loop") {
    if (auto id = idOf(body)) playing_[id] = scene_ + " " + std::string(body.substr(11));
  } else if (body.rfind("sound stop id=", 0) == 0) {
    const unsigned id = unsigned(std::stoul(std::string(body.substr(14))));
    playing_.erase(id);
    crossing_.erase(id);
  } else if (body == "sound stopall") {
    playing_.clear();
    crossing_.clear();
  }
}

unsigned Watch::idOf(std::string_view body) {
  auto at = body.find(" id=");
  if (at == std::string_view::npos) return 0;
  return unsigned(std::stoul(std::string(body.substr(at + 4))));
}

// A loop of the old screen that is still playing a frame after the new one began.
std::string Watch::loopCrossed() {
  if (crossing_.empty() || now() < checkAt_ + 1.5 / 60) return {};
  std::string what = "loop sound of the last screen still playing on " + scene_ + ": " +
                     crossing_.begin()->second;
  crossing_.clear();
  return what;
}

std::string Watch::check(const std::string& scene) {
  const double t = now();
  const bool paused = eng::Director::get()->isPaused();
  const bool popUp = popUpOnScreen();
  // Nothing but a pop-up on a screen resumes the engine: a screen that starts paused without
  // one never runs, whichever screen it is and however it came.
  if (std::exchange(started_, false) && paused && !popUp)
    return "a screen started paused with no exit pop-up on it: " + scene;
  if (paused && !popUp) {
    if (pausedSince_ < 0) pausedSince_ = t;
    if (t - pausedSince_ > kLongestPauseWithoutPopUp)
      return "engine paused with no exit pop-up on " + scene;
  } else {
    pausedSince_ = -1;
  }
  // The coin panel takes no touch and no back key while it believes a pop-up open.
  if (shared::exitPopUpOpen && !popUp)
    return "an exit pop-up counted open with none on " + scene;
  if (scene.empty()) return "no screen running";
  if (scene != seen_) {
    seen_ = scene;
    seenSince_ = t;
  }
  if (scene == BetweenLevels::kTraceName && !paused && t - seenSince_ > kLongestBetweenLevels)
    return "the between-levels screen stands still";
  return loopCrossed();
}

eng::Vec2 Input::somewhere() { return {float(uniform(0, 768)), float(uniform(0, 1024))}; }

eng::Vec2 Input::onAThing(player::Session& session) {
  std::vector<eng::Rect> things;
  if (eng::Scene* scene = eng::Director::get()->runningScene()) {
    std::vector<eng::Node*> nodes;
    scene->collectInDrawingOrder(nodes);
    const eng::Rect screen{0, 0, 768, 1024};
    for (eng::Node* n : nodes) {
      if (!dynamic_cast<eng::Sprite*>(n) || !shown(n) || n->isCollapsed()) continue;
      eng::Rect box = n->worldBoundingBox();
      if (box.size.width < 2 || box.size.height < 2 || !box.intersectsRect(screen)) continue;
      if (box.size.width > 700 && box.size.height > 900) continue;  // backgrounds
      things.push_back(box);
    }
  }
  if (things.empty()) return somewhere();
  const eng::Rect& b = things[pick(int(things.size()))];
  const float x = std::clamp(float(uniform(b.origin.x, b.origin.x + b.size.width)), 0.f, 768.f);
  const float y = std::clamp(float(uniform(b.origin.y, b.origin.y + b.size.height)), 0.f, 1024.f);
  return {x, y};
}

void Input::act(player::Session& session, bool nearTray) {
  // Away from the tray and the coin panel's row, no back key and no banner: a stretch in
  // solution mode should neither take the level's tools nor leave the level nor move it.
  auto allowed = [&](eng::Vec2 p) {
    return nearTray || (p.distance(kTraySlot) > kTrayReach && p.y < 880);
  };
  auto point = [&](bool thing) {
    for (int tries = 0; tries < 10; ++tries) {
      eng::Vec2 p = thing ? onAThing(session) : somewhere();
      if (allowed(p)) return p;
    }
    return eng::Vec2{float(uniform(0, 768)), float(uniform(300, 860))};
  };
  char buf[256];
  std::string s;
  auto add = [&](const char* fmt, auto... a) {
    std::snprintf(buf, sizeof buf, fmt, a...);
    s += buf;
  };
  ++actions_;
  const double r = uniform(0, 1);
  if (r < 0.35) {
    const eng::Vec2 p = point(true);
    add("tap %.2f %.2f\n", p.x, p.y);
  } else if (r < 0.55) {
    const eng::Vec2 a = point(true), b = point(true);
    add("drag %.2f %.2f %.2f %.2f %.3f\n", a.x, a.y, b.x, b.y, (1 + pick(72)) / 60.0);
  } else if (r < 0.65) {
    const eng::Vec2 c = point(true);
    add("down %.2f %.2f\nrub %.2f %.2f %.0f %.0f %d\nup\n", c.x, c.y, c.x, c.y, uniform(40, 200),
        uniform(40, 200), 30 + pick(170));
  } else if (r < 0.75) {
    const eng::Vec2 p = point(false);
    add("tap %.2f %.2f\n", p.x, p.y);
  } else if (r < 0.80) {
    if (nearTray) add("key back\n");
  } else if (r < 0.83) {
    add("background\nwait %.3f\nforeground\n", pick(120) / 60.0);
  } else if (r < 0.85) {
    // A banner squashes the layout for good, and the solution's points would miss it.
    constexpr int kBanners[] = {0, 50, 90, 150, 300};
    if (nearTray) add("banner %d\n", kBanners[pick(5)]);
  } else if (r < 0.87 && mode_ == Mode::Chaos) {
    // Banners as tall as the ad service may report, which squash the layout until what waits
    // parked above the screen comes into sight (or the whole layer nearly goes).
    constexpr int kTallBanners[] = {150, 1024, 2048, 5000, 16384};
    if (nearTray) add("banner %d\n", pick(2) ? kTallBanners[pick(5)] : pick(16385));
  } else if (r < 0.88) {
    // A finger lifting from one thing as another lands on a second, in one frame.
    const eng::Vec2 a = point(true), b = point(true);
    add("down %.2f %.2f\nup\ndown %.2f %.2f\nup\n", a.x, a.y, b.x, b.y);
  } else {
    add("wait %.3f\n", (6 + pick(114)) / 60.0);
  }
  add("wait %.3f\n", (1 + pick(30)) / 60.0);
  script_ += s;
  player::runScript(player::parseScript(s).commands, session);
}

RunStats runStress(const Target& target, uint64_t seed, double seconds,
                   std::vector<Finding>& findings, Mode mode) {
  RunStats stats;
  Input input(seed * 7919 + 17, mode);
  const size_t before = findings.size();
  // The back key on the title screen ends the game: the run boots it again and goes on until
  // its time is spent.
  while (stats.simulatedSeconds < seconds && findings.size() == before) {
    Run run(target, seed);
    Checker checker(target, seed, findings);
    const size_t played = input.script().size();
    double last = now();
    while (stats.simulatedSeconds < seconds && !run.session->hasEnded()) {
      const std::string scene = run.session->sceneName();
      input.act(*run.session);
      const double t = now();
      stats.secondsOn[scene] += t - last;
      stats.simulatedSeconds += t - last;
      last = t;
      if (!checker.check(*run.session, run.watch)) break;
    }
    if (findings.size() > before) {
      run.script += input.script().substr(played);
      findings.back().what += " (replay: " + run.save(target, seed, findings.back().what) + ")";
    }
  }
  stats.actions = input.actions();
  return stats;
}

bool runSolutionCheck(const Target& target, const std::string& solution, uint64_t seed,
                      double stretchSeconds, std::vector<Finding>& findings) {
  // The solution's commands, one a line, without its expects (the stretch may shift what they
  // would see); comments and blank lines go.
  // The stretch may only come where the solution's finger is up.
  std::vector<std::string> steps;
  std::vector<size_t> breaks{0};
  bool fingerDown = false;
  std::istringstream in(solution);
  for (std::string line; std::getline(in, line);) {
    auto parsed = player::parseScript(line);
    if (!parsed.ok() || parsed.commands.empty()) continue;
    const auto op = parsed.commands[0].op;
    if (op == player::Command::Op::ExpectScene || op == player::Command::Op::ExpectCoins) continue;
    steps.push_back(line + "\n");
    if (op == player::Command::Op::Down) fingerDown = true;
    if (op == player::Command::Op::Up) fingerDown = false;
    if (!fingerDown) breaks.push_back(steps.size());
  }
  std::mt19937_64 rng(seed);
  const size_t k = breaks[std::uniform_int_distribution<size_t>(0, breaks.size() - 1)(rng)];

  // From launch, in through level selection and the level's tile, as autoplay goes, so that
  // the solution's timing meets the level as it was written for; the whole run is a script
  // that `corvalis --headless --seed N --script` replays.
  Run run(target, seed);
  if (run.session->sceneName() != target.name) {
    findings.push_back({target.name, seed, now(), "its tile did not open it"});
    return true;
  }
  std::string prefix;
  for (size_t i = 0; i < k; ++i) prefix += steps[i];
  run.play(prefix);

  Checker checker(target, seed, findings);
  Input input(seed * 7919 + 17);
  const double start = now();
  while (now() - start < stretchSeconds) {
    input.act(*run.session, false);
    if (!checker.check(*run.session, run.watch)) return true;
    if (run.session->sceneName() != target.name || run.session->hasEnded()) return false;
  }
  run.script += input.script();
  // Where the solution expects to find the level: the finger up and no pop-up open.
  std::string settle = shared::exitPopUpOpen ? "tap 636 80\nwait 0.5\n" : "";
  if (stretchSeconds > 0) settle += "wait 2\n";
  std::string suffix;
  for (size_t i = k; i < steps.size(); ++i) suffix += steps[i];
  suffix += "wait 5\n";
  run.play(settle + suffix);

  const bool movedOn = run.session->sceneName() != target.name;
  CoinPanel* panel = CoinPanel::current();
  const bool nextUp = panel && panel->nextButton() && shown(panel->nextButton());
  if (!movedOn && !nextUp) {
    const std::string what = "not finished after a stretch of random input at step " +
                             std::to_string(k) + " of " + std::to_string(steps.size());
    const std::string file = run.save(target, seed, what);
    findings.push_back({target.name, seed, now(), what + " (replay: " + file + ")"});
  }
  return true;
}

}  // namespace monkey
