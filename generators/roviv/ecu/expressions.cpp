// Expanding and reducing expressions; checking given values against an
// equation built on one of them.
#include "generators/roviv/ecu/expressions.h"

#include <cstdlib>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "platform/random.h"

namespace ecu {

using namespace kit;

namespace {

// Markup of a2 x² + a1 x + a0; a2 = 0 gives the first-degree brackets.
std::string Poly(I64 a2, I64 a1, I64 a0) { return PolynomialMarkup(0, 0, D(a2), D(a1), D(a0), ""); }

// "  +  " or "  -  " and the size of m, or nothing when m is 0.
std::string SignedMultiple(I64 m, const std::string& bracket) {
  if (m == 0) return "";
  // The sign is written apart from the size: m = -3 with bracket x + 2 gives "  -  3(x + 2)".
  return std::string(m < 0 ? "  -  " : "  +  ") + Whole(std::llabs(m)) + "(" + bracket + ")";
}

// The first coefficients of every form: the first factor's p1, replaced by 1 four draws in ten.
I64 LeadingCoefficient() {
  I64 p = DrawWhole(-4, 8);
  if (DrawAbove(0.6)) p = 1;
  return p;
}

}  // namespace

// The answer collects like terms: each coefficient is k times the first bracket's plus m times the
// second's. For form 1 with k = 3, 2x + 1, m = 4 and x - 5, that is 3·2 + 4·1 = 10 and 3·1 +
// 4·(-5) = -17, so 10x - 17.
ListItem SimplifyItem(const SimplifyNumbers& n) {
  ListItem item;
  // Forms 1 to 4 are first degree; the factor is left out when k is 1, as OperateSimplify sets for
  // forms 3 and 4.
  if (n.Form <= 4) {
    const std::string first = Poly(0, n.P1, n.Q1);
    item.Given = (n.K == 1 ? first : Whole(n.K) + "(" + first + ")") + SignedMultiple(n.M, Poly(0, n.P2, n.Q2));
    item.Answer = Poly(0, n.K * n.P1 + n.M * n.P2, n.K * n.Q1 + n.M * n.Q2);
    return item;
  }
  const std::string second = SignedMultiple(n.M, Poly(n.P2, n.Q2, n.R2));
  if (n.Form <= 6) {
    item.Given = Whole(n.K) + "(" + Poly(n.P1, n.Q1, n.R1) + ")" + second;
    item.Answer = Poly(n.K * n.P1 + n.M * n.P2, n.K * n.Q1 + n.M * n.Q2, n.K * n.R1 + n.M * n.R2);
  } else {
    // Forms 7 and 8 expand the square as p1²x² + 2p1q1 x + q1² and ignore K. (2x - 3)² with m = -2
    // and x² + 4 gives 2x² - 12x + 1.
    item.Given = "(" + Poly(0, n.P1, n.Q1) + ")^2" + second;
    item.Answer = Poly(n.P1 * n.P1 + n.M * n.P2, 2 * n.P1 * n.Q1 + n.M * n.Q2, n.Q1 * n.Q1 + n.M * n.R2);
  }
  return item;
}

void OperateSimplify() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    SimplifyNumbers n;
    // Stepping by 5, coprime to 8, covers all eight forms in any eight rows in a row; one row in
    // ten then takes a random form.
    n.Form = (variant + 5 * i) % 8 + 1;
    if (DrawAbove(0.9)) n.Form = static_cast<int>(DrawWhole(1, 8));
    n.K = DrawWhole(2, 8);
    n.M = DrawWhole(2, 8);
    n.P1 = LeadingCoefficient();
    n.Q1 = DrawWhole(-8, 8);
    if (n.Form >= 5) n.R1 = DrawWhole(-9, 9);
    n.P2 = DrawWhole(-4, 8);
    n.Q2 = DrawWhole(-8, 8);
    if (n.Form >= 5) n.R2 = DrawWhole(-9, 9);
    // K is drawn for every form and overwritten here, so forms 3 and 4 show no factor.
    if (n.Form == 3 || n.Form == 4) n.K = 1;
    // Even forms subtract: m turns negative and SignedMultiple writes the minus.
    if (n.Form % 2 == 0) n.M = -n.M;
    ListItem item = SimplifyItem(n);
    // Every draw is used: two items may show the same expression.
    item.Key = std::to_string(i);
    return item;
  });
  WriteList(ListHeading("OperarSimplificar"), items, Columns({5, 50}), Columns({10, 40, 70}));
}

// The right side is the left side evaluated at W1, over M in the fractional forms, so W1 satisfies
// the equation; forms 7 and 14 replace it.
CheckedEquation CheckEquation(const CheckNumbers& n) {
  const int form = n.Form;
  const bool linear = form == 1 || form == 2 || form == 6 || form == 7 || form == 8 || form == 9 || form == 13 ||
                      form == 14;
  CheckedEquation out;
  I64 right = 0, denominator = 1;
  if (linear) {
    const I64 m = (form == 1 || form == 8) ? 0 : n.M;
    const std::string first = PolynomialMarkup(0, 0, 0, D(n.A), D(n.B), "");
    out.Text = (n.K == 1 ? first : Whole(n.K) + "(" + first + ")") +
               SignedMultiple(m, PolynomialMarkup(0, 0, 0, D(n.C), D(n.Dc), ""));
    // K = 2, 3x + 1, m = -4, x + 2 and W1 = 1 give right = 2·4 - 4·3 = -4.
    right = n.K * (n.A * n.W1 + n.B) + m * (n.C * n.W1 + n.Dc);
    // Form 7 is drawn with K·A + m·C = 0, so the x terms cancel and every x satisfies it.
    if (form == 7) right = n.K * n.B + m * n.Dc, out.Answer = Satisfied::All;
    // With v = K·B + m·Dc, the right side is v - 5 when v ≥ 0 and -v - 5 otherwise; no whole v
    // equals either, so no x fits.
    if (form == 14) right = std::llabs(n.K * n.B + m * n.Dc) - 5, out.Answer = Satisfied::None;
  } else {
    // Forms 3, 10 (k = 1), 4, 11 (a = 0) and 5, 12 (k = m = 1) over m.
    const I64 a = (form == 4 || form == 11) ? 0 : n.A;
    const std::string poly = Poly(a, n.B, n.C);
    out.Text = n.K == 1 ? poly : Whole(n.K) + "(" + poly + ")";
    if (n.M != 1) out.Text = markup::Fraction(out.Text, Whole(n.M));
    right = n.K * (a * n.W1 * n.W1 + n.B * n.W1 + n.C);
    denominator = n.M;
  }
  out.Text += " = " + FractionMarkup(D(right), D(denominator), false);
  return out;
}

// Forms cycle with the row. w[0] is the value the equation is built on; the other two lie within 3
// of it and are redrawn until they differ from each other.
void CheckGivenValues() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    CheckNumbers n;
    n.Form = (variant + i) % 14 + 1;
    n.K = DrawWhole(2, 8);
    n.M = DrawWhole(2, 8);
    n.A = LeadingCoefficient();
    n.B = DrawWhole(-8, 8);
    n.C = DrawWhole(-4, 8);
    n.Dc = DrawWhole(-4, 8);
    I64 w[3];
    do {
      w[0] = DrawWholeOrZero(-2, 6);
      w[1] = w[0] + DrawWhole(-3, 3);
      w[2] = w[0] + DrawWhole(-3, 3);
    } while (w[1] == w[2]);
    n.W1 = w[0];
    // Keeps the quadratic's values at w[1] and w[2] apart from its value at w[0], so only W1 fits
    // forms 3, 5, 10 and 12.
    const auto quadratic = [&] {
      const auto at = [&](I64 x) { return n.A * x * x + n.B * x + n.C; };
      do {
        n.A = LeadingCoefficient();
        n.B = DrawWhole(-8, 8);
        n.C = DrawWhole(-4, 8);
      } while (at(w[1]) == at(w[0]) || at(w[2]) == at(w[0]));
    };
    switch (n.Form) {
      // A non-zero x coefficient K·A + M·C keeps W1 the only fitting value.
      case 2: case 9:
        while (n.K * n.A + n.M * n.C == 0) n.K = DrawWhole(2, 8), n.M = DrawWhole(2, 8);
        break;
      case 6: case 13:
        do n.K = DrawWhole(2, 8), n.M = -DrawWhole(2, 8);
        while (n.K * n.A + n.M * n.C == 0);
        break;
      // The x terms must cancel with C as drawn: K = 3, M = -2 and C = 3 need A = 2.
      case 7: case 14:
        do {
          n.K = DrawWhole(2, 9);
          n.M = -DrawWhole(2, 9);
          n.A = DrawWhole(-4, 9);
          if (DrawAbove(0.6)) n.A = 1;
          n.B = DrawWhole(-9, 9);
        } while (n.K * n.A + n.M * n.C != 0 || n.A == n.C);
        break;
      // Forms 5 and 12 show the bare quadratic; forms 3 and 10 keep M and divide by it.
      case 5: case 12: n.K = 1, quadratic(), n.M = 1; break;
      case 3: case 10: n.K = 1, quadratic(); break;
      default: break;  // 1, 8: one bracket; 4, 11: first degree over m
    }
    const CheckedEquation equation = CheckEquation(n);
    // Random swaps hide W1's position; the answer reads n.W1, set before the shuffle.
    for (int s = 0; s < 6; ++s) std::swap(w[DrawWhole(1, 3) - 1], w[DrawWhole(1, 3) - 1]);
    ListItem item;
    item.Key = std::to_string(i);
    item.Given = equation.Text + "&SP=45:";
    for (int j = 0; j < 3; ++j) item.Given += markup::Italic("x") + " = " + Whole(w[j]) + (j < 2 ? ",   " : "");
    switch (equation.Answer) {
      case Satisfied::None: item.Answer = markup::Italic(ModuleText("Ninguno")); break;
      case Satisfied::All: item.Answer = markup::Italic(ModuleText("Todos")); break;
      default: item.Answer = markup::Italic("x") + " = " + Whole(n.W1); break;
    }
    return item;
  });
  WriteList(ListHeading("VerifiEcuac_Xdados"), items, Columns({5}), Columns({10, 40, 70}));
}

}  // namespace ecu
