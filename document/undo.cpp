/*
 * Keeps one undo step and one redo step. Each step is a full copy of the collection's header and
 * its used problems, with a caption for the menus. SetUNDO records the present collection before
 * an edit. UndoCommand and RedoCommand exchange the present collection with the stored step, carry
 * the other step across, and then either lay the collection out again or empty it. Both commands
 * do nothing while the application is busy or when their step is not available. SetUNDO, both
 * commands and RestoreUndoSteps all end with SyncToolbar, so the toolbar buttons follow the steps'
 * Available flags.
 */
#include "document/undo.h"

#include <utility>

#include "core/text/shared_texts.h"
#include "document/collection_layout.h"
#include "document/collection_states.h"
#include "document/command_scope.h"

namespace {

CollectionSnapshot TakeSnapshot(const std::string& caption) {
  const DocumentState& d = Doc();
  CollectionSnapshot s;
  s.Available = true;
  s.Caption = caption;
  s.Header = d.Header;
  // Only the first ProblemCount problems are copied, so the snapshot holds exactly the problems in
  // use.
  s.Problems.assign(d.CollectionProblems.begin(), d.CollectionProblems.begin() + d.Header.ProblemCount);
  return s;
}

// Puts a snapshot's collection in place; false when it is the empty collection.
bool Restore(const CollectionSnapshot& s) {
  DocumentState& d = Doc();
  d.Header = s.Header;
  // A header with no problems leaves the stored problems untouched; the caller then empties the
  // collection.
  if (d.Header.ProblemCount == 0) return false;
  std::copy(s.Problems.begin(), s.Problems.end(), d.CollectionProblems.begin());
  return true;
}

void SyncToolbar() {
  DocumentState& d = Doc();
  d.ToolbarEnabled[Toolbar::Undo] = d.Undo.Available;
  d.ToolbarEnabled[Toolbar::Redo] = d.Redo.Available;
}

std::string MenuText(const CollectionSnapshot& s, const char* availableKey, const char* emptyKey) {
  return s.Available ? SharedText(availableKey) + " " + s.Caption : SharedText(emptyKey);
}

}  // namespace

void SetUNDO(const std::string& undoCaption) {
  DocumentState& d = Doc();
  d.Redo = CollectionSnapshot{};
  d.Undo = undoCaption.empty() ? CollectionSnapshot{} : TakeSnapshot(undoCaption);
  SyncToolbar();
}

void UndoCommand() {
  DocumentState& d = Doc();
  if (d.AppBusy || !d.Undo.Available) return;
  CommandScope command;
  // The redo step takes the undo caption, so both menus name the same edit.
  CollectionSnapshot redo = TakeSnapshot(d.Undo.Caption);
  // The moved-from step is reset explicitly, so its Available flag cannot stay set.
  const CollectionSnapshot undo = std::move(d.Undo);
  d.Undo = CollectionSnapshot{};
  d.Redo = std::move(redo);
  if (!Restore(undo)) {
    // The state before was no collection: the redo step leads back.
    EmptyCollection(true);
  } else {
    LayOutCollection(0);
  }
  SyncToolbar();
}

void RedoCommand() {
  DocumentState& d = Doc();
  if (d.AppBusy || !d.Redo.Available) return;
  CommandScope command;
  // Moved out first, because SetUNDO discards the redo step.
  const CollectionSnapshot redo = std::move(d.Redo);
  // Records the present collection as the undo step under the same caption.
  SetUNDO(redo.Caption);
  if (!Restore(redo)) EmptyCollection(true);
  else LayOutCollection(0);
  SyncToolbar();
}

std::string UndoMenuText() { return MenuText(Doc().Undo, "Edit_Undo1", "Edit_Undo0"); }
std::string RedoMenuText() { return MenuText(Doc().Redo, "Edit_Redo1", "Edit_Redo0"); }

UndoSteps SaveUndoSteps() { return {Doc().Undo, Doc().Redo}; }

void RestoreUndoSteps(UndoSteps steps) {
  Doc().Undo = std::move(steps.Undo);
  Doc().Redo = std::move(steps.Redo);
  SyncToolbar();
}
