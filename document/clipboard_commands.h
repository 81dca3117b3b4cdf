// Copy, Cut and Paste of single problems, and the clipboard poll that keeps
// Paste enabled exactly while the clipboard holds a problem.
#pragma once

void CopyCommand();
void CutCommand();
void PasteCommand();

// Run by the window when the clipboard may have changed: enables or disables
// Paste when the clipboard's content changed kind; true when the state
// flipped. A clipboard that gives nothing (its holder did not answer in time)
// leaves the state as it was.
bool PollClipboard();
