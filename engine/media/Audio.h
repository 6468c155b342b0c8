#pragma once
// Sound effects and background music, reached through Audio::get(). The facade hands out
// effect ids, writes the trace lines and checks that the file exists; a backend does the
// playing. The default backend is the headless recorder (no sound device); the desktop player
// installs its SDL_mixer backend with Audio::setBackend.
//
// A sound whose file is not on the asset search path is reported once ("sound file not
// found") and not given to the backend, but it still gets an id and a trace line: the game's
// timing and its stored ids then never depend on which files happen to be present.
#include <memory>
#include <string>
#include <set>
#include <unordered_set>
#include <vector>

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // `path` is the file found on the asset search path for `name`.
  virtual void preloadEffect(const std::string& name, const std::string& path) = 0;
  virtual void playEffect(unsigned id, const std::string& name, const std::string& path, bool loop,
                          float pitch, float pan, float gain) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void pauseEffect(unsigned id) = 0;
  virtual void resumeEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  // Resumes every paused effect except `keepPaused`. A backend that can leave those alone
  // overrides this; the fallback pauses them again straight after.
  virtual void resumeAllEffectsExcept(const std::set<unsigned>& keepPaused) {
    resumeAllEffects();
    for (unsigned id : keepPaused) pauseEffect(id);
  }
  virtual void setEffectsVolume(float v) = 0;
  virtual void playMusic(const std::string& name, const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float v) = 0;
  // Whether the device still plays the music (a tune that is not looping ends by itself).
  // Backends that cannot tell return true and leave it to the facade's own state.
  virtual bool musicStillPlaying() const { return true; }
};

// The headless backend: remembers every call as one text line ("play 3 x.mp3 loop").
class RecordingAudioBackend : public AudioBackend {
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

  std::vector<std::string> calls;
};

class Audio {
 public:
  static Audio* get();
  // Replaces the backend (null puts a fresh recorder back). Ids and state are kept.
  static void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* backend() const { return backend_.get(); }
  // Ids start again at 1, state and "already reported" marks are cleared, and the backend is a
  // fresh recorder (tests and a new run of the program).
  static void reset();

  void preloadEffect(const std::string& name);
  // Returns the new effect's id (1, 2, 3, ...; never 0).
  unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1, float pan = 0,
                      float gain = 1);
  void stopEffect(unsigned id);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopAllEffects();
  // Stops every looping effect still playing (each traced as a stop); one-shot effects are
  // left to end by themselves.
  void stopLoopingEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void setEffectsVolume(float v);
  float effectsVolume() const { return effectsVolume_; }

  void playBackgroundMusic(const std::string& name, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // False once stopped or paused, and before any music was started.
  bool isBackgroundMusicPlaying() const;
  void setBackgroundMusicVolume(float v);
  float backgroundMusicVolume() const { return musicVolume_; }
  const std::string& backgroundMusic() const { return music_; }

  // Switched off, effects (or the music) are not played at all: no trace line, nothing for the
  // backend, though an effect still gets its id. Switching the music off stops it; switching
  // it on starts nothing (the game starts its tune again when it next checks). On by default.
  void setEffectsEnabled(bool on) { effectsEnabled_ = on; }
  bool effectsEnabled() const { return effectsEnabled_; }
  void setMusicEnabled(bool on);
  bool musicEnabled() const { return musicEnabled_; }

  // A folder of sounds tried before the bare name ("voices/fr": "voices/fr/great.mp3" plays
  // for "great.mp3" when there is one). The trace keeps the bare name; the backend is given
  // the name of the file it plays. "" for none, the default.
  void setLanguageFolder(std::string folder) { languageFolder_ = std::move(folder); }
  const std::string& languageFolder() const { return languageFolder_; }

  // The app leaves and comes back. Leaving pauses whatever sounds (traced as "sound pauseall"
  // and "music pause"); coming back resumes only that ("sound resumeall", "music resume"):
  // music the game had paused or stopped stays so, and so do effects it had paused itself.
  // What the game asks for while the app is away waits for its return. A second call of
  // either in a row does nothing.
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return background_; }

 private:
  Audio();
  // Finds the file for a sound: `file` is the asset name it is read under (in the language
  // folder when it is there), `path` a file holding it where assets are files.
  bool locate(const std::string& name, std::string& file, std::string& path);

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_set<std::string> missingReported_;
  unsigned nextId_ = 1;
  std::set<unsigned> loops_;  // looping effects not stopped yet
  std::set<unsigned> pausedByGame_;  // effects the game paused one by one and has not resumed
  std::set<unsigned> playedSincePauseAll_;  // started after the game paused every effect
  std::set<unsigned> resumeOnReturn_;  // held one by one for the background
  bool allPausedByGame_ = false;     // the game paused every effect (the exit pop-up)
  bool background_ = false;
  bool effectsHeld_ = false, musicHeld_ = false;  // paused for the background, to resume
  float effectsVolume_ = 1, musicVolume_ = 1;
  std::string music_;
  bool musicPlaying_ = false, musicPaused_ = false;
  bool effectsEnabled_ = true, musicEnabled_ = true;
  std::string languageFolder_;
};

}  // namespace eng
