#pragma once
// The director runs the frame loop: the clock, the scheduler and actions, scene replacement,
// input, pause and resume. There is one, reached through Director::get().
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace eng {

enum class ResolutionPolicy { ExactFit, ShowAll, NoBorder };

class Director {
 public:
  static Director* get();
  // Tears everything down and starts afresh (tests and a new run of the program).
  static void reset();
  // Also at process exit, when nobody reset it first: the scenes go before the scheduler and
  // the input dispatcher their nodes unregister from.
  ~Director();

  // --- scenes -------------------------------------------------------------------------------
  void runWithScene(std::unique_ptr<Scene> scene);
  // Takes effect between frames; the old scene is destroyed then, with all it runs. A pause
  // ends with the scene it paused: the new scene always starts running.
  void replaceScene(std::unique_ptr<Scene> scene);
  Scene* runningScene() const { return running_.get(); }
  // What the trace calls the running scene (its layer's trace name); empty when none runs.
  std::string runningSceneName() const;
  bool hasPendingScene() const { return pending_ != nullptr; }

  // --- frame loop ---------------------------------------------------------------------------
  // Pause: actions and timers stop; input still arrives. Until resume() or the next scene.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // Stop: no frames at all (the app is in the background).
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  void end();
  bool hasEnded() const { return ended_; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }

  // One frame: the clock moves by the frame interval, then actions and timers advance, then a
  // pending scene replaces the running one. A stopped director only moves its clock.
  void runFrame();
  // Seconds of simulated time since the start, and frames run.
  double time() const { return time_; }
  uint64_t frames() const { return frames_; }

  // --- window -------------------------------------------------------------------------------
  void setFrameSize(Size devicePixels) { frameSize_ = devicePixels; }
  Size frameSize() const { return frameSize_; }
  void setDesignResolution(Size design, ResolutionPolicy policy);
  bool hasDesignResolution() const { return designSet_; }
  // What screens see: the design size once set, the frame size before.
  Size winSize() const;
  // Device pixels (top-left origin, y down) to design points (bottom-left origin, y up).
  Vec2 convertToGL(Vec2 viewPixels) const;
  Vec2 convertToView(Vec2 design) const;
  void setStatsDisplay(bool on) { stats_ = on; }
  bool statsDisplay() const { return stats_; }
  void setTitle(std::string t) { title_ = std::move(t); }
  const std::string& title() const { return title_; }

  // --- input (from a backend) ---------------------------------------------------------------
  // Given in device pixels; converted to design points and handed to the listeners. A scene
  // replacement asked for by a handler happens right after.
  void touchDown(Vec2 viewPixels);
  void touchMove(Vec2 viewPixels);
  void touchUp(Vec2 viewPixels);
  void touchCancel();
  bool isTouching() const { return touching_; }
  void key(KeyCode k);  // pressed and released

  Scheduler& scheduler() { return scheduler_; }
  InputDispatcher& input() { return input_; }

  // Nodes removed during a frame are destroyed at the end of it.
  void bury(std::unique_ptr<Node> node);
  // Called after every frame (the renderer of a backend hooks in here).
  void setAfterFrame(std::function<void()> fn) { afterFrame_ = std::move(fn); }
  // Work every director does at the end of each frame it runs, before the after-frame hook:
  // engine services that finish what a frame started (pictures decoded in the background)
  // put themselves here once. Kept across reset().
  static void setFrameEndWork(void (*work)());

 private:
  Director();
  void applyPendingScene();
  void emptyGraveyard();
  Touch makeTouch(Vec2 viewPixels);

  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> pending_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  Scheduler scheduler_;
  InputDispatcher input_;
  std::function<void()> afterFrame_;

  bool paused_ = false, animating_ = true, ended_ = false, stats_ = false;
  double interval_ = 1.0 / 60.0;
  double time_ = 0;
  uint64_t frames_ = 0;
  Size frameSize_{768, 1024};
  Size designSize_{768, 1024};
  bool designSet_ = false;
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
  std::string title_;
  bool touching_ = false;
  Touch touch_;
  int nextTouchId_ = 0;
};

}  // namespace eng
