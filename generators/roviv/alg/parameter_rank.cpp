/*
 * Decides whether a matrix whose entries are each a constant plus a coefficient times a parameter
 * P has the stated ranks. Each critical value is substituted into the matrix and the rank is found
 * exactly by elimination over Rational. For all other values the minors are treated as polynomials
 * in P. The other rank holds there when every minor one order higher is zero and the common
 * divisor of the minors of that order has no roots outside the critical values.
 */
#include "generators/roviv/alg/parameter_rank.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace alg {

// Gaussian elimination on a copy: each column with a non-zero entry at or below the current row
// yields one pivot, and the rank is the number of pivots. Example: rows (1, 2) and (2, 4) give one
// pivot, so rank 1; no rows give 0.
int ExactRank(std::vector<std::vector<Rational>> rows) {
  int rank = 0;
  const size_t columns = rows.empty() ? 0 : rows[0].size();
  for (size_t c = 0; c < columns && rank < static_cast<int>(rows.size()); ++c) {
    size_t pivot = rank;
    while (pivot < rows.size() && rows[pivot][c] == Rational(0)) ++pivot;
    if (pivot == rows.size()) continue;
    std::swap(rows[pivot], rows[rank]);
    for (size_t r = rank + 1; r < rows.size(); ++r) {
      if (rows[r][c] == Rational(0)) continue;
      const Rational f = rows[r][c] / rows[rank][c];
      for (size_t k = c; k < columns; ++k) rows[r][k] -= f * rows[rank][k];
    }
    ++rank;
  }
  return rank;
}

namespace {

// A polynomial in the parameter: element k is the coefficient of P^k, with no
// trailing zero (the zero polynomial is empty).
using Poly = std::vector<Rational>;

Poly Trimmed(Poly p) {
  while (!p.empty() && p.back() == Rational(0)) p.pop_back();
  return p;
}

Poly Sum(const Poly& a, const Poly& b, int signOfB) {
  Poly s(std::max(a.size(), b.size()));
  for (size_t k = 0; k < s.size(); ++k) {
    if (k < a.size()) s[k] += a[k];
    if (k < b.size()) s[k] += signOfB < 0 ? -b[k] : b[k];
  }
  return Trimmed(s);
}

Poly Product(const Poly& a, const Poly& b) {
  if (a.empty() || b.empty()) return {};
  Poly p(a.size() + b.size() - 1);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) p[i + j] += a[i] * b[j];
  return Trimmed(p);
}

// a mod b (b not zero).
Poly Remainder(Poly a, const Poly& b) {
  // Each step cancels the leading term of a, so its degree falls until it is below that of b; a
  // constant b leaves the empty polynomial.
  while (a.size() >= b.size()) {
    const Rational f = a.back() / b.back();
    const size_t shift = a.size() - b.size();
    for (size_t k = 0; k < b.size(); ++k) a[k + shift] -= f * b[k];
    a = Trimmed(a);
  }
  return a;
}

// Euclid's algorithm. The result is not scaled, so only its degree and roots carry meaning. Gcd(p,
// empty) is p, so a gcd that starts empty takes the first minor as it is.
Poly Gcd(Poly a, Poly b) {
  while (!b.empty()) {
    Poly r = Remainder(a, b);
    a = std::move(b);
    b = std::move(r);
  }
  return a;
}

Rational ValueAt(const Poly& p, const Rational& x) {
  Rational v;
  for (size_t k = p.size(); k-- > 0;) v = v * x + p[k];
  return v;
}

// p / (P - root), p having that root.
Poly WithoutRoot(const Poly& p, const Rational& root) {
  // Synthetic division: {2, -3, 1}, that is P² - 3P + 2, with root 1 gives carries 1 and -2, so
  // the quotient is P - 2.
  Poly q(p.size() - 1);
  Rational carry;
  for (size_t k = p.size(); k-- > 1;) {
    carry = carry * root + p[k];
    q[k - 1] = carry;
  }
  return Trimmed(q);
}

Poly CellPoly(const ParameterCell& c) { return Trimmed({Rational(c.Constant), Rational(c.Coefficient)}); }

// The minor of the given rows and columns, expanded along its first row.
Poly Minor(const ParameterMatrix& a, const std::vector<int>& rows, const std::vector<int>& columns) {
  if (rows.size() == 1) return CellPoly(a(rows[0], columns[0]));
  const std::vector<int> rest(rows.begin() + 1, rows.end());
  Poly sum;
  for (size_t k = 0; k < columns.size(); ++k) {
    std::vector<int> others = columns;
    others.erase(others.begin() + static_cast<long>(k));
    // Signs alternate by position within the chosen columns, as the cofactor expansion requires.
    sum = Sum(sum, Product(CellPoly(a(rows[0], columns[k])), Minor(a, rest, others)), k % 2 == 0 ? 1 : -1);
  }
  return sum;
}

// Every choice of `size` numbers out of 1..n, in increasing order.
std::vector<std::vector<int>> Choices(int n, int size) {
  // Example: Choices(3, 2) gives {1,2}, {1,3} and {2,3}.
  std::vector<std::vector<int>> out;
  std::vector<int> pick;
  const std::function<void(int)> walk = [&](int next) {
    if (static_cast<int>(pick.size()) == size) {
      out.push_back(pick);
      return;
    }
    for (int k = next; k <= n; ++k) {
      pick.push_back(k);
      walk(k + 1);
      pick.pop_back();
    }
  };
  walk(1);
  return out;
}

// The greatest common divisor of every minor of the order (empty when all are zero).
Poly MinorsGcd(const ParameterMatrix& a, int order) {
  Poly g;
  for (const auto& rows : Choices(a.Rows(), order))
    for (const auto& columns : Choices(a.Columns(), order)) g = Gcd(Minor(a, rows, columns), g);
  return g;
}

}  // namespace

bool StatedRanksHold(const ParameterMatrix& a, const std::vector<StatedRank>& critical, int otherRank) {
  for (const StatedRank& c : critical) {
    std::vector<std::vector<Rational>> rows(a.Rows(), std::vector<Rational>(a.Columns()));
    for (int i = 1; i <= a.Rows(); ++i)
      for (int j = 1; j <= a.Columns(); ++j)
        rows[i - 1][j - 1] = Rational(a(i, j).Constant + a(i, j).Coefficient * c.Value);
    if (ExactRank(rows) != c.Rank) return false;
  }
  if (otherRank < 1 || otherRank > std::min(a.Rows(), a.Columns())) return false;
  // No minor of a higher order may survive anywhere.
  if (otherRank < std::min(a.Rows(), a.Columns()) && !MinorsGcd(a, otherRank + 1).empty()) return false;
  Poly g = MinorsGcd(a, otherRank);
  // If all minors of order otherRank were zero, the rank would be lower for every value.
  if (g.empty()) return false;
  for (const StatedRank& c : critical)
    while (g.size() > 1 && ValueAt(g, Rational(c.Value)) == Rational(0)) g = WithoutRoot(g, Rational(c.Value));
  // A constant left over means the minors of order otherRank share no root outside the critical
  // values, so the rank is otherRank at every other value.
  return g.size() == 1;
}

}  // namespace alg
