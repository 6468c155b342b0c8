// What a parent sets and what a child finished, kept across launches: the parents' corner's
// switches, the voices' language, the finished-level stickers, the coin total, and stored
// values that are not the game's refused.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "GameFixture.h"
#include "app/ParentSettings.h"
#include "engine/media/Audio.h"
#include "screens/LevelSelection.h"
#include "screens/ParentsCorner.h"
#include "screens/TitleScreen.h"

namespace {

class ParentsTest : public GameFixture {
 protected:
  // The same data folder again, as the next launch on the same device.
  void relaunch(std::string locale = "") {
    player::SessionOptions o;
    o.dataDir = dataDir();
    o.locale = std::move(locale);
    boot(o);
  }
  void bootIn(std::string locale) {
    player::SessionOptions o;
    o.locale = std::move(locale);
    boot(o);
  }
  ParentsCorner* corner() const { return ParentsCorner::openCorner(); }
  void openCorner() {
    show(TitleScreen::createScene());
    tapOn(layerAs<TitleScreen>()->parentsButton());
    ASSERT_NE(corner(), nullptr);
  }
  void writeStore(const std::string& values) {
    std::ofstream(dataDir() + "/store.txt") << "corvalis-store 1\n" << values;
  }
  // What the sound device was asked to play, by file name ("voices/fr/great.mp3").
  static std::vector<std::string> devicePlays() {
    auto* rec = dynamic_cast<eng::RecordingAudioBackend*>(eng::Audio::get()->backend());
    std::vector<std::string> out;
    for (const auto& call : rec ? rec->calls : std::vector<std::string>{}) {
      std::istringstream words(call);  // "play 3 voices/fr/great.mp3 pitch=1 ..."
      std::string verb, id, file;
      if (words >> verb >> id >> file && verb == "play") out.push_back(file);
    }
    return out;
  }
};

TEST_F(ParentsTest, TheCornersSwitchesChangeWhatPlaysAndSurviveARelaunch) {
  openCorner();
  EXPECT_TRUE(traced("corner open"));
  EXPECT_TRUE(director().isPaused());
  tapOn(corner()->musicSwitch());
  tapOn(corner()->soundsSwitch());
  EXPECT_TRUE(traced("log \"parents music off\""));
  EXPECT_TRUE(traced("store MusicOn 0"));
  EXPECT_TRUE(traced("music stop"));
  EXPECT_TRUE(traced("log \"parents sounds off\""));
  EXPECT_TRUE(traced("store SoundsOn 0"));
  tapOn(corner()->closeButton());
  EXPECT_EQ(corner(), nullptr);
  EXPECT_FALSE(director().isPaused());
  clearTrace();
  wait(3);  // banner fitting looks for the music every second
  tap(523, 581);
  EXPECT_FALSE(traced("music play"));
  EXPECT_FALSE(traced("sound play"));

  relaunch();
  wait(7.5);
  tap(660, 335);
  wait(3);
  EXPECT_EQ(sceneName(), TitleScreen::kTraceName);
  EXPECT_FALSE(traced("music play"));
  EXPECT_FALSE(traced("sound play"));

  // Both on again: the tune comes back within a second, and the next launch has it.
  openCorner();
  tapOn(corner()->musicSwitch());
  tapOn(corner()->soundsSwitch());
  back();  // the back key closes the corner, and leaves the title where it is
  EXPECT_EQ(corner(), nullptr);
  EXPECT_FALSE(session().hasEnded());
  wait(1.1);
  EXPECT_TRUE(traced("music play \"new_bg_sound.mp3\""));
  relaunch();
  wait(7.5);
  tap(660, 335);
  EXPECT_TRUE(traced("sound play \"button_press.mp3\""));
  EXPECT_TRUE(traced("music play"));
}

TEST_F(ParentsTest, AFinishedLevelsStickerIsThereAfterARelaunchAndGoneAfterStartAgain) {
  playOk(readQa("spa.txt"), "spa");
  relaunch();
  show(LevelSelection::createScene());
  auto* selection = layerAs<LevelSelection>();
  EXPECT_TRUE(selection->sticker(1)->isVisible());
  for (int chain = 2; chain <= kLevelCount; ++chain)
    EXPECT_FALSE(selection->sticker(chain)->isVisible()) << chain;
  // No line of the level's trace told of it: a fresh folder's traces are as they were.
  EXPECT_FALSE(traced("FinishedLevels"));

  openCorner();
  tapOn(corner()->startAgainButton());
  EXPECT_FALSE(traced("store FinishedLevels"));  // the first tap only asks
  tapOn(corner()->startAgainButton());
  EXPECT_TRUE(traced("log \"parents start again\""));
  EXPECT_TRUE(traced("store FinishedLevels 0"));
  tapOn(corner()->closeButton());
  relaunch();
  show(LevelSelection::createScene());
  EXPECT_FALSE(layerAs<LevelSelection>()->sticker(1)->isVisible());
}

// Dress-up is free play with no celebration: moving on with its next button finishes it.
TEST_F(ParentsTest, AFreePlayLevelIsFinishedByMovingOn) {
  openLevel(7);
  wait(2);
  tap(317, 951);
  wait(1);
  EXPECT_EQ(sceneName(), "loading_screen_complete");
  EXPECT_TRUE(parents::levelFinished(7));
  relaunch();
  show(LevelSelection::createScene());
  EXPECT_TRUE(layerAs<LevelSelection>()->sticker(7)->isVisible());
  EXPECT_FALSE(layerAs<LevelSelection>()->sticker(8)->isVisible());
}

TEST_F(ParentsTest, TheCoinTotalComesBackAtLaunch) {
  openLevel(1);
  openLevel(5);
  EXPECT_EQ(shared::totalCoins, 120);
  relaunch();
  EXPECT_EQ(shared::totalCoins, 120);
  openLevel(2);
  EXPECT_EQ(shared::totalCoins, 130);
  EXPECT_TRUE(traced("store TotalGameCoin 130"));
}

TEST_F(ParentsTest, StoredValuesThatAreNotTheGamesAreRefusedAndTheDefaultUsed) {
  struct Case {
    const char* line;
    const char* refused;
  };
  const Case cases[] = {
      {"MusicOn=7\n", "store value refused: MusicOn=7, using 1"},
      {"SoundsOn=-1\n", "store value refused: SoundsOn=-1, using 1"},
      {"VoiceLanguage=99\n", "store value refused: VoiceLanguage=99, using 0"},
      {"FinishedLevels=5000\n", "store value refused: FinishedLevels=5000, using 0"},
      {"TotalGameCoin=-40\n", "store value refused: TotalGameCoin=-40, using 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    writeStore(c.line);
    relaunch("fr-FR");
    EXPECT_EQ(linesWith(c.refused), 1);
    EXPECT_TRUE(parents::musicOn());
    EXPECT_TRUE(parents::soundsOn());
    EXPECT_EQ(parents::voiceChoice(), -1);  // the device's: French
    EXPECT_EQ(parents::spokenLanguage(), 2);
    EXPECT_FALSE(parents::levelFinished(1));
    EXPECT_EQ(shared::totalCoins, 100);
  }
}

TEST_F(ParentsTest, TheVoicesSpeakTheDevicesLanguageWithEnglishWhereAFileIsMissing) {
  bootIn("fr-FR");
  eng::Audio::get()->playEffect("great.mp3");
  eng::Audio::get()->playEffect("tapbutton.mp3");  // no French file: the English one
  EXPECT_EQ(devicePlays(), (std::vector<std::string>{"voices/fr/great.mp3", "tapbutton.mp3"}));
  // The trace keeps the name the game asked for.
  EXPECT_TRUE(traced("sound play \"great.mp3\""));

  struct Case {
    const char* locale;
    const char* praise;
  };
  const Case cases[] = {{"pt_BR.UTF-8", "voices/pt/great.mp3"},
                        {"de", "voices/de/great.mp3"},
                        {"es-419", "voices/es/great.mp3"},
                        {"it_IT", "voices/it/great.mp3"},
                        {"ja-JP", "great.mp3"},
                        {"C", "great.mp3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    bootIn(c.locale);
    eng::Audio::get()->playEffect("great.mp3");
    EXPECT_EQ(devicePlays(), std::vector<std::string>{c.praise});
  }
}

TEST_F(ParentsTest, TheCornersLanguageWinsOverTheDevicesAndIsKept) {
  bootIn("fr-FR");
  openCorner();
  // The device's language first, then English, Spanish, French, German.
  for (int i = 0; i < 4; ++i) tapOn(corner()->voicesButton());
  EXPECT_TRUE(traced("log \"parents voices de\""));
  EXPECT_TRUE(traced("store VoiceLanguage 4"));
  relaunch("fr-FR");
  eng::Audio::get()->playEffect("perfect.mp3");
  EXPECT_EQ(devicePlays(), std::vector<std::string>{"voices/de/perfect.mp3"});
}

TEST_F(ParentsTest, TheDesktopTakesItsLanguageFromTheEnvironment) {
  const char* saved = std::getenv("LC_ALL");
  const std::string before = saved ? saved : "";
  ::setenv("LC_ALL", "es_ES.UTF-8", 1);
  boot();
  eng::Audio::get()->playEffect("welldone.mp3");
  EXPECT_EQ(devicePlays(), std::vector<std::string>{"voices/es/welldone.mp3"});
  if (saved)
    ::setenv("LC_ALL", before.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

}  // namespace
