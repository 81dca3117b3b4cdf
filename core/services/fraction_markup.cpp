#include "core/services/fraction_markup.h"

#include <cmath>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/markup_text.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/services/number_theory.h"
#include "core/services/real_fractions.h"
#include "core/text/text_util.h"

namespace {

std::string Fraction(const std::string& top, const std::string& bottom) {
  return "#COC(" + top + "#N)(" + bottom + "#COC)";
}

// The square root of v when v is a perfect square, otherwise -1.
double WholeRoot(double v) {
  return IsPerfectSquare(v) ? static_cast<double>(IntegerSqrt(static_cast<std::int64_t>(v))) : -1;
}

// Whether an exact form's value is X itself and not merely close to it. The
// fractions found for X, X / pi and X squared need only come within a millionth,
// and many numbers that have no exact form lie that close to a small fraction
// (the argument of 6 + 17i is within 6e-7 of 49 pi / 125). A value that is
// exact reaches X as a double only rounding errors away.
bool IsExactly(double form, double X) { return std::fabs(form - X) <= 1e-12 * std::fmax(1.0, X); }

}  // namespace

std::string FractionMarkup(double numerator, double denominator, bool inlineForm) {
  const double g = RealGcd(numerator, denominator);
  double n = CheckedDiv(numerator, g);
  double d = denominator / g;
  if (d < 0) n = -n, d = -d;
  if (n == 0) d = 1;
  if (d == 1) return NumberMarkup(n);
  if (inlineForm) return NumberMarkup(n) + "/" + NumberMarkup(d);
  return Fraction(NumberMarkup(n) + (n < 0 ? "  " : ""), NumberMarkup(d));
}

std::string RootFractionMarkup(double a, double r, double d) {
  const double product = a * d;
  const int s = (product > 0) - (product < 0);
  double R = std::fabs(r);
  const double k = Int(std::sqrt(R) + 0.1);
  if (k * k == R) return FractionMarkup(a * std::sqrt(R), d, false);

  const double g = RealGcd(std::fabs(a), std::fabs(d));
  const double A = CheckedDiv(std::fabs(a), g);
  double D = CheckedDiv(std::fabs(d), g);
  // Square factors of the radicand that cancel against the denominator. The
  // test reads both as whole numbers; a radicand that reads as 0 ends it, so
  // the loop always ends.
  for (std::int64_t f = 2; f <= 31; ++f) {
    for (;;) {
      const std::int64_t radicand = RoundToWhole(R);
      if (radicand == 0 || radicand % (f * f) != 0 || RoundToWhole(D) % f != 0) break;
      R /= static_cast<double>(f * f);
      D /= static_cast<double>(f);
    }
  }
  std::string text = (A == 1 ? "" : NumberMarkup(A)) + "#SQR(" + DecimalCodes(StandardNumberText(R)) + "#SQR)";
  if (D != 1) text = Fraction(text, NumberMarkup(D));
  if (A == 0) text = "0";
  if (s < 0) text = "-_ " + text;
  return text;
}

std::string SimplifiedRootMarkup(double a, double r) {
  if (!IsWhole(r) || r < 0 || r >= 9007199254740992.0)
    throw GeneratorFailure(failure::kInvalidArgument, "Square root of a number that is not whole and positive");
  auto R = static_cast<std::int64_t>(r);
  std::int64_t outside = 1;
  for (std::int64_t f = 2; f <= R / f; ++f)
    while (R % (f * f) == 0) {
      R /= f * f;
      outside *= f;
    }
  return RootFractionMarkup(a * static_cast<double>(outside), static_cast<double>(R), 1);
}

std::string ExactValueMarkup(double x) {
  const double X = std::fabs(x);
  std::string S = StandardNumberText(X);
  if (S[0] == '.') S.insert(0, "0");
  std::string T;
  if (!IsWhole(X) && X < 1e14) {
    double n0 = 0, d0 = 1, np = 0, dp = 1, ns = 0, ds = 1;
    ApproximateFraction(X, n0, d0);
    ApproximateFraction(X / Ctx().Pi, np, dp);
    ApproximateFraction(X * X, ns, ds);
    const double rootNs = WholeRoot(ns), rootDs = WholeRoot(ds);
    const bool piExact = IsExactly(np * Ctx().Pi / dp, X);
    const bool rootExact = IsExactly(std::sqrt(ns / ds), X);
    const bool fractionExact = IsExactly(n0 / d0, X);
    if (np + dp < 180 && IsWhole(np) && np != 0 && piExact) {
      S = (np == 1 ? "" : StandardNumberText(np)) + "&pi";
      T = dp == 1 ? "" : StandardNumberText(dp);
    } else if (IsWhole(ns) && ns != 0 && ns + ds < 5000 && !(rootNs >= 0 && rootDs >= 0) && rootExact) {
      if (rootDs >= 0) {
        S = "#SQR(" + StandardNumberText(ns) + "#SQR)";
        T = ds == 1 ? "" : StandardNumberText(rootDs);
      } else {
        // sqrt(ns/ds) = sqrt(ns*ds)/ds, with square factors of ds taken out once each.
        double R = ds, Q = ds;
        for (int f = 2; f <= 60; ++f) {
          if (IsWhole(R / (f * f)) && IsWhole(Q / f)) {
            R /= f * f;
            Q /= f;
          }
        }
        if (rootNs >= 0) S = (ns == 1 ? "" : StandardNumberText(rootNs)) + "#SQR(" + StandardNumberText(R) + "#SQR)";
        else S = "#SQR(" + StandardNumberText(R * ns) + "#SQR)";
        T = Q == 1 ? "" : StandardNumberText(Q);
      }
    } else if (fractionExact) {
      S = NumberMarkup(n0);
      T = d0 == 1 ? "" : NumberMarkup(d0);
    }
  }
  std::string text = x == 0 ? "0" : (T.empty() ? S : Fraction(S, T));
  // A value left in decimals, or one too large for plain digits: five significant figures.
  if (txt::Contains(text, ".") || txt::Contains(text, "E")) return SignificantMarkup(x, 5);
  if (x < 0) text.insert(0, "-");
  return text;
}
