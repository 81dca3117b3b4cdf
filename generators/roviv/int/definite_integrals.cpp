// Lists of definite integrals in eleven families taken in turn from the
// variant, each built so that its value is exact: a fraction, a multiple of
// π, or an expression in e.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/integral_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;

namespace {

const std::string kPi = "&pi", kE = markup::Italic("e");

// Puts a3 on v³ down to a0 on the constant, with the leading slot of PolynomialMarkup left at
// zero.
std::string Poly(double a3, double a2, double a1, double a0, const std::string& v) {
  return PolynomialMarkup(0, a3, a2, a1, a0, v);
}
std::string Stacked(double p, double q) { return FractionMarkup(p, q, false); }

// The whole number nearest to the root of n, halves rounded up (n ≥ 0).
std::int64_t RoundedSqrt(std::int64_t n) {
  // r is IntegerSqrt(n), and n − r² > r means √n lies past r + 1/2. For n = 12, r = 3 and 3 > 3
  // fails, so the result is 3. For n = 13, 4 > 3 holds, so the result is 4.
  const std::int64_t r = IntegerSqrt(n);
  return n - r * r > r ? r + 1 : r;
}

// The whole cube root of n ≥ 0, or -1 when n is not a cube.
std::int64_t WholeCubeRoot(std::int64_t n) {
  // Counts c up while c³ ≤ n: 27 gives 3, 20 gives −1 and 0 gives 0.
  for (std::int64_t c = 0; c * c * c <= n; ++c)
    if (c * c * c == n) return c;
  return -1;
}

// The arcsine of v as π/2 minus the arccosine.
double ArcSin(double v) { return std::acos(-1.0) / 2 - ArcCos(v); }

}  // namespace

// Consecutive items take consecutive families, with the variant moving the start: variant 3 gives
// family 4 to item 0 and family 1 to item 8.
int DefiniteFamilyFor(int variant, int item) { return (item + variant) % 11 + 1; }

// Besides testing, family 9 stores S in v and family 11 stores S and C. DefiniteItem reads them,
// so this must run first for those families.
bool DefiniteNumbersAllowed(int family, DefiniteNumbers& v) {
  switch (family) {
    case 5:
      // The redraw loop of family 5 may run out of tries with the limits still out of order.
      return v.Lo < v.Hi;
    case 6:
      // Keeps the answer's numerator a h³ below 800 and its denominator 3b(h³ + b) below 200.
      return v.A * v.H * v.H * v.H < 800 && 3 * v.B * (v.H * v.H * v.H + v.B) < 200;
    case 7: {
      const double pi = std::acos(-1.0);
      // Holds exactly when a²π² − 4b², the numerator of family 7's answer, is positive.
      return 4 * v.B * v.B < v.A * v.A * pi * pi;
    }
    case 8:
      return v.A != 3;
    case 9: {
      // s is the root of the difference b² − a h², rounded; the family keeps
      // the numbers whose sum a h² + b² is its square.
      const auto a = static_cast<std::int64_t>(v.A), b = static_cast<std::int64_t>(v.B),
                 h = static_cast<std::int64_t>(v.H);
      const std::int64_t s = RoundedSqrt(std::llabs(b * b - a * h * h));
      v.S = static_cast<double>(s);
      // For a = 6, b = 1, h = 2, the difference 23 rounds to s = 5 and the sum 25 is 5². The draw
      // is kept, and its answer is (125 − 1)/18.
      return a * h * h + b * b == s * s;
    }
    case 11: {
      const auto ha = static_cast<std::int64_t>(v.H * v.A), hb = static_cast<std::int64_t>(v.H * v.B);
      // √(a x) and ∛(b x) integrate to (2/3)s h and (3/4)c h at the upper limit h only when h a =
      // s² and h b = c³ are whole powers.
      if (!IsPerfectSquare(ha)) return false;
      const std::int64_t c = WholeCubeRoot(hb);
      if (c < 0) return false;
      const std::int64_t s = IntegerSqrt(ha);
      v.S = static_cast<double>(s);
      v.C = static_cast<double>(c);
      // Bounds the numerator of the answer. For a = 2, b = 4, h = 2: s = 2, c = 2 and 288 + 256 =
      // 544.
      return 9 * v.A * v.C * v.C * v.C * v.C + 8 * v.B * v.S * v.S * v.S < 4000;
    }
    default:
      return true;
  }
}

IntegralItem DefiniteItem(int family, const DefiniteNumbers& v) {
  const std::string x = X(), dx = "_ " + markup::Italic("dx");
  const double a = v.A, b = v.B, c = v.C, h = v.H, k = v.K, m = v.M;
  // The lower limit stays 0 except in families 1, 3, 5 and 10.
  std::string integrand, lower = "0", upper, answer;
  switch (family) {
    case 1:
      integrand = "(" + Poly(0, c, -2 * a * c, c * (a * a + b), x) + ")";
      lower = Number(v.Lo);
      upper = Number(v.Hi);
      // Six times ∫c(x² − 2ax + a² + b)dx is 2c x³ − 6ac x² + 6c(a² + b)x, taken between Lo and
      // Hi, so the answer is that over 6.
      answer = Stacked(2 * c * (std::pow(v.Hi, 3) - std::pow(v.Lo, 3)) - 6 * a * c * (v.Hi * v.Hi - v.Lo * v.Lo) +
                           6 * c * (a * a + b) * (v.Hi - v.Lo),
                       6);
      break;
    case 2: {
      // The integral from 0 to 1 of k/(1 + x²) is kπ/4, reduced by the common factor with 4: k = 6
      // gives 3π/2.
      const double g = RealGcd(k, 4);
      integrand = markup::Fraction(Number(k), "1 + " + x + "^2");
      upper = "1";
      answer = LinearBinomialMarkup(1, k / g, 0, 4 / g, kPi, 1, false);
      break;
    }
    case 3:
      integrand = markup::Fraction(Number(k), Poly(0, 0, 1, m, x));
      // Between the limits 1 − m and e − m, x + m runs from 1 to e, so k ln(x + m) gives k.
      lower = Number(1 - m);
      upper = LinearBinomialMarkup(1, 1, -m, 1, kE, -1, false);
      answer = Number(k);
      break;
    case 4:
      integrand = (b != 1 ? Number(b) + "_ " : "") + "&sen_ " + Number(a) + x;
      upper = kPi + "/" + Number(a);
      // The integral from 0 to π/a of b sin(ax) is b·2/a.
      answer = Stacked(2 * b, a);
      break;
    case 5: {
      const double p = v.P, q = v.Q, r = v.R;
      integrand = "#COC(" + Number(r) + "#N)(#SQR(" + Number(p * p) + " - " + Poly(0, q * q, 0, 0, x) +
                  "#SQR)#COC)";
      lower = FractionMarkup(v.Lo * p, 2 * q, true);
      upper = FractionMarkup(v.Hi * p, 2 * q, true);
      // The arcsines of halves are whole sixths of π.
      const double pi = std::acos(-1.0), t = ArcSin(v.Hi / 2) - ArcSin(v.Lo / 2);
      // Lo and Hi lie in −2..2, so the arcsines of their halves are whole sixths of π, and the
      // rounding drops float error. For Lo = −1, Hi = 2, r = 3, q = 2: t = 2π/3, sixths = 4 and g
      // = 12, so the answer is π.
      const double sixths = std::floor(6 * t / pi + 0.5), g = RealGcd(r * sixths, 6 * q);
      answer = LinearBinomialMarkup(1, r * sixths / g, 0, 6 * q / g, kPi, 1, false);
      break;
    }
    case 6:
      integrand = markup::Fraction(Poly(0, a, 0, 0, x), "(" + Poly(1, 0, 0, b, x) + ")^2");
      upper = Number(h);
      answer = Stacked(a * h * h * h, 3 * b * (h * h * h + b));
      break;
    case 7: {
      const std::string top = txt::ReplaceAll(Poly(0, 0, b, 0, "$"), "$", "&sen^ " + x);
      const std::string bottom = Poly(0, 0, a, 0, x) + " + " + txt::ReplaceAll(Poly(0, 0, b, 0, "$"), "$", "cos^ " + x);
      integrand = markup::Fraction(Number(a) + " - " + top, "(" + bottom + ")^3");
      upper = kPi + "/2";
      // The answer is 1/(2b²) − 2/(a²π²) over one denominator, reduced by g: a = 2 and b = 1 give
      // g = 4 and (π² − 1)/(2π²).
      const double g = RealGcd(RealGcd(a * a, 4 * b * b), 2 * a * a * b * b);
      answer = "#COC(" + PolynomialMarkup(0, 0, a * a / g, 0, -4 * b * b / g, kPi) + "#N)(" +
               PolynomialMarkup(0, 0, 2 * a * a * b * b / g, 0, 0, kPi) + "#COC)";
      break;
    }
    case 8:
      integrand = x + "_ " + markup::Exp("_ " + Number(a) + " - " + x + "^2");
      upper = markup::SquareRoot(Number(a + 1));
      // e^a(1 − e^−(a+1))/2, written over 2e.
      answer = markup::Fraction(kE + "^" + Number(a + 1) + " - 1", "2" + kE);
      break;
    case 9:
      integrand = x + "_ " + markup::SquareRoot("_ " + Poly(0, a, 0, b * b, x));
      upper = Number(h);
      answer = Stacked(v.S * v.S * v.S - b * b * b, 3 * a);
      break;
    case 10:
      integrand = markup::SquareRoot("_ " + Poly(0, 0, 1, -a, x));
      lower = Number(a);
      upper = Number(a + b * b);
      // √(x − a) from a to a + b² integrates to (2/3)(b²)^(3/2) = 2b³/3.
      answer = Stacked(2 * b * b * b, 3);
      break;
    default: {
      const double s = v.S;
      integrand = markup::Brackets(markup::SquareRoot("_ " + Poly(0, 0, a, 0, x)) + " + #RAD(#RI(3#RI)" +
                                   Poly(0, 0, b, 0, x) + "#RAD)");
      upper = Number(h);
      // This is (2/3)s h + (3/4)c h, with h = s²/a = c³/b, put over 12ab. The example above gives
      // 544/96.
      answer = Stacked(9 * a * c * c * c * c + 8 * b * s * s * s, 12 * a * b);
      break;
    }
  }
  // A definite integral is a number (it may be negative), not an area: no units.
  return {DefiniteIntegralMarkup(integrand + dx, lower, upper), answer};
}

namespace {

DefiniteNumbers DrawDefiniteNumbers(int family) {
  DefiniteNumbers v;
  switch (family) {
    case 1:
      // c is 2 with chance 0.3. Lo runs −1..2, and Hi lies 2 to 4 above it.
      v.C = DrawAbove(0.7) ? 2 : 1;
      v.A = WholeInRange(1, 5);
      v.B = WholeInRange(1, 6);
      v.Lo = WholeInRange(1, 4) - 2;
      v.Hi = v.Lo + WholeInRange(2, 4);
      break;
    case 2:
      v.K = WholeInRange(1, 9);
      break;
    case 3:
      v.K = WholeInRange(1, 9);
      v.M = WholeInRange(1, 8) - 1;
      break;
    case 4:
      v.A = WholeInRange(2, 9);
      v.B = WholeInRange(1, 9);
      break;
    case 5:
      v.P = WholeInRange(1, 9);
      v.Q = WholeInRange(1, 9);
      v.R = WholeInRange(1, 9);
      // Only the limits are drawn again until the lower is below the upper.
      for (int tries = 0; tries < kItemDrawBound && !(v.Lo < v.Hi); ++tries) {
        // Limits in −2..2 keep Lo/2 and Hi/2 inside the domain of the arcsine.
        v.Lo = WholeInRange(1, 5) - 3;
        v.Hi = WholeInRange(1, 5) - 3;
      }
      break;
    case 6:
      v.A = WholeInRange(1, 9);
      v.B = WholeInRange(1, 8);
      v.H = WholeInRange(1, 5);
      break;
    case 7:
    case 10:
      v.A = WholeInRange(1, 9);
      v.B = WholeInRange(1, 9);
      break;
    case 8:
      v.A = WholeInRange(1, 7);
      break;
    default:  // 9 and 11
      v.A = WholeInRange(1, 9);
      v.B = WholeInRange(1, 9);
      v.H = WholeInRange(1, 9);
      break;
  }
  return v;
}

}  // namespace

void DefiniteIntegrals() {
  const std::string heading = ListHeading("HallarIntegrales_def");
  const int variant = Ctx().ProbVariant;
  // A family whose numbers fail its condition is drawn again whole (family 5
  // redraws its limits itself); the list bounds the attempts.
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    // The family follows the item index, so each redraw of an item stays in its family.
    const int family = DefiniteFamilyFor(variant, i);
    DefiniteNumbers v = DrawDefiniteNumbers(family);
    if (!DefiniteNumbersAllowed(family, v)) return std::nullopt;
    return AsListItem(DefiniteItem(family, v));
  });
  WriteList(heading, items, Columns({5, 37, 69}), Columns({10, 34, 58, 82}).AfterItalics());
}

}  // namespace intg
