// Whether a polynomial with whole coefficients rises above 0 somewhere, on
// polynomials written out from their factors by hand.
#include <gtest/gtest.h>

#include <vector>

#include "core/generation/generator_failure.h"
#include "core/services/polynomial_signs.h"

namespace {

// Coefficients are listed from the constant term up. The hard cases are negative polynomials that
// only touch 0 at repeated or irrational roots; these must give false. Positive gaps as narrow as
// (1, 1.001) must still be found.
TEST(PolynomialSigns, PositiveSomewhere) {
  const struct {
    const char* what;
    std::vector<double> c;  // from the constant term up
    bool positive;
  } cases[] = {
      {"zero", {}, false},
      {"zeros only", {0, 0, 0}, false},
      {"5", {5}, true},
      {"-3", {-3}, false},
      {"x^3, odd degree", {0, 0, 0, 1}, true},
      {"x^4 - 100, rising", {-100, 0, 0, 0, 1}, true},
      {"-3x^4 - 26", {-26, 0, 0, 0, -3}, false},
      {"-x^4 - x^2, 0 at x = 0 only", {0, 0, -1, 0, -1}, false},
      {"-x^2", {0, 0, -1}, false},
      {"1 - x^2", {1, 0, -1}, true},
      {"-(x - 1)^2", {-1, 2, -1}, false},
      {"-(x^2 - 2)^2, touching 0 at irrational points", {-4, 0, 4, 0, -1}, false},
      {"-(x^2 - 1)(x^2 - 3), above 0 between 1 and root 3", {-3, 0, 4, 0, -1}, true},
      {"-(1000x - 1000)(1000x - 1001), above 0 on (1, 1.001)", {-1001000, 2001000, -1000000}, true},
      {"-(x^2 + 1)(x - 3)^2", {-9, 6, -10, 6, -1}, false},
      {"-(x - 1)^3 (x - 2)", {-2, 7, -9, 5, -1}, true},
      {"-(x - 1)^4", {-1, 4, -6, 4, -1}, false},
      {"-(x^2 - 1)^2 (x^2 - 4)", {4, 0, -9, 0, 6, 0, -1}, true},
      {"-(x^2 - 1)^2 (x^2 + 4)", {-4, 0, 7, 0, -2, 0, -1}, false},
      {"-4x^4 + 12x^2 - 9 = -(2x^2 - 3)^2", {-9, 0, 12, 0, -4}, false},
      {"1 - x^2 (x - 2)^2, 1 at x = 0", {1, 0, -4, 4, -1}, true},
  };
  // The description is streamed so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(PositiveSomewhere(c.c), c.positive) << c.what;
}

TEST(PolynomialSigns, CoefficientsMustBeWhole) {
  // A coefficient that is not a whole number throws GeneratorFailure instead of returning an
  // answer.
  EXPECT_THROW(PositiveSomewhere({0.5, 1}), GeneratorFailure);
}

}  // namespace
