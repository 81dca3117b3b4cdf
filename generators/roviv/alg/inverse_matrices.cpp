// Inverse matrices: a list of 2x2 and 3x3 matrices to invert, and one problem
// on a matrix with a parameter (when it is singular, its inverse at a given
// value, when A·B is invertible). Each parameter matrix is built backwards
// from the values that make it singular.
#include <cstdlib>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/matrix_markup.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

using namespace kit;
using namespace kit::markup;

namespace {

// The bound passed to every RedrawUntil call in this file.
constexpr int kDrawBound = 1000000;

// The adjugate of the order o matrix: B(i, j) is the cofactor of a(j, i).
IntMatrix Adjugate(const IntMatrix& a, int o) {
  // Order 2 is written directly; any other order is treated as 3.
  IntMatrix b(o, o);
  if (o == 2) {
    b(1, 1) = a(2, 2), b(1, 2) = -a(1, 2), b(2, 1) = -a(2, 1), b(2, 2) = a(1, 1);
    return b;
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      // The minor of a without row j and column i.
      IntMatrix minor(2, 2);
      // r and c count the rows and columns kept, packing the minor into 2x2.
      int r = 0;
      for (int row = 1; row <= 3; ++row) {
        if (row == j) continue;
        ++r;
        int c = 0;
        for (int column = 1; column <= 3; ++column)
          if (column != i) minor(r, ++c) = a(row, column);
      }
      // The checkerboard sign turns the minor into the cofactor of a(j, i), so B·a = det·I.
      b(i, j) = ((i + j) % 2 == 0 ? 1 : -1) * Determinant(minor, 2);
    }
  return b;
}

// A sign-padded cell of the hand-made parameter matrix.
std::string Pad(std::int64_t x) { return x >= 0 ? "  ^ " : ""; }

}  // namespace

// Each item draws a matrix with a small non-zero determinant and shows its inverse as the
// adjugate, divided through when the determinant divides it, else with 1/det in front.
void InverseMatrices() {
  const int variant = Ctx().ProbVariant;
  const std::string heading = ListHeading("HallarMatrizInversa");
  const auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) -> std::optional<ListItem> {
    // Orders 2 and 3 alternate along the list; the double modulo keeps the result 2 or 3 for a
    // negative i + variant. Variant 5 gives order 3 for item 0 and 2 for item 1.
    const int o = ((i + variant) % 2 + 2) % 2 + 2;
    IntMatrix a(o, o);
    std::int64_t det = 0;
    RedrawUntil(kDrawBound, [&] {
      DrawEntriesWithOnes(a, o, o);
      det = Determinant(a, o);
      // A non-zero determinant of at most 99 in size.
      return det != 0 && std::llabs(det) <= 99;
    });
    IntMatrix b = Adjugate(a, o);
    // Every adjugate entry must be a multiple of det to divide in; det = ±1 always is.
    bool divides = true;
    for (int r = 1; r <= o; ++r)
      for (int c = 1; c <= o; ++c) divides = divides && b(r, c) % det == 0;
    if (divides)
      for (int r = 1; r <= o; ++r)
        for (int c = 1; c <= o; ++c) b(r, c) /= det;
    const std::string factor = divides ? "" : FractionMarkup(1, static_cast<double>(det), false);
    const Grid<std::string> none(o, o);
    ListItem item;
    item.Given = markup::Italic("A =") + " " + MatrixMarkup(AsDoubles(a, o, o), none, none, o, o, "()");
    item.Answer =
        markup::Italic("A") + "^-^1 = " + factor + " " + MatrixMarkup(AsDoubles(b, o, o), none, none, o, o, "()");
    return item;
  });
  WriteList(heading, items, Columns({2, 32, 62}), Columns({10, 50}).AfterItalics());
}

// V is 1, 2 or 3 even for a negative variant: 1 asks where A is singular and its inverse at v, 2
// where A is invertible with rows possibly swapped, 3 where A·B is invertible.
void InverseWithParameter() {
  ProblemContext& ctx = Ctx();
  const int V = ((ctx.ProbVariant % 3) + 3) % 3 + 1;
  const std::string letter = ParameterLetter();
  const std::string P = Italic(letter);
  std::string statement, solution;
  std::int64_t v = 0;

  if (V <= 2) {
    // A = (1 a b; d λ w; e g λ) has det λ² - sλ + (bdg + awe - wg) with s = ad + be. Picking roots
    // x1, x2 with x1 + x2 = s fixes g = (x1·x2 - awe)/(bd - w).
    std::int64_t a = 0, b = 0, w = 0, d = 0, e = 0, g = 0, x1 = 0, x2 = 0, s = 0;
    RedrawUntil(kDrawBound, [&] {
      a = Whole(-9, 9, false), b = Whole(-9, 9, true), w = Whole(-9, 9, true);
      d = Whole(-9, 9, false), e = Whole(-9, 9, true), x1 = Whole(0, 9, false);
      s = a * d + b * e;
      // x1 takes the sign of s, and x2 = s - x1 makes the roots sum to s.
      if (s < 0) x1 = -x1;
      x2 = s - x1;
      const std::int64_t den = b * d - w;
      // A zero den leaves g undetermined, equal roots give one singular value, and x2 must stay
      // below 9 in size.
      if (den == 0 || x1 == x2 || std::llabs(x2) >= 9) return false;
      const std::int64_t num = x1 * x2 - a * w * e;
      // g must be whole and below 10 in size to appear as an entry.
      if (num % den != 0) return false;
      g = num / den;
      return std::llabs(g) < 10;
    });
    // Rows are laid out by hand with Pad spacing; the parameter sits at (2, 2) and (3, 3).
    std::vector<std::string> rows = {
        "   ^ " + Number(1) + "     " + Pad(a) + Number(a) + "     " + Pad(b) + Number(b),
        " " + Pad(d) + Number(d) + "       ^ " + P + "     " + Pad(w) + Number(w),
        " " + Pad(e) + Number(e) + "     " + Pad(g) + Number(g) + "       " + P,
    };
    if (V == 2) {
      // Swapping two rows changes only the sign of det, so x1 and x2 stay the singular values.
      if (DrawAbove(0.8)) std::swap(rows[0], rows[1]);
      if (DrawAbove(0.8)) std::swap(rows[0], rows[2]);
      if (DrawAbove(0.8)) std::swap(rows[1], rows[2]);
    }
    for (std::string& row : rows) row += " ";
    const std::string M = Brackets(Rows("L", rows));
    if (V == 1) {
      // v must avoid both roots so A is invertible there.
      RedrawUntil(kDrawBound, [&] {
        v = Whole(-5, 5, false);
        return v != x1 && v != x2;
      });
      // D is det A at v, from the polynomial above.
      const std::int64_t D = v * v - s * v + b * d * g + a * w * e - w * g;
      // The adjugate of A at v; the inverse is this over D, left unreduced.
      const std::int64_t adj[3][3] = {{v * v - w * g, -(a * v - b * g), a * w - b * v},
                                      {-(d * v - w * e), v - b * e, -(w - b * d)},
                                      {d * g - e * v, -(g - a * e), v - a * d}};
      std::vector<std::string> inverseRows;
      for (const auto& row : adj) {
        std::string text;
        for (std::int64_t cell : row) {
          // Each cell is padded toward a common width from twice its text length, with an extra
          // lead for non-negative numbers.
          const size_t len = 2 * txt::Len(Number(cell));
          text += std::string(cell >= 0 ? "^ " : "") + std::string(len < 8 ? 8 - len : 0, ' ') + Number(cell) + " ";
        }
        inverseRows.push_back(text + " ");
      }
      const std::string inverse = markup::Italic("A") + "^ ^-^1 = " + FractionMarkup(1, static_cast<double>(D), false) +
                                  " " + Brackets(Rows("C", inverseRows));
      statement = QuestionLabel('a', LabelForm::FixedSpace) + ModuleText("Param_No_MatInv") + "& " +
                  QuestionLabel('b', LabelForm::FixedSpace) + ModuleText("Inv_Param_valorDado") + "&LF";
      statement += "  " + Italic("A") + " = " + M + "&LF";
      // Part a gives both singular values, part b the inverse at v.
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + P + "_1 = " + Number(x1) + ",    " + P +
                 "_2 = " + Number(x2) + "    " + QuestionLabel('b', LabelForm::Space) + " " + inverse + "&LF";
    } else {
      statement = ModuleText("Param_MatINV") + "&LF" + "  " + Italic("A") + " = " + M + "&LF";
      // A is invertible unless the parameter equals x1 or x2.
      solution = "&SP=10:" + P + " &!= " + Number(x1) + "   &and   " + P + " &!= " + Number(x2) + "&LF";
    }
  } else {
    // A = (a λ b; 0 c d) and B = (e λ; f g; h l). det(A·B) = λ·den + (ae + bh)(cg + dl) - bl(cf +
    // dh) is linear in λ, so A·B is singular only at λ = num/den.
    std::int64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, l = 0, num = 0, den = 0;
    RedrawUntil(kDrawBound, [&] {
      a = Whole(-3, 5, true), b = Whole(-3, 5, true), c = Whole(-3, 5, true), d = Whole(-3, 7, true);
      e = Whole(-3, 9, true), f = Whole(-4, 9, true), g = Whole(-3, 9, true), h = Whole(-3, 9, true);
      l = Whole(-3, 9, true);
      den = f * (c * g + d * l) - (c * f + d * h) * (a + g);
      // A zero den makes det(A·B) independent of λ, so no single value exists.
      if (den == 0) return false;
      num = (c * f + d * h) * b * l - (c * g + d * l) * (a * e + b * h);
      // A fractional critical value is kept one time in twenty.
      return num % den == 0 || !DrawAbove(0.05);
    });
    // The stored (1, 2) entries are zero; the measure and shown grids put the parameter letter
    // there.
    const IntMatrix A = MatrixOf({{a, 0, b}, {0, c, d}}), B = MatrixOf({{e, 0}, {f, g}, {h, l}});
    Grid<std::string> measureA(2, 3), shownA(2, 3), measureB(3, 2), shownB(3, 2);
    measureA(1, 2) = measureB(1, 2) = letter;
    shownA(1, 2) = shownB(1, 2) = P;
    statement = ModuleText("Param_MatINV") + "&LF" + "     " + ModuleText("Siendo") + "   " + Italic("A") + " = " +
                MatrixMarkup(AsDoubles(A, 2, 3), measureA, shownA, 2, 3, "()") + "  &and  " + Italic("B") + " = " +
                MatrixMarkup(AsDoubles(B, 3, 2), measureB, shownB, 3, 2, "()") + "&LF";
    solution = "&SP=10:" + P + " &!= " + FractionMarkup(static_cast<double>(num), static_cast<double>(den), false) +
               "&LF";
  }
  PlaceholderFiller fill;
  // v stays 0 unless V = 1 drew it; V = 3 names the matrix A·B.
  fill.Set("A", Italic(V == 3 ? "A·B" : "A")).Set("P", P).Set("V", Number(v));
  ctx.ProbStatement = fill.Apply(statement);
  ctx.ProbSolution = solution;
}

}  // namespace alg
