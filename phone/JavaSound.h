#pragma once
// The game's sound on a phone: every call the engine's audio makes goes to the app's
// com.corvalis.phone.GameSound (phone/java), which plays it with the device's sound pool and
// media player. The calls are the ones the trace shows ("sound play", "music pause", ...), in
// the same order, on the frame's thread.
#include <jni.h>

#include <initializer_list>

#include "engine/media/Audio.h"
#include "phone/JavaObject.h"

namespace phone {

class JavaSound final : public eng::AudioBackend {
 public:
  JavaSound(JNIEnv* env, jobject gameSound);

  void preloadEffect(const std::string& name, const std::string& path) override;
  void playEffect(unsigned id, const std::string& name, const std::string& path, bool loop,
                  float pitch, float pan, float gain) override;
  void stopEffect(unsigned id) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float v) override;
  void playMusic(const std::string& name, const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float v) override;

 private:
  // The methods of the GameSound interface, in the order they are declared there.
  enum Method {
    kPreload, kPlay, kStop, kPause, kResume, kStopAll, kPauseAll, kResumeAll, kVolume,
    kMusicPlay, kMusicStop, kMusicPause, kMusicResume, kMusicVolume, kMethodCount
  };
  void call(Method m, std::initializer_list<jvalue> args);

  JavaObject sound_;
  jmethodID methods_[kMethodCount] = {};
};

}  // namespace phone
