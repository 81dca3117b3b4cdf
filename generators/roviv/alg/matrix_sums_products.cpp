// Linear combinations of two matrices (some with a transpose) and products of
// two or three matrices, in three cases each, chosen by the variant.
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

using namespace kit;

namespace {

// A matrix, held by pointer, with the rows and columns to display. The matrices are allocated 3×3
// and only their top-left part is used.
struct Shown {
  const IntMatrix* Matrix;
  int Rows, Columns;
};

// Case 1..3 from the variant, kept positive for negative variants: variant -1 gives case 3.
int CaseOfVariant() { return ((Ctx().ProbVariant % 3) + 3) % 3 + 1; }

// Fills the top-left rows×columns with whole numbers from low to high. When negate is positive, an
// entry is negated whenever DrawAbove(1 - negate) holds; the default 0 keeps the drawn signs.
void Fill(IntMatrix& g, int rows, int columns, double low, double high, double negate = 0) {
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) {
      g(i, j) = static_cast<std::int64_t>(RandomInRange(low, high, 1, false));
      if (negate > 0 && DrawAbove(1 - negate)) g(i, j) = -g(i, j);
    }
}

std::string Fitted(const Shown& s) { return GridMarkup(*s.Matrix, s.Rows, s.Columns); }

// The statement (the asked items, the data) and the lettered answers on one line.
void WriteProblem(const std::string& items, const std::string& data, const std::vector<Shown>& answers) {
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = ModuleText("CalcularHallar") + "  " + items + "    " + ModuleText("Siendo") + "  " + data;
  // Answers are appended in the order given, so the list must follow the order of the asked items
  // a, b, c.
  AnswerLine solution(LabelForm::Space, ",    ", LineOpening::Spaced);
  for (const Shown& answer : answers) solution.Next(Fitted(answer));
  ctx.ProbSolution = solution.Close("&LF");
}

std::string TwoMatricesData(const Shown& a, const Shown& b) {
  return "A=" + Fitted(a) + "  &and  B=" + Fitted(b) + "&LF";
}

}  // namespace

void MatrixSums() {
  // k from 2 to 8 is the factor in the kA item of every case.
  const std::int64_t k = static_cast<std::int64_t>(RandomInRange(2, 8, 1, true));
  const std::string K = Number(static_cast<double>(k));
  IntMatrix a(3, 3), b(3, 3), r1(3, 3), r2(3, 3), r3(3, 3);
  switch (CaseOfVariant()) {
    case 1: {
      Fill(a, 2, 2, -7, 9);
      Fill(b, 2, 2, -7, 9);
      CombineMatrices(a, 1, b, 1, r1, 2, 2);
      CombineMatrices(a, k, b, -1, r2, 2, 2);
      // Item c adds the transpose of A, which has the same 2×2 shape as B.
      CombineMatrices(Transposed(a, 2, 2), 1, b, 1, r3, 2, 2);
      WriteProblem(QuestionLabel('a', LabelForm::Space) + " A + B,    " + QuestionLabel('b', LabelForm::Space) + " " + K +
                       "A - B,    " + QuestionLabel('c', LabelForm::Space) + " A^t + B.&LF",
                   TwoMatricesData({&a, 2, 2}, {&b, 2, 2}), {{&r1, 2, 2}, {&r2, 2, 2}, {&r3, 2, 2}});
      break;
    }
    // A is 2×3 and B is 3×2, so A^t matches B (a 3×2 answer) and B^t matches kA (a 2×3 answer).
    case 2: {
      Fill(a, 2, 3, -7, 9);
      Fill(b, 3, 2, -7, 9, 0.3);
      CombineMatrices(Transposed(a, 2, 3), 1, b, 1, r1, 3, 2);
      CombineMatrices(a, k, Transposed(b, 3, 2), -1, r2, 2, 3);
      WriteProblem(QuestionLabel('a', LabelForm::Space) + " A^t + B,    " + QuestionLabel('b', LabelForm::Space) + " " + K +
                       "A - B^t.&LF",
                   TwoMatricesData({&a, 2, 3}, {&b, 3, 2}), {{&r1, 3, 2}, {&r2, 2, 3}});
      break;
    }
    default: {
      Fill(a, 3, 3, -7, 9);
      Fill(b, 3, 3, -7, 9);
      CombineMatrices(a, 1, b, -1, r1, 3, 3);
      CombineMatrices(a, k, b, 1, r2, 3, 3);
      CombineMatrices(a, 1, Transposed(b, 3, 3), 1, r3, 3, 3);
      WriteProblem(QuestionLabel('a', LabelForm::Space) + " A - B,    " + QuestionLabel('b', LabelForm::Space) + " " + K +
                       "A + B,    " + QuestionLabel('c', LabelForm::Space) + " A + B^t.&LF",
                   TwoMatricesData({&a, 3, 3}, {&b, 3, 3}), {{&r1, 3, 3}, {&r2, 3, 3}, {&r3, 3, 3}});
      break;
    }
  }
}

void MatrixProducts() {
  IntMatrix a(3, 3), b(3, 3), c(3, 3), r1(3, 3), r2(3, 3), r3(3, 3);
  switch (CaseOfVariant()) {
    case 1: {
      for (IntMatrix* g : {&a, &b, &c}) Fill(*g, 2, 2, -8, 9, 0.3);
      // The size arguments are the rows of the left factor, the shared size and the columns of the
      // right factor, as the 3, 2, 3 of case 2 shows.
      MultiplyMatrices(a, b, r1, 2, 2, 2);
      MultiplyMatrices(a, a, r2, 2, 2, 2);
      // A·B·C is computed as (A·B)·C from the first answer r1, so r1 must be filled before this
      // step.
      MultiplyMatrices(r1, c, r3, 2, 2, 2);
      WriteProblem(
          QuestionLabel('a', LabelForm::Space) + " A·B,    " + QuestionLabel('b', LabelForm::Space) + " A^2,    " +
              QuestionLabel('c', LabelForm::Space) + " A·B·C.&LF",
          "A=" + GridMarkup(a, 2, 2) + ",   B=" + GridMarkup(b, 2, 2) + "  &and  C=" + GridMarkup(c, 2, 2) + "&LF",
          {{&r1, 2, 2}, {&r2, 2, 2}, {&r3, 2, 2}});
      break;
    }
    case 2: {
      Fill(a, 3, 2, -8, 9, 0.3);
      Fill(b, 2, 3, -8, 9, 0.3);
      // These shapes give a 3×3 product A·B and a 2×2 product B·A, the answer sizes passed below.
      MultiplyMatrices(a, b, r1, 3, 2, 3);
      MultiplyMatrices(b, a, r2, 2, 3, 2);
      WriteProblem(QuestionLabel('a', LabelForm::Space) + " A·B,    " + QuestionLabel('b', LabelForm::Space) + " B·A.&LF",
                   TwoMatricesData({&a, 3, 2}, {&b, 2, 3}), {{&r1, 3, 3}, {&r2, 2, 2}});
      break;
    }
    default: {
      Fill(a, 3, 3, -8, 9, 0.3);
      Fill(b, 3, 3, -8, 9, 0.3);
      // B·A is asked here, not A·B; the answers follow the items B·A and B^2 in that order.
      MultiplyMatrices(b, a, r1, 3, 3, 3);
      MultiplyMatrices(b, b, r2, 3, 3, 3);
      WriteProblem(QuestionLabel('a', LabelForm::Space) + " B·A,    " + QuestionLabel('b', LabelForm::Space) + " B^2.&LF",
                   TwoMatricesData({&a, 3, 3}, {&b, 3, 3}), {{&r1, 3, 3}, {&r2, 3, 3}});
      break;
    }
  }
}

}  // namespace alg
