#include "render/notation_codes.h"

#include <utility>

#include "core/text/text_util.h"
#include "render/render_env.h"

std::string TranslateNotationCodes(const std::string& line, const RenderEnv& env) {
  if (line.find('&') == std::string::npos) return line;
  const NotationStrings& n = env.Notation;
  // In this order: values put in by one code are searched by the later ones.
  const std::pair<const char*, const std::string*> codes[] = {
      {"&.", &n.DecimalMark},        {"&,", &n.ListSeparator},        {"&\xC2\xB7", &n.ProductSign},
      {"&:", &n.DivisionSign},       {"&(", &n.IntervalOpenLeft},     {"&)", &n.IntervalOpenRight},
      {"&FA", &n.AbsFreqSymbol},     {"&DT", &n.StdDevSymbol},        {"&SM", &n.CurrencySymbol},
      {"&NSM", &n.CurrencyNameSingular}, {"&NPM", &n.CurrencyNamePlural}, {"&sen", &env.SineNameText},
      {"&and", &env.AndWordText},
  };
  std::string out = line;
  for (const auto& [code, value] : codes)
    if (out.find(code) != std::string::npos) out = txt::ReplaceAll(out, code, *value);
  return out;
}
