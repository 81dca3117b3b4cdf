// Matrices, determinants and unit-vector combinations as markup.
#pragma once

#include <string>
#include <vector>

#include "core/generation/generator_failure.h"

// A two-dimensional array indexed (row, column) from 1; an index outside it
// is a GeneratorFailure, as the program's arrays report it.
template <typename T>
class Grid {
 public:
  Grid(int rows, int columns) : rows_(rows), columns_(columns), cells_(Size(rows, columns)) {}
  T& operator()(int row, int column) { return cells_[Index(row, column)]; }
  const T& operator()(int row, int column) const { return cells_[Index(row, column)]; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

 private:
  static size_t Size(int rows, int columns) {
    return rows > 0 && columns > 0 ? static_cast<size_t>(rows) * static_cast<size_t>(columns) : 0;
  }
  size_t Index(int row, int column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
      throw GeneratorFailure(failure::kIndexOutOfRange, "Subscript out of range");
    return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(column - 1);
  }
  int rows_, columns_;
  std::vector<T> cells_;
};

// The matrix between stretchy delimiters ("()" for a matrix, "||" for a
// determinant), its entries right-aligned. An entry whose width text is not
// empty is text: the width text stands for its width and the display text is
// drawn; otherwise the value's number markup. At most 9 rows.
std::string MatrixMarkup(const Grid<double>& values, const Grid<std::string>& widthTexts,
                         const Grid<std::string>& displayTexts, int rows, int columns,
                         const std::string& delimiters);

// a i + b j + c k with the bold unit vectors; a text other than "" and "0"
// stands in for its component.
std::string UnitVectorMarkup(double a, double b, double c, const std::string& textI, const std::string& textJ,
                             const std::string& textK);
