// Numbers in scientific notation and the items of the scientific-notation
// lists: each item built from its drawn numbers, so that the lists and the
// tests build them alike.
#pragma once

#include <string>

#include "generators/kit/exercise_list.h"

namespace nrp {

// The digits written as a mantissa (first digit, decimal mark, the rest)
// times ten to the exponent: "47", 6 gives "4&.7&E6".
std::string ScientificMarkup(const std::string& digits, int exponent);

// A product or quotient item of two factors a·10^ea and b·10^eb (two-digit
// a, b): kind 1 asks for the product, kind 2 divides the product by the
// second factor. The product's digits lose one trailing zero.
kit::ListItem ScientificTwoFactors(int kind, int a, int b, int ea, int eb);

// Three factors a, b, c (times 10^ea, 10^eb, 10^ec): kind 3 their product,
// kind 4 the product divided by the third and second factors. The product's
// digits lose their trailing zeros down to two digits.
kit::ListItem ScientificThreeFactors(int kind, int a, int b, int c, int ea, int eb, int ec);

// The digits of a product as the items write them, and its exponent.
struct ScientificProduct {
  std::string Digits;
  int Exponent = 0;
};
ScientificProduct TwoFactorProduct(int a, int b, int ea, int eb);
ScientificProduct ThreeFactorProduct(int a, int b, int c, int ea, int eb, int ec);

}  // namespace nrp
