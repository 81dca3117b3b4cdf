#include "core/text/markup_codes.h"

#include <cstdint>

#include "platform/utf8.h"

namespace {

constexpr std::array<SymbolEntry, 79> kSymbols = {{
    {"&alfa", U'a', false},     {"&beta", U'b', false},    {"&gamma", U'g', false},  {"&Gamma", U'G', false},
    {"&delta", U'd', false},    {"&Delta", U'D', false},   {"&epsilon", U'e', false}, {"&zeta", U'z', false},
    {"&eta", U'h', false},      {"&teta", U'q', false},    {"&Teta", U'Q', false},   {"&iota", U'i', false},
    {"&kappa", U'k', false},    {"&lambda", U'l', false},  {"&Lambda", U'L', false}, {"&mu", U'm', false},
    {"&nu", U'n', false},       {"&xi", U'x', false},      {"&Xi", U'X', false},     {"&pi", U'p', false},
    {"&Pi", U'P', false},       {"&ro", U'r', false},      {"&sigma", U's', false},  {"&Sigma", U'S', false},
    {"&tau", U't', false},      {"&ypsilon", U'u', false}, {"&Ypsilon", 161, false}, {"&fi", U'j', false},
    {"&Fi", U'F', false},       {"&ji", U'c', false},      {"&psi", U'y', false},    {"&Psi", U'Y', false},
    {"&omega", U'w', false},    {"&Omega", U'W', false},   {"&ald", 220, false},     {"&aud", 221, false},
    {"&ard", 222, false},       {"&add", 223, false},      {"&alrd", 219, false},    {"&als", 172, false},
    {"&aus", 173, false},       {"&ars", 174, false},      {"&ads", 175, false},     {"&alrs", 171, false},
    {"&divi", 184, false},      {"&!=", 185, false},       {"&vacio", 198, false},   {"&iorden", 187, false},
    {"&aprox", 64, false},      {"&real", 194, false},     {"&<=", 163, false},      {"&>=", 179, false},
    {"&oo", 165, false},        {"&Vacio", 198, false},    {"&theta", U'q', false},  {"&Theta", U'Q', false},
    {"&perte", 206, false},     {"&nabla", 209, false},    {"&perpen", U'^', false}, {"&todo", 34, false},
    {"&exist", U'$', false},    {"&parci", 182, false},    {"&itg", 242, false},     {"&pm", 177, false},
    {"&aspa", 180, false},      {"&noperte", 207, false},  {"&vacio", U'f', false},  {"&TRE", 167, false},
    {"&DIA", 168, false},       {"&COR", 169, false},      {"&PIC", 170, false},     {"&rho", U'r', false},
    {"&and", 217, false},       {"&or", 218, false},       {"&union", U'U', true},   {"&inter", U'I', true},
    {"&mp", U'm', true},        {"&hbar", U'h', true},     {"&comp", U'o', true},
}};

struct ArgumentCodeEntry {
  std::string_view Code;  // as written in markup, "&FS"
  ArgumentCode Which;
};

// The codes with an argument: the reader's index of them is made from this
// list.
constexpr std::array<ArgumentCodeEntry, 7> kArgumentCodes = {{
    {"&FS", ArgumentCode::FontSize},
    {"&FN", ArgumentCode::FontName},
    {"&FC", ArgumentCode::ForeColour},
    {"&FF", ArgumentCode::FilledBox},
    {"&BC", ArgumentCode::BoxColour},
    {"&LC", ArgumentCode::LineColour},
    {"&SP", ArgumentCode::Tab},
}};

// The entries by the second character of their codes, each chain in table
// order: a text is compared only with the few codes that share its second
// character, and the first entry it starts with is still the one found.
struct SymbolIndex {
  std::array<std::uint8_t, 256> first{};  // 1 + the first entry of that second character; 0: none
  std::array<std::uint8_t, 79> next{};    // 1 + the next entry of the same second character; 0: none
};

constexpr SymbolIndex MakeSymbolIndex() {
  SymbolIndex index;
  std::array<std::uint8_t, 256> lastOf{};
  for (size_t k = 0; k < kSymbols.size(); ++k) {
    const auto second = static_cast<unsigned char>(kSymbols[k].Code[1]);
    const auto entry = static_cast<std::uint8_t>(k + 1);
    if (lastOf[second] == 0) index.first[second] = entry;
    else index.next[lastOf[second] - 1] = entry;
    lastOf[second] = entry;
  }
  return index;
}

constexpr SymbolIndex kSymbolIndex = MakeSymbolIndex();

// The codes with an argument by their second and third characters: a row for
// each second character a code has, and in it the entry of each third one,
// so that a code is told by two lookups, without comparing.
constexpr size_t kArgumentRows = [] {
  std::array<bool, 256> seen{};
  size_t rows = 0;
  for (const ArgumentCodeEntry& e : kArgumentCodes) {
    const auto second = static_cast<unsigned char>(e.Code[1]);
    if (!seen[second]) ++rows;
    seen[second] = true;
  }
  return rows;
}();

struct ArgumentIndex {
  std::array<std::uint8_t, 256> row{};                               // by the second character: 1 + its row; 0: none
  std::array<std::array<std::uint8_t, 256>, kArgumentRows> entry{};  // by the third: 1 + the entry; 0: none
};

constexpr ArgumentIndex MakeArgumentIndex() {
  ArgumentIndex index;
  std::uint8_t rows = 0;
  for (size_t k = 0; k < kArgumentCodes.size(); ++k) {
    const std::string_view code = kArgumentCodes[k].Code;
    // Not a constant expression (the table does not compile) unless every
    // code is "&" and two characters, and no two are the same.
    if (code.size() != 3 || code[0] != '&') throw "a code with an argument is \"&\" and two characters";
    std::uint8_t& row = index.row[static_cast<unsigned char>(code[1])];
    if (row == 0) row = ++rows;
    std::uint8_t& entry = index.entry[row - 1][static_cast<unsigned char>(code[2])];
    if (entry != 0) throw "a code with an argument written twice";
    entry = static_cast<std::uint8_t>(k + 1);
  }
  return index;
}

constexpr ArgumentIndex kArgumentIndex = MakeArgumentIndex();

// The code with an argument whose second and third characters these are, or
// nullptr.
const ArgumentCodeEntry* FindArgumentCode(char second, char third) {
  const unsigned row = kArgumentIndex.row[static_cast<unsigned char>(second)];
  if (row == 0) return nullptr;
  const unsigned entry = kArgumentIndex.entry[row - 1][static_cast<unsigned char>(third)];
  return entry == 0 ? nullptr : &kArgumentCodes[entry - 1];
}

}  // namespace

const std::array<SymbolEntry, 79>& SymbolTable() { return kSymbols; }

const SymbolEntry* FindSymbolCode(std::string_view text) {
  if (text.size() < 2 || text[0] != '&') return nullptr;
  for (unsigned k = kSymbolIndex.first[static_cast<unsigned char>(text[1])]; k != 0; k = kSymbolIndex.next[k - 1]) {
    const SymbolEntry& e = kSymbols[k - 1];
    if (text.size() < e.Code.size()) continue;
    size_t j = 2;  // the "&" and the second character agree
    while (j < e.Code.size() && text[j] == e.Code[j]) ++j;
    if (j == e.Code.size()) return &e;
  }
  return nullptr;
}

namespace {

MarkupElement At(MarkupElement::Kind kind, size_t last) {
  MarkupElement e;
  e.kind = kind;
  e.last = last;
  return e;
}

// In the order the codes are recognised: the styles and the codes with an
// argument by their three characters, then the symbol codes, then the pairs.
MarkupElement ReadAmpersand(std::string_view t, size_t i) {
  // A NUL stands for a character past the end: as a character of the text
  // it starts no code either.
  const char second = i + 1 < t.size() ? t[i + 1] : '\0';
  const char third = i + 2 < t.size() ? t[i + 2] : '\0';
  if ((second == '+' || second == '-') && (third == 'I' || third == 'B' || third == 'U' || third == 'S'))
    return At(MarkupElement::Style, i + 2);
  if (const ArgumentCodeEntry* code = FindArgumentCode(second, third)) {
    // The code's three characters, an "=" (or any one character), the
    // argument, its ":".
    const size_t colon = t.find(':', i + 3);
    const bool closed = colon != std::string_view::npos;
    MarkupElement e = closed ? At(MarkupElement::Argument, colon) : At(MarkupElement::LineEnd, t.size() - 1);
    e.code = code->Which;
    if (closed && colon > i + 4) e.argument = t.substr(i + 4, colon - i - 4);
    return e;
  }
  if (const SymbolEntry* symbol = FindSymbolCode(t.substr(i))) {
    MarkupElement e = At(MarkupElement::Symbol, i + symbol->Code.size() - 1);
    e.symbol = symbol;
    return e;
  }
  switch (second) {
    case ' ':
    case 'Q':
    case '=':
    case '#':
    case '_':
    case '&': return At(MarkupElement::AmpersandPair, i + 1);
    case 'E': {
      size_t j = i + 2;
      if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
      while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
      return At(MarkupElement::PowerOfTen, j - 1);
    }
    default: return At(MarkupElement::LoneAmpersand, i);
  }
}

// The byte length of the character at t[i].
size_t CharacterLength(std::string_view t, size_t i) {
  if (static_cast<unsigned char>(t[i]) < 0x80) return 1;
  size_t next = i;
  platform::DecodeUtf8At(t, next);
  return next - i;
}

}  // namespace

MarkupElement ReadCodeOrWideCharacter(std::string_view t, size_t i) {
  const char c = t[i];
  switch (StartOf(static_cast<unsigned char>(c))) {
    case ElementStart::Ampersand: return ReadAmpersand(t, i);
    case ElementStart::Hash:
      if (i + 1 < t.size() && t[i + 1] == '#') return At(MarkupElement::DoubledSign, i + 1);
      return At(MarkupElement::Hash, i);
    case ElementStart::Script:
      if (i + 1 >= t.size()) return At(MarkupElement::Script, i);  // at the end it takes itself
      if (t[i + 1] == c) return At(MarkupElement::DoubledSign, i + 1);
      return At(MarkupElement::Script, i + CharacterLength(t, i + 1));
    case ElementStart::WideCharacter: return At(MarkupElement::Character, i + CharacterLength(t, i) - 1);
    case ElementStart::None: break;
  }
  return At(MarkupElement::Character, i);
}
