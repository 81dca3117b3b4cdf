// One level of undo and redo over the whole collection.
#pragma once

#include <string>

#include "document/collection.h"

// With a caption: the present collection becomes the undo step; with "" the
// undo step is discarded. The redo step is discarded either way.
void SetUNDO(const std::string& undoCaption);

void UndoCommand();
void RedoCommand();

// Menu captions (and tooltips) of the Undo and Redo items.
std::string UndoMenuText();
std::string RedoMenuText();

// The undo and redo steps as they stand, to be put back by a command that
// ends up changing nothing (a cancelled wizard or properties dialog).
struct UndoSteps {
  CollectionSnapshot Undo;
  CollectionSnapshot Redo;
};
UndoSteps SaveUndoSteps();
void RestoreUndoSteps(UndoSteps steps);
