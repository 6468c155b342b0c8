#pragma once
// The desktop frame loop: the director's frames at real speed (1/60 s each), each one drawn
// into the window with an overlay on top, then the window's events turned into the game's
// input. It hooks in after every director frame, so whoever runs the frames (this loop, or a
// script player stepping the headless runner) gets a window that keeps up with real time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/sdl/InputMapper.h"
#include "engine/core/Geometry.h"

namespace eng {
class Host;
class Label;
class Node;
}

namespace eng::sdl {

class Window;

struct LoopOptions {
  bool showFps = false;     // frame rate, frame time and busy time in the top-left corner
  double quitAfter = 0;     // end the run after this many real seconds (0: never)
  bool humanInput = true;   // false while a script plays the game: the mouse, keys and focus
                            // are left out, only closing, F11 and resizing still work
  std::string screenshotPath;  // save the window's frame at simulated time screenshotAt
  double screenshotAt = 0;
};

class FrameLoop {
 public:
  FrameLoop(Window& window, LoopOptions options);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Sees every touch and back key before the game does; returning true keeps it (and the rest
  // of that touch) from the game, as an advertisement shown over the game takes the taps on it.
  void setInputFilter(std::function<bool(const InputEvent&)> filter) { filter_ = std::move(filter); }
  // Takes the touches, back key, background and foreground the filter let through, in place
  // of the host (which then hears only what the sink passes on), as a recorder does.
  void setInputSink(std::function<void(const InputEvent&)> sink) { sink_ = std::move(sink); }
  // Called before each drawn frame with the real seconds since the previous one.
  void setTick(std::function<void(double)> tick) { tick_ = std::move(tick); }
  // Drawn over the game in device pixels (origin bottom-left, y up); add nodes to it.
  Node* overlay() { return overlay_.get(); }

  // Hooks into the director: from now on every frame it runs is drawn and paced, whoever runs
  // it. The window's touches, back key, going to the background and coming back go to `host`
  // (none: the window's input is dropped), as a phone's go to its library.
  void attach(Host* host);
  // Whether the frame at `screenshotAt` was saved (false also when none was asked for).
  bool screenshotSaved() const { return shotSaved_; }
  // Draws the frame as it stands and saves it as a PNG.
  bool saveFrame(const std::string& path);
  // Runs frames until the game ends itself or the window is closed.
  void run();
  // The window was closed or the time ran out (the director has been ended).
  bool quitRequested() const { return quit_; }

  uint64_t framesShown() const { return shown_; }
  double averageFrameMs() const { return frameMs_; }  // between two shown frames
  double averageWorkMs() const { return workMs_; }    // the game's update, the drawing and the
                                                      // present, per frame

 private:
  void afterFrame(bool live);
  void pollEvents();
  void waitUntil(double when);
  void apply(const InputEvent& e);
  void deliver(const InputEvent& e);
  void quit();
  void updateFpsLabel(double now);

  Window& window_;
  LoopOptions options_;
  Host* host_ = nullptr;
  InputMapper mapper_;
  std::function<bool(const InputEvent&)> filter_;
  std::function<void(const InputEvent&)> sink_;
  std::function<void(double)> tick_;
  std::unique_ptr<Node> overlay_;
  Label* fps_ = nullptr;

  bool quit_ = false;
  bool filtering_ = false;  // the current touch was taken by the filter
  bool hookRan_ = false;
  bool shotTaken_ = false, shotSaved_ = false;
  double start_ = 0, base_ = 0, clockAtBase_ = 0, lastShown_ = 0, lastTick_ = 0, frameStart_ = 0,
         fpsShownAt_ = 0;
  uint64_t frameNo_ = 0, shown_ = 0;
  int skipped_ = 0;
  double frameMs_ = 0, workMs_ = 0;
  // CORVALIS_SLOW_FRAMES=MS names on stderr every shown frame whose work (update, drawing,
  // present) took longer than MS milliseconds, the first one included: hitches to look for.
  double slowMs_ = 0;
};

// A font for text the engine draws itself (the frame rate, the simulated advertisements): the
// game's bundled default when it is there, else a system font.
std::string overlayFontFile();

}  // namespace eng::sdl
