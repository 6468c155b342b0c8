// The window's events as the game hears them: mouse and touch as the one finger, in device
// pixels whatever shape the window has been resized to; the back keys; focus and minimising
// as the app leaving and coming back.
#include <gtest/gtest.h>

#include "engine/backends/sdl/InputMapper.h"
#include "engine/core/Director.h"

using namespace eng;
using namespace eng::sdl;
using K = InputEvent::Kind;

namespace {

// SDL_Event is a union whose members all begin with the type, so setting e.type also sets the type
// seen through e.button. A which of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks one SDL
// made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                      Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}
// Unlike the mouse helpers, x and y are fractions of the window from 0 to 1, as SDL reports
// touches.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event keyDown(SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

}  // namespace

// Traces two steps, window to device and then device to design. In the 900 x 400 window, (225,
// 300) is a quarter across and three quarters down, so device (270, 1440). convertToGL scales that
// to 192 across and 768 down, and turning y upward gives 1024 - 768 = 256.
TEST(InputMapping, MousePixelsOfAResizedWindowLandOnTheDesignPointUnderThem) {
  // A 1080 x 1920 phone shown in windows of other shapes: the device screen is stretched over
  // the whole window, so the window's centre is the device's centre and the design (384, 512).
  struct Case {
    Size window;
    Vec2 click;
    Vec2 design;
  };
  const Case cases[] = {
      {{1080, 1920}, {540, 960}, {384, 512}},
      {{500, 500}, {250, 250}, {384, 512}},
      {{500, 500}, {0, 0}, {0, 1024}},          // top-left corner
      {{500, 500}, {500, 500}, {768, 0}},       // bottom-right corner
      {{900, 400}, {225, 300}, {192, 256}},     // wide window, a quarter in and a quarter up
  };
  Director::reset();
  Director* d = Director::get();
  d->setFrameSize({1080, 1920});
  d->setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
    // Each case presses without releasing, so a shared mapper would still hold the previous touch
    // and ignore the next press.
    InputMapper mapper;
    ViewMapping view{{1080, 1920}, c.window};
    auto down = mapper.translate(mouseButton(SDL_MOUSEBUTTONDOWN, int(c.click.x), int(c.click.y)), view);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].kind, K::Down);
    Vec2 design = d->convertToGL(down[0].device);
    EXPECT_NEAR(design.x, c.design.x, 0.01);
    EXPECT_NEAR(design.y, c.design.y, 0.01);
  }
  Director::reset();
}

TEST(InputMapping, TheMouseIsOneFingerThatOnlyMovesWhileItsLeftButtonIsDown) {
  InputMapper m;
  ViewMapping view{{768, 1024}, {384, 512}};  // half size: window pixels double
  EXPECT_TRUE(m.translate(mouseMotion(10, 10), view).empty()) << "hovering is not touching";
  // The right button must leave no touch behind either, or the left press that follows would not
  // give a Down.
  EXPECT_TRUE(m.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), view).empty());
  EXPECT_EQ(m.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), view),
            (std::vector<InputEvent>{{K::Down, {20, 40}}}));
  EXPECT_EQ(m.translate(mouseMotion(30, 40), view), (std::vector<InputEvent>{{K::Move, {60, 80}}}));
  // The Up carries its own position, (31, 41) doubled, not that of the last Move.
  EXPECT_EQ(m.translate(mouseButton(SDL_MOUSEBUTTONUP, 31, 41), view),
            (std::vector<InputEvent>{{K::Up, {62, 82}}}));
  // Once released, the mapper is back to hovering: motion is ignored and a stray release has no
  // touch to end.
  EXPECT_TRUE(m.translate(mouseMotion(50, 50), view).empty());
  EXPECT_TRUE(m.translate(mouseButton(SDL_MOUSEBUTTONUP, 50, 50), view).empty()) << "no second up";
}

TEST(InputMapping, TouchScreensGiveOneFingerAndNoDoubledMouseTouch) {
  InputMapper m;
  // The window size plays no part for fingers: (0.5, 0.25) of 768 x 1024 is (384, 256). The
  // made-up mouse press at (150, 100) in this 300 x 400 window is that very point, so letting it
  // through would repeat the Down.
  ViewMapping view{{768, 1024}, {300, 400}};
  // Positions come normalised to the window; the device gets its own pixels.
  EXPECT_EQ(m.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), view),
            (std::vector<InputEvent>{{K::Down, {384, 256}}}));
  EXPECT_TRUE(m.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 100, SDL_BUTTON_LEFT,
                                      SDL_TOUCH_MOUSEID), view).empty())
      << "the mouse event SDL makes up from the touch is the same touch";
  // Finger 7 owns the touch until it lifts. Finger 8 is ignored through its down, motion and up,
  // and its up must not end finger 7's touch, which still moves and lifts normally around it.
  EXPECT_TRUE(m.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), view).empty()) << "second finger";
  EXPECT_TRUE(m.translate(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), view).empty());
  EXPECT_TRUE(m.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), view).empty())
      << "a real mouse cannot start a second touch either";
  EXPECT_EQ(m.translate(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), view),
            (std::vector<InputEvent>{{K::Move, {576, 512}}}));
  EXPECT_TRUE(m.translate(finger(SDL_FINGERUP, 8, 0.2f, 0.2f), view).empty());
  EXPECT_EQ(m.translate(finger(SDL_FINGERUP, 7, 0.75f, 0.5f), view),
            (std::vector<InputEvent>{{K::Up, {576, 512}}}));
  EXPECT_FALSE(m.touching());
}

TEST(InputMapping, BackKeysFullScreenAndQuit) {
  struct Case {
    SDL_Event event;
    std::vector<InputEvent> expected;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const Case cases[] = {
      {keyDown(SDLK_ESCAPE), {{K::Back, {}}}},
      {keyDown(SDLK_BACKSPACE), {{K::Back, {}}}},
      {keyDown(SDLK_AC_BACK), {{K::Back, {}}}},
      {keyDown(SDLK_ESCAPE, true), {}},  // a held key presses once
      {keyDown(SDLK_F11), {{K::ToggleFullscreen, {}}}},
      {keyDown(SDLK_a), {}},
      {quit, {{K::Quit, {}}}},
  };
  // The default mapping will do, since none of the expected events carries a position.
  ViewMapping view;
  for (const Case& c : cases) {
    // A fresh mapper for each case keeps one key's state from affecting the next.
    InputMapper m;
    EXPECT_EQ(m.translate(c.event, view), c.expected) << c.event.key.keysym.sym;
  }
}

TEST(InputMapping, LosingTheWindowSendsTheAppAwayOnceAndCancelsAHeldTouch) {
  InputMapper m;
  ViewMapping view;
  // Leaves a touch held on purpose, so that losing the focus has something to cancel.
  ASSERT_EQ(m.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), view).size(), 1u);
  // The order matters: the held touch is cancelled before the app is told it is going away.
  EXPECT_EQ(m.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), view),
            (std::vector<InputEvent>{{K::Cancel, {}}, {K::Background, {}}}));
  // Losing focus and minimising both mean leaving, and a window may report both for one departure.
  // Only the first gives Background; in the same way, Restored gives Foreground below and the
  // focus gain after it gives nothing.
  EXPECT_TRUE(m.translate(windowEvent(SDL_WINDOWEVENT_MINIMIZED), view).empty()) << "already away";
  EXPECT_TRUE(m.translate(mouseButton(SDL_MOUSEBUTTONUP, 5, 5), view).empty())
      << "the cancelled touch does not come up";
  EXPECT_TRUE(m.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), view).empty())
      << "no touches while away";
  EXPECT_EQ(m.translate(windowEvent(SDL_WINDOWEVENT_RESTORED), view),
            (std::vector<InputEvent>{{K::Foreground, {}}}));
  EXPECT_TRUE(m.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), view).empty());
  // Coming back re-armed the mapper, so a new departure is reported again. This time there is no
  // Cancel, because the press made while away never became a touch.
  EXPECT_EQ(m.translate(windowEvent(SDL_WINDOWEVENT_MINIMIZED), view),
            (std::vector<InputEvent>{{K::Background, {}}}));
}
