#include "tools/player/ScriptRecorder.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/media/Store.h"
#include "tools/player/Session.h"

namespace player {
namespace {

// The longest wait a script takes on one line; longer pauses are written as several.
constexpr long long kLongestWaitSeconds = 86400;

double readNumber(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

std::string deviceText(eng::Size s) {
  return std::to_string(std::lround(s.width)) + "x" + std::to_string(std::lround(s.height));
}

// The values in the store file as the run starts (none when there is no file or it does not
// parse: the game reads it as empty then too).
std::map<std::string, int> savedValues() {
  std::map<std::string, int> values;
  std::ifstream in(eng::Store::get()->filePath(), std::ios::binary);
  if (!in) return values;
  std::ostringstream text;
  text << in.rdbuf();
  if (!eng::Store::parse(text.str(), values)) values.clear();
  return values;
}

}  // namespace

ScriptRecorder::ScriptRecorder(Session& session) : session_(session) {}

ScriptRecorder::~ScriptRecorder() { finish(); }

uint32_t ScriptRecorder::chooseSeed() { return std::random_device{}(); }

std::string ScriptRecorder::coordinate(float v) {
  char buf[64];
  // The shortest text of the float reads back as it through a double nearly always; where
  // rounding twice would land on a neighbour, the float's exact value is written instead.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string text(buf, r.ptr);
  if (static_cast<float>(readNumber(text)) == v) return text;
  r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
  return std::string(buf, r.ptr);
}

std::string ScriptRecorder::waitSeconds(long long frames, double interval) {
  // Whole seconds as they are; else four decimals, which is within a hundredth of a frame of
  // the count for any wait a script may take.
  const double seconds = static_cast<double>(frames) * interval;
  char buf[64];
  if (std::fabs(seconds - std::round(seconds)) < 1e-9)
    std::snprintf(buf, sizeof buf, "%lld", std::llround(seconds));
  else
    std::snprintf(buf, sizeof buf, "%.4f", seconds);
  std::string text = buf;
  if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
  return text;
}

bool ScriptRecorder::create(const std::string& path, std::string& error) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "cannot write the recording " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void ScriptRecorder::start() {
  lastFrame_ = frameNow();
  const SessionOptions& o = session_.options();
  const std::string seed = std::to_string(o.seed.value_or(0));
  const std::string device = deviceText(o.device);
  const std::string banner = std::to_string(o.bannerPx);
  write("# A recorded run of corvalis. Play it again, with the same trace, with:");
  // A person in the window meets the grown-ups' gate; its replay must meet it too.
  const std::string gate = o.parentalGate ? " --parental-gate" : "";
  write("#   corvalis --headless --script FILE --seed " + seed + " --device " + device +
        " --banner " + banner + gate + " --data-dir DIR --trace");
  write("# (or in a window, without --headless). It needs:");
  write("# seed " + seed);
  write("# device " + device);
  write("# banner " + banner);
  // What was saved before the run (the coin total) decides what the game shows: a replay
  // needs a data folder holding the same, a copy of this run's store file or, when none is
  // listed, an empty folder.
  const auto saved = savedValues();
  write(saved.empty() ? "# store: nothing saved at the start (replay with an empty data folder)"
                      : "# store at the start (replay with a data folder holding the same " +
                            std::string(eng::Store::kFileName) + "):");
  for (const auto& [key, value] : saved)
    write("#   " + eng::Store::encodeKey(key) + " " + std::to_string(value));
  write("# A run that ended normally ends with an end line; without one, it stopped there.");
}

long long ScriptRecorder::frameNow() const {
  const eng::Director* d = eng::Director::get();
  return std::llround(d->time() / d->animationInterval());
}

void ScriptRecorder::write(const std::string& line) {
  if (!file_) return;
  std::string text;
  const long long now = frameNow();
  const double interval = eng::Director::get()->animationInterval();
  const long long most = std::llround(kLongestWaitSeconds / interval);
  for (long long left = now - lastFrame_; left > 0; left -= most)
    text += "wait " + waitSeconds(std::min(left, most), interval) + "\n";
  lastFrame_ = now;
  text += line;
  text += '\n';
  // One write a line, flushed at once: a crash leaves whole lines behind.
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

void ScriptRecorder::down(eng::Vec2 p) {
  write("down " + coordinate(p.x) + " " + coordinate(p.y));
  last_ = p;
  session_.runner().down(p);
}

void ScriptRecorder::move(eng::Vec2 p) {
  write("move " + coordinate(p.x) + " " + coordinate(p.y));
  last_ = p;
  session_.runner().move(p);
}

void ScriptRecorder::up() {
  write("up");
  session_.runner().up();
}

void ScriptRecorder::upAt(eng::Vec2 p) {
  if (p.x != last_.x || p.y != last_.y) move(p);
  up();
}

void ScriptRecorder::back() {
  write("key back");
  session_.runner().back();
}

void ScriptRecorder::background() {
  write("background");
  session_.runner().background();
}

void ScriptRecorder::foreground() {
  write("foreground");
  session_.runner().foreground();
}

void ScriptRecorder::banner(int px) {
  write("banner " + std::to_string(px));
  session_.ads().setBannerHeight(px);
}

void ScriptRecorder::icon(bool loaded) {
  write(loaded ? "icon on" : "icon off");
  session_.ads().setIconLoaded(loaded);
}

void ScriptRecorder::frames(int n) { session_.runner().frames(n); }
void ScriptRecorder::advance(double seconds) { session_.runner().advance(seconds); }

void ScriptRecorder::tap(eng::Vec2 p) {
  down(p);
  frames(1);
  up();
}

void ScriptRecorder::finish() {
  if (!file_) return;
  char end[96];
  std::snprintf(end, sizeof end, "# end of the recording, at %.3f s",
                eng::Director::get()->time());
  // The frames since the last line are the last wait; a wait alone is not written by
  // write(), so the end line carries it.
  write(end);
  fsync(fileno(file_));
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace player
