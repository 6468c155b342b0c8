#include "engine/backends/sdl/InputMapper.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace eng::sdl {
namespace {
using K = InputEvent::Kind;

bool isBackKey(SDL_Keycode k) {
  return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}
}  // namespace

std::vector<InputEvent> InputMapper::toBackground() {
  if (background_) return {};
  background_ = true;
  std::vector<InputEvent> out;
  // A finger held down while the app leaves never comes up; the game must not wait for it.
  if (holder_ != Holder::None) out.push_back({K::Cancel, {}});
  holder_ = Holder::None;
  out.push_back({K::Background, {}});
  return out;
}

std::vector<InputEvent> InputMapper::toForeground() {
  if (!background_) return {};
  background_ = false;
  return {{K::Foreground, {}}};
}

std::vector<InputEvent> InputMapper::translate(const SDL_Event& e, const ViewMapping& view) {
  switch (e.type) {
    case SDL_QUIT:
      return {{K::Quit, {}}};

    case SDL_KEYDOWN:
      if (e.key.repeat) return {};  // a held key is one press
      if (isBackKey(e.key.keysym.sym)) return {{K::Back, {}}};
      if (e.key.keysym.sym == SDLK_F11) return {{K::ToggleFullscreen, {}}};
      return {};

    // The mouse is the finger. Mouse events that SDL makes up from touches are left out: the
    // touches themselves come as finger events.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID ||
          holder_ != Holder::None || background_)
        return {};
      holder_ = Holder::Mouse;
      return {{K::Down, view.toDevice({float(e.button.x), float(e.button.y)})}};
    case SDL_MOUSEMOTION:
      if (holder_ != Holder::Mouse || e.motion.which == SDL_TOUCH_MOUSEID) return {};
      return {{K::Move, view.toDevice({float(e.motion.x), float(e.motion.y)})}};
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || holder_ != Holder::Mouse ||
          e.button.which == SDL_TOUCH_MOUSEID)
        return {};
      holder_ = Holder::None;
      return {{K::Up, view.toDevice({float(e.button.x), float(e.button.y)})}};

    // Touch screens: the first finger down is the touch; others are ignored until it lifts,
    // since the game follows one touch at a time. Positions come normalised to the window.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 at{e.tfinger.x * view.device.width, e.tfinger.y * view.device.height};
      if (e.type == SDL_FINGERDOWN) {
        if (holder_ != Holder::None || background_) return {};
        holder_ = Holder::Finger;
        finger_ = e.tfinger.fingerId;
        return {{K::Down, at}};
      }
      if (holder_ != Holder::Finger || e.tfinger.fingerId != finger_) return {};
      if (e.type == SDL_FINGERMOTION) return {{K::Move, at}};
      holder_ = Holder::None;
      return {{K::Up, at}};
    }

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return toBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          return toForeground();
        default:
          return {};
      }
    case SDL_APP_WILLENTERBACKGROUND:
      return toBackground();
    case SDL_APP_DIDENTERFOREGROUND:
      return toForeground();
    default:
      return {};
  }
}

}  // namespace eng::sdl
