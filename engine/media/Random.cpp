/*
 * Supplies random integers and floats from two separate streams, one for the game and one for
 * effects. g_seeded selects the source at every draw: the seeded generators, or else the operating
 * system for the main stream and a generator of its own for effects. The generators are shared by
 * all callers, so a repeatable run needs the same order of draws within each stream.
 */
#include "engine/media/Random.h"

#include <stdlib.h>

#include <random>

namespace eng {
namespace {

// xoshiro128** seeded through splitmix64: small, fast and the same on every platform, which
// std::uniform_int_distribution is not.
struct Xoshiro128 {
  uint32_t s[4] = {1, 2, 3, 4};
  void seed(uint64_t x) {
    for (int i = 0; i < 2; ++i) {
      x += 0x9E3779B97F4A7C15ull;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      z ^= z >> 31;
      s[2 * i] = static_cast<uint32_t>(z);
      s[2 * i + 1] = static_cast<uint32_t>(z >> 32);
    }
    // An all-zero state would yield zeros forever, because next only shifts, rotates and xors it.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
  }
  static uint32_t rotl(uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }
  uint32_t next() {
    uint32_t result = rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
  }
};

bool g_seeded = false;
Xoshiro128 g_main, g_effects;

uint32_t osRandom() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 36))
  return arc4random();
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__OpenBSD__)
  return arc4random();
#else
  static std::random_device dev;
  return dev();
#endif
}

uint32_t effects32() {
  if (g_seeded) return g_effects.next();
  // Seeded from the system once, at the first unseeded draw, so later effects draws make no system
  // call.
  static Xoshiro128 unseeded = [] {
    Xoshiro128 x;
    x.seed((uint64_t(osRandom()) << 32) | osRandom());
    return x;
  }();
  return unseeded.next();
}

}  // namespace

uint32_t random32() { return g_seeded ? g_main.next() : osRandom(); }

int randomInt(int a, int b) {
  if (a > b) std::swap(a, b);
  uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;  // 1 .. 2^32
  if (span > 0xffffffffull) return static_cast<int>(int64_t(a) + random32());
  // Rejection keeps every value equally likely.
  uint32_t range = static_cast<uint32_t>(span);
  // For range 6 the limit is 4294967292, and the four draws from there up are repeated. When range
  // divides 2^32 the limit wraps to 0, which means nothing is rejected.
  uint32_t limit = static_cast<uint32_t>(0x100000000ull - (0x100000000ull % range));
  uint32_t r;
  do r = random32();
  while (limit != 0 && r >= limit);
  return static_cast<int>(int64_t(a) + r % range);
}

// A float holds 24 bits exactly, so the top 24 are kept; the largest result is 1 - 2^-24 and never
// rounds up to 1.
float random01() { return (random32() >> 8) * (1.0f / 16777216.0f); }

void seedRandom(uint64_t seed) {
  g_seeded = true;
  g_main.seed(seed);
  // A different seed keeps the effects stream from repeating the main one.
  g_effects.seed(seed ^ 0x5DEECE66Dull);
}

void unseedRandom() { g_seeded = false; }
bool isRandomSeeded() { return g_seeded; }

float effectsRandom01() { return (effects32() >> 8) * (1.0f / 16777216.0f); }
float effectsRandomMinus1To1() { return effectsRandom01() * 2.0f - 1.0f; }

}  // namespace eng
