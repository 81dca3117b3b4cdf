#include "render/notation_codes.h"

#include <array>
#include <bitset>
#include <numeric>
#include <string_view>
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

using Code = std::pair<std::string_view, const std::string*>;

// The codes and their values, in the order they are replaced: values put in
// by one code are searched by the later ones.
std::array<Code, 13> Codes(const RenderEnv& env) {
  const NotationStrings& n = env.Notation;
  return {{
      {"&.", &n.DecimalMark},        {"&,", &n.ListSeparator},        {"&\xC2\xB7", &n.ProductSign},
      {"&:", &n.DivisionSign},       {"&(", &n.IntervalOpenLeft},     {"&)", &n.IntervalOpenRight},
      {"&FA", &n.AbsFreqSymbol},     {"&DT", &n.StdDevSymbol},        {"&SM", &n.CurrencySymbol},
      {"&NSM", &n.CurrencyNameSingular}, {"&NPM", &n.CurrencyNamePlural}, {"&sen", &env.SineNameText},
      {"&and", &env.AndWordText},
  }};
}

// `text` with every `code` replaced by `value`, as ReplaceAll does, and
// `from` (as long as `text`; empty: each byte stands where it is) kept for
// the result: the value's bytes come from the code's first byte.
std::string ReplaceKeepingPlaces(const std::string& text, std::string_view code, const std::string& value,
                                 std::vector<size_t>& from) {
  if (from.empty()) {
    from.resize(text.size());
    std::iota(from.begin(), from.end(), size_t{0});
  }
  std::string out;
  std::vector<size_t> outFrom;
  out.reserve(text.size());
  outFrom.reserve(text.size());
  size_t done = 0;
  for (size_t hit = text.find(code); hit != std::string::npos; hit = text.find(code, done)) {
    out.append(text, done, hit - done);
    outFrom.insert(outFrom.end(), from.begin() + static_cast<std::ptrdiff_t>(done),
                   from.begin() + static_cast<std::ptrdiff_t>(hit));
    out += value;
    outFrom.insert(outFrom.end(), value.size(), from[hit]);
    done = hit + code.size();
  }
  out.append(text, done);
  outFrom.insert(outFrom.end(), from.begin() + static_cast<std::ptrdiff_t>(done), from.end());
  from = std::move(outFrom);
  return out;
}

// The translation, with the places of its bytes in `line` when `from` is given.
std::string Translate(const std::string& line, const RenderEnv& env, std::vector<size_t>* from) {
  if (from) from->clear();
  if (line.find('&') == std::string::npos) return line;
  std::string out = line;
  // The characters that follow an "&" in the text: a code whose second
  // character is not among them cannot be there. Found again after every
  // replacement, as a value put in may hold an "&".
  std::bitset<256> afterAmpersand = CharactersAfterAmpersand(out);
  for (const auto& [code, value] : Codes(env)) {
    if (!afterAmpersand[static_cast<unsigned char>(code[1])] || out.find(code) == std::string::npos) continue;
    out = from ? ReplaceKeepingPlaces(out, code, *value, *from) : txt::ReplaceAll(out, code, *value);
    afterAmpersand = CharactersAfterAmpersand(out);
  }
  return out;
}

}  // namespace

std::string TranslateNotationCodes(const std::string& line, const RenderEnv& env) { return Translate(line, env, nullptr); }

std::string TranslateNotationCodes(const std::string& line, const RenderEnv& env, std::vector<size_t>& from) {
  return Translate(line, env, &from);
}
