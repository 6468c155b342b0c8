#pragma once
// The game inside the phone library: the one host the Java side drives, made by the native
// init hook. The app may call in from any thread: input and lifecycle calls wait in a queue
// (HostQueue) and the next frame applies them (the background and foreground are applied at
// once, between frames); the game itself (init, frames, drawing) runs under one lock, so only
// one thread at a time is ever inside it.
#include <jni.h>

#include <mutex>
#include <string>

#include "engine/host/Host.h"
#include "engine/host/HostQueue.h"

namespace phone {

// Holds the game for the calling thread while it lives. It holds nothing (false) once the
// library is closing, and when the thread is already inside the game: an app's sound or asset
// reader calling nativeStep back would otherwise wait on itself for ever.
class GameLock {
 public:
  GameLock();
  ~GameLock();
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  explicit operator bool() const { return held_; }
  // The running game's host, or nullptr before the init hook has run (or when it failed).
  eng::Host* game() const;

 private:
  bool held_ = false;
};

// Where input and lifecycle calls wait for the next frame; safe from any thread.
eng::HostQueue& inbox();

// What the app hands over for the games it starts from now on (each takes effect at the next
// init); called with a GameLock held. Null objects and "" go back to none.
void setSound(JNIEnv* env, jobject gameSound);
void setAssetReader(JNIEnv* env, jobject assetReader);
void setLocale(std::string locale);

// Under a GameLock: destroys the running game, if any, then opens and launches a new one with
// the app's sound, asset reader and locale. False (and no game) when the size is not a
// screen's, when no asset can be found or the launch fails.
bool startGame(JNIEnv* env, eng::HostSettings settings);

// The process is exiting or the library is being unloaded: no Java call is made from now on,
// the running game is torn down (when no frame holds it), and every entry point does nothing.
void close();
bool closing();

// Writes one line to the platform's log (Android's log on a phone, stderr elsewhere); never
// to the game's trace, which must read the same on every platform.
void platformLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace phone
