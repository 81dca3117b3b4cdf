/*
 * Builds and reads back the clipboard text of one problem. BuildClipboardText joins the prefix,
 * the module name fitted to 80 characters, the problem code and the tagged statement and solution.
 * ParseClipboardText checks every part of that layout before it writes anything into the record.
 * ClipboardHoldsProblemAsRead runs the same parse on the clipboard's text, so Paste is offered
 * only for text that Paste would take.
 */
#include "document/clipboard_text.h"

#include "core/text/text_util.h"
#include "document/collection.h"
#include "platform/clipboard.h"
#include "platform/digits.h"

namespace {

constexpr size_t kModuleWidth = 80;
constexpr size_t kCodeWidth = 16;
constexpr std::string_view kEnuOpen = "#ENU(", kMiddle = "#ENU)#SOL(", kSolOpen = "#SOL(", kSolClose = "#SOL)";

}  // namespace

std::string BuildClipboardText(const ProblemRecord& r) {
  return std::string(kClipboardPrefix) + txt::FitWidth(r.ModuleName, kModuleWidth) + BuildProblemCode(r) +
         std::string(kEnuOpen) + r.Statement + std::string(kMiddle) + r.Solution + std::string(kSolClose);
}

bool ParseClipboardText(std::string_view text, ProblemRecord& out) {
  // The part before the statement's tag has a fixed length: the 18-byte prefix, 80 and 16 make 114
  // bytes.
  const size_t fixed = kClipboardPrefix.size() + kModuleWidth + kCodeWidth;
  if (text.size() > kMaxClipboardProblemBytes || text.size() < fixed + kEnuOpen.size() + kMiddle.size() + kSolClose.size() ||
      text.substr(0, kClipboardPrefix.size()) != kClipboardPrefix)
    return false;
  // The module name and the code are plain ASCII of fixed width.
  const std::string_view module = text.substr(kClipboardPrefix.size(), kModuleWidth);
  const std::string_view code = text.substr(kClipboardPrefix.size() + kModuleWidth, kCodeWidth);
  for (unsigned char c : module)
    if (c < 0x20 || c > 0x7E) return false;
  if (!platform::AllDigits(code)) return false;
  const std::string name = txt::Trim(module);
  if (name.empty()) return false;

  const std::string_view body = text.substr(fixed);
  // The first "#SOL(" ends the statement, and "#ENU)" must stand right before it. An empty
  // statement, "#ENU(#ENU)#SOL(", puts sol at 10, and a smaller sol is refused.
  const size_t sol = body.find(kSolOpen);
  if (body.substr(0, kEnuOpen.size()) != kEnuOpen || sol == std::string_view::npos || sol < kEnuOpen.size() + 5 ||
      body.substr(sol - 5, kMiddle.size()) != kMiddle || body.size() < sol + kSolOpen.size() + kSolClose.size() ||
      body.substr(body.size() - kSolClose.size()) != kSolClose)
    return false;
  const std::string_view statement = body.substr(kEnuOpen.size(), sol - 5 - kEnuOpen.size());
  const std::string_view solution =
      body.substr(sol + kSolOpen.size(), body.size() - sol - kSolOpen.size() - kSolClose.size());
  if (!txt::IsValidUtf8(statement) || !txt::IsValidUtf8(solution)) return false;

  out.ModuleName = name;
  ApplyProblemCode(out, std::string(code));
  out.Statement = std::string(statement);
  out.Solution = std::string(solution);
  return true;
}

// A text that is no problem and an empty clipboard both give false. Only a holder that did not
// answer gives nothing, and the poll then leaves Paste as it was.
std::optional<bool> ClipboardHoldsProblemAsRead() {
  std::string text;
  ProblemRecord record;
  switch (platform::ReadClipboardText(text)) {
    case platform::ClipboardText::Read: return ParseClipboardText(text, record);
    case platform::ClipboardText::None: return false;
    case platform::ClipboardText::NoAnswer: break;
  }
  return std::nullopt;
}

bool ClipboardHoldsProblem() { return ClipboardHoldsProblemAsRead().value_or(false); }
