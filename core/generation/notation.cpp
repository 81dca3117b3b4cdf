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
  LoadLanguageModule("MAT");
  LoadLanguageModule("FIS");
  LoadLanguageModule("QUI");
}
