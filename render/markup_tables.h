// The renderer's start-up tables: the vertical shifts of the operators "+",
// "–" and "="; the symbol codes of the markup come with the code reader.
#pragma once

#include "core/text/markup_codes.h"

// Shift of the operator glyph in units of the height of "Hp", positive
// downwards. sizeClass 1..3, op 1 "+", 2 en dash, 3 "=".
double OperatorShift(int sizeClass, int op);

// Size class of a text height: 1 below 120 twips, 2 below 300, else 3.
int SizeClassOf(double textHeight);

// Start-up: sets Pi of the problem context. The tables themselves are fixed.
void InitMarkupTables();
