/*
 * Checks that seeding makes the random draws repeatable and that ranged integers cover exactly
 * their range. Each test seeds first and unseeds at the end, because the generator's state is
 * shared by the whole program.
 */
#include <set>

#include "MediaFixture.h"

using namespace eng;

TEST(Random, OneSeedRepeatsBothSourcesAndEffectsDrawsDoNotShiftGameDraws) {
  auto run = [](bool withEffects) {
    seedRandom(42);
    std::vector<int64_t> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(random32());
      out.push_back(randomInt(1, 5));
      // Were this drawn from the game's sequence, run c would differ from a in the second round.
      if (withEffects) effectsRandom01();
    }
    return out;
  };
  auto a = run(false), b = run(false), c = run(true);
  unseedRandom();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  seedRandom(43);
  EXPECT_NE(static_cast<int64_t>(random32()), a[0]);
  unseedRandom();
}

TEST(Random, UniformIntegersStayInRangeAndReachEveryValue) {
  seedRandom(1);
  struct Case { int a, b; };
  // Bounds may come reversed, as in 5, 1, or equal, which leaves one value.
  for (Case c : {Case{1, 5}, Case{0, 2}, Case{5, 1}, Case{-3, 3}, Case{7, 7}}) {
    std::set<int> seen;
    int lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    for (int i = 0; i < 2000; ++i) {
      int v = randomInt(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seen.insert(v);
    }
    // All draws are in range, so this many distinct values means none is missing: 7 for -3 to 3.
    EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1);
  }
  // The widest range does not overflow.
  for (int i = 0; i < 100; ++i) (void)randomInt(INT32_MIN, INT32_MAX);
  unseedRandom();
}
