// Bursts, the praise voice and the end celebration.
#include <functional>
#include <set>

#include "KitFixture.h"
#include "app/Globals.h"
#include "engine/media/ParticleSystem.h"

namespace {
// The ten praise voices in the order of the draw, as the game's sound design fixes them.
const std::vector<std::string> kVoices = {
    "great.mp3",     "awesome.mp3",   "excellent.mp3", "perfect.mp3",
    "welldone.mp3",  "amazing.mp3",   "fantastic.mp3", "wonderful.mp3",
    "you_are_very_telented.mp3", "you_have_got_skills.mp3"};

// Looks only at direct children and keeps their order; the pointers are borrowed from the layer,
// so they must not be used once it is gone.
std::vector<eng::ParticleSystem*> burstsOf(eng::Node* layer) {
  std::vector<eng::ParticleSystem*> out;
  for (eng::Node* c : layer->children())
    if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) out.push_back(p);
  return out;
}
}  // namespace

TEST_F(KitTest, TwoBurstsInARowBothStayAndTheMemberNamesTheSecond) {
  using Burst = std::function<eng::ParticleSystem*(MiniGameLayer*, eng::Vec2)>;
  using Last = std::function<eng::ParticleSystem*(MiniGameLayer*)>;
  // Each row pairs a burst method with the getter for its latest burst, so the three kinds go
  // through the same checks.
  struct Case {
    const char* what;
    Burst burst;
    Last last;
    const char* sound;
  };
  const Case cases[] = {
      {"large", [](MiniGameLayer* l, eng::Vec2 p) { return l->largeBurstAt(p); },
       [](MiniGameLayer* l) { return l->lastLargeBurst(); }, "particals_large.mp3"},
      {"small", [](MiniGameLayer* l, eng::Vec2 p) { return l->smallBurstAt(p); },
       [](MiniGameLayer* l) { return l->lastSmallBurst(); }, "particle_Small.mp3"},
      {"round", [](MiniGameLayer* l, eng::Vec2 p) { return l->roundBurstAt(p); },
       [](MiniGameLayer* l) { return l->lastRoundBurst(); }, "particals_large.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The large and round rows expect the same sound, so the log has to start empty: otherwise the
    // round row would count 4 plays instead of 2.
    lines.clear();
    build();
    auto* first = c.burst(level, {100, 200});
    auto* second = c.burst(level, {300, 400});
    wait(0.1);
    auto all = burstsOf(level);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_NE(first, second);
    // The getter moves on to the second burst, while the count above shows that the first is still
    // a child of the layer.
    EXPECT_EQ(c.last(level), second);
    EXPECT_FLOAT_EQ(second->position().x, 300);
    EXPECT_EQ(playedCount(c.sound), 2);
    // Left in the layer after they stop emitting.
    wait(5);
    EXPECT_EQ(burstsOf(level).size(), 2u);
    level->removeFromParent();
    frames(1);
  }
}

TEST_F(KitTest, BurstFileAndOrderComeFromTheLevelsStyle) {
  KitStyle s;
  s.largeBurst = "completeParticles.plist";
  s.burstZ = 100;
  s.endBurstZ = 101;
  build(s);
  auto* large = level->largeBurstAt({10, 10});
  EXPECT_EQ(large->localZOrder(), 100);
  // No check reads the file name; the durations, 0.2 s here and 2 s for the celebration, tell the
  // two effects apart.
  EXPECT_FLOAT_EQ(large->duration(), 0.2f);
  level->celebrate(0);
  EXPECT_EQ(level->celebrationBurst()->localZOrder(), 101);
  EXPECT_FLOAT_EQ(level->celebrationBurst()->duration(), 2.0f);
}

TEST_F(KitTest, PraiseVoiceDrawsFromTheTenVoicesWithoutMemory) {
  build();
  const auto& voices = kVoices;
  ASSERT_EQ(MiniGameLayer::praiseVoices(), kVoices);
  // With even, independent draws, the chance that a given voice is missing from 300 is 0.9^300,
  // about 2 in 10^14, so randomness hardly ever fails this test.
  for (int i = 0; i < 300; ++i) level->praise(0);
  auto p = played();
  ASSERT_EQ(p.size(), 300u);
  // The set drops repeats, so equality below means each voice was heard at least once and nothing
  // else was played.
  std::set<std::string> heard(p.begin(), p.end());
  EXPECT_EQ(heard, std::set<std::string>(voices.begin(), voices.end()));
  // A draw that excluded the previous voice would leave no equal neighbours and fail here.
  EXPECT_NE(std::adjacent_find(p.begin(), p.end()), p.end()) << "no voice ever came twice in a row";
}

TEST_F(KitTest, CelebrationCheersAtTheCentreAndHandsOverTheLevelNumber) {
  KitStyle s;
  s.levelNumber = 6;
  build(s);
  // Cleared after the build, so the 6 checked below must come from celebrate.
  shared::levelNumber = 0;
  level->celebrate(0);
  EXPECT_EQ(shared::levelNumber, 6);
  EXPECT_EQ(playedCount("cheer.mp3"), 1);
  EXPECT_FLOAT_EQ(level->celebrationBurst()->position().x, 384);
  EXPECT_FLOAT_EQ(level->celebrationBurst()->position().y, 512);
}

TEST_F(KitTest, TwoPraisesWhileOneWaitsGiveOneVoiceAsTheLaterLandsAndLaterOnesSoundAgain) {
  build();
  // The voice is drawn at random, so this counts plays of any of the ten, and the total runs on
  // through the test.
  auto voices = [this] {
    int n = 0;
    for (const auto& s : played()) n += std::count(kVoices.begin(), kVoices.end(), s);
    return n;
  };
  level->schedulePraise(1.0f);
  wait(0.4);
  level->schedulePraise(1.0f);  // the first still waits: one voice, at 1.4 s
  wait(0.95);
  // At 1.35 s the first call's own time, 1.0 s, has passed in silence; at 1.45 s the single voice
  // has sounded.
  EXPECT_EQ(voices(), 0);
  wait(0.1);
  EXPECT_EQ(voices(), 1);
  level->schedulePraise(0.5f);  // the first has sounded: this one is its own
  wait(0.55);
  EXPECT_EQ(voices(), 2);
}
