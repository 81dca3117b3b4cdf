// The worked examples of the functions module's lists, each item built from
// the given numbers by the item builder of its list.
#include <gtest/gtest.h>

#include <string>

#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/registry.h"
#include "generators/roviv/lfd/lfd_routines.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

using namespace lfd;
using kit::ListItem;

// The italic x the items write, as the expected texts spell it.
const std::string X = "&+Ix&-I";
// The stacked "lim" with x tending to `to`.
std::string Lim(const std::string& to) { return "#TST(lim#TS)(#ST1(&+Ix&-I &ars " + to + "#ST1)#TST)"; }

using FunctionsExamplesTest = gen_test::GeneratorsTest;

// One built item beside the given and answer texts it should have.
struct Row {
  ListItem got;
  std::string given, answer;
};

// Only Given and Answer are compared; a failure names the row's index in the list.
void ExpectRows(const std::vector<Row>& rows) {
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].got.Given, rows[k].given) << "row " << k;
    EXPECT_EQ(rows[k].got.Answer, rows[k].answer) << "row " << k;
  }
}

// Worked rows: (3x² − 6x)/(x² − x − 2) = 3x/(x + 1), which at 2 is 2. (x³ − 5x + 4)/(x² + x − 2) =
// (x² + x − 4)/(x + 2), which at 1 is −2/3, so its reciprocal gives −3/2. (x² + 3x)/(2x² + 13x +
// 21) = x/(2x + 7), which at −3 is −3. (x − 2)/(x − 1) − (x − 3)/(x² − 1) = (x − 1)/(x + 1) → 0.
// (x + 1)/(x − 2) − (x + 10)/(x² − 4) = (x + 4)/(x + 2) → 6/4 = 3/2.
TEST_F(FunctionsExamplesTest, RationalLimits) {
  ExpectRows({
      // Kind 1 with C = 0: the numerator (x - 2)(3x) expanded, the limit 6/3.
      {RationalLimitItem(1, 2, 0, 3, 0, 1, 1),
       Lim("2 ") + " #COC(3" + X + "^2& -& 6" + X + "#N)(" + X + "^2& -& " + X + "& -& 2#COC)", "2"},
      // Kind 2 and kind 3 of the same draw: the reciprocal, the sign moved up.
      {RationalLimitItem(2, 1, 1, 1, -4, 1, 2),
       Lim("1 ") + " #COC(" + X + "^3& -& 5" + X + "& +& 4#N)(" + X + "^2& +& " + X + "& -& 2#COC)",
       "#COC(-2  #N)(3#COC)"},
      {RationalLimitItem(3, 1, 1, 1, -4, 1, 2),
       Lim("1 ") + " #COC(" + X + "^2& +& " + X + "& -& 2#N)(" + X + "^3& -& 5" + X + "& +& 4#COC)",
       "#COC(-3  #N)(2#COC)"},
      // A negative point inside the stacked "lim".
      {RationalLimitItem(1, -3, 0, 1, 0, 2, 7), Lim("-3 ") + " #COC(" + X + "^2& +& 3" + X + "#N)(2" + X +
                                                  "^2& +& 13" + X + "& +& 21#COC)", "-3"},
      // Infinity minus infinity with A = 1, B = -2: the limit 0.
      {FractionDifferenceLimitItem(1, -2),
       Lim("1 ") + " #COC(" + X + "& -& 2#N)(" + X + "& -& 1#COC) - #COC(" + X + "& -& 3#N)(" + X + "^2& -& 1#COC)",
       "0"},
      {FractionDifferenceLimitItem(2, 1),
       Lim("2 ") + " #COC(" + X + "& +& 1#N)(" + X + "& -& 2#COC) - #COC(" + X + "& +& 10#N)(" + X + "^2& -& 4#COC)",
       "#COC(3#N)(2#COC)"},
  });
}

// Multiplying by the conjugate: 3x/(√(x + 4) − 2) = 3(√(x + 4) + 2) → 12. (√(x + 3) − 2)/(−3x + 3)
// → 1/(−3·4) = −1/12. √(x² − 4x)/√(x − 4) = √x → 2. At infinity, x − √(x² + 3x − 1) → −3/2 and
// √(x² + 8x) − √(x² + 2x + 5) → (8 − 2)/2 = 3.
TEST_F(FunctionsExamplesTest, RootLimits) {
  ExpectRows({
      // Kind 1 at 0: b x over the root of x + r^2 minus r; no space after the "lim".
      {RootQuotientLimitItem(1, 0, 2, 3), Lim("0 ") + "#COC(3" + X + "#N)(#SQR(" + X + "& +& 4#SQR)& -& 2#COC)", "12"},
      // Kind 2: 1 over 2 b r, the sign on top.
      {RootQuotientLimitItem(2, 1, 2, -3), Lim("1 ") + "#COC(#SQR(" + X + "& +& 3#SQR)& -& 2#N)(-3" + X + "& +& 3#COC)",
       "#COC(-1  #N)(12#COC)"},
      // Kind 3 with c = 0 (a = r^2): the first radicand x^2 - a x.
      {RootQuotientLimitItem(3, 4, 2, 5), Lim("4 ") + "#COC(#SQR(" + X + "^2& -& 4" + X + "#SQR)#N)(#SQR(" + X +
                                             "& -& 4#SQR)#COC)", "2"},
      // At infinity: b1 = c1 = 0 leaves the bare x; an odd b1 - b2 gives a half.
      {RootDifferenceLimitItem(0, 0, 3, -1), Lim("&oo") + "#NES(()" + X + " - #SQR(" + X + "^2& +& 3" + X +
                                                 "& -& 1#SQR)#NES)", "#COC(-3  #N)(2#COC)"},
      {RootDifferenceLimitItem(8, 0, 2, 5), Lim("&oo") + "#NES(()#SQR(" + X + "^2& +& 8" + X + "#SQR) - #SQR(" + X +
                                                "^2& +& 2" + X + "& +& 5#SQR)#NES)", "3"},
  });
}

// Copies such as odd, below, toZero and toInfinity change one or two fields of a worked case, so
// each row differs from its source in just that.
TEST_F(FunctionsExamplesTest, PowerLimits) {
  PowerLimitNumbers sine;  // (sin x + 1)^(1/x) at 0
  sine.Kind = 7, sine.a = 1, sine.b = 1;
  PowerLimitNumbers cosine;  // (1 + a - a cos x)^(b/x^2) with a b = 2
  cosine.Kind = 8, cosine.a = -1, cosine.b = -2;
  PowerLimitNumbers odd = cosine;
  odd.b = 3;
  PowerLimitNumbers equal;  // the n-terms dominate: n^(c1 - c2)
  equal.Kind = 6, equal.m = 2, equal.n = 3, equal.b1 = 1, equal.c1 = 2, equal.b2 = 0, equal.c2 = 2;
  PowerLimitNumbers below = equal;
  below.c1 = -1, below.SwapDenominator = true;
  PowerLimitNumbers atZero;  // (p x + 1)^(r/(q x)) with a = 0
  atZero.Kind = 4, atZero.a = 0, atZero.p = 2, atZero.q = 4, atZero.r = 1;
  PowerLimitNumbers first;  // ((2x + 1)/(2x - 3))^(3x + 1): e^((1 + 3) 3/2) = e^6
  first.Kind = 1, first.a = 2, first.b = 1, first.c = -3, first.d = 3, first.k = 1;
  PowerLimitNumbers toZero = first;
  toZero.Kind = 5, toZero.c = 3, toZero.d = 1, toZero.f = 1, toZero.g = 1;
  PowerLimitNumbers toInfinity = toZero;
  toInfinity.a = 4;
  // (sin x + 1)^(1/x) → e. cos x^(b/x²) → e^(−b/2), which is e for b = −2 and e^(−3/2) for b = 3.
  // The 3^x terms rule both sides, giving 3^(2 − 2) = 1 and 3^(−1 − 2) = 1/27. (2x + 1)^(1/(4x)) →
  // e^(2/4). A base tending to 2/3 gives 0, and one tending to 4/3 gives infinity.
  ExpectRows({
      {PowerLimitItem(sine), Lim("0") + "#POT((&sen_ " + X + "& +& 1)#PB)(_ #COC(1#N)(" + X + "#COC)#POT)", "&+Ie&-I"},
      {PowerLimitItem(cosine), Lim("0") + "#POT((cos_ " + X + ")#PB)(_ #COC(-2#N)(" + X + "^2#COC)#POT)", "&+Ie&-I"},
      {PowerLimitItem(odd), Lim("0") + "#POT((cos_ " + X + ")#PB)(_ #COC(3#N)(" + X + "^2#COC)#POT)",
       "#EXP( -3/2#EXP)"},
      {PowerLimitItem(equal), Lim("&oo ") + "#COC(#POT(2#PB)(" + X + "& +& 1#POT) + #POT(3#PB)(" + X +
                                  "& +& 2#POT)#N)(#POT(2#PB)(" + X + "#POT) + #POT(3#PB)(" + X + "& +& 2#POT)#COC)",
       "1"},
      {PowerLimitItem(below), Lim("&oo ") + "#COC(#POT(2#PB)(" + X + "& +& 1#POT) + #POT(3#PB)(" + X +
                                  "& -& 1#POT)#N)(#POT(3#PB)(" + X + "& +& 2#POT) + #POT(2#PB)(" + X + "#POT)#COC)",
       "#COC(1#N)(27#COC)"},
      {PowerLimitItem(atZero), Lim("0") + "#POT((2" + X + "& +& 1)#PB)(_ #COC(1#N)(4" + X + "#COC)#POT)",
       "#EXP( 1/2#EXP)"},
      {PowerLimitItem(first), Lim("&oo ") + "#POT(#NES(()#COC(2" + X + "& +& 1#N)(2" + X + "& -& 3#COC)#NES)#PB)(3" + X +
                                  "& +& 1#POT)", "#EXP( 6#EXP)"},
      {PowerLimitItem(toZero), Lim("&oo ") + "#POT(#NES(()#COC(2" + X + "& +& 1#N)(3" + X + "& +& 1#COC)#NES)#PB)(" + X +
                                   "& +& 1#POT)", "0"},
      {PowerLimitItem(toInfinity), Lim("&oo ") + "#POT(#NES(()#COC(4" + X + "& +& 1#N)(3" + X +
                                       "& +& 1#COC)#NES)#PB)(" + X + "& +& 1#POT)", "&oo"},
  });
  // The sign goes to the exponent's numerator.
  EXPECT_EQ(ExpAnswer(3, -5), "#EXP( -3/5#EXP)");
}

TEST_F(FunctionsExamplesTest, IndeterminateLimits) {
  IndeterminateNumbers kind4;  // the default coefficients: cos x - cos 2x over 1 - cos x
  kind4.Kind = 4, kind4.b = 2;
  IndeterminateNumbers kind5;
  kind5.Kind = 5;
  IndeterminateNumbers kind5b = kind5;
  kind5b.b = 3;
  IndeterminateNumbers kind5c = kind5;
  kind5c.a = 4;
  IndeterminateNumbers kind7;
  kind7.Kind = 7;
  IndeterminateNumbers kind12;
  kind12.Kind = 12;
  IndeterminateNumbers kind13;  // at t = 0: x (x - 1) a over x (x - 1)^2
  kind13.Kind = 13, kind13.a = 2, kind13.t = 0, kind13.c = 1, kind13.d = 1;
  IndeterminateNumbers kind14;  // upside down with m < 0: the minus sign on top
  kind14.Kind = 14, kind14.t = 3, kind14.r = 2, kind14.k = 1, kind14.m = -2, kind14.Reciprocal = true;
  // The rational kinds write a space after the stacked lim and another before the fraction; kinds
  // 13 and 14 build their own lim with two spaces instead.
  const std::string at0 = Lim("0 ") + " ";
  // At 0, cos x − cos 2x ≈ 3x²/2 over 1 − cos x ≈ x²/2 gives 3, and x − tan x ≈ −x³/3 over x − sin
  // x ≈ x³/6 gives −2. With 3x below, the denominator ≈ 2x gives 0; with 4x above, the numerator ≈
  // 3x gives infinity. (2x² − 2x)/(x³ − 2x² + x) = 2/(x − 1) → −2, and (√(x + 1) − 2)/(−2x + 6) →
  // 1/(4·(−2)) = −1/8.
  ExpectRows({
      {IndeterminateLimitItem(kind4), at0 + "#COC(#cos_ " + X + " - cos_ 2" + X + "#N)(1 - cos_ " + X + "#COC)", "3"},
      {IndeterminateLimitItem(kind5), at0 + "#COC(#" + X + " - tan_ " + X + "#N)(" + X + " - &sen_ " + X + "#COC)",
       "-2"},
      {IndeterminateLimitItem(kind5b), at0 + "#COC(#" + X + " - tan_ " + X + "#N)(3" + X + " - &sen_ " + X + "#COC)",
       "0"},
      {IndeterminateLimitItem(kind5c), at0 + "#COC(#4" + X + " - tan_ " + X + "#N)(" + X + " - &sen_ " + X + "#COC)",
       "&oo"},
      {IndeterminateLimitItem(kind7),
       Lim("1 ") + " #COC(#" + X + "#N)(" + X + " - 1#COC) - #COC(#1#N)(ln_ " + X + "#COC)", "#COC(1#N)(2#COC)"},
      {IndeterminateLimitItem(kind12),
       at0 + "#COC(#1#N)(" + X + "_ &sen_ " + X + "#COC) - #COC(#1#N)(" + X + "_ ^2#COC)", "#COC(1#N)(6#COC)"},
      {IndeterminateLimitItem(kind13), Lim("0") + "  #COC(#2" + X + "^2& -& 2" + X + "#N)(" + X + "^3& -& 2" + X +
                                           "^2& +& " + X + "#COC)", "-2"},
      {IndeterminateLimitItem(kind14), Lim("3") + "  #COC(#SQR(" + X + "& +& 1#SQR) - 2#N)(-2" + X + "& +& 6#COC)",
       "#COC(-1  #N)(8#COC)"},
  });
}

TEST_F(FunctionsExamplesTest, ExtremaAndInflectionPoints) {
  const std::string f = "&+If&-I& (&+Ix&-I)& =& ";
  const std::string min = kit::ModuleText("Min"), max = kit::ModuleText("Max");
  // (x² + 2x + 5)/(x + 1) has f' = 0 at 1 and −3, with f(1) = 4 the minimum and f(−3) = −4 the
  // maximum. 2x·e^(x+1) has f' = 2(x + 1)e^(x+1), a minimum of −2 at −1. √(−x² + 4x + 5) peaks at
  // 2 with 3. 4/(x² + 3) changes concavity at x² = 1, where f = 1. (−x + 2)e^x has f'' = −x·e^x,
  // giving (0, 2). x³ − 6x² has f'' = 6x − 12, giving (2, −16).
  ExpectRows({
      {ExtremaQuotientItem(1, 2, 1, -3), f + "#COC(" + X + "^2& +& 2" + X + "& +& 5#N)(" + X + "& +& 1#COC)",
       max + " (-3&, -4), " + min + " (1&, 4)"},
      {ExtremaLinearExpItem(2, 0), f + "2" + X + "\xC2\xB7#EXP( " + X + "& +& 1#EXP)", min + " (-1&, -2)"},
      {ExtremaLinearExpItem(-3, 2), f + "(-3" + X + "& -& 6)\xC2\xB7#EXP( " + X + "& +& 3#EXP)", max + " (-3&, 3)"},
      {ExtremaRootItem(-1, 2, 3), f + "#SQR(-" + X + "^2& +& 4" + X + "& +& 5#SQR)", max + " (2&, 3)"},
      {InflectionQuotientItem(1, 1, 4), f + "#COC(4#N)(" + X + "^2& +& 3#COC)", "(-1&, 1),  (1&, 1)"},
      {InflectionQuotientItem(1, 1, 1), f + "#COC(1#N)(" + X + "^2& +& 3#COC)",
       "#NES(()-1&, #COC(1#N)(4#COC)#NES),  #NES(()1&, #COC(1#N)(4#COC)#NES)"},
      {InflectionLinearExpItem(1, 1, 0), f + "(-" + X + "& +& 2)\xC2\xB7#EXP( " + X + "#EXP)", "(0&, 2)"},
      {InflectionLinearExpItem(1, -2, 1), f + "#COC(2" + X + "& +& 3#N)(#EXP( 2" + X + "& +& 1#EXP)#COC)",
       "#NES(()#COC(-1  #N)(2#COC)&, 2#NES)"},
      {InflectionLogItem(2, 1), f + "ln(" + X + "^2& +& 4)", "(-2&, ln_ 8),   (2&, ln_ 8)"},
      {InflectionCubicItem(1, 1, 0, 0), f + X + "^3& -& 6" + X + "^2", "(2&, -16)"},
  });
  // Numbers keys: a leading space for what is not negative.
  EXPECT_EQ(ExtremaQuotientItem(1, 2, -3, 1).Key, " 1 2 5 1");
  // Each number takes two characters, a space standing where a minus would be, so 2, 3, −2, 1
  // become " 2 3-2 1". The extrema key above lists the written coefficients 1, 2, 5 and 1, which
  // are the first row's function.
  EXPECT_EQ(InflectionLinearExpItem(1, -2, 1).Key, " 2 3-2 1");
}

TEST_F(FunctionsExamplesTest, AverageRates) {
  // item lays out the function and its interval the way all four average-rate kinds print them.
  const auto item = [](const std::string& y, const char* interval) {
    return "&+If&-I_ (&+Ix&-I) = " + y + ",   " + interval;
  };
  // (f(b) − f(a))/(b − a): (22 − 1)/3 = 7, (3 − 1)/4 = 1/2, (3/4 − 1/2)/2 = 1/8 and (3·4 + 2 −
  // 4)/3 = 10/3.
  ExpectRows({
      {AverageRateQuadraticItem(1, 0, -3, 2, 5), item(X + "^2& -& 3", "[2, 5]"), "7"},
      {AverageRateRootItem(1, 3, 4, 1), item("#SQR(2" + X + "& -& 1#SQR)", "[1, 5]"), "#COC(1#N)(2#COC)"},
      {AverageRateQuotientItem(1, 0, 1, 1, 1, 3), item("#COC(" + X + "#N)(" + X + "& +& 1#COC)", "[1, 3]"),
       "#COC(1#N)(8#COC)"},
      {AverageRateLineRootItem(1, 2, 3, 0), item("3" + X + " + #SQR(" + X + "#SQR)", "[1, 4]"), "#COC(10#N)(3#COC)"},
  });
  // Repeats are judged on the function alone.
  EXPECT_EQ(AverageRateQuadraticItem(1, 0, -3, 2, 5).Key, AverageRateQuadraticItem(1, 0, -3, 0, 1).Key);
}

TEST_F(FunctionsExamplesTest, Domains) {
  // Fills the five fields a to e in order, so each row can give its numbers in one call.
  const auto numbers = [](double a, double b, double c, double d, double e) {
    DomainNumbers v;
    v.a = a, v.b = b, v.c = c, v.d = d, v.e = e;
    return v;
  };
  const std::string f = "&+If&-I (&+Ix&-I) = ";
  // (x² + 2x)/(x + 2) loses only −2. √(x² − 9) needs |x| ≥ 3 whether e is −3 or 3, since both
  // print −9. √(2x − 10) needs x ≥ 5. (3x + 1)/√(−x² + 4) needs |x| < 2. x²/log(x + 2) needs x >
  // −2 with the log not 0, so x ≠ −1. x/sin x loses every kπ.
  ExpectRows({
      // The factor (x + 2) of the numerator does not bring x = -2 back.
      {DomainItem(1, numbers(1, 2, 0, 1, 2)), f + "#COC(" + X + "^2& +& 2" + X + "#N)(" + X + "& +& 2#COC)",
       "&real - { -2 }"},
      {DomainItem(2, numbers(0, 1, 0, 1, -3)), f + "#SQR(" + X + "^2& -& 9#SQR)",
       "&( -&oo ,  -3 ] &union [ 3 ,  +&oo &)"},
      {DomainItem(2, numbers(0, 1, 0, 1, 3)), f + "#SQR(" + X + "^2& -& 9#SQR)",
       "&( -&oo ,  -3 ] &union [ 3 ,  +&oo &)"},
      {DomainItem(4, numbers(0, 1, 0, 2, -5)), f + "#SQR(2" + X + "& -& 10#SQR)", "[ 5 ,  +&oo &)"},
      {DomainItem(8, numbers(0, 3, 1, 1, -2)), f + "#COC(3" + X + "& +& 1#N)(#SQR(-" + X + "^2& +& 4#SQR)#COC)",
       "&( -2 ,  2 &)"},
      {TranscendentalDomainItem(6, numbers(1, 0, 0, 1, 2)), f + "#COC(" + X + "^2#N)(&-Ilog (" + X + "& +& 2)#COC)",
       "&( -2 ,  -1 &) &union &( -1 ,  +&oo &)"},
      {TranscendentalDomainItem(7, numbers(0, 1, 0, 1, 1)), f + "#COC(" + X + "#N)(&-I&sen &+Ix&-I#COC)",
       "&real - { &+Ik&-I &pi },  &+Ik&-I &perte&+I Z&-I"},
  });
}

TEST_F(FunctionsExamplesTest, InverseFunctions) {
  // Each answer solves y = f(x) for x. y² = −3x + 5 gives (5 − y²)/3. e^y = −2x + 6 gives (6 −
  // e^y)/2. y² = 4/(2x + 4) gives (2 − 2y²)/y². (y + 4)² = 2x − 3 gives (y² + 8y + 19)/2. y(3x +
  // 5) = 2x + 4 gives (4 − 5y)/(3y − 2). y²(3x − 4) = 2x + 1 gives (4y² + 1)/(3y² − 2).
  ExpectRows({
      {InverseFunctionItem(1, -3, 5, 2, 1), "#SQR(-3" + X + "& +& 5#SQR)", "#COC(-" + X + "^2& +& 5#N)(3#COC)"},
      {InverseFunctionItem(4, -2, 6, 2, 1), "ln_ (-2" + X + "& +& 6)", "#COC(-#EXP(" + X + "#EXP) + 6#N)(2#COC)"},
      {InverseFunctionItem(5, 3, 2, 2, 1), "#EXP(3" + X + "& +& 2#EXP)", "#COC(ln_ " + X + " - 2#N)(3#COC)"},
      {InverseFunctionItem(6, 2, 4, 2, 1), "#COC(2#N)(#SQR(2" + X + "& +& 4#SQR)#COC)",
       "#COC(-2" + X + "^2& +& 2#N)(" + X + "^2#COC)"},
      {InverseFunctionItem(2, 2, -3, -4, 1), "#SQR(2" + X + "& -& 3#SQR) - 4",
       "#COC(" + X + "^2& +& 8" + X + "& +& 19#N)(2#COC)"},
      {InverseFunctionItem(3, 2, 4, 3, 5), "#COC(2" + X + "& +& 4#N)(3" + X + "& +& 5#COC)",
       "#COC(-5" + X + "& +& 4#N)(3" + X + "& -& 2#COC)"},
      {InverseFunctionItem(7, 2, -1, 2, 1), "#RAD(#RI(3#RI)2" + X + "& -& 1#RAD)", "#COC(" + X + "^3& +& 1#N)(2#COC)"},
      {InverseFunctionItem(8, 2, 1, 3, -4), "#SQR(#COC(2" + X + "& +& 1#N)(3" + X + "& -& 4#COC)#SQR)",
       "#COC(4" + X + "^2& +& 1#N)(3" + X + "^2& -& 2#COC)"},
  });
}

TEST_F(FunctionsExamplesTest, Compositions) {
  CompositeNumbers v;
  v.a = 1, v.b = -2, v.p = 3, v.q = 4;
  // With f = x² − 2 and g = √(3x + 4), f(g(x)) = 3x + 4 − 2 = 3x + 2 and f(f(x)) = (x² − 2)² − 2 =
  // x⁴ − 4x² + 2.
  const ProblemTexts root = CompositeFunctionsTexts(Composition::SquareOfRootFG, v);
  const std::string fg = "(_ &+If&-I &comp &+Ig )(x)&-I", ff = "(_ &+If&-I &comp &+If )(x)&-I";
  EXPECT_EQ(root.Statement, kit::ModuleText("HallarFXCompuestas") + ":&LF&SP=5:&+Ba)&-B  " + fg + ",    &+Bb)&-B  " +
                                ff + "&LF&SP=5:" + kit::ModuleText("Siendo") + ":  &+If_ (x) =&-I " + X +
                                "^2& -& 2,    &+Ig_ (x) =&-I #SQR(3" + X + "& +& 4#SQR)&LF");
  EXPECT_EQ(root.Solution, "&SP=10:&+Ba)&-B  " + fg + " = 3" + X + "& +& 2,    &+Bb)&-B  " + ff + " = " + X +
                               "^4& -& 4" + X + "^2& +& 2&LF");

  // f = (x + 1)/(x - 1) is its own inverse: f(f(x)) comes out as the polynomial x.
  CompositeNumbers q;
  q.a = 1, q.b = 1, q.c = 1, q.d = -1, q.p = 2, q.q = 1, q.r = 1, q.s = 3;
  const ProblemTexts quotients = CompositeFunctionsTexts(Composition::QuotientsFG, q);
  // (3x + 4)/(x − 2) is f(g(x)) for g = (2x + 1)/(x + 3): the sum 2x + 1 + x + 3 over the
  // difference 2x + 1 − x − 3.
  EXPECT_EQ(quotients.Solution, "&SP=10:&+Ba)&-B  " + fg + " = #COC(3" + X + "& +& 4#N)(" + X + "& -& 2#COC),    " +
                                    "&+Bb)&-B  " + ff + " = " + X + "&LF");
  // A negative x coefficient below is turned round with every sign.
  CompositeNumbers g;
  g.a = 1, g.b = 1, g.p = 1, g.q = 2, g.r = -1, g.s = 1;
  const ProblemTexts turned = CompositeFunctionsTexts(Composition::SquareAndQuotientFG, g);
  // (x − 4)/(2x + 1) is g(g(x)) for g = (x + 2)/(−x + 1); the plain result (−x + 4)/(−2x − 1) has
  // its denominator's negative x coefficient turned round with every sign.
  EXPECT_NE(turned.Solution.find("(_ &+Ig&-I &comp &+Ig )(x)&-I = #COC(" + X + "& -& 4#N)(2" + X + "& +& 1#COC)"),
            std::string::npos)
      << turned.Solution;
}

// The lists' own layouts: the inverse list ends its solution rows with two
// line ends; the extrema list puts one space after the solution's letters.
TEST_F(FunctionsExamplesTest, InverseAndExtremaLayouts) {
  const auto inverses = gen_test::Generate("ANEU_MATE_LFD", 17, 0, 3, 4);
  // The first label in the statement sits right at the first "&SP=10:" stop, followed by the
  // function written as f(x) =.
  EXPECT_EQ(inverses.Statement.find("&SP=10:&+Ba)&-B  &+If_ (x) =&-I "), inverses.Statement.find("&SP=10:"));
  EXPECT_EQ(inverses.Solution.rfind("&LF&LF"), inverses.Solution.size() - 6);
  EXPECT_NE(inverses.Solution.find("&LF&LF&SP=10:&+Bc)&-B  &+If_ ^-^1(x)&-I = "), std::string::npos);
  const auto extrema = gen_test::Generate("ANEU_MATE_LFD", 8, 0, 3, 4);
  EXPECT_NE(extrema.Statement.find("&SP=5:&+Ba)&-B&+I  &+If&-I& (&+Ix&-I)& =& "), std::string::npos);
  // 16 is the length of "&SP=53:&+Bb)&-B ", so after holds the second item's answer, which has to
  // begin with the Min or Max text and " (".
  const size_t b = extrema.Solution.find("&SP=53:&+Bb)&-B ");
  ASSERT_NE(b, std::string::npos);
  const std::string after = extrema.Solution.substr(b + 16);
  EXPECT_TRUE(after.rfind(kit::ModuleText("Min") + " (", 0) == 0 || after.rfind(kit::ModuleText("Max") + " (", 0) == 0)
      << after;
  // Seven average rates: four statement lines and two solution lines.
  const auto rates = gen_test::Generate("ANEU_MATE_LFD", 57, 0, 7, 4);
  // Searching again one past each match counts every "&LF", so "&LF&LF" counts as two.
  const auto count = [](const std::string& s) {
    size_t n = 0;
    for (size_t at = s.find("&LF"); at != std::string::npos; at = s.find("&LF", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(rates.Statement), 5u);  // the heading's line and four rows
  EXPECT_EQ(count(rates.Solution), 2u);
}

// Logarithmic differentiation: the factors B/2 and A/2 by even and odd whole
// values, and the list's two-column statement with one derivative a line.
TEST_F(FunctionsExamplesTest, LogDifferentiation) {
  // AX appends the italic x to a coefficient; root3 opens the power of √(3x) shared by the kind 5
  // and kind 6 rows.
  const auto AX = [](const std::string& a) { return a + X; };
  const std::string root3 = "#POT(#SQR(3" + X + "#SQR)#PB)(_ ";
  // (√(3x))^(Bx) has y'/y = (B/2)(1 + ln 3x). (√(3x))^(sin Bx) has y'/y = (B/2)cos Bx·ln 3x + sin
  // Bx/(2x). (sin 4x)^√(Ax) has y'/y = (A ln sin 4x + 8Ax cot 4x)/(2√(Ax)), which for A = 6
  // reduces to (3 ln + 24x cot)/√(6x) and for A = 3 keeps the 2 below.
  ExpectRows({
      {LogDifferentiationItem(1, 2, 3), "#POT((2" + X + ")#PB)(_ 3" + X + "#POT)",
       "3_ #POT((2" + X + ")#PB)(_ 3" + X + "#POT) (1 + ln_ 2" + X + ")"},
      {LogDifferentiationItem(4, 2, 3), "#POT((cos_ 3" + X + ")#PB)(_ 2" + X + "#POT)",
       "#POT((cos_ 3" + X + ")#PB)(_ 2" + X + "#POT) #NES(()2_ ln_ cos_ 3" + X + " - 6&+Ix&-I_ tan_ 3" + X + "#NES)"},
      // Kind 5: B = 2 leaves no factor, B = 3 a fraction, B = 8 the whole 4.
      {LogDifferentiationItem(5, 3, 2), root3 + "2" + X + "#POT)",
       "_ " + root3 + "2" + X + "#POT) (1 + ln_ " + AX("3") + ")"},
      {LogDifferentiationItem(5, 3, 3), root3 + "3" + X + "#POT)",
       "#COC(3#N)(2#COC)_ " + root3 + "3" + X + "#POT) (1 + ln_ " + AX("3") + ")"},
      {LogDifferentiationItem(5, 3, 8), root3 + "8" + X + "#POT)",
       "4_ " + root3 + "8" + X + "#POT) (1 + ln_ " + AX("3") + ")"},
      // Kind 6: J for B = 2, 6 and 5.
      {LogDifferentiationItem(6, 3, 2), root3 + "&sen_ 2" + X + "#POT)",
       root3 + "&sen_ 2" + X + "#POT) #NES(()cos_ 2" + X + " · ln_ 3" + X + " + #COC(&sen_ 2" + X +
           "#N)(2&+Ix&-I#COC)#NES)"},
      {LogDifferentiationItem(6, 3, 6), root3 + "&sen_ 6" + X + "#POT)",
       root3 + "&sen_ 6" + X + "#POT) #NES(()3_ cos_ 6" + X + " · ln_ 3" + X + " + #COC(&sen_ 6" + X +
           "#N)(2&+Ix&-I#COC)#NES)"},
      {LogDifferentiationItem(6, 3, 5), root3 + "&sen_ 5" + X + "#POT)",
       root3 + "&sen_ 5" + X + "#POT) #NES(()#COC(5_ cos_ 5" + X + " · ln_ 3" + X + "#N)(2#COC) + #COC(&sen_ 5" +
           X + "#N)(2&+Ix&-I#COC)#NES)"},
      // Kind 7: A = 2 without a factor; A = 6 and A = 3 with B = 4 share the numerator.
      {LogDifferentiationItem(7, 2, 4), "#POT((&sen_ 4" + X + ")#PB)(_ #SQR(2" + X + "#SQR)#POT)",
       "#POT((&sen_ 4" + X + ")#PB)(_ #SQR(2" + X + "#SQR)#POT) #NES(()#COC(ln_ &sen_ 4" + X + " + 8&+Ix&-I_ cot_ 4" +
           X + "#N)(#SQR(2" + X + "#SQR)#COC)#NES)"},
      {LogDifferentiationItem(7, 6, 4), "#POT((&sen_ 4" + X + ")#PB)(_ #SQR(6" + X + "#SQR)#POT)",
       "#POT((&sen_ 4" + X + ")#PB)(_ #SQR(6" + X + "#SQR)#POT) #NES(()#COC(3_ ln_ &sen_ 4" + X + " + 24&+Ix&-I_ cot_ 4" +
           X + "#N)(#SQR(6" + X + "#SQR)#COC)#NES)"},
      {LogDifferentiationItem(7, 3, 4), "#POT((&sen_ 4" + X + ")#PB)(_ #SQR(3" + X + "#SQR)#POT)",
       "#POT((&sen_ 4" + X + ")#PB)(_ #SQR(3" + X + "#SQR)#POT) #NES(()#COC(3_ ln_ &sen_ 4" + X + " + 24&+Ix&-I_ cot_ 4" +
           X + "#N)(2#SQR(3" + X + "#SQR)#COC)#NES)"},
  });
  // Five items: two a line with an empty line after each row; one derivative a line.
  const auto list = gen_test::Generate("ANEU_MATE_LFD", 16, 0, 5, 3);
  const auto count = [](const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
  };
  // Five items at two a row make three rows, each followed by an empty line.
  EXPECT_EQ(count(list.Statement, "&LF&LF"), 3u) << list.Statement;
  EXPECT_NE(list.Statement.find("&SP=5:&+Ba)&-B  &+Iy =&-I "), std::string::npos) << list.Statement;
  EXPECT_NE(list.Statement.find("&SP=50:&+Bb)&-B  &+Iy =&-I "), std::string::npos) << list.Statement;
  // One labelled derivative per solution line, e) being the fifth.
  EXPECT_EQ(count(list.Solution, "&SP=10:&+B"), 5u) << list.Solution;
  EXPECT_NE(list.Solution.find("&SP=10:&+Be)&-B  &+Iy&-I_ '_ = "), std::string::npos) << list.Solution;
}

// ---- Derivative lists ----------------------------------------------------------

std::string M(double c4, double c3, double c2, double c1, double c0) {
  // M takes coefficients from x⁴ down to the constant, so M(0, 0, 0, 5, −3) is 5x − 3; P(a, b) is
  // ax + b.
  return PolynomialMarkup(c4, c3, c2, c1, c0, "");
}
std::string P(double a, double b) { return M(0, 0, 0, a, b); }

// Searching again one past each match counts overlapping occurrences too.
size_t Count(const std::string& s, const std::string& part) {
  size_t n = 0;
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

// The arguments run from the constant upwards, the reverse of M: as the first row below shows,
// Polynomial(−3, 5, 0, 0, 0) is M(0, 0, 0, 5, −3), that is 5x − 3.
ElementaryNumbers Polynomial(double a0, double a1, double a2, double a3, double a4) {
  ElementaryNumbers v;
  v.a[0] = a0, v.a[1] = a1, v.a[2] = a2, v.a[3] = a3, v.a[4] = a4;
  return v;
}

// Elementary functions: the logarithm's and the roots' reductions (the root
// keeps the whole polynomial: x does not leave it without its sign), kind 10's
// negative numerator, kinds 21 and 22 dividing only the answer's denominator.
TEST_F(FunctionsExamplesTest, ElementaryDerivatives) {
  const std::string F1 = M(0, 0, 0, 5, -3), F3 = M(0, 0, 3, 6, 0);
  ElementaryNumbers cube = Polynomial(0, 6, 3, 0, 0);
  cube.n = 3;
  ElementaryNumbers pair;
  pair.alpha = 2, pair.beta = 3, pair.gamma = 5, pair.n = 4;
  ElementaryNumbers even;
  even.alpha = 2, even.beta = 4;
  // ln(2x⁴ + 6x²) gives (8x³ + 12x)/(2x⁴ + 6x²), reduced by 2x to (4x² + 6)/(x³ + 3x). ln(−3x² +
  // 5) gives −6x/(−3x² + 5), written 6x/(3x² − 5). ∛(3x² + 6x) gives (6x + 6)/3 = 2x + 2 over the
  // squared root. √(2x³ + 4x²) gives (6x² + 8x)/2 over the root. 5/(2x + 3)⁴ gives −5·4·2 = −40.
  // cos ln(2x + 4) gives −sin ln(…)·2/(2x + 4), written over x + 2.
  ExpectRows({
      {ElementaryDerivativeItem(1, Polynomial(-3, 5, 0, 0, 0)), "&sen_ (" + F1 + ")", "5_ cos_ (" + F1 + ")"},
      {ElementaryDerivativeItem(3, Polynomial(0, 0, 6, 0, 2)), "ln_ (" + M(2, 0, 6, 0, 0) + ")",
       "#COC(" + M(0, 0, 4, 0, 6) + "#N)(" + M(0, 1, 0, 3, 0) + "#COC)"},
      {ElementaryDerivativeItem(3, Polynomial(5, 0, -3, 0, 0)), "ln_ (" + M(0, 0, -3, 0, 5) + ")",
       "#COC(" + M(0, 0, 0, 6, 0) + "#N)(" + M(0, 0, 3, 0, -5) + "#COC)"},
      {ElementaryDerivativeItem(7, cube), "#RAD(#RI(3#RI)" + F3 + "#RAD)",
       "#COC(" + M(0, 0, 0, 2, 2) + "#N)(#RAD(#RI(3#RI)(" + F3 + ")^2#RAD)#COC)"},
      {ElementaryDerivativeItem(18, Polynomial(5, 0, 1, 0, 0)), "#SQR(" + M(0, 0, 1, 0, 5) + "#SQR)",
       "#COC(" + M(0, 0, 0, 1, 0) + "#N)(#SQR(" + M(0, 0, 1, 0, 5) + "#SQR)#COC)"},
      {ElementaryDerivativeItem(18, Polynomial(5, 0, 0, 1, 0)), "#SQR(" + M(0, 1, 0, 0, 5) + "#SQR)",
       "#COC(" + M(0, 0, 3, 0, 0) + "#N)(2_ #SQR(" + M(0, 1, 0, 0, 5) + "#SQR)#COC)"},
      {ElementaryDerivativeItem(18, Polynomial(0, 0, 4, 2, 0)), "#SQR(" + M(0, 2, 4, 0, 0) + "#SQR)",
       "#COC(" + M(0, 0, 3, 4, 0) + "#N)(#SQR(" + M(0, 2, 4, 0, 0) + "#SQR)#COC)"},
      {ElementaryDerivativeItem(10, pair), "#COC(5#N)((" + P(2, 3) + ")_ ^4#COC)",
       "#COC(-40  #N)((" + P(2, 3) + ")_ ^5#COC)"},
      {ElementaryDerivativeItem(22, even), "cos_ ln_ (" + P(2, 4) + ")",
       "#COC(-&sen_ ln_ (" + P(2, 4) + ")#N)(" + P(1, 2) + "#COC)"},
      {ElementaryDerivativeItem(21, even), "&sen_ ln_ (" + P(2, 4) + ")",
       "#COC(cos_ ln_ (" + P(2, 4) + ")#N)(" + P(1, 2) + "#COC)"},
      // Cycle positions 23-25 repeat kinds 5, 6 and 13.
      {ElementaryDerivativeItem(23, Polynomial(-3, 5, 0, 0, 0)), "#COC(1#N)(" + F1 + "#COC)",
       "#COC(" + M(0, 0, 0, 0, -5) + "#N)((" + F1 + ")^2#COC)"},
  });
}

// Which functions of the list are real on some interval: the logarithm and
// the square root need the polynomial above 0 somewhere, an n-th root only
// when n is even, the arc sine and arc cosine a value strictly inside (-1, 1).
TEST_F(FunctionsExamplesTest, ElementaryFunctionsRealOnAnInterval) {
  // root copies the numbers and sets only the index n.
  const auto root = [](double n, ElementaryNumbers v) {
    v.n = n;
    return v;
  };
  const struct {
    const char* what;
    int kind;
    ElementaryNumbers v;
    bool real;
  } cases[] = {
      {"ln(-3x^4 - 26)", 3, Polynomial(-26, 0, 0, 0, -3), false},
      {"ln(-x^2 + 4)", 3, Polynomial(4, 0, -1, 0, 0), true},
      {"root(-4x^4 - 23)", 18, Polynomial(-23, 0, 0, 0, -4), false},
      {"root(-x^4 - x^2): real at 0 only", 18, Polynomial(0, 0, -1, 0, -1), false},
      {"4th root(-4x^4 - 23)", 7, root(4, Polynomial(-23, 0, 0, 0, -4)), false},
      {"6th root(-x^4 - x^2)", 7, root(6, Polynomial(0, 0, -1, 0, -1)), false},
      {"5th root(-x^4 - x^2): odd", 7, root(5, Polynomial(0, 0, -1, 0, -1)), true},
      {"arcsin(6x^2 + 29)", 15, Polynomial(29, 0, 6, 0, 0), false},
      {"arcsin(x^2 + 1): 1 at x = 0 only", 15, Polynomial(1, 0, 1, 0, 0), false},
      {"arcsin(9x^4 - 36): a narrow stretch", 15, Polynomial(-36, 0, 0, 0, 9), true},
      {"arccos(-x^2 - 1): -1 at x = 0 only", 9, Polynomial(-1, 0, -1, 0, 0), false},
      {"arccos(-x^2)", 9, Polynomial(0, 0, -1, 0, 0), true},
      {"1/(-3x^4 - 26)", 5, Polynomial(-26, 0, 0, 0, -3), true},
      {"e^(-3x^4 - 26)", 8, Polynomial(-26, 0, 0, 0, -3), true},
  };
  // arcsin(9x⁴ − 36) lies in (−1, 1) only where 35 < 9x⁴ < 37, a narrow stretch that still counts
  // as real; 1/(…) and e^(…) are real for the same negative polynomial.
  for (const auto& c : cases) EXPECT_EQ(ElementaryFunctionIsReal(c.kind, c.v), c.real) << c.what;
}

PowerDerivativeNumbers Pair(double alpha, double beta, double gamma, double delta) {
  PowerDerivativeNumbers v;
  v.alpha = alpha, v.beta = beta, v.gamma = gamma, v.delta = delta;
  return v;
}

// Powers of functions: the reductions by g, the square root's blank index,
// kind 9 with |gamma x + delta| (the root is real also where both linear
// functions are negative), kind 11's two forms.
TEST_F(FunctionsExamplesTest, PowerDerivatives) {
  // q21 is (2x + 1)/(3x − 1). ln q21 differentiates to 2/(2x + 1) − 3/(3x − 1) = −5/(6x² + x − 1).
  // ln((2x + 4)/(2x + 1)) gives −3/(2x² + 5x + 2) once both terms are reduced by 2. The square
  // root halves −5/(6x² + x − 1) into −5/(12x² + 2x − 2). ln³(4x³ + 6) gives 36x²·ln²/(4x³ + 6) =
  // 18x²·ln²/(2x³ + 3).
  const std::string q21 = "#COC(" + P(2, 1) + "#N)(" + P(3, -1) + "#COC)";
  PowerDerivativeNumbers root = Pair(2, 1, 3, -1);
  root.k = 2;
  PowerDerivativeNumbers log = Pair(2, 1, 3, -1);
  log.a = 4, log.b = 6, log.n = 3, log.k = 3;
  const std::string W = "_ (4" + X + "^3 + 6)";
  PowerDerivativeNumbers square = Pair(2, 1, 3, -1), fourth = Pair(2, 1, 3, -1);
  square.k = 2, fourth.k = 4;
  // q21² gives 2·q21·(−5)/(3x − 1)² = (−20x − 10)/(3x − 1)³, and q21⁴ gives −20(2x + 1)³/(3x −
  // 1)⁵. √((x + 3)/(x + 1)) gives −1 over |x + 1|·√(x² + 4x + 3); the absolute value keeps the
  // sign right where x + 1 < 0.
  ExpectRows({
      {PowerDerivativeItem(1, Pair(2, 1, 3, -1)), "ln #NES(()" + q21 + "#NES)",
       "#COC(-5#N)(" + M(0, 0, 6, 1, -1) + "#COC)"},
      {PowerDerivativeItem(1, Pair(2, 4, 2, 1)), "ln #NES(()#COC(" + P(2, 4) + "#N)(" + P(2, 1) + "#COC)#NES)",
       "#COC(-3#N)(" + M(0, 0, 2, 5, 2) + "#COC)"},
      {PowerDerivativeItem(3, root), "ln #RAD(#RI( #RI)" + q21 + "#RAD)",
       "#COC(-5#N)(" + M(0, 0, 12, 2, -2) + "#COC)"},
      {PowerDerivativeItem(5, log), "ln^3" + W,
       "#COC(18_ " + X + "^2_ ln^2" + W + "#N)(2" + X + "^3 + 3#COC)"},
      {PowerDerivativeItem(9, Pair(1, 3, 1, 1)), "#SQR(#COC(" + P(1, 3) + "#N)(" + P(1, 1) + "#COC)#SQR)",
       "#COC(-1  #N)(#NES(||" + P(1, 1) + "#NES)_ #SQR(" + M(0, 0, 1, 4, 3) + "#SQR)#COC)"},
      {PowerDerivativeItem(11, square), "#POT(#NES(()" + q21 + "#NES)#PB)(_ 2#POT)",
       "#COC(" + P(-20, -10) + "#N)((" + P(3, -1) + ")^3#COC)"},
      {PowerDerivativeItem(11, fourth), "#POT(#NES(()" + q21 + "#NES)#PB)(_ 4#POT)",
       "#COC(-20_ (" + P(2, 1) + ")^3#N)((" + P(3, -1) + ")^5#COC)"},
  });
  log.a = 3;  // a' = 1: the denominator begins with x
  // 3·ln²·9x²/(3x³ + 6) = 27x²·ln²/(3x³ + 6), divided through by 3.
  EXPECT_NE(PowerDerivativeItem(5, log).Answer.find("#N)(" + X + "^3 + 2#COC)"), std::string::npos);
  // With trigonometry each derivative has its own line; without, two a line.
  const auto trig = gen_test::Generate("ANEU_MATE_LFD", 15, 0, 5, 3);
  // Five labels at stop 10 and five line ends: one derivative per line.
  EXPECT_EQ(Count(trig.Solution, "&SP=10:"), 5u) << trig.Solution;
  EXPECT_EQ(Count(trig.Solution, "&LF"), 5u) << trig.Solution;
  const auto plain = gen_test::Generate("ANEU_MATE_LFD", 50, 0, 5, 3);
  // Three labels at stop 10 and two at 55 with three line ends make rows of two, the last alone;
  // one statement item sits at stop 69.
  EXPECT_EQ(Count(plain.Solution, "&SP=10:"), 3u) << plain.Solution;
  EXPECT_EQ(Count(plain.Solution, "&SP=55:"), 2u) << plain.Solution;
  EXPECT_EQ(Count(plain.Solution, "&LF"), 3u) << plain.Solution;
  EXPECT_EQ(Count(plain.Statement, "&SP=69:"), 1u) << plain.Statement;
}

// Products: kind 5's exponent 1 left out, the even and odd k of kind 6, kind
// 7's n/g = 1 left out, kind 12's root of x^11, kind 15's "-1" with two spaces.
TEST_F(FunctionsExamplesTest, ProductDerivatives) {
  ProductNumbers v;
  v.r = 5, v.s = 3;
  ProductNumbers binomials;
  binomials.a = 1, binomials.u = 1, binomials.p = 4, binomials.q = 2, binomials.b = -3, binomials.v = 5;
  ProductNumbers odd, even, root, roots, log;
  odd.k = -3, even.k = 8;
  root.k = 6, root.n = 3;
  roots.m = 3, roots.n = 4;
  log.k = -4;
  // x^(3/5) gives 3/(5·⁵√x²). (x⁴ − 3)(x² + 5) gives 4x³(x² + 5) + 2x(x⁴ − 3) = 6x⁵ + 20x³ − 6x.
  // −3√x gives −3/(2√x), while 8√x halves to 4/√x. 6∛x gives 2/∛x². ∛x/⁴√x = x^(1/12) gives
  // 1/(12·x^(11/12)). −ln x/4 gives −1/(4x).
  ExpectRows({
      {ProductDerivativeItem(2, v), "#RAD(#RI(5#RI)" + X + "^3#RAD)",
       "#COC(3#N)(5_ #RAD(#RI(5#RI)" + X + "^2#RAD)#COC)"},
      {ProductDerivativeItem(5, binomials), "(" + X + "^4 - 3)·(" + X + "^2 + 5)",
       "6" + X + "^5 + 20" + X + "^3 - 6" + X},
      {ProductDerivativeItem(6, odd), "-3_ #SQR(" + X + "#SQR)", "#COC(-3#N)(2#SQR(" + X + "#SQR)#COC)"},
      {ProductDerivativeItem(6, even), "8_ #SQR(" + X + "#SQR)", "#COC(4#N)(#SQR(" + X + "#SQR)#COC)"},
      {ProductDerivativeItem(7, root), "6_ #RAD(#RI(3#RI)" + X + "#RAD)",
       "#COC(2#N)(#RAD(#RI(3#RI)" + X + "^2#RAD)#COC)"},
      {ProductDerivativeItem(12, roots), "#COC(#RAD(#RI(3#RI)" + X + "#RAD)#N)(#RAD(#RI(4#RI)" + X + "#RAD)#COC)",
       "#COC(1#N)(12_ #RAD(#RI(12#RI)#POT(" + X + "#PB)(_ 11#POT)#RAD)#COC)"},
      {ProductDerivativeItem(15, log), "#COC(-ln_ " + X + "#N)(4#COC)", "#COC(-1  #N)(4" + X + "#COC)"},
  });
}

// Quotient numbers with only k and b set; the rest keep their defaults.
QuotientNumbers KB(double k, double b) {
  QuotientNumbers v;
  v.k = k, v.b = b;
  return v;
}

// Quotients: kind 10 halving k and b, kind 14's sign change and division,
// kind 16 reduced, kinds 20 and 21 halving k.
TEST_F(FunctionsExamplesTest, QuotientDerivatives) {
  QuotientNumbers log = KB(2, 1), negative = KB(-6, 3), bothNegative = KB(-6, -3), common = KB(4, 2);
  log.r = 5, log.s = 3;
  negative.m = -4, bothNegative.m = -4, common.m = 6;
  QuotientNumbers lines = KB(4, 8);
  lines.p = 4, lines.q = 12;
  // ln ⁵√x³ = (3/5)ln x gives 3/(5x). (4x − 6)/√x = 4x^½ − 6x^−½ gives (2x + 3)/√x³; with 3x the
  // halves stay, so a 2 goes below. −4/(−6x + 3) gives −24/(−6x + 3)², and with both signs
  // negative, 24. 6/(4x + 2) is written 3/(2x + 1) and gives −6/(2x + 1)². (4x + 8)/(4x + 12) = (x
  // + 2)/(x + 3) gives 1/(x + 3)². −2e^x·√x gives −e^x(2x + 1)/√x. 2√x·sin x gives (sin x + 2x cos
  // x)/√x.
  ExpectRows({
      {QuotientDerivativeItem(1, log), "ln_ #RAD(#RI(5#RI)" + X + "^3#RAD)", "#COC(3#N)(5_ " + X + "#COC)"},
      {QuotientDerivativeItem(10, KB(4, -6)), "#COC(" + P(4, -6) + "#N)(#SQR(" + X + "#SQR)#COC)",
       "#COC(" + P(2, 3) + "#N)(#SQR(" + X + "^3#SQR)#COC)"},
      {QuotientDerivativeItem(10, KB(3, -6)), "#COC(" + P(3, -6) + "#N)(#SQR(" + X + "#SQR)#COC)",
       "#COC(" + P(3, 6) + "#N)(2_ #SQR(" + X + "^3#SQR)#COC)"},
      {QuotientDerivativeItem(14, negative), "#COC(-4  #N)(" + P(-6, 3) + "#COC)",
       "#COC(-24  #N)((" + P(-6, 3) + ")_ ^2#COC)"},
      {QuotientDerivativeItem(14, bothNegative), "#COC(-4  #N)(" + P(6, -3) + "#COC)",
       "#COC(24#N)((" + P(6, -3) + ")_ ^2#COC)"},
      {QuotientDerivativeItem(14, common), "#COC(3#N)(" + P(2, 1) + "#COC)", "#COC(-6  #N)((" + P(2, 1) + ")_ ^2#COC)"},
      {QuotientDerivativeItem(16, lines), "#COC(" + P(1, 2) + "#N)(" + P(1, 3) + "#COC)",
       "#COC(1#N)((" + P(1, 3) + ")_ ^2#COC)"},
      {QuotientDerivativeItem(20, KB(-2, 1)), "-2_ #EXP(" + X + "#EXP)_ #SQR(" + X + "#SQR)",
       "-#EXP(" + X + "#EXP)_ #NES(()#COC(2" + X + " + 1#N)(#SQR(" + X + "#SQR)#COC)#NES)"},
      {QuotientDerivativeItem(20, KB(3, 1)), "3_ #EXP(" + X + "#EXP)_ #SQR(" + X + "#SQR)",
       "3_ #EXP(" + X + "#EXP)_ #NES(()#COC(2" + X + " + 1#N)(2_ #SQR(" + X + "#SQR)#COC)#NES)"},
      {QuotientDerivativeItem(21, KB(2, 1)), "2_ #SQR(" + X + "#SQR)_ &sen_ " + X,
       "#COC(&sen_ " + X + " + 2" + X + "_ cos_ " + X + "#N)(#SQR(" + X + "#SQR)#COC)"},
      {QuotientDerivativeItem(21, KB(-2, 1)), "-2_ #SQR(" + X + "#SQR)_ &sen_ " + X,
       "#COC(-(&sen_ " + X + " + 2" + X + "_ cos_ " + X + ")#N)(#SQR(" + X + "#SQR)#COC)"},
  });
  // Six items: four to the statement's first line, two answers a line.
  const auto list = gen_test::Generate("ANEU_MATE_LFD", 2, 0, 6, 5);
  EXPECT_EQ(Count(list.Statement, "&LF"), 3u) << list.Statement;  // the heading's line, then two rows
  // Four items fill the first row, so d) sits at stop 77 and f) at stop 29 in the second row.
  EXPECT_NE(list.Statement.find("&SP=77:&+Bd)"), std::string::npos) << list.Statement;
  EXPECT_NE(list.Statement.find("&SP=29:&+Bf)"), std::string::npos) << list.Statement;
  EXPECT_EQ(Count(list.Solution, "&LF"), 3u) << list.Solution;
}

// Tangent and normal lines: slopes 3/4 and -4/3 at the root of 3x + 1, a line
// through the origin, slopes 1 and -1 written without the digit.
TEST_F(FunctionsExamplesTest, TangentAndNormalLines) {
  TangentNumbers root;
  root.Kind = 6;
  root.a = 3;
  root.k = 2;
  root.x0 = 1;
  TangentNumbers origin;
  origin.Kind = 4;
  origin.a = 2;
  TangentNumbers log;
  log.Kind = 5;
  log.a = 1;
  log.x0 = 1;
  const std::string atRoot = "&+If&-I (" + X + ") = #SQR(3" + X + "& +& 1#SQR),     " + X + "_0 = 1";
  const std::string atLog = "&+If&-I (" + X + ") = " + X + " ln|" + X + "|,     " + X + "_0 = 1";
  // √(3x + 1) at 1 has f = 2 and f' = 3/(2·2) = 3/4, so the tangent is 2 + 3/4(x − 1) = 3x/4 + 5/4
  // and the normal is 2 − 4/3(x − 1) = −4x/3 + 10/3. 2x·e^x at 0 has f = 0 and f' = 2, giving 2x.
  // x ln|x| at 1 has f = 0 and f' = 1, giving x − 1 and the normal −x + 1.
  ExpectRows({
      {LineAtPointItem(Line::Tangent, root), atRoot, "&+Iy&-I = #COC(3" + X + "#N)(4#COC) + #COC(5#N)(4#COC)"},
      {LineAtPointItem(Line::Normal, root), atRoot, "&+Iy&-I = #COC(-4" + X + "& & #N)(3#COC) + #COC(10#N)(3#COC)"},
      {LineAtPointItem(Line::Tangent, origin),
       "&+If&-I (" + X + ") = 2" + X + " #EXP( " + X + "#EXP),     " + X + "_0 = 0", "&+Iy&-I = 2" + X},
      {LineAtPointItem(Line::Tangent, log), atLog, "&+Iy&-I = " + X + " - 1"},
      {LineAtPointItem(Line::Normal, log), atLog, "&+Iy&-I = -" + X + " + 1"},
  });
}

// The tangent parallel to a line: a horizontal tangent is the constant alone;
// a negative q k is written with its sign.
TEST_F(FunctionsExamplesTest, ParallelTangent) {
  ParallelTangentNumbers flat;
  flat.Kind = 1;
  flat.x0 = 1;
  flat.a = 1;
  flat.b = -2;
  flat.c = 3;
  const ProblemTexts horizontal = ParallelTangentTexts(flat, 3);
  // f = x² − 2x + 3 has f' = 2x − 2 = 0 at 1 with f = 2, so the point is (1, 2) and the horizontal
  // tangent is y = 2.
  EXPECT_EQ(horizontal.Solution, "&SP=10: (1, 2),  &+Iy&-I = 2&LF");
  EXPECT_NE(horizontal.Statement.find(" &+If_ (x) =&-I " + X + "^2& -& 2" + X + "& +& 3 "), std::string::npos)
      << horizontal.Statement;
  EXPECT_NE(horizontal.Statement.find("&+Iy&-I = 5,"), std::string::npos) << horizontal.Statement;
  ParallelTangentNumbers quotient;
  quotient.Kind = 3;
  quotient.k = 1;
  quotient.q = -2;
  quotient.a = 1;
  quotient.x0 = 0;
  const ProblemTexts negative = ParallelTangentTexts(quotient, 1);
  EXPECT_NE(negative.Statement.find("#COC(-2#N)(#SQR(" + X + "& +& 1#SQR)#COC)"), std::string::npos)
      << negative.Statement;
  // −2/√(x + 1) at x0 = 0 is −2, so the solution's point is (0, −2).
  EXPECT_EQ(negative.Solution.rfind("&SP=10: (0, -2),  ", 0), 0u) << negative.Solution;
}

// Implicit derivatives: kind 1 divided by its common divisor 2, kinds 2 and 3
// with n = 1 and n = 2, and the heading without a colon.
TEST_F(FunctionsExamplesTest, ImplicitDerivatives) {
  const std::string Y = "&+Iy&-I";
  const auto numbers = [](int kind, double A, double B, double P, double Q, double p, double q, double n, double m) {
    ImplicitNumbers v;
    v.Kind = kind;
    // Right is −4 in every row, the printed right-hand side.
    v.A = A, v.B = B, v.P = P, v.Q = Q, v.p = p, v.q = q, v.n = n, v.m = m, v.Right = -4;
    return v;
  };
  const std::string T = "3" + X + "_ " + Y, T2 = "2" + X + "_ " + Y;
  // 2x³y² + 4xy = −4 differentiates to 6x²y² + 4x³yy' + 4y + 4xy' = 0, so y' = −(6x²y² + 4y)/(4x³y
  // + 4x), divided by 2. xy + sin(3xy) = −4 gives y' = (−y − 3y cos)/(x + 3x cos). x²y + cos(2xy)
  // = −4 gives y' = (−2xy + 2y sin)/(x² − 2x sin).
  ExpectRows({
      {ImplicitDerivativeItem(numbers(1, 2, 4, 3, 2, 1, 1, 1, 1)),
       "2" + X + "^3_ " + Y + "^2 + 4" + X + "_ " + Y + " = -4",
       "#COC(-3" + X + "^2_ " + Y + "^2 - 2" + Y + "#N)(2" + X + "^3_ " + Y + " + 2" + X + "#COC)"},
      {ImplicitDerivativeItem(numbers(2, 3, 1, 2, 2, 1, 1, 1, 1)), X + "_ " + Y + " + &sen_ (" + T + ") = -4",
       "#COC(-_ " + Y + " - 3" + Y + "_ &cos_ (" + T + ")#N)(" + X + " + 3" + X + "_ &cos_ (" + T + ")#COC)"},
      {ImplicitDerivativeItem(numbers(3, 2, 1, 2, 2, 1, 1, 2, 1)), X + "^2_ " + Y + " + &cos_ (" + T2 + ") = -4",
       "#COC(-2" + X + "_ " + Y + " + 2" + Y + "_ &sen_ (" + T2 + ")#N)(" + X + "^2 - 2" + X + "_ &sen_ (" + T2 +
           ")#COC)"},
  });
  const auto list = gen_test::Generate("ANEU_MATE_LFD", 51, 0, 2, 3);
  // The module's heading text is followed straight by the line end, with no colon between.
  const std::string heading = kit::ModuleText("HallarDerivadaImplic") + "&LF&SP=5:";
  EXPECT_EQ(list.Statement.rfind(heading, 0), 0u) << list.Statement;
  // The second answer sits at stop 55, so two derivatives share a solution line.
  EXPECT_NE(list.Solution.find("&SP=55:&+Bb)&-B &+Iy&-I_ ' = #COC("), std::string::npos) << list.Solution;
}

}  // namespace
