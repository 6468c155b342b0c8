// The doctor's level played sloppily: every tool let go away from its target goes home (with
// its own return sound or none), can be taken again half a second later and brings its hint
// back; the back key, the exit pop-up's "no" and a trip to the background mid-step leave a
// level that still finishes; leaving it stops what it had running.
#include <functional>

#include "DoctorFixture.h"
#include "app/Globals.h"

namespace {
constexpr float kLetGoX = 120, kLetGoY = 860;  // on no target of any step
constexpr eng::Vec2 kNoButton{636, 80}, kYesButton{132, 80}, kMenuButton{197, 951};
}  // namespace

TEST_F(Doctor, EveryToolLetGoAwayFromItsTargetGoesHomeAndItsHintComesBack) {
  struct Case {
    const char* tool;
    int step;
    std::function<const Tool&(DoctorLevel*)> of;
    bool returnSound;
    eng::Vec2 hintFrom;
    std::function<void()> finish;  // the step done properly afterwards
  };
  const eng::Vec2 tray{665, 47}, beside{715, 181};
  const Case cases[] = {
      {"towel", 1, [](DoctorLevel* l) -> const Tool& { return l->towelTool(); }, true, tray,
       [this] { wipeDrops(); }},
      {"ear tool", 3, [](DoctorLevel* l) -> const Tool& { return l->earTool(); }, true, tray,
       [this] { cleanEar(); }},
      {"magnifier", 4, [](DoctorLevel* l) -> const Tool& { return l->magnifierTool(); }, false,
       tray, [this] { magnify(); }},
      {"drop bottle", 5, [](DoctorLevel* l) -> const Tool& { return l->bottleTool(); }, true,
       beside, [this] { giveEyeDrops(); }},
      {"stethoscope", 6, [](DoctorLevel* l) -> const Tool& { return l->stethoscopeTool(); },
       false, tray, [this] { listen(); }},
      {"light", 7, [](DoctorLevel* l) -> const Tool& { return l->lightTool(); }, false, tray,
       [this] { lightNose(); }},
      {"plucker", 8, [](DoctorLevel* l) -> const Tool& { return l->pluckerTool(); }, false, tray,
       [this] { pluckAll(); }},
      {"stick", 9, [](DoctorLevel* l) -> const Tool& { return l->stickTool(); }, true, tray,
       [this] { cleanNose(); }},
      {"trimmer", 10, [](DoctorLevel* l) -> const Tool& { return l->trimmerTool(); }, true, tray,
       [this] { trimHairs(); }},
      {"syrup", 11, [](DoctorLevel* l) -> const Tool& { return l->syrupTool(); }, false, tray,
       [this] { giveSyrup(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    restart();
    reach(c.step);
    const Tool& tool = c.of(doc());
    ASSERT_EQ(tool.state, tool.ready);
    clearTrace();
    const eng::Vec2 home = letGoAway(tool, tool.selfButton() ? tool.inHand->position()
                                                             : tool.button->position(),
                                     {kLetGoX, kLetGoY});
    EXPECT_EQ(count("general_tools_back.mp3"), c.returnSound ? 1 : 0);
    EXPECT_EQ(doc()->step(), c.step);
    // Out of reach while it flies home.
    tap(home.x, home.y);
    EXPECT_EQ(tool.state, tool.parking);
    wait(0.5 + kFrame);
    expectBackHome(tool, home);
    // The hint of the step starts again from where it began.
    EXPECT_TRUE(doc()->hintHand()->isVisible());
    EXPECT_LT(doc()->hintHand()->position().distance(c.hintFrom), 25);
    // Taken again, the step finishes.
    c.finish();
    EXPECT_EQ(doc()->step(), c.step == 8 ? 9 : c.step + 1);
  }
}

TEST_F(Doctor, TheBackKeyNoAndTheBackgroundMidStepLeaveALevelThatStillFinishes) {
  // The towel half-way when the app goes to the background and back.
  down(kSlotX, kSlotY);
  rubOn(393, 450, 100);
  runner().background();
  wait(1);
  runner().foreground();
  rubOn(393, 450, 100);
  up();
  wait(0.6);
  EXPECT_EQ(doc()->towelTool().state, 0);
  wipeDrops();
  EXPECT_EQ(doc()->step(), 2);
  openEar();

  // The ear tool in hand when the back key opens the exit pop-up; the finger lifts while it
  // is open, then "no".
  down(kSlotX, kSlotY);
  rubOn(430, 420, 100);
  back();
  wait(0.2);
  EXPECT_TRUE(shared::exitPopUpOpen);
  up();
  tap(kNoButton.x, kNoButton.y);
  EXPECT_FALSE(shared::exitPopUpOpen);
  wait(0.6);
  EXPECT_EQ(doc()->earTool().state, DoctorLevel::kEarToolReady);
  EXPECT_FALSE(doc()->earTool().inHand->isVisible());
  cleanEar();  // the bar kept what was rubbed: fewer rubs end it
  EXPECT_EQ(doc()->step(), 4);

  magnify();
  giveEyeDrops();
  listen();
  lightNose();
  // A germ in the plucker when the back key opens the pop-up: let go, "no", and the germ is
  // back where it sat; then the menu button's pop-up and "no" between two germs.
  down(kSlotX, kSlotY);
  eng::Vec2 f = fingerOnGerm(2);
  move(f.x, f.y);
  ASSERT_EQ(doc()->caughtGerm(), 2);
  back();
  wait(0.2);
  up();
  tap(kNoButton.x, kNoButton.y);
  wait(0.6);
  tap(kMenuButton.x, kMenuButton.y);
  wait(0.5);  // the button's press plays first
  EXPECT_TRUE(shared::exitPopUpOpen);
  tap(kNoButton.x, kNoButton.y);
  wait(0.2);
  EXPECT_EQ(doc()->nose().germ(2)->scale(), 1);
  EXPECT_EQ(doc()->pluckerTool().state, 0);
  pluckAll();
  cleanNose();
  trimHairs();
  giveSyrup();
  weigh();
  measure();
  EXPECT_EQ(count("cheer.mp3"), 1);
  EXPECT_EQ(shared::levelNumber, 8);
}

TEST_F(Doctor, LeavingMidWeighingStopsTheSoundsAndTheCount) {
  reach(12);
  tap(kSlotX, kSlotY);
  wait(2.5);  // the display is counting
  ASSERT_GT(count("fever_check.mp3"), 0);
  tap(kMenuButton.x, kMenuButton.y);
  wait(0.5);  // the button's press plays first
  clearTrace();
  tap(kYesButton.x, kYesButton.y);
  wait(0.5);
  EXPECT_EQ(sceneName(), "levelScreen");
  EXPECT_TRUE(traced("sound stopall"));
  wait(5);
  EXPECT_EQ(count("fever_check.mp3"), 0);
  EXPECT_EQ(count("jumping.mp3"), 0);
  EXPECT_FALSE(traced("particals_large.mp3"));
}

// Taken as it slides in, before it has come to rest: a tray tool goes home to the tray slot,
// and the drop bottle, its own button, stays under the finger and goes back to its spot beside
// the tray, not to wherever the finger caught it.
TEST_F(Doctor, AToolTakenWhileItSlidesInGoesHomeToWhereItWasSlidingTo) {
  struct Case {
    const char* tool;
    std::function<void()> upTo;
    std::function<const Tool&(DoctorLevel*)> of;
    eng::Vec2 home;
  };
  const Case cases[] = {
      {"towel", [this] { boot(); openLevel(8); wait(1.0); },
       [](DoctorLevel* l) -> const Tool& { return l->towelTool(); }, kSlot},
      {"drop bottle", [this] { restart(); reach(4); drag(kSlotX, kSlotY, 508, 501); },
       [](DoctorLevel* l) -> const Tool& { return l->bottleTool(); }, {673, 137}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    c.upTo();
    const Tool& t = c.of(doc());
    const eng::Node* caught = t.selfButton() ? t.inHand : t.button;
    for (int i = 0; i < 300 && caught->position().x > 740; ++i) frames(1);
    ASSERT_NEAR(caught->position().x, 720, 25) << "on screen, still sliding";
    down(caught->position().x, caught->position().y);
    frames(1);
    ASSERT_EQ(t.state, t.held);
    move(300, 300);
    frames(2);
    EXPECT_TRUE(near(t.inHand->position(), {300, 300})) << "under the finger";
    up();
    wait(1.0);
    EXPECT_TRUE(near(t.inHand->position(), c.home))
        << "home at " << t.inHand->position().x << ", " << t.inHand->position().y;
  }
}

// Where the hint hand leads the child is where each tool does its work: every tool of the
// tray, carried from where it waits to the end of its own hint (read from the level), does its
// work there. (The plucker's work is caught germs on the plate: its own tests.)
TEST_F(Doctor, EveryToolReachesItsTargetAtTheEndOfItsHint) {
  struct Case {
    const char* tool;
    int step;
    std::function<const Tool&(DoctorLevel*)> of;
  };
  const Case cases[] = {
      {"towel", 1, [](DoctorLevel* l) -> const Tool& { return l->towelTool(); }},
      {"ear tool", 3, [](DoctorLevel* l) -> const Tool& { return l->earTool(); }},
      {"magnifier", 4, [](DoctorLevel* l) -> const Tool& { return l->magnifierTool(); }},
      {"drop bottle", 5, [](DoctorLevel* l) -> const Tool& { return l->bottleTool(); }},
      {"stethoscope", 6, [](DoctorLevel* l) -> const Tool& { return l->stethoscopeTool(); }},
      {"light", 7, [](DoctorLevel* l) -> const Tool& { return l->lightTool(); }},
      {"stick", 9, [](DoctorLevel* l) -> const Tool& { return l->stickTool(); }},
      {"trimmer", 10, [](DoctorLevel* l) -> const Tool& { return l->trimmerTool(); }},
      {"syrup", 11, [](DoctorLevel* l) -> const Tool& { return l->syrupTool(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    restart();
    reach(c.step);
    const Tool& tool = c.of(doc());
    const eng::Vec2 home = tool.selfButton() ? tool.inHand->position() : tool.button->position();
    const eng::Vec2 end = doc()->hintEnd(tool.hint);
    down(home.x, home.y);
    ASSERT_EQ(tool.state, tool.held);
    expectWorksAtHintEnd(tool, end, [&] { return bar(); });
  }
}
