#include "engine/backends/sdl/FrameLoop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/backends/sdl/Window.h"
#include "engine/core/Director.h"
#include "engine/host/Host.h"
#include "engine/media/Assets.h"
#include "engine/media/Label.h"

namespace eng::sdl {
namespace {

double seconds() {
  static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}

// Frames further behind than this are given up on, not raced through (a stall, a debugger).
constexpr double kGiveUpBehind = 0.25;
// Frames skipped in a row at most to catch up before one is drawn anyway.
constexpr int kMaxSkipped = 4;
// While the game is in the background the window is only redrawn now and then (it may be
// uncovered), one frame in this many.
constexpr uint64_t kIdleRedrawEvery = 6;

}  // namespace

std::string overlayFontFile() {
  if (auto p = assets::find(Label::defaultFontFile())) return *p;
  for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
    if (std::filesystem::exists(f)) return f;
  return Label::defaultFontFile();
}

FrameLoop::FrameLoop(Window& window, LoopOptions options)
    : window_(window), options_(std::move(options)), overlay_(Node::create()) {
  if (const char* ms = std::getenv("CORVALIS_SLOW_FRAMES")) slowMs_ = std::atof(ms);
  if (options_.showFps) {
    Size dev = window_.device();
    auto label = Label::createWithTTF(" ", overlayFontFile(), dev.height / 40);
    label->setAnchorPoint({0, 1});
    label->setPosition(dev.width / 100, dev.height - dev.height / 100);
    label->setTextColor({255, 255, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 2);
    fps_ = overlay_->addChild(std::move(label), 1000);
  }
}

FrameLoop::~FrameLoop() { Director::get()->setAfterFrame(nullptr); }

void FrameLoop::attach(Host* host) {
  host_ = host;
  Director::get()->setAfterFrame([this] { afterFrame(true); });
  start_ = base_ = lastShown_ = lastTick_ = frameStart_ = seconds();
  clockAtBase_ = Director::get()->time();
  frameNo_ = 0;
}

void FrameLoop::run() {
  Director* d = Director::get();
  while (!quit_ && !d->hasEnded()) {
    hookRan_ = false;
    if (host_) host_->step();
    else d->runFrame();
    // A stopped director (the app in the background) draws nothing: keep time and the window
    // going here instead.
    if (!hookRan_) afterFrame(false);
  }
}

void FrameLoop::afterFrame(bool live) {
  hookRan_ = true;
  Director* d = Director::get();
  const double interval = d->animationInterval();
  ++frameNo_;
  double now = seconds();
  // When this frame should be on screen: the game's clock set against the real one. Frames
  // the director ran without drawing (the app in the background during a script) still
  // count, so a script's waits take their real time there too.
  double due = base_ + (d->time() - clockAtBase_);
  if (now > due + kGiveUpBehind) {
    base_ = now - (d->time() - clockAtBase_);
    due = now;
  }
  bool shoot = !options_.screenshotPath.empty() && !shotTaken_ &&
               d->time() + 1e-9 >= options_.screenshotAt;
  bool behind = now > due + interval;
  bool draw = live ? (!behind || skipped_ >= kMaxSkipped) : frameNo_ % kIdleRedrawEvery == 0;
  if (draw || shoot) {
    // The whole time since the last tick, waits for the frame's time included: a card that
    // closes after 3 s must see 3 s pass, not only the game's busy part of each frame.
    if (tick_) tick_(now - lastTick_);
    lastTick_ = now;
    updateFpsLabel(now);
    window_.draw(d->runningScene(), overlay_.get());
    if (shoot) {
      shotTaken_ = true;
      shotSaved_ = window_.saveScreenshot(options_.screenshotPath);
    }
    // The game's update, the drawing (flushed to the renderer by draw()) and the present,
    // where an accelerated renderer's driver does much of its drawing; not the wait for the
    // frame's time. With vsync the present may also wait out what is left to the display's
    // refresh after that wait, so the figure errs on the high side there.
    double work = seconds() - frameStart_;
    waitUntil(due - 0.001);
    const double presentStart = seconds();
    window_.present();
    double shownAt = seconds();
    work += shownAt - presentStart;
    workMs_ = shown_ ? workMs_ * 0.95 + work * 1000 * 0.05 : work * 1000;
    if (slowMs_ > 0 && work * 1000 > slowMs_)
      std::fprintf(stderr, "slow frame %llu at %.3f s: %.1f ms\n",
                   static_cast<unsigned long long>(shown_), d->time(), work * 1000);
    if (shown_) frameMs_ = frameMs_ * 0.95 + (shownAt - lastShown_) * 1000 * 0.05;
    else frameMs_ = interval * 1000;
    lastShown_ = shownAt;
    ++shown_;
    skipped_ = 0;
  } else {
    ++skipped_;
    if (!live) waitUntil(due);
  }
  pollEvents();
  if (options_.quitAfter > 0 && seconds() - start_ >= options_.quitAfter) quit();
  frameStart_ = seconds();
}

bool FrameLoop::saveFrame(const std::string& path) {
  window_.draw(Director::get()->runningScene(), overlay_.get());
  shotSaved_ = window_.saveScreenshot(path);
  window_.present();
  return shotSaved_;
}

void FrameLoop::waitUntil(double when) {
  // Waiting for the window's events rather than sleeping: input and closing are taken at once.
  for (double left = when - seconds(); left > 0 && !quit_; left = when - seconds()) {
    SDL_Event e;
    int ms = static_cast<int>(left * 1000) - 1;
    if (SDL_WaitEventTimeout(&e, ms > 0 ? ms : 0))
      for (const InputEvent& in : mapper_.translate(e, window_.mapping())) apply(in);
    if (options_.quitAfter > 0 && seconds() - start_ >= options_.quitAfter) quit();
  }
}

void FrameLoop::updateFpsLabel(double now) {
  if (!fps_ || now - fpsShownAt_ < 0.5) return;
  fpsShownAt_ = now;
  char text[64];
  std::snprintf(text, sizeof text, "%.0f fps  %.1f ms a frame  %.1f ms busy",
                frameMs_ > 0 ? 1000 / frameMs_ : 0.0, frameMs_, workMs_);
  fps_->setString(text);
}

void FrameLoop::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    for (const InputEvent& in : mapper_.translate(e, window_.mapping())) apply(in);
}

void FrameLoop::apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::Quit: quit(); return;
    case K::ToggleFullscreen: window_.toggleFullscreen(); return;
    default: break;
  }
  if (!options_.humanInput || !host_) return;
  switch (e.kind) {
    case K::Down:
      filtering_ = filter_ && filter_(e);
      if (!filtering_) deliver(e);
      return;
    case K::Move:
      if (filtering_) filter_(e);
      else deliver(e);
      return;
    case K::Up:
      if (filtering_) filter_(e);
      else deliver(e);
      filtering_ = false;
      return;
    case K::Cancel:
      if (!filtering_) deliver(e);
      filtering_ = false;
      return;
    case K::Back:
      if (!filter_ || !filter_(e)) deliver(e);
      return;
    case K::Background:
    case K::Foreground:
      deliver(e);
      return;
    default: return;
  }
}

void FrameLoop::deliver(const InputEvent& e) {
  using K = InputEvent::Kind;
  if (sink_) return sink_(e);
  switch (e.kind) {
    case K::Down: host_->touchBegan(e.device); return;
    case K::Move: host_->touchMoved(e.device); return;
    case K::Up: host_->touchEnded(e.device); return;
    case K::Cancel: host_->touchCancelled(); return;
    case K::Back: host_->backKey(); return;
    case K::Background: host_->enterBackground(); return;
    case K::Foreground: host_->enterForeground(); return;
    default: return;
  }
}

void FrameLoop::quit() {
  if (quit_) return;
  quit_ = true;
  Director::get()->end();
}

}  // namespace eng::sdl
