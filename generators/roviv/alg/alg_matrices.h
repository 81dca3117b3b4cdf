// The linear algebra module's own matrix helpers: whole-number matrices, their
// products and combinations, exact determinants, the right-aligned
// grid layout, and a bounded redraw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/services/matrix_markup.h"

namespace alg {

// A whole-number matrix indexed (row, column) from 1; up to 4 x 5 here.
using IntMatrix = Grid<std::int64_t>;

// A matrix of the given rows.
IntMatrix MatrixOf(const std::vector<std::vector<std::int64_t>>& rows);

// C = A·B for the m x n matrix A and the n x p matrix B (C's other entries
// untouched). A and B are copied first, so C may be either of them.
void MultiplyMatrices(const IntMatrix& a, const IntMatrix& b, IntMatrix& c, int m, int n, int p);

// C = a·A + b·B over m x n entries (C may be A or B).
void CombineMatrices(const IntMatrix& a, std::int64_t ca, const IntMatrix& b, std::int64_t cb, IntMatrix& c,
                     int m, int n);

// The transpose of the m x n matrix A (an n x m matrix).
IntMatrix Transposed(const IntMatrix& a, int m, int n);

// The determinant of the leading order x order block (order 1 to 4), exactly.
std::int64_t Determinant(const IntMatrix& a, int order);

// The matrix (or column) in parentheses with right-aligned cells: each cell is
// w - 2·len spaces (a character counts as two spaces), the number and one
// space; w is the largest 2·len + 1 over the cells, or the given fixed width.
std::string GridMarkup(const IntMatrix& grid, int rows, int columns, int fixedWidth = 0);

// The m x n matrix as the numbers grid MatrixMarkup reads.
Grid<double> AsDoubles(const IntMatrix& a, int m, int n);

// True when one of the rows 1..rows or one of the columns 1..columns (within
// those rows) has only zeros.
bool HasZeroLine(const IntMatrix& a, int rows, int columns);

// Entries from -5 to 9, each made 1 with probability 0.2, row by row.
void DrawEntriesWithOnes(IntMatrix& a, int rows, int columns);

// True when an entry of the first column (rows 1..rows) has the given size.
bool FirstColumnHas(const IntMatrix& a, int rows, std::int64_t size);

// Runs attempt() until it returns true; after `bound` failed attempts the
// problem cannot be made and a GeneratorFailure says so.
void RedrawUntil(int bound, const std::function<bool()>& attempt);

// A fresh uniform number in [0, 1) and Int(R·n) of one: 0 to n - 1.
double Uniform();
std::int64_t UniformWhole(int n);

// A whole number as markup, and a whole number drawn in [minimum, maximum].
std::int64_t Whole(double minimum, double maximum, bool nonZero);

// The parameter letter: one of "kkpphknpq" (k and p three times as likely),
// as a plain letter.
std::string ParameterLetter();

}  // namespace alg
