// What a test build's Java side may call besides the game's own natives: the natives of
// com.corvalis.phone.NativeQa. The same trace and seeded random source the corvalis program
// offers with --trace and --seed, so a script played from Java can be held against a headless
// run of it. Each holds the game as a frame does, so none lands in the middle of one.
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/Trace.h"
#include "engine/host/Host.h"
#include "engine/media/Random.h"
#include "phone/PhoneGame.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
std::unique_ptr<std::FILE, FileCloser> g_traceFile;

}  // namespace

extern "C" {

// Writes the trace to the file at `path` from now on (replacing it); null or "" turns it off.
JNIEXPORT jboolean JNICALL Java_com_corvalis_phone_NativeQa_nativeTraceTo(JNIEnv* env, jclass,
                                                                         jstring path) {
  phone::GameLock lock;  // never while a frame writes to it
  eng::trace::setSink({});
  g_traceFile.reset();
  if (!path) return JNI_TRUE;
  const char* chars = env->GetStringUTFChars(path, nullptr);
  if (!chars) {
    env->ExceptionClear();
    return JNI_FALSE;
  }
  std::string file(chars);
  env->ReleaseStringUTFChars(path, chars);
  if (file.empty()) return JNI_TRUE;
  g_traceFile.reset(std::fopen(file.c_str(), "w"));
  if (!g_traceFile) {
    phone::platformLog("trace: cannot write %s", file.c_str());
    return JNI_FALSE;
  }
  eng::trace::toStream(g_traceFile.get());
  return JNI_TRUE;
}

// Every random draw follows from `seed` from now on (a negative seed: the system's source).
JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeQa_nativeSeedRandom(JNIEnv*, jclass,
                                                                        jlong seed) {
  phone::GameLock lock;
  if (seed < 0) eng::unseedRandom();
  else eng::seedRandom(static_cast<uint64_t>(seed));
}

// How many games exist: 1 while one runs, never more.
JNIEXPORT jint JNICALL Java_com_corvalis_phone_NativeQa_nativeLiveGames(JNIEnv*, jclass) {
  phone::GameLock lock;
  return eng::Host::liveCount();
}

// The running game's locale, as the app's nativeSetLocale handed it over; null without a game.
JNIEXPORT jstring JNICALL Java_com_corvalis_phone_NativeQa_nativeLocale(JNIEnv* env, jclass) {
  phone::GameLock lock;
  eng::Host* game = lock.game();
  if (!game) return nullptr;
  jstring out = env->NewStringUTF(game->settings().locale.c_str());
  if (!out) env->ExceptionClear();
  return out;
}

}  // extern "C"
