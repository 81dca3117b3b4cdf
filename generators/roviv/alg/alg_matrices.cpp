/*
 * Helpers for the linear algebra generators on whole-number grids indexed from 1: building,
 * multiplying, combining and transposing matrices, determinants up to order 4 worked in doubles,
 * bracketed right-aligned markup, and random draws through RandomInRange and platform::Rnd. Sizes
 * are passed in explicitly, and only that block of each grid is read or written. A determinant too
 * large for an exact result, or a redraw that runs out, throws GeneratorFailure.
 */
#include "generators/kit/numbers.h"
#include "generators/roviv/alg/alg_matrices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/generation/generator_failure.h"
#include "core/services/determinants.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "platform/random.h"

namespace alg {

IntMatrix MatrixOf(const std::vector<std::vector<std::int64_t>>& rows) {
  const int m = static_cast<int>(rows.size());
  // The column count comes from the first row: at() throws std::out_of_range for a shorter later
  // row, and a longer row's extra entries are dropped. No rows at all give a 0 x 0 matrix.
  const int n = m > 0 ? static_cast<int>(rows[0].size()) : 0;
  IntMatrix a(m, n);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) a(i, j) = rows[i - 1].at(j - 1);
  return a;
}

void MultiplyMatrices(const IntMatrix& a, const IntMatrix& b, IntMatrix& c, int m, int n, int p) {
  // The copies let c be a or b; without them, writing c(i, k) would change entries that are still
  // to be read.
  const IntMatrix left = a, right = b;
  for (int i = 1; i <= m; ++i)
    for (int k = 1; k <= p; ++k) {
      std::int64_t sum = 0;
      for (int j = 1; j <= n; ++j) sum += left(i, j) * right(j, k);
      c(i, k) = sum;
    }
}

void CombineMatrices(const IntMatrix& a, std::int64_t ca, const IntMatrix& b, std::int64_t cb, IntMatrix& c,
                     int m, int n) {
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) c(i, j) = ca * a(i, j) + cb * b(i, j);
}

IntMatrix Transposed(const IntMatrix& a, int m, int n) {
  IntMatrix t(n, m);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) t(j, i) = a(i, j);
  return t;
}

std::int64_t Determinant(const IntMatrix& a, int order) {
  // The entries are small whole numbers, so the products are exact in doubles.
  const auto d = [&](int i, int j) { return static_cast<double>(a(i, j)); };
  double value = 0;
  switch (order) {
    case 1: value = d(1, 1); break;
    case 2: value = d(1, 1) * d(2, 2) - d(1, 2) * d(2, 1); break;
    case 3: value = Det3(d(1, 1), d(1, 2), d(1, 3), d(2, 1), d(2, 2), d(2, 3), d(3, 1), d(3, 2), d(3, 3)); break;
    case 4:
      value = Det4(d(1, 1), d(1, 2), d(1, 3), d(1, 4), d(2, 1), d(2, 2), d(2, 3), d(2, 4), d(3, 1), d(3, 2),
                   d(3, 3), d(3, 4), d(4, 1), d(4, 2), d(4, 3), d(4, 4));
      break;
    // Any order other than 1 to 4 throws.
    default: throw GeneratorFailure(failure::kIndexOutOfRange, "Determinant order out of range");
  }
  // Above 9e15, which is just below 2^53, a double may not hold every whole number exactly, so a
  // larger value throws instead of being cast.
  if (std::fabs(value) > 9e15) throw GeneratorFailure(failure::kOverflow, "Overflow");
  return static_cast<std::int64_t>(value);
}

std::string GridMarkup(const IntMatrix& grid, int rows, int columns, int fixedWidth) {
  std::vector<std::vector<std::string>> texts(rows, std::vector<std::string>(columns));
  // With cells "7" and "-12", lengths 1 and 3 give 3 and 7, so the width is 7 and "7" is padded
  // with 5 spaces.
  size_t width = fixedWidth > 0 ? static_cast<size_t>(fixedWidth) : 0;
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) {
      texts[i - 1][j - 1] = kit::Number(static_cast<double>(grid(i, j)));
      if (fixedWidth <= 0) width = std::max(width, 2 * txt::Len(texts[i - 1][j - 1]) + 1);
    }
  std::vector<std::string> rowTexts;
  for (const auto& row : texts) {
    std::string text;
    for (const std::string& cell : row) {
      const size_t len = 2 * txt::Len(cell);
      // A cell wider than a fixed width gets no padding rather than a negative count.
      text += std::string(width > len ? width - len : 0, ' ') + cell + " ";
    }
    // Each row gets one more space after the trailing space of its last cell.
    rowTexts.push_back(text + " ");
  }
  return kit::markup::Brackets(kit::markup::Rows("C", rowTexts));
}

Grid<double> AsDoubles(const IntMatrix& a, int m, int n) {
  Grid<double> d(m, n);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) d(i, j) = static_cast<double>(a(i, j));
  return d;
}

// Rows are checked before columns. With zero columns every row counts as all zeros, and with zero
// rows every column does.
bool HasZeroLine(const IntMatrix& a, int rows, int columns) {
  for (int i = 1; i <= rows; ++i) {
    bool zero = true;
    for (int j = 1; j <= columns; ++j) zero = zero && a(i, j) == 0;
    if (zero) return true;
  }
  for (int j = 1; j <= columns; ++j) {
    bool zero = true;
    for (int i = 1; i <= rows; ++i) zero = zero && a(i, j) == 0;
    if (zero) return true;
  }
  return false;
}

void DrawEntriesWithOnes(IntMatrix& a, int rows, int columns) {
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) {
      // The entry is drawn even when DrawAbove then replaces it with 1.
      a(i, j) = static_cast<std::int64_t>(RandomInRange(-5, 9, 1, false));
      if (kit::DrawAbove(0.8)) a(i, j) = 1;
    }
}

bool FirstColumnHas(const IntMatrix& a, int rows, std::int64_t size) {
  // The absolute value is compared, so -3 and 3 both match a size of 3.
  for (int i = 1; i <= rows; ++i)
    if (std::llabs(a(i, 1)) == size) return true;
  return false;
}

// A bound of 0 or below throws without calling attempt; here the bound comes first, the reverse of
// kit::RedrawUntil.
void RedrawUntil(int bound, const std::function<bool()>& attempt) {
  for (int tries = 0; tries < bound; ++tries)
    if (attempt()) return;
  throw GeneratorFailure(failure::kInternal, "No acceptable draw found");
}

double Uniform() { return platform::Rnd(); }

// With Rnd in [0, 1), n = 6 gives 0 to 5.
std::int64_t UniformWhole(int n) { return static_cast<std::int64_t>(std::floor(platform::Rnd() * n)); }

std::string ParameterLetter() {
  static const char kLetters[] = "kkpphknpq";
  const int n = static_cast<int>(RandomInRange(1, 9, 1, true));
  // The clamp keeps the index within the nine letters of the table.
  return std::string(1, kLetters[std::clamp(n, 1, 9) - 1]);
}


// Draws with a step of 1, so the result is a whole number in [minimum, maximum], and never 0 when
// nonZero is set.
std::int64_t Whole(double minimum, double maximum, bool nonZero) {
  return static_cast<std::int64_t>(RandomInRange(minimum, maximum, 1, nonZero));
}

}  // namespace alg
