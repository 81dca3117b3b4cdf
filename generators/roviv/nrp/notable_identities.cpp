// The square of a sum, the square of a difference and the difference of two
// squares in x: expanded polynomials to factor, or factored forms to expand.
#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
#include "core/services/swaps.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

const std::string kX = markup::Italic("x");

// PolyArrays is shared by every polynomial written here, so its values are zeroed before each one
// is filled.
void ClearValues() { PolyArrays().PolyValues.fill(0); }

// The binomial A x^q + B x^p.
std::string Binomial(double A, int q, double B, int p) {
  ClearValues();
  PolyArrays().PolyValues[q] = A;
  PolyArrays().PolyValues[p] = B;
  return PolyArrayMarkup(kX);
}

// Identity 1 is (Ax^q + Bx^p)^2, identity 2 is the same with B negated, and identity 3 is the
// difference of squares, with q > p. For example A = 2, q = 2, B = 3, p = 0 give 4x^4 + 12x^2 + 9
// = (2x^2 + 3)^2.
std::optional<ListItem> DrawItem(int identity) {
  ClearValues();
  double A = WholeInRange(1, 5), B = WholeInRange(1, 9);
  if (DrawAbove(0.6)) A = 1;
  if (DrawAbove(0.3) && A == B) B = WholeInRange(1, 9);
  int p = static_cast<int>(WholeInRange(1, 3));
  if (DrawAbove(0.5)) p = 0;
  int q = p + static_cast<int>(WholeInRange(1, 4));
  if (p == 0 && DrawAbove(0.5)) q = 1;
  // A q above 4 is rejected, keeping every exponent at 8 or less.
  if (q > 4) return std::nullopt;
  if (identity == 2) B = -B;

  auto& values = PolyArrays().PolyValues;
  std::string expanded, factored;
  ClearValues();
  if (identity != 3) {
    values[2 * q] = A * A;
    values[p + q] = 2 * A * B;
    values[2 * p] = B * B;
    expanded = PolyArrayMarkup(kX);
    // The expanded form is written first, because Binomial clears and rewrites the shared values.
    factored = "(_ " + Binomial(A, q, B, p) + "_ )^2";
  } else {
    values[2 * q] = A * A;
    values[2 * p] = -B * B;
    expanded = PolyArrayMarkup(kX);
    factored = "(_ " + Binomial(A, q, B, p) + "_ ) · (_ " + Binomial(A, q, -B, p) + "_ )";
  }
  ListItem item;
  item.Given = expanded;
  item.Answer = factored;
  return item;
}

}  // namespace

void NotableIdentities(Identity mode) {
  const std::string heading =
      ListHeading(mode == Identity::Factor ? "FactorizarConIdentNotab" : "HallarSiguienteOperaciones");
  PolyArrays().PolyTermTexts.fill("");
  const int variant = Ctx().ProbVariant;
  // The identity rotates 1, 2, 3 with the item index, shifted by the problem variant.
  auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) { return DrawItem(1 + (i + variant) % 3); });
  // In expand mode each factored form becomes the question and its expansion the answer.
  if (mode == Identity::Expand)
    for (ListItem& item : items) SwapString(item.Given, item.Answer);
  WriteList(heading, items, Columns({5, 37, 69}), Columns({10, 39, 68}));
}

}  // namespace nrp
