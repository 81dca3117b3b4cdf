#include "core/generation/notation.h"

#include "core/text/generator_texts.h"


NotationStrings& Notation() {
  static NotationStrings notation;
  return notation;
}

void SetNotationDefaults(NotationStrings& n) {
  n.SciNotationSign = "×10";
  n.DecimalMark = ".";
  n.IntervalOpenLeft = "(";
  n.IntervalOpenRight = ")";
  n.AbsFreqSymbol = "n";
  n.StdDevSymbol = "&sigma";
  n.ListSeparator = ",";
  n.CurrencySymbol = "$";
  n.CurrencyNameSingular = "dollar";
  n.CurrencyNamePlural = "dollars";
  n.DivisionSign = ":";
  n.ProductSign = "×";
  n.LanguageCode = "ENG";
  n.OpticsSignMirror = {0, -1, -1, -1, -1};
  n.OpticsSignLens = {0, -1, +1, +1, +1};
}

void InitGeneratorDefaults() {
  SetNotationDefaults(Notation());
  // The text modules MAT, FIS and QUI are read from the program folder by
  // their first lookup (GetTextMAT, GetTextFIS, GetTextQUI), not here: a start
  // that shows no problem type does not read them.
  ForgetLanguageModules();
}
