#include "core/generation/notation_settings.h"

#include <string>

#include "core/text/text_util.h"
#include "core/text/window_texts.h"
#include "platform/settings_store.h"

namespace {

// The stored text, or `fallback` when the value is absent; an empty value
// becomes `whenEmpty`.
std::string Read(const char* section, const char* key, const std::string& fallback, const std::string& whenEmpty) {
  const std::string v = platform::GetSetting(section, key, fallback);
  return v.empty() ? whenEmpty : v;
}

// One optics sign: the numeric value of the stored text (the window text of
// `defaultKey` when absent); anything but +1 or -1 gives the convention's
// default sign.
double ReadSign(const char* section, const char* key, const std::string& defaultKey, WindowTextStore& texts,
                double defaultSign) {
  const double v = txt::Val(platform::GetSetting(section, key, texts.GetL_win(defaultKey)));
  return (v == 1.0 || v == -1.0) ? v : defaultSign;
}

}  // namespace

void LoadNotationSettings(NotationStrings& n, WindowTextStore& texts) {
  n.DecimalMark = Read("SEPA", "DEC", texts.GetL_win("DefaultDecimalSeparator"), ".");
  n.ListSeparator = Read("SEPA", "LIS", texts.GetL_win("DefaultListSeparator"), ",");
  const bool reversed = platform::GetSetting("INTERV", "LEFT_OPEN", "(") == "]";
  n.IntervalOpenLeft = reversed ? "]" : "(";
  n.IntervalOpenRight = reversed ? "[" : ")";
  n.StdDevSymbol = Read("STAT", "StDesv", "&sigma", "&sigma");
  n.AbsFreqSymbol = Read("STAT", "Abfreq", "n", "n");
  n.SciNotationSign = Read("SCIENT", "NOTAT", "×10", "×10");
  n.ProductSign = Read("PRODUCTO", "PRIMARY", "×", "×");
  n.DivisionSign = Read("DIVISION", "PRIMARY", "÷", "÷");
  n.CurrencySymbol = platform::GetSetting("CURRENCY", "SYMBOL", texts.GetL_win("DefaultCurrencySYMBOL"));
  n.CurrencyNameSingular = platform::GetSetting("CURRENCY", "NOMSIN", texts.GetL_win("DefaultCurrencyNameS"));
  n.CurrencyNamePlural = platform::GetSetting("CURRENCY", "NOMPLU", texts.GetL_win("DefaultCurrencyNameP"));

  // Mirror signs: object, image, focus, radius; lens signs: object, image,
  // radius, focus (elements 1 to 4).
  struct Sign {
    const char* key;
    size_t mirror, lens;
  };
  NotationStrings defaults;
  SetNotationDefaults(defaults);
  static const Sign signs[] = {{"POS_OBJ", 1, 1}, {"POS_IMG", 2, 2}, {"POS_FOC", 3, 4}, {"POS_RAD", 4, 3}};
  for (const Sign& s : signs) {
    n.OpticsSignMirror[s.mirror] = ReadSign("OPT_GEO_ESP", s.key, std::string("GeomeOptiMirrol_") + s.key, texts,
                                            defaults.OpticsSignMirror[s.mirror]);
    n.OpticsSignLens[s.lens] =
        ReadSign("OPT_GEO_LEN", s.key, std::string("GeomeOptiLen_") + s.key, texts, defaults.OpticsSignLens[s.lens]);
  }
}
