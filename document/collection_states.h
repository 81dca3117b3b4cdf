// The document's two states: no collection, and a collection to work on.
// The commands (undo, edit, clipboard) call down to these; nothing here calls
// a command.
#pragma once

// Empties the collection (the no-collection state's share of the document).
// With keepUndo the undo and redo steps stay, so that a command that emptied
// the collection can still be undone.
void EmptyCollection(bool keepUndo);

// The collection state's share of the document: Save, Regenerate and Print
// enabled, Cut and Copy off, Paste on when the clipboard holds a problem.
void EnterCollectionState();
