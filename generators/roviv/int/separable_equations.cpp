// Lists of first-order equations whose variables separate, in eleven
// families walked through in turn from the variant, each with its general
// solution as a whole line (y = ..., y² = ..., or y through an inverse
// function). Logarithms are written without bars.
#include <optional>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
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

// Shared markup pieces: kPrime is y′, and kY2 and kX2 are the squares.
const std::string kY = markup::Italic("y"), kY2 = markup::Italic("y") + "^2", kX2 = markup::Italic("x") + "^2",
                  kC = markup::Italic("C"), kPrime = markup::Italic("y") + "_ '", kDx = markup::Italic("dx"),
                  kDy = markup::Italic("dy");

// Mono writes c·v through the linear slot with a zero constant. Several cases pass a token such as
// "XYYP" as v and replace it afterwards, so the coefficient is formatted before the real markup
// goes in.
std::string Mono(double c, const std::string& v) { return PolynomialMarkup(0, 0, 0, c, 0, v); }
std::string Poly(double a2, double a1, double a0, const std::string& v) { return PolynomialMarkup(0, 0, a2, a1, a0, v); }

// y² = T, or y² = T over d when d is not 1.
std::string SquareOver(const std::string& T, double d) {
  return kY2 + " = " + (d != 1 ? "#COC(" + T + "#N)(" + Number(d) + "#COC)" : T);
}

// A whole number from 1 to 9, negative with the chance 0.5.
double PlusMinus(double v) { return DrawAbove(0.5) ? -v : v; }

}  // namespace

// Walks the eleven families in turn; for example, variant 7 and item 5 give 12 % 11 = 1.
int SeparableFamilyFor(int variant, int item) { return (variant + item) % 11; }

IntegralItem SeparableItem(int family, double a, double b, double c) {
  const std::string x = X(), y = kY, N = kPrime;
  std::string equation, solution;
  switch (family) {
    case 0: {
      // a x y y′ = b − c x² separates into a y dy = (b/x − c x) dx, which gives y² = (2b ln x − c
      // x² + C)/a. All three numbers are divided by g = gcd(2b, c, a); for a = 2, b = 3, c = 4, g
      // = 2 and the answer is y² = 3 ln x − 2x² + C with no denominator.
      equation = Mono(a, "XYYP") + " = " + Number(b) + " - " + Mono(c, kX2);
      equation = txt::ReplaceAll(equation, "XYYP", x + "_ " + y + "_ " + N);
      const double g = RealGcd(RealGcd(2 * b, c), a);
      const std::string T = Mono(2 * b / g, "LN") + " - " + Mono(c / g, kX2) + " + " + kC;
      solution = txt::ReplaceAll(SquareOver(T, a / g), "LN", "ln_ " + x);
      break;
    }
    case 1:
      // y − x y′ = a(b + x² y′) becomes dy/(y − ab) = dx/(x(1 + a x)), which gives y = ab + Cx/(a
      // x + 1). The parentheses are left out when a is 1.
      equation = y + " - " + x + "_ " + N + " = " +
                 (a != 1 ? Number(a) + "(" + Number(b) + " + " + kX2 + "_ " + N + ")"
                         : Number(b) + " + " + kX2 + "_ " + N);
      solution = y + " = " + Number(a * b) + " + " + markup::Fraction(kC + x, Poly(0, a, 1, x));
      break;
    case 2:
      // dy/y = a cot x dx gives y = C times the sine to the power a, and the exponent is left out
      // when a is 1.
      equation = N + "_ tan_ " + x + " = " + Mono(a, y);
      solution = y + " = " + kC + "·&sen" + (a != 1 ? "^" + Number(a) : "_ ") + x;
      break;
    case 3: {
      // y dy = b eˣ dx/(a + eˣ) gives y²/2 = b ln(a + eˣ) + C, hence the factor 2b.
      const std::string Q = "(" + Number(a) + " + " + markup::Exp("_ " + x) + ")";
      equation = Q + "_ " + y + "_ " + N + " = " + Mono(b, "EXPON");
      equation = txt::ReplaceAll(equation, "EXPON", markup::Exp("_ " + x));
      solution = kY2 + " = " + Number(2 * b) + "_ ln_ " + Q + " + " + kC;
      break;
    }
    case 4: {
      // Dividing by (a y² + b)(a x² − c) leaves two logarithms, each with factor 1/(2a), and the
      // solution (a x² − c)(a y² + b) = C. The x² and constant terms in the denominator are
      // divided by gcd(a, c), and C absorbs that factor.
      equation = "(" + Mono(a, "XY2") + " + " + Mono(b, x) + ")_ " + kDx + " + (" + Mono(a, "X2Y") + " - " +
                 Mono(c, y) + ")_ " + kDy + " = 0";
      equation = txt::ReplaceAll(equation, "XY2", x + "_ " + kY2);
      equation = txt::ReplaceAll(equation, "X2Y", kX2 + "_ " + y);
      const double g = RealGcd(a, c);
      solution = kY2 + " = " + markup::Fraction(kC, Poly(a / g, 0, -c / g, x)) + " - " + FractionMarkup(b, a, false);
      break;
    }
    case 5:
      // dy/√(y − b) = 2a x dx gives 2√(y − b) = a x² + C, which is squared and divided by 4.
      equation = N + " = " + Number(2 * a) + x + "_ " + markup::SquareRoot(y + " - " + Number(b));
      solution =
          y + " = " + markup::Fraction("(" + Poly(a, 0, 0, x) + " + " + kC + ")^2", "4") + " + " + Number(b);
      break;
    case 6: {
      // cot y dy = 2a x dx/(a x² + b) gives sin y = C(a x² + b). The coefficients are reduced by
      // gcd(a, b), with b possibly negative.
      equation = "(" + Poly(a, 0, b, x) + ")_ " + N + " = " + Number(2 * a) + x + "_ tan_ " + y;
      const double g = RealGcd(a, b);
      solution = y + " = arc&sen_ [" + kC + "_ (" + Poly(a / g, 0, b / g, x) + ")]";
      break;
    }
    case 7:
      // Poly(0, -b, c, y) is c − b y. Separating gives (1/b) ln(b y − c) = (1/b) ln(x² + a), so y
      // = c/b + C(x² + a), where a may be negative.
      equation = "2" + x + "(" + Poly(0, -b, c, y) + ")_ " + kDx + " + (" + Poly(b, 0, a * b, x) + ")_ " + kDy + " = 0";
      solution = y + " = " + FractionMarkup(c, b, false) + " + " + kC + "_ (" + Poly(1, 0, a, x) + ")";
      break;
    case 8:
      // dy/(1 + y²) = c(2a x + b) dx gives arctan y = c a x² + c b x + C.
      equation = N + " = (" + Poly(0, 2 * a, b, x) + ")(" + Poly(c, 0, c, y) + ")";
      solution = y + " = tan_ (" + Poly(c * a, c * b, 0, x) + " + " + kC + ")";
      break;
    case 9:
      // The last term is b y³, from the x³ slot. Dividing by y³ gives a dy/y³ = −(x + b/x) dx, so
      // a/y² = x² + 2b ln x + C.
      equation = Mono(a, x) + "_ " + kDy + " + (" + kX2 + "_ " + y + "^3 + " + PolynomialMarkup(0, b, 0, 0, 0, y) +
                 ")_ " + kDx + " = 0";
      solution = kY2 + " = #COC(" + Number(a) + "#N)(" + kX2 + " + " + Number(2 * b) + "_ ln_ " + x +
                 " + " + kC + "#COC)";
      break;
    default: {
      // dx/(a x + b) = y dy gives y² = (2 ln(a x + b) + C)/a, reduced by gcd(a, 2): a = 4 gives
      // (ln(4x + b) + C)/2, and a = 3 keeps 2 over 3.
      equation = kDx + " - (" + Mono(a, markup::Italic("xy")) + " + " + Mono(b, y) + ")_ " + kDy + " = 0";
      const double g = RealGcd(a, 2);
      const std::string T = txt::ReplaceAll(Mono(2 / g, "LN") + " + " + kC, "LN", "_ ln_ (" + Poly(0, a, b, x) + ")");
      solution = SquareOver(T, a / g);
      break;
    }
  }
  return {equation, solution};
}

void SeparableEquations() {
  const std::string heading = ListHeading("ResolverEEDD");
  const int variant = Ctx().ProbVariant;
  // The family depends only on the item index, so every redraw of an item keeps it.
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    const int family = SeparableFamilyFor(variant, i);
    double a = 0, b = 0, c = 0;
    switch (family) {
      case 0:
      case 4:
        a = WholeInRange(1, 9);
        b = WholeInRange(1, 9);
        c = WholeInRange(1, 9);
        break;
      case 2:
        a = WholeInRange(1, 9);
        break;
      case 6:
        a = WholeInRange(1, 9);
        b = PlusMinus(WholeInRange(1, 9));
        break;
      case 7:
      case 8:
        // All three drawn, then their signs flipped in the same order.
        a = WholeInRange(1, 9);
        b = WholeInRange(1, 9);
        c = WholeInRange(1, 9);
        a = PlusMinus(a);
        b = PlusMinus(b);
        c = PlusMinus(c);
        break;
      // Families 1, 3, 5, 9 and 10 use only a and b, and c stays 0.
      default:
        a = WholeInRange(1, 9);
        b = WholeInRange(1, 9);
        break;
    }
    return AsListItem(SeparableItem(family, a, b, c));
  });
  WriteList(heading, items, Columns({5, 55}).Tall(), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
