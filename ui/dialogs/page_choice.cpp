/*
 * Turns the print dialog's page choice and copies box into plain values. ChoosePages either hands
 * a typed text to ReadPageRanges, which strips spaces, splits at commas and flags each named page,
 * or fills the flags itself. DigitsAt does all number reading, so every number is capped before
 * any bounds check.
 */
#include "ui/dialogs/page_choice.h"

#include <algorithm>

namespace {

constexpr long kNumberCap = 99999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from position `at` read as a whole number, capped.
long DigitsAt(const std::string& s, size_t at) {
  long value = 0;
  // The cap applies at each step: "123456" gives 12345, then min(99999, 123456) = 99999, and any
  // further digit stays at 99999.
  for (size_t i = at; i < s.size() && IsDigit(s[i]); ++i) value = std::min(kNumberCap, value * 10 + (s[i] - '0'));
  return value;
}

// The absolute value of the number a text begins with: an optional "-" and
// the digits up to the first other character; 0 without digits.
long LeadingValue(const std::string& s) {
  if (s.empty()) return 0;
  if (IsDigit(s[0])) return DigitsAt(s, 0);
  if (s[0] == '-' && s.size() > 1 && IsDigit(s[1])) return DigitsAt(s, 1);
  return 0;
}

PageFlags Failed(const std::string& key) { return {key, {}}; }

}  // namespace

PageFlags ReadPageRanges(const std::string& typed, int lastNamed) {
  std::string text;
  for (char c : typed)
    if (c != ' ') text.push_back(c);
  if (text.empty()) return Failed("MissingPagesIntervals");
  if (text.find_first_not_of("0123456789,-") != std::string::npos) return Failed("BadCHARPageInterval");

  std::vector<std::string> pieces;
  size_t start = 0;
  // The loop runs once more with start at the text's end to take the last piece, and empty pieces
  // from ",," or a trailing comma are dropped. For "1,3": piece "1", start 2, then piece "3",
  // start 4 ends it.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  if (pieces.size() > static_cast<size_t>(kMaxPagePieces)) return Failed("BadPageInterval");

  PageFlags flags{"", std::vector<bool>(static_cast<size_t>(lastNamed), false)};
  for (const std::string& piece : pieces) {
    // A piece without a dash names one page. "6-9" gives 6 to 9, "9-6" is swapped to the same,
    // "-5" reads 5 on both sides, and "5-" gives last 0, which is swapped into first and refused.
    long first = LeadingValue(piece), last = first;
    const size_t dash = piece.find('-');
    if (dash != std::string::npos) last = LeadingValue(piece.substr(dash + 1));
    if (last < first) std::swap(first, last);
    // Bounds are checked before flagging, so page p always fits index p - 1, and one bad piece
    // refuses the whole text.
    if (first < 1 || last > lastNamed) return Failed("BadPageInterval");
    for (long p = first; p <= last; ++p) flags.Pages[static_cast<size_t>(p - 1)] = true;
  }
  return flags;
}

PageFlags ChoosePages(PageChoice choice, const std::string& typed, int currentPage, int pageCount) {
  const int lastNamed = std::max(kMaxNamedPage, pageCount);
  switch (choice) {
    case PageChoice::Typed:
      return ReadPageRanges(typed, lastNamed);
    case PageChoice::Current: {
      if (currentPage < 1 || currentPage > lastNamed) return Failed("BadPageInterval");
      PageFlags flags{"", std::vector<bool>(static_cast<size_t>(lastNamed), false)};
      flags.Pages[static_cast<size_t>(currentPage - 1)] = true;
      return flags;
    }
    default:
      break;
  }
  const int last = std::max(kMaxPrintablePages, pageCount);
  PageFlags flags{"", std::vector<bool>(static_cast<size_t>(last), false)};
  // Odd compares true with "p is odd", Even compares false: for p = 2 and Even, false == false
  // flags it.
  for (int p = 1; p <= last; ++p)
    flags.Pages[static_cast<size_t>(p - 1)] =
        choice == PageChoice::All || (choice == PageChoice::Odd) == (p % 2 == 1);
  return flags;
}

int CopiesInBox(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ' ') digits.push_back(c);
  return static_cast<int>(DigitsAt(digits, 0));
}
