#pragma once
// The game in a web page: the same session the headless program and the window play (the
// game in its host, the recording ad service, a seeded random source), Web Audio for sound
// and the browser's storage for the store. The web has no ad service: the recording service
// answers "nothing loaded" (no banner, no icon, no interstitial) and traces every call, unless
// the page asks for the simulated service, drawn over the game as the window draws it. The page's script (page/corvalis.js) feeds it the finger, the back
// key, the page being hidden and shown, and the clock; it draws each frame into pixels the
// page puts on its canvas.
//
// Two clocks: at real speed the page calls tick() on every animation frame and the game runs
// the frames of 1/60 s that are due; a test instead asks for frames() one script frame at a
// time, so its timing is that of the headless runner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/web/FrameClock.h"

namespace eng {
class Node;
}
namespace ads {
class AdOverlay;
class SimulatedAdService;
}
namespace player {
class Session;
}

namespace web {

class ArrivingAssets;

struct PageOptions {
  eng::Size device{768, 1024};  // the canvas in pixels at launch
  bool stepped = false;         // frames only when asked (a test), the headless ad answers,
                                // and every touch and back key the game's
  bool simulatedAds = false;    // the desktop's simulated advertisements, drawn over the game
  bool seeded = false;
  uint64_t seed = 0;
  std::string assetRoot = "/assets";
  std::string dataFolder = "/data";  // kept in the browser's storage by the page
  std::string locale;                // the browser's language (navigator.language)
  // The names of the assets the page is still bringing in (the first package holds it).
  std::string arrivingList = "/web/rest-files.txt";
};

class WebPage {
 public:
  explicit WebPage(PageOptions options);
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  bool launch();

  // Real time: `seconds` since the last call; runs the frames that are due and draws.
  void tick(double seconds);
  // Runs n frames (fewer when the game ends) and draws the last; false once it has ended.
  bool frames(int n);

  // The finger in the launch device's pixels (top-left origin): the canvas keeps that size
  // and the page only stretches it over the screen. A touch that starts on an advertisement
  // shown over the game is the advertisement's, all of it.
  void touchBegan(eng::Vec2 px);
  void touchMoved(eng::Vec2 px);
  void touchEnded(eng::Vec2 px);
  void touchCancelled();
  // The device's back key, given to the game where it means something to it (see below).
  void backKey();
  // Whether the running screen takes the back key. The title's back would end the game, and a
  // page cannot close itself (it would stay on its last frame, dead); the loading screen's
  // does nothing. On those two the browser's back leaves the page instead, as on any page,
  // and the key is not the game's, unless a pop-up open over them (the grown-ups' gate, the
  // parents' corner) is there to close with it.
  bool backIsTheGames() const;
  void hidden(bool isHidden);
  // Every asset is in place now.
  void assetsArrived();

  // What a test looks at.
  std::string sceneName() const;
  bool hasEnded() const;
  double time() const;
  eng::Vec2 designToCanvas(eng::Vec2 design) const;
  void setScriptBanner(int px);
  void setScriptIcon(bool loaded);
  // How many values the game has written to its store (the page saves its storage then).
  int storeWrites() const;

  // The last frame drawn, RGBA bytes row by row, as a canvas takes them.
  const uint8_t* rgba() const { return rgba_.data(); }
  eng::Size frameSize() const { return frameSize_; }
  int framesDrawn() const { return framesDrawn_; }

 private:
  bool step();
  void draw();

  PageOptions options_;
  std::unique_ptr<player::Session> session_;
  std::unique_ptr<ads::SimulatedAdService> service_;
  std::unique_ptr<eng::Node> overlayRoot_;
  std::unique_ptr<ads::AdOverlay> overlay_;
  ArrivingAssets* assets_ = nullptr;  // owned by the asset system
  bool touchTaken_ = false, isHidden_ = false;
  FrameClock clock_;
  int storeWrites_ = 0, framesDrawn_ = 0;
  std::vector<uint8_t> rgba_;
  eng::Size frameSize_{0, 0};
};

}  // namespace web
