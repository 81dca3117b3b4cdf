/*
 * Turns digit-group texts back into characters and builds the program's identity texts from the
 * result and from the version numbers.
 */
#include "ui/common/product_identity.h"

#include "core/text/cp1252.h"
#include "core/text/text_util.h"

namespace {

// The identifier, stored scrambled so that it does not stand in the program as plain text.
constexpr const char* kStoredIdentifier = "2A1B7C2D9E6F2A9B4C2D8E3F3A0B5C";

}  // namespace

std::string UnscrambleDigitText(const std::string& text) {
  std::string clean;
  // Only the capitals A to F are dropped; any other character stays and counts toward the groups.
  for (const char c : text)
    if (c < 'A' || c > 'F') clean.push_back(c);
  const long long offset = txt::RoundToLong(txt::Val(txt::Left(clean, 3)));
  // The number of groups after the offset, rounded: 12 characters give 12 / 3 − 1 = 3.
  const long long groups = txt::RoundToLong(static_cast<double>(txt::Len(clean)) / 3.0 - 1.0);
  std::string out;
  for (long long i = 1; i <= groups; ++i) {
    const long long code = txt::RoundToLong(txt::Val(txt::Mid(clean, static_cast<size_t>(3 * i + 1), 3))) - offset;
    if (code < 0 || code > 255) continue;
    out += txt::Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
  }
  return out;
}

const std::string& ProductId() {
  // Worked out once, on the first call, and kept for the run.
  static const std::string id = UnscrambleDigitText(kStoredIdentifier);
  return id;
}

std::string ManualFileName() { return "Manual_" + ProductId() + ".pdf"; }

std::string ProgramVersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}
