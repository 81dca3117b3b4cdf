// The renderer's start-up tables: the symbol codes of the markup and the
// vertical shifts of the operators "+", "–" and "=".
#pragma once

#include <array>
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

// Shift of the operator glyph in units of the height of "Hp", positive
// downwards. sizeClass 1..3, op 1 "+", 2 en dash, 3 "=".
double OperatorShift(int sizeClass, int op);

// Size class of a text height: 1 below 120 twips, 2 below 300, else 3.
int SizeClassOf(double textHeight);

// Start-up: sets Pi of the problem context. The tables themselves are fixed.
void InitMarkupTables();
