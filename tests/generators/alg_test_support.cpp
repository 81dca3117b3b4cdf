/*
 * Reads matrices back out of problem markup and checks them with exact rational arithmetic.
 * RowConstructs finds each "#RWS(" block, takes its numbered rows "#RW1(", "#RW2(", … in order and
 * cuts each row into cells. The cells then become Rational values; a parameter cell becomes a
 * constant plus a coefficient, which At evaluates at a chosen value. The arithmetic helpers take
 * and return Matrix values, and Det, a recursive first-row expansion, underlies both RankByMinors
 * and Inverse.
 */
#include "tests/generators/alg_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>

#include "core/text/text_util.h"

namespace alg_test {

namespace {

// The cells of one row: blanks split them, except a blank after "&" (a hard space).
std::vector<std::string> SplitCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (size_t k = 0; k < row.size(); ++k) {
    // A blank splits cells unless it follows "&", so hard spaces as in "& +& 8" stay inside one
    // cell; the k == 0 test keeps row[k - 1] in range.
    if (row[k] == ' ' && (k == 0 || row[k - 1] != '&')) {
      // Runs of blanks, or a leading blank, produce no empty cells.
      if (!cell.empty()) cells.push_back(cell);
      cell.clear();
    } else {
      cell += row[k];
    }
  }
  if (!cell.empty()) cells.push_back(cell);
  return cells;
}

}  // namespace

std::vector<Cells> RowConstructs(const std::string& text) {
  std::vector<Cells> out;
  // Each search restarts one character past the last start, so every construct in the text yields
  // one entry, in the order written.
  for (size_t at = text.find("#RWS("); at != std::string::npos; at = text.find("#RWS(", at + 1)) {
    const size_t end = text.find("#RWS)", at);
    std::string body = text.substr(at + 6, end - at - 6);
    body = txt::ReplaceAll(body, "\u00A0", "");
    body = txt::ReplaceAll(body, "^ ", " ");
    Cells rows;
    // Rows are looked up by number from 1, and the first missing number ends the matrix, so rows
    // come out in numbered order whatever order they are written in.
    for (int r = 1;; ++r) {
      const std::string open = "#RW" + std::to_string(r) + "(", close = "#RW" + std::to_string(r) + ")";
      const size_t from = body.find(open);
      if (from == std::string::npos) break;
      const size_t to = body.find(close, from);
      rows.push_back(SplitCells(body.substr(from + open.size(), to - from - open.size())));
    }
    out.push_back(rows);
  }
  return out;
}

Rational NumberOf(const std::string& markup) {
  const std::string t = txt::Trim(markup);
  // A fraction "#COC(top#N)(bottom#COC)" is the quotient of its two parts, each read recursively:
  // "#COC(-1  #N)(50#COC)" gives -1/50 once the top is trimmed.
  if (txt::StartsWith(t, "#COC(")) {
    const std::string top = Between(t, "#COC(", "#N)"), bottom = Between(t, "#N)(", "#COC)");
    return NumberOf(top) / NumberOf(bottom);
  }
  static const std::regex kWhole(R"(-?\d+)");
  // Only optionally signed whole numbers pass; a decimal or any other markup throws, which fails
  // the calling test.
  if (!std::regex_match(t, kWhole)) throw std::runtime_error("not a number: [" + t + "]");
  return Rational(std::stoll(t));
}

Matrix Numbers(const Cells& cells) {
  Matrix m;
  for (const auto& row : cells) {
    m.emplace_back();
    for (const std::string& cell : row) m.back().push_back(NumberOf(cell));
  }
  return m;
}

std::vector<std::vector<ParameterEntry>> ParameterCells(const Cells& cells) {
  // A parameter cell is "&+I", one lower-case letter and "&-I", optionally followed by "& +& n" or
  // "& -& n"; SplitCells keeps those hard spaces inside the cell.
  static const std::regex kParameter(R"(&\+I[a-z]&-I(?:& ([+-])& (\d+))?)");
  std::vector<std::vector<ParameterEntry>> m;
  for (const auto& row : cells) {
    m.emplace_back();
    for (const std::string& cell : row) {
      std::smatch match;
      if (std::regex_match(cell, match, kParameter)) {
        Rational d;
        // The constant takes the written sign: "&+Ik&-I& -& 3" gives constant -3 and coefficient
        // 1. Without the tail, the constant stays default-constructed.
        if (match[2].matched) d = Rational(std::stoll(match[2].str()) * (match[1].str() == "-" ? -1 : 1));
        m.back().push_back({d, 1});
      } else {
        // Number cells get coefficient 0, so At leaves them unchanged.
        m.back().push_back({NumberOf(cell), 0});
      }
    }
  }
  return m;
}

Matrix At(const std::vector<std::vector<ParameterEntry>>& m, const Rational& value) {
  Matrix out;
  for (const auto& row : m) {
    out.emplace_back();
    // Each entry becomes Constant + Coefficient·value, e.g. "k + 8" at value 2 gives 10.
    for (const ParameterEntry& e : row) out.back().push_back(e.Constant + Rational(e.Coefficient) * value);
  }
  return out;
}

Matrix Product(const Matrix& a, const Matrix& b) {
  // The result has a's rows and b's columns. The at calls throw when b is empty or a row of a is
  // shorter than b's row count.
  Matrix c(a.size(), std::vector<Rational>(b.at(0).size()));
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t k = 0; k < b[0].size(); ++k)
      for (size_t j = 0; j < b.size(); ++j) c[i][k] += a[i].at(j) * b[j][k];
  return c;
}

Matrix Sum(const Matrix& a, const Matrix& b, const Rational& scaleB) {
  Matrix c = a;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < a[i].size(); ++j) c[i][j] += scaleB * b.at(i).at(j);
  return c;
}

Matrix Scaled(const Matrix& a, const Rational& k) {
  Matrix c = a;
  for (auto& row : c)
    for (Rational& x : row) x *= k;
  return c;
}

Matrix Transpose(const Matrix& a) {
  // The shape comes from the first row, which must exist.
  Matrix t(a.at(0).size(), std::vector<Rational>(a.size()));
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < a[i].size(); ++j) t[j][i] = a[i][j];
  return t;
}

Matrix Identity(size_t n) {
  Matrix m(n, std::vector<Rational>(n));
  for (size_t i = 0; i < n; ++i) m[i][i] = Rational(1);
  return m;
}

Rational Det(const Matrix& a) {
  const size_t n = a.size();
  if (n == 1) return a[0][0];
  Rational sum;
  for (size_t k = 0; k < n; ++k) {
    Matrix minor;
    for (size_t i = 1; i < n; ++i) {
      minor.emplace_back();
      for (size_t j = 0; j < n; ++j)
        if (j != k) minor.back().push_back(a[i][j]);
    }
    const Rational term = a[0][k] * Det(minor);
    // Signs alternate along the first row: + for even columns and − for odd ones.
    sum = k % 2 == 0 ? sum + term : sum - term;
  }
  return sum;
}

int RankByMinors(const Matrix& a) {
  const int m = static_cast<int>(a.size()), n = static_cast<int>(a.at(0).size());
  // Orders are tried from the largest down, and the first non-zero minor returns, so a zero matrix
  // gives 0. Rows and columns are chosen as bit masks, so the work grows as 2^m·2^n.
  for (int order = std::min(m, n); order >= 1; --order) {
    // Every choice of `order` rows and `order` columns, as bit masks.
    for (int rows = 0; rows < (1 << m); ++rows) {
      if (__builtin_popcount(rows) != order) continue;
      for (int columns = 0; columns < (1 << n); ++columns) {
        if (__builtin_popcount(columns) != order) continue;
        Matrix sub;
        for (int i = 0; i < m; ++i) {
          if (!(rows & (1 << i))) continue;
          sub.emplace_back();
          for (int j = 0; j < n; ++j)
            if (columns & (1 << j)) sub.back().push_back(a[i][j]);
        }
        if (!(Det(sub) == Rational(0))) return order;
      }
    }
  }
  return 0;
}

Matrix Inverse(const Matrix& a) {
  const size_t n = a.size();
  const Rational d = Det(a);
  Matrix inv(n, std::vector<Rational>(n));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      // A 1×1 matrix has an empty minor, so its inverse is 1/d directly.
      if (n == 1) {
        inv[0][0] = Rational(1) / d;
        continue;
      }
      Matrix minor;
      for (size_t r = 0; r < n; ++r) {
        // The minor drops row j and column i, so inv[i][j] takes the (j, i) cofactor, i.e. the
        // adjugate over the determinant: for [[p, q], [r, s]], inv[0][1] is −q / det.
        if (r == j) continue;
        minor.emplace_back();
        for (size_t c = 0; c < n; ++c)
          if (c != i) minor.back().push_back(a[r][c]);
      }
      const Rational cofactor = (i + j) % 2 == 0 ? Det(minor) : -Det(minor);
      inv[i][j] = cofactor / d;
    }
  return inv;
}

std::string Between(const std::string& text, const std::string& open, const std::string& close, size_t from) {
  const size_t a = text.find(open, from);
  // A missing marker gives "", which cannot be told apart from an empty span between the markers.
  if (a == std::string::npos) return "";
  const size_t b = text.find(close, a + open.size());
  if (b == std::string::npos) return "";
  return text.substr(a + open.size(), b - a - open.size());
}

}  // namespace alg_test
