/*
 * Random whole-number draws, coordinate and named-point markup, parameter letters, whole-length
 * tests and the angle of two vectors, shared by the plane geometry generators. The draws go
 * through RandomInRange with step 1, and the length tests through the integer square root of x² +
 * y². The angle gives exact answers for parallel vectors before converting to degrees.
 */
#include "generators/kit/numbers.h"
#include "generators/roviv/ga2/ga2_markup.h"

#include <cmath>
#include <cstdint>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/exact_integers.h"
#include "core/services/random_values.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"

namespace ga2 {

double Whole(double minimum, double maximum) { return RandomInRange(minimum, maximum, 1, false); }
double NonZero(double minimum, double maximum) { return RandomInRange(minimum, maximum, 1, true); }

std::string Coordinates(double x, double y) { return "(" + kit::Number(x) + ",& & " + kit::Number(y) + ")"; }

std::string NamedPoint(const std::string& name, double x, double y) {
  return kit::markup::Italic(name) + Coordinates(x, y);
}

std::string ParameterLetter(const std::string& alphabet) {
  const auto n = static_cast<double>(alphabet.size());
  // NonZero(1, n) gives 1 to n, so the index runs from 0 to n - 1; "hkmnpqrw" has n = 8.
  const auto i = static_cast<std::size_t>(NonZero(1, n)) - 1;
  return kit::markup::Italic(alphabet.substr(i, 1));
}

std::string OtherParameterLetter(const std::string& alphabet, const std::string& taken) {
  std::string letter;
  kit::RedrawUntil([&] {
    letter = ParameterLetter(alphabet);
    return letter != taken;
  });
  return letter;
}

bool WholeLength(double x, double y) {
  // x² + y² is truncated to a 64-bit integer, so (3, 4) gives 25, a perfect square, and true.
  return IsPerfectSquare(static_cast<std::int64_t>(x * x + y * y));
}

double LengthFloor(double x, double y) {
  return static_cast<double>(IntegerSqrt(static_cast<std::int64_t>(x * x + y * y)));
}

std::string VectorBrackets(const std::string& text) {
  if (text.find("#COC") != std::string::npos) return kit::markup::Brackets(text);
  return "(" + text + ")";
}

std::string AngleMarkup(Pt v, Pt w, bool acute) {
  double cosine = Dot(v, w) / std::sqrt(Dot(v, v)) / std::sqrt(Dot(w, w));
  // A zero cross product sets the cosine to exactly ±1 by the dot product's sign. For example, (1,
  // 0) and (-2, 0) give 180°, or 0° when acute is asked.
  if (v.x * w.y == v.y * w.x) cosine = Dot(v, w) > 0 ? 1 : -1;
  if (acute) cosine = std::fabs(cosine);
  return DegreesToDms(ArcCos(cosine) * 180 / Ctx().Pi);
}

std::string SolutionLine(const std::string& text) { return "&SP=10:" + text + "&LF"; }

}  // namespace ga2
