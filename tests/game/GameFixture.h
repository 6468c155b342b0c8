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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Globals.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "screens/LevelChain.h"
#include "tools/player/Script.h"
#include "tools/player/Session.h"

class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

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
  void back() { runner().back(); }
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
