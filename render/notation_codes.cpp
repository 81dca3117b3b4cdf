#include "render/notation_codes.h"

#include <bitset>
#include <utility>

#include "core/text/text_util.h"
#include "render/render_env.h"

namespace {

std::bitset<256> CharactersAfterAmpersand(const std::string& text) {
  std::bitset<256> found;
  for (size_t at = text.find('&'); at != std::string::npos && at + 1 < text.size(); at = text.find('&', at + 1))
    found.set(static_cast<unsigned char>(text[at + 1]));
  return found;
}

}  // namespace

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
  // The characters that follow an "&" in the text: a code whose second
  // character is not among them cannot be there. Found again after every
  // replacement, as a value put in may hold an "&".
  std::bitset<256> afterAmpersand = CharactersAfterAmpersand(out);
  for (const auto& [code, value] : codes) {
    if (!afterAmpersand[static_cast<unsigned char>(code[1])] || out.find(code) == std::string::npos) continue;
    out = txt::ReplaceAll(out, code, *value);
    afterAmpersand = CharactersAfterAmpersand(out);
  }
  return out;
}
