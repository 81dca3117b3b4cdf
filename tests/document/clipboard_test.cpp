// Copy, cut and paste of problems through the clipboard text.
#include <gtest/gtest.h>

#include "document/clipboard_commands.h"
#include "document/clipboard_text.h"
#include "document/undo.h"
#include "tests/document/document_fixture.h"

namespace {

using ClipboardTest = DocumentTest;

TEST_F(ClipboardTest, TextCarriesModuleCodeAndTextsExactly) {
  ProblemRecord r = MakeRecord("Compute 3 × 4 ÷ 2 #IMG('a.jpg'#IMG)&LF", "6 °C, niño");
  const std::string text = BuildClipboardText(r);
  EXPECT_EQ(text.substr(0, 18), "GENPROB:NPROB=001:");
  EXPECT_EQ(text.substr(18, 80), std::string("ANEU_MATE_NRP") + std::string(67, ' '));
  EXPECT_EQ(text.substr(98, 16), "0010120345040101");
  ProblemRecord back;
  ASSERT_TRUE(ParseClipboardText(text, back));
  EXPECT_EQ(back.ModuleName, "ANEU_MATE_NRP");
  EXPECT_EQ(BuildProblemCode(back), "0010120345040101");
  EXPECT_EQ(back.Statement, r.Statement);
  EXPECT_EQ(back.Solution, r.Solution);
}

TEST_F(ClipboardTest, OnlyCompleteWellFormedTextsArePasteable) {
  const std::string good = BuildClipboardText(MakeRecord("S", "T"));
  const std::string head = good.substr(0, 114);
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"prefix only", "GENPROB:NPROB=001:"},
      {"other text", "Hello"},
      {"cut short", good.substr(0, good.size() - 1)},
      {"letters in the code", good.substr(0, 98) + "00A0120345040101" + good.substr(114)},
      {"blank module", "GENPROB:NPROB=001:" + std::string(80, ' ') + good.substr(98)},
      {"no solution block", head + "#ENU(S#ENU)"},
      {"statement holds the solution tag", head + "#ENU(S#SOL(x#ENU)#SOL(T#SOL)"},
      {"no statement tag", head + "S#ENU)#SOL(T#SOL)"},
      {"control character in module", good.substr(0, 20) + "\x01" + good.substr(21)},
      {"far too long", head + "#ENU(" + std::string(kMaxClipboardProblemBytes, 'x') + "#ENU)#SOL(T#SOL)"},
  };
  ProblemRecord r;
  EXPECT_TRUE(ParseClipboardText(good, r));
  for (const Case& c : cases) EXPECT_FALSE(ParseClipboardText(c.text, r)) << c.what;
}

TEST_F(ClipboardTest, CopyThenPasteDoublesTheProblemCopyFirst) {
  MakeCollection(3, true);
  host.selection = {2};
  Problem(2).Statement = "B ×" + TallFiller();
  CopyCommand();
  EXPECT_TRUE(Doc().PasteEnabled);
  PasteCommand();
  ASSERT_EQ(ProblemCount(), 4);
  EXPECT_EQ(Order(), "AB ×B ×C");
  EXPECT_EQ(host.layouts.back(), 2);
  EXPECT_EQ(UndoMenuText(), "Undo Paste");
  UndoCommand();
  EXPECT_EQ(ProblemCount(), 3);
}

TEST_F(ClipboardTest, PasteWithNothingSelectedGoesFirst) {
  MakeCollection(2);
  clipboard.SetText(BuildClipboardText(MakeRecord("Z", "z")));
  host.scroll = 40;
  PasteCommand();
  EXPECT_EQ(Order(), "ZAB");
  EXPECT_EQ(host.layouts.back(), 1);
}

TEST_F(ClipboardTest, PasteOfOddTextChangesNothingAndDisablesPaste) {
  MakeCollection(2);
  Doc().PasteEnabled = true;
  clipboard.SetText("GENPROB:NPROB=001:garbage");
  PasteCommand();
  EXPECT_EQ(Order(), "AB");
  EXPECT_FALSE(Doc().PasteEnabled);
  EXPECT_FALSE(Doc().Undo.Available);
}

TEST_F(ClipboardTest, PasteIntoAFullCollectionDoesNothing) {
  MakeCollection(kMaxProblems);
  clipboard.SetText(BuildClipboardText(MakeRecord("Z", "z")));
  PasteCommand();
  EXPECT_EQ(ProblemCount(), kMaxProblems);
}

TEST_F(ClipboardTest, CutOfTheOnlyProblemLeavesItOnTheClipboardAndTheEmptyState) {
  MakeCollection(1);
  host.selection = {1};
  CutCommand();
  EXPECT_EQ(ProblemCount(), 0);
  EXPECT_EQ(host.emptyStates, 1);
  ProblemRecord r;
  ASSERT_TRUE(ParseClipboardText(clipboard.text, r));
  EXPECT_EQ(r.Statement, "A");
  EXPECT_EQ(UndoMenuText(), "Undo Delete");
}

TEST_F(ClipboardTest, PollFlipsPasteOnlyWhenTheKindOfContentChanges) {
  EXPECT_FALSE(PollClipboard());
  clipboard.SetText(BuildClipboardText(MakeRecord("S", "T")));
  EXPECT_TRUE(PollClipboard());
  EXPECT_TRUE(Doc().PasteEnabled);
  EXPECT_TRUE(Doc().ToolbarEnabled[Toolbar::Paste]);
  EXPECT_FALSE(PollClipboard());
  clipboard.SetText("GENPROB:NPROB=001:not a problem");
  EXPECT_TRUE(PollClipboard());
  EXPECT_FALSE(Doc().PasteEnabled);
}

TEST_F(ClipboardTest, SystemClipboardKeepsTheTextWithinTheProgram) {
  platform::ScopedClipboard system(nullptr);
  const std::string text = BuildClipboardText(MakeRecord("3 × 4", "12"));
  ASSERT_TRUE(platform::SetClipboardText(text));
  std::string back;
  ASSERT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, text);
}

}  // namespace
