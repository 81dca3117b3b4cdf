// The kit's number writers: each one's rounding, its decimal mark and its
// exponent form, at the values where roundings part (halves, negatives, 0,
// 9.995, values that carry into the next power of ten, large and small exponents).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/generation/generator_failure.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"
#include "tests/test_support.h"

namespace {

class KitNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  void TearDown() override { testing_support::ResetProgramState(); }
};

TEST_F(KitNumbersTest, NumberWritesTheValueAsItStands) {
  const struct {
    double x;
    const char* expected;
  } cases[] = {
      {0, "0"},          {2.5, "2&.5"},           {-2, "-2"},
      {0.1, "0&.1"},     {-0.75, "-0&.75"},       {9.995, "9&.995"},
      {1.5e20, "1&.5&E+20"}, {1e-5, "1&E-5"},    {-3.25e-7, "-3&.25&E-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::Number(c.x), c.expected) << c.x;
  // Whole numbers of every integer type, without a detour through a rounding.
  EXPECT_EQ(kit::Number(7), "7");
  EXPECT_EQ(kit::Number(-12LL), "-12");
  EXPECT_EQ(kit::Number(std::int64_t{123456789012}), "123456789012");
}

TEST_F(KitNumbersTest, FiguresRoundsToSignificantFiguresHalvesAwayFromZero) {
  const struct {
    double x;
    int n;
    const char* expected;
  } cases[] = {
      {1234.5, 3, "1230"},
      {0.012345, 3, "0&.0123"},
      {0.125, 2, "0&.13"},          // a half goes away from 0
      {-0.125, 2, "-0&.13"},
      {9.995, 3, "10"},             // carries into the next power of ten
      {-9.995, 3, "-10"},
      {2.5, 4, "2&.5"},             // fixed form writes no trailing zeros
      {0, 4, "0"},
      {99999.4, 5, "99999"},        // the last value in fixed form
      {999999, 3, "1&.00&E6"},      // scientific form pads to n figures, also after a carry
      {-123456, 2, "-1&.2&E5"},
      {0.001234, 2, "1&.2&E-3"},
      {0.002, 1, "2&E-3"},          // one figure: no decimal mark
      {6.02214076e23, 4, "6&.022&E23"},
      {1.602176634e-19, 3, "1&.60&E-19"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::Figures(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

TEST_F(KitNumbersTest, DecimalsAndBinaryDecimalsPartAtDecimalHalvesTheDoubleHoldsLow) {
  const struct {
    double x;
    int n;
    const char* decimals;        // rounding the 15-digit decimal value
    const char* binaryDecimals;  // Int(x * 10^n + 0.5) / 10^n
  } cases[] = {
      {2.675, 2, "2&.68", "2&.68"},
      {1.005, 2, "1&.01", "1"},         // 1.005 is held as 1.00499999...
      {9.995, 2, "10", "9&.99"},
      {-1.005, 2, "-1", "-1"},          // halves go towards plus infinity
      {-2.675, 2, "-2&.67", "-2&.67"},
      {2.5, 0, "3", "3"},
      {-2.5, 0, "-2", "-2"},
      {0.5, 0, "1", "1"},
      {0, 3, "0", "0"},
      {12345.6789, 3, "12345&.679", "12345&.679"},
      {2.5, 2, "2&.5", "2&.5"},         // no trailing zeros
      {0.00004, 3, "0", "0"},
      {1e20, 2, "1&E+20", "1&E+20"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::Decimals(c.x, c.n), c.decimals) << c.x << " to " << c.n;
    EXPECT_EQ(kit::BinaryDecimals(c.x, c.n), c.binaryDecimals) << c.x << " to " << c.n;
  }
  // A value so large that the rounding's scale overflows has no decimals to
  // lose: it is written as it stands, not as 0.
  EXPECT_EQ(kit::Decimals(-2e307, 2), "-2&E+307");
}

TEST_F(KitNumbersTest, AValueThatIsNotFiniteIsAFailureInEveryWriter) {
  const double values[] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (const double x : values) {
    EXPECT_THROW(kit::Number(x), GeneratorFailure);
    EXPECT_THROW(kit::Figures(x, 3), GeneratorFailure);
    EXPECT_THROW(kit::Decimals(x, 2), GeneratorFailure);  // not "0"
    EXPECT_THROW(kit::BinaryDecimals(x, 2), GeneratorFailure);
    EXPECT_THROW(kit::Printed(x, 3), GeneratorFailure);
  }
}

// The number a reader takes from a printed text ("1&.2&E-3" is 0.0012).
double ReadBack(std::string text) {
  for (const auto& [code, plain] : {std::pair{"&.", "."}, std::pair{"&E", "e"}})
    for (size_t at = text.find(code); at != std::string::npos; at = text.find(code)) text.replace(at, 2, plain);
  return std::stod(text);
}

TEST_F(KitNumbersTest, APrintedGivenIsWorkedFromTheNumberItsTextShows) {
  const struct {
    double x;
    int n;
    const char* text;
  } cases[] = {
      {0.13256, 3, "0&.133"},
      {6.6124999999999945, 4, "6&.613"},  // a half the arithmetic left a hair low goes up in both
      {-0.125, 2, "-0&.13"},
      {999999, 3, "1&.00&E6"},            // carries into the next power of ten
      {0.001234, 2, "1&.2&E-3"},
      {99999.6, 5, "100000"},
      {0, 4, "0"},
  };
  for (const auto& c : cases) {
    const kit::Printed given(c.x, c.n);
    EXPECT_EQ(given.Text, c.text) << c.x << " to " << c.n;
    EXPECT_EQ(given.Text, kit::Figures(c.x, c.n));
    EXPECT_DOUBLE_EQ(given.Value, ReadBack(c.text)) << c.x << " to " << c.n;
  }
}

TEST_F(KitNumbersTest, APrintedGivenInItsUnitIsWorkedBackInTheBaseUnit) {
  const kit::UnitPrefixChooser heat = kit::UnitPrefixChooser("& J").Range(kit::AtLeast(1000), 3, "& kJ");
  const kit::UnitPrefixChooser charge =
      kit::UnitPrefixChooser("& C").Range(kit::Below(1e-6), -9, "& nC").Range(kit::Below(0.001), -6, "& µC");
  const struct {
    kit::ScaledValue scaled;
    int n;
    const char* text;
    double value;  // in the base unit
  } cases[] = {
      {kit::InUnit(0.0123456, -3, "& mA"), 3, "12&.3& mA", 0.0123},
      {kit::InUnit(0.5, -2, "& cm"), 4, "50& cm", 0.5},
      {heat.Choose(12345.6), 4, "12&.35& kJ", 12350},
      {heat.Choose(999.96), 4, "1000& J", 1000},  // the chooser goes by the value, not by its rounding
      {charge.Choose(4.5678e-7), 3, "457& nC", 4.57e-7},
      {charge.Choose(2.0e-4), 4, "200& µC", 2e-4},
      {kit::InUnit(2.5e7, 6, "& MJ"), 2, "25& MJ", 2.5e7},
  };
  for (const auto& c : cases) {
    const kit::Printed given(c.scaled, c.n);
    EXPECT_EQ(given.Text, c.text);
    EXPECT_DOUBLE_EQ(given.Value, c.value) << c.text;
  }
}

}  // namespace
