// The monkey's checks on the real game: what must be a finding on any screen is one, and the
// pop-up's own pause is not.
#include "GameFixture.h"
#include "app/Globals.h"
#include "engine/base/Trace.h"
#include "tools/monkey/Monkey.h"

namespace {
// A screen that pauses the engine as it starts and offers nothing to resume it.
struct PausingScreen : eng::Layer {
  PausingScreen() : eng::Layer("Pausing_Screen") {}
  void onEnter() override {
    eng::Layer::onEnter();
    eng::Director::get()->pause();
  }
};
}  // namespace

class MonkeyWatch : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openLevel(2);
    wait(2);
    eng::trace::setSink([this](std::string_view l) { watch.traceLine(l); });
  }
  std::string check() { return watch.check(sceneName()); }
  monkey::Watch watch;
};

TEST_F(MonkeyWatch, AScreenThatStartsPausedWithNoPopUpIsAFindingAtOnce) {
  ASSERT_EQ(check(), "");
  show(eng::Scene::with(std::make_unique<PausingScreen>()));
  EXPECT_EQ(check(), "a screen started paused with no exit pop-up on it: Pausing_Screen");
}

TEST_F(MonkeyWatch, APopUpCountedOpenWithNoneOnTheScreenIsAFinding) {
  shared::exitPopUpOpen = true;  // as a pop-up that went with its screen once left it
  EXPECT_EQ(check(), "an exit pop-up counted open with none on MakeUp_View");
}

TEST_F(MonkeyWatch, ThePopUpsPauseAndAScreenReplacedUnderItAreNoFinding) {
  back();
  ASSERT_TRUE(shared::exitPopUpOpen);
  wait(3);
  EXPECT_EQ(check(), "") << "paused under its pop-up";
  openLevel(3);  // replaced under the open pop-up
  wait(3);
  EXPECT_EQ(check(), "");
  EXPECT_FALSE(director().isPaused());
}
