// Every speed and memory budget of the game in one run, one line a figure and screen:
//
//   FIGURE SCREEN VALUE GOAL ok|over
//
// - the frame as each platform draws it: every qa script played (and the whole autoplay) at
//   768 x 1024 without a banner and under a 90 px one, and at the phone sizes 720 x 1280 and
//   1080 x 1920; every frame stepped and drawn the way the phone library draws it (the game's
//   frame at the design size, which the view stretches once), its CPU time per screen, the
//   exit pop-up counted as a screen of its own;
// - the logic of a frame (everything between two frames but the drawing) past the builds;
// - the frame a screen first runs in (its build and its first drawing), wall clock, the worst
//   of every run (the loading screen's is the launch's, held by the cold start);
// - the cold start: from exec of a fresh process to its first frame drawn, on every core and
//   on two (the median of several starts);
// - the peak memory of the headless autoplay, on every core and on two;
// - the web page's frames a second on every screen: every qa script played through the page
//   at real speed in headless chromium (bench/web_level_frames.mjs), skipped with a word when
//   the web build or chromium is missing.
//
// The runs are child processes of this program (BUDGETS_JOBS at once, 4 by default), so one
// figure's run cannot warm another's caches. CPU time is the thread's own, so other work on
// the machine slows the wall clock, not the figures; the load average is printed with them.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/host/Host.h"
#include "engine/media/Assets.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"
#include "ScreenShown.h"

namespace fs = std::filesystem;

namespace {

double nowNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}
double threadCpuUs() { return nowNs(CLOCK_THREAD_CPUTIME_ID) / 1000; }
double wallUs() { return nowNs(CLOCK_MONOTONIC) / 1000; }

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- child: one run, every frame written down ----------------------------------------------

// Frame lines: screen, logic CPU µs, drawing CPU µs, wall µs of both, 1 on a screen's first frame.
int playChild(const std::string& what, eng::Size device, int banner, const std::string& out) {
  eng::setLogToStderr(false);
  eng::trace::setSink({});
  eng::assets::setSearchPath({std::string(CORVALIS_SOURCE_DIR) + "/assets"});
  const fs::path store = fs::temp_directory_path() / ("corvalis-budgets-" + std::to_string(::getpid()));
  fs::remove_all(store);
  fs::create_directories(store);
  player::SessionOptions o;
  o.seed = 1;
  o.device = device;
  o.bannerPx = banner;
  o.dataDir = store.string();
  std::ofstream lines(out, std::ios::binary);
  int status = 0;
  {
    player::Session session(o);
    std::string last;
    double cpuMark = threadCpuUs(), wallMark = wallUs();
    eng::Director::get()->setAfterFrame([&] {
      const double logicEnd = threadCpuUs();
#ifdef BUDGETS_FULL_SIZE_FRAME
      auto frame = session.host().drawPixels();  // the frame at the surface's size
#else
      auto frame = session.host().drawDesignPixels();  // what the phone's view stretches
#endif
      const double drawEnd = threadCpuUs(), wallEnd = wallUs();
      if (frame.empty()) status = 3;
      const std::string name = bench::screenShown(session);
      char buf[256];
      std::snprintf(buf, sizeof buf, "%s\t%.1f\t%.1f\t%.1f\t%d\n", name.c_str(), logicEnd - cpuMark,
                    drawEnd - logicEnd, wallEnd - wallMark, name != last ? 1 : 0);
      lines << buf;
      last = name;
      cpuMark = threadCpuUs();
      wallMark = wallUs();
    });
    session.launch();
    if (what == "autoplay") {
      if (player::runAutoplay(session, player::findQaDir(), std::cerr) != 0) status = 1;
    } else {
      const player::ParsedScript script = player::parseScript(readText(what));
      if (!script.ok() || !player::runScript(script.commands, session).ok) status = 1;
    }
    eng::Director::get()->setAfterFrame(nullptr);
  }
  fs::remove_all(store);
  return status;
}

// The first frame of a fresh process: the game launched, its first frame run and drawn; prints
// the monotonic clock then, for the parent to hold against the moment it exec'ed this.
int firstFrameChild() {
  eng::setLogToStderr(false);
  eng::trace::setSink({});
  eng::assets::setSearchPath({std::string(CORVALIS_SOURCE_DIR) + "/assets"});
  const fs::path store = fs::temp_directory_path() / ("corvalis-budgets-" + std::to_string(::getpid()));
  player::SessionOptions o;
  o.seed = 1;
  o.dataDir = store.string();
  double drawn = 0;
  {
    // BUDGETS_STAGES=1: where the time after main goes, on stderr.
    std::vector<std::pair<const char*, double>> stages{{"main", nowNs(CLOCK_MONOTONIC)}};
    player::Session session(o);
    stages.push_back({"session", nowNs(CLOCK_MONOTONIC)});
    session.launch();
    stages.push_back({"launch", nowNs(CLOCK_MONOTONIC)});
    session.host().step();
    stages.push_back({"first step", nowNs(CLOCK_MONOTONIC)});
#ifdef BUDGETS_FULL_SIZE_FRAME
    auto frame = session.host().drawPixels();
#else
    auto frame = session.host().drawDesignPixels();
#endif
    drawn = nowNs(CLOCK_MONOTONIC);
    stages.push_back({"drawn", drawn});
    if (frame.empty()) return 3;
    std::printf("%.0f\n", drawn);
    std::fflush(stdout);
    if (std::getenv("BUDGETS_STAGES"))
      for (size_t i = 1; i < stages.size(); ++i)
        std::fprintf(stderr, "%s %.2f ms\n", stages[i].first, (stages[i].second - stages[i - 1].second) / 1e6);
  }
  fs::remove_all(store);
  return 0;
}

// ---- parent ----------------------------------------------------------------------------------

std::string self() { return fs::read_symlink("/proc/self/exe").string(); }

void pinToTwoCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(0, &set);
  CPU_SET(1, &set);
  sched_setaffinity(0, sizeof set, &set);
}

struct Child {
  pid_t pid = -1;
  std::string label;
};

// Starts argv as a child, its stdout into `out` when given, pinned to two cores when asked.
pid_t spawn(const std::vector<std::string>& args, bool twoCores, int outFd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (twoCores) pinToTwoCores();
  if (outFd >= 0) dup2(outFd, 1);
  int devnull = open("/dev/null", O_WRONLY);
  if (devnull >= 0) dup2(devnull, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}
double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

struct Run {
  std::string config;  // "768x1024", "768x1024_banner90", "phone_720x1280", ...
  std::string what;    // a qa script or "autoplay"
  eng::Size device;
  int banner;
  std::string file;
  long maxRssKb = 0;
  int status = -1;
};

struct Frames {
  std::vector<double> logic, runningLogic, draw;
  double worstChangeMs = 0;
};

struct Line {
  std::string figure, screen;
  double value, goal;
  bool atLeast = false;  // a goal to reach (frames a second), not to stay under
  bool stated = false;   // a figure only stated, with no goal of its own: "- stated"
};

void print(const Line& l) {
  if (l.stated) {
    std::printf("%s %s %.*f - stated\n", l.figure.c_str(), l.screen.c_str(), l.value < 10 ? 2 : 1,
                l.value);
    return;
  }
  const bool ok = l.atLeast ? l.value >= l.goal : l.value <= l.goal;
  std::printf("%s %s %.*f %g %s\n", l.figure.c_str(), l.screen.c_str(), l.value < 10 ? 2 : 1, l.value,
              l.goal, ok ? "ok" : "over");
}

std::vector<std::string> qaScripts() {
  std::vector<std::string> scripts;
  for (const auto& e : fs::directory_iterator(player::findQaDir()))
    if (e.path().extension() == ".txt") scripts.push_back(e.path().string());
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

// ---- the web page in a browser -----------------------------------------------------------------

struct WebFrames {
  std::vector<double> interval, busy;  // ms, one a frame shown
  double seconds = 0;                  // browser time on the screen
};

// Every qa script through the page at real speed, BUDGETS_WEB_JOBS browsers at once (all of
// them by default, so the longest script sets the time; each page draws on one core), one
// web_fps line a screen: the game frames the page showed over the time the browser spent on
// that screen. Frame intervals and the page's time a frame go to comment lines.
void webLines(std::vector<Line>& lines, std::vector<std::string>& notes, const fs::path& tmp, bool& failed) {
  const char* dir = std::getenv("WEB_BUILD_DIR");
  const fs::path build = dir && *dir ? fs::path(dir) : fs::path(CORVALIS_SOURCE_DIR) / "build-web";
  const fs::path site = build / "game" / "site", modules = build / "node" / "node_modules";
  std::string missing;
  if (!fs::exists(site / "corvalis.wasm"))
    missing = "no web build in " + build.string() + " (scripts/web.sh --build-only)";
  else if (!fs::exists(modules / "puppeteer-core"))
    missing = "no browser driver in " + modules.string() + " (tests/web/build_page.sh installs it)";
  else if (!fs::exists("/usr/bin/chromium"))
    missing = "no /usr/bin/chromium (scripts/install-deps.sh installs it)";
  const fs::path node = fs::exists("/usr/bin/node") ? "/usr/bin/node" : "/usr/bin/nodejs";
  if (missing.empty() && !fs::exists(node)) missing = "no /usr/bin/node (Debian's nodejs)";
  if (!missing.empty()) {
    notes.push_back("# web_fps skipped: " + missing);
    std::fprintf(stderr, "budgets: web_fps skipped: %s\n", missing.c_str());
    return;
  }
  setenv("NODE_PATH", modules.c_str(), 1);
  std::vector<std::string> scripts = qaScripts();
  const int jobs = std::getenv("BUDGETS_WEB_JOBS") ? std::max(1, std::atoi(std::getenv("BUDGETS_WEB_JOBS")))
                                                   : static_cast<int>(scripts.size());
  // The longest first (their size is near enough), so the last to finish are short.
  std::stable_sort(scripts.begin(), scripts.end(),
                   [](const std::string& a, const std::string& b) { return fs::file_size(a) > fs::file_size(b); });
  std::vector<std::string> outs;
  std::map<pid_t, size_t> running;
  size_t next = 0;
  while (next < scripts.size() || !running.empty()) {
    while (next < scripts.size() && static_cast<int>(running.size()) < jobs) {
      outs.push_back((tmp / ("web" + std::to_string(next))).string());
      const int fd = open(outs.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      running[spawn({node.string(), std::string(CORVALIS_SOURCE_DIR) + "/bench/web_level_frames.mjs", site.string(),
                     scripts[next]}, false, fd)] = next;
      close(fd);
      ++next;
    }
    int st = 0;
    pid_t pid = waitpid(-1, &st, 0);
    if (pid < 0) break;
    running.erase(pid);
  }

  std::map<std::string, WebFrames> byScreen;
  std::vector<std::string> order;
  for (size_t i = 0; i < outs.size(); ++i) {
    std::istringstream in(readText(outs[i]));
    std::string end = "no output";
    for (std::string line; std::getline(in, line);) {
      std::istringstream f(line);
      std::string kind, screen;
      f >> kind >> screen;
      if (kind == "frame" || kind == "seconds") {
        if (screen == "none") continue;
        if (std::find(order.begin(), order.end(), screen) == order.end()) order.push_back(screen);
        WebFrames& w = byScreen[screen];
        double a = 0, b = 0;
        if (kind == "frame" && f >> a >> b) {
          w.interval.push_back(a);
          w.busy.push_back(b);
        } else if (kind == "seconds" && f >> a) {
          w.seconds += a;
        }
      } else {
        end = line;
      }
    }
    if (end != "ok") {
      // A run that went elsewhere at real speed still counts its frames up to there.
      std::fprintf(stderr, "budgets: %s in the page: %s\n", scripts[i].c_str(), end.c_str());
      if (end.rfind("stopped line ", 0) != 0) failed = true;
    }
  }
  for (const std::string& s : order) {
    const WebFrames& w = byScreen[s];
    if (w.seconds <= 0 || w.interval.empty()) continue;
    lines.push_back({"web_fps", s, double(w.interval.size()) / w.seconds, 58, true});
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "# web %s: %zu frames in %.1f s, frame interval p50 %.1f p99 %.1f ms, page's time a frame "
                  "p50 %.2f p99 %.2f ms",
                  s.c_str(), w.interval.size(), w.seconds, percentile(w.interval, 0.5), percentile(w.interval, 0.99),
                  percentile(w.busy, 0.5), percentile(w.busy, 0.99));
    notes.push_back(buf);
  }
}

enum class Part { all, startAndMemory, web };

int parent(Part part) {
  const bool framesToo = part == Part::all;
  const std::string me = self();
  const fs::path corvalis = fs::path(me).parent_path().parent_path() / "corvalis";
  const int jobs = std::getenv("BUDGETS_JOBS") ? std::max(1, std::atoi(std::getenv("BUDGETS_JOBS"))) : 4;
  const fs::path tmp = fs::temp_directory_path() / ("corvalis-budgets-" + std::to_string(::getpid()));
  fs::create_directories(tmp);
  const auto started = std::chrono::steady_clock::now();

  const std::vector<std::string> scripts = qaScripts();
  std::vector<Line> lines;
  std::vector<std::string> notes;
  bool failed = false;
  // The browser first, alone: its frames a second are wall clock and would feel our own runs.
  if (part != Part::startAndMemory) webLines(lines, notes, tmp, failed);
  if (part == Part::web) {
    for (const Line& l : lines) print(l);
    for (const std::string& n : notes) std::printf("%s\n", n.c_str());
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("# web only, %.0f s; load average %.2f %.2f %.2f; %ld cores\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), load[0], load[1],
                load[2], sysconf(_SC_NPROCESSORS_ONLN));
    std::error_code ec;
    fs::remove_all(tmp, ec);
    return failed ? 1 : 0;
  }

  struct Config {
    std::string name;
    eng::Size device;
    int banner;
    bool autoplay;
  };
  const Config configs[] = {{"768x1024", {768, 1024}, 0, true},
                            {"768x1024_banner90", {768, 1024}, 90, true},
                            {"phone_720x1280", {720, 1280}, 0, false},
                            {"phone_1080x1920", {1080, 1920}, 0, true}};
  std::vector<Run> runs;
  for (const Config& c : configs) {
    if (!framesToo) break;
    if (c.autoplay) runs.push_back({c.name, "autoplay", c.device, c.banner, ""});
    for (const std::string& s : scripts) runs.push_back({c.name, s, c.device, c.banner, ""});
  }
  // The longest first, so the last to finish are short.
  std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
    return (a.what == "autoplay") > (b.what == "autoplay");
  });
  for (size_t i = 0; i < runs.size(); ++i) runs[i].file = (tmp / ("run" + std::to_string(i))).string();

  // Frames, several at a time.
  std::map<pid_t, size_t> running;
  size_t next = 0;
  while (next < runs.size() || !running.empty()) {
    while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
      const Run& r = runs[next];
      char size[32];
      std::snprintf(size, sizeof size, "%dx%d", int(r.device.width), int(r.device.height));
      running[spawn({me, "--play", r.what, size, std::to_string(r.banner), r.file}, false)] = next++;
    }
    int st = 0;
    rusage ru{};
    pid_t pid = wait4(-1, &st, 0, &ru);
    if (pid < 0) break;
    auto it = running.find(pid);
    if (it == running.end()) continue;
    runs[it->second].status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
    runs[it->second].maxRssKb = ru.ru_maxrss;
    running.erase(it);
  }

  // Cold starts, one at a time and with nothing else of ours running.
  auto coldStart = [&](bool twoCores) {
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
      int fds[2];
      if (pipe(fds) != 0) break;
      const double t0 = nowNs(CLOCK_MONOTONIC);
      pid_t pid = spawn({me, "--first-frame"}, twoCores, fds[1]);
      close(fds[1]);
      std::string out;
      char buf[64];
      for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
      close(fds[0]);
      int st = 0;
      waitpid(pid, &st, 0);
      if (!out.empty() && WIFEXITED(st) && WEXITSTATUS(st) == 0) ms.push_back((std::atof(out.c_str()) - t0) / 1e6);
    }
    return median(ms);
  };
  const double coldAll = coldStart(false), coldTwo = coldStart(true);

  // Peak memory of the headless autoplay (no drawing), every core and two.
  auto autoplayRss = [&](bool twoCores) {
    const fs::path store = tmp / "store";
    fs::create_directories(store);
    pid_t pid = spawn({corvalis.string(), "--headless", "--autoplay", "--seed", "1", "--data-dir", store.string()},
                      twoCores);
    int st = 0;
    rusage ru{};
    wait4(pid, &st, 0, &ru);
    return ru.ru_maxrss / 1024.0;
  };
  const double rssAll = autoplayRss(false), rssTwo = autoplayRss(true);

  // Gather the frames by configuration and screen.
  std::map<std::string, std::map<std::string, Frames>> byConfig;
  std::vector<std::string> order;  // screens in the order they first appear
  std::map<std::string, Frames> all;
  for (const Run& r : runs) {
    // Under a banner the scripts' taps (design points of an unsquashed screen) can miss and an
    // expect then ends the run early: its frames up to there still count.
    if (r.status == 1 && r.banner > 0) {
      std::fprintf(stderr, "budgets: %s under the banner stopped early at an expect\n", r.what.c_str());
    } else if (r.status != 0) {
      std::fprintf(stderr, "budgets: %s at %s ended with status %d\n", r.what.c_str(), r.config.c_str(), r.status);
      failed = true;
    }
    std::istringstream in(readText(r.file));
    std::string screen;
    double logic, draw, wall;
    int first;
    for (std::string line; std::getline(in, line);) {
      std::istringstream f(line);
      if (!std::getline(f, screen, '\t') || !(f >> logic >> draw >> wall >> first)) continue;
      if (std::find(order.begin(), order.end(), screen) == order.end()) order.push_back(screen);
      for (Frames* fr : {&byConfig[r.config][screen], &all[screen]}) {
        fr->logic.push_back(logic);
        fr->draw.push_back(draw);
        if (first)
          fr->worstChangeMs = std::max(fr->worstChangeMs, wall / 1000);
        else
          fr->runningLogic.push_back(logic);
      }
    }
  }

  for (const char* phone : {"phone_720x1280", "phone_1080x1920"})
    for (const std::string& s : order)
      if (byConfig[phone].count(s)) {
        const Frames& f = byConfig[phone][s];
        lines.push_back({std::string(phone) + "_draw_p99_ms", s, percentile(f.draw, 0.99) / 1000, 6});
        lines.push_back({std::string(phone) + "_draw_p50_ms", s, percentile(f.draw, 0.5) / 1000, 3});
      }
  for (const std::string& s : order)
    if (byConfig["768x1024_banner90"].count(s))
      lines.push_back({"banner90_768x1024_draw_p99_ms", s,
                       percentile(byConfig["768x1024_banner90"][s].draw, 0.99) / 1000, 5});
  for (const std::string& s : order)
    lines.push_back({"logic_p99_past_builds_us", s, percentile(all[s].runningLogic, 0.99), 100});
  // The loading screen's first frame is the launch's: the cold start below holds it.
  for (const std::string& s : order)
    if (s != "Loading_Screen") lines.push_back({"scene_change_frame_ms", s, all[s].worstChangeMs, 16.7});
  lines.push_back({"cold_start_ms", "all_cores", coldAll, 25});
  lines.push_back({"cold_start_ms", "2_cores", coldTwo, 25});
  lines.push_back({"peak_rss_autoplay_mb", "all_cores", rssAll, 64});
  lines.push_back({"peak_rss_autoplay_mb", "2_cores", rssTwo, 64});
  for (const Run& r : runs)
    if (r.what == "autoplay")
      lines.push_back(Line{"peak_rss_autoplay_drawn_mb", r.config, r.maxRssKb / 1024.0, 0, false, true});
  for (const Line& l : lines) print(l);
  for (const std::string& n : notes) std::printf("%s\n", n.c_str());

  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("# %zu runs, %d at a time, %.0f s; load average %.2f %.2f %.2f; %ld cores\n", runs.size(), jobs,
              took, load[0], load[1], load[2], sysconf(_SC_NPROCESSORS_ONLN));
  std::error_code ec;
  fs::remove_all(tmp, ec);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 5 && args[0] == "--play") {
    int w = 0, h = 0;
    if (std::sscanf(args[2].c_str(), "%dx%d", &w, &h) != 2) return 2;
    return playChild(args[1], {float(w), float(h)}, std::atoi(args[3].c_str()), args[4]);
  }
  if (args.size() == 1 && args[0] == "--first-frame") return firstFrameChild();
  if (args.size() == 1 && args[0] == "--start-and-memory") return parent(Part::startAndMemory);
  if (args.size() == 1 && args[0] == "--web") return parent(Part::web);
  if (!args.empty()) {
    std::fprintf(stderr,
                 "usage: budgets [--start-and-memory | --web]   (runs every budget, or only the cold start's\n"
                 "       and the memory's, or only the web page's, and prints FIGURE SCREEN VALUE GOAL ok|over)\n");
    return 2;
  }
  return parent(Part::all);
}
