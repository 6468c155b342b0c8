/*
 * Passes audio calls on to a Java object through JNI. The constructor looks up the method IDs
 * once; after that each audio call packs its arguments as jvalues and goes through one helper,
 * which skips what cannot be reached and clears what Java throws. The path arguments are dropped,
 * so Java gets only names.
 */
#include "phone/JavaSound.h"

#include <iterator>

namespace phone {
namespace {

struct MethodName {
  const char* name;
  const char* signature;
};

// As com.corvalis.phone.GameSound declares them.
constexpr MethodName kMethods[] = {
    {"preloadEffect", "(Ljava/lang/String;)V"},
    {"playEffect", "(ILjava/lang/String;ZFFF)V"},
    {"stopEffect", "(I)V"},
    {"pauseEffect", "(I)V"},
    {"resumeEffect", "(I)V"},
    {"stopAllEffects", "()V"},
    {"pauseAllEffects", "()V"},
    {"resumeAllEffects", "()V"},
    {"setEffectsVolume", "(F)V"},
    {"playMusic", "(Ljava/lang/String;Z)V"},
    {"stopMusic", "()V"},
    {"pauseMusic", "()V"},
    {"resumeMusic", "()V"},
    {"setMusicVolume", "(F)V"},
};

// Each argument as the jvalue Java's method reads.
jvalue javaArg(unsigned v) { jvalue j; j.i = static_cast<jint>(v); return j; }
jvalue javaArg(float v) { jvalue j; j.f = v; return j; }
jvalue javaArg(bool v) { jvalue j; j.z = v ? JNI_TRUE : JNI_FALSE; return j; }
// Without this overload a jstring, being a pointer, would convert to bool and reach Java as a
// boolean.
jvalue javaArg(jstring v) { jvalue j; j.l = v; return j; }

}  // namespace

JavaSound::JavaSound(JNIEnv* env, jobject gameSound) : sound_(env, gameSound, "sound") {
  // Checks the count, not the order. A Method value indexes both kMethods and methods_, so a new
  // method needs the same position in the enum and the table.
  static_assert(std::size(kMethods) == kMethodCount);
  for (int m = 0; m < kMethodCount; ++m)
    methods_[m] = sound_.method(env, kMethods[m].name, kMethods[m].signature);
}

void JavaSound::call(Method m, std::initializer_list<jvalue> args) {
  JNIEnv* env = sound_.env();
  // A method the app's class lacks has a null ID: that call is skipped and the others still work.
  if (!env || !methods_[m]) return;
  env->CallVoidMethodA(sound_.object(), methods_[m], args.begin());
  sound_.failed(env, kMethods[m].name);
}

void JavaSound::preloadEffect(const std::string& name, const std::string&) {
  JNIEnv* env = sound_.env();
  if (!env) return;
  JavaString n(env, name);
  call(kPreload, {javaArg(n.get())});
}

void JavaSound::playEffect(unsigned id, const std::string& name, const std::string&, bool loop,
                           float pitch, float pan, float gain) {
  JNIEnv* env = sound_.env();
  if (!env) return;
  JavaString n(env, name);
  // JNI does not check the arguments against the signature, so their order and types must follow
  // it: int, String, boolean, then three floats. n must live until the call returns.
  call(kPlay, {javaArg(id), javaArg(n.get()), javaArg(loop), javaArg(pitch), javaArg(pan),
               javaArg(gain)});
}

void JavaSound::stopEffect(unsigned id) { call(kStop, {javaArg(id)}); }
void JavaSound::pauseEffect(unsigned id) { call(kPause, {javaArg(id)}); }
void JavaSound::resumeEffect(unsigned id) { call(kResume, {javaArg(id)}); }
void JavaSound::stopAllEffects() { call(kStopAll, {}); }
void JavaSound::pauseAllEffects() { call(kPauseAll, {}); }
void JavaSound::resumeAllEffects() { call(kResumeAll, {}); }
void JavaSound::setEffectsVolume(float v) { call(kVolume, {javaArg(v)}); }

void JavaSound::playMusic(const std::string& name, const std::string&, bool loop) {
  JNIEnv* env = sound_.env();
  if (!env) return;
  JavaString n(env, name);
  call(kMusicPlay, {javaArg(n.get()), javaArg(loop)});
}

void JavaSound::stopMusic() { call(kMusicStop, {}); }
void JavaSound::pauseMusic() { call(kMusicPause, {}); }
void JavaSound::resumeMusic() { call(kMusicResume, {}); }
void JavaSound::setMusicVolume(float v) { call(kMusicVolume, {javaArg(v)}); }

}  // namespace phone
