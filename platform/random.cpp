/*
 * Rnd returns queued test values in order, then draws from one lazily built 64-bit Mersenne
 * Twister; seeding leaves the queue alone, and requeueing restarts it.
 */
#include "platform/random.h"

#include <chrono>
#include <random>
#include <utility>

namespace platform {

namespace {

std::mt19937_64& Generator() {
  // Seeded on first call by XORing the clock's tick count with one random_device word.
  static std::mt19937_64 gen(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^ std::random_device{}());
  return gen;
}

std::vector<double>& Queued() {
  static std::vector<double> queued;
  return queued;
}
size_t nextQueued = 0;

}  // namespace

double Rnd() {
  std::vector<double>& queued = Queued();
  if (nextQueued < queued.size()) return queued[nextQueued++];
  // 53 random bits: uniform on [0, 1) with double precision.
  return static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740992.0);
}

void SeedRandom(std::uint64_t seed) { Generator().seed(seed); }

void QueueRandom(std::vector<double> values) {
  Queued() = std::move(values);
  nextQueued = 0;
}

}  // namespace platform
