// The worked examples of the equations module's inequalities, systems,
// expressions and given values, each built from fixed numbers.
#include <gtest/gtest.h>

#include "core/services/fraction_markup.h"
#include "core/text/generator_texts.h"
#include "generators/roviv/ecu/expressions.h"
#include "generators/roviv/ecu/inequalities.h"
#include "generators/roviv/ecu/linear_systems.h"
#include "generators/roviv/ecu/log_exp_systems.h"
#include "generators/roviv/ecu/nonlinear_systems.h"
#include "tests/generators/ecu_test_support.h"
#include "tests/test_support.h"

namespace {

using namespace ecu;
using ecu_test::Plain;

struct Example {
  const char* What;
  std::string Text;
  std::string Expected;
};

class EquationsSystemsExamples : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  void TearDown() override { testing_support::ResetProgramState(); }
};

// The fixture's reset runs before and after each test, so no test inherits state left by another.
// This test checks the texts the module builds from fixed numbers, without going through the
// generator registry.
TEST_F(EquationsSystemsExamples, AnswersAndItemsBuiltFromFixedNumbers) {
  // With K = 1, M = 4 and the brackets (x - 5) and (x + 7), the expected given is x - 5 + 4(x +
  // 7). It expands to x - 5 + 4x + 28 = 5x + 23, which is the expected answer.
  SimplifyNumbers form3;
  form3.Form = 3, form3.K = 1, form3.M = 4, form3.P1 = 1, form3.Q1 = -5, form3.P2 = 1, form3.Q2 = 7;
  // Both brackets have the same numbers (3, 1), and K and M are opposite (2 and -2), so the
  // expected simplified answer is the single digit 0.
  SimplifyNumbers cancels;
  cancels.Form = 2, cancels.K = 2, cancels.M = -2, cancels.P1 = 3, cancels.Q1 = 1, cancels.P2 = 3, cancels.Q2 = 1;
  // The checked value W1 = 4 in 3(2x - 5) gives 3·(8 - 5) = 9. That 9 is the right side in the
  // expected text.
  CheckNumbers oneBracket;
  oneBracket.Form = 1, oneBracket.K = 3, oneBracket.A = 2, oneBracket.B = -5, oneBracket.W1 = 4;
  // Only the part from " = " on is compared below. It must show the right side as the reduced
  // fraction 3/2 in fraction markup.
  CheckNumbers overFour;
  overFour.Form = 3, overFour.K = 1, overFour.M = 4, overFour.A = 1, overFour.B = 1, overFour.C = 0, overFour.W1 = 2;
  // In the expected markup, "[" and "]" are closed ends, "&(" and "&)" are open ends, "&oo" is
  // infinity, "&union" joins pieces, and "#NES(" wraps stretchy brackets. Cases wrapped in Plain
  // compare a readable form instead. The turned-row case compares two generated rows: a row whose
  // coefficients are all negated must print the same.
  const Example examples[] = {
      {"a > 0 with <= lies between the roots", QuadraticInequalityAnswer(1, -2, 3, "&<="), "[-2, 3]"},
      {"a < 0 with <= is the two closed rays", QuadraticInequalityAnswer(-1, -2, 3, "&<="),
       "&(-&oo, -2] &union [3, +&oo&)"},
      {"a strict sign opens both ends", QuadraticInequalityAnswer(2, 1, 4, "<"), "&(1, 4&)"},
      // (x - 3)/(x - 1) <= 0: the pole 1 comes first and stays open.
      {"pole-first, non-strict, between", RationalInequalityAnswer(1, 1, -3, -1, 0, "&<="),
       "#NES(&(]1 ,  3#NES)"},
      // (x - 3)/(x - 5) >= 0: root 3 first, closed; pole 5 open.
      {"root-first, non-strict, outside", RationalInequalityAnswer(1, 1, -3, -5, 0, "&>="),
       "#NES(&(]-&oo_ ,  3#NES) &union #NES(&(&)5_ ,  +&oo#NES)"},
      {"a fractional root is stacked", RationalInequalityAnswer(2, 1, -1, 0, 0, ">"),
       "#NES(&(&)-&oo_ ,  0#NES) &union #NES(&(&)" + FractionMarkup(1, 2, false) + "_ ,  +&oo#NES)"},
      {"|x - 2| < 3", AbsoluteValueAnswer(1, -2, 3, "<"), "&(-1, 5&)"},
      {"|-2x + 1| >= 3", AbsoluteValueAnswer(-2, 1, 3, "&>="), "&(-&oo, -1] &union [2, +&oo&)"},
      {"|2x + 1| <= 2 has fractional bounds", AbsoluteValueAnswer(2, 1, 2, "&<="),
       "#NES([]" + FractionMarkup(-3, 2, false) + ", " + FractionMarkup(1, 2, false) + "#NES)"},
      {"system case 1", InequalitySystemAnswer(1, "&>=", "<", -2, 5), "-2 &<= &+Ix&-I < 5"},
      {"system case 2", InequalitySystemAnswer(2, ">", "&>=", -2, 5), "&+Ix&-I &>= 5"},
      {"system case 3", InequalitySystemAnswer(3, "<", "<", -2, 5), "&+Ix&-I < -2"},
      {"system case 4", InequalitySystemAnswer(4, "&>=", "&<=", 3, 3), "&+Ix&-I = 3"},
      {"a row is written reduced", Plain(LinearRow2(4, 6, 10)), "2x + 3y = 5"},
      {"a negative first coefficient is turned", LinearRow2(-2, 3, 1), LinearRow2(2, -3, -1)},
      {"a plane row is reduced too", Plain(LinearRow3(-2, 4, -6, 8)), "x - 2y + 3z = -4"},
      // x + 2y = 4 touches x² + ... at (2, 1): one point, no subscripts.
      {"a tangent line has one point", ConicAnswer(2, 1, 2, 1), "&+Ix&-I = 2,   &+Iy&-I = 1"},
      {"two points carry subscripts", ConicAnswer(Rational(7, 2), 1, 0, 3),
       "&+Ix&-I_1 = " + FractionMarkup(7, 2, false) + ",   &+Iy&-I_1 = 1,     &+Ix&-I_2 = 0,   &+Iy&-I_2 = 3"},
      {"a y = root row with h = 0 ends with the root", RootRowSolvedForY(5, 0), "&+Iy&-I = #SQR(&+Ix&-I& +& 5#SQR)"},
      {"a y = root row with h = 3", Plain(RootRowSolvedForY(5, 3)), "y = sqrt(x + 5) - 3"},
      {"the second candidate of a y² + ... = 0", Plain(FractionMarkup(OtherRoot(1, -5, 2).Num(), OtherRoot(1, -5, 2).Den(), false)), "3"},
      {"base 10 above 1000 stays a power", PowerAnswer(10, 5), "10^5"},
      {"base 10 at 1000 is the number", PowerAnswer(10, 3), "1000"},
      {"form 3 expression", Plain(SimplifyItem(form3).Given), "x - 5  +  4(x + 7)"},
      {"form 3 answer", Plain(SimplifyItem(form3).Answer), "5x + 23"},
      {"everything cancels", SimplifyItem(cancels).Answer, "0"},
      {"one bracket checked at x = 4", Plain(CheckEquation(oneBracket).Text), "3(2x - 5) = 9"},
      {"the right side over m is reduced", CheckEquation(overFour).Text.substr(CheckEquation(overFour).Text.find(" = ")),
       " = " + FractionMarkup(3, 2, false)},
  };
  // Each case runs on its own, so one mismatch does not hide the rest, and its What label names it
  // in the failure output.
  for (const Example& e : examples) EXPECT_EQ(e.Text, e.Expected) << e.What;
  // System case 5 has no solution, in one of the two wordings the text offers
  // (drawn at random, so the test takes either, whatever ran before it).
  const std::string none = InequalitySystemAnswer(5, "<", ">", -2, 5);
  // Either of the first two "SinSolucion" wordings is accepted; any other text fails.
  EXPECT_TRUE(none == GetTextMAT("SinSolucion", 0) || none == GetTextMAT("SinSolucion", 1)) << none;
}

TEST_F(EquationsSystemsExamples, IdentityAndImpossibleEquations) {
  CheckNumbers n;
  // Form 7 with K = 2 and M = -4 gives 2(-2x + 3) - 4(-x + 5). The x terms -4x and +4x cancel, so
  // the left side is the constant -14 and every x satisfies it.
  n.Form = 7, n.K = 2, n.M = -4, n.A = -2, n.B = 3, n.C = -1, n.Dc = 5;
  EXPECT_EQ(CheckEquation(n).Answer, Satisfied::All);
  // 2(-2x + 3) - 4(-x + 5) = 6 - 20 for every x.
  EXPECT_EQ(Plain(CheckEquation(n).Text), "2(-2x + 3)  -  4(-x + 5) = -14");
  // Only the form changes. The same left side, -14 for every x, now faces a right side of 9, so no
  // x satisfies it.
  n.Form = 14;
  EXPECT_EQ(CheckEquation(n).Answer, Satisfied::None);
  EXPECT_EQ(Plain(CheckEquation(n).Text), "2(-2x + 3)  -  4(-x + 5) = 9");
}

TEST_F(EquationsSystemsExamples, ALogarithmSystemWithAHalfLineOfSolutionsIsRefused) {
  // log2(x - 2y + c) = w with log2 x - log2 y = 1: x = 2y makes x - 2y vanish.
  EXPECT_FALSE(LogDifferenceSystemHasOneSolution(1, -2, 2, 4, 3));
  EXPECT_FALSE(LogDifferenceSystemHasOneSolution(-3, 3, 10, 2, 2));
  // These are the numbers of the first refused call except the last two, and this one is accepted.
  // So the refusal does not rest on the coefficients 1 and -2 alone.
  EXPECT_TRUE(LogDifferenceSystemHasOneSolution(1, -2, 2, 3, 3));
  // With coefficients 1 and 1, x = 2y turns x + y into 3y, which does not vanish.
  EXPECT_TRUE(LogDifferenceSystemHasOneSolution(1, 1, 2, 4, 3));
}

}  // namespace
