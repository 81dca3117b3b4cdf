// The integral lists checked by their own printed texts: every antiderivative,
// read back from the markup and differentiated numerically where it and its
// integrand are real, gives the printed integrand. For the rational lists this
// also says that the statement's numerator over its denominator is what the
// answer's terms give back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/int/int_items.h"
#include "tests/generators/common/formula_reader.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

using gen_test::Formula;
using intg::IntegralItem;
using intg::ItemNumbers;

// The answer without its constant of integration (" + C", italic; the list
// reader takes the closing "&-I" of an answer that opens in italics).
std::string WithoutConstant(const std::string& answer) {
  for (const std::string constant : {" + &+IC&-I", "&+I + C&-I", " + &+IC", "&+I + C"})
    if (txt::Right(answer, constant.size()) == constant) return answer.substr(0, answer.size() - constant.size());
  ADD_FAILURE() << "no constant of integration: " << answer;
  return answer;
}

struct DerivativeCheck {
  int Points = 0;       // where both were real and compared
  std::string Failure;  // the first point where they differ
};

// The derivative of F at x by central differences of step h, refined by
// Richardson's rule; not a number where F is not real.
double Derivative(const Formula& F, double x, double h) {
  const double wide = (F(x + h) - F(x - h)) / (2 * h), narrow = (F(x + h / 2) - F(x - h / 2)) / h;
  return (4 * narrow - wide) / 3;
}

// Compares F' with f at up to `wanted` points of [from, to] where f and F are
// real, the points spread over the interval. A point where the integrand bends
// sharply over the step, or where two step sizes disagree about F' (a pole, a
// jump or an oscillation too fast for the steps), tells nothing and is passed
// over; a wrong antiderivative gives steps that agree with each other and not with f.
DerivativeCheck CompareDerivative(const Formula& f, const Formula& F, double from = -12, double to = 12,
                                  int wanted = 8) {
  DerivativeCheck check;
  constexpr int kGrid = 2401;  // 7^4: any stride below it visits every point once
  constexpr int kStride = 773;
  for (int k = 0, at = 0; k < kGrid && check.Points < wanted; ++k, at = (at + kStride) % kGrid) {
    const double x = from + (to - from) * (at + 0.371) / kGrid;
    const double fx = f(x);
    if (std::isnan(fx) || std::fabs(fx) > 1e8) continue;
    const double h = 1e-4 * std::max(1.0, std::fabs(x));
    // Only where the integrand is nearly straight over the step (no pole, jump or fast oscillation).
    const double fl = f(x - h), fr = f(x + h);
    if (std::isnan(fl) || std::isnan(fr) ||
        std::fabs(fl - 2 * fx + fr) > 1e-3 * (std::fabs(fl) + std::fabs(fx) + std::fabs(fr) + 1))
      continue;
    const double coarse = Derivative(F, x, h), fine = Derivative(F, x, h / 16);
    if (std::isnan(coarse) || std::isnan(fine)) continue;
    const double tolerance = 1e-6 * (1 + std::fabs(fx)) + 1e-13 * std::max(1.0, std::fabs(F(x))) / h;
    if (std::fabs(coarse - fine) > tolerance) continue;
    ++check.Points;
    if (std::fabs(fine - fx) > tolerance && check.Failure.empty())
      check.Failure = "at x = " + std::to_string(x) + ": F' = " + std::to_string(fine) + ", f = " + std::to_string(fx);
  }
  return check;
}

// The item's printed antiderivative differentiates to its printed integrand.
void ExpectAntiderivative(const std::string& integral, const std::string& answer, const std::string& where) {
  try {
    const Formula f(integral), F(WithoutConstant(answer));
    const DerivativeCheck check = CompareDerivative(f, F);
    EXPECT_GE(check.Points, 3) << where << ": too few points where both are real\n" << integral << "\n" << answer;
    EXPECT_EQ(check.Failure, "") << where << "\n" << integral << "\n" << answer;
  } catch (const std::exception& e) {
    ADD_FAILURE() << where << ": " << e.what();
  }
}

void ExpectAntiderivative(const IntegralItem& item, const std::string& where) {
  ExpectAntiderivative(item.Given, item.Answer, where);
}

const int kListTypes[] = {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 21, 31};

class IntegralMathsTest : public gen_test::GeneratorsTest {
};

TEST_F(IntegralMathsTest, EveryPrintedAntiderivativeGivesBackItsIntegrand) {
  int items = 0;
  for (int type : kListTypes) {
    for (int seed = 1; seed <= 30; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_INT", type, seed * 5, 26, static_cast<std::uint64_t>(seed));
      const auto given = gen_test::Entries(p.Statement);
      const auto answers = gen_test::Entries(p.Solution);
      ASSERT_EQ(given.size(), answers.size()) << type;
      for (size_t k = 0; k < given.size(); ++k, ++items)
        ExpectAntiderivative(
            given[k].Text, answers[k].Text,
            "type " + std::to_string(type) + " seed " + std::to_string(seed) + " item " + given[k].Letter);
    }
  }
  RecordProperty("items", items);
}

// Every family of every list, on numbers chosen to reach its cases (signs,
// unit coefficients, reductions), not only on what random lists happen to draw.
TEST_F(IntegralMathsTest, EveryFamilyOnChosenNumbers) {
  const ItemNumbers numbers[] = {{2, 3, -1, 4, 3, 2}, {5, 6, 7, 3, 5, 2}, {9, 2, -9, 8, 8, 3}, {4, 9, 1, 5, 7, 4}};
  for (const ItemNumbers& v : numbers) {
    const std::string n = " numbers " + std::to_string(v.A) + " " + std::to_string(v.B) + " " + std::to_string(v.C);
    for (int f = 1; f <= 20; ++f)
      ExpectAntiderivative(intg::ElementaryItem(f, v), "elementary " + std::to_string(f) + n);
    for (int f = 1; f <= 30; ++f) ExpectAntiderivative(intg::CompositeItem(f, v), "composite " + std::to_string(f) + n);
  }
  for (double k : {1, 2, 3, 7})
    for (int f = 1; f <= 9; ++f)
      ExpectAntiderivative(intg::SquareRootItem(f, k), "root family " + std::to_string(f) + " k " + std::to_string(k));
  for (double A : {2, 3, 9}) {
    for (int f = 1; f <= 6; ++f)
      ExpectAntiderivative(intg::ByPartsElementaryItem(f, A), "parts form " + std::to_string(f));
    for (int f = 1; f <= 12; ++f) ExpectAntiderivative(intg::CyclicByPartsItem(f, A), "cyclic " + std::to_string(f));
    for (double C : {-9.0, -1.0, 4.0})
      for (int f = 1; f <= 15; ++f)
        ExpectAntiderivative(intg::ByPartsItem(f, A, 4, C, 3), "parts family " + std::to_string(f));
  }
  ExpectAntiderivative(intg::ByPartsItem(15, 1, 2, 3, 2), "parts family 15 with A = 1");
  for (const auto& [a, b, p, q] :
       std::vector<std::array<double, 4>>{{1, 0, 1, 2}, {0, -7, 2, 3}, {5, 4, 3, 1}, {6, -10, 2, 9}})
    ExpectAntiderivative(intg::LnArctanItem(a, b, p, q), "ln arctan");
  for (const auto& [A, B, C, D] : std::vector<std::array<double, 4>>{
           {2, 3, 4, 1}, {1, 2, 0, -6}, {1, 1, 2, -2}, {0, 1, 3, 5}, {-3, 1, 7, 0}, {-9, 4, 1, -10}})
    ExpectAntiderivative(intg::CompletedSquareItem(A, B, C, D), "completed square");
  for (const intg::Quotient& t :
       {intg::Quotient{}, intg::Quotient{1, -1}, intg::Quotient{0, 4}, intg::Quotient{-5, 0}}) {
    ExpectAntiderivative(intg::RealRootItem(1, 1, -2, 3, 0, t), "real roots kind 1");
    ExpectAntiderivative(intg::RealRootItem(1, 4, -4, 0, 7, t), "real roots kind 1, x² − 16");
    ExpectAntiderivative(intg::RealRootItem(2, -3, 5, 2, 9, t), "real roots kind 2");
    for (int kind = 1; kind <= 4; ++kind) {
      intg::CubicNumbers v;
      v.Kind = kind, v.P = 1, v.Q = 2, v.R = -3, v.N2 = 2, v.N1 = -3, v.N0 = 4;
      ExpectAntiderivative(intg::PartialFractionItem(v, t), "partial fractions kind " + std::to_string(kind));
      v.P = -2, v.Q = -1, v.R = 4, v.N2 = 0, v.N1 = 5, v.N0 = -7;
      ExpectAntiderivative(intg::PartialFractionItem(v, t), "partial fractions kind " + std::to_string(kind));
    }
  }
}

// ∫√(x² − k²)/x dx is answered with the arccosine of k/|x|, which holds on the
// whole domain; the arccosine of k/x would hold for x ≥ k only.
TEST_F(IntegralMathsTest, TheRootOverXAnswerHoldsForNegativeX) {
  for (double k : {1, 3}) {
    const IntegralItem item = intg::SquareRootItem(4, k);
    const Formula f(item.Given), F(WithoutConstant(item.Answer));
    const DerivativeCheck negative = CompareDerivative(f, F, -4 * k, -k);
    EXPECT_GE(negative.Points, 5);
    EXPECT_EQ(negative.Failure, "") << k;
    const Formula unchanged(txt::ReplaceAll(WithoutConstant(item.Answer), "|&+Ix&-I|", "&+Ix&-I"));
    EXPECT_NE(CompareDerivative(f, unchanged, -4 * k, -k).Failure, "") << k;
  }
  // The worked point: k = 1, x = −2.
  const IntegralItem item = intg::SquareRootItem(4, 1);
  const Formula f(item.Given);
  EXPECT_NEAR(f(-2), -0.866025, 1e-6);
}

}  // namespace
