// An independent reading of the arithmetic that generated markup shows: a
// module's maths checks read the answers back through it instead of calling
// the code that wrote them.
#pragma once

#include <complex>
#include <map>
#include <optional>
#include <string>

#include "core/services/exact_integers.h"

namespace gen_test {

// The markup of an arithmetic expression turned into plain text: fractions
// "((n)/(d))", products "*", quotients "/", bracket constructs "(" ")", negative
// exponents "^(-m)", decimal points "."; style codes and number-group gaps removed.
std::string PlainArithmetic(const std::string& markup);

// The exact value of a plain arithmetic text (+ - * / ^, brackets, decimals,
// and "sqrt(" of a fraction of perfect squares). Throws std::runtime_error on
// a text it cannot read.
Rational Evaluate(const std::string& plain);

// The value of a markup expression.
inline Rational ValueOf(const std::string& markup) { return Evaluate(PlainArithmetic(markup)); }

// The complex value of a markup expression: binomial forms (an italic i),
// polar forms (a modulus with the argument in degrees or radians below it),
// square and cube roots, stacked fractions, powers (also "#POT(" and e to
// "#EXP("), products written side by side, the functions sin ("&sen"), cos,
// tan, ln and log (natural), the constants pi and e, and single-letter
// variables (italic) given their values. A value outside a function's real
// domain comes out complex (a root or logarithm of a negative number) or not
// finite (a division by zero).
using Complex = std::complex<double>;
Complex ComplexValueOf(const std::string& markup, const std::map<char, Complex>& variables = {});

// The real value of a markup expression with powers and roots as well:
// power constructs (an empty exponent is 1), exponents of two one-character
// scripts ("^1^2"), n-th roots (nested too), square brackets, the middle dot
// and the division sign; variables as for ComplexValueOf.
double PowerRootValueOf(const std::string& markup, const std::map<char, Complex>& variables = {});

// The value of a markup expression as a real function of its variables:
// nothing where a step leaves the real functions' domains (the root of a
// negative number, the logarithm of a number not above 0, a division by 0)
// or the value is not finite.
std::optional<double> RealValueOf(const std::string& markup, const std::map<char, Complex>& variables);

// The number at the start of a markup text, before its unit ("& m/s", " m", "°"):
// "1&.5&E-7& C" is 1.5e-7, "12_ 345& m" is 12345, "-2&.5" is -2.5.
double NumberValue(const std::string& markup);

// An amount written in degrees (or hours), minutes and seconds, in seconds.
double SexagesimalSeconds(const std::string& markup);

}  // namespace gen_test
