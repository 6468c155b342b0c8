#include "engine/backends/sdl/Window.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace eng::sdl {

void drawFrame(render::Renderer& r, Node* scene, Node* overlay, Size device, Size output) {
  r.drawScene(scene);
  if (!overlay) return;
  DrawContext ctx;
  ctx.renderer = &r;
  ctx.sdl = r.sdl();
  ctx.view = ViewMapping{device, output}.deviceUpToWindow();
  r.drawTree(ctx, overlay, false);
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const char* what) -> std::unique_ptr<Window> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display");
  // Without a display SDL falls back to drivers that draw nowhere: a window there would run
  // for ever with nothing on screen. Only a driver asked for by name may be one of those.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (!asked || !*asked) &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = std::string("no display (only SDL's ") + driver + " video driver)";
    return nullptr;
  }
  // The game follows one touch; SDL's made-up mouse events from touches would double it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Smooth scaling when the window is not the device's size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  std::unique_ptr<Window> w(new Window());
  w->device_ = options.device;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  Size fit = fitWindow(options.device, {float(usable.w), float(usable.h)});
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, int(fit.width), int(fit.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!w->window_) return fail("cannot open a window");
  // The usable area does not know about the window's own title bar and frame: once the window
  // manager has framed it, shrink it when the frame would push it off the screen.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(w->window_, &top, &left, &bottom, &right) == 0 &&
      (fit.height + top + bottom > usable.h || fit.width + left + right > usable.w)) {
    Size framed = fitWindow(options.device, {float(usable.w - left - right),
                                             float(usable.h - top - bottom)});
    SDL_SetWindowSize(w->window_, int(framed.width), int(framed.height));
    SDL_SetWindowPosition(w->window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }

  Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  w->sdl_ = SDL_CreateRenderer(w->window_, -1, flags);
  if (!w->sdl_) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->sdl_) return fail("cannot draw in the window");
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->sdl_, &info) == 0) {
    w->rendererName_ = info.name ? info.name : "";
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  w->renderer_ = std::make_unique<render::Renderer>(w->sdl_);
  // Making the renderer may hide and show the window again; that is not the app leaving.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  return w;
}

Window::~Window() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {float(w), float(h)};
}

Size Window::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return {float(w), float(h)};
}

bool Window::saveScreenshot(const std::string& path) {
  Size out = outputSize();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(out.width), int(out.height), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log("screenshot %s: %s", path.c_str(), SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

void Window::draw(Node* scene, Node* overlay) {
  drawFrame(*renderer_, scene, overlay, device_, outputSize());
  SDL_RenderFlush(sdl_);
}

void Window::present() { SDL_RenderPresent(sdl_); }

void Window::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::isFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace eng::sdl
