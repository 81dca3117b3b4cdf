// Determinants with letters and parameters, in five kinds chosen by the
// variant: the parameter values that make a determinant zero; |A² - xA| = 0;
// a determinant of letters from a given one; and two determinant equations.
// The answer is fixed first and the data built around it.
#include <cstdlib>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/matrix_markup.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_problems.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

using namespace kit;
using namespace kit::markup;

namespace {

// Kind 1 accepts about one draw in thirty, kind 2 about one in 240.
constexpr int kDrawBound = 1000000;

// A number in a hand-made row: a blank and a phantom sign before a number that is not negative.
std::string SignedCell(std::int64_t v) { return v >= 0 ? "  ^ " + Number(v) : Number(v); }

// Rows of hand-made cells as a matrix between the delimiters.
std::string HandMadeMatrix(const std::string& align, const std::vector<std::string>& rows,
                           const std::string& delimiters = "()") {
  // Each row gets one trailing blank before the rows are aligned by `align` and closed by the
  // delimiters, which default to parentheses.
  std::vector<std::string> closed;
  for (const std::string& row : rows) closed.push_back(row + " ");
  return Brackets(Rows(align, closed), delimiters);
}

// Three draws of two row numbers from 1 to `rows`; each pair that differs
// exchanges the two rows. Returns the number of exchanges.
template <typename Row>
int ShuffleRows(std::vector<Row>& rows) {
  // Callers use the count because each real exchange negates a determinant, so an odd count flips
  // its sign.
  int exchanges = 0;
  const double last = static_cast<double>(rows.size());
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<size_t>(RandomInRange(1, last, 1, true));
    const auto j = static_cast<size_t>(RandomInRange(1, last, 1, true));
    // Drawing the same row twice changes neither the rows nor the count, so the returned count has
    // the same parity as the swaps actually made.
    if (i == j) continue;
    std::swap(rows[i - 1], rows[j - 1]);
    ++exchanges;
  }
  return exchanges;
}

// A 2x2 determinant of written cells: the measure texts give the widths.
struct TextCell {
  std::string Measure;
  std::string Shown;
};
std::string TextDeterminant(const std::vector<std::vector<TextCell>>& rows) {
  // rows must not be empty, since the column count is read from the first row and every row must
  // be at least that long.
  const int m = static_cast<int>(rows.size()), n = static_cast<int>(rows[0].size());
  // All numeric values are zero, so the cells show only their Shown text. Grid indices start at 1.
  Grid<double> zeros(m, n);
  Grid<std::string> measure(m, n), shown(m, n);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      zeros(i, j) = 0;
      measure(i, j) = rows[i - 1][j - 1].Measure;
      shown(i, j) = rows[i - 1][j - 1].Shown;
    }
  return MatrixMarkup(zeros, measure, shown, m, n, "||");
}

// The rows (1, a, b), (d, L, c), (e, p, L) have determinant L² - (ad + be)L + ace + p(bd - c), so
// roots t and u need t + u = ad + be and tu = ace + p(bd - c). The code draws t, then derives u
// and p. Example: a=1, b=2, c=3, d=4, e=1 give a sum of 6; t=2 makes u=4 and p=(8-3)/5=1, and L² -
// 6L + 8 has roots 2 and 4.
void ParameterMakesDeterminantZero(const std::string& letter) {
  std::string& statement = Ctx().ProbStatement;
  std::string& solution = Ctx().ProbSolution;
  std::int64_t a = 0, b = 0, c = 0, d = 0, e = 0, t = 0, u = 0, p = 0;
  RedrawUntil(kDrawBound, [&] {
    a = Whole(-9, 9, false), b = Whole(-9, 9, true), c = Whole(-9, 9, true);
    d = Whole(-9, 9, false), e = Whole(-9, 9, true), t = Whole(0, 9, false);
    // t takes the sign of the root sum ad + be; a sum of zero leaves t as drawn.
    if (a * d + b * e < 0) t = -t;
    u = a * d + b * e - t;
    const std::int64_t den = b * d - c;
    // With den zero, p cannot be solved for; t equal to u would be a double root; |u| is kept
    // below 9.
    if (den == 0 || t == u || std::llabs(u) >= 9) return false;
    const std::int64_t num = t * u - a * c * e;
    // p must be a whole number, so a draw that leaves a remainder is turned down; |p| must also
    // stay below 10.
    if (num % den != 0) return false;
    p = num / den;
    return std::llabs(p) < 10;
  });
  const std::string L = Italic(letter);
  std::vector<std::string> rows = {
      "   ^ " + Number(1) + "     " + SignedCell(a) + "     " + SignedCell(b),
      " " + SignedCell(d) + "       ^ " + L + "     " + SignedCell(c),
      " " + SignedCell(e) + "     " + SignedCell(p) + "       " + L,
  };
  // Exchanging rows only negates the determinant, so the roots t and u stay the same.
  if (DrawAbove(0.8)) std::swap(rows[0], rows[1]);
  if (DrawAbove(0.8)) std::swap(rows[0], rows[2]);
  if (DrawAbove(0.8)) std::swap(rows[1], rows[2]);
  statement = ModuleText("ParamDeterNulo") + "&LF" + "  " + Italic("A") + " = " + HandMadeMatrix("L", rows) + "&LF";
  solution = "&SP=10:" + L + "_1 = " + Number(t) + ",     " + L + "_2 = " + Number(u) + "&LF";
}

// |A² - xA| = |A|·|A - xI| = E·(x² - (a+d)x + E), the quadratic E·x² + G·x + H with H = E², whose
// roots are (-G ± S)/(2E) with S² = G² - 4EH. Example: A = (1 1; 3 -1) gives E = -4, G = 0, H =
// 16, D = 256, S = 16, and roots -16/-8 = 2 and 16/-8 = -2.
void SquareMinusMultipleEquation() {
  std::string& statement = Ctx().ProbStatement;
  std::string& solution = Ctx().ProbSolution;
  std::int64_t a = 0, b = 0, c = 0, d = 0, E = 0, G = 0, S = 0;
  RedrawUntil(kDrawBound, [&] {
    a = Whole(-9, 9, false), b = Whole(-9, 9, true), c = Whole(-9, 9, true), d = Whole(-9, 9, true);
    // The swaps move the entry a, which is drawn with a different flag, to a random place among
    // the four.
    if (DrawAbove(0.5)) std::swap(a, b);
    if (DrawAbove(0.5)) std::swap(a, c);
    if (DrawAbove(0.5)) std::swap(a, d);
    E = a * d - b * c;
    G = -(a + d) * E;
    const std::int64_t H = E * E;
    const std::int64_t D = G * G - 4 * E * H;
    // With E = 0, G and H are zero too and the equation holds for every x. D must be a positive
    // perfect square so that the two roots are distinct rationals.
    if (E == 0 || D <= 0 || !IsPerfectSquare(D)) return false;
    S = IntegerSqrt(D);
    // The draw is kept only when S is itself a perfect square, as S = 16 is in the example.
    return IsPerfectSquare(S);
  });
  const std::string matrix =
      HandMadeMatrix("L", {" " + SignedCell(a) + "     " + SignedCell(b), " " + SignedCell(c) + "     " + SignedCell(d)});
  statement = ModuleText("ResolverEcuacion") + ": " + "|" + markup::Italic("A^2& -& x·A") + "|& =& 0" + "&LF" +
              ModuleText("Siendo") + "  " + Italic("A") + " = " + matrix + "&LF";
  const auto root = [&](std::int64_t num) {
    // The numerators -G - S and -G + S are passed over 2E as a fraction, not divided.
    return FractionMarkup(static_cast<double>(num), static_cast<double>(2 * E), false);
  };
  solution = "&SP=10:" + Italic("x") + "_1 = " + root(-G - S) + ",     " + Italic("x") + "_2 = " + root(-G + S) + "&LF";
}

// k1, k2 and k3 lie in 2..9 and the given value V lies in 2..12, with its sign flipped when
// DrawAbove(0.7) holds. The three row pairs are drawn from 1..3; pairs with equal rows are skipped
// by the writer.
void LettersFromGivenDeterminant() {
  const std::int64_t k1 = Whole(2, 9, true), k2 = Whole(2, 9, true), k3 = Whole(2, 9, true);
  std::int64_t V = Whole(2, 12, true);
  if (DrawAbove(0.7)) V = -V;
  std::vector<std::pair<int, int>> exchanges;
  for (int k = 0; k < 3; ++k) {
    const int i = static_cast<int>(Whole(1, 3, true));
    exchanges.emplace_back(i, static_cast<int>(Whole(1, 3, true)));
  }
  WriteDeterminantFromGivenOne(k1, k2, k3, V, exchanges);
}

// (x - w)·x² - x·(v² - wx) reduces to x³ - v²x = x(x - v)(x + v), so the roots are -v, 0 and v for
// any w. Example: w=5, v=2 give x³ - 4x, with roots -2, 0 and 2.
void CubicDeterminantEquation() {
  std::string& statement = Ctx().ProbStatement;
  std::string& solution = Ctx().ProbSolution;
  const std::int64_t w = Whole(2, 9, true), v = Whole(1, 3, true);
  std::vector<std::vector<TextCell>> rows = {
      {{"x-3", Italic("x-" + Number(w))}, {"4-2x", Number(v * v) + "-" + Number(w) + Italic("x")}},
      {{"x", Italic("x")}, {"x.", Italic("x") + "^2"}},
  };
  // Exchanging the two rows only negates the determinant, so the roots of the equation stay the
  // same.
  ShuffleRows(rows);
  statement = ModuleText("ResolverEcuacion") + ": " + TextDeterminant(rows) + "& =& 0" + "&LF";
  const std::string x = Italic("x");
  solution = "&SP=10:" + x + "_1 = " + Number(-v) + ";    " + x + "_2 = 0;    " + x + "_3 = " + Number(v) + "&LF";
}

// (c1 + x)(c4 + x) - (c2 - x)(c3 - x) is linear, (c1 + c2 + c3 + c4)x + c1c4 - c2c3, so setting x
// = s gives the right side. Example: c = 1, 2, 3, 4 and s = 2 give 10·2 + 4 - 6 = 18.
void LinearDeterminantEquation() {
  std::string& statement = Ctx().ProbStatement;
  std::string& solution = Ctx().ProbSolution;
  const std::int64_t c1 = Whole(1, 9, true), c2 = Whole(1, 9, true), c3 = Whole(1, 9, true), c4 = Whole(1, 9, true);
  const std::int64_t s = Whole(-15, 15, true);
  std::int64_t right = (c1 + c2 + c3 + c4) * s + c1 * c4 - c2 * c3;
  const std::string x = Italic("x");
  std::vector<std::vector<TextCell>> rows = {
      {{"2+x", Number(c1) + "+" + x}, {"3-x", Number(c2) + "-" + x}},
      {{"4+x", Number(c3) + "-" + x}, {"5-x", Number(c4) + "+" + x}},
  };
  // An odd number of exchanges negates the determinant, so the right side is negated too and x = s
  // stays the solution.
  if (ShuffleRows(rows) % 2 == 1) right = -right;
  statement = ModuleText("ResolverEcuacion") + ": " + TextDeterminant(rows) + "& =& " + Number(right) + "&LF";
  solution = "&SP=10:" + x + " = " + Number(s) + "&LF";
}

}  // namespace

// The value is computed, not drawn. Taking out k1 and k3 and splitting the middle row leaves one
// determinant with two equal rows, which is zero, and -k2 times the given one. Example: k1=2,
// k2=3, k3=4 and value 5 give -120.
void WriteDeterminantFromGivenOne(std::int64_t k1, std::int64_t k2, std::int64_t k3, std::int64_t value,
                                  const std::vector<std::pair<int, int>>& exchanges) {
  std::vector<std::vector<TextCell>> given;
  // The given determinant holds the letters a to r in three rows, and each cell is measured and
  // shown by its own letter.
  for (const char* row : {"abc", "xyz", "pqr"}) {
    given.emplace_back();
    for (int j = 0; j < 3; ++j) given.back().push_back({std::string(1, row[j]), Italic(std::string(1, row[j]))});
  }
  std::vector<std::string> rows = {
      "  " + Number(k1) + markup::Italic("a") + "       " + Number(k1) + markup::Italic("b") + "       " + Number(k1) +
          markup::Italic("c"),
      " " + markup::Italic("a-" + Number(k2) + "x") + "   " + markup::Italic("b-" + Number(k2) + "y") + "   " +
          markup::Italic("c-" + Number(k2) + "z"),
      "  " + Number(k3) + markup::Italic("p") + "       " + Number(k3) + markup::Italic("q") + "       " + Number(k3) +
          markup::Italic("r"),
  };
  // Row 1 times k1, row 3 times k3, row 2 the first row less k2 times the second.
  std::int64_t answer = -k1 * k2 * k3 * value;
  for (const auto& [i, j] : exchanges) {
    // A pair with equal rows leaves the rows alone and does not flip the sign.
    if (i == j) continue;
    // at() throws std::out_of_range for a row number outside 1..3.
    std::swap(rows.at(i - 1), rows.at(j - 1));
    // Each real exchange negates the value, so in the example a single exchange turns -120 into
    // 120.
    answer = -answer;
  }
  PlaceholderFiller fill;
  // The placeholders DET1, VDET and DET2 in the module text receive the given determinant, its
  // value and the written determinant.
  fill.Set("DET1", TextDeterminant(given)).Set("VDET", Number(value)).Set("DET2", HandMadeMatrix("C", rows, "||"));
  Ctx().ProbStatement = fill.Apply(ModuleText("Deter_letras_dado_det") + "&LF");
  Ctx().ProbSolution = "&SP=10:" + Number(answer) + "&LF";
}

void LetterDeterminants() {
  ProblemContext& ctx = Ctx();
  // The double remainder keeps the kind in 1..5 even for negative variants: variant -1 gives kind
  // 5 and variant 0 gives kind 1.
  const int kind = ((ctx.ProbVariant % 5) + 5) % 5 + 1;
  // A letter is drawn for every kind, but it fills the placeholder P only for kinds 1 and 3.
  const std::string letter = ParameterLetter();
  switch (kind) {
    case 1: ParameterMakesDeterminantZero(letter); break;
    case 2: SquareMinusMultipleEquation(); break;
    case 3: LettersFromGivenDeterminant(); break;
    case 4: CubicDeterminantEquation(); break;
    default: LinearDeterminantEquation(); break;
  }
  const bool letterShown = kind == 1 || kind == 3;
  PlaceholderFiller fill;
  // After the chosen kind has written the statement, P in it becomes the letter or x, and V
  // becomes 0.
  fill.Set("P", letterShown ? Italic(letter) : Italic("x")).Set("V", "0");
  ctx.ProbStatement = fill.Apply(ctx.ProbStatement);
}

}  // namespace alg
