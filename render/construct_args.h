// Small parsers shared by the line layout and the construct drawers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"

// What the error marking holds between its tags: a red "*ERROR*".
inline constexpr std::string_view kErrorMarkingInner = "&FC=Rojo:*ERROR*&FC=Negro:";

// The error marking that stands in for a construct that cannot be drawn:
// openTag, a red "*ERROR*", closeTag.
std::string ErrorMarking(std::string_view openTag, std::string_view closeTag);

// A construct found in a text by FindConstructEnd. Views of the searched
// text, which must outlive them: nested constructs are cut out of their
// owner's text, never copied.
struct ConstructPart {
  bool found = false;
  // The part from the openTag through the closeTag that matches it; empty
  // when there is none.
  std::string_view whole;
  // What lies between the two tags; kErrorMarkingInner when there is none.
  std::string_view inner;
  // The length of the part, or of the error marking that stands in for it.
  size_t size = 0;
};

// The part of text from the first openTag through the closeTag that matches it
// (nesting counted for this pair of tags only); when there is none, the error
// marking stands in for it.
ConstructPart FindConstructEnd(std::string_view text, std::string_view openTag, std::string_view closeTag);

// The part FindConstructEnd gives for a construct found as `whole`, and for
// one not found.
ConstructPart FoundPart(std::string_view whole, std::string_view openTag, std::string_view closeTag);
ConstructPart MissingPart(std::string_view openTag, std::string_view closeTag);

// Where the part that FindConstructEnd finds lies: bytes [Start, End) of the text.
struct ConstructSpan {
  size_t Start = 0, End = 0;
};

// The search of FindConstructEnd in any text that finds a tag from a byte on
// as std::string_view does (a text held in pieces); nothing when there is no
// such part.
template <class Text>
std::optional<ConstructSpan> MatchConstruct(const Text& text, std::string_view openTag, std::string_view closeTag) {
  constexpr size_t npos = std::string_view::npos;
  const size_t start = text.find(openTag, 0);
  if (start == npos || openTag.empty() || closeTag.empty() || text.find(closeTag, 0) == npos) return std::nullopt;
  int depth = 1;
  size_t from = start + openTag.size();
  // Each tag is searched for again only once the walk has passed the one
  // found, so that deeply nested text is read once, not once per level.
  size_t closePos = 0, openPos = 0;
  bool closeKnown = false, openKnown = false;
  while (true) {
    if (!closeKnown || closePos < from) closePos = text.find(closeTag, from);
    closeKnown = true;
    if (closePos == npos) return std::nullopt;
    if (!openKnown || (openPos != npos && openPos < from)) openPos = text.find(openTag, from);
    openKnown = true;
    if (openPos != npos && openPos < closePos) {
      ++depth;
      from = openPos + openTag.size();
      continue;
    }
    if (--depth == 0) return ConstructSpan{start, closePos + closeTag.size()};
    from = closePos + closeTag.size();
  }
}

// Colour of "&FC=", "&BC=", "&LC=": "r;g;b", a whole number, or a colour name.
platform::Colour ParseColour(std::string_view text);

// "REC,20,5.5" into a name and two numbers.
void ParseNameArgs(std::string_view text, std::string& name, double& a, double& b);

// The decimal number a text begins with ("." as decimal point, whatever the
// locale), as txt::Val reads it: leading blanks, an optional sign, digits
// with at most one point and an optional exponent; 0 when there is none.
double ReadMarkupNumber(std::string_view text);

// The characters of s without its first `front` and last `back` bytes (a view
// of s); empty when s is too short.
std::string_view CutEnds(std::string_view s, size_t front, size_t back);

// s without the spaces at either end (a view of s).
std::string_view TrimSpaces(std::string_view s);

// s from its character number `start` (1 for the first) on, counting UTF-8
// characters as txt::Mid does (a view of s).
std::string_view FromChar(std::string_view s, size_t start);

// v limited to [lo, hi]; a value that is not finite gives lo.
double Clamp(double v, double lo, double hi);
