#pragma once
// Random numbers. Unseeded, they come from the operating system (arc4random where the C
// library has it). Once seeded (tests, --seed) every draw follows from that one seed, so a run
// repeats exactly.
#include <cstdint>

namespace eng {

// A uniform 32-bit number.
uint32_t random32();
// A uniform integer in [a, b], both ends included (the ends may come in either order).
int randomInt(int a, int b);
// A uniform float in [0, 1).
float random01();

// Makes every source above (and effectsRandom) deterministic from now on.
void seedRandom(uint64_t seed);
// Back to the operating system's source.
void unseedRandom();
bool isRandomSeeded();

// A second stream for visual effects (particles), so that adding a particle system does not
// change which sound or shape the game draws next. Seeded together with the main one.
float effectsRandom01();
// Uniform in [-1, 1].
float effectsRandomMinus1To1();

}  // namespace eng
