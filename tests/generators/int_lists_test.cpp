// The integral module's lists: each family built from given numbers against
// the texts they must print, the layouts, the rules of each list (distinct
// items, lists without trigonometry, the carried kinds) and the module entry's
// answers for the types it has no routine for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/services/random_values.h"
#include "core/services/wording.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/int/int_items.h"
#include "generators/roviv/int/integral_notation.h"
#include "platform/random.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using intg::IntegralItem;
using intg::ItemNumbers;

// X, DX and C are the markup of x, dx and the closing " + C" exactly as the items print them.
// Every expected text below is put together from them, so changing one changes every expectation
// at once.
const std::string X = "&+Ix&-I", DX = "_ &+Idx&-I", C = " + &+IC&-I";

// Counts matches that may overlap, because each search restarts one character after the last
// match: "aa" in "aaa" counts 2. Callers use it for line feeds and for the fixed item texts.
long Occurrences(const std::string& text, const std::string& what) {
  long n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// One expected item: a label shown on failure, the item built by the code under test, and the
// exact texts it must print.
struct Expected {
  const char* what;
  IntegralItem item;
  std::string given;  // "" where only the answer is of interest
  std::string answer;
};

// Each row's Given is checked only when a given text was supplied, and its Answer always. The
// row's label goes with every failure, so a failing row can be found among many.
void ExpectItems(const std::vector<Expected>& rows) {
  for (const Expected& r : rows) {
    if (!r.given.empty()) { EXPECT_EQ(r.item.Given, r.given) << r.what; }
    EXPECT_EQ(r.item.Answer, r.answer) << r.what;
  }
}

// Builds the six numbers an item family reads. D, E and F default to 3, 3 and 2, so most rows name
// only A, B and C: Numbers(2, 6, -2) is {2, 6, -2, 3, 3, 2}.
ItemNumbers Numbers(double A, double B, double C, double D = 3, double E = 3, double F = 2) {
  return ItemNumbers{A, B, C, D, E, F};
}

// ElementaryItem takes the family number first and the numbers second. Each label names the family
// and the case its numbers reach.
TEST(IntegralItemsTest, ElementaryFamilies) {
  ExpectItems({
      {"11, B = 6: no fraction", intg::ElementaryItem(11, Numbers(2, 6, -2)),
       "#INT(#COC(6" + X + "& -& 2#N)(#SQR(" + X + "#SQR)#COC)" + DX + "#INT)",
       "4#SQR(" + X + "^3#SQR) - 4#SQR(" + X + "#SQR)" + C},
      {"11, B = 5: one fraction over 3", intg::ElementaryItem(11, Numbers(2, 5, 3)), "",
       "#COC(10#SQR(" + X + "^3#SQR) + 18#SQR(" + X + "#SQR)#N)(3#COC)" + C},
      {"13, A = 2, C = -1", intg::ElementaryItem(13, Numbers(2, 3, -1)), "", X + "^2 + 3" + X + " -_ ln_ " + X + C},
      {"13, A = 3", intg::ElementaryItem(13, Numbers(3, 4, 5)), "",
       "#COC(3#N)(2#COC)" + X + "^2 + 4" + X + " + 5_ ln_ " + X + C},
      {"18, B = 2, A odd", intg::ElementaryItem(18, Numbers(3, 2, 5)), "", "3#SQR(2" + X + "& +& 5#SQR)" + C},
      {"18, A = 2, B = 4: no coefficient", intg::ElementaryItem(18, Numbers(2, 4, 1)), "",
       "#SQR(4" + X + "& +& 1#SQR)" + C},
      {"9 with A = 1, C = 0", intg::ElementaryItem(9, Numbers(1, -3, 0)),
       "#INT(#(3" + X + "^2& -& 6" + X + ")" + DX + "#INT)", X + "^3& -& 3" + X + "^2" + C},
      {"10", intg::ElementaryItem(10, Numbers(4, 6, -5)), "", "#COC(2#N)(3#COC)_ ln_ |6" + X + "& -& 5|" + C},
      {"14", intg::ElementaryItem(14, Numbers(2, 3, 1, 3, 5)),
       "#INT(#COC(20" + X + "& +& 15#N)(2" + X + "^2& +& 3" + X + "& +& 1#COC)" + DX + "#INT)",
       "5_ ln_ |2" + X + "^2& +& 3" + X + "& +& 1|" + C},
  });
}

// CompositeItem rows, then CompositeFamilyFor, which maps a step and a 1-based position to a
// family.
TEST(IntegralItemsTest, CompositeFamilies) {
  ExpectItems({
      {"10, F + E = 13: two superscripts", intg::CompositeItem(10, Numbers(2, 3, 1, 4, 5, 8)),
       "#INT(2" + X + "^3 #RAD(#RI(5#RI)(3" + X + "^4 + 1)^8#RAD)" + DX + "#INT)",
       "#COC(5 #RAD(#RI(5#RI)(3" + X + "^4 + 1)^1^3#RAD)#N)(78#COC)" + C},
      {"10, F + E = 7: one superscript", intg::CompositeItem(10, Numbers(2, 3, 1, 4, 4, 3)), "",
       "#COC(2 #RAD(#RI(4#RI)(3" + X + "^4 + 1)^7#RAD)#N)(21#COC)" + C},
      {"24, D = 5: x^10 digit by digit", intg::CompositeItem(24, Numbers(3, 5, 1, 5, 3, 2)),
       "#INT(#COC(3" + X + "^4#N)(1 + 4" + X + "^1^0#COC)" + DX + "#INT)",
       "#COC(3#N)(10#COC)_ arctan_ (2" + X + "^5)" + C},
      {"24, D = 4", intg::CompositeItem(24, Numbers(3, 5, 1, 4, 3, 2)),
       "#INT(#COC(3" + X + "^3#N)(1 + 4" + X + "^8#COC)" + DX + "#INT)",
       "#COC(3#N)(8#COC)_ arctan_ (2" + X + "^4)" + C},
      {"23, A = F: no coefficient", intg::CompositeItem(23, Numbers(3, 5, 1, 4, 5, 3)), "",
       "_ arctan_ (3_ #EXP(_ " + X + "_ #EXP))" + C},
      {"6: always a fraction, reduced", intg::CompositeItem(6, Numbers(9, 2, -4, 3, 3, 2)),
       "#INT(9" + X + "^2_ (2" + X + "^3 - 4)^3" + DX + "#INT)", "#COC(3_ (2" + X + "^3 - 4)^4#N)(8#COC)" + C},
      {"26", intg::CompositeItem(26, Numbers(2, 3, 1)), "",
       "4_ #SQR(" + X + "#SQR) - 12_ ln_ |3 + #SQR(" + X + "#SQR)|" + C},
  });
  // The families the list asks for with each step, before the random overrides.
  const std::map<int, std::vector<int>> sequences = {
      {5, {6, 11, 16, 21, 26, 1}}, {7, {8, 15, 22, 29, 6, 13, 20, 27, 4}}, {11, {12, 23, 4, 15, 26, 7, 18, 29, 10}}};
  // The expected sequences follow family = (step · position mod 30) + 1. For step 7, position 5
  // gives 35 mod 30 + 1 = 6, and for step 5, position 6 gives 30 mod 30 + 1 = 1.
  for (const auto& [step, families] : sequences)
    for (size_t i = 0; i < families.size(); ++i)
      EXPECT_EQ(intg::CompositeFamilyFor(step, static_cast<int>(i) + 1), families[i]) << step;
}

// LnArctanItem(a, b, p, q) integrates (a x + b)/(p² x² + q²). In these rows the logarithm's
// coefficient is a/(2p²) and the arctangent's is b/(pq). For a = 1, b = 3, p = 2, q = 3 that gives
// 1/8 and 3/6 = 1/2. A term whose numerator is 0 is dropped.
TEST(IntegralItemsTest, LogarithmAndArctangentItems) {
  ExpectItems({
      {"both terms", intg::LnArctanItem(1, 3, 2, 3),
       "#INT(#COC(" + X + "& +& 3#N)(4" + X + "^2& +& 9#COC) &+Idx&-I#INT)",
       "#COC(1#N)(8#COC)_ ln|4" + X + "^2& +& 9| + #COC(1#N)(2#COC)_ arctan_ #COC(2" + X + "#N)(3#COC)" + C},
      {"arctangent only, b < 0, p = 1", intg::LnArctanItem(0, -5, 1, 2), "",
       "-_ #COC(5#N)(2#COC)_ arctan_ #COC(" + X + "#N)(2#COC)" + C},
      {"logarithm only", intg::LnArctanItem(3, 0, 2, 5), "", "#COC(3#N)(8#COC)_ ln|4" + X + "^2& +& 25|" + C},
  });
  // Variant 0 asks for sub-kinds 2, 3, 1, 2: logarithm, arctangent, both, logarithm.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(intg::LnArctanSubKindFor(0, i), std::vector<int>({2, 3, 1, 2})[i - 1]);
  // One set of numbers for LnArctanNumbersAllowed and whether it must accept them.
  struct Numbers4 {
    double a, b, p, q;
    bool allowed;
  };
  // In these rows a draw is refused when a coefficient comes to 1 or when all four numbers are
  // multiples of one of 2, 3, 5 or 7, with 0 counting as a multiple of each. In (2, 3, 1, 2),
  // a/(2p²) = 2/2 = 1, so it is refused. In (3, 2, 3, 3), b = 2 breaks the shared factor 3, so it
  // is accepted.
  for (const Numbers4& n : std::vector<Numbers4>{{2, 3, 1, 2, false},   // ln coefficient 1
                                                 {1, 3, 1, 2, true},    // ln coefficient 1/2
                                                 {1, 6, 2, 3, false},   // arctan coefficient 1
                                                 {2, 4, 2, 6, false},   // all even
                                                 {0, 6, 3, 3, false},   // all multiples of 3
                                                 {0, 10, 5, 5, false},  // all multiples of 5
                                                 {0, 7, 7, 7, false},   // all multiples of 7, and ±1
                                                 {3, 0, 3, 3, false},   // 0 counts as a multiple
                                                 {3, 2, 3, 3, true}})
    EXPECT_EQ(intg::LnArctanNumbersAllowed(n.a, n.b, n.p, n.q), n.allowed)
        << n.a << " " << n.b << " " << n.p << " " << n.q;
}

// For variant 0, SquareRootFamilyFor runs through 2 to 9, then wraps to 1 and 2: nine families
// taken in turn from 2.
TEST(IntegralItemsTest, SquareRootFamilies) {
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(intg::SquareRootFamilyFor(0, i), std::vector<int>({2, 3, 4, 5, 6, 7, 8, 9, 1, 2})[i - 1]);
  // r1 and r3 are √(1 − x²) and √(x² − 1), the roots that the k = 1 rows print.
  const std::string r1 = "#SQR(1 - " + X + "^2#SQR)", r3 = "#SQR(" + X + "^2 - 1#SQR)";
  // SquareRootItem(family, k) uses k as k² inside the root. Family 4 with k = 3 therefore prints
  // x² − 9 and puts the coefficient 3 before the arccosine.
  ExpectItems({
      {"3, k = 1", intg::SquareRootItem(3, 1), "",
       "#COC(1#N)(2#COC)_ arc&sen_ " + X + " - #COC(" + X + "#N)(2#COC)_ " + r1 + C},
      {"4, k = 1: the arccosine of 1/|x|", intg::SquareRootItem(4, 1), "",
       r3 + " - arccos_ #COC(1#N)(|" + X + "|#COC)" + C},
      {"4, k = 3", intg::SquareRootItem(4, 3), "",
       "#SQR(" + X + "^2 - 9#SQR) - 3_ arccos_ #COC(3#N)(|" + X + "|#COC)" + C},
      {"7, k = 1: the denominator x", intg::SquareRootItem(7, 1), "",
       "#COC(-#SQR(" + X + "^2 + 1#SQR)#N)(" + X + "#COC)" + C},
      {"8, k = 1", intg::SquareRootItem(8, 1), "#INT(#COC(" + DX + "#N)(" + X + "_ " + r1 + "#COC)#INT)",
       "ln_ #NES(||#COC(1 - " + r1 + "#N)(" + X + "#COC)#NES)" + C},
      {"9, k = 1", intg::SquareRootItem(9, 1), "",
       "ln_ #NES(||" + X + " + " + r3 + "#NES) - #COC(" + r3 + "#N)(" + X + "#COC)" + C},
      {"1, k = 3", intg::SquareRootItem(1, 3), "#INT(#COC(" + X + "^3#N)(#SQR(9 - " + X + "^2#SQR)#COC)" + DX + "#INT)",
       "#COC(-#SQR(9 - " + X + "^2#SQR)#N)(3#COC)(" + X + "^2 + 18)" + C},
  });
}

// CompletedSquareItem(A, B, C, D) integrates (C x + D)/((x − A)² + B²). Its answer is C/2 ln|…|
// plus (D + C·A)/B times the arctangent of (x − A)/B. Each part is dropped where its coefficient
// is 0.
TEST(IntegralItemsTest, CompletedSquareItems) {
  // q213 is x² − 4x + 13, which is (x − 2)² + 9 for A = 2 and B = 3.
  const std::string q213 = X + "^2& -& 4" + X + "& +& 13";
  // Worked first row: C/2 = 4/2 = 2 before the logarithm and (1 + 4·2)/3 = 3 before the
  // arctangent. In the "E = 0" row, D + C·A = −2 + 2·1 = 0, so the arctangent is dropped.
  ExpectItems({
      {"A = 2, B = 3, C = 4, D = 1", intg::CompletedSquareItem(2, 3, 4, 1),
       "&+I#INT(#COC(4x + 1#N)(" + q213 + "#COC) dx#INT)",
       "2 &-Iln|&+I" + q213 + "| + 3 &-Iarctan&+I #COC(x - 2#N)(3#COC)" + C},
      {"C = 0, E < 0", intg::CompletedSquareItem(1, 2, 0, -6),
       "&+I#INT(#COC(-6#N)(" + X + "^2& -& 2" + X + "& +& 5#COC) dx#INT)", "- 3 &-Iarctan&+I #COC(x - 1#N)(2#COC)" + C},
      {"E = 0: the logarithm alone", intg::CompletedSquareItem(1, 2, 2, -2), "",
       "&-Iln|&+I" + X + "^2& -& 2" + X + "& +& 5| " + C},
      {"odd C: half as a fraction", intg::CompletedSquareItem(0, 2, 3, 0), "",
       "#COC(3#N)(2#COC) &-Iln|&+I" + X + "^2& +& 4| " + C},
      {"B = 1, A = 0", intg::CompletedSquareItem(0, 1, 2, 3), "", "&-Iln|&+I" + X + "^2& +& 1| + 3 &-Iarctan&+Ix" + C},
      {"B = 1, A = -3", intg::CompletedSquareItem(-3, 1, 0, 5), "", "5 &-Iarctan&+I (x + 3)" + C},
  });
}

// RealRootItem(kind, P, Q, R, S) integrates (R x + S) over a denominator with real roots. Kind 1
// uses the denominator (x − P)(x − Q), so P = 1, Q = −2 give x² + x − 2. Kind 2 has the double
// root P, as in (x − 3)². These answers close with "&+I + C&-I" rather than C.
TEST(IntegralItemsTest, RealRootRationalItems) {
  // logs is the split of 3x/((x − 1)(x + 2)): at x = 1 the coefficient is 3/3 = 1, and at x = −2
  // it is −6/−3 = 2.
  const std::string logs = "&-Iln|" + X + " - 1| + 2 &-Iln|" + X + " + 2|";
  // The quotient {1, -1} adds x − 1 to the fraction. The numerator becomes (x − 1)(x² + x − 2) +
  // 3x = x³ + 2, and the answer gains x²/2 − x in front of the same logarithms.
  ExpectItems({
      {"P = 1, Q = -2, R = 3, S = 0", intg::RealRootItem(1, 1, -2, 3, 0),
       "&+I#INT(#COC(3" + X + "#N)(" + X + "^2& +& " + X + "& -& 2#COC) dx#INT)", logs + "&+I + C&-I"},
      {"with the quotient x - 1", intg::RealRootItem(1, 1, -2, 3, 0, {1, -1}),
       "&+I#INT(#COC(" + X + "^3& +& 2#N)(" + X + "^2& +& " + X + "& -& 2#COC) dx#INT)",
       "#COC(1#N)(2#COC)#POT(" + X + "#PB)(2#POT) - " + X + " + " + logs + "&+I + C&-I"},
      {"kind 2 with P R + S = 0: one term", intg::RealRootItem(2, 3, 5, 2, -6),
       "&+I#INT(#COC(2" + X + "& -& 6#N)(" + X + "^2& -& 6" + X + "& +& 9#COC) dx#INT)",
       "2 &-Iln|" + X + " - 3|&+I + C&-I"},
      {"kind 1 with P = -Q: x² - Q²", intg::RealRootItem(1, 4, -4, 0, 8),
       "&+I#INT(#COC(8#N)(" + X + "^2& -& 16#COC) dx#INT)", "&-Iln|" + X + " - 4| - &-Iln|" + X + " + 4|&+I + C&-I"},
  });
}

// For variant 0, ByPartsElementaryFormFor runs through forms 2 to 6, then 1, then wraps to 2 and
// 3.
TEST(IntegralItemsTest, ByPartsItems) {
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(intg::ByPartsElementaryFormFor(0, i), std::vector<int>({2, 3, 4, 5, 6, 1, 2, 3})[i - 1]);
  // Family 15 prints 2A before the arctangent of x/A and A² inside the logarithm, so A = 3 gives 6
  // and 9. Family 7 with D = 8 divides by (D + 1)² = 81.
  ExpectItems({
      {"form 2 opens with an en dash", intg::ByPartsElementaryItem(2, 5), "#INT(" + X + "_ &sen_ " + X + DX + "#INT)",
       "–" + X + "_ cos_ " + X + " + &sen_ " + X + C},
      {"form 6", intg::ByPartsElementaryItem(6, 3), "#INT(" + X + "_ #EXP(_ 3" + X + "#EXP)" + DX + "#INT)",
       "#COC(#EXP(_ 3" + X + "#EXP)_ (3" + X + " - 1)#N)(9#COC)" + C},
      {"10 with A C = B: 2x and the denominator 1", intg::ByPartsItem(10, 2, 4, 2, 3), "",
       "#COC(#EXP(_ 2" + X + "#EXP)_ 2" + X + "#N)(1#COC)" + C},
      {"11 with B/G = 1", intg::ByPartsItem(11, 2, 2, 3, 3), "",
       "#COC(#&sen_ 2" + X + " - (2" + X + "& +& 3)_ cos_ 2" + X + "#N)(2#COC)" + C},
      {"15 with A = 1", intg::ByPartsItem(15, 1, 2, 3, 2), "#INT(ln_ (" + X + "^2 + 1)" + DX + "#INT)",
       X + "_ ln_ |" + X + "^2 + 1| - 2" + X + " + 2arctan_ " + X + C},
      {"15 with A = 3", intg::ByPartsItem(15, 3, 2, 3, 2), "",
       X + "_ ln_ |" + X + "^2 + 9| - 2" + X + " + 6arctan_ #COC(#" + X + "#N)(3#COC)" + C},
      {"7 with D = 8", intg::ByPartsItem(7, 2, 2, 3, 8), "#INT(" + X + "^8_ ln_ " + X + DX + "#INT)",
       "#COC(" + X + "^9_ (9ln_ " + X + " - 1)#N)(81#COC)" + C},
  });
  // A = 9 gives the denominators 82 and 162.
  for (int family : {5, 7, 9, 11})
    EXPECT_NE(intg::CyclicByPartsItem(family, 9).Answer.find("#N)(82#COC)"), std::string::npos);
  // Family 10 alone is expected to print the denominator 162 where the other cyclic families print
  // 82.
  EXPECT_NE(intg::CyclicByPartsItem(10, 9).Answer.find("#N)(162#COC)"), std::string::npos);
}

// PartialFractionItem reads the kind, the numbers P, Q and R, and the numerator N2 x² + N1 x + N0
// from one CubicNumbers. Each assignment below changes only the fields it names, so later cases
// keep the earlier values of the rest.
TEST(IntegralItemsTest, PartialFractionItems) {
  // Kind 4 here uses (x − P)(x² + Q²): with P = 1 and Q = 2 the numerator x² + 4 cancels the
  // quadratic factor.
  intg::CubicNumbers v;
  // PartialFractionNumbersAllowed calls this predicate on a value and, going by the names,
  // declines the exception when it returns true.
  const auto always = [](double) { return true; };  // every exception refused
  const auto never = [](double) { return false; };  // every exception taken
  // Kind 4: (x² + 4)/((x − 1)(x² + 4)), the answer ln|x − 1| alone.
  v.Kind = 4, v.P = 1, v.Q = 2, v.R = -3, v.N2 = 1, v.N1 = 0, v.N0 = 4;
  ExpectItems({{"kind 4", intg::PartialFractionItem(v),
                "&+I#INT(#COC(" + X + "^2& +& 4#N)((" + X + "& -& 1)(" + X + "^2& +& 4)#COC) dx#INT)",
                "&-Iln|" + X + " - 1|" + C}});
  // Kind 4's numbers are accepted even when every exception is refused.
  EXPECT_TRUE(intg::PartialFractionNumbersAllowed(v, always));
  // Kind 1 with the roots 1, 2, -3: no partial-fraction denominator is ±1, so
  // the draw stands only through an exception.
  v.Kind = 1, v.N2 = 0, v.N1 = 1, v.N0 = 5;
  // Kind 1 with roots 1, 2 and −3 gives (x − 1)(x − 2)(x + 3) = x³ − 7x + 6. The coefficients come
  // out as 6/((−1)(4)) = −3/2, 7/((1)(5)) = 7/5 and 2/((−4)(−5)) = 1/10.
  ExpectItems({{"kind 1", intg::PartialFractionItem(v),
                "&+I#INT(#COC(" + X + "& +& 5#N)(" + X + "^3& -& 7" + X + "& +& 6#COC) dx#INT)",
                "- #COC(3#N)(2#COC) &-Iln|" + X + " - 1| + #COC(7#N)(5#COC) &-Iln|" + X +
                    " - 2| + #COC(1#N)(10#COC) &-Iln|" + X + " + 3|" + C}});
  // The same numbers are refused under always and accepted under never, so their outcome turns on
  // the predicate alone.
  EXPECT_FALSE(intg::PartialFractionNumbersAllowed(v, always));
  EXPECT_TRUE(intg::PartialFractionNumbersAllowed(v, never));
  // Kind 3 without x²: no logarithm, the first term without a joining sign.
  v.Kind = 3, v.R = 2, v.N2 = 0, v.N1 = 3, v.N0 = -1;
  // The expected answer is that of (3x − 1)/(x − 2)³. Since 3x − 1 = 3(x − 2) + 5, the fraction is
  // 3/(x − 2)² + 5/(x − 2)³, which integrates to −3/(x − 2) − 5/(2(x − 2)²).
  EXPECT_EQ(intg::PartialFractionItem(v).Answer,
            "- #COC(3#N)(" + X + "& -& 2#COC) - #COC(5#N)(2#POT((" + X + "& -& 2)#PB)(2#POT)#COC)" + C);
  // Kind 4 with both terms and |Q| = 1: (x + 3)/((x − 2)(x² + 1)) = 1/(x − 2) − (x + 1)/(x² + 1);
  // the arctangent's coefficient -1 is written as its sign alone, its argument the bare x.
  v.Kind = 4, v.P = 2, v.Q = -1, v.N2 = 0, v.N1 = 1, v.N0 = 3;
  // Q enters squared, so Q = −1 gives the factor x² + 1. R keeps the value 2 from the kind 3 case.
  EXPECT_EQ(intg::PartialFractionItem(v).Answer,
            "&-Iln|" + X + " - 2| - #COC(1#N)(2#COC)_ ln|" + X + "^2& +& 1| - _ arctan_ " + X + C);
}

// The rational lists draw their quotient in one go from the pairs' chances;
// that must give what trying pair after pair would: compared with the tries
// themselves, for a made-up pass rule and three tries.
TEST(IntegralListsTest, TheQuotientDrawGivesWhatItsTriesWould) {
  // The made-up pass chance: 0.3 when T > 0, 0.9 when U = 0, and 0.05 otherwise. The levels are
  // far apart so that a wrongly weighted group shows up in the counts.
  const auto pass = [](const intg::Quotient& t) { return t.T > 0 ? 0.3 : (t.U == 0 ? 0.9 : 0.05); };
  // The reference draw. It draws T from −5..9 and U from −7..9, draws U again from 1..9 when both
  // are 0, keeps the pair when Rnd() falls below its pass chance, and gives up after three tries.
  const auto tries = [&pass]() -> std::optional<intg::Quotient> {
    for (int attempt = 0; attempt < 3; ++attempt) {
      intg::Quotient t{RandomInRange(-5, 9, 1, false), RandomInRange(-7, 9, 1, false)};
      if (t.T == 0 && t.U == 0) t.U = RandomInRange(1, 9, 1, true);
      if (platform::Rnd() < pass(t)) return t;
    }
    return std::nullopt;
  };
  // Outcomes in groups: no quotient, T > 0, U = 0 (with T < 0), T = 0, the rest.
  const auto group = [](const std::optional<intg::Quotient>& t) {
    if (!t) return 0;
    if (t->T > 0) return 1;
    if (t->U == 0) return 2;
    return t->T == 0 ? 3 : 4;
  };
  // With 60000 samples, even the rarer groups collect enough counts for the bound below to tell
  // them apart.
  constexpr int kSamples = 60000;
  std::vector<int> direct(5, 0), tried(5, 0);
  // The fixed seed makes the run repeatable. Both draws use the same stream in turn, so each
  // sample's two outcomes come from different random numbers.
  platform::SeedRandom(11);
  for (int k = 0; k < kSamples; ++k) {
    ++direct[static_cast<size_t>(group(intg::DrawQuotient(pass, 3)))];
    ++tried[static_cast<size_t>(group(tries()))];
  }
  // The bound allows six standard deviations of a count, √(n + 1), plus 10. A group tried 9000
  // times may differ by up to 6·√9001 + 10 ≈ 579.
  for (size_t g = 0; g < 5; ++g) EXPECT_NEAR(direct[g], tried[g], 6 * std::sqrt(tried[g] + 1.0) + 10) << "group " << g;
}

// Each list's layout: where its columns stand, how its labels read, and how
// its rows end. Seven items (eight for the one of at most eight).
TEST(IntegralListsTest, Layouts) {
  // Each run starts from the same program state, with the generators registered before Generate is
  // called.
  testing_support::ResetProgramState();
  PrepareGenerators();
  // The expected stops give one entry per column, in column order. The labels are the text
  // expected right after the first stop.
  struct Layout {
    int type;
    std::vector<int> statementStops;
    std::string statementLabel;  // item a)'s label and separator
    std::vector<int> solutionStops;
    std::string solutionLabel;
  };
  const std::vector<Layout> layouts = {
      {1, {5, 37, 68}, "&+Ba)&-B  ", {10, 55}, "&-I&+Ba)&-B  "},
      {2, {5, 37, 68}, "&+Ba)&-B  ", {10, 55}, "&-I&+Ba)&-B  "},
      {3, {5, 28, 51, 74}, "&+Ba)&-B  ", {10, 55}, "&-I&+Ba)&-B  "},
      {4, {5, 28, 51, 74}, "&+Ba)&-B  ", {10, 55}, "&-I&+Ba)&-B  "},
      {5, {5, 28, 51, 74}, "&+Ba)&-B  ", {10, 55}, "&-I&+Ba)&-B  "},
      {6, {5, 35, 65}, "&+Ba)&-B&+I &+I#INT(", {10}, "&+Ba)&-B "},
      {7, {5, 35, 65}, "&+Ba)&-B&+I &+I#INT(", {10}, "&+Ba)&-B "},
      {16, {5, 28, 51, 74}, "&+Ba)&-B #INT(", {10, 55}, "&+Ba)&-B  "},
      {21, {5, 35, 65}, "&+Ba)&-B&+I &+I#INT(", {10}, "&+Ba)&-B "},
      {31, {5, 28, 51, 74}, "&+Ba)&-B  ", {10, 55}, "&-I&+Ba)&-B  "},
  };
  // Collects the number after each "&SP=" in order. std::stoi reads the leading digits and stops
  // at the ':' that follows them.
  const auto stops = [](const std::string& text) {
    std::vector<int> found;
    for (size_t at = text.find("&SP="); at != std::string::npos; at = text.find("&SP=", at + 1))
      found.push_back(std::stoi(text.substr(at + 4)));
    return found;
  };
  for (const Layout& l : layouts) {
    // Type l.type, variant 0, 7 items, seed 3.
    const auto p = gen_test::Generate("ANEU_MATE_INT", l.type, 0, 7, 3);
    const std::string where = "type " + std::to_string(l.type);
    const std::vector<int> s = stops(p.Statement), a = stops(p.Solution);
    // Every item is expected to open with exactly one stop in each text.
    ASSERT_EQ(s.size(), 7u) << where;
    ASSERT_EQ(a.size(), 7u) << where;
    for (size_t i = 0; i < 7; ++i) {
      // Item i sits in column i mod the column count. With three statement columns, the seventh
      // item (i = 6) goes back to stop 5.
      EXPECT_EQ(s[i], l.statementStops[i % l.statementStops.size()]) << where;
      EXPECT_EQ(a[i], l.solutionStops[i % l.solutionStops.size()]) << where;
    }
    EXPECT_NE(p.Statement.find("&SP=5:" + l.statementLabel), std::string::npos) << where << ": " << p.Statement;
    EXPECT_NE(p.Solution.find("&SP=10:" + l.solutionLabel), std::string::npos) << where << ": " << p.Solution;
    // One line for the heading, then a row per full set of columns and one for the rest.
    const auto rows = [](size_t items, size_t columns) { return static_cast<long>((items + columns - 1) / columns); };
    // The statement carries one extra line feed for its heading; the solution has none.
    EXPECT_EQ(Occurrences(p.Statement, "&LF"), 1 + rows(7, l.statementStops.size())) << where;
    EXPECT_EQ(Occurrences(p.Solution, "&LF"), rows(7, l.solutionStops.size())) << where;
  }
}

class IntegralModuleTest : public gen_test::GeneratorsTest {
};

// The list types run by the module-wide tests.
const std::vector<int> kListTypes = {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 21, 31};
// Item maxima below 26; a type missing here allows up to 26 items.
const std::map<int, size_t> kMostItems = {{2, 9}, {3, 8}, {5, 10}, {6, 18}, {15, 9}, {21, 18}};

// Every list over the variants 0-40, three item counts and two seeds: a clean
// problem, the count clamped to 2..26 and the list's maximum, every item
// lettered with its answer, no two items printed alike.
TEST_F(IntegralModuleTest, EveryListOverVariantsAndItemCounts) {
  int problems = 0;
  for (int type : kListTypes) {
    const size_t most = kMostItems.count(type) ? kMostItems.at(type) : 26;
    for (int variant = 0; variant <= 40; ++variant) {
      for (int items : {1, 3, 30}) {
        for (std::uint64_t seed : {1, 2}) {
          // The seed is derived from the variant, so each combination draws its own numbers.
          const auto p = gen_test::Generate("ANEU_MATE_INT", type, variant, items,
                                            seed * 1000 + static_cast<std::uint64_t>(variant));
          const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) + " items " +
                                    std::to_string(items) + " seed " + std::to_string(seed);
          ++problems;
          gen_test::ExpectCleanProblem(p, where);
          const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
          // The requested count is clamped to 2..26 and then capped at the list's maximum. For
          // type 5, 1 item gives 2 and 30 items give min(26, 10) = 10; for type 14, 30 items give
          // 26.
          const size_t expected = std::min(std::clamp<size_t>(static_cast<size_t>(items), 2, 26), most);
          ASSERT_EQ(given.size(), expected) << where;
          ASSERT_EQ(answers.size(), expected) << where;
          std::set<std::string> texts;
          for (size_t k = 0; k < expected; ++k) {
            // Letters are expected to run from 'a', one per item in order.
            EXPECT_EQ(given[k].Letter, static_cast<char>('a' + k)) << where;
            EXPECT_EQ(answers[k].Letter, static_cast<char>('a' + k)) << where;
            // std::set::insert reports false for a text already seen, so two items printed alike
            // fail here.
            EXPECT_TRUE(texts.insert(given[k].Text).second) << where << ": " << given[k].Text;
          }
        }
      }
    }
  }
  RecordProperty("problems", problems);
}

// Lists without trigonometry name no trigonometric function anywhere.
TEST_F(IntegralModuleTest, ListsWithoutTrigonometry) {
  // Types 14 and 15 over seeds 1..30, with the variant equal to the seed and 26 items requested.
  for (int type : {14, 15})
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_INT", type, static_cast<int>(seed), 26, seed);
      EXPECT_FALSE(ContainsTrigName(p.Statement)) << p.Statement;
      EXPECT_FALSE(ContainsTrigName(p.Solution)) << p.Solution;
    }
}

// The fixed items (families without numbers) come at most once; most composite
// lists hold the three fixed composite families.
TEST_F(IntegralModuleTest, FixedItemsAtMostOnce) {
  // The four fixed integrands of x: tan x, √x, x cos x and ln x.
  const std::vector<std::string> fixed = {"#INT(tan_ " + X + DX + "#INT)", "#INT(#SQR(" + X + "#SQR)" + DX + "#INT)",
                                          "#INT(" + X + "_ cos_ " + X + DX + "#INT)", "#INT(ln_ " + X + DX + "#INT)"};
  int withAllThree = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    for (int type : {1, 3}) {
      const std::string s = gen_test::Generate("ANEU_MATE_INT", type, 0, 26, seed).Statement;
      for (const std::string& item : fixed) EXPECT_LE(Occurrences(s, item), 1) << item;
    }
    // Type 2 asked for 9 items, its maximum in kMostItems.
    const std::string composite = gen_test::Generate("ANEU_MATE_INT", 2, 0, 9, seed).Statement;
    // Each bool adds 1 only when all three composite texts appear in the statement.
    withAllThree += txt::Contains(composite, "arctan_ " + X) && txt::Contains(composite, "(1 + ln^2_ ") &&
                    txt::Contains(composite, "#SQR(1 - ln^2_ ");
  }
  // At least 15 of the 20 seeds must hold all three composite families.
  EXPECT_GE(withAllThree, 15);
}

TEST_F(IntegralModuleTest, TypesWithoutARoutineAndPlaceholders) {
  // The module is dereferenced without a check, so ANEU_MATE_INT must already be registered by the
  // fixture.
  NewerModule& m = *Registry().FindNewer("ANEU_MATE_INT");
  // The first three characters of each code are the type, as built below where type 10 becomes
  // "010". The error text ends with those three characters.
  for (const char* code : {"0320000000050101", "0000000000050101"}) {
    const EntryResult made = CreateProbNewer(m, ReadProblemCode(code));
    EXPECT_EQ(made.Statement, "<" + SharedTexts().ErrInModuleText + " ANEU__MATE__INT:. " + SharedTexts().ErrNoRoutineText +
                             std::string(code, 3) + ">&LF");
    // Only a line feed is expected as the solution.
    EXPECT_EQ(made.Solution, "&LF");
  }
  // Without texts (a number out of range) re-creation takes the older module.
  for (int type : {32})
    EXPECT_TRUE(txt::Contains(gen_test::Generate("ANEU_MATE_INT", type, 0, 5, 1).Statement, "ATEM__MATE__INT. "))
        << type;
  // Types 10, 11 and 12 are expected to give empty statement and solution texts rather than the
  // no-routine error.
  for (int type : {10, 11, 12}) {
    // txt::Right keeps the last three characters, so "00" + "10" becomes "010" and "00" + "12"
    // becomes "012".
    const EntryResult made = CreateProbNewer(m, ReadProblemCode(txt::Right("00" + std::to_string(type), 3) + "0000000050101"));
    EXPECT_EQ(made.Statement, "") << type;
    EXPECT_EQ(made.Solution, "") << type;
  }
}

}  // namespace
