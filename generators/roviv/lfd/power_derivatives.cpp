// Derivatives of powers of functions and of functions of a quotient of two
// linear functions: ln, arctan, the logarithm of a root and the square root of
// (alpha x + beta)/(gamma x + delta), a power of that quotient, a linear
// function over a power of another, powers of sin, cos and ln of a x^n + b,
// and A x^n sin Bx, A x^n cos Bx. The quotients' answers are expanded and
// reduced by the common divisor of their coefficients.
#include <optional>
#include <string>

#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

std::string Quad(double c2, double c1, double c0) { return PolynomialMarkup(0, 0, c2, c1, c0, ""); }

double Gcd4(double a, double b, double c, double d) { return RealGcd(RealGcd(RealGcd(a, b), c), d); }

}  // namespace

ListItem PowerDerivativeItem(int kind, const PowerDerivativeNumbers& v) {
  double al = v.alpha, be = v.beta, ga = v.gamma, de = v.delta;
  if (kind == 9) {
    const double g = Gcd4(al, be, ga, de);
    al /= g, be /= g, ga /= g, de /= g;
  }
  const double e = al * de - be * ga, k = v.k, n = v.n;
  const std::string U = Linear(al, be), V = Linear(ga, de), X = kX;
  const std::string quotient = markup::Fraction(U, V);
  const std::string W = "_ (" + Number(v.a) + X + "^" + Number(n) + " + " + Number(v.b) + ")";
  const std::string T1 = Number(v.A) + "_ " + X + "^" + Number(n) + "_ ", T2 = Number(n * v.A) + "_ " + X + "^" + Number(n - 1) + "_ ",
                    T3 = Number(v.A * v.B) + "_ " + X + "^" + Number(n) + "_ ", BX = Number(v.B) + X;
  std::string y, dy;
  switch (kind) {
    case 1: {
      const double g = Gcd4(e, al * ga, al * de + be * ga, be * de);
      y = "ln " + markup::Brackets(quotient);
      dy = markup::Fraction(Number(e / g), Quad(al * ga / g, (al * de + be * ga) / g, be * de / g));
      break;
    }
    case 2: {
      const double c2 = al * al + ga * ga, c1 = 2 * (al * be + ga * de), c0 = be * be + de * de;
      const double g = Gcd4(e, c2, c1, c0);
      y = "arctan " + markup::Brackets(quotient);
      dy = markup::Fraction(Number(e / g), Quad(c2 / g, c1 / g, c0 / g));
      break;
    }
    case 3: {
      const double c2 = k * al * ga, c1 = k * (al * de + be * ga), c0 = k * be * de;
      const double g = Gcd4(e, c2, c1, c0);
      y = "ln " + markup::Root(k > 2 ? Number(k) : " ", quotient);
      dy = markup::Fraction(Number(e / g), Quad(c2 / g, c1 / g, c0 / g));
      break;
    }
    case 4:
      y = "&sen^" + Number(k) + W;
      dy = Number(v.a * k * n) + "_ " + X + "^" + Number(n - 1) + "_ &sen^" + Number(k - 1) + W + "_ cos" + W;
      break;
    case 5: {
      const double c = k * v.a * n, g = RealGcd(v.b, RealGcd(v.a, c));
      const double a1 = v.a / g, b1 = v.b / g, c1 = c / g;
      y = "ln^" + Number(k) + W;
      dy = markup::Fraction(Number(c1) + "_ " + X + "^" + Number(n - 1) + "_ ln^" + Number(k - 1) + W,
                            (a1 != 1 ? Number(a1) : "") + X + "^" + Number(n) + " + " + Number(b1));
      break;
    }
    case 6:
      y = "cos^" + Number(k) + W;
      dy = Number(-v.a * k * n) + "_ " + X + "^" + Number(n - 1) + "_ cos^" + Number(k - 1) + W + "_ &sen" + W;
      break;
    case 7:
      y = markup::Fraction(U, "(" + V + ")^" + Number(k));
      dy = markup::Fraction(Linear(al * ga * (1 - k), al * de - k * be * ga), "(" + V + ")^" + Number(k + 1));
      break;
    case 8:
      y = T1 + "&sen_ " + BX;
      dy = T2 + "&sen_ " + BX + " + " + T3 + "cos_ " + BX;
      break;
    case 9: {
      // |gamma x + delta|: the root of the product is defined also where both
      // factors are negative, and there the bars keep the sign right.
      const double h = RealGcd(RealGcd(e, 2 * ga), 2 * de);
      y = markup::SquareRoot(quotient);
      dy = markup::Fraction(Number(e / h) + (e / h < 0 ? "  " : ""),
                            markup::Brackets(Linear(2 * ga / h, 2 * de / h), "||") + "_ " +
                                markup::SquareRoot(Quad(al * ga, al * de + be * ga, be * de)));
      break;
    }
    case 10:
      y = T1 + "cos_ " + BX;
      dy = T2 + "cos_ " + BX + " - " + T3 + "&sen_ " + BX;
      break;
    case 11:
    default:
      y = markup::Power(markup::Brackets(quotient), "_ " + Number(k));
      if (k > 2)
        dy = markup::Fraction(Number(k * e) + "_ (" + U + ")^" + Number(k - 1), "(" + V + ")^" + Number(k + 1));
      else
        dy = markup::Fraction(Linear(2 * al * e, 2 * be * e), "(" + V + ")^3");
      break;
  }
  return DerivativeItem(y, dy);
}

void PowerDerivativeList(Trig trig) {
  const std::string heading = ListHeading("HallarDerivada");
  ListKinds kinds = ListKinds::CycleWithRandom(11, 11);
  const auto items = DrawDerivativeItems(kinds, trig, [](int kind) -> std::optional<ListItem> {
    PowerDerivativeNumbers v;
    const bool paired = DrawLinearPair(v.alpha, v.beta, v.gamma, v.delta);
    if (!paired) return std::nullopt;
    switch (kind) {
      case 3:
      case 7:
        v.k = WholeInRange(2, 5);
        break;
      case 4:
      case 5:
      case 6:
        v.k = WholeInRange(3, 8);
        v.n = WholeInRange(3, 8);
        v.a = WholeInRange(2, 12);
        v.b = WholeInRange(1, 19);
        break;
      case 8:
      case 10:
        v.A = WholeInRange(2, 15);
        v.B = WholeInRange(2, 9);
        v.n = WholeInRange(3, 8);
        break;
      case 9:
        v.gamma = WholeInRange(1, 12);
        v.delta = WholeInRange(-12, 12);
        if (DrawAbove(0.7)) v.alpha = 1;
        if (DrawAbove(0.7)) v.gamma = 1;
        // A constant quotient (alpha delta = beta gamma) is drawn again.
        if (v.alpha * v.delta == v.beta * v.gamma) return std::nullopt;
        break;
      case 11:
        v.k = WholeInRange(2, 6);
        break;
      default:
        break;
    }
    return PowerDerivativeItem(kind, v);
  });
  // Without trigonometric items the derivatives stand two to a line, with
  // them each on a line of its own.
  const std::vector<double> answers = trig == Trig::Left ? std::vector<double>{10, 55} : std::vector<double>{10};
  WriteList(heading, items, DerivativeStatementColumns({5, 37, 69}), DerivativeAnswerColumns(answers));
}

}  // namespace lfd
