// How a line of markup is read element by element: the "&" codes, the
// one-character scripts, the doubled signs and ordinary characters. The line
// layout draws what this reader finds, and the reader of picture names walks
// a line with it, so that both agree on which "#" starts a construct.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// The codes with an argument, "&FS=14:" and the like: what each one sets.
enum class ArgumentCode : std::uint8_t {
  FontSize,    // "&FS": the font's size in points
  FontName,    // "&FN": the font's name
  ForeColour,  // "&FC": the colour of the text
  FilledBox,   // "&FF": a filled box at the pen
  BoxColour,   // "&BC": the colour of the filled boxes
  LineColour,  // "&LC": the colour of the lines constructs draw
  Tab,         // "&SP": the pen to a share of the width between the margins
};

// One element of a line of markup that is not a construct.
struct MarkupElement {
  enum Kind {
    Style,          // "&+I", "&-I", "&+B", "&-B", "&+U", "&-U", "&+S", "&-S"
    Argument,       // a code with an argument (ArgumentCode), through the ":" after it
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
  ArgumentCode code = ArgumentCode::FontSize;  // Argument and LineEnd: which code it is
  size_t last = 0;                             // the byte position of the element's last byte
  std::string_view argument;                   // Argument: the text from the code's fifth character to its ":"
  const SymbolEntry* symbol = nullptr;         // Symbol: its entry
};

// What a byte of a line starts: an "&" code, a "#", a script ("_", "^"), a
// character of more than one byte, or (None) a one-byte character that is
// the element by itself. The one list of the bytes that start more than
// themselves: the reader tells the rest without a call and dispatches on it.
enum class ElementStart : std::uint8_t { None, Ampersand, Hash, Script, WideCharacter };

constexpr ElementStart StartOf(unsigned char c) {
  if (c >= 0x80) return ElementStart::WideCharacter;
  switch (c) {
    case '&': return ElementStart::Ampersand;
    case '#': return ElementStart::Hash;
    case '_':
    case '^': return ElementStart::Script;
    default: return ElementStart::None;
  }
}

// StartOf for every byte, looked up in the walk of a line.
inline constexpr std::array<ElementStart, 256> kElementStarts = [] {
  std::array<ElementStart, 256> starts{};
  for (unsigned c = 0; c < starts.size(); ++c) starts[c] = StartOf(static_cast<unsigned char>(c));
  return starts;
}();

// The element of `line` that starts at byte i (i < line.size()) when the
// byte there starts more than itself (any byte is read right).
MarkupElement ReadCodeOrWideCharacter(std::string_view line, size_t i);

// The element of `line` that starts at byte i (i < line.size()). Most of a
// line is ASCII characters that start no code: those are told here, where the
// walk of a line reads them, without a call.
inline MarkupElement ReadMarkupElement(std::string_view line, size_t i) {
  if (kElementStarts[static_cast<unsigned char>(line[i])] == ElementStart::None) {
    MarkupElement e;
    e.last = i;
    return e;
  }
  return ReadCodeOrWideCharacter(line, i);
}
