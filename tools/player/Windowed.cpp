#include "tools/player/Windowed.h"

#include <SDL_video.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/Pexora.h"
#include "tools/player/desktop/AdOverlay.h"
#include "tools/player/desktop/SimulatedAdService.h"
#include "engine/backends/sdl/FrameLoop.h"
#include "engine/backends/sdl/MixerAudio.h"
#include "engine/backends/sdl/Window.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "tools/player/ScriptRecorder.h"
#include "tools/player/Session.h"

namespace player {

bool takeWindowedOptions(std::vector<std::string>& args, WindowedOptions& out, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--fps") {
      out.fps = true;
    } else if (a == "--quit-after") {
      if (i + 1 >= args.size()) return error = "--quit-after needs a value", false;
      const std::string& v = args[++i];
      double s = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(s) || s <= 0)
        return error = "--quit-after needs a time in seconds, more than 0", false;
      out.quitAfter = s;
    } else {
      // A value is never taken for an option name ("--banner --fps" leaves --fps alone).
      if (a == "--banner") out.bannerGiven = true;
      rest.push_back(a);
    }
  }
  args = std::move(rest);
  return true;
}

const char* windowedUsageText() {
  return R"(
In a window (without --headless): the mouse or a touch screen is the finger, Escape or
Backspace the back key, F11 full screen; the window is resizable and the game is stretched
over it. The simulated ad service draws what the game asks of it: a 90-pixel top banner
unless --banner says otherwise. --script and --autoplay play at real speed and meet the ad
service the headless run meets (the --banner height, 0 unless given).
  --fps                  show the frame rate and frame time
  --quit-after S         end the run after S seconds
)";
}

std::function<int(Session&)> playScript(const std::vector<Command>& commands,
                                        const std::string& scriptName) {
  return [&commands, scriptName](Session& session) {
    ScriptResult r = runScript(commands, session);
    if (r.ok) return 0;
    std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), r.line, r.message.c_str());
    return r.badInput ? 2 : 1;
  };
}

int runWindowed(const Options& options, const WindowedOptions& window,
                const std::function<int(Session&)>& play) {
  // A person playing sees a banner; a script meets the service it meets headless.
  SessionOptions sessionOptions = options.session;
  if (!play && !window.bannerGiven) sessionOptions.bannerPx = kWindowBannerPx;
  if (!play) sessionOptions.parentalGate = true;
  if (options.recordPath && !sessionOptions.seed) sessionOptions.seed = ScriptRecorder::chooseSeed();
  Session session(sessionOptions);
  ScriptRecorder recorder(session);
  std::string error;
  if (options.recordPath && !recorder.create(*options.recordPath, error)) {
    std::fprintf(stderr, "corvalis: %s\n", error.c_str());
    return 2;
  }

  auto win = eng::sdl::Window::open({"corvalis", sessionOptions.device, true}, &error);
  if (!win) {
    std::fprintf(stderr, "corvalis: %s (run with --headless where there is no display)\n",
                 error.c_str());
    return 2;
  }
  eng::Audio::setBackend(std::make_unique<eng::sdl::MixerAudio>());
  ads::SimulatedAdService service(sessionOptions.device, sessionOptions.bannerPx);
  // A recorded run meets the answers its replay will meet, headless: the recorder's service
  // with the banner from the start (and, for a person, the icon loaded, written down).
  if (play || recorder.recording()) service.answerWith(&session.ads());
  Pexora::setService(&service);

  eng::sdl::LoopOptions loopOptions;
  loopOptions.showFps = window.fps;
  loopOptions.quitAfter = window.quitAfter;
  loopOptions.humanInput = !play;
  if (options.screenshotPath && options.screenshotAt) {
    loopOptions.screenshotPath = *options.screenshotPath;
    loopOptions.screenshotAt = *options.screenshotAt;
  }
  int status = 0;
  {
    eng::sdl::FrameLoop loop(*win, loopOptions);
    ads::AdOverlay overlay(service, loop.overlay());
    loop.setTick([&](double seconds) {
      service.update(seconds);
      overlay.sync();
    });
    // The advertisements lie over the game and take the taps that land on them; the back key
    // closes a full-screen one.
    loop.setInputFilter([&](const eng::sdl::InputEvent& e) {
      using K = eng::sdl::InputEvent::Kind;
      if (e.kind == K::Back) return service.backKey();
      return e.kind != K::Down || service.touchDown(e.device);
    });
    if (recorder.recording() && !play) {
      // The person's touches, back key, leaving and coming back are written down and reach
      // the game as their replay will give them.
      loop.setInputSink([&](const eng::sdl::InputEvent& e) {
        using K = eng::sdl::InputEvent::Kind;
        eng::Director* d = eng::Director::get();
        switch (e.kind) {
          case K::Down: recorder.down(d->convertToGL(e.device)); break;
          case K::Move: recorder.move(d->convertToGL(e.device)); break;
          case K::Up: recorder.upAt(d->convertToGL(e.device)); break;
          // A script has no way to take a touch away: it ends at its last point instead,
          // before the app leaves, in the recorded run as in its replay.
          case K::Cancel: recorder.up(); break;
          case K::Back: recorder.back(); break;
          case K::Background: recorder.background(); break;
          case K::Foreground: recorder.foreground(); break;
          default: break;
        }
      });
    }
    loop.attach(&session.host());
    if (!session.launch()) {
      std::fprintf(stderr, "corvalis: the game did not launch\n");
      status = 2;
    } else {
      const std::string& title = eng::Director::get()->title();
      if (!title.empty()) SDL_SetWindowTitle(win->sdlWindow(), title.c_str());
      if (recorder.recording()) {
        recorder.start();
        session.setRecorder(&recorder);
        if (!play) recorder.icon(true);  // as the simulated service answers a person
      }
      if (play) status = play(session);
      else loop.run();
      if (window.fps)
        std::fprintf(stderr, "corvalis: %llu frames shown, %.1f ms apart, %.1f ms busy each (%s renderer)\n",
                     static_cast<unsigned long long>(loop.framesShown()), loop.averageFrameMs(),
                     loop.averageWorkMs(), win->rendererName().c_str());
      if (options.screenshotPath && !loop.screenshotSaved()) {
        // As headless: the run goes on to --at when it ended earlier, and without --at the
        // last frame is the one saved.
        eng::Director* d = eng::Director::get();
        if (options.screenshotAt && !d->hasEnded() && *options.screenshotAt > d->time())
          session.runner().advance(*options.screenshotAt - d->time());
        if (!loop.screenshotSaved() && !loop.saveFrame(*options.screenshotPath) && status == 0) {
          std::fprintf(stderr, "corvalis: cannot write the screenshot %s\n",
                       options.screenshotPath->c_str());
          status = 2;
        }
      }
      recorder.finish();  // after the screenshot, which may run the game on to its time
    }
  }
  session.setRecorder(nullptr);
  Pexora::setService(nullptr);
  eng::Audio::setBackend(nullptr);
  return status;
}

}  // namespace player
