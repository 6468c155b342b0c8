// The web page's program: what the page's script (page/corvalis.js) calls. One page, one
// game; every call comes from the page's one thread.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "engine/media/Store.h"
#include "tools/web/ScriptPlan.h"
#include "tools/web/WebPage.h"

namespace {
std::unique_ptr<web::WebPage> g_page;
std::string g_text;  // the last string handed to the page
bool g_simulatedAds = false;
std::string g_locale;  // the browser's language, given before the start

// The returned pointer reaches into g_text, so the script must copy the text before the next call
// that returns a string: scene, design_to_device and plan share this buffer.
const char* keep(std::string s) {
  g_text = std::move(s);
  return g_text.c_str();
}
}  // namespace

extern "C" {

// Before the start: the simulated advertisements over the game (the page's `?ads`).
EMSCRIPTEN_KEEPALIVE void corvalis_simulated_ads(int on) { g_simulatedAds = on != 0; }
// The browser's language (navigator.language), for the voices; before corvalis_start.
EMSCRIPTEN_KEEPALIVE void corvalis_set_locale(const char* locale) {
  g_locale = locale ? std::string(locale).substr(0, 35) : std::string();
}

// seed < 0: from the browser's random source.
EMSCRIPTEN_KEEPALIVE int corvalis_start(int width, int height, int stepped, double seed) {
  if (g_page || width <= 0 || height <= 0) return 0;
  web::PageOptions o;
  o.device = {static_cast<float>(width), static_cast<float>(height)};
  o.stepped = stepped != 0;
  o.simulatedAds = g_simulatedAds;
  o.seeded = seed >= 0;
  o.seed = o.seeded ? static_cast<uint64_t>(seed) : 0;
  o.locale = g_locale;
  g_page = std::make_unique<web::WebPage>(o);
  return g_page->launch() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void corvalis_tick(double seconds) { if (g_page) g_page->tick(seconds); }
// 0 means either that the game has ended or that none was started.
EMSCRIPTEN_KEEPALIVE int corvalis_frames(int n) { return g_page && g_page->frames(n) ? 1 : 0; }

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; x, y in device pixels, top-left origin.
EMSCRIPTEN_KEEPALIVE void corvalis_touch(int phase, double x, double y) {
  if (!g_page) return;
  const eng::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
  switch (phase) {
    case 0: g_page->touchBegan(p); break;
    case 1: g_page->touchMoved(p); break;
    case 2: g_page->touchEnded(p); break;
    // A phase outside 0 to 2 also cancels the touch.
    default: g_page->touchCancelled(); break;
  }
}

EMSCRIPTEN_KEEPALIVE void corvalis_back() { if (g_page) g_page->backKey(); }
EMSCRIPTEN_KEEPALIVE void corvalis_assets_arrived() { if (g_page) g_page->assetsArrived(); }
EMSCRIPTEN_KEEPALIVE int corvalis_back_is_the_games() {
  return g_page && g_page->backIsTheGames() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void corvalis_hidden(int hidden) { if (g_page) g_page->hidden(hidden != 0); }

// Points into the page's own vector; fetch it again after a draw, since resizing may move the
// pixels.
EMSCRIPTEN_KEEPALIVE const uint8_t* corvalis_rgba() { return g_page ? g_page->rgba() : nullptr; }
EMSCRIPTEN_KEEPALIVE int corvalis_frame_width() { return g_page ? int(g_page->frameSize().width) : 0; }
EMSCRIPTEN_KEEPALIVE int corvalis_frame_height() { return g_page ? int(g_page->frameSize().height) : 0; }
EMSCRIPTEN_KEEPALIVE int corvalis_frames_drawn() { return g_page ? g_page->framesDrawn() : 0; }
EMSCRIPTEN_KEEPALIVE int corvalis_store_writes() { return g_page ? g_page->storeWrites() : 0; }

EMSCRIPTEN_KEEPALIVE const char* corvalis_scene() { return keep(g_page ? g_page->sceneName() : ""); }
EMSCRIPTEN_KEEPALIVE int corvalis_coins() { return shared::totalCoins; }
// Reads the store directly, without needing g_page; a null key gives the fallback.
EMSCRIPTEN_KEEPALIVE int corvalis_store_value(const char* key, int otherwise) {
  return key ? eng::Store::get()->getIntegerForKey(key, otherwise) : otherwise;
}
// Also 1 before a start.
EMSCRIPTEN_KEEPALIVE int corvalis_ended() { return !g_page || g_page->hasEnded() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double corvalis_time() { return g_page ? g_page->time() : 0; }
EMSCRIPTEN_KEEPALIVE const char* corvalis_design_to_device(double x, double y) {
  if (!g_page) return keep("");
  const eng::Vec2 p = g_page->designToCanvas({static_cast<float>(x), static_cast<float>(y)});
  char buf[64];
  // Nine significant digits bring a float back exactly; (384, 512.5) becomes "384 512.5".
  std::snprintf(buf, sizeof buf, "%.9g %.9g", p.x, p.y);
  return keep(buf);
}
EMSCRIPTEN_KEEPALIVE void corvalis_script_banner(int px) { if (g_page) g_page->setScriptBanner(px); }
EMSCRIPTEN_KEEPALIVE void corvalis_script_icon(int on) { if (g_page) g_page->setScriptIcon(on != 0); }
EMSCRIPTEN_KEEPALIVE const char* corvalis_plan(const char* script) {
  return keep(web::planScript(script ? script : ""));
}

}  // extern "C"

// Returns at once; the globals must outlive it, as play begins with corvalis_start.
int main() { return 0; }
