// Notation the renderer puts in place of the language-neutral codes, and the
// sign conventions of geometric optics.
#pragma once

#include <array>
#include <string>

struct NotationStrings {
  std::string SciNotationSign;
  std::string DecimalMark;
  std::string ListSeparator;
  std::string IntervalOpenLeft;
  std::string IntervalOpenRight;
  std::string AbsFreqSymbol;
  std::string StdDevSymbol;
  std::string CurrencySymbol;
  std::string CurrencyNameSingular;
  std::string CurrencyNamePlural;
  std::string DivisionSign;
  std::string ProductSign;
  std::string LanguageCode;
  // Elements 1..4 (element 0 unused): mirror object, image, focus, radius;
  // lens object, image, radius, focus.
  std::array<double, 5> OpticsSignMirror{};
  std::array<double, 5> OpticsSignLens{};

  bool operator==(const NotationStrings&) const = default;
};

NotationStrings& Notation();

// The English notation and optics defaults only (no module loading).
void SetNotationDefaults(NotationStrings& n);

// Start-up: English notation defaults and optics signs; the generator text
// modules MAT, FIS and QUI are loaded by their first lookup.
void InitGeneratorDefaults();
