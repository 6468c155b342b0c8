#include "engine/backends/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace eng::sdl {
namespace {

// Enough for every sound one screen plays at once; grown when a busy level asks for more.
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;

int mixerVolume(float v) {
  // The game asks for volumes above 1 (1.2); the mixer cannot go louder than full.
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// Sound libraries below SDL (ALSA above all) print their own lines for every device they try
// and fail on; a machine without a sound card would show a screenful before our one line. The
// error stream is quiet while the device opens, and what went wrong is said once after.
class QuietErrors {
 public:
  QuietErrors() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietErrors() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

MixerAudio::MixerAudio() {
  if (!openDevice()) return;
  open_ = true;
  channels_.resize(Mix_AllocateChannels(kChannels));
}

bool MixerAudio::openDevice() {
  std::string why;
  {
    QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else {
      Mix_Init(MIX_INIT_MP3);
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
      why = Mix_GetError();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  log("sound is off: %s", why.c_str());
  return false;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  if (std::find(failed_.begin(), failed_.end(), path) != failed_.end()) return nullptr;
  // The file is opened and closed here rather than by the mixer: on a file it cannot decode
  // the mixer forgets to close what it opened.
  Mix_Chunk* c = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
    c = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (!c) {
    log("sound %s cannot be played: %s", path.c_str(), Mix_GetError());
    failed_.push_back(path);
    return nullptr;
  }
  chunks_[path] = c;
  return c;
}

void MixerAudio::preloadEffect(const std::string&, const std::string& path) {
  if (open_) chunk(path);
}

int MixerAudio::volumeFor(float gain) const {
  return mixerVolume(std::clamp(effectsVolume_, 0.0f, 1.0f) * std::clamp(gain, 0.0f, 1.0f));
}

void MixerAudio::playEffect(unsigned id, const std::string&, const std::string& path, bool loop,
                            float /*pitch: the mixer plays at the file's own rate*/, float pan,
                            float gain) {
  if (!open_) return;
  Mix_Chunk* c = chunk(path);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 && static_cast<int>(channels_.size()) < kMaxChannels) {
    // Every channel is busy: make room rather than drop the sound.
    channels_.resize(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2));
    ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  }
  if (ch < 0 || ch >= static_cast<int>(channels_.size())) return;
  channels_[ch] = {id, c, gain};
  Mix_Volume(ch, volumeFor(gain));
  float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(ch, static_cast<Uint8>(255 * std::min(1.0f, 1 - p)),
                 static_cast<Uint8>(255 * std::min(1.0f, 1 + p)));
}

int MixerAudio::channelOf(unsigned id) const {
  if (!open_ || id == 0) return -1;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (channels_[ch].id == id && Mix_Playing(ch) && Mix_GetChunk(ch) == channels_[ch].chunk)
      return ch;
  return -1;
}

void MixerAudio::stopEffect(unsigned id) {
  if (int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
}
void MixerAudio::pauseEffect(unsigned id) {
  if (int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}
void MixerAudio::resumeEffect(unsigned id) {
  if (int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}
void MixerAudio::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}
void MixerAudio::pauseAllEffects() {
  if (open_) Mix_Pause(-1);
}
void MixerAudio::resumeAllEffects() {
  if (open_) Mix_Resume(-1);
}
void MixerAudio::resumeAllEffectsExcept(const std::set<unsigned>& keepPaused) {
  if (!open_) return;
  // Channel by channel, so that the kept ones never sound for a moment in between.
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (Mix_Paused(ch) && !keepPaused.count(channels_[ch].id)) Mix_Resume(ch);
}

void MixerAudio::setEffectsVolume(float v) {
  effectsVolume_ = v;
  if (!open_) return;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    Mix_Volume(ch, volumeFor(channels_[ch].gain));
}

void MixerAudio::playMusic(const std::string&, const std::string& path, bool loop) {
  if (!open_) return;
  if (path != musicPath_ || !music_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    musicPath_ = path;
    musicUnplayable_ = music_ == nullptr;
    if (!music_) {
      log("music %s cannot be played: %s", path.c_str(), Mix_GetError());
      return;
    }
  }
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    log("music %s cannot be played: %s", path.c_str(), Mix_GetError());
    musicUnplayable_ = true;
  }
}

void MixerAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}
void MixerAudio::pauseMusic() {
  if (open_) Mix_PauseMusic();
}
void MixerAudio::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}
void MixerAudio::setMusicVolume(float v) {
  musicVolume_ = v;
  if (open_) Mix_VolumeMusic(mixerVolume(v));
}

bool MixerAudio::musicStillPlaying() const {
  // Without a device, or with a tune that never loaded, there is nothing to ask: the facade's
  // own state decides (otherwise the game would restart the music every second, in vain).
  if (!open_ || musicUnplayable_ || !music_) return true;
  return Mix_PlayingMusic() != 0;
}

bool MixerAudio::isPlaying(unsigned id) const {
  int ch = channelOf(id);
  return ch >= 0 && !Mix_Paused(ch);
}
bool MixerAudio::isPaused(unsigned id) const {
  int ch = channelOf(id);
  return ch >= 0 && Mix_Paused(ch);
}
int MixerAudio::channelVolume(unsigned id) const {
  int ch = channelOf(id);
  return ch >= 0 ? Mix_Volume(ch, -1) : -1;
}
int MixerAudio::musicVolume() const { return open_ ? Mix_VolumeMusic(-1) : -1; }

}  // namespace eng::sdl
