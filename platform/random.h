// The program's one uniform random generator: seeded once from the clock at
// first use; tests seed it to make a run repeatable.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Next value in [0, 1).
double Rnd();
void SeedRandom(std::uint64_t seed);

// For tests that work an example through a generator: the values the next
// calls of Rnd return, in order, before the generator's own (seeding keeps
// them); an empty list drops those not used yet.
void QueueRandom(std::vector<double> values);

}  // namespace platform
