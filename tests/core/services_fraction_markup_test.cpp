// Fractions, roots, exact values and antiderivatives as markup.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/generation/generator_failure.h"
#include "core/services/fraction_markup.h"
#include "core/services/integral_markup.h"
#include "tests/core/locale_fixture.h"

namespace {

class FractionMarkupTest : public AnyLocaleTest {};
INSTANTIATE_ANY_LOCALE(FractionMarkupTest);

// Fractions are reduced with the sign on the numerator: -6/4 and 6/-4 give -3/2, and -7/-14 gives
// 1/2. A zero denominator is reduced as well, so 5/0 becomes 1/0, while 0/0 gives 0. Non-whole
// terms are scaled to whole ones: 1.5/2 becomes 3/4.
TEST_P(FractionMarkupTest, FractionMarkup) {
  const struct {
    double p, q;
    bool inlineForm;
    const char* markup;
  } cases[] = {
      {2, 4, false, "#COC(1#N)(2#COC)"},   {2, 4, true, "1/2"},          {-6, 4, false, "#COC(-3  #N)(2#COC)"},
      {6, -4, true, "-3/2"},               {8, 4, false, "2"},           {0, 5, false, "0"},
      {5, 0, false, "#COC(1#N)(0#COC)"},   {-5, 0, false, "#COC(-1  #N)(0#COC)"},
      {5, 0, true, "1/0"},                 {-5, 0, true, "-1/0"},        {0, 0, false, "0"},
      {1.5, 2, false, "#COC(3#N)(4#COC)"}, {3, 3, true, "1"},            {-7, -14, false, "#COC(1#N)(2#COC)"},
      {0.5, 1, false, "#COC(1#N)(2#COC)"}, {2.5, 1, false, "#COC(5#N)(2#COC)"},
  };
  for (const auto& c : cases) EXPECT_EQ(FractionMarkup(c.p, c.q, c.inlineForm), c.markup) << c.p << "/" << c.q;
}

// The value is a * root(r) / d. Square factors of r come out and cancel against d: 3 * root(8) / 6
// = 3 * 2 * root(2) / 6 = root(2). Likewise root(50) / 10 = 5 * root(2) / 10. A perfect square
// leaves a plain fraction: 2 * 3 / 4 = 3/2.
TEST_P(FractionMarkupTest, RootFractionMarkup) {
  const struct {
    double a, r, d;
    const char* markup;
  } cases[] = {
      {1, 2, 2, "#COC(#SQR(2#SQR)#N)(2#COC)"},
      {3, 8, 6, "#SQR(2#SQR)"},
      {-2, 3, 5, "-_ #COC(2#SQR(3#SQR)#N)(5#COC)"},
      {2, 9, 4, "#COC(3#N)(2#COC)"},
      {2, 12, 3, "#COC(2#SQR(12#SQR)#N)(3#COC)"},  // 12 holds 4, but 3 has no factor 2
      {0, 7, 3, "0"},
      {3, 0, 2, "0"},
      {3, 1, 2, "#COC(3#N)(2#COC)"},
      {1, 50, 10, "#COC(#SQR(2#SQR)#N)(2#COC)"},   // 50 = 25 * 2 and 10 = 5 * 2
      {2, -3, -1, "-_ 2#SQR(3#SQR)"},  // the sign is that of a times d
      {1, 2.5, 3, "#COC(#SQR(2&.5#SQR)#N)(3#COC)"},
  };
  for (const auto& c : cases) EXPECT_EQ(RootFractionMarkup(c.a, c.r, c.d), c.markup) << c.a << " " << c.r << " " << c.d;
}

// The square factors of r come out of the root: 192 = 64 * 3 gives 8 root 3, 3 * root(50) = 15
// root 2, and 2 * 49 * 121 puts 7 * 11 = 77 outside.
TEST_P(FractionMarkupTest, SimplifiedRootMarkup) {
  const struct {
    double a, r;
    const char* markup;
  } cases[] = {
      {1, 12, "2#SQR(3#SQR)"},   {1, 192, "8#SQR(3#SQR)"}, {1, 20, "2#SQR(5#SQR)"}, {1, 72, "6#SQR(2#SQR)"},
      {1, 7, "#SQR(7#SQR)"},     {1, 30, "#SQR(30#SQR)"},  {1, 16, "4"},           {1, 1, "1"},
      {1, 0, "0"},               {3, 50, "15#SQR(2#SQR)"}, {-1, 48, "-_ 4#SQR(3#SQR)"},
      {1, 2 * 49 * 121, "77#SQR(2#SQR)"},
  };
  for (const auto& c : cases) EXPECT_EQ(SimplifiedRootMarkup(c.a, c.r), c.markup) << c.a << " " << c.r;
  // A negative or non-whole r throws GeneratorFailure.
  EXPECT_THROW(SimplifiedRootMarkup(1, -4), GeneratorFailure);
  EXPECT_THROW(SimplifiedRootMarkup(1, 2.5), GeneratorFailure);
}

TEST_P(FractionMarkupTest, ExactValueMarkup) {
  const double pi = M_PI;
  const struct {
    double x;
    const char* markup;
  } cases[] = {
      {pi / 2, "#COC(&pi#N)(2#COC)"},
      {-3 * pi / 4, "-#COC(3&pi#N)(4#COC)"},
      {2 * pi, "2&pi"},
      {1 / std::sqrt(2.0), "#COC(#SQR(2#SQR)#N)(2#COC)"},
      {std::sqrt(2.0 / 3), "#COC(#SQR(6#SQR)#N)(3#COC)"},
      {2 / std::sqrt(3.0), "#COC(2#SQR(3#SQR)#N)(3#COC)"},
      {std::sqrt(3.0) / 2, "#COC(#SQR(3#SQR)#N)(2#COC)"},
      {0.5, "#COC(1#N)(2#COC)"},
      {-3, "-3"},
      {0, "0"},
      {std::sqrt(2.0), "#SQR(2#SQR)"},
      {-0.75, "-#COC(3#N)(4#COC)"},
      {std::exp(1.0), "2&.7183"},        // no recognised form: five significant figures
      {1e15, "1&.0000&E15"},
      // Within a millionth of an exact form without being it: decimals, never the form.
      {std::atan(17.0 / 6), "1&.2315"},              // 49 pi / 125 is 6e-7 away
      {std::atan(1.0 / 28), "0&.035699"},            // pi / 88
      {1.0 / 3 + 4e-7, "0&.33333"},                   // 1/3
      {std::sqrt(2.0) / 2 + 3e-7, "0&.70711"},        // the root of 1/2
  };
  // Each value must match its listed markup exactly, whether that is a recognised exact form or
  // the decimal fallback.
  for (const auto& c : cases) EXPECT_EQ(ExactValueMarkup(c.x), c.markup) << c.x;
  EXPECT_THROW(ExactValueMarkup(std::numeric_limits<double>::infinity()), GeneratorFailure);
}

// The arguments stand for (p / q) * (x - r)^(m / n), integrated. So 3x^2 gives x^3, and (x - 2)
// gives (x - 2)^2 / 2. Exponent -1 gives a logarithm, 2 ln|x + 1| for r = -1, and -3 gives -1 /
// (2x^2). A zero q or n gives the error text, while a zero p or a non-whole exponent gives an
// empty string. The joined flag puts spaces around the leading sign.
TEST_P(FractionMarkupTest, PowerPrimitiveMarkup) {
  const struct {
    double p, q, r, m, n;
    bool joined;
    const char* markup;
  } cases[] = {
      {3, 1, 0, 2, 1, false, "#POT(&+Ix&-I#PB)(3#POT)"},
      {1, 1, 2, 1, 1, true, " + #COC(1#N)(2#COC)#POT((&+Ix&-I& -& 2)#PB)(2#POT)"},
      {2, 1, -1, -1, 1, false, "2 &-Iln|&+Ix&-I + 1|"},
      {-1, 2, 0, -1, 1, false, "- #COC(1#N)(2#COC) &-Iln|&+Ix&-I|"},
      {1, 1, 0, -3, 1, false, "- #COC(1#N)(2#POT(&+Ix&-I#PB)(2#POT)#COC)"},
      {1, 3, 0, 0, 1, false, "#COC(&+Ix&-I#N)(3#COC)"},
      {1, 0, 0, 2, 1, false, "&FC=Rojo:*ERROR*&FC=Negro:"},
      {1, 1, 0, 2, 0, false, "&FC=Rojo:*ERROR*&FC=Negro:"},
      {0, 1, 0, 2, 1, false, ""},
      {1, 1, 0, 1, 2, false, ""},                                     // exponent 1/2: not whole
      {1, 1, 0, 2, 2, false, "#COC(1#N)(2#COC)#POT(&+Ix&-I#PB)(2#POT)"},  // 2/2 is exponent 1
      {-3, 1, 0, 2, 1, true, " - #POT(&+Ix&-I#PB)(3#POT)"},
      {1, 1, 3, -1, 1, true, " + &-Iln|&+Ix&-I - 3|"},
      {2, 1, 0, 0, 1, false, "2&+Ix&-I"},
      {1, 1, 1, -2, 1, false, "- #COC(1#N)(&+Ix&-I& -& 1#COC)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PowerPrimitiveMarkup(c.p, c.q, c.r, c.m, c.n, c.joined, ""), c.markup)
        << c.p << " " << c.q << " " << c.r << " " << c.m << " " << c.n;
  // The last argument names the variable: 4t^3 integrates to t^4.
  EXPECT_EQ(PowerPrimitiveMarkup(4, 1, 0, 3, 1, false, "t"), "#POT(t#PB)(4#POT)");
}

// The integrand follows the limits. With all texts empty only the fixed structure remains.
TEST(IntegralMarkup, DefiniteIntegral) {
  EXPECT_EQ(DefiniteIntegralMarkup("f", "0", "1"),
            "#INT(#INT)#RWS(L#RW1(#SPB(L1#T)( #SPB)#RW1)#RW2(#SPB(L #T)(0#SPB)#RW2)#RWS)f");
  EXPECT_EQ(DefiniteIntegralMarkup("", "", ""),
            "#INT(#INT)#RWS(L#RW1(#SPB(L#T)( #SPB)#RW1)#RW2(#SPB(L #T)(#SPB)#RW2)#RWS)");
}

}  // namespace
