// Helpers of the linear algebra tests: reading the matrices a problem prints
// back from its markup, and exact matrix arithmetic of the tests' own, so the
// maths is checked without the module's code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/exact_integers.h"

namespace alg_test {

using Matrix = std::vector<std::vector<Rational>>;

// The cells of every row construct in the text ("#RWS(" ... "#RWS)"), in
// order, as they are written: style codes kept, phantom signs ("^ ") and
// no-break spaces removed. Cells are separated by blanks that are not hard
// spaces ("& ").
using Cells = std::vector<std::vector<std::string>>;
std::vector<Cells> RowConstructs(const std::string& text);

// The cells as numbers (a failure of the test when one is not a number).
Matrix Numbers(const Cells& cells);

// A number cell or a parameter cell: "&+Ik&-I" is P, "&+Ik&-I& +& 8" is P + 8.
struct ParameterEntry {
  Rational Constant;
  int Coefficient = 0;
};
std::vector<std::vector<ParameterEntry>> ParameterCells(const Cells& cells);
Matrix At(const std::vector<std::vector<ParameterEntry>>& m, const Rational& value);

// The value of a number written as markup: "-12", "#COC(-1  #N)(50#COC)", "0".
Rational NumberOf(const std::string& markup);

Matrix Product(const Matrix& a, const Matrix& b);
Matrix Sum(const Matrix& a, const Matrix& b, const Rational& scaleB = Rational(1));
Matrix Scaled(const Matrix& a, const Rational& k);
Matrix Transpose(const Matrix& a);
Matrix Identity(size_t n);
// Laplace expansion along the first row.
Rational Det(const Matrix& a);
// The order of the largest square submatrix with a non-zero determinant.
int RankByMinors(const Matrix& a);
// The inverse by the adjugate (the matrix must be invertible).
Matrix Inverse(const Matrix& a);

// Text between the first `open` at or after `from` and the next `close`.
std::string Between(const std::string& text, const std::string& open, const std::string& close, size_t from = 0);

}  // namespace alg_test
