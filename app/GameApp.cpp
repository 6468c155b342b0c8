#include "app/GameApp.h"

#include <array>

#include "app/Globals.h"
#include "app/ParentSettings.h"
#include "app/Pexora.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"

namespace {

// ViewScale.cpp and the icon scaling in Pexora.cpp repeat 768 and 1024 as literals, so a change
// here has to be made there too.
constexpr eng::Size kDesignSize{768, 1024};

// Every effect the game plays, loaded up front so the first play of each is not late. A sound
// played but not listed here ("button_tap.mp3") is loaded when first played.
constexpr std::array<const char*, 67> kPreloadedSounds{
    "bring2.mp3", "amazing.mp3", "awesome.mp3", "baby_suck_milk.mp3", "BB_Cream.mp3", "Bp_1.mp3",
    "brush_comb_hair1.mp3", "button_press.mp3", "cheer.mp3", "choosing_item_2.mp3",
    "Clock Treeing.mp3", "cream_squeez.mp3", "cream.mp3", "curtain_effect_sound.mp3",
    "drink_syrup.mp3", "drop copy.mp3", "Eating.mp3", "Entry_SFX.mp3", "excellent.mp3",
    "fantastic.mp3", "fruit_fly_to_shake.mp3", "general_tools_back.mp3", "genral_click.mp3",
    "germs_out_2.mp3", "great.mp3", "hairDryerWorks.mp3", "heartbit.mp3", "intersect.mp3",
    "item_selection_3.mp3", "Oskel_drop.mp3", "Oskel_soap_rubbing.mp3", "magical_stars.mp3",
    "mixer.mp3", "new_bg_sound.mp3", "NFF-clock-tick.mp3", "open_the_popup.mp3",
    "p3_steam face.mp3", "paint_sound.mp3", "particals_large.mp3", "particle_Small.mp3",
    "perfect.mp3", "plate_Come.mp3", "pop_up_open 2.mp3", "popup_close.mp3", "pour_seeds.mp3",
    "powder.mp3", "princess_bg.mp3", "shower_quor.mp3", "spa_massage.mp3", "starTouch.mp3",
    "tapbutton.mp3", "tool_particle.mp3", "towel.mp3", "toolPickUp.mp3", "Trimmer copy.mp3",
    "welldone.mp3", "you_are_very_telented.mp3", "you_have_got_skills.mp3", "NB_Baby_Cry.mp3",
    "crying1.mp3", "Noo.mp3", "Oho.mp3", "no.mp3", "Cartoon_snoring.mp3", "splash_on_water.mp3",
    "jumping.mp3", "fever_check.mp3",
};

}  // namespace

std::span<const char* const> GameApp::preloadedSounds() { return kPreloadedSounds; }

void GameApp::initContextAttributes(eng::ContextAttributes& attrs) {
  // Starts from the defaults, so a field not set below doesn't keep what the caller had in it.
  attrs = eng::ContextAttributes{};
  attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
  attrs.depth = 24;
  attrs.stencil = 8;
  attrs.multisamples = 0;
}

bool GameApp::applicationDidFinishLaunching() {
  eng::Director* director = eng::Director::get();
  if (director->title().empty()) director->setTitle("corvalis");

  // The window in device pixels, read before the design resolution hides it.
  shared::launchWindow = director->frameSize();
  shared::launchHeight = shared::launchWindow.height;
  Pexora::setWindowPixels(shared::launchWindow.width, shared::launchWindow.height);

  // Every screen sees a 768 x 1024 window, stretched to the device without borders.
  director->setDesignResolution(kDesignSize, eng::ResolutionPolicy::ExactFit);
  director->setStatsDisplay(false);
  director->setAnimationInterval(1.0 / 60.0);

  // What a parent set and what the child did last time, before any sound is looked for.
  parents::restoreAtLaunch(shared::deviceLocale);

  for (const char* sound : kPreloadedSounds) eng::Audio::get()->preloadEffect(sound);

  if (firstScreen_) director->runWithScene(firstScreen_());
  Pexora::showBannerAdsTop();
  return true;
}

void GameApp::applicationDidEnterBackground() { eng::Director::get()->stopAnimation(); }

void GameApp::applicationWillEnterForeground() { eng::Director::get()->startAnimation(); }
