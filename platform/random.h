// The program's one uniform random generator: seeded once from the clock at
// first use; tests seed it to make a run repeatable.
#pragma once

#include <cstdint>

namespace platform {

// Next value in [0, 1).
double Rnd();
void SeedRandom(std::uint64_t seed);

}  // namespace platform
