// The clipboard text of one copied problem:
//   "GENPROB:NPROB=001:", the module name in 80 characters, the 16-digit
//   problem code, then "#ENU(" statement "#ENU)#SOL(" solution "#SOL)".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/generation/problem_record.h"

inline constexpr std::string_view kClipboardPrefix = "GENPROB:NPROB=001:";
// Larger clipboard texts are not taken for problems.
inline constexpr size_t kMaxClipboardProblemBytes = 4u * 1024u * 1024u;

std::string BuildClipboardText(const ProblemRecord& record);

// Reads a problem from a clipboard text. Only a complete, well-formed text of
// sane size is taken: the prefix, a module name, sixteen digits, and the
// statement and solution blocks that give the text back exactly.
bool ParseClipboardText(std::string_view text, ProblemRecord& out);

// Whether the clipboard now holds a problem that Paste would take; nothing
// when the clipboard gave nothing to read (its holder did not answer in time).
std::optional<bool> ClipboardHoldsProblemAsRead();
// The same, a clipboard that gave nothing taken as holding none.
bool ClipboardHoldsProblem();
