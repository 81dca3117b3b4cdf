// Lists of linear first-order equations y' + p(x) y = q(x) in ten families,
// walked through in turn from the variant, each written with its general
// solution (fractions reduced). One derivative notation, y' or dy/dx, serves
// the whole list.
#include <cmath>
#include <optional>
#include <string>

#include "core/generation/problem_context.h"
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

// Builds the ten linear families. LinearEquations fixes one derivative notation for the whole
// list, takes each item's family from the variant and the item index, draws its numbers with
// DrawLinearNumbers and passes them to LinearItem. LinearItem writes the equation and the right
// side of the solution, reducing each fraction by a gcd of its coefficients. It fills the "SEN"
// and "COS" placeholders with the sine and cosine only at the end, after the coefficient markup
// has been written.
const std::string kY = markup::Italic("y"), kC = markup::Italic("C");

std::string Mono(double c, const std::string& v) { return PolynomialMarkup(0, 0, 0, c, 0, v); }
// k a/d v, the variable term first, a fraction only when d does not reduce to 1.
std::string Binomial(double a, double b, double d, const std::string& v) {
  return LinearBinomialMarkup(1, a, b, d, v, -1, false);
}
// " + |b| y" or " - |b| y".
std::string PlusY(double b) { return (b < 0 ? " - " : " + ") + Mono(std::fabs(b), kY); }
std::string Exponential(double b) { return markup::Exp("_ " + Mono(b, X())); }

// A whole number from lo to hi, negative with the chance 0.3.
double Signed(double lo, double hi) {
  const double v = WholeInRange(lo, hi);
  return DrawAbove(0.7) ? -v : v;
}

}  // namespace

const std::string kPrimeNotation = markup::Italic("y") + "_ '";
const std::string kLeibnizNotation = markup::Fraction(markup::Italic("dy"), markup::Italic("dx"));

// Items step through the families in turn: variant 7 gives item 5 the family 2.
int LinearFamilyFor(int variant, int item) { return (variant + item) % 10; }

IntegralItem LinearItem(int family, const LinearNumbers& v, const std::string& derivative) {
  const std::string x = X(), y = kY, d = derivative;
  // k is A again; families 1, 4 and 5 read it under that name.
  const double a = v.A, b = v.B, c = v.C, k = v.A;
  std::string equation, solution;
  std::string sine, cosine;
  switch (family) {
    case 0: {
      const double g = RealGcd(a, b * b);
      equation = d + " = " + Mono(a, x) + PlusY(b);
      // The solution is y = −(a/b) x − a/b² + C e^(b x), both terms over b² and reduced by gcd(a,
      // b²). For a = 2, b = −2, g is 2 and the result is (2 x − 1)/2. Since b is never 0, b² stays
      // positive.
      solution = Binomial(-a * b / g, -a / g, b * b / g, x) + " + " + kC + "·" + Exponential(b);
      break;
    }
    case 1: {
      const double g = RealGcd(k, 3);
      equation = d + " = " + Mono(k, x) + " - " + markup::Fraction(y, x);
      // The solution comes from (x y)' = k x², giving y = k x²/3 + C/x.
      solution = Binomial(k / g, 0, 3 / g, markup::Italic("x") + "^2") + " + " + markup::Fraction(kC, x);
      break;
    }
    case 2:
    case 3: {
      sine = "&sen_ " + Mono(a, x);
      cosine = "cos_ " + Mono(a, x);
      // s = a² + b² is at least 2, since both numbers are drawn nonzero. The sine and cosine
      // coefficients are reduced separately: a = b = 1 gives −1/2 for each in family 2.
      const double s = a * a + b * b, g1 = RealGcd(b, s), g2 = RealGcd(a, s);
      if (family == 2) {
        equation = d + " = " + sine + PlusY(b);
        solution = Binomial(-b / g1, 0, s / g1, "SEN") + " - " + Binomial(a / g2, 0, s / g2, "COS") + " + " + kC +
                   "·" + markup::Exp("_ " + Binomial(b, 0, 1, x));
      } else {
        equation = d + " = " + cosine + PlusY(b);
        solution = Binomial(-b / g1, 0, s / g1, "COS") + " + " + Binomial(a / g2, 0, s / g2, "SEN") + " + " + kC +
                   "·" + Exponential(b);
      }
      break;
    }
    case 4:
      equation = d + " = " + Mono(k, x) + " + " + markup::Fraction(y, x);
      solution = Mono(k, markup::Italic("x") + "^2") + " + " + kC + "·" + x;
      break;
    case 5: {
      sine = "&sen_ " + x;
      cosine = "cos_ " + x;
      const double g = RealGcd(k, 2);
      // The equation's own COS placeholder is filled here, because the final replacements only
      // touch the solution.
      equation = txt::ReplaceAll(d + " = " + y + "·tan_ " + x + " + " + Mono(k, "COS"), "COS", cosine);
      // The solution comes from (y cos x)' = k cos² x, and its halves are reduced by gcd(k, 2).
      solution = markup::Fraction(Mono(k / g, x), Mono(2 / g, "COS")) + " + " + Binomial(k / g, 0, 2 / g, "SEN") + " + " +
                 markup::Fraction(kC, cosine);
      break;
    }
    case 6:
      equation = d + " = " + Exponential(b) + PlusY(b);
      // b is both the exponent of the forcing term and the coefficient of y, so the particular
      // part carries an extra factor x.
      solution = x + "_ " + Exponential(b) + " + " + kC + "·" + Exponential(b);
      break;
    case 7:
      equation = d + " + " + markup::Fraction(Number(a) + y, x) + " = " + x + "^" + Number(b);
      // With the drawn ranges, a + b + 1 is at least 5, so the denominator is never 0.
      solution = markup::Fraction(x + "^" + Number(b + 1), Number(a + b + 1)) + " + " +
                 markup::Fraction(kC, x + "^" + Number(a));
      break;
    case 8:
      equation = Mono(a, x) + "·" + d + " + " + Mono(a, y) + " = " + Exponential(b);
      // The left side is a (x y)', so x y = e^(b x)/(a b) + C.
      solution = markup::Fraction(Exponential(b), Mono(a * b, x)) + " + " + markup::Fraction(kC, x);
      break;
    default: {
      const std::string P = PolynomialMarkup(0, 0, b, 0, a, x);
      // The solution comes from P y = c(b x⁴/4 + a x²/2) + C, with the four coefficients reduced
      // by their common g. For a = 1, b = 2, c = 1 they are 2, 2, 4 and 8, g is 2, and the result
      // is (x⁴ + x²)/(4 x² + 2).
      const double g = RealGcd(RealGcd(RealGcd(2 * a * c, b * c), 4 * a), 4 * b);
      equation = d + " + " + markup::Fraction(Number(2 * b) + x + y, P) + " = " + Mono(c, x);
      solution = markup::Fraction(PolynomialMarkup(b * c / g, 0, 2 * a * c / g, 0, 0, x),
                          PolynomialMarkup(0, 0, 4 * b / g, 0, 4 * a / g, x)) +
                 " + " + markup::Fraction(kC, P);
      break;
    }
  }
  // The placeholders of the trigonometric families, the sine first.
  solution = txt::ReplaceAll(solution, "SEN", sine);
  solution = txt::ReplaceAll(solution, "COS", cosine);
  return {equation, kY + " = " + solution};
}

LinearNumbers DrawLinearNumbers(int family) {
  // Fields that a family does not use stay 0. Every drawn value starts from at least 1, so each
  // one is nonzero.
  LinearNumbers v;
  switch (family) {
    case 0:
      v.A = Signed(1, 9);
      v.B = Signed(1, 9);
      break;
    case 1:
    case 4:
      v.A = Signed(1, 9);
      break;
    case 2:
    case 3:
      v.A = WholeInRange(1, 9);
      v.B = Signed(1, 9);
      break;
    case 5:
      v.A = WholeInRange(1, 9);
      break;
    case 6:
      v.B = Signed(1, 9);
      break;
    case 7:
      v.A = WholeInRange(2, 9);
      v.B = WholeInRange(2, 8);
      break;
    case 8:
      v.A = WholeInRange(1, 9);
      v.B = WholeInRange(1, 9);
      break;
    default:
      v.A = WholeInRange(1, 9);
      v.B = WholeInRange(1, 8);
      v.C = WholeInRange(1, 8);
      // a and b of opposite parity: one of them goes up by 1.
      if (static_cast<int>(v.A) % 2 == static_cast<int>(v.B) % 2) {
        if (DrawAbove(0.5))
          v.A += 1;
        else
          v.B += 1;
      }
      break;
  }
  return v;
}

void LinearEquations() {
  const std::string heading = ListHeading("ResolverEEDD");
  // DrawAbove(0.7) is true with chance 0.3, so dy/dx is the rarer notation.
  const std::string derivative = DrawAbove(0.7) ? kLeibnizNotation : kPrimeNotation;
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    const int family = LinearFamilyFor(variant, i);
    // Numbers are drawn fresh for each call, and no draw is turned down here.
    return AsListItem(LinearItem(family, DrawLinearNumbers(family), derivative));
  });
  WriteList(heading, items, Columns({5, 38, 71}).Tall(), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
