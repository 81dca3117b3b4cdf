#include "core/text/markup_codes.h"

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

}  // namespace

const std::array<SymbolEntry, 79>& SymbolTable() { return kSymbols; }

const SymbolEntry* FindSymbolCode(std::string_view text) {
  // Every code starts with "&": its second character tells most apart.
  for (const SymbolEntry& e : kSymbols)
    if (text.size() >= e.Code.size() && text[1] == e.Code[1] && text.substr(0, e.Code.size()) == e.Code) return &e;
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
  const std::string_view three = t.substr(i, 3);
  if (three.size() == 3 && (three[1] == '+' || three[1] == '-') &&
      std::string_view("IBUS").find(three[2]) != std::string_view::npos)
    return At(MarkupElement::Style, i + 2);
  static constexpr std::string_view kArgCodes[] = {"&FS", "&FN", "&FC", "&BC", "&LC", "&FF", "&SP"};
  for (std::string_view code : kArgCodes) {
    if (three != code) continue;
    const size_t colon = t.find(':', i + 3);
    if (colon == std::string_view::npos) return At(MarkupElement::LineEnd, t.size() - 1);
    MarkupElement e = At(MarkupElement::Argument, colon);
    if (colon > i + 4) e.argument = t.substr(i + 4, colon - i - 4);
    return e;
  }
  if (const SymbolEntry* symbol = FindSymbolCode(t.substr(i))) {
    MarkupElement e = At(MarkupElement::Symbol, i + symbol->Code.size() - 1);
    e.symbol = symbol;
    return e;
  }
  const char next = i + 1 < t.size() ? t[i + 1] : '\0';
  switch (next) {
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

size_t CharacterLength(std::string_view t, size_t i) {
  size_t next = i;
  platform::DecodeUtf8At(t, next);
  return next - i;
}

}  // namespace

MarkupElement ReadMarkupElement(std::string_view t, size_t i) {
  const char c = t[i];
  switch (c) {
    case '&': return ReadAmpersand(t, i);
    case '#':
      if (i + 1 < t.size() && t[i + 1] == '#') return At(MarkupElement::DoubledSign, i + 1);
      return At(MarkupElement::Hash, i);
    case '_':
    case '^':
      if (i + 1 >= t.size()) return At(MarkupElement::Script, i);  // at the end it takes itself
      if (t[i + 1] == c) return At(MarkupElement::DoubledSign, i + 1);
      return At(MarkupElement::Script, i + CharacterLength(t, i + 1));
    default: return At(MarkupElement::Character, i + CharacterLength(t, i) - 1);
  }
}
