// What a test build's Java side may call besides the game's own natives: the natives of
// com.corvalis.phone.NativeQa. The same trace and seeded random source the corvalis program
// offers with --trace and --seed, so a script played from Java can be held against a headless
// run of it.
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
  if (seed < 0) eng::unseedRandom();
  else eng::seedRandom(static_cast<uint64_t>(seed));
}

// How many games exist: 1 while one runs, never more.
JNIEXPORT jint JNICALL Java_com_corvalis_phone_NativeQa_nativeLiveGames(JNIEnv*, jclass) {
  return eng::Host::liveCount();
}

}  // extern "C"
