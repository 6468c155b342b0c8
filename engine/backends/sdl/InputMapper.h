#pragma once
// Turns the window's events into what a phone would tell the game: one finger (the mouse's
// left button and its motion, or the first finger on a touch screen), the device back key
// (Escape, Backspace and the Android back key), and the app leaving for the background when
// the window loses focus or is minimised, and coming back.
#include <optional>
#include <vector>

#include <SDL_events.h>

#include "engine/backends/sdl/ViewMapping.h"
#include "engine/core/Geometry.h"

namespace eng::sdl {

struct InputEvent {
  enum class Kind {
    Down,  // the finger touches the screen at `device`
    Move,
    Up,
    Cancel,  // the touch is taken away (the app went to the background under the finger)
    Back,    // the device back key, pressed and released
    Background,
    Foreground,
    ToggleFullscreen,
    Quit,
  };
  Kind kind;
  Vec2 device;  // device pixels, top-left origin, y down (touch events only)
  bool operator==(const InputEvent&) const = default;
};

class InputMapper {
 public:
  // What the game hears of one window event (nothing for most of them).
  std::vector<InputEvent> translate(const SDL_Event& e, const ViewMapping& view);

  bool touching() const { return holder_ != Holder::None; }
  bool inBackground() const { return background_; }

 private:
  std::vector<InputEvent> toBackground();
  std::vector<InputEvent> toForeground();

  enum class Holder { None, Mouse, Finger };
  Holder holder_ = Holder::None;
  SDL_FingerID finger_ = 0;
  bool background_ = false;
};

}  // namespace eng::sdl
