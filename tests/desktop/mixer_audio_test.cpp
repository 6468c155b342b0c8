// Sound through SDL_mixer, on SDL's dummy audio device (it plays in real time, silently):
// effect ids reach their own sound only, volumes as the mixer understands them, MP3 music and
// effects, and files that will not play.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/sdl/MixerAudio.h"
#include "engine/base/Log.h"

using eng::sdl::MixerAudio;

namespace {

const std::string kMp3 = CORVALIS_SOURCE_DIR "/tests/desktop/sounds/tone.mp3";

// A mono 16-bit tone of the given length, as a WAV file.
void writeWav(const std::string& path, double seconds) {
  // Two bytes per mono 16-bit sample. The cast drops a part sample: 0.05 s gives 22050 * 0.05 =
  // 1102 samples, 2204 bytes; 5 s gives 110250 samples, 220500 bytes.
  const uint32_t rate = 22050, n = static_cast<uint32_t>(rate * seconds), bytes = n * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. Then comes
  // a 16-byte format chunk: PCM, one channel.
  f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
  u32(rate), u32(rate * 2), u16(2), u16(16), f.write("data", 4), u32(bytes);
  // A sawtooth from -10000 to 9600 that repeats after 50 samples: 22050 / 50 = 441 Hz.
  for (uint32_t i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>((i % 50) * 400 - 10000)));
}

// Waits (up to a generous limit) for the audio thread to get somewhere.
bool eventually(const std::function<bool()>& done) {
  // 300 waits of 10 ms make about 3 s; the last look after the loop counts what came during the
  // final wait.
  for (int i = 0; i < 300; ++i) {
    if (done()) return true;
    SDL_Delay(10);
  }
  return done();
}

}  // namespace

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver must be chosen before MixerAudio is built below, since SDL reads the variable
    // when it opens the audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::setLogToStderr(false);
    // The process id keeps test processes that run side by side out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("corvalis_mixer_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    writeWav(path("long.wav"), 5);
    writeWav(path("short.wav"), 0.05);
    audio_ = std::make_unique<MixerAudio>();
    // A fatal failure here makes gtest skip the test body, so no test goes on with a closed mixer.
    ASSERT_TRUE(audio_->isOpen());
  }
  void TearDown() override {
    // The mixer goes first, so that nothing is still playing from the folder when it is deleted.
    audio_.reset();
    std::filesystem::remove_all(dir_);
    eng::setLogToStderr(true);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // The bare name goes along with the full path; ids are the caller's to choose, and several may
  // play one file.
  void play(unsigned id, const std::string& name, bool loop = false, float gain = 1) {
    audio_->playEffect(id, name, path(name), loop, 1, 0, gain);
  }

  std::filesystem::path dir_;
  std::unique_ptr<MixerAudio> audio_;
};

TEST_F(MixerAudioTest, EachIdPausesResumesAndStopsItsOwnSound) {
  play(1, "long.wav", true);
  play(2, "long.wav");
  EXPECT_TRUE(audio_->isPlaying(1));
  EXPECT_TRUE(audio_->isPlaying(2));
  audio_->pauseEffect(1);
  EXPECT_TRUE(audio_->isPaused(1));
  EXPECT_TRUE(audio_->isPlaying(2));
  audio_->resumeEffect(1);
  EXPECT_TRUE(audio_->isPlaying(1));
  audio_->stopEffect(2);
  EXPECT_FALSE(audio_->isPlaying(2));
  EXPECT_TRUE(audio_->isPlaying(1));
  // Sound 2 is already stopped here, so the calls for all effects are checked on sound 1.
  audio_->pauseAllEffects();
  EXPECT_TRUE(audio_->isPaused(1));
  audio_->resumeAllEffects();
  EXPECT_TRUE(audio_->isPlaying(1));
  audio_->stopAllEffects();
  EXPECT_FALSE(audio_->isPlaying(1));
  // Two ids shared the file, and stopping them does not unload it: the count stays 1.
  EXPECT_EQ(audio_->loadedEffects(), 1) << "one file, decoded once";
}

TEST_F(MixerAudioTest, ResumingAllButSomeLeavesThosePaused) {
  play(1, "long.wav");
  play(2, "long.wav");
  audio_->pauseEffect(1);
  audio_->pauseAllEffects();
  // Sound 1 was paused by itself before the general pause. Naming it as the exception keeps it
  // paused while sound 2 goes on.
  audio_->resumeAllEffectsExcept({1});
  EXPECT_TRUE(audio_->isPaused(1));
  EXPECT_TRUE(audio_->isPlaying(2));
}

TEST_F(MixerAudioTest, AnEndedSoundsIdNeverReachesTheSoundThatReusesItsChannel) {
  play(1, "short.wav");
  // Fatal if it fails: unless the short sound has ended, its channel is not free and the rest
  // would prove nothing.
  ASSERT_TRUE(eventually([&] { return !audio_->isPlaying(1); }));
  play(2, "long.wav", true);  // the first free channel: the one the short sound had
  // Id 1 is out of date now. Were it still tied to its old channel, these two calls would silence
  // sound 2.
  audio_->stopEffect(1);
  audio_->pauseEffect(1);
  EXPECT_TRUE(audio_->isPlaying(2));
}

TEST_F(MixerAudioTest, AManyVoicedSceneGetsMoreChannelsRatherThanLosingSounds) {
  // SDL_mixer starts with 8 channels, so 40 sounds of 5 s need more. Id 1 shows that the oldest
  // was not cut off for a newcomer, id 40 that the last found a place.
  for (unsigned id = 1; id <= 40; ++id) play(id, "long.wav");
  EXPECT_TRUE(audio_->isPlaying(1));
  EXPECT_TRUE(audio_->isPlaying(40));
}

TEST_F(MixerAudioTest, VolumesAreTheGamesOnesClampedToWhatTheMixerCanPlay) {
  audio_->setEffectsVolume(1.2f);  // the game's own setting: louder than full is full
  play(1, "long.wav", true);
  play(2, "long.wav", true, 0.5f);
  EXPECT_EQ(audio_->channelVolume(1), 128);
  // The effects volume is clamped before the gain is applied: 1.2 becomes 1, and 1 * 0.5 * 128 =
  // 64. Clamping the product instead would give 1.2 * 0.5 * 128, about 76.
  EXPECT_EQ(audio_->channelVolume(2), 64);
  audio_->setEffectsVolume(0.5f);
  EXPECT_EQ(audio_->channelVolume(1), 64) << "playing sounds follow the effects volume";
  EXPECT_EQ(audio_->channelVolume(2), 32);
  audio_->setMusicVolume(0.4f);
  // 0.4 * 128 = 51.2, a whole 51 for the mixer.
  EXPECT_EQ(audio_->musicVolume(), 51);
}

TEST_F(MixerAudioTest, Mp3MusicLoopsUntilStoppedAndEndsByItselfWhenNotLooping) {
  audio_->preloadEffect("tone.mp3", kMp3);
  EXPECT_EQ(audio_->loadedEffects(), 1) << "MP3 effects decode";
  audio_->playMusic("tone.mp3", kMp3, true);
  EXPECT_TRUE(audio_->musicStillPlaying());
  SDL_Delay(600);  // longer than the tune
  EXPECT_TRUE(audio_->musicStillPlaying()) << "looping";
  audio_->pauseMusic();
  audio_->resumeMusic();
  audio_->stopMusic();
  EXPECT_FALSE(audio_->musicStillPlaying());
  audio_->playMusic("tone.mp3", kMp3, false);
  EXPECT_TRUE(audio_->musicStillPlaying());
  EXPECT_TRUE(eventually([&] { return !audio_->musicStillPlaying(); })) << "played once, ended";
}

TEST_F(MixerAudioTest, FilesThatWillNotPlayAreSkippedWithoutFuss) {
  std::ofstream(path("broken.mp3")) << "not a sound";
  // Played twice on purpose: a second try at a file that failed must be as harmless as the first.
  play(1, "broken.mp3");
  play(2, "broken.mp3");
  EXPECT_FALSE(audio_->isPlaying(1));
  EXPECT_EQ(audio_->loadedEffects(), 0);
  audio_->playMusic("broken.mp3", path("broken.mp3"), true);
  // Nothing to watch: the game's own state decides, so it does not try again every second.
  EXPECT_TRUE(audio_->musicStillPlaying());
  // A good tune after the broken one brings back the real answer: once it is stopped,
  // musicStillPlaying turns false again.
  audio_->playMusic("tone.mp3", kMp3, true);
  EXPECT_TRUE(audio_->musicStillPlaying());
  audio_->stopMusic();
  EXPECT_FALSE(audio_->musicStillPlaying());
}
