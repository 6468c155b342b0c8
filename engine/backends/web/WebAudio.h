#pragma once
// Sound in a web page: every effect and the music through the browser's Web Audio, which
// decodes MP3 itself, so the page carries no decoder of its own. The bytes come through the
// asset source like every other asset. Browsers keep a page silent until the person touches
// it: until then one-shot effects are dropped (a burst of stale sounds at the first touch
// would be worse than silence) while looping ones and the music start once sound is allowed.
// The JavaScript half is WebAudio.js, which the page loads with the program.
#include <string>
#include <unordered_set>

#include "engine/media/Audio.h"

namespace eng::web {

class WebAudio : public AudioBackend {
 public:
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
  bool musicStillPlaying() const override;

 private:
  // Hands the file's bytes to the page for decoding, once per name.
  bool load(const std::string& name);
  std::unordered_set<std::string> loaded_;
};

}  // namespace eng::web
