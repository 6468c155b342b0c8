#pragma once
// The corvalis program in a window (run without --headless): the real game in an SDL window
// at real speed, with sound, the mouse or a touch screen as the finger, and the simulated ad
// service drawn over the game. A script (--script, --autoplay) plays it at real speed for a
// person to watch; without one, the person at the window plays.
#include <functional>
#include <string>
#include <vector>

#include "tools/player/Options.h"
#include "tools/player/Script.h"

namespace player {

class Session;

struct WindowedOptions {
  bool fps = false;        // --fps: frame rate and frame time on screen
  double quitAfter = 0;    // --quit-after S: end after S real seconds (0: never)
  bool bannerGiven = false;  // --banner was given (else a person playing sees a 90 px banner)
};
inline constexpr int kWindowBannerPx = 90;

// Takes the window's own options (--fps, --quit-after S) out of `args`, leaving the rest for
// parseOptions. False with a message in `error` for a bad value.
bool takeWindowedOptions(std::vector<std::string>& args, WindowedOptions& out, std::string& error);
// The lines --help adds for them.
const char* windowedUsageText();

// Plays the game until the window is closed, the game ends itself, the time is up or `play`
// returns. `play` (may be empty) plays the launched session the way the headless program
// would, the window keeping pace, against the same ad service answers as headless (the
// --banner height, 0 by default, and the script's `banner` and `icon` commands); it returns
// the exit status. Returns the exit status.
int runWindowed(const Options& options, const WindowedOptions& window,
                const std::function<int(Session&)>& play);

// `play` for a script: runs it and reports a failed expect as the headless program does.
std::function<int(Session&)> playScript(const std::vector<Command>& commands,
                                        const std::string& scriptName);

}  // namespace player
