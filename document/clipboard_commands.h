// Copy, Cut and Paste of single problems, and the clipboard poll that keeps
// Paste enabled exactly while the clipboard holds a problem.
#pragma once

void CopyCommand();
void CutCommand();
void PasteCommand();

// Run every 300 ms by the window: enables or disables Paste when the
// clipboard's content changed kind; true when the state flipped.
bool PollClipboard();
