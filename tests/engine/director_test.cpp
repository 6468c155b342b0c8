#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Trace.h"
#include "engine/backends/headless/Runner.h"

using namespace eng;

namespace {
struct TitleLayer : Layer {
  TitleLayer() : Layer("TitleLayer") {}
};
struct LevelLayer : Layer {
  ~LevelLayer() override { ++destroyed; }
  static inline int destroyed = 0;
};
}  // namespace

class DirectorTest : public EngineTest {
 protected:
  std::vector<std::string> lines;
  void SetUp() override {
    EngineTest::SetUp();
    trace::setSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    trace::setSink({});
    EngineTest::TearDown();
  }
};

TEST_F(DirectorTest, ReplacingFromACallbackWaitsForTheFrameToEnd) {
  director().replaceScene(Scene::with(std::make_unique<LevelLayer>()));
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
  EXPECT_EQ(lines.back(), "0.117 scene TitleLayer");
}

TEST_F(DirectorTest, StoppedDirectorRunsNothingButTimeMoves) {
  int calls = 0;
  node()->schedule([&](float) { ++calls; }, "every", 0);
  director().stopAnimation();
  frames(10);
  EXPECT_EQ(calls, 0);
  director().startAnimation();
  frames(1);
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
      d->setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
      d->runWithScene(Scene::create());
      return true;
    }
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
    return true;
  };
  l.onEnded = [&](const Touch& t) { seen.push_back(t.location); };
  Director::get()->input().addTouchListener(Director::get()->runningScene(), l);
  runner.tap({629, 89});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0].x, 629, 1e-2);
  EXPECT_NEAR(seen[0].y, 89, 1e-2);
  runner.advance(1.0);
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
  director().replaceScene(Scene::build<Broken>());  // must not cancel the pending title
  EXPECT_EQ(Scene::build<Broken>(), nullptr);
  frames(1);
  EXPECT_NE(director().runningScene(), before);
  EXPECT_EQ(static_cast<Layer*>(director().runningScene()->children()[0])->traceName(), "TitleLayer");
}
