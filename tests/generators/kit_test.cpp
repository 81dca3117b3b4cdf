// The generator kit: the type table, the older modules' table, the list
// writer's blocks and wrappers, the item hook and the markup vocabulary.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/older_table.h"
#include "generators/kit/type_table.h"
#include "tests/test_support.h"

namespace {

using namespace kit;

// Resetting before and after each test keeps the context fields these tests set (catalogue mode,
// kind, maximum, statement, solution) from reaching other tests.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  void TearDown() override { testing_support::ResetProgramState(); }
};

// TypeRoutineOf turns a table line (number, kind, maximum, body) into one routine. In catalogue
// mode it records the kind code (exercise "2", problem "3", question "1") and the maximum without
// running the body. Otherwise it runs the body and leaves ProbKind untouched.
TEST_F(KitTest, TypeTableLineDeclaresInTheCatalogueAndRunsWhenGenerating) {
  int runs = 0;
  const auto list = TypeRoutineOf({1, TypeKind::Exercise, 12, [&] { ++runs; }});
  const auto problem = TypeRoutineOf({2, TypeKind::Problem, kNoMaximum, [&] { ++runs; }});
  const auto question = TypeRoutineOf({3, TypeKind::Question, 5, [&] { ++runs; }});
  ProblemContext& ctx = Ctx();

  ctx.ProbCatalogMode = true;
  list();
  EXPECT_EQ(ctx.ProbKind, "2");
  EXPECT_EQ(ctx.ProbMaxItems, 12);  // three digits only in the catalogue record
  problem();
  EXPECT_EQ(ctx.ProbKind, "3");
  EXPECT_EQ(ctx.ProbMaxItems, 12);  // a type without a maximum keeps the one before
  question();
  EXPECT_EQ(ctx.ProbKind, "1");
  EXPECT_EQ(runs, 0);

  // ProbKind is cleared first, so the empty value afterwards shows the generating path does not
  // set it.
  ctx.ProbCatalogMode = false;
  ctx.ProbKind.clear();
  list();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ctx.ProbMaxItems, 12);  // the list reads its maximum back
  EXPECT_TRUE(ctx.ProbKind.empty());
}

// RegisterOlderTable installs each numbered routine into the module's Routines map. The map is
// saved first and put back at the end, so the module keeps its own routines after this test.
// Calling 4 before 3 shows that each number reaches its own routine, whatever the order.
TEST_F(KitTest, OlderTableInstallsEveryLineAndRefusesTypesTheModuleDoesNotWrite) {
  OlderModule& mod = *Registry().FindOlder("ATEM_FISI_MOD");
  const auto saved = mod.Routines;
  std::vector<int> runs;
  RegisterOlderTable("ATEM_FISI_MOD", {{3, [&] { runs.push_back(3); }}, {4, [&] { runs.push_back(4); }}});
  mod.Routines.at(4)();
  mod.Routines.at(3)();
  EXPECT_EQ(runs, (std::vector<int>{4, 3}));
  // Type 1 is the newer module's alone; ATEM_MATE_ZZZ is no module.
  EXPECT_THROW(RegisterOlderTable("ATEM_FISI_MOD", {{1, [] {}}}), std::logic_error);
  EXPECT_THROW(RegisterOlderTable("ATEM_MATE_ZZZ", {{1, [] {}}}), std::logic_error);
  mod.Routines = saved;
}

// With two column stops, 5 and 40, items a and b share the first row and c starts the second. b's
// empty block writes nothing in any placement. AfterRow writes the first row's blocks as a row of
// their own, and UnderItem puts each block on its own line at its item's stop.
TEST_F(KitTest, BlocksGoInTheRowUnderTheRowOrUnderTheirItem) {
  const std::vector<std::string> texts = {"A", "B", "C"};
  const std::vector<std::string> blocks = {"[a]", "", "[c]"};
  struct Case {
    BlockPlace place;
    const char* expected;
  } cases[] = {
      {BlockPlace::InRow, "&SP=5:&+Ba)&-B  A[a]&SP=40:&+Bb)&-B  B&LF&SP=5:&+Bc)&-B  C[c]&LF"},
      // A row's blocks make a row of their own, only where there is one.
      {BlockPlace::AfterRow, "&SP=5:&+Ba)&-B  A&SP=40:&+Bb)&-B  B&LF[a]&LF&SP=5:&+Bc)&-B  C&LF[c]&LF"},
      {BlockPlace::UnderItem, "&SP=5:&+Ba)&-B  A&SP=40:&+Bb)&-B  B&LF&SP=5:[a]&LF&SP=5:&+Bc)&-B  C&LF&SP=5:[c]&LF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListEntries(Columns({5, 40}).Blocks(c.place), texts, blocks), c.expected) << static_cast<int>(c.place);
}

TEST_F(KitTest, PresetsWrapperOpeningAndTheWholeList) {
  // ItalicColumns opens italic right after the label, and Closing adds one more line end.
  // PlainColumns closes italic before the label, and RowLines(3) ends a row with three line ends.
  EXPECT_EQ(ListEntries(ItalicColumns({5}).Closing("&LF"), {"x"}), "&SP=5:&+Ba)&-B&+I x&-I&LF&LF");
  EXPECT_EQ(ListEntries(PlainColumns({10}).RowLines(3), {"y"}), "&SP=10:&-I&+Ba)&-B y&LF&LF&LF");
  // A stop between two whole ones is written as it is given.
  EXPECT_EQ(ListEntries(Columns({5, 37.5}), {"p", "q"}), "&SP=5:&+Ba)&-B  p&SP=37.5:&+Bb)&-B  q&LF");
  // Separator replaces the two spaces after the label, ItemClose follows the entry, and Wrap
  // receives the whole labelled entry, here placed as the second row of an "L" Rows block.
  const ColumnSet boxed =
      Columns({3}).Separator(" ").ItemClose(" = ").Wrap([](const std::string& e) { return markup::Rows("L", {"", e}); });
  EXPECT_EQ(ListEntries(boxed, {"1/2"}), "&SP=3:#RWS(L#RW1(#RW1)#RW2(&+Ba)&-B 1/2 = #RW2)#RWS)&LF");
  // The opening stands even before an empty list; the closing only after entries.
  EXPECT_EQ(ListEntries(Columns({10}).Opening("&LF").Closing("&LF"), {}), "&LF");

  // WriteList sends the heading and the givens to the statement. The answers, in the second column
  // set, are appended to the solution already there, so "before" stays in front, and the answer
  // block follows as its own row.
  ListItem item;
  item.Given = "g";
  item.Answer = "r";
  item.AnswerBlock = "[fig]";
  Ctx().ProbSolution = "before";
  WriteList("Head:&LF", {item}, Columns({5}), Columns({10}).Blocks(BlockPlace::AfterRow));
  EXPECT_EQ(Ctx().ProbStatement, "Head:&LF&SP=5:&+Ba)&-B  g&LF");
  EXPECT_EQ(Ctx().ProbSolution, "before&SP=10:&+Ba)&-B  r&LF[fig]&LF");
}

// With no key set, items are told apart by their Given text. Of the draws p, p, q, p, r, only the
// first p, q and r are kept, which takes five calls. Each accepted item's OnAccept runs once, may
// change the item, and is then cleared.
TEST_F(KitTest, ShownTextIsTheKeyByDefaultAndOnlyAcceptedItemsRunTheirHook) {
  std::vector<std::string> accepted;
  int draws = 0;
  const char* const shown[] = {"p", "p", "q", "p", "r"};
  const auto items = DrawDistinctItems(3, [&](int, int) -> std::optional<ListItem> {
    ListItem item;
    item.Given = shown[draws++ % 5];
    item.OnAccept = [&accepted](ListItem& it) {
      accepted.push_back(it.Given);
      it.AnswerBlock = "figure of " + it.Given;
    };
    return item;
  });
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(accepted, (std::vector<std::string>{"p", "q", "r"}));
  EXPECT_EQ(items[1].AnswerBlock, "figure of q");
  EXPECT_FALSE(items[1].OnAccept);
}

// Each helper's opening tag has its matching close. Sub and Sup mark every character. Brackets
// reads its pair as two marks, with "&(" and "&)" counting as one each; a pair that does not read
// as exactly two marks, such as "&(&" or "[[]", falls back to parentheses.
TEST(MarkupVocabulary, EveryCallIsBalanced) {
  using namespace kit::markup;
  struct Case {
    std::string got, expected;
  } cases[] = {
      {Italic("x"), "&+Ix&-I"},
      {Bold(" &· "), "&+B &· &-B"},
      {Sub("12"), "_1_2"},
      {Sup("n-1"), "^n^-^1"},
      {Sup("°2"), "^°^2"},
      {Scripts("-3", " "), "#SPB(L-3#T)( #SPB)"},
      {SquareRoot("2"), "#SQR(2#SQR)"},
      {Root("3", "x"), "#RAD(#RI(3#RI)x#RAD)"},
      {Power("2", "1/3"), "#POT(2#PB)(1/3#POT)"},
      {Fraction("1", "2"), "#COC(1#N)(2#COC)"},
      {Exp(" 3/2"), "#EXP( 3/2#EXP)"},
      {Stacked("lim", "&+Ix&-I &ars 0"), "#TST(lim#TS)(#ST1(&+Ix&-I &ars 0#ST1)#TST)"},
      {Brackets(" - 1 "), "#NES(() - 1 #NES)"},
      {Brackets("x", "[]"), "#NES([]x#NES)"},
      {Brackets("-&oo ,  0", "&(&)"), "#NES(&(&)-&oo ,  0#NES)"},
      {Brackets("1, +&oo", "[&)"), "#NES([&)1, +&oo#NES)"},
      {Brackets("-&oo, 1", "&(]"), "#NES(&(]-&oo, 1#NES)"},
      {Brackets("x", "&(&"), "#NES(()x#NES)"},
      {Brackets("x", "[[]"), "#NES(()x#NES)"},
      {Rows("C", {"a", "b"}), "#RWS(C#RW1(a#RW1)#RW2(b#RW2)#RWS)"},
      {DivisionCorner(" 7 "), "#CDE( 7 #CDE)"},
      {DivisionBracket(" 84 "), "#CDI( 84 #CDI)"},
      {Picture("a.gif", 18, -18), "#IMG('a.gif'DXmm=18:DYmm=-18:#IMG)"},
      {VectorArrow(Italic("AB")), "#VEC(&+IAB&-I#VEC)"},
      {LowVectorArrow(Bold(Italic("v"))), "#VED(&+B&+Iv&-I&-B#VED)"},
      {Bar(Italic("x")), "#SED(&+Ix&-I#SED)"},
      {Segment("  x  "), "#SEG(  x  #SEG)"},
      {Ruled(" x "), "#UDL( x #UDL)"},
      {Hat(Italic("y")), "#AND(&+Iy&-I#AND)"},
      {Boxed("    "), "#REC(    #REC)"},
      {Fraction(SquareRoot(Italic("x")), Brackets(Root("3", "2"))),
       "#COC(#SQR(&+Ix&-I#SQR)#N)(#NES(()#RAD(#RI(3#RI)2#RAD)#NES)#COC)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

}  // namespace
