/*
 * Holds the settings in memory, in g, and passes changes on to the audio engine and the store.
 * restoreAtLaunch fills g and has to run first; after that the getters read only g, while a setter
 * changes g before anything else.
 */
#include "app/ParentSettings.h"

#include <string>

#include "app/Globals.h"
#include "app/Languages.h"
#include "engine/base/Log.h"
#include "engine/media/Audio.h"
#include "engine/media/Store.h"

namespace parents {
namespace {

constexpr int kLevels = 10;  // the chain's
// 1023: bits 0 to 9, one per level, so a stored value with a higher bit is refused.
constexpr int kAllLevels = (1 << kLevels) - 1;
constexpr int kMostCoins = 1'000'000'000;

struct State {
  bool music = true;
  bool sounds = true;
  int voices = -1;
  int deviceLanguage = kEnglish;
  int finished = 0;
};
State g;

// The stored value when there is one and it is in [lo, hi]; else the default (with a log
// line when a value was there but not one the game writes).
int readKey(const char* key, int lo, int hi, int fallback) {
  eng::Store* store = eng::Store::get();
  if (!store->hasKey(key)) return fallback;
  const int v = store->getIntegerForKey(key, fallback);
  if (v >= lo && v <= hi) return v;
  eng::log("store value refused: %s=%d, using %d", key, v, fallback);
  return fallback;
}

void write(const char* key, int value) {
  eng::Store::get()->setIntegerForKey(key, value);
  eng::Store::get()->flush();
}

// Goes through spokenLanguage, so g.voices and g.deviceLanguage must be set before the call.
void applyVoices() { eng::Audio::get()->setLanguageFolder(languages()[spokenLanguage()].folder); }

}  // namespace

void restoreAtLaunch(std::string_view deviceLocale) {
  // Starts from the defaults, so nothing of an earlier boot in this process remains.
  g = State{};
  g.deviceLanguage = languageOfLocale(deviceLocale);
  shared::totalCoins = readKey(kCoinsKey, 0, kMostCoins, shared::totalCoins);
  g.music = readKey(kMusicKey, 0, 1, 1) == 1;
  g.sounds = readKey(kSoundsKey, 0, 1, 1) == 1;
  // The store keeps the choice one higher than g does: 0 becomes -1, the device's language, and 3
  // becomes row 2, French.
  g.voices = readKey(kVoicesKey, 0, kLanguageCount, 0) - 1;
  g.finished = readKey(kFinishedKey, 0, kAllLevels, 0);
  eng::Audio::get()->setMusicEnabled(g.music);
  eng::Audio::get()->setEffectsEnabled(g.sounds);
  applyVoices();
}

bool musicOn() { return g.music; }
bool soundsOn() { return g.sounds; }
int voiceChoice() { return g.voices; }
int spokenLanguage() { return g.voices >= 0 ? g.voices : g.deviceLanguage; }

bool levelFinished(int chainNumber) {
  // The range test comes first because a negative shift is undefined. With g.finished at 5 (binary
  // 101), level 3 gives 5 >> 2 = 1, finished; level 2 gives 2, whose low bit is 0.
  return chainNumber >= 1 && chainNumber <= kLevels && (g.finished >> (chainNumber - 1)) & 1;
}

void setMusicOn(bool on) {
  g.music = on;
  eng::log("parents music %s", on ? "on" : "off");
  eng::Audio::get()->setMusicEnabled(on);
  write(kMusicKey, on ? 1 : 0);
}

void setSoundsOn(bool on) {
  g.sounds = on;
  eng::log("parents sounds %s", on ? "on" : "off");
  // Nothing already sounding goes on (a loop would outlive the switch).
  if (!on) eng::Audio::get()->stopAllEffects();
  eng::Audio::get()->setEffectsEnabled(on);
  write(kSoundsKey, on ? 1 : 0);
}

void setVoiceChoice(int choice) {
  if (choice < -1 || choice >= kLanguageCount) return;
  g.voices = choice;
  eng::log("parents voices %s", choice < 0 ? "device" : languages()[choice].code);
  applyVoices();
  write(kVoicesKey, choice + 1);
}

void forgetFinishedLevels() {
  g.finished = 0;
  eng::log("parents start again");
  write(kFinishedKey, 0);
}

void markLevelFinished(int chainNumber) {
  // A level already marked returns here, so replaying it writes nothing to the store.
  if (chainNumber < 1 || chainNumber > kLevels || levelFinished(chainNumber)) return;
  g.finished |= 1 << (chainNumber - 1);
  eng::Store::get()->setIntegerForKeyQuietly(kFinishedKey, g.finished);
  eng::Store::get()->flush();
}

}  // namespace parents
