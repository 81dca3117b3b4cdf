/*
 * Maps character codes of the "Symbol" and "MT Extra" fonts to Unicode. A table for codes 0x20 to
 * 0xFF is built at compile time, with 0 marking codes that come back unchanged. Font names are
 * compared without regard to ASCII case. "MT Extra" goes through a short switch and never reaches
 * the table.
 */
#include "platform/fonts.h"

#include <array>


namespace platform {

namespace {

// Codes 0x20..0xFF of the Symbol font's standard encoding; 0 where the code
// shows the same character as Latin-1.
constexpr std::array<char32_t, 224> MakeSymbolTable() {
  // Each index is the code minus 0x20, so 224 entries cover 0x20 through 0xFF; the lambda applies
  // that offset.
  std::array<char32_t, 224> t{};
  auto set = [&t](unsigned code, char32_t u) { t[code - 0x20] = u; };
  set(0x22, U'\u2200'); set(0x24, U'\u2203'); set(0x27, U'\u220B'); set(0x2A, U'\u2217');
  set(0x2D, U'\u2212'); set(0x40, U'\u2245');
  constexpr char32_t upper[26] = {U'\u0391', U'\u0392', U'\u03A7', U'\u0394', U'\u0395', U'\u03A6', U'\u0393',
                                  U'\u0397', U'\u0399', U'\u03D1', U'\u039A', U'\u039B', U'\u039C', U'\u039D',
                                  U'\u039F', U'\u03A0', U'\u0398', U'\u03A1', U'\u03A3', U'\u03A4', U'\u03A5',
                                  U'\u03C2', U'\u03A9', U'\u039E', U'\u03A8', U'\u0396'};
  constexpr char32_t lower[26] = {U'\u03B1', U'\u03B2', U'\u03C7', U'\u03B4', U'\u03B5', U'\u03C6', U'\u03B3',
                                  U'\u03B7', U'\u03B9', U'\u03D5', U'\u03BA', U'\u03BB', U'\u03BC', U'\u03BD',
                                  U'\u03BF', U'\u03C0', U'\u03B8', U'\u03C1', U'\u03C3', U'\u03C4', U'\u03C5',
                                  U'\u03D6', U'\u03C9', U'\u03BE', U'\u03C8', U'\u03B6'};
  // Letters map by their offset: 'A' (0x41) takes upper[0] and 'a' (0x61) takes lower[0], up to
  // index 25 for 'Z' and 'z'.
  for (unsigned i = 0; i < 26; ++i) {
    set(0x41 + i, upper[i]);
    set(0x61 + i, lower[i]);
  }
  set(0x5C, U'\u2234'); set(0x5E, U'\u22A5'); set(0x60, U'\u203E'); set(0x7E, U'\u223C');
  constexpr char32_t high[] = {
      U'\u20AC', U'\u03D2', U'\u2032', U'\u2264', U'\u2044', U'\u221E', U'\u0192', U'\u2663',  // A0
      U'\u2666', U'\u2665', U'\u2660', U'\u2194', U'\u2190', U'\u2191', U'\u2192', U'\u2193',  // A8
      U'\u00B0', U'\u00B1', U'\u2033', U'\u2265', U'\u00D7', U'\u221D', U'\u2202', U'\u2022',  // B0
      U'\u00F7', U'\u2260', U'\u2261', U'\u2248', U'\u2026', U'\u23D0', U'\u23AF', U'\u21B5',  // B8
      U'\u2135', U'\u2111', U'\u211C', U'\u2118', U'\u2297', U'\u2295', U'\u2205', U'\u2229',  // C0
      U'\u222A', U'\u2283', U'\u2287', U'\u2284', U'\u2282', U'\u2286', U'\u2208', U'\u2209',  // C8
      U'\u2220', U'\u2207', U'\u00AE', U'\u00A9', U'\u2122', U'\u220F', U'\u221A', U'\u22C5',  // D0
      U'\u00AC', U'\u2227', U'\u2228', U'\u21D4', U'\u21D0', U'\u21D1', U'\u21D2', U'\u21D3',  // D8
      U'\u25CA', U'\u2329', U'\u00AE', U'\u00A9', U'\u2122', U'\u2211', U'\u239B', U'\u239C',  // E0
      U'\u239D', U'\u23A1', U'\u23A2', U'\u23A3', U'\u23A7', U'\u23A8', U'\u23A9', U'\u23AA',  // E8
      U'\u00F0', U'\u232A', U'\u222B', U'\u2320', U'\u23AE', U'\u2321', U'\u239E', U'\u239F',  // F0
      U'\u23A0', U'\u23A4', U'\u23A5', U'\u23A6', U'\u23AB', U'\u23AC', U'\u23AD', U'\u00FF'}; // F8
  // There are 96 entries, so the last one written is 0xA0 + 95 = 0xFF, the table's final slot
  // (index 223).
  for (unsigned i = 0; i < sizeof(high) / sizeof(high[0]); ++i) set(0xA0 + i, high[i]);
  return t;
}

// Being constexpr, the table is complete before any call, with no run-time initialisation to
// order.
constexpr std::array<char32_t, 224> kSymbolTable = MakeSymbolTable();

bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only ASCII letters fold, by subtracting 32, so "symbol" matches "Symbol" while every other
    // byte must match exactly.
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

char32_t MtExtraToUnicode(char32_t code) {
  switch (code) {
    case U'U': return U'\u222A';  // union
    case U'I': return U'\u2229';  // intersection
    case U'm': return U'\u2213';  // minus-plus
    case U'h': return U'\u210F';  // h-bar
    case U'o': return U'\u2218';  // ring operator
    default: return code;
  }
}

}  // namespace

bool IsSymbolFont(std::string_view fontName) {
  // Any other name, an empty one included, is not a symbol font.
  return SameNameNoCase(fontName, "Symbol") || SameNameNoCase(fontName, "MT Extra");
}

char32_t SymbolFontToUnicode(std::string_view fontName, char32_t code) {
  // MT Extra is checked first, so its codes skip both the range test and the table.
  if (SameNameNoCase(fontName, "MT Extra")) return MtExtraToUnicode(code);
  // Codes outside the table, such as 0x1F or 0x100, come back unchanged.
  if (code < 0x20 || code > 0xFF) return code;
  const char32_t u = kSymbolTable[code - 0x20];
  // A zero entry means no mapping: 0x30 is never set, so it comes back as 0x30.
  return u ? u : code;
}

}  // namespace platform
