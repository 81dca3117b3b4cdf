// The worked examples of the equations module, each item built from fixed numbers.
#include <gtest/gtest.h>

#include "generators/roviv/ecu/biquadratic_radical.h"
#include "generators/roviv/ecu/exponential_equations.h"
#include "generators/roviv/ecu/linear_equations.h"
#include "generators/roviv/ecu/logarithmic_equations.h"
#include "generators/roviv/ecu/logarithms.h"
#include "generators/roviv/ecu/quadratic_from_roots.h"
#include "tests/test_support.h"

namespace {

using namespace ecu;

// One row of the table: What names the case in failure messages, Item is the list item built from
// the fixed numbers, and Given and Answer are the texts the item must carry.
struct Example {
  const char* What;
  kit::ListItem Item;
  const char* Given;  // "" when only the answer is checked
  const char* Answer;
};

TEST(EquationsExamples, ItemsBuiltFromFixedNumbers) {
  // A LogQuantity with a name stands for a letter, and one with an empty name and a number stands
  // for that number, so this array is a, 3 and p.
  const std::array<LogQuantity, 3> logs = {LogQuantity{"a"}, LogQuantity{"", 3}, LogQuantity{"p"}};
  // Worked numbers: ExponentialForm1(2, 1, 3) has roots 1 and 3, and 2^1 + 2^3 = 10 and 2^1·2^3 =
  // 16 are the coefficients shown. In the log sum, -4log 3 goes to the denominator as 3^4 = 81.
  // And log(4/5) comes from log 2 as 3log 2 - 1.
  const Example examples[] = {
      {"a root of 0 is written 0", BracketsItem({1, 2, 1, 3, 2, 2, 3, 0}, "="), "", "&+I x &-I= 0"},
      {"form 3 has no factor on the right", BracketsItem({3, 2, 1, 3, 1, -1, 5, 0}, "="),
       "2_ (x + 3)  =  -x + 5", "&+I x &-I= #COC(-1  #N)(3#COC)"},
      {"a negative x coefficient reverses the sign", BracketsItem({3, 2, -1, 1, 1, 1, 4, 0}, ">"),
       "2_ (-x + 1)  &-I>&+I  x + 4", "&+I x &-I< #COC(-2  #N)(3#COC)"},
      {"a non-strict sign stays non-strict", BracketsItem({3, 2, 1, 1, 1, 1, 4, 0}, "&<="),
       "2_ (x + 1)  &-I&<=&+I  x + 4", "&+I x &-I&<= 2"},
      {"a radical equation keeps the root whose right side is not negative",
       RadicalOneRootItem(3, 1, 1, 2, 0), "#SQR(&+Ix&-I& +& 7#SQR) = &+Ix&-I& +& 1", "&+Ix = &-I2"},
      {"X = 0 in the sum of two roots", RadicalTwoRootsItem(2, 3, 0, 0),
       "#SQR(&+Ix&-I& +& 4#SQR) + #SQR(&+Ix&-I& +& 9#SQR) = 5", "&+Ix = &-I0"},
      {"one logarithm of a quotient", LogSumItem(logs, {2, -4, 5}), "2log_ a - 4log_ 3 + 5log_ p",
       "log_ #COC(a^2·p^5#N)(81#COC)"},
      {"2 to the 9th stays a power", LogSumItem({LogQuantity{"", 2}, LogQuantity{"y"}, LogQuantity{"u"}}, {9, 7, 4}),
       "", "log(2^9·y^7·u^4)"},
      {"2 to the 8th is worked out", LogSumItem({LogQuantity{"", 2}, LogQuantity{"y"}, LogQuantity{"u"}}, {8, -7, -4}),
       "", "log_ #COC(256#N)(y^7·u^4#COC)"},
      {"a numerator without factors is 1", LogSumItem({LogQuantity{"b"}, LogQuantity{"x"}, LogQuantity{"q"}}, {-2, -3, -2}),
       "", "log_ #COC(1#N)(b^2·x^3·q^2#COC)"},
      {"log of 8/10 from log 2", GivenLogItem(2, 3, -1, GivenLogarithm(2)), "log_ #COC(4#N)(5#COC)", "-0&.097"},
      {"log of 9 from log 3", GivenLogItem(3, 2, 0, GivenLogarithm(3)), "log_ 9", "0&.9542"},
      {"exponential to logarithmic form", ExpLogItem(2, 5, FormGiven::Exponential), "2^5 = 32", "log_ _2_ 32 = 5"},
      {"base 10 has no subscript", ExpLogItem(10, 3, FormGiven::Logarithmic), "log_ 1000 = 3", "10^3 = 1000"},
      {"exponential form 1", *ExponentialForm1(2, 1, 3, true),
       "4&+I^ ^x&-I  -  10_ ·_ 2&+I^ ^x&-I  +  16  =  0", "&+Ix_1 = 1,   &+Ix_2 = 3&-I"},
      {"exponential form 1 with a leading coefficient", *ExponentialForm1(2, 2, -1, true),
       "2_ ·_ 4&+I^ ^x&-I  -  9_ ·_ 2&+I^ ^x&-I  +  4  =  0", "&+Ix_1 = -1,   &+Ix_2 = 2&-I"},
      {"exponential form 2", *ExponentialForm2(2, 2, 3, -1, 1, 1, 2),
       "#POT(4#PB)( 3&+Ix&-I& -& 1#POT)  =  2_ ·_ #RAD(#RI(#RI)2#RAD)", "&+Ix = #COC(7#N)(12#COC)&-I"},
      {"exponential form 3 with m = 0", *ExponentialForm3(3, 0, 1, -2),
       "#POT(3#PB)( &+Ix&-I^2& +& &+Ix&-I& -& 2#POT)  =  1", "&+Ix_1 = 1,   &+Ix_2 = -2&-I"},
      {"exponential form 4 shows x - 1, x and x + 1", *ExponentialForm4(2, 1, 1, -1, 1),
       "#POT(2#PB)( &+Ix&-I& -& 1#POT)  +  #POT(2#PB)( &+Ix&-I#POT)  -  #POT(2#PB)( &+Ix&-I& +& 1#POT)  =  -2",
       "&+Ix = 2&-I"},
      {"logarithmic form 4 keeps one root", *LogarithmicForm4(2, -1, 4),
       "#COC(log_ (-&+Ix&-I^2& +& 1)#N)(log_ (2&+Ix&-I& -& 1)#COC) = 2", "&+Ix =&-I #COC(4#N)(5#COC)"},
      {"logarithmic form 6", LogarithmicForm6(2, 5), "2_ log_ &+Ix&-I = log_ (7&+Ix&-I& -& 10)",
       "&+Ix_1 =&-I 2    &+Ix_2 =&-I 5"},
      {"logarithmic form 7", LogarithmicForm7(3, 4, 2), "5_ log_ &+Ix&-I = 3_ log_ &+Ix&-I + log_ 16 + 4",
       "&+Ix =&-I 400"},
      {"logarithmic form 3", LogarithmicForm3(3, 4), "log_ &+I_x&-I 81 = 4", "&+Ix =&-I 3"},
  };
  for (const Example& e : examples) {
    // What is streamed into each failure, so a broken row can be told apart in the output.
    if (*e.Given) { EXPECT_EQ(e.Item.Given, e.Given) << e.What; }
    EXPECT_EQ(e.Item.Answer, e.Answer) << e.What;
  }
}

TEST(EquationsExamples, FormsAndReductions) {
  // A group of three takes the three forms in order; a lone problem and a
  // damaged group size of 00 take the four-term form.
  EXPECT_EQ(FractionsForm(1, 3), 1);
  EXPECT_EQ(FractionsForm(2, 3), 2);
  EXPECT_EQ(FractionsForm(3, 3), 3);
  EXPECT_EQ(FractionsForm(1, 1), 3);
  EXPECT_EQ(FractionsForm(0, 0), 3);
  // (4 ± √48)/4 is 1 ± √3.
  const SurdRoots roots = ReducedSurdRoots(4, 4, 48);
  EXPECT_EQ(roots.LowerText, "1 - #SQR(3#SQR)");
  EXPECT_EQ(roots.UpperText, "1 + #SQR(3#SQR)");
  // Opposite whole roots become a double root.
  I64 r2 = -3;
  // FromRoots takes r2 by reference and rewrites -3 as 3. The coefficients are then those of (x -
  // 3)^2 = x^2 - 6x + 9, and the answer text is built from the rewritten r2.
  const Coefficients k = FromRoots(3, 1, r2, 1);
  EXPECT_EQ(r2, 3);
  EXPECT_EQ(k.A, 1);
  EXPECT_EQ(k.B, -6);
  EXPECT_EQ(k.C, 9);
  EXPECT_EQ(RationalRootsAnswer("x", 3, 1, r2, 1), "x = 3;    x = 3");
  // (16, -20, 4) is reduced to (4, -5, 1).
  I64 a4 = 16, a2 = -20, a0 = 4;
  // The three coefficients are changed in place, each divided by their common factor 4.
  ReduceBiquadratic(a4, a2, a0);
  EXPECT_EQ(a4, 4);
  EXPECT_EQ(a2, -5);
  EXPECT_EQ(a0, 1);
  // The rewritten statements x(ax + b) = -c and c - x(-ax - b) = 0.
  EXPECT_EQ(QuadraticStatement(1, 1, {2, 3, -5}, "x"), "x_ (2x& +& 3) = 5");
  EXPECT_EQ(QuadraticStatement(1, 2, {2, 3, -5}, "x"), "-5 - x_ (-2x& -& 3) = 0");
  // Form 12 of an item without x term.
  EXPECT_EQ(QuadraticStatement(12, 0, {2, 0, -8}, "x"), "0 = -2x^2& +& 8");
  // Exponential forms with numbers that break their conditions give nothing.
  EXPECT_FALSE(ExponentialForm1(2, 3, 3, true));
  EXPECT_FALSE(ExponentialForm5(5, 3, 2));
  EXPECT_FALSE(LogarithmicForm4(2, 1, 3));
}

}  // namespace
