/*
 * Drives the shared Audio object and compares what it traces, read back through events(), with
 * what it hands to its backend, read from the calls list of a RecordingAudioBackend. The two
 * records can differ: a missing file is traced but not played, and a pause sent to put one sound
 * back is played but not traced. Ids are given out by Audio in order of request, so the expected
 * texts depend on the exact order of calls in a test. Audio::reset() starts the ids at 1 again,
 * which lets one test run several independent scenarios.
 */
#include <filesystem>

#include "MediaFixture.h"

using namespace eng;

class AudioTest : public MediaTest {
 protected:
  // The files hold just three bytes of text, which is enough because these tests compare names and
  // paths and listen to nothing. A sound a test expects to be found must be written here or in the
  // test; button_tap.mp3 is absent, and the missing sound test relies on that.
  void SetUp() override {
    MediaTest::SetUp();
    writeFile("plate_Come.mp3", "ID3");
    writeFile("shower_quor.mp3", "ID3");
    writeFile("new_bg_sound.mp3", "ID3");
  }
  // The cast is unchecked, so the current backend must be a RecordingAudioBackend or derive from
  // it. Ask again after Audio::reset() or setBackend() instead of keeping the reference, since the
  // backend may be another object by then.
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

  // Preloading takes no id: the first played effect still gets 1.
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
  // The backend also gets pitch, pan and gain, which the trace leaves out; 1, 0 and 1 are what a
  // plain playEffect() passes. Both lists are compared whole, so an extra or reordered call fails
  // too.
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
  // The two missing plays use up ids 1 and 2, so the sound that exists gets 3 and is the backend's
  // single call.
  unsigned id1 = a->playEffect("button_tap.mp3");
  unsigned id2 = a->playEffect("button_tap.mp3");
  unsigned id3 = a->playEffect("plate_Come.mp3");
  EXPECT_NE(id1, 0u);
  EXPECT_EQ(id2, id1 + 1);
  EXPECT_EQ(id3, id2 + 1);
  EXPECT_EQ(logLinesContaining("sound file not found: button_tap.mp3"), 1);
  ASSERT_EQ(recorder().calls.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test that ignores
  // pitch, pan and gain.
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
    // Points at a counter outside the backend, because Audio takes ownership of the backend and
    // the count is still read after reset() has replaced it.
    int* plays;
    explicit Counting(int* p) : plays(p) {}
    void playEffect(unsigned id, const std::string& n, const std::string& path, bool loop, float pi,
                    float pa, float g) override {
      ++*plays;
      EXPECT_NE(path.find("plate_Come.mp3"), std::string::npos);
      // Passing the call on keeps the calls list filled as well.
      RecordingAudioBackend::playEffect(id, n, path, loop, pi, pa, g);
    }
  };
  int plays = 0;
  // Goes to the first backend, so it takes id 1 without being counted. The next play gets id 2
  // through the new one: changing the backend leaves the numbering alone.
  Audio::get()->playEffect("plate_Come.mp3");
  Audio::setBackend(std::make_unique<Counting>(&plays));
  EXPECT_EQ(Audio::get()->playEffect("plate_Come.mp3"), 2u);
  EXPECT_EQ(plays, 1);
  Audio::reset();
  EXPECT_EQ(Audio::get()->playEffect("plate_Come.mp3"), 1u);
  // Still 1, so the play after the reset did not reach the counting backend.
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
  // The silent play still uses up id 3, which is why both lists below jump from 2 to 4.
  EXPECT_EQ(a->playEffect("plate_Come.mp3"), 3u);
  a->setMusicEnabled(false);  // stops the tune that plays
  a->playBackgroundMusic("new_bg_sound.mp3", true);
  EXPECT_FALSE(a->isBackgroundMusicPlaying());
  a->setEffectsEnabled(true);
  EXPECT_EQ(a->playEffect("plate_Come.mp3"), 4u);

  // One music stop and no second music play: the tune asked for while music is off leaves no line.
  // The trace keeps the bare file name; the folder that was chosen shows only in the backend's
  // paths.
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

// The app going away holds what sounds and brings back only that: what the game had paused or
// stopped itself stays so, and what it asks for while away waits for the return.
TEST_F(AudioTest, TheBackgroundHoldsWhatSoundsAndBringsBackOnlyThat) {
  using Steps = std::function<void(Audio*)>;
  struct Case {
    const char* what;
    Steps before, whileAway;
    std::vector<std::string> traced;   // from leaving to coming back
    std::vector<std::string> backend;  // the same, as the backend got it
  };
  const Steps nothing = [](Audio*) {};
  const Steps loopAndMusic = [](Audio* a) {
    a->playEffect("shower_quor.mp3", true);
    a->playBackgroundMusic("new_bg_sound.mp3", true);
  };
  const std::vector<Case> cases = {
      {"a loop and the music", loopAndMusic, nothing,
       {"sound pauseall", "music pause", "sound resumeall", "music resume"},
       {"pauseall", "music pause", "resumeall", "music resume"}},
      {"an effect the game paused stays paused",
       [](Audio* a) {
         // The loop is id 1 and the other effect id 2. Coming back sends resumeall, which would
         // wake the loop too, so the backend gets pause 1 right after it, without a trace line.
         a->playEffect("shower_quor.mp3", true);
         a->playEffect("plate_Come.mp3");
         a->pauseEffect(1);
       },
       nothing, {"sound pauseall", "sound resumeall"}, {"pauseall", "resumeall", "pause 1"}},
      {"paused or stopped music stays so",
       [](Audio* a) {
         // The music is already silent on leaving, so it gets neither a pause nor a resume. The
         // effects get their pauseall even though none was played.
         a->playBackgroundMusic("new_bg_sound.mp3", true);
         a->pauseBackgroundMusic();
       },
       nothing, {"sound pauseall", "sound resumeall"}, {"pauseall", "resumeall"}},
      {"under the exit pop-up only its own click is held",
       [](Audio* a) {
         // With the loop and the music already paused, only the later effect, id 2, sounds. It is
         // held and resumed by its own id, since a resumeall would also wake the loop the game had
         // paused.
         a->playEffect("shower_quor.mp3", true);
         a->playBackgroundMusic("new_bg_sound.mp3", true);
         a->pauseAllEffects();
         a->pauseBackgroundMusic();
         a->playEffect("plate_Come.mp3");
       },
       nothing, {}, {"pause 2", "resume 2"}},
      {"asked for while away, heard on the return", nothing,
       [](Audio* a) {
         // The backend starts both and is told at once to pause them. Those pauses are not traced,
         // but the resumes on return are.
         a->playEffect("plate_Come.mp3");
         a->playBackgroundMusic("new_bg_sound.mp3", true);
       },
       {"sound pauseall", "sound play \"plate_Come.mp3\" id=1", "music play \"new_bg_sound.mp3\" loop",
        "sound resumeall", "music resume"},
       {"pauseall", "play 1 plate_Come.mp3 pitch=1 pan=0 gain=1", "pause 1",
        "music play new_bg_sound.mp3 loop", "music pause", "resumeall", "music resume"}},
      {"paused by the game while away, not resumed", loopAndMusic,
       [](Audio* a) {
         // The second music pause is the game's own, and it cancels the resume on return. The loop
         // is paused again after resumeall, as in the case above where the game paused it before
         // leaving.
         a->pauseEffect(1);
         a->pauseBackgroundMusic();
       },
       {"sound pauseall", "music pause", "sound pause id=1", "music pause", "sound resumeall"},
       {"pauseall", "music pause", "pause 1", "music pause", "resumeall", "pause 1"}},
      {"leaving twice counts once", loopAndMusic, [](Audio* a) { a->enterBackground(); },
       {"sound pauseall", "music pause", "sound resumeall", "music resume"},
       {"pauseall", "music pause", "resumeall", "music resume"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs fresh ids, since the expected texts name effects 1 and 2, and must not
    // inherit paused or playing sounds from the case before.
    Audio::reset();
    c.before(Audio::get());
    // What c.before did is in both records by now: the trace is cut at this length, and the
    // backend's list is emptied.
    const size_t tracedBefore = events().size();
    recorder().calls.clear();
    Audio::get()->enterBackground();
    EXPECT_TRUE(Audio::get()->inBackground());
    c.whileAway(Audio::get());
    Audio::get()->enterForeground();
    Audio::get()->enterForeground();  // a second return changes nothing
    EXPECT_FALSE(Audio::get()->inBackground());
    // Kept in one variable so that both iterators below belong to the same vector.
    const auto all = events();
    EXPECT_EQ(std::vector<std::string>(all.begin() + tracedBefore, all.end()), c.traced);
    EXPECT_EQ(recorder().calls, c.backend);
  }
}
