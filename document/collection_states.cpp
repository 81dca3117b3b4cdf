/*
 * Sets the document's fields and toolbar flags for the no-collection and collection states, then
 * tells the host so the window follows.
 */
#include "document/collection_states.h"

#include "document/clipboard_text.h"
#include "document/collection.h"
#include "document/document_host.h"

void EmptyCollection(bool keepUndo) {
  DocumentState& d = Doc();
  d.Header.ProblemCount = 0;
  d.CurrentPage = 1;
  d.CollectionModified = false;
  d.CollectionPath.clear();
  d.LayoutItemCount = 0;
  d.LayoutItems.clear();
  d.PageCount = 0;
  d.TitleBlock.clear();
  if (!keepUndo) {
    d.Undo = CollectionSnapshot{};
    d.Redo = CollectionSnapshot{};
  }
  // Undo and Redo follow whether a step remains, so with keepUndo Undo stays on after a delete
  // that emptied the collection.
  d.ToolbarEnabled[Toolbar::Undo] = d.Undo.Available;
  d.ToolbarEnabled[Toolbar::Redo] = d.Redo.Available;
  for (Toolbar::Button b : {Toolbar::Save, Toolbar::Regenerate, Toolbar::Cut, Toolbar::Copy, Toolbar::Paste,
                            Toolbar::Print})
    d.ToolbarEnabled[b] = false;
  Host().NoColeccion();
}

void EnterCollectionState() {
  DocumentState& d = Doc();
  for (Toolbar::Button b : {Toolbar::Save, Toolbar::Regenerate, Toolbar::Print}) d.ToolbarEnabled[b] = true;
  d.ToolbarEnabled[Toolbar::Cut] = d.ToolbarEnabled[Toolbar::Copy] = false;
  // Paste is only switched on here, never off; without a problem on the clipboard it keeps its
  // earlier state.
  if (ClipboardHoldsProblem()) d.PasteEnabled = d.ToolbarEnabled[Toolbar::Paste] = true;
  Host().HayColeccion();
}
