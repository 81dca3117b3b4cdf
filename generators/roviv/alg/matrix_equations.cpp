// Matrix equations A·X + kB = C (or X·A + kB = C) and systems of two matrix
// equations aX + bY = A, cX + dY = B. The answer is drawn first and the data
// built from it, so every answer is a whole-number matrix.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

using namespace kit;
using namespace kit::markup;

namespace {

// Bound on redraws of k and the three matrices in one equation.
constexpr int kDrawBound = 100000;

// An entry from -9 to 9, made positive with probability 0.4.
std::int64_t SignedEntry() {
  auto v = static_cast<std::int64_t>(RandomInRange(-9, 9, 1, false));
  if (DrawAbove(0.6)) v = std::llabs(v);
  return v;
}

// The coefficient before a matrix letter: nothing for 1, its size otherwise
// (the sign is written by the caller).
std::string Coefficient(std::int64_t k) { return std::llabs(k) == 1 ? "" : Number(static_cast<double>(std::llabs(k))); }

// Joins the next term with a plus for a positive k and a minus otherwise, zero included.
std::string SignJoin(std::int64_t k) { return k > 0 ? " + " : " - "; }

// The group's place as a whole number.
long long GroupPlace(double value) { return txt::RoundToLong(value); }

// Only bytes below 0x80 are lowered, so the bytes of multibyte UTF-8 characters pass through
// unchanged.
std::string LowerCase(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void MatrixEquations() {
  ProblemContext& ctx = Ctx();
  // The group place picks the shape: 1 gives 2×2, 2 gives 2×3, 3 gives 3×2, and a remainder of 0
  // or below counts as 4, the 3×3 case. m is the size of the square A, and n is the column count
  // of X, B and C.
  long long s = GroupPlace(ctx.ProbGroupIndex) % 4;
  if (s <= 0) s = 4;
  const int m = s <= 2 ? 2 : 3;
  const int n = s % 2 == 1 ? 2 : 3;

  std::int64_t k = 0;
  IntMatrix a(3, 3), x(3, 3), b(3, 3), c(3, 3);
  RedrawUntil(kDrawBound, [&] {
    k = static_cast<std::int64_t>(RandomInRange(-3, 3, 1, false));
    // A drawn zero becomes 1 when DrawAbove(0.6) holds; a k that stays 0 drops the B term from the
    // statement.
    if (k == 0 && DrawAbove(0.6)) k = 1;
    const auto draw = [&](IntMatrix& g, int columns) {
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= columns; ++j) {
          g(i, j) = SignedEntry();
          if (DrawAbove(0.9)) g(i, j) = 0;
        }
    };
    draw(a, m);
    // A must be invertible so that X is the only solution.
    if (Determinant(a, m) == 0) return false;
    draw(x, n);
    // A square X must be invertible too, because A and X may trade places below.
    if (m == n && Determinant(x, m) == 0) return false;
    draw(b, n);
    if (k != 0 && m == n && Determinant(b, m) == 0) return false;
    // C starts as A·X and then gets k·B added. An entry of size 100 or more, before or after that
    // addition, turns the draw down.
    MultiplyMatrices(a, x, c, m, m, n);
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j)
        if (std::llabs(c(i, j)) >= 100) return false;
    CombineMatrices(b, k, c, 1, c, m, n);
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j)
        if (std::llabs(c(i, j)) >= 100) return false;
    return true;
  });

  std::string markupA = GridMarkup(a, m, m, 6), markupX = GridMarkup(x, m, n, 5);
  // For square matrices the shown A and X can trade places. The statement then reads X·A + kB = C,
  // its solution X is the drawn A, and the drawn product A·X still gives C.
  const bool exchanged = m == n && DrawAbove(0.6);
  if (exchanged) std::swap(markupA, markupX);

  std::string statement = ModuleText("ResolverEcuMatricial") + (exchanged ? " &+IX·A" : " &+IA·X");
  if (k != 0) statement += SignJoin(k) + Coefficient(k) + "B";
  statement += " = C.&-I&LF ";
  statement += "     " + ModuleText("Siendo") + "   " + Italic("A") + " = " + markupA;
  if (k != 0) statement += ",  " + Italic("B") + " = " + GridMarkup(b, m, n, 5);
  statement += "  &and  " + Italic("C") + " = " + GridMarkup(c, m, n, 7) + "&LF";
  ctx.ProbStatement = statement;
  ctx.ProbSolution = "&SP=10:" + Italic("X") + " = " + markupX + "&LF";
}

void SystemsByMatrices() {
  ProblemContext& ctx = Ctx();
  // The place picks 2 or 3 columns. A group of one item draws the case instead, and a remainder of
  // 0 becomes case 2.
  long long s = GroupPlace(ctx.ProbGroupIndex) % 2;
  if (GroupPlace(ctx.ProbGroupSize) == 1) s = static_cast<long long>(RandomInRange(1, 2, 1, true));
  if (s == 0) s = 2;
  const int columns = s == 1 ? 2 : 3;

  std::int64_t a = 1, b = 1, c = 1, d = 1;
  // The coefficient a may become 1 inside the draw, so that the system keeps
  // its one solution.
  RedrawUntil(kDrawBound, [&] {
    a = static_cast<std::int64_t>(RandomInRange(1, 3, 1, true));
    b = static_cast<std::int64_t>(RandomInRange(-4, 4, 1, true));
    c = static_cast<std::int64_t>(RandomInRange(1, 4, 1, true));
    d = static_cast<std::int64_t>(RandomInRange(-4, 4, 1, true));
    if (DrawAbove(0.8)) a = 1;
    // A non-zero ad - bc gives the system one solution in X and Y. Example: a=1, b=2, c=1, d=-1
    // give -3; entries x=1 and y=2 then give 5 in A and -1 in B.
    return a * d - b * c != 0;
  });

  IntMatrix x(2, columns), y(2, columns), first(2, columns), second(2, columns);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= columns; ++j) {
      x(i, j) = SignedEntry();
      y(i, j) = SignedEntry();
      first(i, j) = a * x(i, j) + b * y(i, j);
      second(i, j) = c * x(i, j) + d * y(i, j);
    }

  // A coefficient of 1 before X is left out; SignJoin and Coefficient write the sign and size of
  // the Y coefficient.
  const auto equation = [](std::int64_t p, std::int64_t q, const std::string& right) {
    return (p == 1 ? "" : Number(static_cast<double>(p))) + Italic("X") + SignJoin(q) + Coefficient(q) +
           Italic("Y") + " = " + Italic(right);
  };
  ctx.ProbStatement = ModuleText("ResolverSistemaMatr") + ":&LF" + "     " +
                      Brackets(Rows("R", {equation(a, b, "A"), equation(c, d, "B")}), "X}") + ",  " +
                      LowerCase(ModuleText("Siendo")) + " " + Italic("A") + " = " + GridMarkup(first, 2, columns, 7) +
                      "  &and  " + Italic("B") + " = " + GridMarkup(second, 2, columns, 7) + "&LF";
  ctx.ProbSolution = "&SP=10:" + Italic("X") + " = " + GridMarkup(x, 2, columns, 5) + "  &and  " + Italic("Y") +
                     " = " + GridMarkup(y, 2, columns, 5) + "&LF";
}

}  // namespace alg
