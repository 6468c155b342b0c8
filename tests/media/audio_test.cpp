#include <filesystem>

#include "MediaFixture.h"

using namespace eng;

class AudioTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    writeFile("plate_Come.mp3", "ID3");
    writeFile("shower_quor.mp3", "ID3");
    writeFile("new_bg_sound.mp3", "ID3");
  }
  RecordingAudioBackend& recorder() {
    return *static_cast<RecordingAudioBackend*>(Audio::get()->backend());
  }
};

TEST_F(AudioTest, EveryCallWritesItsTraceLineAndReachesTheBackend) {
  Audio* a = Audio::get();
  a->preloadEffect("plate_Come.mp3");
  unsigned first = a->playEffect("plate_Come.mp3");
  unsigned looping = a->playEffect("shower_quor.mp3", true);
  a->pauseEffect(looping);
  a->resumeEffect(looping);
  a->stopEffect(looping);
  a->pauseAllEffects();
  a->resumeAllEffects();
  a->stopAllEffects();
  a->setEffectsVolume(1.2f);
  a->playBackgroundMusic("new_bg_sound.mp3", true);
  a->setBackgroundMusicVolume(0.4f);
  a->pauseBackgroundMusic();
  a->resumeBackgroundMusic();
  a->stopBackgroundMusic();

  EXPECT_EQ(first, 1u);
  EXPECT_EQ(looping, 2u);
  const std::vector<std::string> expected = {
      "sound preload \"plate_Come.mp3\"",
      "sound play \"plate_Come.mp3\" id=1",
      "sound play \"shower_quor.mp3\" id=2 loop",
      "sound pause id=2",
      "sound resume id=2",
      "sound stop id=2",
      "sound pauseall",
      "sound resumeall",
      "sound stopall",
      "sound volume 1.2",
      "music play \"new_bg_sound.mp3\" loop",
      "music volume 0.4",
      "music pause",
      "music resume",
      "music stop",
  };
  EXPECT_EQ(events(), expected);
  const std::vector<std::string> calls = {
      "preload plate_Come.mp3",
      "play 1 plate_Come.mp3 pitch=1 pan=0 gain=1",
      "play 2 shower_quor.mp3 loop pitch=1 pan=0 gain=1",
      "pause 2", "resume 2", "stop 2", "pauseall", "resumeall", "stopall", "volume 1.2",
      "music play new_bg_sound.mp3 loop", "music volume 0.4", "music pause", "music resume",
      "music stop",
  };
  EXPECT_EQ(recorder().calls, calls);
}

TEST_F(AudioTest, MissingSoundIsReportedOnceSkippedByTheBackendButKeepsItsIdAndTrace) {
  Audio* a = Audio::get();
  unsigned id1 = a->playEffect("button_tap.mp3");
  unsigned id2 = a->playEffect("button_tap.mp3");
  unsigned id3 = a->playEffect("plate_Come.mp3");
  EXPECT_NE(id1, 0u);
  EXPECT_EQ(id2, id1 + 1);
  EXPECT_EQ(id3, id2 + 1);
  EXPECT_EQ(logLinesContaining("sound file not found: button_tap.mp3"), 1);
  ASSERT_EQ(recorder().calls.size(), 1u);
  EXPECT_EQ(recorder().calls[0].rfind("play 3 plate_Come.mp3", 0), 0u);
  auto ev = events();
  EXPECT_NE(std::find(ev.begin(), ev.end(), "sound play \"button_tap.mp3\" id=2"), ev.end());
}

TEST_F(AudioTest, MusicIsPlayingOnlyBetweenPlayAndStopOrPause) {
  Audio* a = Audio::get();
  EXPECT_FALSE(a->isBackgroundMusicPlaying());
  a->playBackgroundMusic("new_bg_sound.mp3", true);
  EXPECT_TRUE(a->isBackgroundMusicPlaying());
  a->pauseBackgroundMusic();
  EXPECT_FALSE(a->isBackgroundMusicPlaying());
  a->resumeBackgroundMusic();
  EXPECT_TRUE(a->isBackgroundMusicPlaying());
  a->stopBackgroundMusic();
  EXPECT_FALSE(a->isBackgroundMusicPlaying());
  a->resumeBackgroundMusic();  // nothing to resume after a stop
  EXPECT_FALSE(a->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, ASecondBackendPlugsInAndResetStartsIdsAgain) {
  struct Counting : RecordingAudioBackend {
    int* plays;
    explicit Counting(int* p) : plays(p) {}
    void playEffect(unsigned id, const std::string& n, const std::string& path, bool loop, float pi,
                    float pa, float g) override {
      ++*plays;
      EXPECT_NE(path.find("plate_Come.mp3"), std::string::npos);
      RecordingAudioBackend::playEffect(id, n, path, loop, pi, pa, g);
    }
  };
  int plays = 0;
  Audio::get()->playEffect("plate_Come.mp3");
  Audio::setBackend(std::make_unique<Counting>(&plays));
  EXPECT_EQ(Audio::get()->playEffect("plate_Come.mp3"), 2u);
  EXPECT_EQ(plays, 1);
  Audio::reset();
  EXPECT_EQ(Audio::get()->playEffect("plate_Come.mp3"), 1u);
  EXPECT_EQ(plays, 1);
}

// A parent's switches: what is off is not played, not traced, and the ids go on as before; a
// language folder is tried before the bare name, with the bare name where it has no file.
TEST_F(AudioTest, SwitchedOffSoundsAreNotPlayedAndALanguageFolderIsTriedFirst) {
  std::filesystem::create_directories(path("voices/fr"));
  writeFile("voices/fr/plate_Come.mp3", "ID3");
  Audio* a = Audio::get();
  a->setLanguageFolder("voices/fr");
  a->playEffect("plate_Come.mp3");
  a->playEffect("shower_quor.mp3");
  a->playBackgroundMusic("new_bg_sound.mp3", true);

  a->setEffectsEnabled(false);
  EXPECT_EQ(a->playEffect("plate_Come.mp3"), 3u);
  a->setMusicEnabled(false);  // stops the tune that plays
  a->playBackgroundMusic("new_bg_sound.mp3", true);
  EXPECT_FALSE(a->isBackgroundMusicPlaying());
  a->setEffectsEnabled(true);
  EXPECT_EQ(a->playEffect("plate_Come.mp3"), 4u);

  const std::vector<std::string> expected = {
      "sound play \"plate_Come.mp3\" id=1", "sound play \"shower_quor.mp3\" id=2",
      "music play \"new_bg_sound.mp3\" loop", "music stop", "sound play \"plate_Come.mp3\" id=4"};
  EXPECT_EQ(events(), expected);
  const std::vector<std::string> calls = {"play 1 voices/fr/plate_Come.mp3 pitch=1 pan=0 gain=1",
                                          "play 2 shower_quor.mp3 pitch=1 pan=0 gain=1",
                                          "music play new_bg_sound.mp3 loop", "music stop",
                                          "play 4 voices/fr/plate_Come.mp3 pitch=1 pan=0 gain=1"};
  EXPECT_EQ(recorder().calls, calls);
}
