// Lists of elementary indefinite integrals: twenty families of standard
// antiderivatives (tan, arcsin, arctan, eˣ, √x, polynomials, logarithms and
// the same forms of a linear inner function).
#include <cmath>
#include <optional>
#include <vector>

#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/calculus_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;
using namespace kit::markup;

namespace {

std::string P(double a2, double a1, double a0) { return PolynomialMarkup(0, 0, a2, a1, a0, ""); }

// The answer of ∫(Bx + C)/√x dx = (2B/3)√(x³) + 2C√x.
std::string RootQuotientAnswer(double B, double C) {
  const double g = Gcd(B, 3);
  const std::string t =
      Number(2 * B / g) + SquareRoot(X() + "^3") + (C >= 0 ? " + " : " - ") + Number(std::fabs(6 * C) / g) + SquareRoot(X());
  return g == 3 ? t : Fraction(t, "3");
}

// The answer of ∫(Ax² + Bx + C)/x dx = (A/2)x² + Bx + C ln x.
std::string PolynomialOverXAnswer(double A, double B, double C) {
  const std::string half = A == 2 ? "" : Fr(A, 2);
  return half + X() + "^2 + " + Number(B) + X() + (C >= 0 ? " +" : " -") + (std::fabs(C) != 1 ? " " + Number(std::fabs(C)) : "") +
         "_ ln_ " + X();
}

// The answer of ∫A/√(Bx + C) dx = (2A/B)√(Bx + C).
std::string InverseRootAnswer(double A, double B, double C) {
  const double g = Gcd(2 * A, B), p = 2 * A / g, q = B / g;
  const std::string r = (p == 1 ? "" : Number(p)) + SquareRoot(P(0, B, C));
  return q != 1 ? Fraction(r, Number(q)) : r;
}

// The family a list attempt asks for: mostly one of the fixed families 1-8.
int DrawFamily() {
  int family = static_cast<int>(WholeInRange(1, 20));
  if (DrawAbove(0.2)) family = static_cast<int>(WholeInRange(1, 8));
  return family;
}

// Family 9's coefficients change before it is built, each with a fresh draw.
void ChangePolynomialCoefficients(ItemNumbers& v) {
  if (DrawAbove(0.5)) v.A = 1;
  if (DrawAbove(0.5)) v.B = -v.B;
  if (DrawAbove(0.5)) v.C = -v.C;
  if (DrawAbove(0.7)) v.B = 0;
  if (DrawAbove(0.7) && v.B != 0) v.C = 0;
}

// The integral of a family and its antiderivative.
IntegralItem Antiderivative(int family, const ItemNumbers& v) {
  const std::string x = X(), dx = DX();
  const double A = v.A, B = v.B, C = v.C, E = v.E;
  const std::string L = P(0, B, C);
  switch (family) {
    case 1: return {Integral("(1 + tan^2_ " + x + ")" + dx), "tan_ " + x};
    case 2: return {Integral(Fraction(dx, SquareRoot("1 - " + x + "^2"))), "arc&sen_ " + x};
    case 3: return {Integral("tan^2_ " + x + dx), "tan_ " + x + " - " + x};
    case 4: return {Integral(Exp("_ " + x) + dx), Exp("_ " + x)};
    case 5: return {Integral("tan_ " + x + dx), "-ln_ cos_ " + x};
    case 6: return {Integral(Fraction(dx, "1 + " + x + "^2")), "arctan_ " + x};
    case 7: return {Integral(Fraction(dx, "cos^2_ " + x)), "tan_ " + x};
    case 8: return {Integral(SquareRoot(x) + dx), Fraction("2" + SquareRoot(x + "^3"), "3")};
    case 9: return {Integral("#(" + P(3 * A, 2 * B, C) + ")" + dx), PolynomialMarkup(0, A, B, C, 0, "")};
    case 10: return {Integral(Fraction(Number(A), L) + dx), Fr(A, B) + "_ ln_ |" + L + "|"};
    case 11: return {Integral(Fraction(L, SquareRoot(x)) + dx), RootQuotientAnswer(B, C)};
    case 12: {
      const std::string power = Power(Number(A), "_ ln_ " + x);
      return {Integral(Fraction(power, x) + dx), Fraction(power, "ln_ " + Number(A))};
    }
    case 13: return {Integral(Fraction(P(A, B, C), x) + dx), PolynomialOverXAnswer(A, B, C)};
    case 14: return {Integral(Fraction(P(0, 2 * A * E, B * E), P(A, B, C)) + dx), Number(E) + "_ ln_ |" + P(A, B, C) + "|"};
    case 15: return {Integral(Exp("_ " + L) + dx), Fraction(Exp("_ " + L), Number(B))};
    case 16: return {Integral("&sen_ (" + L + ")" + dx), Fraction("-cos_ (" + L + ")", Number(B))};
    case 17: return {Integral("cos_ (" + L + ")" + dx), Fraction("&sen_ (" + L + ")", Number(B))};
    case 18: return {Integral(Fraction(Number(A), SquareRoot(L)) + dx), InverseRootAnswer(A, B, C)};
    case 19:
      return {Integral(Fraction(dx, "1 + " + Number(A * A) + x + "^2")), Fraction("arctan_ (" + Number(A) + x + ")", Number(A))};
    default:
      return {Integral(Fraction(dx, SquareRoot("1 - " + Number(A * A) + x + "^2"))),
              Fraction("arc&sen_ (" + Number(A) + x + ")", Number(A))};
  }
}

}  // namespace

IntegralItem ElementaryItem(int family, const ItemNumbers& v) {
  IntegralItem item = Antiderivative(family, v);
  item.Answer = PlusConstant(item.Answer);
  return item;
}

void ElementaryIntegrals(Trig trig) {
  static const std::vector<bool> namesTrig = TrigFamilies(20, ElementaryItem);
  const std::string heading = ListHeading(kSolveHeading);
  const auto items = DrawDistinctItems(ListItemCount(), [trig](int, int) -> std::optional<ListItem> {
    const int family = DrawFamily();
    if (trig == Trig::Forbidden && namesTrig[static_cast<size_t>(family)]) return std::nullopt;
    // Families 1-8 have no numbers: the same item every time.
    ItemNumbers v = family <= 8 ? ItemNumbers{} : DrawCoprimeNumbers(false);
    if (family == 9) ChangePolynomialCoefficients(v);
    const IntegralItem item = ElementaryItem(family, v);
    if (!TrigAllows(trig, item)) return std::nullopt;
    return AsListItem(item);
  });
  WriteList(heading, items, Columns({5, 37, 68}), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
