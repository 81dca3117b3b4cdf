// Lists of matrices whose rank is asked for, also with a parameter in one or
// two entries. Every matrix is built with a known rank: its first r rows have a
// non-zero leading minor of order r and every further row combines them.
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/matrix_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_routines.h"
#include "generators/roviv/alg/parameter_rank.h"

namespace alg {

using namespace kit;

namespace {

// Rank constructions per list item; one in a few dozen draws is accepted.
constexpr int kConstructionBound = 200000;
const std::vector<double> kAnswerStops = {10, 21, 32, 43, 54, 65, 76, 87};
const char* const kNoBreakSpace = "\u00A0";

// One draw of the rank construction for rank r, m rows and n columns; false
// when the draw is turned down.
bool DrawWithRank(IntMatrix& a, int r, int m, int n) {
  DrawEntriesWithOnes(a, r, n);
  if (HasZeroLine(a, r, n)) return false;
  if (!FirstColumnHas(a, r, 1)) return false;
  // The first column mostly holds a 0 as well.
  bool zeroPasses = false;
  for (int i = 1; i <= r && !zeroPasses; ++i) zeroPasses = a(i, 1) == 0 || DrawAbove(0.9);
  if (!zeroPasses) return false;
  if (Determinant(a, r) == 0) return false;
  if (m > r && n > r) {
    for (int k = r + 1; k <= m; ++k) {
      // At least two of the coefficients are not zero (the first is 1 or -1).
      std::vector<std::int64_t> c(r + 1);
      RedrawUntil(kConstructionBound, [&] {
        for (int i = 1; i <= r; ++i) {
          c[i] = static_cast<std::int64_t>(RandomInRange(-3, 3, 1, false));
          const bool negative = DrawAbove(0.8);
          if (i == 1) c[1] = negative ? -1 : 1;
        }
        int nonZero = 0;
        for (int i = 1; i <= r; ++i) nonZero += c[i] != 0;
        return nonZero >= 2;
      });
      for (int j = 1; j <= n; ++j) {
        a(k, j) = 0;
        for (int i = 1; i <= r; ++i) a(k, j) += c[i] * a(i, j);
      }
    }
  }
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (std::llabs(a(i, j)) > 9) return false;
  return true;
}

// Three or four columns and more, drawn as the shapes ask.
int ColumnsFrom(int base, int spread) { return static_cast<int>(RandomInRange(1, spread, 1, true)) + base; }

}  // namespace

void MatrixRank() {
  const int variant = Ctx().ProbVariant;
  const std::string heading = ListHeading("HallarRangoMatrices");
  int r = 2, m = 3, n = 3;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {
      const int h = DrawAbove(0.7) ? static_cast<int>(RandomInRange(1, 5, 1, true)) : ((variant + i) % 5 + 5) % 5 + 1;
      static const int kRank[] = {0, 2, 2, 3, 3, 4}, kRows[] = {0, 3, 4, 3, 4, 4};
      r = kRank[h];
      m = kRows[h];
      n = h <= 2 ? ColumnsFrom(2, 3) : ColumnsFrom(3, 2);
    }
    IntMatrix a(m, n);
    RedrawUntil(kConstructionBound, [&] { return DrawWithRank(a, r, m, n); });
    const Grid<std::string> none(m, n);
    ListItem item;
    item.Given = MatrixMarkup(AsDoubles(a, m, n), none, none, m, n, "()");
    item.Answer = " " + Number(r);
    return item;
  });
  WriteList(heading, items, Columns({5, 50}), Columns(kAnswerStops).AfterItalics().Separator(" "));
}

void RankWithParameter() {
  const int variant = Ctx().ProbVariant;
  const std::string heading = ListHeading("EstudiarRangoParam");
  const std::string rank = ModuleText("Rang") + "(" + kit::markup::Italic("A") + ") = ";
  const auto items = DrawDistinctItems(ListItemCount(), [&](int j, int) -> std::optional<ListItem> {
    const std::string letter = ParameterLetter();
    const std::string P = kit::markup::Italic(letter);
    const int X = ((variant + j) % 4 + 4) % 4 + 1;
    const int r = X == 2 ? 3 : 2, m = X == 1 ? 3 : 4;
    const int n = X == 1 ? ColumnsFrom(2, 3) : ColumnsFrom(3, 2);

    // The parameter stands at (row, column) of `cells`; its stated ranks.
    std::vector<std::pair<int, int>> cells = {{m, 3}};
    if (X >= 3) cells.push_back({3, 2});
    IntMatrix a(m, n);
    std::vector<StatedRank> critical;
    int otherRank = 0;
    RedrawUntil(kConstructionBound, [&] {
      if (!DrawWithRank(a, r, m, n)) return false;
      if (X == 4 && a(4, 3) == a(3, 2)) return false;
      const std::int64_t s = a(m, 3);
      switch (X) {
        case 1: critical = {{s, 2}}, otherRank = 3; break;
        case 2: critical = {{s, 3}}, otherRank = 4; break;
        case 3: critical = {{s, 2}}, otherRank = 4; break;
        default: critical = {{s, 3}, {a(3, 2), 3}}, otherRank = 4; break;
      }
      // The stated ranks must hold at every value of the parameter.
      ParameterMatrix withParameter(m, n);
      for (int i = 1; i <= m; ++i)
        for (int k = 1; k <= n; ++k) withParameter(i, k) = {a(i, k), 0};
      withParameter(m, 3) = {0, 1};
      if (X == 3) withParameter(3, 2) = {a(3, 2) - s, 1};
      if (X == 4) withParameter(3, 2) = {0, 1};
      return StatedRanksHold(withParameter, critical, otherRank);
    });

    Grid<std::string> measure(m, n), shown(m, n);
    for (const auto& [row, column] : cells) measure(row, column) = letter, shown(row, column) = P;
    if (X == 3) {
      const std::int64_t d = a(3, 2) - a(4, 3);
      measure(3, 2) = letter + (d > 0 ? ".+" + Number(d) : d < 0 ? ".-" + Number(-d) : "");
      shown(3, 2) = std::string(d != 0 ? kNoBreakSpace : "") + kNoBreakSpace +
                    PolynomialMarkup(0, 0, 0, 1, static_cast<double>(d), P);
    }
    const std::string s = Number(critical[0].Value);
    std::string answer;
    if (X == 4) {
      const std::string t = Number(critical[1].Value);
      answer = P + " = " + s + " &ars " + rank + "3.   " + P + " = " + t + " &ars " + rank + "3.   " + P + " &!= " +
               s + " &!= " + t + " &ars " + rank + "4";
    } else {
      answer = P + " = " + s + " &ars " + rank + Number(critical[0].Rank) + ".   " + P + " &!= " + s + " &ars " + rank +
               Number(otherRank);
    }

    // The first column stays; the others change places.
    for (int k = 0; k < 3; ++k) {
      const int c1 = static_cast<int>(RandomInRange(2, n, 1, true)), c2 = static_cast<int>(RandomInRange(2, n, 1, true));
      for (int i = 1; i <= m; ++i) {
        std::swap(a(i, c1), a(i, c2));
        std::swap(measure(i, c1), measure(i, c2));
        std::swap(shown(i, c1), shown(i, c2));
      }
    }
    ListItem item;
    item.Given = markup::Italic("A =") + " " + MatrixMarkup(AsDoubles(a, m, n), measure, shown, m, n, "()");
    item.Answer = answer;
    return item;
  });
  WriteList(heading, items, Columns({5, 50}), Columns({10}).AfterItalics().Separator(" "));
}

}  // namespace alg
