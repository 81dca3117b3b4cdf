// The edit commands and the one level of undo and redo that covers them.
#include <gtest/gtest.h>

#include "document/clipboard_commands.h"
#include "document/collection_layout.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/undo.h"
#include "tests/document/document_fixture.h"

namespace {

using UndoEditTest = DocumentTest;

// Deleting the second of three problems leaves "AC". The undo step is one level deep, so one undo
// brings back "ABC", a second undo has nothing left to do, and redo applies the delete again. Each
// caption names the command only while that direction is open.
TEST_F(UndoEditTest, UndoAndRedoToggleBetweenTwoStatesWithOneBlankInTheCaption) {
  MakeCollection(3);
  host.selection = {2};
  DeleteCommand();
  EXPECT_EQ(Order(), "AC");
  EXPECT_EQ(UndoMenuText(), "Undo Delete");
  EXPECT_EQ(RedoMenuText(), "Redo");
  UndoCommand();
  EXPECT_EQ(Order(), "ABC");
  EXPECT_EQ(UndoMenuText(), "Undo");
  EXPECT_EQ(RedoMenuText(), "Redo Delete");
  UndoCommand();  // a second undo in a row does nothing
  EXPECT_EQ(Order(), "ABC");
  RedoCommand();
  EXPECT_EQ(Order(), "AC");
  EXPECT_EQ(UndoMenuText(), "Undo Delete");
  UndoCommand();
  EXPECT_EQ(Order(), "ABC");
  // After an undo only redo is on offer, so the toolbar state matches the captions "Undo" and
  // "Redo Delete".
  EXPECT_TRUE(Doc().ToolbarEnabled[Toolbar::Redo]);
  EXPECT_FALSE(Doc().ToolbarEnabled[Toolbar::Undo]);
}

// Removing the only problem drops the count to 0 and tells the host once that the collection is
// empty. The undo snapshot still holds the problem, so undo restores "A" and redo empties the
// collection again.
TEST_F(UndoEditTest, DeletingTheOnlyProblemEmptiesTheCollectionButCanBeUndone) {
  MakeCollection(1);
  host.selection = {1};
  DeleteCommand();
  EXPECT_EQ(ProblemCount(), 0);
  EXPECT_EQ(host.emptyStates, 1);
  EXPECT_TRUE(Doc().Undo.Available);
  UndoCommand();
  EXPECT_EQ(Order(), "A");
  RedoCommand();
  EXPECT_EQ(ProblemCount(), 0);
}

// With PageCount 5, deleting problem 5 shows page 4, where the new last problem stands. Deleting
// problem 2 of the four left then shows page 2, where the former problem 3 now stands.
TEST_F(UndoEditTest, DeleteShowsTheFollowingOrTheNewLastProblem) {
  MakeCollection(5, true);
  ASSERT_EQ(Doc().PageCount, 5);
  host.selection = {5};
  DeleteCommand();
  EXPECT_EQ(host.layouts.back(), 4);
  host.selection = {2};
  DeleteCommand();
  EXPECT_EQ(host.layouts.back(), 2);
  EXPECT_EQ(Order(), "ACD");
  EXPECT_FALSE(Doc().ToolbarEnabled[Toolbar::Cut]);
}

// An empty selection and a two-problem selection both count as not exactly one. So each command
// must return before it touches the order, the undo snapshot or the clipboard.
TEST_F(UndoEditTest, CommandsWithoutExactlyOneSelectedProblemDoNothing) {
  MakeCollection(4);
  for (const std::vector<int>& selection : {std::vector<int>{}, std::vector<int>{1, 3}}) {
    host.selection = selection;
    DeleteCommand();
    MoveCommand(3);
    InsertSameTypeCommand();
    RegenerateProblemCommand();
    CopyCommand();
  }
  EXPECT_EQ(Order(), "ABCD");
  EXPECT_FALSE(Doc().Undo.Available);
  EXPECT_FALSE(clipboard.hasText);
}

// Moving problem 2 up gives "BAC" and records a step. The later moves of problem 1 leave it where
// it is, so they neither replace that step nor lay the page out again; host.layouts keeps its
// single entry.
TEST_F(UndoEditTest, AMoveThatChangesNothingTakesNoUndoStep) {
  MakeCollection(3);
  host.selection = {2};
  MoveCommand(2);  // up
  EXPECT_EQ(Order(), "BAC");
  EXPECT_EQ(UndoMenuText(), "Undo Move up");
  host.selection = {1};
  MoveCommand(2);  // up from the first place
  MoveCommand(0);  // to the beginning from the beginning
  MoveToNumberCommand(1);
  EXPECT_EQ(UndoMenuText(), "Undo Move up");  // the earlier step is still there
  EXPECT_EQ(host.layouts.size(), 1u);
  host.selection = {3};
  MoveToNumberCommand(1);
  EXPECT_EQ(Order(), "CBA");
  // With PROINI at 10, the move target is the shown number. So 11 is the second place, and moving
  // the first problem turns "CBA" into "BCA".
  Doc().Header.PROINI = 10;
  host.selection = {1};
  MoveToNumberCommand(11);
  EXPECT_EQ(Order(), "BCA");
}

// The new problem takes place 2 and pushes "B" to place 3. It copies the module name and item
// count of "B" but gets a freshly generated statement.
TEST_F(UndoEditTest, InsertSameTypePutsANewProblemBeforeTheSelectedOne) {
  MakeCollection(3);
  host.selection = {2};
  InsertSameTypeCommand();
  ASSERT_EQ(ProblemCount(), 4);
  EXPECT_EQ(Problem(3).Statement, "B");
  EXPECT_EQ(Problem(2).ModuleName, "ANEU_MATE_NRP");
  EXPECT_EQ(Problem(2).ItemCount, Problem(3).ItemCount);
  EXPECT_NE(Problem(2).Statement, "B");  // generated anew
  EXPECT_EQ(Doc().CollectionPath, "");

  // At kMaxProblems the insert is refused. The snapshot is cleared first, so Available staying
  // false shows that no step was recorded.
  MakeCollection(kMaxProblems);
  Doc().Undo = CollectionSnapshot{};
  InsertSameTypeCommand();
  EXPECT_EQ(ProblemCount(), kMaxProblems);
  EXPECT_FALSE(Doc().Undo.Available);
}

// Regenerating problem 3 keeps scroll 77 and type number 1, and a new statement replaces "C". Undo
// brings back the old order of statements.
TEST_F(UndoEditTest, RegenerateProblemKeepsItsPlaceAndTheView) {
  MakeCollection(3, true);
  host.selection = {3};
  host.scroll = 77;
  RegenerateProblemCommand();
  EXPECT_EQ(host.scroll, 77);
  // The page shown is where the new problem 3 stands (beside problem 2 when it is shorter).
  EXPECT_EQ(host.layouts.back(), PageOfProblem(3));
  EXPECT_GT(host.layouts.back(), 1);
  EXPECT_NE(Problem(3).Statement, "C");
  EXPECT_EQ(Problem(3).TypeNumber, 1);
  UndoCommand();
  EXPECT_EQ(Order(), "ABC");
}

// Variants start at 8997..9000 and serials at 897..900, the top of their ranges. Taking the
// difference modulo 9000 lets a pair such as 9000 followed by 1 still count as a step of 1. Each
// variant must also stay below 9004.
TEST_F(UndoEditTest, RegenerateCollectionShiftsNumbersWithinTheirRanges) {
  MakeCollection(4);
  Doc().Header.ORDENA = true;
  for (int i = 1; i <= 4; ++i) {
    Problem(i).VariantNumber = 8996 + i;
    Problem(i).SerialNumber = 896 + i;
  }
  RegenerateCollectionCommand();
  for (int i = 2; i <= 4; ++i) {
    const int dv = (Problem(i).VariantNumber - Problem(i - 1).VariantNumber + 9000) % 9000;
    EXPECT_EQ(dv, 1);
    EXPECT_LT(Problem(i).VariantNumber, 9000 + 4);
  }
  EXPECT_EQ(UndoMenuText(), "Undo Regenerate collection");
}

// Placement 1 is the current one, so choosing it again records nothing. Placement 3 records a
// step, and its undo restores POSSOL 1.
TEST_F(UndoEditTest, SolutionPlacementChangesOnlyWhenDifferent) {
  MakeCollection(2);
  SolutionPlacementCommand(1);  // already after each problem
  EXPECT_FALSE(Doc().Undo.Available);
  SolutionPlacementCommand(3);
  EXPECT_EQ(Doc().Header.POSSOL, 3);
  EXPECT_EQ(UndoMenuText(), "Undo Solutions on a separate page");
  UndoCommand();
  EXPECT_EQ(Doc().Header.POSSOL, 1);
}

// A cancelled dialog, or an answer equal to the header, must leave the Delete step in place. Only
// the changed title replaces it, and undo restores the title "Fractions".
TEST_F(UndoEditTest, CancelledOrUnchangedPropertiesKeepTheEarlierUndoStep) {
  MakeCollection(3);
  host.selection = {1};
  DeleteCommand();
  host.properties = std::nullopt;  // cancelled
  CollectionPropertiesCommand();
  EXPECT_EQ(UndoMenuText(), "Undo Delete");
  host.properties = Doc().Header;  // OK without a change
  CollectionPropertiesCommand();
  EXPECT_EQ(UndoMenuText(), "Undo Delete");
  host.properties = Doc().Header;
  host.properties->TITULO = "Decimals";
  CollectionPropertiesCommand();
  EXPECT_EQ(UndoMenuText(), "Undo Collection properties");
  UndoCommand();
  EXPECT_EQ(Doc().Header.TITULO, "Fractions");
}

// The properties dialog answers with a header; the collection itself stays
// as it was until the answer comes back, and Cancel leaves no trace.
TEST_F(UndoEditTest, CancelledPropertiesLeaveTheCollectionUntouched) {
  MakeCollection(3);
  // Clearing the flag first lets the final check show that Cancel did not set it.
  Doc().CollectionModified = false;
  const CollectionHeader before = Doc().Header;
  const size_t layouts = host.layouts.size();
  host.properties = std::nullopt;
  CollectionPropertiesCommand();
  EXPECT_EQ(host.propertiesShown, 1);
  EXPECT_TRUE(Doc().Header == before);
  EXPECT_FALSE(Doc().Undo.Available) << "no undo step";
  EXPECT_EQ(UndoMenuText(), "Undo");
  EXPECT_FALSE(Doc().CollectionModified);
  EXPECT_EQ(host.layouts.size(), layouts) << "no new layout";
}

// The answer changes three fields at once (title, start number +10, solution placement switched
// between 0 and 2). One undo must restore all of them, and the header is laid out exactly once.
TEST_F(UndoEditTest, PropertiesAnswerIsAppliedWithOneUndoStep) {
  MakeCollection(3);
  Doc().CollectionModified = false;
  const CollectionHeader before = Doc().Header;
  const size_t layouts = host.layouts.size();
  CollectionHeader answer = before;
  answer.TITULO = "Decimals";
  answer.PROINI = before.PROINI + 10;
  answer.POSSOL = before.POSSOL == 0 ? 2 : 0;
  host.properties = answer;
  CollectionPropertiesCommand();
  EXPECT_TRUE(Doc().Header == answer);
  EXPECT_TRUE(Doc().CollectionModified);
  EXPECT_EQ(host.layouts.size(), layouts + 1) << "laid out once with the new header";
  EXPECT_EQ(UndoMenuText(), "Undo Collection properties");
  UndoCommand();
  EXPECT_TRUE(Doc().Header == before) << "one undo brings the whole header back";
  EXPECT_EQ(RedoMenuText(), "Redo Collection properties");
  RedoCommand();
  EXPECT_TRUE(Doc().Header == answer);
}

// On an empty window New builds two problems from the wizard answer. Undo goes back to no problems
// and the empty state, and redo brings back both problems and the title "New one".
TEST_F(UndoEditTest, UndoOfNewOnAnEmptyWindowLeadsToTheEmptyStateAndRedoBack) {
  WizardAnswer answer{Doc().Header, {{true, 2, 1, "ANEU_MATE_NRP", 3}}};
  answer.Header.TITULO = "New one";
  host.wizard = answer;
  NewCommand();
  ASSERT_EQ(ProblemCount(), 2);
  EXPECT_EQ(UndoMenuText(), "Undo New");
  UndoCommand();
  EXPECT_EQ(ProblemCount(), 0);
  EXPECT_GE(host.emptyStates, 1);
  RedoCommand();
  EXPECT_EQ(ProblemCount(), 2);
  EXPECT_EQ(Doc().Header.TITULO, "New one");
}

// The cancelled wizard is still shown once, but the collection stays "B" and the Delete step
// survives.
TEST_F(UndoEditTest, CancelledNewKeepsTheCollectionAndItsUndoStep) {
  MakeCollection(2);
  host.selection = {1};
  DeleteCommand();
  Doc().CollectionModified = false;
  host.wizard = std::nullopt;
  NewCommand();
  EXPECT_EQ(host.wizardsShown, 1);
  EXPECT_EQ(Order(), "B");
  EXPECT_EQ(UndoMenuText(), "Undo Delete");
}

// With 70 problems the Move-to list stops at 63 captions, "1" to "63". The first problem can't
// move up or to the beginning, and the last can't move to the end. With no selection, the
// selection items are off.
TEST_F(UndoEditTest, EditMenuOffersAtMost63PositionsAndGuardsTheEnds) {
  MakeCollection(70);
  host.selection = {1};
  EditMenuState s = ComputeEditMenuState();
  ASSERT_EQ(s.MoveToCaptions.size(), 63u);
  EXPECT_EQ(s.MoveToCaptions.front(), "1");
  EXPECT_EQ(s.MoveToCaptions.back(), "63");
  EXPECT_TRUE(s.SelectionItems);
  EXPECT_FALSE(s.MoveUp);
  EXPECT_FALSE(s.MoveToBeginning);
  EXPECT_TRUE(s.MoveDown);
  host.selection = {70};
  s = ComputeEditMenuState();
  EXPECT_FALSE(s.MoveToEnd);
  EXPECT_TRUE(s.MoveUp);
  host.selection = {};
  EXPECT_FALSE(ComputeEditMenuState().SelectionItems);
}

// While AppBusy is set, every command returns at once, including paste and the whole-collection
// commands. The order stays "ABC" and no undo step is recorded.
TEST_F(UndoEditTest, BusyBlocksEveryCommand) {
  MakeCollection(3);
  host.selection = {2};
  Doc().AppBusy = true;
  DeleteCommand();
  MoveCommand(0);
  SolutionPlacementCommand(0);
  RegenerateCollectionCommand();
  PasteCommand();
  EXPECT_EQ(Order(), "ABC");
  EXPECT_FALSE(Doc().Undo.Available);
}

}  // namespace
