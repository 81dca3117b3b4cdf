/*
 * Parses the arguments of markup constructs: the tag matching builds ConstructPart views over the
 * caller's text, and the colour and name readers turn argument text into numbers through
 * ReadMarkupNumber and Clamp.
 */
#include "render/construct_args.h"

#include <cmath>

#include "core/text/text_util.h"
#include "platform/utf8.h"

std::string ErrorMarking(std::string_view openTag, std::string_view closeTag) {
  std::string s(openTag);
  s += kErrorMarkingInner;
  s += closeTag;
  return s;
}

ConstructPart FoundPart(std::string_view whole, std::string_view openTag, std::string_view closeTag) {
  return {true, whole, whole.substr(openTag.size(), whole.size() - openTag.size() - closeTag.size()), whole.size()};
}

ConstructPart MissingPart(std::string_view openTag, std::string_view closeTag) {
  // The size equals the length of what ErrorMarking(openTag, closeTag) returns.
  return {false, {}, kErrorMarkingInner, openTag.size() + kErrorMarkingInner.size() + closeTag.size()};
}

ConstructPart FindConstructEnd(std::string_view text, std::string_view openTag, std::string_view closeTag) {
  const std::optional<ConstructSpan> span = MatchConstruct(text, openTag, closeTag);
  if (!span) return MissingPart(openTag, closeTag);
  return FoundPart(text.substr(span->Start, span->End - span->Start), openTag, closeTag);
}

double ReadMarkupNumber(std::string_view s) { return txt::Val(s); }

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view FromChar(std::string_view s, size_t start) {
  size_t i = 0;
  // Steps over start - 1 characters: "añb" from 3 skips "a" and the two bytes of "ñ", leaving "b".
  // A start of 0 or 1 gives all of s, and a start past the end gives an empty view.
  for (size_t n = 1; n < start && i < s.size(); ++n) platform::DecodeUtf8At(s, i);
  return s.substr(i);
}

double Clamp(double v, double lo, double hi) {
  // Infinities give lo too, not hi.
  if (!std::isfinite(v)) return lo;
  return v < lo ? lo : (v > hi ? hi : v);
}

std::string_view CutEnds(std::string_view s, size_t front, size_t back) {
  if (s.size() < front + back) return {};
  return s.substr(front, s.size() - front - back);
}

namespace {

long Component(std::string_view s) {
  // The first clamp keeps the number within the range of long before rounding; after that, "300"
  // gives 255 and "-5" gives 0.
  return static_cast<long>(Clamp(static_cast<double>(txt::RoundToLong(Clamp(ReadMarkupNumber(s), -1, 1e6))), 0, 255));
}

struct NamedColour {
  const char* name;
  int r, g, b;
};

constexpr NamedColour kNames[] = {
    {"BLACK", 0, 0, 0},         {"NEGRO", 0, 0, 0},         {"BLUE", 0, 0, 255},        {"AZUL", 0, 0, 255},
    {"CYAN", 0, 255, 255},      {"CIAN", 0, 255, 255},      {"GREEN", 0, 255, 0},       {"VERDE", 0, 255, 0},
    {"MAGENTA", 255, 0, 255},   {"PINK", 255, 128, 255},    {"ROSA", 255, 128, 255},    {"FUCSIA", 255, 128, 255},
    {"VIOLETA", 128, 0, 255},   {"RED", 255, 0, 0},         {"ROJO", 255, 0, 0},        {"WHITE", 255, 255, 255},
    {"BLANCO", 255, 255, 255},  {"YELLOW", 255, 255, 0},    {"AMARILLO", 255, 255, 0},  {"BROWN", 128, 64, 0},
    {"MARRON", 128, 64, 0},     {"CANELO", 128, 64, 0},     {"GREY", 192, 192, 192},    {"GRIS", 192, 192, 192},
    {"ORANGE", 255, 128, 0},    {"NARANJA", 255, 128, 0},   {"NARANJADO", 255, 128, 0},
};

}  // namespace

platform::Colour ParseColour(std::string_view text) {
  const std::string s = txt::Trim(text);
  const size_t semi = s.find(';');
  if (semi != std::string::npos) {
    const long red = Component(s);
    const long green = Component(std::string_view(s).substr(semi + 1));
    const size_t semi2 = s.find(';', semi + 1);
    // Each part is read by the number it begins with; with only one ';', blue repeats green, so
    // "255;128" gives Rgb(255, 128, 128).
    const long blue = semi2 == std::string::npos ? green : Component(std::string_view(s).substr(semi2 + 1));
    return platform::Rgb(red, green, blue);
  }
  // Only a leading digit takes this path, so "-5" or ".5" falls through to the names, matches none
  // and gives 0.
  if (!s.empty() && s[0] >= '0' && s[0] <= '9')
    return static_cast<platform::Colour>(txt::RoundToLong(Clamp(ReadMarkupNumber(s), 0, 16777215)));
  const std::string upper = txt::Upper(s);
  // A name must match whole after upper-casing, so "rojo" and "Rojo" both give Rgb(255, 0, 0).
  for (const NamedColour& c : kNames)
    if (upper == c.name) return platform::Rgb(c.r, c.g, c.b);
  return 0;
}

void ParseNameArgs(std::string_view text, std::string& name, double& a, double& b) {
  const std::string s = txt::Trim(text);
  const size_t comma = s.find(',');
  name = s.substr(0, comma);
  a = b = 0;
  // Without a comma both numbers stay 0; "SEG,3" gives a = 3 and b = 0, since the second number is
  // looked for only after a comma in the rest.
  if (comma == std::string::npos) return;
  const std::string_view rest = std::string_view(s).substr(comma + 1);
  a = ReadMarkupNumber(rest);
  const size_t comma2 = rest.find(',');
  if (comma2 != std::string_view::npos) b = ReadMarkupNumber(rest.substr(comma2 + 1));
}
