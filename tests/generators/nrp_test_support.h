// The numbers-module tests' short names for the shared generator test helpers.
#pragma once

#include <cstdint>

#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"

namespace nrp_test {

using gen_test::Complex;
using gen_test::ComplexValueOf;
using gen_test::Entries;
using gen_test::Entry;
using gen_test::Evaluate;
using gen_test::PlainArithmetic;
using gen_test::Problem;
using gen_test::PowerRootValueOf;
using gen_test::SexagesimalSeconds;
using gen_test::ValueOf;

// Re-creates one problem of the numbers module with the random generator seeded.
inline Problem Generate(int type, int variant, int items, std::uint64_t seed) {
  return gen_test::Generate("ANEU_MATE_NRP", type, variant, items, seed);
}

}  // namespace nrp_test
