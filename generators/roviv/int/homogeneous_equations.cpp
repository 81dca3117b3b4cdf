// Lists of homogeneous first-order equations, solved by y = v x, in six
// families, each written with its general solution.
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

// Builds the six homogeneous families, each an equation in x and y paired with its general
// solution. HomogeneousEquations takes each item's family from the variant and the item's index
// and draws whole numbers for it. HomogeneousNumbersAllowed can turn a draw down, and
// HomogeneousItem writes the accepted numbers out. Logarithms and composite right sides go in
// through the placeholders "LNX" and "$", so the coefficient markup is written first and the
// function text is substituted after it.
const std::string kY = markup::Italic("y"), kDx = markup::Italic("dx"), kDy = markup::Italic("dy");

std::string Mono(double c, const std::string& v) { return PolynomialMarkup(0, 0, 0, c, 0, v); }
std::string Square(double c, const std::string& v) { return PolynomialMarkup(0, 0, c, 0, 0, v); }
// The coefficient has already been written in front of "LNX", so the logarithm ends up behind it.
std::string WithLn(const std::string& text) { return txt::ReplaceAll(text, "LNX", "_ ln_ " + X()); }

}  // namespace

// Consecutive items step through the families in turn: variant 4 gives items 0, 1 and 2 the
// families 4, 5 and 0.
int HomogeneousFamilyFor(int variant, int item) { return (variant + item) % 6; }

// Family 0 needs a, b k and 2 b to share no factor. For example, a = 2, b = 1, k = 4 fails with
// gcd 2, while a = 3, b = 1, k = 3 passes. Family 4 needs a and b coprime. The other families take
// any draw.
bool HomogeneousNumbersAllowed(int family, double a, double b, double k) {
  if (family == 0) return RealGcd(RealGcd(a, b * k), 2 * b) == 1;
  if (family == 4) return RealGcd(a, b) == 1;
  return true;
}

IntegralItem HomogeneousItem(int family, double a, double b, double k) {
  const std::string x = X(), y = kY;
  switch (family) {
    case 0: {
      // The solution is y² = C x^k + a/(b(k − 2)) x², with the fraction reduced by g; k ≥ 3 keeps
      // b(k − 2) positive. For a = 3, b = 1, k = 3, g is 1 and the answer is y² = C x³ + 3 x².
      const double g = RealGcd(a, b * k - 2 * b);
      return {"(" + Mono(a, markup::Italic("x") + "^2") + " - " + Mono(b * k, markup::Italic("y") + "^2") + ")_ " +
                  kDx + " + " + Number(2 * b) + x + y + "_ " + kDy + " = 0",
              markup::Italic("y") + "^2 = " + markup::Italic("C") + "_ " + x + "^" + Number(k) + " + " +
                  LinearBinomialMarkup(1, a / g, 0, (b * k - 2 * b) / g, markup::Italic("x") + "^2", -1, false)};
    }
    case 1:
      return {y + "_ ' = " +
                  markup::Fraction(Number(2 * a) + x + y + " - " + markup::Italic("y") + "^2", Square(a, x)),
              y + " = " + markup::Fraction(Square(a, x), x + " + " + markup::Italic("C"))};
    case 2: {
      const double g = RealGcd(a, b);
      // The answer is y = (b/a) x tan(C + a b ln x). The binomial writes the reduced ratio b/a
      // before "$", which then becomes the tangent term.
      const std::string head = y + " = " + LinearBinomialMarkup(1, b / g, 0, a / g, "$", 1, false);
      const std::string tail = WithLn(x + "_ tan_ (" + markup::Italic("C") + " + " + Mono(a * b, "LNX") + ")");
      return {"(" + x + y + " + " + Square(a * a, y) + " + " + Square(b * b, x) + ")_ " + kDx + " - " +
                  markup::Italic("x") + "^2_ " + kDy + " = 0",
              txt::ReplaceAll(head, "$", tail)};
    }
    case 3: {
      // The answer is y² = C x^b − a/(b − 2) x²; b is drawn from 3 upward, so b − 2 is at least 1.
      const double g = RealGcd(a, b - 2);
      return {"(" + Square(a, x) + " + " + Square(b, y) + ")_ " + kDx + " - 2" + x + y + "_ " + kDy + " = 0",
              markup::Italic("y") + "^2 = " + markup::Italic("C") + "_ " + x + "^" + Number(b) + " - " +
                  LinearBinomialMarkup(1, a / g, 0, (b - 2) / g, markup::Italic("x") + "^2", -1, false)};
    }
    case 4: {
      const std::string r = WithLn(x + "(" + markup::Italic("C") + " + " + Mono(a, "LNX") + ")");
      return {"(" + Mono(a, x) + " + " + Mono(b, y) + ")_ " + kDx + " - " + Mono(b, x) + "_ " + kDy + " = 0",
              y + " = " + (b == 1 ? r : markup::Fraction(r, Number(b)))};
    }
    default: {
      const double g = RealGcd(a, b);
      // The answer is y = (a/b) x sin(C + b ln x), with a/b reduced and substituted through "$" as
      // in family 2.
      const std::string head = y + " = " + LinearBinomialMarkup(1, a / g, 0, b / g, "$", 1, false);
      const std::string tail = WithLn(x + "_ &sen_ (" + markup::Italic("C") + " + " + Mono(b, "LNX") + ")");
      return {markup::Brackets(y + " + " + markup::SquareRoot(Square(a * a, x) + " - " + Square(b * b, y))) + "_ " +
                  kDx + " - " + x + "_ " + kDy + " = 0",
              txt::ReplaceAll(head, "$", tail)};
    }
  }
}

void HomogeneousEquations() {
  const std::string heading = ListHeading("ResolverEEDD");
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    const int family = HomogeneousFamilyFor(variant, i);
    // k stays 0 outside family 0, and b stays 0 in family 1.
    double a = 0, b = 0, k = 0;
    switch (family) {
      case 0:
        a = WholeInRange(1, 9);
        k = WholeInRange(3, 9);
        b = WholeInRange(1, 9);
        break;
      case 1:
        a = WholeInRange(1, 9);
        break;
      case 3:
        a = WholeInRange(1, 16);
        b = WholeInRange(3, 9);
        // After this, a and b are never both even, so a can reach 17.
        if (static_cast<int>(a) % 2 == 0 && static_cast<int>(b) % 2 == 0) a += 1;
        break;
      default:
        a = WholeInRange(1, 9);
        b = WholeInRange(1, 9);
        break;
    }
    // A draw with a common factor is drawn again (a bounded number of times).
    if (!HomogeneousNumbersAllowed(family, a, b, k)) return std::nullopt;
    return AsListItem(HomogeneousItem(family, a, b, k));
  });
  WriteList(heading, items, Columns({5, 55}), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
