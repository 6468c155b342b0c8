#pragma once
// Sound on a real device through SDL_mixer: effects on mixer channels, one tune as music.
//
// Each effect id remembers the channel it got. A channel is reused once its sound ends, so an
// id only reaches its channel while that channel still plays the sound the id started: stopping
// an old id never cuts off a newer sound.
//
// When the audio device cannot be opened (no sound card, a server that is down) the backend
// says so once and stays silent; the game runs on as it would with the sound turned off.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/media/Audio.h"

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng::sdl {

class MixerAudio : public AudioBackend {
 public:
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // False when the device could not be opened (every call is then a no-op).
  bool isOpen() const { return open_; }

  void preloadEffect(const std::string& name, const std::string& path) override;
  void playEffect(unsigned id, const std::string& name, const std::string& path, bool loop,
                  float pitch, float pan, float gain) override;
  void stopEffect(unsigned id) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void resumeAllEffectsExcept(const std::set<unsigned>& keepPaused) override;
  void setEffectsVolume(float v) override;
  void playMusic(const std::string& name, const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float v) override;
  bool musicStillPlaying() const override;

  // What the device does with an id right now (for tests and the --fps line).
  bool isPlaying(unsigned id) const;
  bool isPaused(unsigned id) const;
  // The mixer volume (0..128) of the channel an id plays on, -1 when it plays nowhere.
  int channelVolume(unsigned id) const;
  int loadedEffects() const { return static_cast<int>(chunks_.size()); }
  int musicVolume() const;

 private:
  bool openDevice();  // false, said once, when there is no sound to be had
  Mix_Chunk* chunk(const std::string& path);
  // The channel that still plays what `id` started, or -1.
  int channelOf(unsigned id) const;
  int volumeFor(float gain) const;

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file path; loaded once, kept for the run
  std::vector<std::string> failed_;           // files that did not decode (reported once)
  struct Playing {
    unsigned id = 0;
    Mix_Chunk* chunk = nullptr;
    float gain = 1;
  };
  std::vector<Playing> channels_;  // what each mixer channel was last given
  float effectsVolume_ = 1;
  Mix_Music* music_ = nullptr;
  std::string musicPath_;
  bool musicUnplayable_ = false;  // the tune did not load: nothing to watch
  float musicVolume_ = 1;
};

}  // namespace eng::sdl
