#pragma once
// What a parent sets in the parents' corner and what the game keeps of a child's play, all in
// the store: the music and sound switches, the voices' language, the finished levels, and the
// coin total. Read back at launch; a stored value that is not one the game writes is refused
// with a log line and the default used instead.
#include <string_view>

namespace parents {

inline constexpr const char* kCoinsKey = "TotalGameCoin";
inline constexpr const char* kMusicKey = "MusicOn";           // 1 on (default), 0 off
inline constexpr const char* kSoundsKey = "SoundsOn";         // 1 on (default), 0 off
inline constexpr const char* kVoicesKey = "VoiceLanguage";    // 0 the device's (default), else
                                                              // 1 + an index of languages()
inline constexpr const char* kFinishedKey = "FinishedLevels";  // bit k-1 set: chain level k

// Reads the store (nothing is written, so a fresh data folder traces as before) and applies
// it: the coin total, the audio switches, the voices' folder for this device's locale.
void restoreAtLaunch(std::string_view deviceLocale);

bool musicOn();
bool soundsOn();
// -1: follow the device; else an index of languages().
int voiceChoice();
// The language the voices speak now (the choice, or the device's).
int spokenLanguage();
bool levelFinished(int chainNumber);

// Each change is applied at once, written, flushed, and logged ("parents music off").
void setMusicOn(bool on);
void setSoundsOn(bool on);
void setVoiceChoice(int choice);
// "Start again": every finished level is forgotten.
void forgetFinishedLevels();

// The celebration of a level was reached. Kept without a trace line: a level's trace is the
// same whether or not its sticker was already there.
void markLevelFinished(int chainNumber);

}  // namespace parents
