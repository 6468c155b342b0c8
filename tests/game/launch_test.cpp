// The launch: what the app does in what order, the window it records, and leaving for the
// background (which holds the sound) and coming back.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/GameApp.h"
#include "app/Globals.h"
#include "engine/media/Audio.h"
#include "screens/LoadingScreen.h"

// Checks the launch through the trace, whose lines carry the simulated time and what the game did,
// and through the state the engine and the shared globals hold afterwards. The fixture has already
// booted the game when a test body starts, so the preload test reads the lines that boot left
// behind. The window test boots again on a larger device, and the background test clears the trace
// midway so that only the lines of leaving and returning remain.
class Launch : public GameFixture {};

namespace {
// The sounds the game loads before its first screen, in this order, spelled as the files are
// named (spaces and all).
const char* const kPreloaded[] = {
    "bring2.mp3",
    "amazing.mp3",
    "awesome.mp3",
    "baby_suck_milk.mp3",
    "BB_Cream.mp3",
    "Bp_1.mp3",
    "brush_comb_hair1.mp3",
    "button_press.mp3",
    "cheer.mp3",
    "choosing_item_2.mp3",
    "Clock Treeing.mp3",
    "cream_squeez.mp3",
    "cream.mp3",
    "curtain_effect_sound.mp3",
    "drink_syrup.mp3",
    "drop copy.mp3",
    "Eating.mp3",
    "Entry_SFX.mp3",
    "excellent.mp3",
    "fantastic.mp3",
    "fruit_fly_to_shake.mp3",
    "general_tools_back.mp3",
    "genral_click.mp3",
    "germs_out_2.mp3",
    "great.mp3",
    "hairDryerWorks.mp3",
    "heartbit.mp3",
    "intersect.mp3",
    "item_selection_3.mp3",
    "Oskel_drop.mp3",
    "Oskel_soap_rubbing.mp3",
    "magical_stars.mp3",
    "mixer.mp3",
    "new_bg_sound.mp3",
    "NFF-clock-tick.mp3",
    "open_the_popup.mp3",
    "p3_steam face.mp3",
    "paint_sound.mp3",
    "particals_large.mp3",
    "particle_Small.mp3",
    "perfect.mp3",
    "plate_Come.mp3",
    "pop_up_open 2.mp3",
    "popup_close.mp3",
    "pour_seeds.mp3",
    "powder.mp3",
    "princess_bg.mp3",
    "shower_quor.mp3",
    "spa_massage.mp3",
    "starTouch.mp3",
    "tapbutton.mp3",
    "tool_particle.mp3",
    "towel.mp3",
    "toolPickUp.mp3",
    "Trimmer copy.mp3",
    "welldone.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "NB_Baby_Cry.mp3",
    "crying1.mp3",
    "Noo.mp3",
    "Oho.mp3",
    "no.mp3",
    "Cartoon_snoring.mp3",
    "splash_on_water.mp3",
    "jumping.mp3",
    "fever_check.mp3"};
}  // namespace

TEST_F(Launch, PreloadsEverySoundThenRunsTheLoadingScreenThenAsksForTheBanner) {
  std::vector<std::string> expected;
  // Each expected line is stamped 0.000, so the whole launch has to happen before any simulated
  // time passes.
  for (const char* s : kPreloaded)
    expected.push_back("0.000 sound preload " + eng::trace::quoted(s));
  expected.push_back("0.000 scene Loading_Screen");
  expected.push_back("0.000 ad showBannerAdsTop");
  // Missing files are reported in log lines between these; those are not what is looked at.
  std::vector<std::string> launch;
  for (const auto& l : lines)
    if (l.find(" log ") == std::string::npos) launch.push_back(l);
  // Stops the test here if the trace is too short; the range built next would otherwise run past
  // the end of launch.
  ASSERT_GE(launch.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(launch.begin(), launch.begin() + expected.size()), expected);
  // The comparison above covers only the start of the trace; this count also catches a sound
  // preloaded again later.
  EXPECT_EQ(traceWith("sound preload").size(), std::size(kPreloaded));
  // No music on the loading screen.
  wait(3);
  EXPECT_FALSE(traced("music play"));
}

TEST_F(Launch, RecordsTheDeviceWindowWhileScreensSeeTheDesignSpace) {
  bootDevice(1080, 1920);
  EXPECT_EQ(shared::launchWindow, eng::Size(1080, 1920));
  EXPECT_EQ(shared::launchHeight, 1920);
  EXPECT_EQ(director().winSize(), eng::Size(768, 1024));
  EXPECT_EQ(layer()->contentSize(), eng::Size(768, 1024));
  EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60.0);
  EXPECT_FALSE(director().statsDisplay());
  // The starting balance, before any level has added its ten coins.
  EXPECT_EQ(shared::totalCoins, 100);
}

TEST_F(Launch, BackgroundStopsFramesAndHoldsTheSoundTillTheAppIsBack) {
  wait(1);
  // The loading screen starts no music, so a track is started for the background to hold. Clearing
  // the trace afterwards keeps its own line out of the "music" filter below.
  eng::Audio::get()->playBackgroundMusic("new_bg_sound.mp3", true);
  clearTrace();
  runner().background();
  auto play = [this] { return layerAs<LoadingScreen>()->playButton()->position(); };
  const eng::Vec2 before = play();
  // With these 5 s counted the screen would be at 6 s, when the play button is already on its way
  // down; held, it stays at 1 s. The same wait after the return does reach 6 s.
  wait(5);  // the buttons would be falling by now
  EXPECT_EQ(play(), before);
  EXPECT_TRUE(eng::Audio::get()->inBackground());
  runner().foreground();
  wait(5);
  EXPECT_NE(play(), before);
  std::vector<std::string> lifecycle;
  // "all" picks up both pauseall and resumeall.
  for (const std::string& l : lines)
    if (l.find("engine") != std::string::npos || l.find("all") != std::string::npos ||
        l.find("music") != std::string::npos)
      lifecycle.emplace_back(withoutTime(l));
  // Order matters: frames stop before the sound is held, and the sound is back before frames
  // start.
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"engine stop", "sound pauseall", "music pause",
                                                 "sound resumeall", "music resume",
                                                 "engine start"}));
}
