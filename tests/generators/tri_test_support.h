// An independent reading of the trigonometric markup the trigonometry module
// prints: an expression with sine, cosine, tangent, secant, cosecant and
// cotangent of angles in degrees or radians, fractions, roots and powers,
// evaluated in floating point without the generators' code.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace tri_test {

// The markup as plain text: "sin", "π", "√(", "((n)/(d))", "*" for "·", the
// Greek angle names as "θ", "α", "β"; style codes and small blanks removed.
std::string Plain(const std::string& markup);

// Values of the angle names, in radians; a name without a value throws.
using Angles = std::map<std::string, long double>;

// The value of a plain expression. Degrees ("45°") are converted; "rad" reads as 1.
// Throws std::runtime_error on a text it cannot read.
long double Evaluate(const std::string& plain, const Angles& angles = {});

// The two sides of a plain equation "left = right".
std::pair<std::string, std::string> Sides(const std::string& plain);

}  // namespace tri_test
