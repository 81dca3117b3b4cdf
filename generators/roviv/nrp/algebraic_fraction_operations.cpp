// Two algebraic fractions in x multiplied, divided, added or subtracted, to
// be worked out and simplified.
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/algebraic_fraction_operations.h"

#include <cstdlib>
#include <string>

#include "core/services/polynomial_markup.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

std::string P(double a3, double a2, double a1, double a0) { return PolynomialMarkup(0, a3, a2, a1, a0, ""); }
std::string Squared(const std::string& t) { return "(" + t + ")^2"; }

// formOf picks each item's form, and draw builds an item of that form or returns nullopt to have
// it drawn again.
void OperationList(const std::function<int(int)>& formOf, const std::function<std::optional<ListItem>(int)>& draw) {
  const std::string heading = ListHeading("OperarSimplificar");
  WriteList(heading, DrawItemsOfForms(ListItemCount(), formOf, draw), ItalicColumns({5, 37.5, 70}).Tall(),
            PlainColumns({10, 30, 50, 70}).Tall());
}

}  // namespace

ListItem AlgebraicFractionProductItem(int b, int A, int B, bool upsideDown) {
  const double a = A, a2 = static_cast<double>(A) * A;
  std::string n1, d1, n2, d2, rn, rd;
  // Forms 6 to 10 reuse the factors of forms 1 to 5. In form 1, x(x + a) / x^3 times (x - a)^2 /
  // (x^2 - a^2) cancels to (x - a) / x^2.
  switch ((b - 1) % 5 + 1) {
    case 1:
      n1 = P(0, 1, a, 0); d1 = P(1, 0, 0, 0); n2 = Squared(P(0, 0, 1, -a)); d2 = P(0, 1, 0, -a2);
      rn = P(0, 0, 1, -a); rd = P(0, 1, 0, 0);
      break;
    case 2:
      n1 = P(0, 1, 0, 0); d1 = Squared(P(0, 0, 1, -a)); n2 = P(0, 1, 0, -a2); d2 = P(0, 1, a, 0);
      rn = P(0, 0, 1, 0); rd = P(0, 0, 1, -a);
      break;
    case 3:
      // x^3 - a^3 = (x - a)(x^2 + a x + a^2), so the product cancels to (x^2 + a x + a^2) / (x +
      // a).
      n1 = P(1, 0, 0, -a2 * a); d1 = Squared(P(0, 0, 1, a)); n2 = P(0, 1, 0, -a2); d2 = Squared(P(0, 0, 1, -a));
      rn = P(0, 1, a, a2); rd = P(0, 0, 1, a);
      break;
    case 4:
      n1 = Squared(P(0, 0, 1, -a)); d1 = P(1, -a, 0, 0); n2 = P(0, 1, 0, 0); d2 = P(0, 1, 0, -a2);
      rn = "1"; rd = P(0, 0, 1, a);
      break;
    default:
      // (x^2 - a^2) / (x^2 - B^2) times x(x - B) / (x + a)^2 cancels to x(x - a) / ((x + a)(x +
      // B)).
      n1 = P(0, 1, 0, -a2); d1 = P(0, 1, 0, -static_cast<double>(B) * B); n2 = P(0, 1, -B, 0);
      d2 = Squared(P(0, 0, 1, a));
      rn = P(0, 0, 1, 0) + "_ (" + P(0, 0, 1, -a) + ")";
      rd = "(" + P(0, 0, 1, a) + ")_ (" + P(0, 0, 1, B) + ")";
      break;
  }
  // A quotient by the second fraction turned upside down has the product's value.
  const bool quotient = b >= 6;
  if (quotient) std::swap(n2, d2);
  // Inverting both fractions inverts the product, and so the quotient too: (1 / F1) : F2 = 1 / (F1
  // F2).
  if (upsideDown) {
    std::swap(n1, d1);
    std::swap(n2, d2);
    std::swap(rn, rd);
  }
  ListItem item;
  item.Given = markup::Fraction(n1, d1) + (quotient ? markup::Bold(" &: ") : markup::Bold(" · ")) +
               markup::Fraction(n2, d2);
  // A denominator of "1" gives a bare answer. For example, form 4's 1 / (x + a), turned upside
  // down, is written x + a.
  item.Answer = rd == "1" ? rn : markup::Fraction(rn, rd);
  return item;
}

ListItem AlgebraicFractionSumItem(int m, int A, int B, int K, bool exchange) {
  const double a = A, a2 = static_cast<double>(A) * A;
  std::string n1, d1, n2, d2, rn, rd;
  switch (m) {
    case 1:
      n1 = Number(B); d1 = P(0, 0, 1, 0); n2 = Number(K); d2 = P(0, 0, 1, -a);
      // B / x + K / (x - a) = (B(x - a) + K x) / (x(x - a)). The other modes are worked the same
      // way over their common denominator.
      rn = P(0, 0, B + K, -a * B); rd = P(0, 0, 1, 0) + "_ (" + P(0, 0, 1, -a) + ")";
      break;
    case 2:
      n1 = Number(B); d1 = P(0, 0, 1, a); n2 = Number(K); d2 = P(0, 0, 1, -a);
      rn = P(0, 0, B + K, a * K - a * B); rd = P(0, 1, 0, -a2);
      break;
    case 3:
      n1 = Number(B); d1 = P(0, 1, 0, -a2); n2 = P(0, 0, 1, 0); d2 = P(0, 0, 1, a);
      rn = P(0, 1, -a, B); rd = P(0, 1, 0, -a2);
      break;
    case 4:
      n1 = P(0, 0, K, 0); d1 = P(0, 0, 1, -a); n2 = Number(B); d2 = P(0, 0, 1, a);
      rn = P(0, K, a * K - B, a * B); rd = P(0, 1, 0, -a2);
      break;
    case 5:
      n1 = P(0, 0, 1, 0); d1 = P(0, 0, 1, -a); n2 = Number(B); d2 = P(0, 1, 0, -a2);
      rn = P(0, 1, a, -B); rd = P(0, 1, 0, -a2);
      break;
    default:
      n1 = Number(B); d1 = Squared(P(0, 0, 1, -a)); n2 = Number(K); d2 = P(0, 1, 0, -a2);
      rn = P(0, 0, B + K, a * B - a * K); rd = Squared(P(0, 0, 1, -a)) + "_ (" + P(0, 0, 1, a) + ")";
      break;
  }
  const bool difference = m == 4 || m == 5;
  // Exchanging the fractions of a difference would change the sign of its value while the answer
  // stayed the same, so only sums are exchanged.
  if (exchange && !difference) {
    std::swap(n1, n2);
    std::swap(d1, d2);
  }
  ListItem item;
  item.Given = markup::Fraction(n1, d1) + (difference ? " - " : " + ") + markup::Fraction(n2, d2);
  item.Answer = markup::Fraction(rn, rd);
  return item;
}

void AlgebraicFractionProducts() {
  // Products (forms 1-5) and quotients (6-10) in turn, now and then any form.
  int b = Draw(1, 10);
  OperationList(
      [&b](int) {
        // A product form follows a quotient form and the other way round, with any form from 1 to
        // 10 taken now and then.
        b = b > 5 ? Draw(1, 5) : Draw(6, 10);
        if (DrawAbove(0.9)) b = Draw(1, 10);
        return b;
      },
      [](int form) -> std::optional<ListItem> {
        const int A = Draw(-9, 9), B = Draw(-9, 9);
        // With |A| = |B|, form 5's written result would still cancel further.
        if (std::abs(A) == std::abs(B)) return std::nullopt;
        // Forms 3 and 8 hold a^3, so only |A| up to 5 passes.
        if ((form == 3 || form == 8) && std::abs(A * A * A) > 200) return std::nullopt;
        return AlgebraicFractionProductItem(form, A, B, DrawAbove(0.5));
      });
}

void AlgebraicFractionSums() {
  OperationList(FormsInTurn(6, 0.3), [](int mode) -> std::optional<ListItem> {
    // B and K are at least 1, so B + K is never 0.
    const int A = Draw(-9, 9), B = Draw(1, 9), K = Draw(1, 9);
    return AlgebraicFractionSumItem(mode, A, B, K, DrawAbove(0.5));
  });
}

}  // namespace nrp
