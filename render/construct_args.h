// Small parsers shared by the line layout and the construct drawers.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

// The part of text from the first openTag through the closeTag that matches it
// (nesting counted for this pair of tags only); when there is none, the error
// marking: openTag, a red "*ERROR*", closeTag.
std::string FindConstructEnd(std::string_view text, std::string_view openTag, std::string_view closeTag);

// The error marking that stands in for a construct that cannot be drawn.
std::string ErrorMarking(std::string_view openTag, std::string_view closeTag);

// Colour of "&FC=", "&BC=", "&LC=": "r;g;b", a whole number, or a colour name.
platform::Colour ParseColour(std::string_view text);

// "REC,20,5.5" into a name and two numbers.
void ParseNameArgs(std::string_view text, std::string& name, double& a, double& b);

// The decimal number a text begins with ("." as decimal point, whatever the
// locale), as txt::Val reads it: leading blanks, an optional sign, digits
// with at most one point and an optional exponent; 0 when there is none.
double ReadMarkupNumber(std::string_view text);

// The characters of s without its first `front` and last `back` bytes; empty
// when s is too short.
std::string CutEnds(std::string_view s, size_t front, size_t back);

// v limited to [lo, hi]; a value that is not finite gives lo.
double Clamp(double v, double lo, double hi);
