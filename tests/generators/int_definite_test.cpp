// The integral module's lists of definite integrals: the families built from
// given numbers against their worked values, and every printed value against
// a quadrature of the printed integrand between the printed limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/text/text_util.h"
#include "generators/roviv/int/int_items.h"
#include "tests/generators/common/definite_integrals.h"
#include "tests/generators/common/formula_reader.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using gen_test::Formula;
using gen_test::PrintedConstant;
using intg::DefiniteNumbers;

const std::string X = "&+Ix&-I";

long Occurrences(const std::string &text, const std::string &what) {
  long n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string Integral(const std::string &integrand, const std::string &lower, const std::string &upper) {
  return "#INT(#INT)#RWS(L#RW1(#SPB(L" + upper + "#T)( #SPB)#RW1)#RW2(#SPB(L #T)(" + lower + "#SPB)#RW2)#RWS)" +
         integrand + "_ &+Idx&-I";
}

TEST(DefiniteItemsTest, TheFamiliesExamples) {
  struct Row {
    const char *what;
    int family;
    DefiniteNumbers v;
    std::string integral, answer;  // "" where only the other is of interest
  };
  const auto k = [](double k, double m = 0) {
    DefiniteNumbers v;
    v.K = k;
    v.M = m;
    return v;
  };
  const auto ab = [](double a, double b) {
    DefiniteNumbers v;
    v.A = a;
    v.B = b;
    return v;
  };
  DefiniteNumbers arc;
  arc.P = 3, arc.Q = 2, arc.R = 4, arc.Lo = -2, arc.Hi = 2;
  DefiniteNumbers arcWhole = arc;
  arcWhole.P = 4;
  const std::vector<Row> rows = {
      {"k = 1", 2, k(1), Integral("#COC(1#N)(1 + " + X + "^2#COC)", "0", "1"), "#COC(&pi#N)(4#COC)"},
      {"k = 4", 2, k(4), "", "&pi"},
      {"k = 6", 2, k(6), "", "#COC(3&pi#N)(2#COC)"},
      {"k = 8", 2, k(8), "", "2&pi"},
      {"m = 0", 3, k(5, 0), Integral("#COC(5#N)(" + X + "#COC)", "1", "&+Ie&-I"), "5"},
      {"m = 1", 3, k(5, 1), Integral("#COC(5#N)(" + X + "& +& 1#COC)", "0", "&+Ie&-I& -& 1"), "5"},
      {"b = 1", 4, ab(5, 1), Integral("&sen_ 5" + X, "0", "&pi/5"), "#COC(2#N)(5#COC)"},
      {"a = 2, b = 3", 4, ab(2, 3), Integral("3_ &sen_ 2" + X, "0", "&pi/2"), "3"},
      // -2 to 2 spans six sixths: r π / q; the limits -p/q, p/q in lowest terms.
      {"-2 to 2", 5, arc, Integral("#COC(4#N)(#SQR(9 - 4" + X + "^2#SQR)#COC)", "-3/2", "3/2"), "2&pi"},
      {"q divides p", 5, arcWhole, Integral("#COC(4#N)(#SQR(16 - 4" + X + "^2#SQR)#COC)", "-2", "2"), "2&pi"},
      {"a = 4, b = 3", 10, ab(4, 3), Integral("#SQR(_ " + X + "& -& 4#SQR)", "4", "13"), "18"},
      {"a = 2, b = 1", 7, ab(2, 1), "", "#COC(&pi^2& -& 1#N)(2&pi^2#COC)"},
      {"a = 2", 8, ab(2, 0), Integral(X + "_ #EXP(_ 2 - " + X + "^2#EXP)", "0", "#SQR(3#SQR)"),
       "#COC(&+Ie&-I^3 - 1#N)(2&+Ie&-I#COC)"},
      // A definite integral is a number, negative too, never square units.
      {"b = -3", 4, ab(2, -3), Integral("-3_ &sen_ 2" + X, "0", "&pi/2"), "-3"},
  };
  for (const Row &r : rows) {
    const auto item = intg::DefiniteItem(r.family, r.v);
    if (!r.integral.empty()) { EXPECT_EQ(item.Given, r.integral) << r.what; }
    EXPECT_EQ(item.Answer, r.answer) << r.what;
  }
  EXPECT_EQ(intg::DefiniteFamilyFor(0, 1), 2);
  EXPECT_EQ(intg::DefiniteFamilyFor(0, 10), 11);
  EXPECT_EQ(intg::DefiniteFamilyFor(0, 11), 1);
  EXPECT_EQ(intg::DefiniteFamilyFor(10, 1), 1);
}

// Family 9 keeps exactly the twelve triples (a, b, h) its rule lets through,
// and family 8 never takes a = 3.
TEST(DefiniteItemsTest, TheFamiliesConditions) {
  std::set<std::tuple<int, int, int>> passed;
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      for (int h = 1; h <= 9; ++h) {
        DefiniteNumbers v;
        v.A = a, v.B = b, v.H = h;
        if (intg::DefiniteNumbersAllowed(9, v)) passed.insert({a, b, h});
      }
  const std::set<std::tuple<int, int, int>> twelve = {{2, 1, 2}, {3, 1, 4}, {3, 2, 8}, {5, 1, 4}, {5, 2, 8}, {6, 1, 2},
                                                      {6, 2, 4}, {7, 1, 3}, {7, 2, 6}, {7, 3, 9}, {8, 1, 1}, {8, 1, 6}};
  EXPECT_EQ(passed, twelve);
  DefiniteNumbers three;
  three.A = 3;
  EXPECT_FALSE(intg::DefiniteNumbersAllowed(8, three));
}

// ∫ f from lo to hi where f grows like 1/√ at a limit: x = lo + (hi − lo)(1 − cos θ)/2
// makes the integrand smooth in θ, taken by Gauss's five-point rule on 400
// panels (never at a limit).
double CosineSubstitution(const Formula &f, double lo, double hi) {
  static const double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831,
                                  0.9061798459386640};
  static const double weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                    0.4786286704993665, 0.2369268850561891};
  const double pi = std::acos(-1.0), span = hi - lo, panel = pi / 400;
  double sum = 0;
  for (int k = 0; k < 400; ++k)
    for (int j = 0; j < 5; ++j) {
      const double theta = panel * (k + 0.5 + nodes[j] / 2);
      sum += weights[j] * panel / 2 * f(lo + span * (1 - std::cos(theta)) / 2) * span * std::sin(theta) / 2;
    }
  return sum;
}

double Quadrature(const Formula &f, double lo, double hi) {
  return std::isfinite(f(lo)) && std::isfinite(f(hi)) ? gen_test::TanhSinhIntegral(f, lo, hi)
                                                      : CosineSubstitution(f, lo, hi);
}

class DefiniteIntegralMathsTest : public gen_test::GeneratorsTest {};

// Every printed value equals the quadrature of the printed integrand between
// the printed limits; no list repeats an integral; 26 items make nine
// statement rows and seven solution rows.
TEST_F(DefiniteIntegralMathsTest, PrintedValuesAreTheIntegrals) {
  int checked = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_INT", 27, seed * 7, 26, static_cast<std::uint64_t>(seed));
    EXPECT_EQ(Occurrences(p.Statement, "&LF"), 1 + 9) << p.Statement;
    EXPECT_EQ(Occurrences(p.Solution, "&LF"), 7) << p.Solution;
    const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
    ASSERT_EQ(given.size(), 26u);
    ASSERT_EQ(answers.size(), 26u);
    std::set<std::string> seen;
    for (size_t i = 0; i < given.size(); ++i) {
      const std::string &integral = given[i].Text, where = "seed " + std::to_string(seed) + " " + given[i].Letter;
      EXPECT_TRUE(seen.insert(integral).second) << where << ": " << integral;
      gen_test::DefiniteIntegralParts parts;
      ASSERT_TRUE(gen_test::ReadDefiniteIntegral(integral, parts)) << where << ": " << integral;
      const double upper = PrintedConstant(parts.Upper), lower = PrintedConstant(parts.Lower);
      std::string integrand = parts.Integrand;
      ASSERT_EQ(txt::Right(integrand, 10), "_ &+Idx&-I") << where;
      integrand = integrand.substr(0, integrand.size() - 10);
      // "&sen^ x", "cos^ x": the blank superscript shows nothing, the function of x.
      integrand = txt::ReplaceAll(txt::ReplaceAll(integrand, "&sen^ ", "&sen_ "), "cos^ ", "cos_ ");
      const std::string answer = answers[i].Text;
      EXPECT_EQ(answer.find("u^2"), std::string::npos) << where << ": " << answer;
      const double value = PrintedConstant(answer), integralValue = Quadrature(Formula(integrand), lower, upper);
      EXPECT_NEAR(value, integralValue, 1e-8 * std::fabs(value))
          << where << ": " << integral << " = " << answers[i].Text;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 30 * 26);
}

// Beside the definite integrals, which are plain numbers, every area answer
// keeps its square units.
TEST_F(DefiniteIntegralMathsTest, AreasKeepTheirUnits) {
  const auto p = gen_test::Generate("ANEU_MATE_INT", 27, 0, 26, 5);
  EXPECT_EQ(p.Solution.find("u^2"), std::string::npos) << p.Solution;
  for (int type : {8, 9, 17, 18, 19, 20})
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const auto area = gen_test::Generate("ANEU_MATE_INT", type, static_cast<int>(seed), 1, seed);
      EXPECT_EQ(txt::Right(area.Solution, 8), " u^2.&LF") << type << ": " << area.Solution;
    }
}

}  // namespace
