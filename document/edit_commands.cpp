/*
 * Edit commands on the problems of the laid-out collection, numbered from 1. Most first check that
 * the collection is laid out, has problems and is not busy, then take a CommandScope and record an
 * undo step with SetUNDO before changing any record. Afterwards they lay the collection out again
 * on the page of the problem concerned, or regenerate that problem. The problem acted on is the
 * single selected mark region, 0 when none or several are selected. ComputeEditMenuState gives the
 * menus the same view of which moves can change anything.
 */
#include "document/edit_commands.h"

#include <functional>

#include <algorithm>
#include <string>

#include "core/text/shared_texts.h"
#include "document/collection.h"
#include "document/collection_creation.h"
#include "document/collection_layout.h"
#include "document/collection_states.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/undo.h"
#include "platform/random.h"

namespace {

bool LaidOut() { return Doc().LayoutItemCount != 0; }
bool HasProblems() { return ProblemCount() != 0; }
bool NotBusy() { return !Doc().AppBusy; }

// No problem is selected after a change: Cut and Copy go off.
void ClearCutCopy() {
  Doc().ToolbarEnabled[Toolbar::Cut] = false;
  Doc().ToolbarEnabled[Toolbar::Copy] = false;
}

void NewNumbers(ProblemRecord& r) {
  r.VariantNumber = static_cast<int>(platform::Rnd() * 9000);
  r.SerialNumber = static_cast<int>(platform::Rnd() * 900);
}

// A move that would change nothing takes no undo step and lays nothing out.
void MoveTo(int p, int target, const char* captionKey) {
  const int count = ProblemCount();
  // Moving problem 1 up gives target 0 and moving the last one down gives count+1, so both return
  // here.
  if (target == p || target < 1 || target > count) return;
  CommandScope command;
  SetUNDO(SharedText(captionKey));
  MoverProblema(p, target);
  LayOutCollection(target);
  ClearCutCopy();
}

}  // namespace

int SelectedProblem() {
  const std::vector<int> selected = Host().SelectedProblems();
  return selected.size() == 1 ? selected.back() : 0;
}

void DeleteCommand() {
  if (!LaidOut() || !HasProblems() || !NotBusy()) return;
  const int p = SelectedProblem();
  if (p < 1 || p > ProblemCount()) return;
  CommandScope command;
  SetUNDO(SharedText("Edit_Del"));
  RemoveRecordAt(p);
  const int count = ProblemCount();
  // Deleting the only problem empties the collection but keeps undo, so the delete can be undone.
  // Otherwise the page shown is that of the problem now at p, or of the new last one: deleting 5
  // of 5 shows 4.
  if (count == 0) EmptyCollection(true);
  else LayOutCollection(std::min(p, count));
  ClearCutCopy();
}

void MoveCommand(int direction) {
  if (!LaidOut() || !HasProblems() || !NotBusy()) return;
  const int p = SelectedProblem();
  if (p < 1 || p > ProblemCount()) return;
  switch (direction) {
    case 0: MoveTo(p, 1, "Edit_MoveBEG"); break;
    case 1: MoveTo(p, ProblemCount(), "Edit_MoveEND"); break;
    case 2: MoveTo(p, p - 1, "Edit_MoveUP"); break;
    case 3: MoveTo(p, p + 1, "Edit_MoveDOWN"); break;
    default: break;
  }
}

void MoveToNumberCommand(int number) {
  if (!NotBusy()) return;
  const int p = SelectedProblem();
  if (p < 1 || p > ProblemCount()) return;
  // The number is the one shown, and PROINI is the first problem's number: with PROINI 10, number
  // 12 goes to position 3.
  MoveTo(p, number - Doc().Header.PROINI + 1, "Edit_MoveTO");
}

void RegenerateProblemCommand() {
  if (!LaidOut() || !HasProblems() || !NotBusy()) return;
  const int p = SelectedProblem();
  if (p < 1 || p > ProblemCount()) return;
  CommandScope command;
  SetUNDO(SharedText("Edit_ReCreatePro"));
  NewNumbers(Problem(p));
  // The scroll position is kept across the regeneration so the view stays where it was.
  const int scroll = Host().ScrollPosition();
  RegenerateProblem(Problem(p), p, true);
  Host().SetScrollPosition(scroll);
  ClearCutCopy();
}

void InsertSameTypeCommand() {
  if (!LaidOut() || !HasProblems() || ProblemCount() >= kMaxProblems || !NotBusy()) return;
  const int p = SelectedProblem();
  if (p < 1 || p > ProblemCount()) return;
  CommandScope command;
  SetUNDO(SharedText("Edit_PasteSimPro"));
  OpenGapAt(p);
  NewNumbers(Problem(p));
  RegenerateProblem(Problem(p), p, true);
  ClearCutCopy();
}

void InsertProblemCommand(const ProblemRecord& candidate, int p, bool replace) {
  const int count = ProblemCount();
  if (!LaidOut() || !HasProblems() || count >= kMaxProblems || !NotBusy()) return;
  // p may be count+1, at the end; a candidate without a ModuleName is refused.
  if (candidate.ModuleName.empty() || p < 1 || p > count + 1) return;
  CommandScope command;
  SetUNDO(SharedText("Edit_Paste"));
  if (!replace) OpenGapAt(p);
  Problem(p) = candidate;
  ClearCutCopy();
  LayOutCollection(p);
}

void RegenerateCollectionCommand() {
  if (!HasProblems() || !NotBusy()) return;
  CommandScope command;
  SetUNDO(SharedText("Worksheet_ReCreate"));
  // One pair of offsets is added to every problem and wrapped: a variant number of 8500 plus 700
  // gives 9200, which becomes 200.
  const int a = static_cast<int>(platform::Rnd() * 9000);
  const int b = static_cast<int>(platform::Rnd() * 900);
  for (int i = 1; i <= ProblemCount(); ++i) {
    ProblemRecord& r = Problem(i);
    r.VariantNumber += a;
    if (r.VariantNumber > 8999) r.VariantNumber -= 9000;
    r.SerialNumber += b;
    if (r.SerialNumber > 899) r.SerialNumber -= 900;
  }
  CrearColeccion(0);
}

void SolutionPlacementCommand(int placement) {
  static const char* const kKeys[] = {"Worksheet_NoSol", "Worksheet_SolAfter", "Worksheet_SolEnd",
                                      "Worksheet_SolPag"};
  // Choosing the placement already in use takes no undo step.
  if (placement < 0 || placement > 3 || !NotBusy() || Doc().Header.POSSOL == placement) return;
  CommandScope command;
  SetUNDO(SharedText(kKeys[placement]));
  Doc().Header.POSSOL = placement;
  LayOutCollection(0);
  Host().ActualizaMenusCheckeados();
}

bool HeaderDialogWithUndo(const std::function<std::optional<CollectionHeader>()>& show, const std::string& caption,
                          bool keepWhenUnchanged) {
  // The steps are saved before SetUNDO so they can be put back when the dialog changes nothing.
  const UndoSteps before = SaveUndoSteps();
  SetUNDO(caption);
  std::optional<CollectionHeader> answer;
  {
    // The busy pointer shows only while the dialog is open.
    CommandScope dialog(CommandScope::Pointer);
    answer = show();
  }
  const bool changed = answer && !(*answer == Doc().Header);
  if (changed) Doc().Header = *answer;
  // With keepWhenUnchanged, OK keeps the step even when the header is unchanged; a cancel always
  // restores the earlier steps. The result says whether the dialog answered.
  if (changed || (answer && keepWhenUnchanged)) return true;
  // Nothing changed: the undo step from before stays the one to go back to.
  RestoreUndoSteps(before);
  return answer.has_value();
}

void CollectionPropertiesCommand() {
  if (!LaidOut() || !HasProblems() || !NotBusy()) return;
  CommandScope command;
  const CollectionHeader header = Doc().Header;
  const bool accepted =
      HeaderDialogWithUndo([] { return Host().ShowCollectionProperties(); }, SharedText("ChangeWorkSheetProp"), false);
  Host().ActualizaMenusCheckeados();
  // The collection is laid out again only when the header differs from the copy taken before the
  // dialog.
  if (accepted && !(Doc().Header == header)) LayOutCollection(0);
  Host().ActualizaMenusCheckeados();
}

EditMenuState ComputeEditMenuState() {
  EditMenuState s;
  const int count = ProblemCount();
  // The move-to captions cover at most 63 numbers, starting at PROINI; with no problems the list
  // is empty and all moves stay off.
  for (int k = 0; k < std::min(count, 63); ++k) s.MoveToCaptions.push_back(std::to_string(Doc().Header.PROINI + k));
  if (count == 0) return s;
  const std::vector<int> selected = Host().SelectedProblems();
  s.SelectionItems = !selected.empty();
  s.MoveToBeginning = s.MoveUp = s.MoveToEnd = s.MoveDown = s.SelectionItems;
  if (selected.size() == 1) {
    const int p = selected.back();
    // A single selection at either end turns off the moves that would go nowhere; with several
    // selected, all four stay on.
    if (p == 1) s.MoveToBeginning = s.MoveUp = false;
    if (p == count) s.MoveToEnd = s.MoveDown = false;
  }
  return s;
}
