#pragma once
// One headless run of the real game: the game as every platform hosts it, the headless runner, the recording ad
// service, a seeded random source, the store in a chosen folder. The corvalis program and the
// game tests both boot the game through this, so they play exactly the same game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/ads/RecordingAdService.h"
#include "engine/backends/headless/Runner.h"
#include "engine/core/Geometry.h"

namespace eng {
class Layer;
}

namespace player {

class ScriptRecorder;

struct SessionOptions {
  eng::Size device{768, 1024};   // device pixels
  int bannerPx = 0;              // the top banner height the ad service reports
  bool iconLoaded = false;       // whether it reports the icon advertisement loaded
  std::optional<uint64_t> seed;  // none: the operating system's random source
  std::string dataDir;           // where the store lives; empty: the user's data folder
  std::string locale;            // the device's language ("fr-FR"); empty: the environment's
  bool parentalGate = false;     // the grown-ups' gate and corner, which only a person meets
};

class Session {
 public:
  // Starts every engine service afresh (director, audio, store, random, the shared globals:
  // the host does most of it, as on a phone) and plugs the recording ad service into the ad bridge. One session at a time.
  explicit Session(SessionOptions options = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the launch sequence; the first scene runs once this returns.
  bool launch();

  eng::headless::Runner& runner() { return *runner_; }
  // The host the runner and the window drive the game through, as a phone's library does.
  eng::Host& host() { return *host_; }
  ads::RecordingAdService& ads() { return ads_; }
  GameApp& app() { return *app_; }
  const SessionOptions& options() const { return options_; }
  // Where the script runner and the window send the input while the run is recorded (none:
  // straight to the runner). Not owned.
  void setRecorder(ScriptRecorder* recorder) { recorder_ = recorder; }
  ScriptRecorder* recorder() const { return recorder_; }

  // The running screen's layer (nullptr before launch) and its class name ("mainScreen").
  eng::Layer* runningLayer() const;
  std::string sceneName() const;
  bool hasEnded() const;

 private:
  SessionOptions options_;
  ads::RecordingAdService ads_;
  std::unique_ptr<eng::Host> host_;
  GameApp* app_ = nullptr;
  std::unique_ptr<eng::headless::Runner> runner_;
  ScriptRecorder* recorder_ = nullptr;
};

}  // namespace player
