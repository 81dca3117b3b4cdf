#include "document/clipboard_commands.h"

#include <vector>

#include "core/text/shared_texts.h"
#include "document/clipboard_text.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/edit_commands.h"
#include "document/undo.h"
#include "platform/clipboard.h"

namespace {

bool CanEdit() { return Doc().LayoutItemCount != 0 && ProblemCount() != 0 && !Doc().AppBusy; }

void SetPasteEnabled(bool enabled) {
  Doc().PasteEnabled = enabled;
  Doc().ToolbarEnabled[Toolbar::Paste] = enabled;
}

}  // namespace

void CopyCommand() {
  if (!CanEdit()) return;
  const int p = SelectedProblem();
  if (p < 1 || p > ProblemCount()) return;
  CommandScope command;
  platform::SetClipboardText(BuildClipboardText(Problem(p)));
  SetPasteEnabled(true);
}

void CutCommand() {
  if (Doc().AppBusy) return;
  CommandScope command;
  CopyCommand();
  DeleteCommand();
}

void PasteCommand() {
  if (!CanEdit() || ProblemCount() + 1 > kMaxProblems) return;
  std::string text;
  if (!platform::GetClipboardText(text)) return;
  CommandScope command;
  ProblemRecord pasted;
  if (!ParseClipboardText(text, pasted)) {
    SetPasteEnabled(false);
    return;
  }
  const std::vector<int> selected = Host().SelectedProblems();
  int p = 1;
  int scroll = 0;
  if (!selected.empty()) {
    p = selected.back();
    if (p < 1 || p > ProblemCount()) return;
    scroll = Host().ScrollPosition();
  }
  SetUNDO(SharedText("Edit_Paste"));
  OpenGapAt(p);
  Problem(p) = std::move(pasted);
  Doc().ToolbarEnabled[Toolbar::Cut] = false;
  Doc().ToolbarEnabled[Toolbar::Copy] = false;
  LayOutCollection(p);
  if (!selected.empty()) Host().SetScrollPosition(scroll);
}

bool PollClipboard() {
  const bool enabled = Doc().PasteEnabled;
  const bool holds = ClipboardHoldsProblem();
  if (holds == enabled) return false;
  CommandScope refresh;
  SetPasteEnabled(holds);
  return true;
}
