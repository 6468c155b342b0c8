// The window's loop tells its tick how much real time passed, waits included, so what runs on
// real time (an advertisement card that closes after 3 s) sees the time a person sees.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/backends/sdl/FrameLoop.h"
#include "engine/backends/sdl/Window.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

TEST(FrameLoop, TicksAddUpToTheRealTimeOfTheFrames) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  eng::Director::reset();
  std::string error;
  auto window = eng::sdl::Window::open({"corvalis", {768, 1024}, false}, &error);
  if (!window) GTEST_SKIP() << "no window on the dummy video driver: " << error;
  eng::Director* d = eng::Director::get();
  d->setFrameSize({768, 1024});
  d->runWithScene(eng::Scene::create());
  double ticked = 0;
  {
    eng::sdl::FrameLoop loop(*window, {});
    loop.setTick([&](double s) { ticked += s; });
    loop.attach(nullptr);
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < 30; ++i) d->runFrame();  // paced to real time: about half a second
    const double real =
        double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    // Every tick covers the time since the one before, so together they span the run.
    EXPECT_GT(ticked, real * 0.8);
    EXPECT_LE(ticked, real + 0.05);
  }
  window.reset();
  eng::Director::reset();
}
