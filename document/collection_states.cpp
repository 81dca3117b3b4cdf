#include "document/clipboard_commands.h"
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
  if (!keepUndo) {
    d.Undo = CollectionSnapshot{};
    d.Redo = CollectionSnapshot{};
  }
  d.ToolbarEnabled[4] = d.Undo.Available;
  d.ToolbarEnabled[5] = d.Redo.Available;
  for (int i : {2, 3, 6, 7, 8, 9}) d.ToolbarEnabled[static_cast<size_t>(i)] = false;
  Host().NoColeccion();
}

void EnterCollectionState() {
  DocumentState& d = Doc();
  for (int i : {2, 3, 9}) d.ToolbarEnabled[static_cast<size_t>(i)] = true;
  d.ToolbarEnabled[6] = d.ToolbarEnabled[7] = false;
  if (ClipboardHoldsProblem()) d.PasteEnabled = d.ToolbarEnabled[8] = true;
  Host().HayColeccion();
}
