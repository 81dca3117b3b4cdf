// How a line of markup is read element by element: the "&" codes, the
// one-character scripts, the doubled signs and ordinary characters. The line
// layout draws what this reader finds, and the reader of picture names walks
// a line with it, so that both agree on which "#" starts a construct.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct SymbolEntry {
  std::string_view Code;  // as written in markup, "&alfa"
  char32_t Character;     // the code of the sign in its symbol font
  bool MtExtra;           // drawn in "MT Extra" rather than "Symbol"
};

// Entries 1 to 79 in table order (index 0 is entry 1).
const std::array<SymbolEntry, 79>& SymbolTable();

// The first entry whose code the text starts with (the text begins at the
// "&"), or nullptr.
const SymbolEntry* FindSymbolCode(std::string_view text);

// One element of a line of markup that is not a construct.
struct MarkupElement {
  enum Kind {
    Style,          // "&+I", "&-I", "&+B", "&-B", "&+U", "&-U", "&+S", "&-S"
    Argument,       // "&FS", "&FN", "&FC", "&BC", "&LC", "&FF", "&SP", through the ":" after it
    LineEnd,        // one of those without a ":" after it: nothing more of the line is read
    Symbol,         // a code of the symbol table
    AmpersandPair,  // "& ", "&Q", "&=", "&#", "&_", "&&"
    PowerOfTen,     // "&E", an optional sign and digits
    LoneAmpersand,  // an "&" that starts no code: dropped, the next character is read on its own
    DoubledSign,    // "##", "__", "^^": the sign itself
    Script,         // "_" or "^" and the one character it lowers or raises
    Hash,           // a single "#": a construct's tag, or dropped
    Character,      // any other character (one UTF-8 character)
  };
  Kind kind = Character;
  size_t last = 0;                     // the byte position of the element's last byte
  std::string_view argument;           // Argument: the text from the code's fifth character to its ":"
  const SymbolEntry* symbol = nullptr;  // Symbol: its entry
};

// The element of `line` that starts at byte i (i < line.size()) when it is
// a code, a script, a "#" or a character of more than one byte.
MarkupElement ReadCodeOrWideCharacter(std::string_view line, size_t i);

// The element of `line` that starts at byte i (i < line.size()). Most of a
// line is ASCII characters that start no code: those are told here, where the
// walk of a line reads them, without a call.
inline MarkupElement ReadMarkupElement(std::string_view line, size_t i) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (c < 0x80 && c != '&' && c != '#' && c != '_' && c != '^') {
    MarkupElement e;
    e.last = i;
    return e;
  }
  return ReadCodeOrWideCharacter(line, i);
}
