#pragma once
// The one way a platform shell drives the game: the desktop window, the headless runner and
// the phone library all go through a Host, so that what a touch, a back key or a frame does
// cannot differ between them.
//
// A shell creates one Host (which starts the engine's services afresh), launches it, then,
// one call at a time:
//   - feeds the finger in device pixels (top-left origin, y down): began, moved, ended, or
//     cancelled when the system takes the touch away;
//   - passes on the device back key, and the app going to the background and coming back
//     (which also holds every sound while the app is away, see Audio::enterBackground);
//   - runs one frame step every 1/60 s (the game's clock is the frame count, so a shell that
//     draws faster steps only as often as the game expects);
//   - draws the frame: into a renderer of its own, or into the host's pixel buffer (software
//     rendering, 32-bit ARGB), which is how the phone library shows it;
//   - tells it when the drawing surface changes size.
// Nothing here is thread-safe: one thread at a time calls it. A shell whose input arrives on
// other threads than its frames puts that input through a HostQueue (HostQueue.h).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

namespace eng {

class Node;
namespace render {
class PixelFrame;
class Renderer;
}

struct HostSettings {
  Size device{768, 1024};  // the screen in pixels, as the game sees it at launch
  std::string dataFolder;  // where the key-value store lives ("": the user's data folder)
  std::string assetRoot;   // the folder assets are read from ("": the default search path)
  std::string locale;      // the device's language, e.g. "fr-FR" or "de" ("": not known; the
                           // game then asks the environment)
};

class Host {
 public:
  // Resets the director, audio and the store, and points the store at the data folder. One
  // host at a time: a new one replaces whatever an earlier one left running.
  Host(std::unique_ptr<Application> app, HostSettings settings);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Reads assets from the asset root (when one was given), gives the director the device size
  // and runs the delegate's launch; returns what it returns.
  bool launch();

  Application& app() { return *app_; }
  const HostSettings& settings() const { return settings_; }

  // The drawing surface is now this many pixels; touches are in its pixels from now on.
  // Sizes of zero or less (a surface being torn down) are ignored.
  void surfaceChanged(Size pixels);
  Size surface() const;

  void touchBegan(Vec2 pixels);
  void touchMoved(Vec2 pixels);
  void touchEnded(Vec2 pixels);
  void touchCancelled();
  void backKey();  // pressed and released
  void enterBackground();
  void enterForeground();

  // One frame of 1/60 s. False once the game has ended itself (the back key on the title).
  bool step();
  bool hasEnded() const;

  // Draws the running scene into a renderer the shell owns, stretched over its output.
  void drawFrame(render::Renderer& renderer);
  // Draws it into the host's own buffer of the surface's size, 32-bit ARGB (0xAARRGGBB), rows
  // top to bottom; empty when there is nothing to draw or no buffer could be made. A shell's
  // own `overlay` (drawn in the launch device's pixels, origin bottom-left, y up) goes on top.
  std::span<const uint32_t> drawPixels(Node* overlay = nullptr);
  Size pixelsSize() const;
  // Only the game's frame, at the design size (768 x 1024, the same rows and format), for a
  // shell that stretches it itself (a phone's view, a GPU): it fills designFrameShownAt() of
  // the surface, the part below the banner's band, which it leaves to the shell. A shell that
  // asks for this never pays for a frame at the surface's size.
  std::span<const uint32_t> drawDesignPixels();
  Rect designFrameShownAt() const;

  // How many hosts exist right now (a replaced one must be gone).
  static int liveCount();

 private:
  std::unique_ptr<Application> app_;
  HostSettings settings_;
  std::unique_ptr<render::PixelFrame> pixels_;
};

}  // namespace eng
