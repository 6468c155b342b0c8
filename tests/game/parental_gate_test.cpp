// The grown-ups' gate: a child's mashing never gets through it, an adult's answer does, and it
// stands before every more-games button, holding the screen under it still.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/Globals.h"
#include "engine/core/Director.h"
#include "screens/BetweenLevels.h"
#include "screens/ParentalGate.h"
#include "screens/PausingPopUp.h"
#include "screens/TitleScreen.h"
#include "tools/monkey/Monkey.h"

namespace {

class ParentalGateTest : public GameFixture {
 protected:
  void bootWithGate() {
    player::SessionOptions o;
    o.parentalGate = true;
    boot(o);
  }
  ParentalGate* gate() const { return ParentalGate::openGate(); }
  // The adult's answer, tapped as a script taps it.
  std::string answerScript() const {
    std::string s;
    for (int d : gate()->answer()) {
      const eng::Vec2 p = gate()->key(d)->position();
      s += format("tap %.9g %.9g\nwait 0.3\n", p.x, p.y);
    }
    return s;
  }
  template <class... A>
  static std::string format(const char* fmt, A... a) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a...);
    return buf;
  }
};

TEST_F(ParentalGateTest, AChildsMashingNeverGetsThroughTheGate) {
  bootWithGate();
  show(TitleScreen::createScene());
  int passed = 0, opened = 0, refused = 0, pages = 0;
  double seconds = 0;
  // A run that left the title (a close and a tap on play in one action) boots again; what
  // the trace held is counted first.
  auto tally = [&] {
    seconds += now();
    refused += linesWith("gate refused");
    pages += linesWith("ad showMoreApps") + linesWith("gate passed");
  };
  monkey::Input mash(20270102);
  for (int i = 0; i < 20000; ++i) {
    // Reopened whenever it closes, as a child would by pressing more games again.
    if (!gate()) {
      if (session().hasEnded() || sceneName() != TitleScreen::kTraceName) {
        tally();
        bootWithGate();
        show(TitleScreen::createScene());
      }
      ParentalGate::guard([&] { ++passed; });
      ++opened;
    }
    mash.act(session());
  }
  tally();
  EXPECT_EQ(passed, 0);
  EXPECT_EQ(pages, 0);
  // The mashing did reach the keypad, and the lock held it back.
  EXPECT_GT(refused, 100);
  std::printf("mashing: %d actions, %.0f simulated s, the gate opened %d times, %d tries refused\n",
              mash.actions(), seconds, opened, refused);
}

TEST_F(ParentalGateTest, AnAdultsAnswerPassesItAndOnlyThenTheMoreGamesPageOpens) {
  bootWithGate();
  show(TitleScreen::createScene());
  tap(77, 71);
  ASSERT_NE(gate(), nullptr);
  EXPECT_TRUE(traced("gate open"));
  EXPECT_TRUE(director().isPaused());
  EXPECT_FALSE(traced("ad showMoreApps"));

  playOk(answerScript(), "the answer");
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(linesWith("gate passed"), 1);
  EXPECT_EQ(linesWith("ad showMoreApps"), 1);
  EXPECT_FALSE(director().isPaused());
  // In that order: the page opens because the gate was passed.
  auto at = [&](std::string_view part) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(part) != std::string::npos) return i;
    return lines.size();
  };
  EXPECT_LT(at("gate passed"), at("ad showMoreApps"));
}

TEST_F(ParentalGateTest, AWrongDigitLocksTheKeypadThenANewQuestionCanBePassed) {
  bootWithGate();
  show(TitleScreen::createScene());
  tap(77, 71);
  ASSERT_NE(gate(), nullptr);
  const int wrong = gate()->answer()[0] % 9 + 1;
  tapOn(gate()->key(wrong));
  EXPECT_EQ(linesWith("gate refused"), 1);
  EXPECT_TRUE(gate()->locked());

  // The right answer to the new question, while locked, does nothing.
  playOk(answerScript(), "the answer while locked");
  EXPECT_FALSE(traced("gate passed"));
  EXPECT_EQ(linesWith("gate refused"), 1);

  // The lock runs on the clock though the screen under the gate is paused.
  wait(ParentalGate::kLockSeconds);
  EXPECT_FALSE(gate()->locked());
  playOk(answerScript(), "the answer after the lock");
  EXPECT_EQ(linesWith("ad showMoreApps"), 1);
}

// Every more-games button opens the gate; closing it goes back to what was there, paused as
// it was; only a pass opens the page.
TEST_F(ParentalGateTest, StandsBeforeEveryMoreGamesButton) {
  const std::string title = "wait 7.5\ntap 660 335\nwait 1\n";
  const std::string spa = title + "tap 523 581\nwait 1\ntap 386 703\nwait 3\ntap 217 660\n";
  struct Place {
    const char* what;
    std::string reach;  // from the launch to the button, then the press
    bool betweenLevels = false;  // opened straight (after the spa), not through a script
    bool staysPaused = false;    // the exit pop-up keeps its level paused when the gate goes
  };
  const Place places[] = {
      {"loading screen", "wait 7.5\ntap 102 340\n"},
      {"title", title + "tap 77 71\n"},
      {"level selection", title + "tap 523 581\nwait 1\ntap 197 951\n"},
      {"coin panel", spa + "wait 1\ntap 74 951\n"},
      {"exit pop-up", spa + "wait 2\nkey back\nwait 1\ntap 387 80\n", false, true},
      {"between levels", "wait 1\ntap 74 60\n", true},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    bootWithGate();
    if (p.betweenLevels) {
      shared::levelNumber = 2;
      show(BetweenLevels::createScene());
    }
    playOk(p.reach, p.what);
    const std::string scene = sceneName();
    ASSERT_NE(gate(), nullptr);
    EXPECT_FALSE(traced("ad showMoreApps"));
    tapOn(gate()->closeButton());
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(traced("gate closed"));
    EXPECT_EQ(director().isPaused(), p.staysPaused);
    EXPECT_EQ(sceneName(), scene);

    // Press it again; the back key closes the gate and does nothing else.
    const std::string press = p.reach.substr(p.reach.rfind("tap"));
    playOk(press);
    ASSERT_NE(gate(), nullptr);
    back();
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(sceneName(), scene);
    EXPECT_FALSE(session().hasEnded());
    EXPECT_EQ(shared::exitPopUpOpen, p.staysPaused);

    playOk(press);
    playOk(answerScript(), "the answer");
    EXPECT_EQ(linesWith("ad showMoreApps"), 1);
  }
}

TEST_F(ParentalGateTest, IsOffForScriptedRunsUnlessAskedFor) {
  boot();  // as --script and --autoplay run
  show(TitleScreen::createScene());
  tap(77, 71);
  EXPECT_EQ(gate(), nullptr);
  EXPECT_FALSE(traced("gate"));
  EXPECT_EQ(linesWith("ad showMoreApps"), 1);
}

// Whatever replaces the screen under an open gate, the next screen runs with its sound: the
// gate let go of what it held, and the back key is the new screen's again.
TEST_F(ParentalGateTest, AGateTakenDownWithItsScreenLeavesTheNextOneWorking) {
  bootWithGate();
  show(TitleScreen::createScene());
  tap(77, 71);
  ASSERT_NE(gate(), nullptr);
  ASSERT_TRUE(director().isPaused());
  clearTrace();
  openLevel(2);
  EXPECT_EQ(sceneName(), "MakeUp_View");
  EXPECT_EQ(gate(), nullptr);
  EXPECT_FALSE(director().isPaused());
  EXPECT_TRUE(traced("sound resumeall"));
  EXPECT_TRUE(traced("music resume"));
  wait(2);
  EXPECT_FALSE(PausingPopUp::takesBackKey());
  back();
  EXPECT_TRUE(shared::exitPopUpOpen);
}

// Under a banner the gate is squashed with the screen it opens over, so all of it, the cross
// too, is below the banner's band, where the banner itself would cover it.
TEST_F(ParentalGateTest, UnderABannerAllOfItIsBelowTheBand) {
  for (int banner : {0, 90, 150}) {
    player::SessionOptions o;
    o.parentalGate = true;
    o.bannerPx = banner;
    boot(o);
    show(TitleScreen::createScene());
    wait(2);  // banner fitting squashes the screen within a second
    ParentalGate::guard([] {});
    ASSERT_NE(gate(), nullptr);
    const float bandBottom = 1024.0f - static_cast<float>(banner);
    std::vector<eng::Node*> parts{gate()->closeButton()};
    for (int d = 1; d <= 9; ++d) parts.push_back(gate()->key(d));
    for (eng::Node* n : parts) {
      const eng::Vec2 top = n->convertToWorldSpace({0, n->contentSize().height});
      EXPECT_LE(top.y, bandBottom + 0.5f) << "banner " << banner;
    }
  }
}

}  // namespace
