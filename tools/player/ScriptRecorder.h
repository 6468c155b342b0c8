#pragma once
// Writes down a run as an input script, so that the run can be played again exactly: the
// touches, the back key, the app leaving and coming back, the banner and icon answers, with
// the frames between them as waits. Everything the game hears goes through here, and the
// game hears it only as the script will say it (a point exactly as it is written, an up at
// the last point), so the replay gives the game the very same input, frame for frame.
//
// Each line is written and flushed as it happens, not saved at the end: a recording is most
// wanted when the run crashed, and then every line up to the crash is in the file (a line is
// one write, so it is there whole or not at all). The end line says the run ended normally.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Geometry.h"

namespace player {

class Session;

class ScriptRecorder {
 public:
  // Without open() it only passes the input on (how an unrecorded script plays).
  explicit ScriptRecorder(Session& session);
  ~ScriptRecorder();
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

  // Creates FILE (replacing one there), before the run starts; false with why.
  bool create(const std::string& path, std::string& error);
  // Once the game has launched: writes the header (how to replay it, the session's seed,
  // device and banner, a check of the starting coin total); the recording runs from here.
  void start();
  bool recording() const { return file_ != nullptr; }

  // The input, in design points as the script runner speaks; each is written (after a wait
  // for the frames run since the line before) and then passed to the game.
  void down(eng::Vec2 design);
  void move(eng::Vec2 design);
  void up();
  // An up where the finger left the screen: a move there first when that is not the last
  // point, since a script's up is always at the last point.
  void upAt(eng::Vec2 design);
  void back();
  void background();
  void foreground();
  void banner(int px);
  void icon(bool loaded);

  // Frames pass (written as waits only when something follows, or at finish()).
  void frames(int n);
  void advance(double seconds);
  void tap(eng::Vec2 design);  // down, one frame, up

  // The wait to the end of the run and the end line; the file is flushed to the disk and
  // closed. Nothing more is recorded after it.
  void finish();

  // A seed for a recorded run that was given none: a recording replays the same random
  // draws only with a seed it can write down.
  static uint32_t chooseSeed();

  // The text of a coordinate that reads back as exactly this float.
  static std::string coordinate(float v);
  // The text of a wait of `frames` frames that a script reads back as exactly that many.
  static std::string waitSeconds(long long frames, double interval);

 private:
  long long frameNow() const;
  void write(const std::string& line);

  Session& session_;
  std::FILE* file_ = nullptr;
  long long lastFrame_ = 0;
  eng::Vec2 last_;
};

}  // namespace player
