// The constructs of calculus markup (e to a power is `Exp` in markup.h), beside the vocabulary of markup.h: they
// return balanced markup in the same way.
//
//   using namespace kit::markup;
//   Integral(Fraction(Italic("dx"), "1 + " + Italic("x") + "^2")) + " = arctan_ " + Italic("x")
#pragma once

#include <string>

namespace kit::markup {

// The integral sign before its integrand, the integrand holding its own
// differential: "#INT(" integrand "#INT)".
std::string Integral(const std::string& integrand);

// An absolute value between bars that grow with what they hold.
std::string AbsoluteValue(const std::string& text);

}  // namespace kit::markup
