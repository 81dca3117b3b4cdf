// The Edit and Collection menu commands that change the collection in place.
// Each makes its tests first and does nothing when one fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/generation/problem_record.h"
#include "document/collection.h"

// The problem acted on: the problem of the last selected region when exactly
// one region is selected, else 0.
int SelectedProblem();

void DeleteCommand();
// 0 to the beginning, 1 to the end, 2 up, 3 down.
void MoveCommand(int direction);
// Moves the selected problem to the one numbered `number` (PROINI counts as 1).
void MoveToNumberCommand(int number);
void RegenerateProblemCommand();
void InsertSameTypeCommand();
// The edit panel's Insert and Replace: puts `candidate` in front of problem p
// (1..ProblemCount + 1), or in its place with `replace`.
void InsertProblemCommand(const ProblemRecord& candidate, int p, bool replace);
void RegenerateCollectionCommand();
// 0 no solutions, 1 after each problem, 2 together at the end, 3 separate page.
void SolutionPlacementCommand(int placement);
void CollectionPropertiesCommand();
// Shows a dialog that answers with a new collection header (nullopt when
// cancelled) and puts the answer into the collection, with an undo step under
// `caption` taken first: Undo after the dialog's OK brings back the collection
// as it was before. Cancel leaves the collection and the undo steps as they
// were; an OK that left the header as it was keeps the step only with
// keepWhenUnchanged (a dialog whose OK changes more than the header). True on OK.
bool HeaderDialogWithUndo(const std::function<std::optional<CollectionHeader>()>& show, const std::string& caption,
                          bool keepWhenUnchanged);

// The state of the Edit menu when it opens.
struct EditMenuState {
  std::vector<std::string> MoveToCaptions;  // at most 63 problem numbers
  bool SelectionItems = false;  // Cut, Copy, Delete, Move to, the moves, Regenerate, Insert, Edit
  bool MoveToBeginning = false, MoveUp = false, MoveToEnd = false, MoveDown = false;
};
EditMenuState ComputeEditMenuState();
