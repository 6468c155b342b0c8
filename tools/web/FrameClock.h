#pragma once
// The game's clock on a web page: the browser calls back on every frame of the display with
// the time since the last, and the game runs the whole frames of its own (1/60 s) that are
// due by then.
//
// The browser's frames come on the display's beat, 1/60 s apart on most screens, but the
// times it gives are rounded (to 0.1 ms in Chromium, to 1 ms in some browsers) and a little
// early or late. With the clock started on a browser frame, the time owed then hovers around
// a whole game frame, and a browser frame that came 0.05 ms "early" would run nothing and the
// next two: one frame shown in two, for seconds on end. So a game frame runs once no more
// than a quarter of it is still to come; over time the game still runs exactly as many
// frames as the time says.
namespace web {

class FrameClock {
 public:
  static constexpr int kMostFramesATick = 4;
  static constexpr double kEarlyPartOfAFrame = 0.25;

  // The game frames of `frameSeconds` to run for `seconds` more of real time (negative counts
  // as none). After a long stall (a hidden tab, a debugger) the game goes on rather than
  // racing to catch up: at most kMostFramesATick, and the rest of the time is dropped.
  int framesDue(double seconds, double frameSeconds);
  // Starts again from nothing owed (the page was hidden).
  void reset() { owed_ = 0; }

 private:
  double owed_ = 0;  // real time not yet run as frames; down to a quarter frame below none
};

}  // namespace web
