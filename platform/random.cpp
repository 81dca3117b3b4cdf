#include "platform/random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 gen(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^ std::random_device{}());
  return gen;
}

}  // namespace

double Rnd() {
  // 53 random bits: uniform on [0, 1) with double precision.
  return static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740992.0);
}

void SeedRandom(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace platform
