#pragma once
// The game inside the phone library: the one host the Java side drives, made by the native
// init hook. Everything here runs on the app's game thread, the one that calls the natives.
#include "engine/host/Host.h"

namespace phone {

// The running game's host, or nullptr before the init hook has run (or when it failed).
eng::Host* game();
// Destroys the running game, if any, then opens and launches a new one. False (and no game)
// when the size is not a screen's or the launch fails.
bool startGame(eng::HostSettings settings);
// Writes one line to the platform's log (Android's log on a phone, stderr elsewhere); never
// to the game's trace, which must read the same on every platform.
void platformLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace phone
