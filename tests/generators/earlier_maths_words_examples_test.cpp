// The worked examples of the older word problems, probability, normal
// distribution, integral and polynomial types as tables: each built from the
// given values through the function that writes its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/earlier/roviv/ecu/ecu_routines.h"
#include "generators/earlier/roviv/int/int_routines.h"
#include "generators/earlier/roviv/lfd/lfd_routines.h"
#include "generators/earlier/roviv/pes/pes_routines.h"
#include "platform/random.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using namespace earlier;

// True when piece occurs anywhere in text. The examples below use it where only part of a text is
// pinned.
bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

class EarlierMathsWordsExamplesTest : public gen_test::GeneratorsTest {};

// One scene shared by both group problems. Each call returns a fresh copy, so filling one
// problem's scene does not touch the other. N, M and H each hold a singular and a plural noun.
ecu::GroupScene Theater() {
  ecu::GroupScene s;
  s.KindWord = "persons";
  s.PlaceStart = "In a theater";
  s.PlaceInside = "in the theater";
  s.N = {"child", "children"}, s.M = {"woman", "women"}, s.H = {"man", "men"};
  return s;
}

TEST_F(EarlierMathsWordsExamplesTest, WordProblems) {
  ecu::RatioGroups g;
  g.Scene = Theater();
  // C is the first group, and A and B are the step ratios: 18 children, 3·18 = 54 women, 2·54 =
  // 108 men, 180 in all, as the expected texts read.
  g.A = 3, g.B = 2, g.C = 18;
  g.FirstSentence = "For each child there are 3 women";
  g.SecondSentence = "For each woman there are two men";
  g.List = "children, women and men";
  g.Verbs = {" there are ", " are "};
  g.Conjunction = " and also ";
  // Only the scene and the wording are set here. The expected texts pin its numbers: a third and
  // two-fifths of 60, with 16 left over, give 20 children and 24 women.
  ecu::GroupFractions f;
  f.Scene = Theater();
  f.List = "children, women and men";
  f.Verbs = {" there are ", " are "};
  ecu::SystemProblem farm;
  // 12 rabbits and 20 chickens give 32 heads and 4·12 + 2·20 = 88 legs.
  farm.First = "rabbits", farm.Second = "chickens", farm.X = 12, farm.Y = 20;
  ecu::SystemProblem dishes;
  dishes.SubKind = 6;
  // Prices are in cents: fajitas 255 (Y) and tamales 305 (X). Y2/Y1 and Z2/Z1 are the counts of
  // fajitas and tamales in the two orders, so 2·2.55 + 3·3.05 = 14.25 and 4·2.55 + 3·3.05 = 19.35.
  dishes.First = "tamales", dishes.Second = "fajitas", dishes.X = 305, dishes.Y = 255;
  dishes.Y2 = 2, dishes.Y1 = 3, dishes.Z2 = 4, dishes.Z1 = 3;
  ecu::SystemProblem ages;
  ages.SubKind = 7;
  // Ages 35 and 15 sum to 50, and U = 5 years ago the first, 30, was V = 3 times the second, 10.
  ages.U = 5, ages.V = 3, ages.X = 35, ages.Y = 15;

  // Each case pairs the texts built by a routine with the exact statement and solution that
  // routine must produce.
  const struct {
    ProblemTexts Texts;
    std::string Statement, Solution;
  } kCases[] = {
      {ecu::RatioGroupTexts(g),
       "In a theater there are children, women and men. For each child there are 3 women and also for each woman "
       "there are two men. Calculate how many children, women and men are in the theater if the total is 180 "
       "persons.&LF",
       "&SP=10:18 children,  54 women,  108 men.&LF"},
      {ecu::LinearAgeTexts({2, 30, 10, 2, false}),
       "In 10 more years the age of a woman will be twice her present age decreased by 20 years. Calculate how old is "
       "this person currently.&LF",
       "&SP=10:The woman is 30 years old.&LF"},
      {ecu::ConsecutiveTexts({1, 25, true, true}), "The sum of two consecutive integers is 51. Find out the integers.&LF",
       "&SP=10:25,   26&LF"},
      {ecu::ConsecutiveTexts({11, 25, false, false}),
       "Adding three consecutive odd integers we get 159. Find out the numbers.&LF", "&SP=10:51,   53,   55&LF"},
      {ecu::GroupFractionTexts(f),
       "In a theater there are children, women and men. If a third are children, the two-fifths are women and 16 are "
       "men, calculate how many children and women are in the theater.&LF",
       "&SP=10:20 children,  24 women.&LF"},
      {ecu::FractionTakenAwayTexts({1, 2, 5, 12}),
       "From a piece of cloth we sell the two-fifths and 36 meters left. Find out initial length of the piece of "
       "cloth.&LF",
       "&SP=10:60  meters.&LF"},
      {ecu::FractionAgeTexts({3, 3, 2, 10, false}),
       "In 10 more years the age of a man will be three-halfs of his current age. Find out how old is this person "
       "now.&LF",
       "&SP=10:The man is 20 years old.&LF"},
      {ecu::FractionAgeTexts({6, 2, 3, 12, true}),
       "12 years ago the age of a woman was two-thirds of her current age. Calculate how old is this person now.&LF",
       "&SP=10:The woman is 36 years old.&LF"},
      {ecu::SystemTexts(farm),
       "A farmer has rabbits and chickens. He only sees 88 legs and 32 heads. How many are rabbits and how many are "
       "chickens?&LF",
       "&SP=10: 12 rabbits,  20 chickens.&LF"},
      {ecu::SystemTexts(dishes),
       "You and a friend go to a mexican restaurant for lunch. You order two fajitas and three tamales and your bill "
       "totals &SM14&.25. Your friend's bill is &SM19&.35 for four fajitas and three tamales. How much do fajitas "
       "cost? How much do tamales cost?&LF",
       "&SP=10: Fajitas are &SM2&.55 each. Tamales are &SM3&.05 each.&LF"},
      {ecu::SystemTexts(ages),
       "The sum of Paul's age and Sarah's age is 50. Five years ago, Paul was three times as old as Sarah. How old is "
       "each one now?&LF",
       "&SP=10: Paul is 35 years old and Sarah is 15 years old.&LF"},
  };
  // The texts must match whole, so any change in wording, spacing or markup such as "&LF" and
  // "&SP=10:" fails here.
  for (const auto& c : kCases) {
    EXPECT_EQ(c.Texts.Statement, c.Statement);
    EXPECT_EQ(c.Texts.Solution, c.Solution);
  }
}

TEST_F(EarlierMathsWordsExamplesTest, NormalDistributionFunctions) {
  // Each z comes with its own absolute tolerance. The plateau from 30 on is held to exactly 1 or
  // 0, and Φ(−5) to 1e-18, since it is of order 1e-7.
  const struct {
    double Z, Phi, Within;
  } kPhi[] = {{0, 0.5, 1e-15},           {1.96, 0.9750021048, 1e-10},     {-1.96, 0.0249978951, 1e-10},
              {5, 0.999999713022985, 1e-15}, {-5, 2.869770150723e-7, 1e-18}, {30, 1, 0},
              {30.5, 1, 0},              {-30.5, 0, 0}};
  for (const auto& c : kPhi) EXPECT_NEAR(pes::NormalCDF(c.Z), c.Phi, c.Within) << c.Z;
  // Probabilities outside the open interval (0, 1), and 0.5 itself, must give exactly 0. 1e-200
  // must give exactly −30, and 1 − 5e-16 exactly 9. The values for 0.975 and 0.025 are not mirror
  // images (1.959968 against −1.959956), so the inverse is held to 1e-9 of these values rather
  // than to the exact quantile.
  const struct {
    double P, Z, Within;
  } kInverse[] = {{0.5, 0, 0},        {0.975, 1.959968, 1e-9}, {0.025, -1.959956, 1e-9}, {0.9, 1.281552, 1e-9},
                  {0, 0, 0},          {1, 0, 0},               {-0.3, 0, 0},             {1e-200, -30, 0},
                  {0.9999999999999995, 9, 0},
                  // Between Φ(-0.0799) and 0.5 the first grid stops short of 0: the search goes on from 0.
                  {0.47, -0.07527, 1e-5}, {0.49, -0.02507, 1e-5}};
  for (const auto& c : kInverse) EXPECT_NEAR(pes::NormalCDFInverse(c.P), c.Z, c.Within) << c.P;
}

TEST_F(EarlierMathsWordsExamplesTest, NormalDistributionProblems) {
  pes::NormalProblem one;  // N(120, 8), a = 132, b = 127
  const ProblemTexts t1 = pes::NormalTexts(one);
  EXPECT_TRUE(Has(t1.Statement, "normal distribution  &+IN&-I(120,& 8).  Calculate:&LF&SP=5:&+Ba)&-B Probability "
                                "that &+Ix&-I takes a value below 127.&LF"))
      << t1.Statement;
  EXPECT_TRUE(Has(t1.Statement, "takes a value between 127  and  132.&LF")) << t1.Statement;
  // Below 127 is Φ(0.875) ≈ 80.92% and above 132 is 1 − Φ(1.5) ≈ 6.68%. Between them is 93.32 −
  // 80.92 = 12.40, printed "12&.4%" without its trailing zero.
  EXPECT_EQ(t1.Solution, "&SP=10:&+Ba)&-B 80&.92%      &+Bb)&-B 6&.68%      &+Bc)&-B 12&.4%&LF");

  pes::NormalProblem five;
  // The statement samples 36 apples, so the spread of the mean is σ/√n = 30/6 = 5. Above 156 is 1
  // − Φ(1.2) ≈ 11.51%, and between 146 and 156 is Φ(1.2) − Φ(−0.8) ≈ 67.31%.
  five.Mode = 5, five.N = 36, five.Mu = 150, five.Sigma = 30, five.A = 156, five.B = 146, five.Thing = 3;
  const ProblemTexts t5 = pes::NormalTexts(five);
  EXPECT_TRUE(Has(t5.Statement, "weight of the apples follows the normal distribution  &+IN&-I(150,& 30). We study a "
                                "random sample of 36 apples.  Find out:&LF"))
      << t5.Statement;
  EXPECT_EQ(t5.Solution, "&SP=10:&+Ba)&-B 11&.51%      &+Bb)&-B 67&.31%&LF");

  // The value with a lower probability of 49 % lies just below the mean.
  pes::NormalProblem two;
  two.Mode = 2, two.Mu = 400, two.Sigma = 14, two.Q = 0.49;
  // B is the value with lower probability Q, found through the inverse: z ≈ −0.02507, and 400 −
  // 0.02507·14 ≈ 399.65.
  two.B = pes::NormalCDFInverse(two.Q) * two.Sigma + two.Mu;
  EXPECT_TRUE(Has(pes::NormalTexts(two).Solution, "&+Bb)&-B 399&.65&LF")) << pes::NormalTexts(two).Solution;
  // Q is printed as a whole percentage.
  EXPECT_TRUE(Has(pes::NormalTexts(two).Statement, "a lower probability of 49%.&LF"));

  const struct {
    int Variant, Size, Index, Mode;
  } kModes[] = {{0, 1, 1, 1}, {6, 1, 1, 7}, {7, 1, 1, 1}, {1, 3, 1, 2}, {3, 3, 2, 4}, {4, 3, 3, 6},
                {2, 2, 1, 3}, {2, 2, 2, 7}, {2, 2, 5, 7}};
  // NormalMode maps variant, sheet size and index to a mode. The size-1 rows give variant + 1 for
  // variants 0 and 6, and 1 again for variant 7. With larger sizes the index counts too: variant 2
  // with size 2 gives 3 for index 1 and 7 for indices 2 and 5.
  for (const auto& c : kModes) EXPECT_EQ(pes::NormalMode(c.Variant, c.Size, c.Index), c.Mode) << c.Variant;
}

TEST_F(EarlierMathsWordsExamplesTest, QuestionSets) {
  pes::QuestionSet coins;
  coins.Opening = "Two fair coins are tossed.&LF";
  // Four questions and four answers are given, but the expected statement and solution hold only
  // three, so the fourth pair is not printed.
  coins.Questions = {"What is the probability of getting at least one head?",
                     "Find the probability that two heads are obtained.",
                     "What is the probability of no heads will be obtained?", "unasked"};
  coins.Answers = {"#COC(3#N)(4#COC)", "#COC(1#N)(4#COC)", "#COC(1#N)(4#COC)", "#COC(1#N)(2#COC)"};
  const ProblemTexts c = pes::QuestionSetTexts(coins);
  EXPECT_EQ(c.Statement,
            "Two fair coins are tossed.&LF&SP=5:&+Ba)&-B What is the probability of getting at least one head?&LF"
            "&SP=5:&+Bb)&-B Find the probability that two heads are obtained.&LF&SP=5:&+Bc)&-B What is the "
            "probability of no heads will be obtained?&LF");
  // Answers are passed through as written, stacked-fraction markup included, and joined by five
  // spaces. Four spaces close the line before "&LF".
  EXPECT_EQ(c.Solution,
            "&SP=10: &+Ba)&-B #COC(3#N)(4#COC)     &+Bb)&-B #COC(1#N)(4#COC)     &+Bc)&-B #COC(1#N)(4#COC)    &LF");

  pes::QuestionSet cards;
  cards.Opening = "One card is randomly selected.&LF";
  cards.Questions = {"a heart", "a face (J, Q, K)", "the ace of hearts"};
  cards.Answers = {"#COC(1#N)(4#COC)", "#COC(3#N)(13#COC)", "#COC(1#N)(52#COC)"};
  // The two extra arguments wrap each question, so "a heart" is printed as "Find the probability
  // of getting a heart."
  const ProblemTexts k = pes::QuestionSetTexts(cards, "Find the probability of getting ", ".");
  EXPECT_TRUE(Has(k.Statement, "&SP=5:&+Ba)&-B Find the probability of getting a heart.&LF&SP=5:&+Bb)&-B Find the "
                               "probability of getting a face (J, Q, K).&LF&SP=5:&+Bc)&-B Find the probability of "
                               "getting the ace of hearts.&LF"))
      << k.Statement;
}

TEST_F(EarlierMathsWordsExamplesTest, Integrals) {
  // For the rows marked false, the area is k³/6 under y = kx − x² between its roots 0 and k, with
  // the parameter equal to the third field over the fourth. So 6/4 gives (27/8)/6 = 9/16 and 6/3
  // gives 8/6 = 4/3. The row marked true expects 2500/3 = 10⁴/12, the area under m·x² − x³ from 0
  // to m for m = 10.
  const struct {
    intg::AreaParameter Draw;
    std::string Area, Parameter;
  } kAreas[] = {
      {{false, 'k', 6, 4}, "#COC(9#N)(16#COC)", "&+Ik&-I = #COC(3#N)(2#COC).&LF"},
      {{false, 'k', 6, 3}, "#COC(4#N)(3#COC)", "&+Ik&-I = 2.&LF"},
      {{false, 'a', 6, 1}, "is  36.  Find", "&+Ia&-I = 6.&LF"},
      {{false, 'w', 15, 1}, "#COC(1125#N)(2#COC)", "&+Iw&-I = 15.&LF"},
      {{true, 'm', 10, 1}, "#COC(2500#N)(3#COC)", "&+Im&-I = 10.&LF"},
  };
  for (const auto& c : kAreas) {
    const ProblemTexts t = intg::AreaParameterTexts(c.Draw);
    EXPECT_TRUE(Has(t.Statement, c.Area)) << t.Statement;
    // The solution is the parameter alone in lowest terms, such as 3/2 for 6/4.
    EXPECT_EQ(t.Solution, "&SP=10:" + c.Parameter);
  }
  // The statement names the parabola in the chosen letter.
  EXPECT_TRUE(Has(intg::AreaParameterTexts({false, 'k', 6, 4}).Statement,
                  "The area between the parabola  &+Iy&-I& =& &+Ik&-I&+I& x& -& x^2&-I  and the  &+IX&-I  axis is  "))
      << intg::AreaParameterTexts({false, 'k', 6, 4}).Statement;

  const struct {
    // Picks the second-derivative routine instead of the first.
    bool Second;
    intg::Antiderivative Draw;
    // Pieces that must each appear somewhere in the statement; the full text is not pinned.
    std::vector<std::string> Statement;
  } kFunctions[] = {
      {false, {0, "determine", 2, -3, 5, 0, 2}, {"The derivative of a function is  &+If_ '_ &+I(x)&-I = 4", "point (2,& 7), determine the expression for the function &+If_ (x)&-I.&LF"}},
      {false, {4, "calculate", 3, 1, -5, 0, 2, 0, 1}, {"If  &+If_ '_ &+I(x)&-I = #COC(3#N)(2_ #SQR(", "Calculate the function &+If_ (x)&-I if its graph passes through the point (1,& -3).&LF"}},
      {false, {4, "calculate", 4, 1, 2, 0, 3, 0, 2}, {"= #COC(2#N)(#SQR("}},
      {false, {2, "calculate", 1, 3, 2}, {"= #COC(-3  #N)((", "through the point (2,& 5).&LF"}},
      {true, {0, "determine", 1, -2, 3, 0, 0, 4}, {"&+If_ ''_ &+I(x)&-I = 2.  If", "point (0,& 3) and the value of its first derivative is 6 at &+Ix&-I& =& 4, determine"}},
      {true, {2, "find out", -1, 0, 4}, {"through the point (0,& 5) and the value of its first derivative is 1 at &+Ix&-I& =& 0, find out the expression of  &+If_ (x)&-I.&LF"}},
  };
  for (const auto& c : kFunctions) {
    const ProblemTexts t = c.Second ? intg::SecondDerivativeTexts(c.Draw) : intg::FirstDerivativeTexts(c.Draw);
    for (const std::string& piece : c.Statement) EXPECT_TRUE(Has(t.Statement, piece)) << t.Statement;
    // Every solution opens with this fixed 23-character prefix, which the maths test strips before
    // evaluating the function.
    EXPECT_EQ(t.Solution.substr(0, 23), "&SP=10: &+If_ (x) = &-I") << t.Solution;
  }
}

TEST_F(EarlierMathsWordsExamplesTest, PolynomialFromConditions) {
  lfd::PolynomialDraw d;  // mode 2: a = 1, b = -4, c = 3, extremum (2, -1)
  // x² − 4x + 3 gives f(2) = 4 − 8 + 3 = −1, f′(2) = 2·2 − 4 = 0 and f(0) = 3: the three
  // conditions the statement prints.
  const ProblemTexts t = lfd::PolynomialTexts(d);
  EXPECT_EQ(t.Statement,
            "Find out the values of coefficients  &+Ia&-I,  &+Ib&-I  and  &+Ic&-I  if the function  &+If& "
            "&-I(&+Ix&-I)& =& &+Iax^2& +& bx& +& c&-I  has an extrema at the point  &+IA&-I(2&,& -1)  and cuts Y-axis "
            "at the point whose &+Iy&-I value is 3.&LF");
  EXPECT_EQ(t.Solution, "&SP=10:&+Ia&-I = 1,   &+Ib&-I = -4,   &+Ic&-I = 3&LF");

  const struct {
    int Variant, Size, Index, Mode;
  } kModes[] = {{0, 1, 1, 1}, {4, 1, 1, 5}, {5, 1, 1, 6}, {9, 1, 1, 10}, {0, 2, 1, 1}, {0, 2, 2, 6},
                {1, 3, 1, 2}, {1, 3, 2, 7}, {1, 3, 3, 7}, {3, 2, 9, 9}};
  // PolynomialMode maps variant, sheet size and index to a mode. The size-1 rows give variant + 1,
  // while larger sheets shift it by index: variant 1 with size 3 gives 2, then 7 and 7.
  for (const auto& c : kModes) EXPECT_EQ(lfd::PolynomialMode(c.Variant, c.Size, c.Index), c.Mode) << c.Variant;

  // Mode 1 never states a point that mirrors the intercept: those draws fix no c.
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    // Reseeding before each draw makes every draw reproducible from its seed.
    platform::SeedRandom(seed);
    const lfd::PolynomialDraw m = lfd::DrawPolynomial(1);
    // A parabola takes the same value at 0 and at twice its vertex's x, so a point there would
    // only repeat the intercept. For x² − 4x + 3, with its vertex at 2, f(4) = 3 = f(0).
    EXPECT_NE(m.X2, 2 * m.XV) << seed;
  }
}

}  // namespace
