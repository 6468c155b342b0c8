#pragma once
// The desktop window: titled as the game asks, the simulated device's shape scaled to fit the
// screen, resizable, F11 for full screen. Draws through the engine's scene renderer with an
// accelerated renderer when there is one (software otherwise, as under Xvfb) and vsync.
#include <memory>
#include <string>

#include "engine/backends/sdl/ViewMapping.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {
class Node;
}

namespace eng::sdl {

struct WindowOptions {
  std::string title;  // the game names its window
  Size device{768, 1024};
  bool vsync = true;
};

// Draws one frame: the scene stretched over the whole output (exact fit), then `overlay`'s
// subtree (device pixels, origin bottom-left, y up) on top of it. The output may be any
// renderer; the window uses its own and tests a software one on a surface.
void drawFrame(render::Renderer& r, Node* scene, Node* overlay, Size device, Size output);

class Window {
 public:
  // Null (and a reason in *error) when no display or renderer can be had.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  render::Renderer& renderer() { return *renderer_; }
  // The window's client area in window pixels, and the renderer's output in its pixels.
  Size size() const;
  Size outputSize() const;
  ViewMapping mapping() const { return {device_, size()}; }
  Size device() const { return device_; }

  // Draws the frame and hands it to the renderer (so its cost is paid here, not at present).
  void draw(Node* scene, Node* overlay);
  // Saves what has been drawn since the last present as a PNG (call before present()).
  bool saveScreenshot(const std::string& path);
  void present();

  void toggleFullscreen();
  bool isFullscreen() const;
  // Whether presenting waits for the display's refresh.
  bool hasVsync() const { return vsync_; }
  const std::string& rendererName() const { return rendererName_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<render::Renderer> renderer_;
  Size device_;
  bool vsync_ = false;
  std::string rendererName_;
};

}  // namespace eng::sdl
