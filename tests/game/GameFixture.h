#pragma once
// Boots the real game headless and plays it the way a script does. Every test gets a fresh
// engine, a seeded random source, a store in its own temporary folder, the ad service's
// recorder and the trace collected line by line. Level tests reuse it:
//
//   class Bath : public GameFixture {};
//   TEST_F(Bath, ...) { openLevel(5); tap(629, 89); wait(1); EXPECT_TRUE(traced("sound play")); }
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Globals.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "kit/MiniGameLayer.h"
#include "screens/LevelChain.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"

class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // The tray's slot, where a tool waits to be taken: the kit's.
  static constexpr eng::Vec2 kSlot = tray::kSlot;
  static constexpr float kSlotX = kSlot.x, kSlotY = kSlot.y;

  void SetUp() override { boot(); }
  void TearDown() override { shutDown(); }

  // (Re)boots the game from scratch with these options; the seed and data folder are filled
  // in when left empty.
  void boot(player::SessionOptions options = {}) {
    shutDown();
    if (!options.seed) options.seed = 1;
    if (options.dataDir.empty()) options.dataDir = freshDataDir();
    dataDir_ = options.dataDir;
    lines.clear();
    eng::setLogToStderr(false);
    eng::trace::setSink([this](std::string_view l) { lines.emplace_back(l); });
    session_ = std::make_unique<player::Session>(options);
    ASSERT_TRUE(session_->launch());
  }
  // Boots on another device or with a banner already up.
  void bootDevice(float w, float h, int bannerPx = 0, bool iconLoaded = false) {
    player::SessionOptions o;
    o.device = {w, h};
    o.bannerPx = bannerPx;
    o.iconLoaded = iconLoaded;
    boot(o);
  }

  // --- playing (design points, simulated seconds) ------------------------------------------
  void wait(double seconds) { runner().advance(seconds); }
  void frames(int n) { runner().frames(n); }
  void tap(float x, float y) { runner().tap({x, y}); }
  void down(float x, float y) { runner().down({x, y}); }
  void move(float x, float y) { runner().move({x, y}); }
  void up() { runner().up(); }
  // Carries the tool in hand onto its hint's end for a frame and lets go. A tool that works on
  // contact leaves the hand's state there; a rubbing one fills the level's bar (`bar` reads it).
  template <class Bar>
  void expectWorksAtHintEnd(const Tool& tool, eng::Vec2 end, Bar bar) {
    const double before = bar();
    move(end.x, end.y);
    frames(1);
    EXPECT_TRUE(tool.state != tool.held || bar() > before)
        << "nothing happens at the hint's end (" << end.x << ", " << end.y << ")";
    up();
  }
  void back() { runner().back(); }
  void tap(eng::Vec2 p) { tap(p.x, p.y); }
  // A tap on a node wherever it sits (inside a pop-up or a scrolled strip).
  void tapOn(const eng::Node* n) { tap(onLayer(n)); }
  void waitUntil(double t) { wait(t - now()); }
  // Lets frames run until the level's tools can be taken again (or `limit` seconds have gone).
  void waitUnlocked(double limit = 12) {
    auto* level = layerAs<MiniGameLayer>();
    for (int i = 0; i < limit * 60 && level && level->touchLock() != TouchLock::Open; ++i) frames(1);
  }
  // Moves on the spot, alternating between two points a unit apart, no time passing.
  void rubOn(float x, float y, int moves) {
    for (int i = 0; i < moves; ++i) move(x + static_cast<float>(i % 2), y);
  }
  // The script commands of the same names (a drag of `seconds`, a rub of `moves`).
  void drag(float x1, float y1, float x2, float y2, double seconds = 0.5) {
    play(format("drag %.9g %.9g %.9g %.9g %.9g", x1, y1, x2, y2, seconds));
  }
  void rub(float x, float y, float w, float h, int moves = 300) {
    play(format("rub %.9g %.9g %.9g %.9g %d", x, y, w, h, moves));
  }
  // Any script text: "drag 1 2 3 4 0.5\nrub ...". Fails the test on a parse error.
  player::ScriptResult play(std::string_view script) {
    auto parsed = player::parseScript(script);
    EXPECT_TRUE(parsed.ok()) << "line " << parsed.errorLine << ": " << parsed.error;
    return player::runScript(parsed.commands, *session_);
  }
  // The same, and the script must run to its end (`what` names it in the failure).
  void playOk(std::string_view script, const std::string& what = "") {
    auto r = play(script);
    ASSERT_TRUE(r.ok) << what << (what.empty() ? "" : ", ") << "line " << r.line << ": "
                      << r.message;
  }
  // A solution script of qa/, as the tree holds it.
  static std::string readQa(const char* name) {
    std::ifstream in(std::string(CORVALIS_SOURCE_DIR) + "/qa/" + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the running screen (one frame passes, so it runs when this returns).
  void show(std::unique_ptr<eng::Scene> scene) {
    eng::Director::get()->replaceScene(std::move(scene));
    frames(1);
  }
  // A level of the chain, 1 (SpaLevel) to 10 (EducationalLevel).
  void openLevel(int chainNumber) { show(::openLevel(chainNumber)); }

  // --- looking -----------------------------------------------------------------------------
  player::Session& session() { return *session_; }
  eng::headless::Runner& runner() { return session_->runner(); }
  ads::RecordingAdService& ads() { return session_->ads(); }
  eng::Director& director() { return *eng::Director::get(); }
  std::string sceneName() const { return session_->sceneName(); }
  eng::Layer* layer() const { return session_->runningLayer(); }
  template <class T>
  T* layerAs() const {
    return dynamic_cast<T*>(layer());
  }
  double now() const { return eng::Director::get()->time(); }
  // Where a node is in the running layer's space, whatever parents it has.
  eng::Vec2 onLayer(const eng::Node* n) const {
    return layer()->convertToNodeSpace(n->parent()->convertToWorldSpace(n->position()));
  }
  static bool near(eng::Vec2 a, eng::Vec2 b, float tolerance = 0.5f) {
    return a.distance(b) <= tolerance;
  }

  // Every level's suite lets each of its tools go away from its target; the kit's part of
  // that, once. letGoAway: the tool, ready where it waits, is taken at `pick`, carried to
  // `away` and let go: it is on its way home (its parking state). Returns its home.
  eng::Vec2 letGoAway(const Tool& tool, eng::Vec2 pick, eng::Vec2 away) {
    EXPECT_EQ(tool.state, tool.ready);
    const eng::Vec2 home = tool.selfButton() ? tool.inHand->position() : tool.button->position();
    down(pick.x, pick.y);
    EXPECT_EQ(tool.state, tool.held) << "the tool was not taken";
    move(away.x, away.y);
    frames(1);
    up();
    EXPECT_EQ(tool.state, tool.parking);
    return home;
  }
  // Home again: ready to be taken, at home, and its button in sight (the picture in hand
  // hidden, unless the tool is its own button).
  void expectBackHome(const Tool& tool, eng::Vec2 home) {
    EXPECT_EQ(tool.state, tool.ready);
    EXPECT_TRUE(near(tool.inHand->position(), home));
    EXPECT_EQ(tool.inHand->isVisible(), tool.selfButton());
    if (!tool.selfButton()) {
      EXPECT_TRUE(tool.button->isVisible());
    }
  }
  // letGoAway in a touch-lock level (the check-up, mother care, the spa), where the lock, not a
  // parking state, keeps a let-go tool from being taken again at once: the pick-up shuts the
  // lock; `whileHeld` runs before the carry (work done on the target first); the tool is let go
  // with its return sound, ready at once, and the lock stays shut `reopensAfter` seconds, in
  // which taps where it waits take nothing. Ends with the lock open and the tool home (the
  // level's home for it, which may be another picture than its button). Returns the time of
  // the release.
  double letGoAwayUnderLock(const Tool& tool, eng::Vec2 pick, eng::Vec2 away, double reopensAfter,
                            const std::function<void()>& whileHeld = {}) {
    auto* level = layerAs<MiniGameLayer>();
    EXPECT_EQ(level->touchLock(), TouchLock::Open) << "the tool was not free to take";
    EXPECT_EQ(tool.state, tool.ready);
    down(pick.x, pick.y);
    frames(1);
    EXPECT_EQ(tool.state, tool.held) << "the tool was not taken";
    EXPECT_EQ(level->touchLock(), TouchLock::Shut);
    const eng::Vec2 home = level->toolHome();
    if (whileHeld) whileHeld();
    move(away.x, away.y);
    frames(1);
    EXPECT_FALSE(level->hintHand()->isVisible()) << "the hint shows while the tool is in hand";
    const int returns = tool.returnSound ? count(tool.returnSound) : 0;
    up();
    const double released = now();
    if (tool.returnSound) {
      EXPECT_EQ(count(tool.returnSound), returns + 1);
    }
    EXPECT_EQ(tool.state, tool.ready);
    EXPECT_EQ(level->touchLock(), TouchLock::Shut);
    const int taken = count(tool.pickUpSound);
    while (now() - released < reopensAfter - 3 * kFrame) {
      tap(pick.x, pick.y);
      frames(2);
    }
    EXPECT_EQ(count(tool.pickUpSound), taken) << "taken again before the lock came off";
    waitUnlocked();
    EXPECT_NEAR(now() - released, reopensAfter, 1.5 * kFrame);
    expectBackHome(tool, home);
    return released;
  }
  const std::string& dataDir() const { return dataDir_; }

  // Trace lines without their time stamp that contain `part`.
  std::vector<std::string> traceWith(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      std::string_view body = withoutTime(l);
      if (body.find(part) != std::string_view::npos) out.emplace_back(body);
    }
    return out;
  }
  bool traced(std::string_view part) const { return !traceWith(part).empty(); }
  // The time stamp of the first line containing `part`, or -1.
  double timeOf(std::string_view part) const {
    for (const auto& l : lines)
      if (withoutTime(l).find(part) != std::string_view::npos) return std::stod(l);
    return -1;
  }
  int linesWith(std::string_view part) const { return static_cast<int>(traceWith(part).size()); }
  // How often `sound` has been played.
  int count(const std::string& sound) const { return linesWith(played(sound)); }
  static std::string played(const std::string& sound) { return "sound play \"" + sound + "\""; }
  // The id a trace line gives its sound (`sound play "x.mp3" id=17 loop`), 0 for none; the
  // game's ids start at 1.
  static unsigned idIn(std::string_view line) {
    auto at = line.find("id=");
    return at == std::string_view::npos ? 0 : std::stoul(std::string(line.substr(at + 3)));
  }
  // The id of the first (last) play of `sound`, 0 if it never played.
  unsigned idOf(const std::string& sound) const {
    auto plays = traceWith(played(sound));
    return plays.empty() ? 0 : idIn(plays.front());
  }
  unsigned lastIdOf(const std::string& sound) const {
    auto plays = traceWith(played(sound));
    return plays.empty() ? 0 : idIn(plays.back());
  }
  // The line that stops the sound of that id.
  static std::string stopLine(unsigned id) { return "sound stop id=" + std::to_string(id); }
  bool stopped(unsigned id) const {
    for (const auto& l : lines)
      if (withoutTime(l) == stopLine(id)) return true;
    return false;
  }
  // The ten praise voices, as the game's design lists them.
  inline static const std::vector<std::string> kPraiseVoices = {
      "great.mp3",     "awesome.mp3",   "excellent.mp3", "perfect.mp3",
      "welldone.mp3",  "amazing.mp3",   "fantastic.mp3", "wonderful.mp3",
      "you_are_very_telented.mp3", "you_have_got_skills.mp3"};
  int praises() const {
    int n = 0;
    for (const auto& v : kPraiseVoices) n += count(v);
    return n;
  }
  // When the first praise voice sounded, or -1.
  double firstPraiseTime() const {
    double first = -1;
    for (const auto& v : kPraiseVoices) {
      double t = timeOf("\"" + v + "\"");
      if (t >= 0 && (first < 0 || t < first)) first = t;
    }
    return first;
  }
  // The scenes shown so far, in order ("scene Spa_View" gives "Spa_View").
  std::vector<std::string> scenesSeen() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      std::string_view body = withoutTime(l);
      if (body.starts_with("scene ")) out.emplace_back(body.substr(6));
    }
    return out;
  }
  // Forgets the trace so far (to look only at what comes next).
  void clearTrace() { lines.clear(); }
  static std::string_view withoutTime(std::string_view line) {
    auto sp = line.find(' ');
    return sp == std::string_view::npos ? line : line.substr(sp + 1);
  }

  std::vector<std::string> lines;  // the whole trace, time stamps included

 private:
  template <class... A>
  static std::string format(const char* fmt, A... a) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a...);
    return buf;
  }
  std::string freshDataDir() {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "game";
    for (char& c : name)
      if (c == '/') c = '_';
    fs::path dir =
        fs::temp_directory_path() / ("corvalis-test-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
  }
  void shutDown() {
    session_.reset();
    eng::trace::setSink({});
  }

  std::unique_ptr<player::Session> session_;
  std::string dataDir_;
};
