// An independent reading of the arithmetic that generated markup shows: a
// module's maths checks read the answers back through it instead of calling
// the code that wrote them.
#pragma once

#include <complex>
#include <map>
#include <string>

#include "core/services/exact_integers.h"

namespace gen_test {

// The markup of an arithmetic expression turned into plain text: fractions
// "((n)/(d))", products "*", quotients "/", bracket constructs "(" ")", negative
// exponents "^(-m)", decimal points "."; style codes and number-group gaps removed.
std::string PlainArithmetic(const std::string& markup);

// The exact value of a plain arithmetic text (+ - * / ^, brackets, decimals).
// Throws std::runtime_error on a text it cannot read.
Rational Evaluate(const std::string& plain);

// The value of a markup expression.
inline Rational ValueOf(const std::string& markup) { return Evaluate(PlainArithmetic(markup)); }

// The complex value of a markup expression: binomial forms (an italic i),
// polar forms (a modulus with the argument in degrees or radians below it),
// square roots, stacked fractions, powers, products written side by side,
// and single-letter variables (italic) given their values.
using Complex = std::complex<double>;
Complex ComplexValueOf(const std::string& markup, const std::map<char, Complex>& variables = {});

// The real value of a markup expression with powers and roots as well:
// power constructs (an empty exponent is 1), exponents of two one-character
// scripts ("^1^2"), n-th roots (nested too), square brackets, the middle dot
// and the division sign; variables as for ComplexValueOf.
double RealValueOf(const std::string& markup, const std::map<char, Complex>& variables = {});

// The number at the start of a markup text, before its unit ("& m/s", " m", "°"):
// "1&.5&E-7& C" is 1.5e-7, "12_ 345& m" is 12345, "-2&.5" is -2.5.
double NumberValue(const std::string& markup);

// An amount written in degrees (or hours), minutes and seconds, in seconds.
double SexagesimalSeconds(const std::string& markup);

}  // namespace gen_test
