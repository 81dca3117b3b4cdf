// The pieces every physics module writes with: the answer line, the lettered
// questions of a statement, the unit prefix chooser, the physics forms of the placeholder filler and the
// sub-kinds spread over a group.
#include <gtest/gtest.h>

#include <limits>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/kit/unit_prefix.h"
#include "tests/generators/common/markup_evaluator.h"

namespace {

using namespace kit;

TEST(AnswerLineTest, LabelFormsOpeningsAndClosings) {
  EXPECT_EQ(QuestionLabel('a', LabelForm::FixedSpace), "&+Ba)&-B& ");
  EXPECT_EQ(QuestionLabel('b', LabelForm::BlankInside), "&+Bb) &-B");
  EXPECT_EQ(QuestionLabel('c', LabelForm::Space), "&+Bc)&-B ");
  EXPECT_EQ(QuestionLabel('d'), "&+Bd)&-B");
  EXPECT_EQ(QuestionLabel("e", LabelForm::TwoSpaces), "&+Be)&-B  ");
  // A sub-question: its letter and subscript inside the bold.
  EXPECT_EQ(QuestionLabel("a_1", LabelForm::BlankInside), "&+Ba_1) &-B");
  struct Case {
    std::string line, expected;
  };
  const Case cases[] = {
      {AnswerLine(LabelForm::FixedSpace, "      ").Next("2&.02 s").Next("202 m").Next("101&.94 m/s").Close(),
       "&SP=10:&+Ba)&-B& 2&.02 s      &+Bb)&-B& 202 m      &+Bc)&-B& 101&.94 m/s.&LF"},
      {AnswerLine(LabelForm::BlankInside, ",     ", LineOpening::Spaced).Next("4 µF").Next("2 V").Close("&LF"),
       "&SP=10: &+Ba) &-B4 µF,     &+Bb) &-B2 V&LF"},
      // A label form of its own for one answer; a second value and a text inside an answer.
      {AnswerLine(LabelForm::Space, ",      ").Next("120 s", LabelForm::FixedSpace).Next("3000 m").Close(),
       "&SP=10:&+Ba)&-B& 120 s,      &+Bb)&-B 3000 m.&LF"},
      {AnswerLine().Next("6&.28& rad/s").Also("3&.14& m/s").Next("1& rad/s").Add(" = 9& rpm").Close(),
       "&SP=10:&+Ba)&-B& 6&.28& rad/s      3&.14& m/s      &+Bb)&-B& 1& rad/s = 9& rpm.&LF"},
      // Answers without labels.
      {AnswerLine(LabelForm::FixedSpace, ",      ").Unlabelled("54& km/h").Unlabelled("1500& cm/s").Close(),
       "&SP=10:54& km/h,      1500& cm/s.&LF"},
      {AnswerLine(LabelForm::FixedSpace, "", LineOpening::Spaced).Unlabelled("20 m").Close(), "&SP=10: 20 m.&LF"},
      // A module's style, named once: a whole line, one built answer by answer, a single answer.
      {AnswerStyle{LabelForm::TwoSpaces, ";    ", LineOpening::Spaced}.Line({"3 cm", "9 cm^2"}),
       "&SP=10: &+Ba)&-B  3 cm;    &+Bb)&-B  9 cm^2.&LF"},
      {AnswerStyle{LabelForm::Space, "      ", LineOpening::Tight, "&LF"}.Line({"12%", "0&.5"}),
       "&SP=10:&+Ba)&-B 12%      &+Bb)&-B 0&.5&LF"},
      {AnswerStyle{LabelForm::Space, ",    "}.Start().Next("4 Hz").Also("25 rad/s").Next("2 m").Close(),
       "&SP=10:&+Ba)&-B 4 Hz,    25 rad/s,    &+Bb)&-B 2 m.&LF"},
      {AnswerStyle{LabelForm::Space, ",    ", LineOpening::Spaced}.Single("20 m"), "&SP=10: 20 m.&LF"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(LetteredQuestionsTest, OpeningsGapsAndClosings) {
  struct Case {
    std::string questions, expected;
  };
  const Case cases[] = {
      // Each on a line of its own, indented (the default), and closed by a line end.
      {LetteredQuestions().Ask("The frequency.").Ask("The period.").Close(),
       "&LF    &+Ba)&-B The frequency.&LF    &+Bb)&-B The period.&LF"},
      // On the lead-in's line after blanks, with a fixed space after the label;
      // the first after a lead-in of one blank, and a statement that goes on.
      {LetteredQuestions("  ", "& ").Ask("The speed.", " ").Ask("The time.").Ask("The distance.").Close(""),
       " &+Ba)&-B& The speed.  &+Bb)&-B& The time.  &+Bc)&-B& The distance."},
      {LetteredQuestions("&LF&SP=5:", " ").Ask("Below 3.").Close(), "&LF&SP=5:&+Ba)&-B Below 3.&LF"},
      {LetteredQuestions("&LF").Ask("Calculate.", "").Ask("Find.").Close(), "&+Ba)&-B Calculate.&LF&+Bb)&-B Find.&LF"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.questions, c.expected);
}

TEST(UnitPrefixTest, EachBoundaryFallsOnTheSideItsRangeSays) {
  const UnitPrefixChooser current = UnitPrefixChooser("& A").Range(Below(1), -3, "& mA");
  const UnitPrefixChooser radius = UnitPrefixChooser(" m")
                                       .Range({OpenAt(0.002), OpenAt(0.02)}, -3, " mm")
                                       .Range(From(0.02, 1), -2, " cm");
  const UnitPrefixChooser power = UnitPrefixChooser(" W").Range(Over(1000), 3, " kW");
  const UnitPrefixChooser heat = UnitPrefixChooser("& J").Range(AtLeast(1000), 3, "& kJ");
  const UnitPrefixChooser energy = UnitPrefixChooser("& J")
                                       .Range(From(1e-6, 0.001), -6, "& µJ")
                                       .Range(From(0.001, 1), -3, "& mJ")
                                       .Range(From(1000, 1e6), 3, "& kJ")
                                       .Range(From(1e6, 1e9), 6, "& MJ");
  struct Case {
    const UnitPrefixChooser* chooser;
    double x;
    double value;
    std::string unit;
  };
  const Case cases[] = {
      {&current, 0.00971, 9.71, "& mA"}, {&current, 0.999, 999, "& mA"}, {&current, 1, 1, "& A"},
      {&radius, 0.002, 0.002, " m"},     {&radius, 0.0021, 2.1, " mm"},  {&radius, 0.02, 2, " cm"},
      {&radius, 0.999, 99.9, " cm"},     {&radius, 1, 1, " m"},          {&power, 1000, 1000, " W"},
      {&power, 1800, 1.8, " kW"},        {&heat, 999, 999, "& J"},       {&heat, 1000, 1, "& kJ"},
      {&energy, 3e-7, 3e-7, "& J"},      {&energy, 1e-6, 1, "& µJ"},     {&energy, 0.001, 1, "& mJ"},
      {&energy, 1, 1, "& J"},            {&energy, 999, 999, "& J"},     {&energy, 1000, 1, "& kJ"},
      {&energy, 1e6, 1, "& MJ"},         {&energy, 1e9, 1e9, "& J"},
  };
  for (const Case& c : cases) {
    const ScaledValue s = c.chooser->Choose(c.x);
    EXPECT_EQ(s.Unit, c.unit) << c.x;
    EXPECT_NEAR(s.Value, c.value, 1e-12 * c.value) << c.x;
  }
  // Scaling multiplies by 10^3 for a smaller unit and divides for a larger one.
  EXPECT_EQ(current.Choose(0.00971).Value, 0.00971 * 1000);
  EXPECT_EQ(heat.Choose(1234).Value, 1234.0 / 1000);
}

TEST(PhysicsFillerTest, EveryOccurrenceExactCaseAndArticles) {
  PlaceholderFiller fill;
  fill.SetCapitalized("UOBJ", "a stone")
      .Set("OBJ", "a stone")
      .SetNumber("V0", 2.5, "& m/s")
      .SetTextWithArticle("AAN_E", 8, false, "8&.000& J")
      .SetTextWithArticle("UAAN_Q", 0.5, true, "500& mC");
  EXPECT_EQ(fill.Apply("%UOBJ% at %V0%; %OBJ% again at %V0%; %obj% stays; %AAN_E% and %UAAN_Q%."),
            "A stone at 2&.5& m/s; a stone again at 2&.5& m/s; %obj% stays; an 8&.000& J and A 500& mC.");
  // The case comes from the type's table, not from the name: "%AAN_M1%" may be capitalised.
  EXPECT_EQ(PlaceholderFiller().SetNumberWithArticle("AAN_M1", 8, true, "-kg").Apply("%AAN_M1% block"), "An 8-kg block");
  // "an" before the numbers read with a vowel sound, "a" below 1 and before "a hundred ...".
  for (double x : {8.0, 11.0, 18.0, 80.0, 85.0, 89.0, 800.0})
    EXPECT_EQ(PlaceholderFiller().SetNumberWithArticle("AAN_M", x, false).Apply("%AAN_M%"), "an " + NumberMarkup(x))
        << x;
  for (double x : {0.5, 0.08, 7.0, 9.0, 79.0, 90.0, 100.0, 140.0, 199.0, 200.0})
    EXPECT_EQ(PlaceholderFiller().SetNumberWithArticle("AAN_M", x, true).Apply("%AAN_M%"), "A " + NumberMarkup(x))
        << x;
}

class SubKindTest : public ::testing::Test {
 protected:
  void Set(int variant, double size, double index) {
    Ctx().ProbVariant = variant;
    Ctx().ProbGroupSize = size;
    Ctx().ProbGroupIndex = index;
  }
  void TearDown() override { Set(0, 0, 0); }
};

TEST_F(SubKindTest, VariantAndGroupRules) {
  const GroupSpread spread{{1, 9}, {1, 4}, {5, 5}, {{1, 3}, {4, 3}, {7, 3}}};
  struct Case {
    int variant;
    double size, index;
    int position, subKind;
  };
  const Case cases[] = {
      {0, 1, 1, 100, 1},  {17, 1, 1, 100, 9}, {8999, 0, 0, 0, 9},  // alone: V mod 9 + 1
      {6, 2, 1, 50, 3},   {6, 2, 2, 100, 6},                       // a pair: 1-4, then 5-9
      {5, 3, 1, 33, 3},   {5, 3, 2, 66, 6},   {5, 3, 3, 100, 9},  // thirds at 33, 66, 100
      {4, 4, 1, 25, 2},   {4, 4, 2, 50, 5},   {4, 4, 3, 75, 8},   {4, 4, 4, 100, 8},
      {9, 3, 4, 133, 1},  // beyond the group: as alone
  };
  for (const Case& c : cases) {
    Set(c.variant, c.size, c.index);
    EXPECT_EQ(GroupPosition(), c.position) << c.variant << " " << c.size << "/" << c.index;
    EXPECT_EQ(SubKindOverGroup(spread), c.subKind) << c.variant << " " << c.size << "/" << c.index;
  }
  Set(7, 1, 1);
  EXPECT_EQ(VariantSubKind(4), 3);
  EXPECT_EQ(VariantSubKind(2, 1), 2);
}

TEST(RedrawTest, ALoopThatNeverSucceedsFails) {
  int tries = 0;
  EXPECT_THROW(RedrawUntil([&] { return ++tries < 0; }, 50), GeneratorFailure);
  EXPECT_EQ(tries, 50);
  tries = 0;
  RedrawUntil([&] { return ++tries == 3; });
  EXPECT_EQ(tries, 3);
}

TEST(NumberReaderTest, ReadsNumberMarkupBeforeItsUnit) {
  const std::pair<const char*, double> cases[] = {
      {"1&.5&E-7", 1.5e-7}, {"1&.5&E+20& C", 1.5e20}, {"12_ 345& m", 12345}, {"-2&.5 m/s", -2.5},
      {"0&.51& s", 0.51},   {"30°", 30},               {"2&.079", 2.079},     {"7&.0&E6& J", 7e6},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(gen_test::NumberValue(text), value) << text;
}

}  // namespace
