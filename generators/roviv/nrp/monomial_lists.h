// Monomials in up to three letters: sums of like terms, products, quotients,
// powers, coefficient and degree; the common factor of a polynomial; and
// algebraic fractions in x. The items built from their numbers.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "generators/kit/exercise_list.h"

namespace nrp {

// The exponents of the three letters of a monomial.
using Shape = std::array<int, 3>;
// Three italic letters ("&+Ix&-I" ...).
using Letters = std::array<std::string, 3>;
Letters LettersXYZ();

// (a1/d1 S1) · (a2/d2 S2) and its product.
kit::ListItem MonomialProductItem(int a1, int d1, const Shape& s1, int a2, int d2, const Shape& s2,
                                  const Letters& letters, bool reorder1, bool reorder2);

// The product of (a1/d1 A) and (a2/d2 B) divided by (a1/d1 A), as a stacked
// fraction or with the division sign; the answer a2/d2 B.
kit::ListItem MonomialQuotientItem(int a1, int d1, const Shape& A, int a2, int d2, const Shape& B,
                                   const Letters& letters, bool divisionSign);

// (a/d S)^e, a/d reduced; nothing when |a|^e or d^e exceeds 500.
std::optional<kit::ListItem> MonomialPowerItem(int a, int d, const Shape& s, int e, const Letters& letters);

// c1 S1 + c2 S2 (+ c3 S3 when c3 is not 0) and its common factor taken out.
kit::ListItem CommonFactorItem(const std::array<int, 3>& c, const std::array<Shape, 3>& shapes, const Letters& letters);

// Algebraic fraction of form 1-4 with the number a, turned upside down or not.
kit::ListItem AlgebraicFractionItem(int form, int a, bool upsideDown);

}  // namespace nrp
