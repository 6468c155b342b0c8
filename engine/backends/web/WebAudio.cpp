#include "engine/backends/web/WebAudio.h"

#include <emscripten.h>

#include "engine/base/Log.h"
#include "engine/media/Assets.h"

// The page side lives in WebAudio.js (Module.webAudio); these only pass the calls on.
EM_JS(void, web_audio_load, (const char* name, const char* bytes, int size), {
  Module.webAudio.load(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, web_audio_play, (int id, const char* name, int loop, float pitch, float pan, float gain), {
  Module.webAudio.play(id, UTF8ToString(name), !!loop, pitch, pan, gain);
});
EM_JS(void, web_audio_voice, (int what, int id), {
  Module.webAudio.voice(what, id);
});
EM_JS(void, web_audio_all, (int what), {
  Module.webAudio.all(what);
});
EM_JS(void, web_audio_volume, (int music, float v), {
  Module.webAudio.volume(!!music, v);
});
// The page brings the assets in two parts, the first screens' first (Module.assetsArriving
// while the rest is on its way): a sound of the rest is read again when it is next played.
EM_JS(int, web_audio_assets_arriving, (), {
  return Module.assetsArriving ? 1 : 0;
});
EM_JS(int, web_audio_music_playing, (), {
  return Module.webAudio.musicPlaying() ? 1 : 0;
});

namespace eng::web {
namespace {
// A sound file larger than this is a damaged asset, not a sound of this game.
constexpr size_t kLargestSound = 32u << 20;
enum Voice { kStop = 0, kPause = 1, kResume = 2 };
// Music takes voice 0, so an effect played with id 0 would reach the page as the music.
constexpr int kMusicId = 0;
}  // namespace

bool WebAudio::load(const std::string& name) {
  if (loaded_.count(name)) return true;
  std::string bytes, why;
  if (!assets::read(name, kLargestSound, bytes, why)) {
    if (!web_audio_assets_arriving()) log("sound %s: %s", name.c_str(), why.c_str());
    return false;
  }
  loaded_.insert(name);
  web_audio_load(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  return true;
}

void WebAudio::preloadEffect(const std::string& name, const std::string&) { load(name); }

void WebAudio::playEffect(unsigned id, const std::string& name, const std::string&, bool loop,
                          float pitch, float pan, float gain) {
  if (load(name)) web_audio_play(static_cast<int>(id), name.c_str(), loop, pitch, pan, gain);
}

void WebAudio::stopEffect(unsigned id) { web_audio_voice(kStop, static_cast<int>(id)); }
void WebAudio::pauseEffect(unsigned id) { web_audio_voice(kPause, static_cast<int>(id)); }
void WebAudio::resumeEffect(unsigned id) { web_audio_voice(kResume, static_cast<int>(id)); }
void WebAudio::stopAllEffects() { web_audio_all(kStop); }
void WebAudio::pauseAllEffects() { web_audio_all(kPause); }
void WebAudio::resumeAllEffects() { web_audio_all(kResume); }
void WebAudio::setEffectsVolume(float v) { web_audio_volume(0, v); }

void WebAudio::playMusic(const std::string& name, const std::string&, bool loop) {
  // The old music stops before the load, so a file that cannot be read leaves silence, not the
  // former tune.
  web_audio_voice(kStop, kMusicId);
  if (load(name)) web_audio_play(kMusicId, name.c_str(), loop, 1, 0, 1);
}

void WebAudio::stopMusic() { web_audio_voice(kStop, kMusicId); }
void WebAudio::pauseMusic() { web_audio_voice(kPause, kMusicId); }
void WebAudio::resumeMusic() { web_audio_voice(kResume, kMusicId); }
void WebAudio::setMusicVolume(float v) { web_audio_volume(1, v); }
bool WebAudio::musicStillPlaying() const { return web_audio_music_playing() != 0; }

}  // namespace eng::web
