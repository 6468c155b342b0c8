/*
 * Checks a particle system from its property list to the last dead particle. Most tests write or
 * reuse burst.plist, create a system from it, step the director with frames() and compare the
 * particle count or a particle's state with values worked out by hand. Time passes only through
 * frames(), 60 to the second, so the expected numbers follow from rate, life and frame count.
 * Tolerances absorb the rounding of births and ages to whole frames.
 */
#include <cmath>

#include "MediaFixture.h"
#include "engine/media/ParticleSystem.h"

using namespace eng;

namespace {

// Wraps key and value pairs in a complete document. The entries go in as they are, so they must
// already be well-formed XML.
std::string plist(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n";
}

// 100 particles living 1 s: 100 a second; emits for 0.2 s.
const std::string kBurst = plist(
    "<key>maxParticles</key><real>100</real>"
    "<key>duration</key><real>0.2</real>"
    "<key>emitterType</key><real>0</real>"
    "<key>particleLifespan</key><real>1</real>"
    "<key>particleLifespanVariance</key><real>0</real>"
    "<key>angle</key><real>90</real><key>angleVariance</key><real>0</real>"
    "<key>speed</key><real>100</real><key>speedVariance</key><real>0</real>"
    "<key>gravityx</key><real>0</real><key>gravityy</key><real>-50</real>"
    "<key>startParticleSize</key><real>20</real><key>finishParticleSize</key><real>4</real>"
    "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>"
    "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
    "<key>finishColorRed</key><real>0</real><key>finishColorGreen</key><real>0</real>"
    "<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0</real>"
    "<key>textureFileName</key><string>spark.png</string>"
    "<key>blendFuncSource</key><integer>770</integer>"
    "<key>blendFuncDestination</key><integer>1</integer>");

}  // namespace

// Writes the picture and the list before each test, so a test may overwrite burst.plist without
// spoiling the next one.
class ParticleTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    writePng("spark.png", 8, 8);
    writeFile("burst.plist", kBurst);
  }
};

TEST_F(ParticleTest, ThePropertyListIsRead) {
  std::string error;
  auto c = parseParticlePlist(kBurst, &error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->maxParticles, 100);
  EXPECT_FLOAT_EQ(c->duration, 0.2f);
  EXPECT_EQ(c->mode, ParticleConfig::Mode::Gravity);
  // No key in the list gives the rate: it is derived as maxParticles over life span, 100 / 1.
  EXPECT_FLOAT_EQ(c->emissionRate, 100);
  EXPECT_EQ(c->gravity, (Vec2{0, -50}));
  EXPECT_FLOAT_EQ(c->endSize, 4);
  EXPECT_EQ(c->startColor, (Color4F{1, 0.5f, 0, 1}));
  EXPECT_EQ(c->endColor, (Color4F{0, 0, 1, 0}));
  EXPECT_EQ(c->textureFileName, "spark.png");
  EXPECT_EQ(c->blend, BlendMode::Additive);
}

TEST_F(ParticleTest, ABurstEmitsForItsDurationThenDiesOutAndStopsCosting) {
  auto* ps = add(ParticleSystem::create("burst.plist"));
  ASSERT_TRUE(ps->isLoaded());
  ps->setDuration(0.2f);
  frames(12);  // 0.2 s at 60 frames a second
  // 100 a second for 0.2 s makes 20, give or take one for frame rounding.
  EXPECT_NEAR(ps->particleCount(), 20, 1);
  EXPECT_FALSE(ps->isActive());
  int atEnd = ps->particleCount();
  // Now at 42 frames, 0.7 s, still short of the first particle's 1 s.
  frames(30);
  EXPECT_EQ(ps->particleCount(), atEnd);  // no more are born, none has lived 1 s yet
  // Emission is over, but the living still have to be moved and aged, so the update stays
  // scheduled.
  EXPECT_TRUE(ps->isScheduled("particles"));
  frames(40);  // the last one, born at 0.2 s, is gone by 1.2 s
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isBusy());
  EXPECT_FALSE(ps->isScheduled("particles"));
  EXPECT_EQ(ps->parent(), scene_);  // stays in the layer, doing nothing
}

TEST_F(ParticleTest, ForeverEmitsUpToTheCapAndStopAndResetWork) {
  auto* ps = add(ParticleSystem::create("burst.plist"));
  // A negative duration never runs out, in place of the file's 0.2 s.
  ps->setDuration(-1);
  // Ten seconds would give 1000 births; with a life of 1 s about 100 are alive at once, which is
  // also the cap.
  frames(600);
  EXPECT_TRUE(ps->isActive());
  EXPECT_LE(ps->particleCount(), 100);
  EXPECT_GE(ps->particleCount(), 95);

  ps->stopSystem();
  EXPECT_FALSE(ps->isActive());
  frames(1);
  EXPECT_GT(ps->particleCount(), 0);  // the living run out their lives
  // 62 frames since the stop outlast a whole life of 60, so even the last born is gone.
  frames(61);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isScheduled("particles"));

  ps->resetSystem();
  EXPECT_TRUE(ps->isActive());
  // Half a second at 100 a second gives 50. The endless duration survives the reset; with the
  // file's 0.2 s it would end at 20.
  frames(30);
  EXPECT_NEAR(ps->particleCount(), 50, 1);
}

TEST_F(ParticleTest, ParticlesMoveFadeAndShrinkAndPauseWithTheDirector) {
  auto* ps = add(ParticleSystem::create("burst.plist"));
  ps->setStartColor({0, 1, 0, 1});
  ps->setEndColor({0, 1, 0, 0});
  frames(1);
  // One frame is worth 100 / 60 = 1.67 births, and only the whole one is born.
  ASSERT_EQ(ps->particleCount(), 1);
  frames(29);
  const Particle& first = ps->particles().front();
  // Shot up at 100 units a second against a gravity of 50: after half a second about 44 up.
  EXPECT_NEAR(first.pos.y, 100 * 0.5f - 0.5f * 50 * 0.25f, 3);
  EXPECT_NEAR(first.pos.x, 0, 1e-3);
  EXPECT_NEAR(first.color.g, 1, 1e-3);
  // Alpha runs from 1 to 0 over 1 s, so it is 0.5 at half a life; one frame is worth about 0.017.
  EXPECT_NEAR(first.color.a, 0.5f, 0.03f);
  // Half-way from 20 to 4.
  EXPECT_NEAR(first.size, 12, 0.5f);

  int count = ps->particleCount();
  // A copy, because the particle itself is compared with it after the paused frames.
  Vec2 pos = ps->particles().front().pos;
  director().pause();
  frames(30);
  EXPECT_EQ(ps->particleCount(), count);
  EXPECT_EQ(ps->particles().front().pos, pos);
  director().resume();
}

TEST_F(ParticleTest, ASeededRunRepeatsExactly) {
  std::string spread = kBurst;
  // The search text stops before the closing tag, so only the 0 is exchanged and the tag stays
  // valid.
  spread.replace(spread.find("<key>angleVariance</key><real>0"),
                 std::string("<key>angleVariance</key><real>0").size(),
                 "<key>angleVariance</key><real>180");
  writeFile("spread.plist", spread);
  auto run = [&] {
    // Seeding inside the run gives both runs the same start.
    seedRandom(99);
    auto* ps = add(ParticleSystem::create("spread.plist"));
    frames(20);
    std::vector<float> xs;
    for (const auto& p : ps->particles()) xs.push_back(p.pos.x);
    ps->removeFromParent();
    return xs;
  };
  auto a = run(), b = run();
  EXPECT_EQ(a, b);
  ASSERT_GT(a.size(), 3u);
  // Without variance all would go straight up and both x would be about 0.
  EXPECT_NE(a[0], a[1]);  // the variance is used
}

TEST_F(ParticleTest, RadiusModeCirclesFromTheStartRadiusToTheEndRadius) {
  ParticleConfig c;
  // A single particle, so front() stays the same one throughout.
  c.maxParticles = 1;
  c.mode = ParticleConfig::Mode::Radius;
  c.lifeSpan = 2;
  c.emissionRate = 100;
  c.startRadius = 100;
  c.endRadius = 0;
  c.angle = 0;
  c.rotatePerSecond = 90;
  auto* ps = add(ParticleSystem::createWithConfig(c));
  frames(1);
  ASSERT_EQ(ps->particleCount(), 1);
  frames(60);  // one second: half-way in, a quarter turn on
  Vec2 p = ps->particles().front().pos;
  EXPECT_NEAR(p.length(), 50, 1.5f);
  // 90 degrees a second from angle 0; a frame too many adds 1.5 degrees, within the tolerance.
  EXPECT_NEAR(std::atan2(p.y, p.x) * 180 / 3.14159265f, 90, 2);
}

TEST_F(ParticleTest, ABrokenFileIsReportedOnceAndGivesAnEmptySystem) {
  // Cut in the middle, the text lacks its closing tags.
  writeFile("truncated.plist", kBurst.substr(0, kBurst.size() / 2));
  writeFile("garbage.plist", "\x89PNG not a plist");
  // Well-formed, but without maxParticles, which a usable list must have.
  writeFile("nocount.plist", plist("<key>duration</key><real>1</real>"));
  writeFile("nodict.plist", "<plist><array/></plist>");
  for (const char* name : {"missing.plist", "truncated.plist", "garbage.plist", "nocount.plist",
                           "nodict.plist"}) {
    SCOPED_TRACE(name);
    // Each name starts with an empty log, so the count below is its own.
    lines_.clear();
    auto* ps = add(ParticleSystem::create(name));
    EXPECT_FALSE(ps->isLoaded());
    EXPECT_FALSE(ps->isActive());
    ps->resetSystem();  // nothing to start
    frames(10);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isScheduled("particles"));
    EXPECT_EQ(logLinesContaining(std::string("particle file ") + name), 1);
  }
}

TEST_F(ParticleTest, AnAbsurdParticleCountIsCappedNotCast) {
  struct Case {
    const char* value;
    int expected;
  };
  // 1e30 does not fit an int and nan has no integer value, so the limits must be applied before
  // the conversion.
  for (const Case c : {Case{"1e30", 10000}, Case{"-5", 0}, Case{"nan", 0}, Case{"250", 250}}) {
    SCOPED_TRACE(c.value);
    std::string text = kBurst;
    // 16 is the length of the text sought. Its first match is maxParticles; the speed, also 100,
    // comes later and stays.
    text.replace(text.find("<real>100</real>"), 16, std::string("<real>") + c.value + "</real>");
    auto config = parseParticlePlist(text, nullptr);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, c.expected);
  }
}

// A burst makes a new system each time; its file is read and parsed once, until the asset
// path changes.
TEST_F(ParticleTest, AFileIsParsedOnceAndSharedUntilTheAssetPathChanges) {
  auto* first = add(ParticleSystem::create("burst.plist"));
  ASSERT_TRUE(first->isLoaded());
  // From here a second read would fail, so a loaded system proves that the earlier parse was used.
  writeFile("burst.plist", "\x89PNG not a plist any more");
  auto* again = add(ParticleSystem::create("burst.plist"));
  EXPECT_TRUE(again->isLoaded());
  EXPECT_EQ(again->totalParticles(), 100);
  EXPECT_EQ(again->config().textureFileName, "spark.png");
  again->setTotalParticles(5);  // a system's own changes stay its own
  EXPECT_EQ(add(ParticleSystem::create("burst.plist"))->totalParticles(), 100);

  // Setting the path drops the kept parse, and the garbage now on disk is read.
  assets::setSearchPath({dir_.string()});
  lines_.clear();
  EXPECT_FALSE(add(ParticleSystem::create("burst.plist"))->isLoaded());
  EXPECT_FALSE(add(ParticleSystem::create("burst.plist"))->isLoaded());
  EXPECT_EQ(logLinesContaining("particle file burst.plist"), 2);  // each failed try, as before
}
