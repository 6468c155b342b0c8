/*
 * Checks when the director swaps scenes, what stopping and pausing hold back, and how touches
 * reach design points on a device of another size. Most tests step the fixture's director by hand,
 * one frame being 1/60 s, and read the result from the running scene or from the trace lines
 * collected here. A replacement asked for during a frame waits for that frame's end, so tests run
 * a frame before they look at the new scene. The runner test builds its own application and host
 * instead, and resets the shared director before and after.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Trace.h"
#include "engine/backends/headless/Runner.h"

using namespace eng;

namespace {
// The name given to Layer is what traceName() returns and what the trace writes after "scene".
struct TitleLayer : Layer {
  TitleLayer() : Layer("TitleLayer") {}
};
struct LevelLayer : Layer {
  ~LevelLayer() override { ++destroyed; }
  // Shared by the instances and kept between tests, so a test sets it to zero before it counts.
  static inline int destroyed = 0;
};
}  // namespace

class DirectorTest : public EngineTest {
 protected:
  std::vector<std::string> lines;
  void SetUp() override {
    EngineTest::SetUp();
    // Set after the base set-up, so lines begins with what the test itself causes; one test relies
    // on that for lines[0].
    trace::setSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    // The sink holds this fixture's pointer, so it must go before the fixture does.
    trace::setSink({});
    EngineTest::TearDown();
  }
};

TEST_F(DirectorTest, ReplacingFromACallbackWaitsForTheFrameToEnd) {
  director().replaceScene(Scene::with(std::make_unique<LevelLayer>()));
  // One frame puts the level on screen. The counter is cleared after it, so that it counts the
  // swap under test.
  frames(1);
  LevelLayer::destroyed = 0;
  Node* old = director().runningScene()->children()[0];
  bool sawOldAlive = false;
  old->runAction(act::seq(act::delay(0.1), act::call([&] {
    director().replaceScene(Scene::with(std::make_unique<TitleLayer>()));
    // Still here: the caller's node must survive its own call-back.
    sawOldAlive = old->isRunning();
  }), act::call([&] { old->setPosition(1, 1); })));
  old->scheduleOnce([&](float) { old->setPosition(2, 2); }, 0.1f, "same-frame");
  frames(6);
  EXPECT_TRUE(sawOldAlive);
  EXPECT_EQ(LevelLayer::destroyed, 1);
  EXPECT_EQ(static_cast<Layer*>(director().runningScene()->children()[0])->traceName(), "TitleLayer");
  ASSERT_GE(lines.size(), 2u);
  // One frame before the action and six for its 0.1 s delay: 7 / 60 = 0.117. The swap falls in the
  // very frame that asked for it.
  EXPECT_EQ(lines.back(), "0.117 scene TitleLayer");
}

TEST_F(DirectorTest, StoppedDirectorRunsNothingButTimeMoves) {
  int calls = 0;
  // An interval of 0 means a call per frame.
  node()->schedule([&](float) { ++calls; }, "every", 0);
  director().stopAnimation();
  frames(10);
  EXPECT_EQ(calls, 0);
  director().startAnimation();
  frames(1);
  // One call, not eleven: the ten frames spent stopped are not made up for. The clock did count
  // them, 10 / 60 = 0.167 in the trace.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lines[0], "0.000 engine stop");
  EXPECT_EQ(lines[1], "0.167 engine start");
}

TEST_F(DirectorTest, WinSizeIsTheDesignSizeOnAnyDevice) {
  director().setFrameSize({1080, 1920});
  EXPECT_EQ(director().winSize(), Size(768, 1024));
  EXPECT_EQ(director().frameSize(), Size(1080, 1920));
}

TEST(HeadlessRunner, TapAtDesignPointsOnAScaledDevice) {
  Director::reset();
  struct App : Application {
    bool applicationDidFinishLaunching() override {
      auto* d = Director::get();
      // ExactFit scales the axes separately: on 1080 x 1920, x by 1080 / 768 = 1.40625 and y by
      // 1920 / 1024 = 1.875. The tap below must come back through both to the design point it was
      // given.
      d->setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
      d->runWithScene(Scene::create());
      return true;
    }
    // The director stops and starts through these two hooks, which is how the checks on
    // background() and foreground() see that the runner called them.
    void applicationDidEnterBackground() override { Director::get()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::get()->startAnimation(); }
  };
  HostSettings settings;
  settings.device = {1080, 1920};
  Host host(std::make_unique<App>(), settings);
  headless::Runner runner(host);
  ASSERT_TRUE(runner.launch());
  std::vector<Vec2> seen;
  TouchListener l;
  l.onBegan = [&](const Touch& t) {
    seen.push_back(t.location);
    // Claiming the touch is what brings its end to onEnded, hence two points from one tap.
    return true;
  };
  l.onEnded = [&](const Touch& t) { seen.push_back(t.location); };
  Director::get()->input().addTouchListener(Director::get()->runningScene(), l);
  runner.tap({629, 89});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0].x, 629, 1e-2);
  EXPECT_NEAR(seen[0].y, 89, 1e-2);
  runner.advance(1.0);
  // One second is 60 frames; the count also holds one more.
  EXPECT_EQ(Director::get()->frames(), 61u);
  runner.background();
  EXPECT_FALSE(Director::get()->isAnimating());
  runner.foreground();
  EXPECT_TRUE(Director::get()->isAnimating());
  Director::reset();
}

TEST_F(DirectorTest, AScreenThatCouldNotBeBuiltLeavesTheRunningOneUp) {
  struct Broken : Layer {
    bool init() { return false; }
  };
  Scene* before = director().runningScene();
  director().replaceScene(Scene::with(std::make_unique<TitleLayer>()));
  // build gives null when init fails, so this passes null to replaceScene while the title is still
  // waiting for its frame.
  director().replaceScene(Scene::build<Broken>());  // must not cancel the pending title
  EXPECT_EQ(Scene::build<Broken>(), nullptr);
  frames(1);
  EXPECT_NE(director().runningScene(), before);
  EXPECT_EQ(static_cast<Layer*>(director().runningScene()->children()[0])->traceName(), "TitleLayer");
}

// A scene that starts must run: a pause belongs to the scene it was asked for, so replacing
// that scene, in whichever order the two come within a frame, leaves the new one running. Only
// a pause the new scene asks for itself holds.
TEST_F(DirectorTest, AReplacedSceneNeverStartsPaused) {
  struct Ticking : Layer {
    Ticking() : Layer("Ticking") {}
    void onEnter() override {
      // The base class enters first, then the timer is set, then the pause: a pause asked for here
      // must hold back even the first tick.
      Layer::onEnter();
      schedule([this](float) { ++ticks; }, "tick", 0);
      if (pausesItself) Director::get()->pause();
    }
    int ticks = 0;
    bool pausesItself = false;
  };
  enum Step { Pause, Resume, Replace, NextFrame };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool newScenePauses;
    // What is expected after the steps: true if the new scene ticks, false if it stays paused.
    bool runs;
  } cases[] = {
      {"pause, then replace in the same frame", {Pause, Replace}, false, true},
      {"replace, then pause in the same frame", {Replace, Pause}, false, true},
      {"pause, then replace a frame later", {Pause, NextFrame, Replace}, false, true},
      {"pause; resume, then replace", {Pause, NextFrame, Resume, Replace}, false, true},
      {"pause; replace, then resume", {Pause, NextFrame, Replace, Resume}, false, true},
      {"resume, then pause, then replace", {Resume, Pause, Replace}, false, true},
      {"the new scene pauses as it starts", {Replace}, true, false},
      {"paused, and the new scene pauses too", {Pause, Replace}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh director for each case, so that no pause or scene is left over from the one before.
    // gtest's own SetUp and TearDown still pair up around the loop.
    TearDown();
    SetUp();
    Ticking* ticking = nullptr;
    for (Step s : c.steps) {
      switch (s) {
        case Pause: director().pause(); break;
        case Resume: director().resume(); break;
        case NextFrame: frames(1); break;
        case Replace: {
          auto layer = std::make_unique<Ticking>();
          layer->pausesItself = c.newScenePauses;
          // Taken before the move; from then on the scene owns the layer, and this pointer is good
          // while that scene lives.
          ticking = layer.get();
          director().replaceScene(Scene::with(std::move(layer)));
          break;
        }
      }
    }
    frames(10);
    ASSERT_EQ(director().runningSceneName(), "Ticking");
    EXPECT_EQ(director().isPaused(), !c.runs);
    // Ten frames ran, but the swap may use some up, so 8 ticks are enough. A paused scene must
    // show none at all.
    if (c.runs)
      EXPECT_GE(ticking->ticks, 8);
    else
      EXPECT_EQ(ticking->ticks, 0);
  }
}

// The same from a touch: a handler under a modal pop-up replaces the paused scene.
TEST_F(DirectorTest, ASceneReplacedFromATouchWhileItIsPausedRuns) {
  int ticks = 0;
  // As large as the design space, so the touch at (100, 100) lands on it.
  Node* root = node(768, 1024);
  TouchListener l;
  l.onBegan = [&](const Touch&) {
    auto next = Scene::with(std::make_unique<TitleLayer>());
    // Scheduled before the scene is on screen; the timer has to start with the scene.
    next->schedule([&](float) { ++ticks; }, "tick", 0);
    director().replaceScene(std::move(next));
    return true;
  };
  director().input().addTouchListener(root, std::move(l));
  // The pause holds back timers, not touches: the handler must still be called.
  director().pause();
  director().touchDown({100, 100});
  director().touchUp({100, 100});
  // No frame has run since the touch, yet the new scene is up: outside a frame the replacement
  // does not wait for one. So the five frames below give exactly five ticks.
  EXPECT_EQ(director().runningSceneName(), "TitleLayer");
  EXPECT_FALSE(director().isPaused());
  frames(5);
  EXPECT_EQ(ticks, 5);
}
