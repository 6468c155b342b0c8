/*
 * Keeps what the game wants of its sounds apart from the silence imposed while the app is away,
 * and passes the result to one replaceable backend. Until another is installed, that backend is a
 * recorder which writes calls down as text. Requests to play go through locate to find the asset,
 * then to the backend. The sets of effect ids and the two held flags, kept up to date by the
 * pause, resume and stop methods, tell enterForeground what may sound again.
 */
#include "engine/media/Audio.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/media/Assets.h"

namespace eng {
namespace {

// "%g" drops trailing zeros, so a volume of 1 is written "1" and a half "0.5".
std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// ---- the recorder -----------------------------------------------------------------------------

void RecordingAudioBackend::preloadEffect(const std::string& name, const std::string&) {
  calls.push_back("preload " + name);
}
void RecordingAudioBackend::playEffect(unsigned id, const std::string& name, const std::string&,
                                       bool loop, float pitch, float pan, float gain) {
  calls.push_back("play " + std::to_string(id) + " " + name + (loop ? " loop" : "") + " pitch=" +
                  num(pitch) + " pan=" + num(pan) + " gain=" + num(gain));
}
void RecordingAudioBackend::stopEffect(unsigned id) { calls.push_back("stop " + std::to_string(id)); }
void RecordingAudioBackend::pauseEffect(unsigned id) { calls.push_back("pause " + std::to_string(id)); }
void RecordingAudioBackend::resumeEffect(unsigned id) {
  calls.push_back("resume " + std::to_string(id));
}
void RecordingAudioBackend::stopAllEffects() { calls.push_back("stopall"); }
void RecordingAudioBackend::pauseAllEffects() { calls.push_back("pauseall"); }
void RecordingAudioBackend::resumeAllEffects() { calls.push_back("resumeall"); }
void RecordingAudioBackend::setEffectsVolume(float v) { calls.push_back("volume " + num(v)); }
void RecordingAudioBackend::playMusic(const std::string& name, const std::string&, bool loop) {
  calls.push_back("music play " + name + (loop ? " loop" : ""));
}
void RecordingAudioBackend::stopMusic() { calls.push_back("music stop"); }
void RecordingAudioBackend::pauseMusic() { calls.push_back("music pause"); }
void RecordingAudioBackend::resumeMusic() { calls.push_back("music resume"); }
void RecordingAudioBackend::setMusicVolume(float v) { calls.push_back("music volume " + num(v)); }

// ---- the facade -------------------------------------------------------------------------------

Audio::Audio() : backend_(std::make_unique<RecordingAudioBackend>()) {}

Audio* Audio::get() {
  static Audio audio;
  return &audio;
}

// Null goes back to the recorder, so backend_ is never empty and needs no check before use. Only
// the backend changes: ids, flags and volumes stay as they were, and nothing is replayed to the
// new one.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  get()->backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

// Puts the recorder back as well, so a shell must install its own backend after this has run,
// which means after the Host is constructed.
void Audio::reset() {
  Audio* a = get();
  a->backend_ = std::make_unique<RecordingAudioBackend>();
  a->missingReported_.clear();
  a->nextId_ = 1;
  a->effectsVolume_ = a->musicVolume_ = 1;
  a->music_.clear();
  a->musicPlaying_ = a->musicPaused_ = false;
  a->loops_.clear();
  a->pausedByGame_.clear();
  a->resumeOnReturn_.clear();
  a->playedSincePauseAll_.clear();
  a->allPausedByGame_ = a->background_ = a->effectsHeld_ = a->musicHeld_ = false;
  a->effectsEnabled_ = a->musicEnabled_ = true;
  a->languageFolder_.clear();
}

// With the language folder "fr", "a.ogg" is tried as "fr/a.ogg" first and then as "a.ogg"; without
// a folder the first candidate is empty and skipped. The name that matched goes to file, and path
// stays empty when the source has no real files.
bool Audio::locate(const std::string& name, std::string& file, std::string& path) {
  // The backend is handed a file where the assets are files; a source without files still
  // counts the sound as there (the recording backend needs none).
  for (const std::string& candidate :
       {languageFolder_.empty() ? std::string() : languageFolder_ + "/" + name, name}) {
    if (candidate.empty() || !assets::exists(candidate)) continue;
    file = candidate;
    path = assets::source().filePath(candidate).value_or(std::string());
    return true;
  }
  // insert reports true only for a new name, so a missing sound is logged once until the next
  // reset, however often it is asked for.
  if (missingReported_.insert(name).second) log("sound file not found: %s", name.c_str());
  return false;
}

void Audio::preloadEffect(const std::string& name) {
  trace::event("sound preload %s", trace::quoted(name).c_str());
  std::string file, path;
  if (locate(name, file, path)) backend_->preloadEffect(file, path);
}

unsigned Audio::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
  // An id is used up even when effects are off or the file is missing, so the caller gets a number
  // it can pass to stopEffect either way. After the largest unsigned value the counter wraps to 0
  // and is moved on to 1, so 0 is never handed out.
  unsigned id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  if (!effectsEnabled_) return id;
  trace::event("sound play %s id=%u%s", trace::quoted(name).c_str(), id, loop ? " loop" : "");
  if (loop) loops_.insert(id);
  std::string file, path;
  if (locate(name, file, path)) {
    backend_->playEffect(id, file, path, loop, pitch, pan, gain);
    // Asked for while the app is away: it starts, held, and sounds when the app comes back.
    if (background_) {
      backend_->pauseEffect(id);
      // When all effects are held, the general resume on return wakes this one too; otherwise it
      // has to be listed by id.
      if (!effectsHeld_) resumeOnReturn_.insert(id);
    } else if (allPausedByGame_) {
      playedSincePauseAll_.insert(id);
    }
  }
  return id;
}

void Audio::stopEffect(unsigned id) {
  loops_.erase(id);
  pausedByGame_.erase(id);
  resumeOnReturn_.erase(id);
  playedSincePauseAll_.erase(id);
  trace::event("sound stop id=%u", id);
  backend_->stopEffect(id);
}
// Leaving the two other sets matters: an id still in resumeOnReturn_ would be woken by
// enterForeground against the game's wish.
void Audio::pauseEffect(unsigned id) {
  pausedByGame_.insert(id);
  resumeOnReturn_.erase(id);
  playedSincePauseAll_.erase(id);
  trace::event("sound pause id=%u", id);
  backend_->pauseEffect(id);
}
void Audio::resumeEffect(unsigned id) {
  pausedByGame_.erase(id);
  trace::event("sound resume id=%u", id);
  // While away the wish is only noted, and the backend stays silent until enterForeground.
  if (background_) {
    if (!effectsHeld_) resumeOnReturn_.insert(id);
    return;
  }
  if (allPausedByGame_) playedSincePauseAll_.insert(id);
  backend_->resumeEffect(id);
}
void Audio::stopLoopingEffects() {
  // In the order they began, so that the trace is the same on every run.
  std::set<unsigned> loops;
  // stopEffect erases from loops_, so the loop walks a separate set that no erase can touch.
  loops.swap(loops_);
  for (unsigned id : loops) stopEffect(id);
}

void Audio::stopAllEffects() {
  loops_.clear();
  pausedByGame_.clear();
  resumeOnReturn_.clear();
  playedSincePauseAll_.clear();
  trace::event("sound stopall");
  backend_->stopAllEffects();
}
void Audio::pauseAllEffects() {
  allPausedByGame_ = true;
  // A pause by the game while the app is away cancels the hold, so coming back does not wake the
  // effects.
  effectsHeld_ = false;
  resumeOnReturn_.clear();
  playedSincePauseAll_.clear();
  trace::event("sound pauseall");
  backend_->pauseAllEffects();
}
void Audio::resumeAllEffects() {
  allPausedByGame_ = false;
  // Effects paused one by one are forgotten too: resuming all includes them.
  pausedByGame_.clear();
  resumeOnReturn_.clear();
  playedSincePauseAll_.clear();
  trace::event("sound resumeall");
  if (background_) {
    effectsHeld_ = true;  // all of them, once the app is back
    return;
  }
  backend_->resumeAllEffects();
}
void Audio::setEffectsVolume(float v) {
  effectsVolume_ = v;
  trace::event("sound volume %s", num(v).c_str());
  backend_->setEffectsVolume(v);
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
  if (!musicEnabled_) return;
  trace::event("music play %s%s", trace::quoted(name).c_str(), loop ? " loop" : "");
  music_ = name;
  musicPlaying_ = true;
  musicPaused_ = false;
  std::string file, path;
  if (locate(name, file, path)) {
    backend_->playMusic(file, path, loop);
    if (background_) backend_->pauseMusic();
  }
  // Music started while away was paused at once above, and this flag makes enterForeground resume
  // it.
  musicHeld_ = background_;
}
// Turning music off stops the current track for good; turning it on again starts nothing, the game
// has to play a track anew.
void Audio::setMusicEnabled(bool on) {
  if (!on && (musicPlaying_ || musicPaused_)) stopBackgroundMusic();
  musicEnabled_ = on;
}

void Audio::stopBackgroundMusic() {
  trace::event("music stop");
  musicPlaying_ = musicPaused_ = musicHeld_ = false;
  backend_->stopMusic();
}
void Audio::pauseBackgroundMusic() {
  trace::event("music pause");
  if (musicPlaying_) musicPaused_ = true;
  musicHeld_ = false;
  backend_->pauseMusic();
}
void Audio::resumeBackgroundMusic() {
  trace::event("music resume");
  musicPaused_ = false;
  if (background_) {
    musicHeld_ = musicPlaying_;
    return;
  }
  backend_->resumeMusic();
}
// A hold for the background does not set musicPaused_, so it does not count as a pause here; the
// backend has the last word, as a track may have run out.
bool Audio::isBackgroundMusicPlaying() const {
  return musicPlaying_ && !musicPaused_ && backend_->musicStillPlaying();
}
void Audio::enterBackground() {
  if (background_) return;
  background_ = true;
  // If the game had already paused everything, there is nothing to hold, and the return must not
  // resume it all.
  effectsHeld_ = !allPausedByGame_;
  if (effectsHeld_) {
    trace::event("sound pauseall");
    backend_->pauseAllEffects();
  } else {
    // Everything was paused already, but for what sounded since (the pop-up's own clicks).
    for (unsigned id : playedSincePauseAll_) backend_->pauseEffect(id);
    // Example: after pauseAllEffects the game plays id 8, then the app leaves. Only 8 is paused
    // here, and only 8 is resumed on return.
    resumeOnReturn_.insert(playedSincePauseAll_.begin(), playedSincePauseAll_.end());
  }
  musicHeld_ = musicPlaying_ && !musicPaused_;
  if (musicHeld_) {
    trace::event("music pause");
    backend_->pauseMusic();
  }
}

void Audio::enterForeground() {
  if (!background_) return;
  background_ = false;
  // If the game had paused id 3 alone before the app left, everything except 3 resumes. The held
  // flags are cleared only after they have been read.
  if (effectsHeld_) {
    trace::event("sound resumeall");
    backend_->resumeAllEffectsExcept(pausedByGame_);
  }
  for (unsigned id : resumeOnReturn_) backend_->resumeEffect(id);
  resumeOnReturn_.clear();
  effectsHeld_ = false;
  if (musicHeld_) {
    trace::event("music resume");
    backend_->resumeMusic();
  }
  musicHeld_ = false;
}

void Audio::setBackgroundMusicVolume(float v) {
  musicVolume_ = v;
  trace::event("music volume %s", num(v).c_str());
  backend_->setMusicVolume(v);
}

}  // namespace eng
