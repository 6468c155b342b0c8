#include "tools/web/WebPage.h"

#include <emscripten.h>

#include "app/Pexora.h"
#include "engine/backends/web/WebAudio.h"
#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/host/Host.h"
#include "engine/media/Assets.h"
#include "engine/media/Store.h"
#include "engine/media/Audio.h"
#include "engine/media/PictureDecoding.h"
#include "screens/LoadingScreen.h"
#include "screens/PausingPopUp.h"
#include "screens/TitleScreen.h"
#include "tools/player/Session.h"
#include "tools/player/desktop/AdOverlay.h"
#include "tools/player/desktop/SimulatedAdService.h"
#include "tools/web/ArrivingAssets.h"

EM_JS(void, web_page_trace, (const char* line, int size), {
  Module.corvalisTrace(UTF8ToString(line, size));
});

namespace web {
namespace {
// A person playing sees the banner the window shows; a test meets the headless answers.
constexpr int kPersonBannerPx = 90;
// A frame whose own work took less than this has room for one picture decoded ahead (a
// full-screen one takes a few milliseconds here), so the frame that builds its screen finds
// it ready instead of decoding them all at once.
constexpr double kSpareTimeBeforeMs = 8;
}  // namespace

int WebPage::storeWrites() const { return storeWrites_ + eng::Store::get()->quietWrites(); }

WebPage::WebPage(PageOptions options) : options_(std::move(options)) {
  // Every trace line goes to the page (the console, when it was asked for); the store's lines
  // tell it the storage wants saving.
  eng::trace::setSink([this](std::string_view line) {
    if (line.find(" store ") != std::string_view::npos) ++storeWrites_;
    web_page_trace(line.data(), static_cast<int>(line.size()));
  });
  player::SessionOptions s;
  s.device = options_.device;
  s.bannerPx = 0;
  if (options_.seeded) s.seed = options_.seed;
  s.dataDir = options_.dataFolder;
  s.locale = options_.locale;
  s.parentalGate = !options_.stepped;  // a person; a test plays its script as headless
  session_ = std::make_unique<player::Session>(s);
  eng::assets::setSearchPath({options_.assetRoot});
  auto assets = std::make_unique<ArrivingAssets>(options_.arrivingList);
  assets_ = assets.get();
  eng::assets::setSource(std::move(assets));
  eng::Audio::setBackend(std::make_unique<eng::web::WebAudio>());

  // Without the simulation the session's recording service stays plugged in: its answers
  // are those of an ad service with nothing loaded, and it traces every call.
  overlayRoot_ = eng::Node::create();
  if (!options_.simulatedAds) return;
  service_ = std::make_unique<ads::SimulatedAdService>(
      options_.device, options_.stepped ? 0 : kPersonBannerPx);
  if (options_.stepped) service_->answerWith(&session_->ads());
  Pexora::setService(service_.get());
  overlay_ = std::make_unique<ads::AdOverlay>(*service_, overlayRoot_.get());
}

WebPage::~WebPage() {
  overlay_.reset();
  overlayRoot_.reset();
  if (service_) Pexora::setService(nullptr);
  session_.reset();
  eng::assets::setSource(nullptr);
  eng::Audio::setBackend(nullptr);
  eng::trace::setSink({});
}

bool WebPage::launch() {
  const bool ok = session_->launch();
  draw();
  return ok;
}

bool WebPage::step() {
  if (!session_->host().step()) return false;
  // Cards close after their time on the game's clock, as the window's do at real speed.
  if (service_) service_->update(eng::Director::get()->animationInterval());
  return true;
}

void WebPage::tick(double seconds) {
  if (options_.stepped || isHidden_ || hasEnded()) return;
  const double began = emscripten_get_now();
  const int due = clock_.framesDue(seconds, eng::Director::get()->animationInterval());
  for (int i = 0; i < due; ++i)
    if (!step()) break;
  if (due > 0) draw();
  if (emscripten_get_now() - began < kSpareTimeBeforeMs) eng::decodeOneWaitingPicture();
}

bool WebPage::frames(int n) {
  for (int i = 0; i < n; ++i)
    if (!step()) break;
  draw();
  // A test's frames take the same way as a person's: its pictures ahead are decoded between
  // them, one at a time, and must change nothing it sees.
  eng::decodeOneWaitingPicture();
  return !hasEnded();
}

void WebPage::draw() {
  if (overlay_) overlay_->sync();
  std::span<const uint32_t> argb = session_->host().drawPixels(overlayRoot_.get());
  const eng::Size size = session_->host().pixelsSize();
  if (argb.empty()) return;
  rgba_.resize(argb.size() * 4);
  uint8_t* out = rgba_.data();
  for (uint32_t p : argb) {
    *out++ = static_cast<uint8_t>(p >> 16);
    *out++ = static_cast<uint8_t>(p >> 8);
    *out++ = static_cast<uint8_t>(p);
    *out++ = 255;  // the page is opaque: nothing shows through the game
  }
  frameSize_ = size;
  ++framesDrawn_;
}

void WebPage::touchBegan(eng::Vec2 px) {
  // A test's touches are its script's, all for the game, as a script played in the window
  // is: the advertisements are drawn over it but take nothing.
  touchTaken_ = service_ && !options_.stepped && service_->touchDown(px);
  if (!touchTaken_) session_->host().touchBegan(px);
}

void WebPage::touchMoved(eng::Vec2 px) {
  if (!touchTaken_) session_->host().touchMoved(px);
}

void WebPage::touchEnded(eng::Vec2 px) {
  if (!touchTaken_) session_->host().touchEnded(px);
  touchTaken_ = false;
}

void WebPage::touchCancelled() {
  if (!touchTaken_) session_->host().touchCancelled();
  touchTaken_ = false;
}

void WebPage::backKey() {
  // An open card takes the back key, as on a phone, wherever the game is.
  if (service_ && !options_.stepped && service_->backKey()) return;
  if (backIsTheGames()) session_->host().backKey();
}

bool WebPage::backIsTheGames() const {
  if (hasEnded()) return false;
  // The grown-ups' gate or the parents' corner open over them closes on it.
  if (PausingPopUp::takesBackKey()) return true;
  const std::string scene = sceneName();
  return scene != TitleScreen::kTraceName && scene != LoadingScreen::kTraceName;
}

void WebPage::hidden(bool isHidden) {
  if (isHidden == isHidden_) return;
  isHidden_ = isHidden;
  clock_.reset();
  if (isHidden) session_->host().enterBackground();
  else session_->host().enterForeground();
}

void WebPage::assetsArrived() { assets_->arrived(); }

std::string WebPage::sceneName() const { return session_->sceneName(); }
bool WebPage::hasEnded() const { return session_->hasEnded(); }
double WebPage::time() const { return eng::Director::get()->time(); }

eng::Vec2 WebPage::designToCanvas(eng::Vec2 design) const {
  return session_->runner().designToDevice(design);
}

void WebPage::setScriptBanner(int px) { session_->ads().setBannerHeight(px); }
void WebPage::setScriptIcon(bool loaded) { session_->ads().setIconLoaded(loaded); }

}  // namespace web
