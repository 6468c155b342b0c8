#include "engine/host/Host.h"

#include "engine/core/Director.h"
#include "engine/media/Assets.h"
#include "engine/media/Audio.h"
#include "engine/media/Store.h"
#include "engine/render/PixelFrame.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
int g_live = 0;
}

Host::Host(std::unique_ptr<Application> app, HostSettings settings)
    : app_(std::move(app)), settings_(std::move(settings)) {
  ++g_live;
  // The resets come first so that the data folder and frame size below are applied to freshly
  // reset services.
  Director::reset();
  Audio::reset();
  Store::get()->reset();
  if (!settings_.dataFolder.empty()) Store::get()->setDirectory(settings_.dataFolder);
  Director::get()->setFrameSize(settings_.device);
}

Host::~Host() {
  // The scene goes first: its nodes unregister from the director as they are destroyed, and
  // the delegate they may call back into is still alive meanwhile.
  pixels_.reset();
  // The delegate app_ is a member, so it is destroyed only after this body has finished.
  Director::reset();
  --g_live;
}

int Host::liveCount() { return g_live; }

bool Host::launch() {
  if (!settings_.assetRoot.empty()) assets::setSearchPath({settings_.assetRoot});
  ContextAttributes attrs;
  app_->initContextAttributes(attrs);
  // Set again for the launch: a size passed to surfaceChanged before this point gives way to the
  // launch device's size.
  Director::get()->setFrameSize(settings_.device);
  return app_->applicationDidFinishLaunching();
}

void Host::surfaceChanged(Size pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return;
  Director::get()->setFrameSize(pixels);
}

Size Host::surface() const { return Director::get()->frameSize(); }

void Host::touchBegan(Vec2 pixels) { Director::get()->touchDown(pixels); }
void Host::touchMoved(Vec2 pixels) { Director::get()->touchMove(pixels); }
void Host::touchEnded(Vec2 pixels) { Director::get()->touchUp(pixels); }
void Host::touchCancelled() { Director::get()->touchCancel(); }
void Host::backKey() { Director::get()->key(KeyCode::Back); }
// Sound is held here rather than left to each game or shell: an app that is away must be
// silent on every platform, and what the game itself had paused must stay paused after.
void Host::enterBackground() {
  app_->applicationDidEnterBackground();
  Audio::get()->enterBackground();
}
void Host::enterForeground() {
  Audio::get()->enterForeground();
  app_->applicationWillEnterForeground();
}

// Once the game has ended, no further frame runs. The second check catches an end during this very
// frame, so the shell learns of it from the same call.
bool Host::step() {
  Director* d = Director::get();
  if (!d->hasEnded()) d->runFrame();
  return !d->hasEnded();
}

bool Host::hasEnded() const { return Director::get()->hasEnded(); }

void Host::drawFrame(render::Renderer& renderer) {
  renderer.drawScene(Director::get()->runningScene());
}

std::span<const uint32_t> Host::drawPixels(Node* overlay) {
  if (!pixels_) pixels_ = std::make_unique<render::PixelFrame>();
  // The surface size may change, but the overlay's space stays that of launch: with a 768x1024
  // device and a 1536x2048 surface, the overlay is still laid out in 768x1024.
  if (!pixels_->draw(Director::get()->runningScene(), surface(), overlay, settings_.device))
    return {};
  return pixels_->pixels();
}

std::span<const uint32_t> Host::drawDesignPixels() {
  if (!pixels_) pixels_ = std::make_unique<render::PixelFrame>();
  if (!pixels_->drawDesign(Director::get()->runningScene(), surface())) return {};
  return pixels_->pixels();
}

Rect Host::designFrameShownAt() const { return pixels_ ? pixels_->shownAt() : Rect{}; }

// Zero by zero until drawPixels has made the buffer.
Size Host::pixelsSize() const { return pixels_ ? pixels_->size() : Size{0, 0}; }

}  // namespace eng
