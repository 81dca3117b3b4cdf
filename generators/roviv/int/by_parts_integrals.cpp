// Lists of integrals solved by parts: the six first ones (x·eˣ, x·sin x,
// x·cos x, x·ln x, ln x, x·e^(Ax)), fifteen families with parameters, and
// twelve cyclic ones that parts bring back to themselves.
#include <functional>
#include <optional>

#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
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

// An item from the pieces of its integrand (the differential added) and its answer.
IntegralItem Item(const std::string& integrand, const std::string& answer) {
  // The answer passes through PlusConstant, so every answer shows the constant of integration.
  return {Integral(integrand + DX()), PlusConstant(answer)};
}

// The three lists share their layout: items in four columns, answers in two.
// draw(i) gives the item i asks for at one attempt.
void WriteByPartsList(const std::function<IntegralItem(int)>& draw) {
  const std::string heading = ListHeading(kSolveHeading);
  // The index i is passed to draw; the second argument is ignored.
  const auto items = DrawDistinctItems(ListItemCount(),
                                       [&draw](int i, int) -> std::optional<ListItem> { return AsListItem(draw(i)); });
  WriteList(heading, items, Columns({5, 28, 51, 74}), Columns({10, 55}).AfterItalics());
}

}  // namespace

IntegralItem ByPartsElementaryItem(int form, double A) {
  // w is the text of A·x and ex the text of eˣ.
  const std::string x = X(), w = Number(A) + x, ex = Exp("_ " + x);
  switch (form) {
    case 1: return Item(x + "_ " + ex, ex + "_ (" + x + " - 1)");
    case 2: return Item(x + "_ &sen_ " + x, "–" + x + "_ cos_ " + x + " + &sen_ " + x);
    case 3: return Item(x + "_ cos_ " + x, x + "_ &sen_ " + x + " + cos_ " + x);
    case 4: return Item(x + "_ ln_ " + x, Fraction(x + "^2_ (2ln_ " + x + " - 1)", "4"));
    case 5: return Item("ln_ " + x, x + "_ (ln_ " + x + " - 1)");
    default:
      // ∫x·e^(Ax) dx = e^(Ax)(Ax − 1)/A²; A = 2 gives e^(2x)(2x − 1)/4.
      return Item(x + "_ " + Exp("_ " + w), Fraction(Exp("_ " + w) + "_ (" + w + " - 1)", Number(A * A)));
  }
}

// variant 3 and item 4 give (3 + 4) % 6 + 1 = 2.
int ByPartsElementaryFormFor(int variant, int item) { return (variant + item) % 6 + 1; }

IntegralItem ByPartsItem(int family, double A, double B, double C, double D) {
  const std::string x = X(), x2 = x + "^2", w = Number(A) + x;
  // L is (Bx + C) in parentheses; xd and xd1 are x^D and x^(D + 1).
  const std::string L = "_ (" + PolynomialMarkup(0, 0, 0, B, C, "") + ")";
  const std::string xd = x + "^" + Number(D), xd1 = x + "^" + Number(D + 1);
  switch (family) {
    case 1: return Item("arctan_ " + x, Fraction("2" + x + "_ arctan_ " + x + " - ln|1 + " + x + "^2|", "2"));
    case 2: return Item("arc&sen_ " + x, x + "_ arc&sen_ " + x + " + " + SquareRoot("1 - " + x + "^2"));
    case 3:
      return Item(x2 + "_ " + Exp("_ " + x),
                  Exp("_ " + x) + "_ (" + PolynomialMarkup(0, 0, 1, -2, 2, "") + ")");
    case 4:
      return Item("arc&sen_ " + w,
                  Fraction(w + "_ arc&sen_ " + w + " + " + SquareRoot("1 - " + Number(A * A) + x + "^2"), Number(A)));
    case 5: return Item(x + "_ &sen_ " + w, Fraction("&sen_ " + w + " - " + w + "_ cos_ " + w, Number(A * A)));
    case 6: return Item(x + "_ cos_ " + w, Fraction("cos_ " + w + " + " + w + "_ &sen_ " + w, Number(A * A)));
    case 7:
      // ∫x^D ln x dx = x^(D+1)((D + 1)ln x − 1)/(D + 1)²; D = 2 gives x³(3 ln x − 1)/9.
      return Item(xd + "_ ln_ " + x, Fraction(xd1 + "_ (" + Number(D + 1) + "ln_ " + x + " - 1)", Number((D + 1) * (D + 1))));
    case 8:
      // ln(Ax) differs from ln x by a constant, so the answer keeps the same shape with ln(Ax).
      return Item(xd + "_ ln_ " + w, Fraction(xd1 + "_ (" + Number(D + 1) + "ln_ " + w + " - 1)", Number((D + 1) * (D + 1))));
    case 9:
      return Item("arctan_ " + w,
                  Fraction(Number(2 * A) + x + "_ arctan_ " + w + " - ln|1 + " + Number(A * A) + x + "^2|", Number(2 * A)));
    case 10: {
      // ∫(Bx + C)e^(Ax) dx = e^(Ax)(ABx + AC − B)/A², reduced by the common divisor.
      const double g = Gcd(A * C - B, Gcd(A * B, A * A));
      std::string p = PolynomialMarkup(0, 0, 0, A * B / g, (A * C - B) / g, "");
      // The parentheses appear only when the constant term is nonzero.
      if (A * C - B != 0) p = "(" + p + ")";
      return Item(L + "_ " + Exp("_ " + w), Fraction(Exp("_ " + w) + "_ " + p, Number(A * A / g)));
    }
    case 11:
    case 12: {
      // ∫(Bx + C) sin(Ax) dx = (B sin(Ax) − A(Bx + C) cos(Ax))/A², and its cosine twin.
      const double g = Gcd(C * A, Gcd(B * A, Gcd(B, A * A)));
      const std::string p = "(" + PolynomialMarkup(0, 0, 0, B * A / g, C * A / g, "") + ")";
      const std::string k = B / g == 1 ? "" : Number(B / g);
      if (family == 11)
        return Item(L + "_ &sen_ " + w, Fraction("#" + k + "&sen_ " + w + " - " + p + "_ cos_ " + w, Number(A * A / g)));
      return Item(L + "_ cos_ " + w, Fraction("#" + k + "cos_ " + w + " + " + p + "_ &sen_ " + w, Number(A * A / g)));
    }
    case 13: return Item(x2 + "_ &sen_ " + x, "(2 - " + x2 + ")_ cos_ " + x + " + 2" + x + "_ &sen_ " + x);
    case 14: return Item(x2 + "_ cos_ " + x, "(" + x2 + " - 2)_ &sen_ " + x + " + 2" + x + "_ cos_ " + x);
    default: {
      // ∫ln(x² + A²) dx = x ln(x² + A²) − 2x + 2A arctan(x/A); for A = 1 the arctan takes plain x.
      const std::string z = A != 1 ? Fraction("#" + x, Number(A)) : x;
      return Item("ln_ (" + x2 + " + " + Number(A * A) + ")",
                  x + "_ ln_ |" + x2 + " + " + Number(A * A) + "| - 2" + x + " + " + Number(2 * A) + "arctan_ " + z);
    }
  }
}

IntegralItem CyclicByPartsItem(int family, double A) {
  const std::string x = X(), w = Number(A) + x, ex = Exp("_ " + x), eax = Exp("_ " + w);
  switch (family) {
    case 1: return Item(ex + "_ &sen_ " + x, Fraction(ex + "_ (&sen_ " + x + " - cos_ " + x + ")", "2"));
    case 2: return Item("cos_ ln_ " + x, Fraction("#" + x + "_ (&sen_ ln_ " + x + " + cos_ ln_ " + x + ")", "2"));
    case 3: return Item(ex + "_ cos_ " + x, Fraction(ex + "_ (&sen_ " + x + " + cos_ " + x + ")", "2"));
    case 4: return Item(x + "_ arctan_ " + x, Fraction("(" + x + "^2 + 1)_ arctan_ " + x + " - " + x, "2"));
    case 5:
      return Item(eax + "_ &sen_ " + x,
                  Fraction(eax + "_ (" + Number(A) + "&sen_ " + x + " - cos_ " + x + ")", Number(A * A + 1)));
    case 6: return Item("&sen_ ln_ " + x, Fraction("#" + x + "_ (&sen_ ln_ " + x + " - cos_ ln_ " + x + ")", "2"));
    case 7:
      return Item(eax + "_ cos_ " + x,
                  Fraction(eax + "_ (" + Number(A) + "cos_ " + x + " + &sen_ " + x + ")", Number(A * A + 1)));
    case 8: return Item("&sen_ ln_ " + w, Fraction("#" + x + "_ (&sen_ ln_ " + w + " - cos_ ln_ " + w + ")", "2"));
    case 9:
      return Item(ex + "_ cos_ " + w, Fraction(ex + "_ (" + Number(A) + "&sen_ " + w + " + cos_ " + w + ")", Number(A * A + 1)));
    case 10:
      return Item(x + "_ arctan_ " + w,
                  Fraction("(" + Number(A * A) + x + "^2 + 1)_ arctan_ " + w + " - " + w, Number(2 * A * A)));
    case 11:
      return Item(ex + "_ &sen_ " + w, Fraction(ex + "_ (&sen_ " + w + " - " + Number(A) + "cos_ " + w + ")", Number(A * A + 1)));
    default: return Item("cos_ ln_ " + w, Fraction("#" + x + "_ (&sen_ ln_ " + w + " + cos_ ln_ " + w + ")", "2"));
  }
}

void ByPartsElementaryIntegrals() {
  const int variant = Ctx().ProbVariant;
  WriteByPartsList([variant](int i) {
    int form = ByPartsElementaryFormFor(variant, i);
    // DrawAbove may replace the cycled form with a random one, and forms 4 to 6 may then be
    // swapped for 1 to 3.
    if (DrawAbove(0.7)) form = static_cast<int>(WholeInRange(1, 6));
    if (form >= 4 && DrawAbove(0.3)) form = static_cast<int>(WholeInRange(1, 3));
    return ByPartsElementaryItem(form, WholeInRange(2, 9));
  });
}

void ByPartsIntegrals() {
  const int variant = Ctx().ProbVariant;
  WriteByPartsList([variant](int i) {
    // Families cycle through all 15 by variant and item, unless DrawAbove picks one at random.
    int family = (variant + i) % 15 + 1;
    if (DrawAbove(0.7)) family = static_cast<int>(WholeInRange(1, 15));
    double A = WholeInRange(2, 9);
    const double B = WholeInRange(2, 9), C = WholeInRange(-9, 9), D = WholeInRange(2, 8);
    // For family 15, A may become 1, which leaves x² + 1 inside the logarithm.
    if (family == 15 && DrawAbove(0.9)) A = 1;
    return ByPartsItem(family, A, B, C, D);
  });
}

void CyclicByPartsIntegrals() {
  const int variant = Ctx().ProbVariant;
  WriteByPartsList([variant](int i) {
    // The twelve cyclic families cycle the same way by variant and item.
    int family = (variant + i) % 12 + 1;
    if (DrawAbove(0.8)) family = static_cast<int>(WholeInRange(1, 12));
    return CyclicByPartsItem(family, WholeInRange(2, 9));
  });
}

}  // namespace intg
