// The linear algebra problems' answers checked from what the page shows: the
// matrices are read back from the markup and the answers recomputed with the
// tests' own exact arithmetic, never with the module's code.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>

#include "core/generation/generator_failure.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/generators/alg_test_support.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

using namespace alg_test;
using gen_test::Generate;

const char* const kModule = "ANEU_MATE_ALG";

class LinearAlgebraMathsTest : public gen_test::GeneratorsTest {
};

const Rational kZero(0);

// Every match of a pattern's first group in the text, as numbers.
std::vector<Rational> Captured(const std::string& text, const std::string& pattern) {
  // Returns an empty vector when nothing matches; every pattern must have a first group that
  // NumberOf can read. With the eigenvalue pattern, "&lambda_ _1 = 1,    &lambda_ _2 = 3" gives
  // {1, 3}.
  std::vector<Rational> out;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back(NumberOf((*it)[1].str()));
  return out;
}

// The value of a small polynomial in x written as a cell ("x-3", "4-3x", "x^2", "5+x").
Rational Polynomial(std::string text, const Rational& x) {
  // Italic markers go first, so only signs, digits, x and ^2 remain to be matched.
  text = txt::ReplaceAll(txt::ReplaceAll(text, "&+I", ""), "&-I", "");
  // Every part of the pattern is optional, so it also matches empty strings between terms, which
  // are skipped below. Worked: "4-3x" at x = 2 is 4 + (−3·2) = −2, and "x^2" at 3 is 1·3·3 = 9.
  static const std::regex kTerm(R"(([+-]?)(\d*)(x?)(\^2)?)");
  Rational sum;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kTerm); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m.length() == 0) continue;
    Rational term = m[2].length() > 0 ? Rational(std::stoll(m[2].str())) : Rational(1);
    if (m[3].length() > 0) term *= x;
    if (m[4].length() > 0) term *= x;
    sum += m[1].str() == "-" ? -term : term;
  }
  return sum;
}

// Evaluates every cell of a determinant in x at one value, so Det of the result is the
// determinant's value there.
Matrix PolynomialCells(const Cells& cells, const Rational& x) {
  Matrix m;
  for (const auto& row : cells) {
    m.emplace_back();
    for (const std::string& cell : row) m.back().push_back(Polynomial(cell, x));
  }
  return m;
}

// Reads A, an optional B and C from the statement and X from the answer, and checks A·X + k·B = C,
// or X·A + k·B = C when the statement shows X·A. Worked: "·X − 3B = C" gives k = −3 and "·X + B =
// C" gives k = 1; without a B term k keeps its default, which is compared with zero, and exactly
// two matrices must be given.
void MatrixEquationHolds(const gen_test::Problem& p) {
  const auto given = RowConstructs(p.Statement);
  const Matrix X = Numbers(RowConstructs(p.Solution).at(0));
  const bool exchanged = p.Statement.find("X·A") != std::string::npos;
  static const std::regex kTerm(R"(·[AX] ([+-]) (\d*)B = C)");
  std::smatch m;
  Rational k;
  if (std::regex_search(p.Statement, m, kTerm))
    k = Rational(m[2].length() ? std::stoll(m[2].str()) : 1) * Rational(m[1].str() == "-" ? -1 : 1);
  const Matrix A = Numbers(given.at(0));
  const Matrix C = Numbers(given.back());
  const Matrix left = exchanged ? Product(X, A) : Product(A, X);
  // As in its other uses here, Sum's third argument multiplies its second matrix, so this is left
  // + k·B.
  EXPECT_EQ(k == kZero ? left : Sum(left, Numbers(given.at(1)), k), C) << p.Statement;
  EXPECT_EQ(given.size(), k == kZero ? 2u : 3u);
}

// The first construct is the two-line system, each line joined into one row of text; the next two
// are the right sides and the answer gives X then Y. Worked: "2&+IX&-I - 3&+IY&-I = &+IA&-I" gives
// a = 2 and b = −3 and requires 2X − 3Y = A; a missing coefficient means 1.
void MatrixSystemHolds(const gen_test::Problem& p) {
  const auto given = RowConstructs(p.Statement);
  const auto answers = RowConstructs(p.Solution);
  static const std::regex kEquation(R"(^(\d*)&\+IX&-I ([+-]) (\d*)&\+IY&-I = &\+I[AB]&-I$)");
  const Matrix X = Numbers(answers.at(0)), Y = Numbers(answers.at(1));
  for (int e = 0; e < 2; ++e) {
    std::smatch m;
    std::string row;
    for (const std::string& piece : given.at(0).at(e)) row += (row.empty() ? "" : " ") + piece;
    ASSERT_TRUE(std::regex_match(row, m, kEquation)) << row;
    const Rational a(m[1].length() ? std::stoll(m[1].str()) : 1);
    const Rational b = Rational(m[3].length() ? std::stoll(m[3].str()) : 1) * Rational(m[2].str() == "-" ? -1 : 1);
    EXPECT_EQ(Sum(Scaled(X, a), Y, b), Numbers(given.at(1 + e))) << p.Statement;
  }
}

// |a b c / x y z / p q r| given; the second determinant's cells read with values for the letters.
void LetterDeterminantHolds(const gen_test::Problem& p) {
  const auto dets = RowConstructs(p.Statement);
  ASSERT_EQ(dets.size(), 2u);
  // With these values the first determinant |2 −1 3 / 1 4 −2 / 5 1 7| is 60 + 17 − 57 = 20, not
  // zero, so the ratio below is defined.
  const std::map<char, Rational> letters = {{'a', Rational(2)}, {'b', Rational(-1)}, {'c', Rational(3)},
                                            {'x', Rational(1)}, {'y', Rational(4)},  {'z', Rational(-2)},
                                            {'p', Rational(5)}, {'q', Rational(1)},  {'r', Rational(7)}};
  // Reads the three cell forms, "3a", "x-2p" and a lone letter; any other form throws and ends the
  // test with an error.
  const auto cellValue = [&](std::string cell) {
    cell = txt::ReplaceAll(txt::ReplaceAll(cell, "&+I", ""), "&-I", "");
    static const std::regex kScaled(R"((\d+)([a-z]))"), kDifference(R"(([a-z])-(\d+)([a-z]))");
    std::smatch m;
    if (std::regex_match(cell, m, kScaled)) return Rational(std::stoll(m[1].str())) * letters.at(m[2].str()[0]);
    if (std::regex_match(cell, m, kDifference))
      return letters.at(m[1].str()[0]) - Rational(std::stoll(m[2].str())) * letters.at(m[3].str()[0]);
    if (cell.size() == 1) return letters.at(cell[0]);
    throw std::runtime_error("cell " + cell);
  };
  Matrix first, second;
  for (const auto& row : dets[0]) {
    first.emplace_back();
    for (const std::string& c : row) first.back().push_back(cellValue(c));
  }
  for (const auto& row : dets[1]) {
    second.emplace_back();
    for (const std::string& c : row) second.back().push_back(cellValue(c));
  }
  // The check takes the second determinant to be a constant multiple of the first, so the printed
  // answer must equal the given value times det(second)/det(first) at these letter values.
  const Rational value = NumberOf(Between(p.Statement, "#NES) = ", ","));
  const Rational answer = NumberOf(Between(p.Solution, "&SP=10:", "&LF"));
  EXPECT_EQ(answer, value * Det(second) / Det(first)) << p.Statement;
}

// kind chooses how the statement is read: 1 a matrix with a parameter and two roots, 2 a numeric A
// with det(A² − xA) = 0, 3 letters, 4 a determinant in x with three ascending roots, and any other
// value a determinant in x equal to a printed number, where x + 1 must not also give it.
void DeterminantKindHolds(const gen_test::Problem& p, int kind) {
  if (kind == 1) {
    const auto A = ParameterCells(RowConstructs(p.Statement).at(0));
    const auto roots = Captured(p.Solution, R"(_[12] = (-?\d+))");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_FALSE(roots[0] == roots[1]);
    for (const Rational& r : roots) EXPECT_EQ(Det(At(A, r)), kZero) << p.Statement;
    // A determinant of degree two with these two roots has no other.
    EXPECT_FALSE(Det(At(A, roots[0] + roots[1] + Rational(1000))) == kZero);
  } else if (kind == 2) {
    const Matrix A = Numbers(RowConstructs(p.Statement).at(0));
    const std::vector<std::string> parts = txt::Split(Between(p.Solution, "&SP=10:", "&LF"), ",     ");
    ASSERT_EQ(parts.size(), 2u);
    for (const std::string& part : parts) {
      const Rational x = NumberOf(part.substr(part.find(" = ") + 3));
      // Sum(A·A, A, −x) is A² − xA, which must be singular at each printed x.
      EXPECT_EQ(Det(Sum(Product(A, A), A, -x)), kZero) << p.Statement << " x = " << part;
    }
  } else if (kind == 3) {
    LetterDeterminantHolds(p);
  } else if (kind == 4) {
    const Cells cells = RowConstructs(p.Statement).at(0);
    const auto roots = Captured(p.Solution, R"(_[123] = (-?\d+))");
    ASSERT_EQ(roots.size(), 3u);
    for (const Rational& r : roots) EXPECT_EQ(Det(PolynomialCells(cells, r)), kZero) << p.Statement;
    EXPECT_TRUE(roots[0] < roots[1] && roots[1] < roots[2]);
  } else {
    const Cells cells = RowConstructs(p.Statement).at(0);
    const Rational right = NumberOf(Between(p.Statement, "#NES)& =& ", "&LF"));
    const Rational x = NumberOf(Between(p.Solution, " = ", "&LF"));
    EXPECT_EQ(Det(PolynomialCells(cells, x)), right) << p.Statement;
    EXPECT_FALSE(Det(PolynomialCells(cells, x + Rational(1))) == right);
  }
}

// c runs 1, 2, 3 as variant runs 0, 1, 2 and repeats from variant 3. Type 6 reads the scalar k
// from part b)'s "kA" and expects sums, differences and transposes; type 7 expects products, with
// c = 1 also using the third given matrix. Answers must come in the same number and order.
void SumsAndProductsHold(const gen_test::Problem& p, int type, int variant) {
  const auto given = RowConstructs(p.Statement);
  const auto answers = RowConstructs(p.Solution);
  const Matrix A = Numbers(given.at(0)), B = Numbers(given.at(1));
  std::vector<Matrix> expected;
  const int c = variant % 3 + 1;
  if (type == 6) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"(b\)&-B  (\d+)A)")));
    const Rational k(std::stoll(m[1].str()));
    if (c == 1) expected = {Sum(A, B), Sum(Scaled(A, k), B, Rational(-1)), Sum(Transpose(A), B)};
    if (c == 2) expected = {Sum(Transpose(A), B), Sum(Scaled(A, k), Transpose(B), Rational(-1))};
    if (c == 3) expected = {Sum(A, B, Rational(-1)), Sum(Scaled(A, k), B), Sum(A, Transpose(B))};
  } else {
    if (c == 1) expected = {Product(A, B), Product(A, A), Product(Product(A, B), Numbers(given.at(2)))};
    if (c == 2) expected = {Product(A, B), Product(B, A)};
    if (c == 3) expected = {Product(B, A), Product(B, B)};
  }
  ASSERT_EQ(answers.size(), expected.size()) << p.Solution;
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(Numbers(answers[k]), expected[k]) << p.Statement;
}

// ---- Type 8: the equations in letters, evaluated with matrices for the letters.

// A value of the expression language: a number or a matrix.
struct Value {
  // Number holds the value when IsMatrix is false, M otherwise; the unused member stays empty.
  bool IsMatrix = false;
  Rational Number;
  Matrix M;
};

// A number scales a matrix from either side; two numbers multiply, and two matrices give their
// product.
Value Times(const Value& a, const Value& b) {
  if (!a.IsMatrix && !b.IsMatrix) return {false, a.Number * b.Number, {}};
  if (!a.IsMatrix) return {true, {}, Scaled(b.M, a.Number)};
  if (!b.IsMatrix) return {true, {}, Scaled(a.M, b.Number)};
  return {true, {}, Product(a.M, b.M)};
}

// Only two matrices can be added; sign multiplies the second.
Value Plus(const Value& a, const Value& b, int sign) {
  if (!a.IsMatrix || !b.IsMatrix) throw std::runtime_error("a sum of a number and a matrix");
  return {true, {}, Sum(a.M, b.M, Rational(sign))};
}

// expr := term (('+'|'-') term)*; term := factor factor* ('/' number)?;
// factor := (number | letter | '(' expr ')' | '[' expr ']') ('^-^1' | '^t')*.
class Expression {
 public:
  // Italic markers are removed, "_ " becomes a blank and every blank is then dropped, so "3 B" and
  // "3B" read alike and adjacent factors multiply.
  Expression(std::string text, const std::map<char, Matrix>& letters) : letters_(letters) {
    text = txt::ReplaceAll(txt::ReplaceAll(text, "&+I", ""), "&-I", "");
    text = txt::ReplaceAll(text, "_ ", " ");
    for (char c : text)
      if (c != ' ') s_ += c;
  }
  Value Parse() {
    Value v = Sum();
    if (at_ != s_.size()) throw std::runtime_error("left over: " + s_.substr(at_));
    return v;
  }

 private:
  Value Sum() {
    Value v = Term();
    while (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) {
      const int sign = s_[at_++] == '+' ? 1 : -1;
      v = Plus(v, Term(), sign);
    }
    return v;
  }
  Value Term() {
    Value v = Factor();
    // Juxtaposition is multiplication: another factor is read whenever the next character is a
    // letter, a digit or an opening bracket.
    while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '(' || s_[at_] == '['))
      v = Times(v, Factor());
    if (at_ < s_.size() && s_[at_] == '/') {
      ++at_;
      // Division is only by a number: the factor after '/' is read and its reciprocal multiplies
      // the term.
      v = Times(v, {false, Rational(1) / Factor().Number, {}});
    }
    return v;
  }
  Value Factor() {
    Value v;
    const char c = s_.at(at_);
    if (std::isdigit(static_cast<unsigned char>(c))) {
      long long n = 0;
      while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) n = n * 10 + (s_[at_++] - '0');
      v = {false, Rational(n), {}};
    } else if (c == '(' || c == '[') {
      ++at_;
      v = Sum();
      // The closing bracket is stepped over without checking which one it is.
      ++at_;  // the closing bracket
    } else if (c == 'I') {
      ++at_;
      v = {true, {}, Identity(2)};
    } else {
      ++at_;
      // map::at throws std::out_of_range for a letter that has no matrix.
      v = {true, {}, letters_.at(c)};
    }
    // Inverse and transpose are postfix and may repeat, as in "A^t^-^1".
    for (;;) {
      if (s_.compare(at_, 4, "^-^1") == 0) {
        at_ += 4;
        v.M = Inverse(v.M);
      } else if (s_.compare(at_, 2, "^t") == 0) {
        at_ += 2;
        v.M = Transpose(v.M);
      } else {
        return v;
      }
    }
  }
  std::string s_;
  size_t at_ = 0;
  const std::map<char, Matrix>& letters_;
};

// Each statement item after ")&-B  " up to a comma or &LF is one equation, and each answer item
// contributes what follows its '='; exactly three of each are required.
void SymbolicAnswersHold(const gen_test::Problem& p) {
  static const std::regex kItem(R"(\)&-B  &\+I(.*?)&-I(?:,|&LF))");
  std::vector<std::string> equations, answers;
  for (auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kItem); it != std::sregex_iterator(); ++it)
    equations.push_back((*it)[1].str());
  for (auto it = std::sregex_iterator(p.Solution.begin(), p.Solution.end(), kItem); it != std::sregex_iterator(); ++it)
    answers.push_back(txt::Trim((*it)[1].str().substr((*it)[1].str().find('=') + 1)));
  ASSERT_EQ(equations.size(), 3u) << p.Statement;
  ASSERT_EQ(answers.size(), 3u) << p.Solution;
  int checked = 0;
  // At most 50 draws; checked restarts at 0 on each draw, so the loop stops once a single draw
  // completes all three equations.
  for (int draw = 0; draw < 50 && checked < 3; ++draw) {
    // Random 2x2 matrices for the letters; a draw that makes a needed inverse singular is drawn again.
    std::map<char, Matrix> letters;
    for (char c : {'A', 'B', 'C', 'D'}) {
      Matrix m(2, std::vector<Rational>(2));
      for (auto& row : m)
        for (Rational& x : row) x = Rational(static_cast<std::int64_t>(platform::Rnd() * 13) - 6);
      letters[c] = m;
    }
    try {
      checked = 0;
      for (size_t k = 0; k < 3; ++k) {
        // The answer, evaluated with the drawn letters, becomes X; both sides of the equation must
        // then give the same matrix.
        letters['X'] = Expression(answers[k], letters).Parse().M;
        const size_t eq = equations[k].find('=');
        const Value left = Expression(equations[k].substr(0, eq), letters).Parse();
        const Value right = Expression(equations[k].substr(eq + 1), letters).Parse();
        EXPECT_EQ(left.M, right.M) << equations[k] << "  with X = " << answers[k];
        ++checked;
      }
    } catch (const GeneratorFailure&) {  // a singular matrix: draw again
    }
  }
  // Fails only when none of the 50 draws completes all three checks.
  EXPECT_EQ(checked, 3);
}

// ---- Eigenvalues, powers, bases, lists.

void EigenHolds(const gen_test::Problem& p, bool vectors) {
  const Matrix A = Numbers(RowConstructs(p.Statement).at(0));
  const size_t n = A.size();
  // Values are taken in printed order; the vectors below pair with them by position.
  const auto values = Captured(p.Solution, R"(&lambda_ _\d = (-?\d+))");
  ASSERT_EQ(values.size(), n) << p.Solution;
  // det(tI - A) and the product of (t - λ) agree at n + 1 points: the same polynomial.
  for (int t = 0; t <= static_cast<int>(n); ++t) {
    // Worked for (2 1 / 1 2) with values 1 and 3: at t = 0, det(−A) = 3 and (0 − 1)(0 − 3) = 3.
    Rational product(1);
    for (const Rational& l : values) product *= Rational(t) - l;
    EXPECT_EQ(Det(Sum(Scaled(Identity(n), Rational(t)), A, Rational(-1))), product) << p.Statement;
  }
  if (!vectors) return;
  const auto columns = RowConstructs(p.Solution);
  ASSERT_EQ(columns.size(), n);
  Matrix together(n, std::vector<Rational>());
  for (size_t k = 0; k < n; ++k) {
    const Matrix v = Numbers(columns[k]);
    // Comparing v with v scaled by zero requires a nonzero vector.
    EXPECT_FALSE(v == Scaled(v, kZero)) << "a zero vector";
    EXPECT_EQ(Product(A, v), Scaled(v, values[k])) << p.Statement << p.Solution;
    // Each vector becomes one column of together.
    for (size_t i = 0; i < n; ++i) together[i].push_back(v[i][0]);
  }
  // Vectors of a double eigenvalue are independent (the whole set is a basis).
  EXPECT_EQ(RankByMinors(together), static_cast<int>(n)) << p.Solution;
}

// x·A + y·I read from "5&+IA&-I& +& 2&+II&-I", over its denominator when it is a fraction.
Matrix Combination(const std::string& text, const Matrix& A) {
  std::string top = text;
  Rational under(1);
  if (txt::StartsWith(text, "#COC(")) {
    top = Between(text, "#COC(", "#N)");
    under = NumberOf(Between(text, "#N)(", "#COC)"));
  }
  static const std::regex kTerm(R"((^-|& -& |& \+& |^)(\d*)&\+I([AI])&-I)");
  Matrix sum = Scaled(A, kZero);
  for (auto it = std::sregex_iterator(top.begin(), top.end(), kTerm); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    Rational k = m[2].length() ? Rational(std::stoll(m[2].str())) : Rational(1);
    if (txt::Contains(m[1].str(), "-")) k = -k;
    sum = Sum(sum, m[3].str() == "A" ? A : Identity(2), k);
  }
  return Scaled(sum, Rational(1) / under);
}

void CayleyHamiltonHolds(const gen_test::Problem& p, bool inverse) {
  const Matrix A = Numbers(RowConstructs(p.Statement).at(0));
  // The split at "#NES),    " removes the first part's closing "#NES)", which is put back below;
  // each part reads "left = combination = [factor] matrix".
  const std::vector<std::string> parts = txt::Split(Between(p.Solution, "&SP=10:", "&LF"), "#NES),    ");
  ASSERT_EQ(parts.size(), 2u) << p.Solution;
  for (size_t k = 0; k < 2; ++k) {
    const std::string part = parts[k] + (k == 0 ? "#NES)" : "");
    const std::vector<std::string> sides = txt::Split(part, " = ");
    ASSERT_EQ(sides.size(), 3u) << part;
    Matrix truth;
    if (sides[0] == "&+IA&-I^-^1") {
      truth = Inverse(A);
    } else {
      truth = A;
      // The exponent is the left side's last character, one digit: "A^3" gives A·A·A.
      for (int e = std::stoi(sides[0].substr(sides[0].size() - 1)); e > 1; --e) truth = Product(truth, A);
    }
    // The inverse may appear only in the first part, and must appear there exactly when inverse is
    // true.
    EXPECT_EQ(sides[0] == "&+IA&-I^-^1", k == 0 && inverse) << part;
    EXPECT_EQ(Combination(sides[1], A), truth) << part;
    const size_t matrixAt = sides[2].find("#NES(");
    // The factor is whatever precedes the matrix with "_ " removed, such as 1/2 before (−4 2 / 3
    // −1) for A = (1 2 / 3 4); with nothing before it the factor is 1.
    const Rational factor = matrixAt == 0 ? Rational(1) : NumberOf(txt::ReplaceAll(sides[2].substr(0, matrixAt), "_ ", ""));
    EXPECT_EQ(Scaled(Numbers(RowConstructs(sides[2]).at(0)), factor), truth) << part;
  }
}

// The statement gives w and then dim basis vectors, which become the columns of basis; basis must
// be invertible and the answer c must satisfy basis·c = w.
void CoordinatesHold(const gen_test::Problem& p, size_t dim) {
  const auto given = RowConstructs(p.Statement);
  ASSERT_EQ(given.size(), dim + 1);
  const Matrix w = Numbers(given[0]), c = Numbers(RowConstructs(p.Solution).at(0));
  Matrix basis(dim, std::vector<Rational>());
  for (size_t k = 0; k < dim; ++k)
    for (size_t i = 0; i < dim; ++i) basis[i].push_back(Numbers(given[k + 1])[i][0]);
  EXPECT_FALSE(Det(basis) == kZero);
  EXPECT_EQ(Product(basis, c), w) << p.Statement;
}

// The first dim vectors given are the columns of P and the next dim those of M; the answer Q must
// satisfy M·Q = P. With a vector u given last, P·u and Q·u must be the second and third answers.
// Worked: for dim 2 the statement holds 4 constructs, or 5 with the vector.
void ChangeOfBasisHolds(const gen_test::Problem& p, size_t dim, bool withVector) {
  const auto given = RowConstructs(p.Statement);
  const auto answers = RowConstructs(p.Solution);
  ASSERT_EQ(given.size(), 2 * dim + (withVector ? 1 : 0));
  ASSERT_EQ(answers.size(), withVector ? 3u : 1u);
  Matrix P(dim, std::vector<Rational>()), M(dim, std::vector<Rational>());
  for (size_t k = 0; k < dim; ++k)
    for (size_t i = 0; i < dim; ++i) {
      P[i].push_back(Numbers(given[k])[i][0]);
      M[i].push_back(Numbers(given[dim + k])[i][0]);
    }
  const Matrix Q = Numbers(answers[0]);
  EXPECT_FALSE(Det(P) == kZero);
  EXPECT_FALSE(Det(M) == kZero);
  EXPECT_EQ(Product(M, Q), P) << p.Statement;
  if (!withVector) return;
  const Matrix u = Numbers(given.back());
  EXPECT_EQ(Product(P, u), Numbers(answers[1]));
  EXPECT_EQ(Product(Q, u), Numbers(answers[2]));
}

// Items and answers pair by order; types 19 and 20 give determinants, 21 ranks, 22 inverses with
// an optional factor, and 24 ranks with a parameter.
void ListHolds(const gen_test::Problem& p, int type) {
  const auto items = gen_test::Entries(p.Statement);
  const auto answers = gen_test::Entries(p.Solution);
  ASSERT_EQ(items.size(), answers.size());
  for (size_t k = 0; k < items.size(); ++k) {
    const auto cells = RowConstructs(items[k].Text).at(0);
    const std::string& answer = answers[k].Text;
    if (type == 19 || type == 20) {
      EXPECT_EQ(NumberOf(answer), Det(Numbers(cells))) << items[k].Text;
    } else if (type == 21) {
      EXPECT_EQ(NumberOf(answer), Rational(RankByMinors(Numbers(cells)))) << items[k].Text;
    } else if (type == 22) {
      const Matrix A = Numbers(cells);
      const std::string inverse = answer.substr(answer.find(" = ") + 3);
      const size_t matrixAt = inverse.find("#NES(");
      const std::string factor = txt::Trim(inverse.substr(0, matrixAt));
      const Matrix B = Scaled(Numbers(RowConstructs(inverse).at(0)), factor.empty() ? Rational(1) : NumberOf(factor));
      EXPECT_EQ(Product(A, B), Identity(A.size())) << items[k].Text << " " << answer;
    } else if (type == 24) {
      const auto A = ParameterCells(cells);
      // The [^!] keeps clauses written with "&!=" from being read as critical values.
      static const std::regex kCritical(R"((?:^|[^!])= (-?\d+) &ars [a-z]+\(&\+IA&-I\) = (\d))");
      static const std::regex kOther(R"(&ars [a-z]+\(&\+IA&-I\) = (\d)$)");
      std::vector<Rational> critical;
      for (auto it = std::sregex_iterator(answer.begin(), answer.end(), kCritical); it != std::sregex_iterator(); ++it) {
        const Rational s = NumberOf((*it)[1].str());
        critical.push_back(s);
        EXPECT_EQ(RankByMinors(At(A, s)), std::stoi((*it)[2].str())) << items[k].Text << " " << answer;
      }
      ASSERT_FALSE(critical.empty()) << answer;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(answer, m, kOther)) << answer;
      const int other = std::stoi(m[1].str());
      // Any other value: whole numbers around the critical ones and a few fractions.
      std::vector<Rational> tries = {Rational(1, 2), Rational(-7, 3), Rational(13, 5)};
      for (int v = -30; v <= 30; ++v) tries.push_back(Rational(v));
      for (const Rational& v : tries)
        if (std::find(critical.begin(), critical.end(), v) == critical.end()) {
          // Every try that is not a critical value must give the single rank stated for all other
          // values.
          EXPECT_EQ(RankByMinors(At(A, v)), other) << items[k].Text << " at " << v.Num() << "/" << v.Den();
        }
    }
  }
}

// V is variant % 3 + 1. For V 1 and 2 the matrix with the parameter must be singular at two
// distinct printed values and not 1000 past their sum; for V 1 the inverse printed at the
// statement's value, times its factor, must give the 3x3 identity. For V 3, A(x)·B(x) must be
// singular at the printed x and not at x + 1.
void InverseWithParameterHolds(const gen_test::Problem& p, int variant) {
  const auto given = RowConstructs(p.Statement);
  const int V = variant % 3 + 1;
  if (V <= 2) {
    const auto M = ParameterCells(given.at(0));
    const auto roots = Captured(p.Solution, V == 1 ? R"(_[12] = (-?\d+))" : R"(&!= (-?\d+))");
    ASSERT_EQ(roots.size(), 2u) << p.Solution;
    EXPECT_FALSE(roots[0] == roots[1]);
    for (const Rational& r : roots) EXPECT_EQ(Det(At(M, r)), kZero) << p.Statement;
    EXPECT_FALSE(Det(At(M, roots[0] + roots[1] + Rational(1000))) == kZero);
    if (V == 1) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"(&\+I[a-z]&-I = (-?\d+)\.)")));
      const Rational v = NumberOf(m[1].str());
      const std::string inverse = p.Solution.substr(p.Solution.find("^ ^-^1 = ") + 9);
      const Rational factor = NumberOf(inverse.substr(0, inverse.find(" #NES(")));
      EXPECT_EQ(Product(At(M, v), Scaled(Numbers(RowConstructs(inverse).at(0)), factor)), Identity(3)) << p.Solution;
    }
  } else {
    const auto A = ParameterCells(given.at(0)), B = ParameterCells(given.at(1));
    const Rational x = NumberOf(p.Solution.substr(p.Solution.find("&!= ") + 4, p.Solution.find("&LF") - p.Solution.find("&!= ") - 4));
    EXPECT_EQ(Det(Product(At(A, x), At(B, x))), kZero) << p.Statement;
    EXPECT_FALSE(Det(Product(At(A, x + Rational(1)), At(B, x + Rational(1)))) == kZero);
  }
}

// Six seeds and seven variants give 42 rounds; each type is generated with seed·100 + type, so
// types in one round get distinct seeds, and lists hold eight items.
TEST_F(LinearAlgebraMathsTest, EveryAnswerFollowsFromTheProblemAsPrinted) {
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    for (int variant = 0; variant < 7; ++variant) {
      const auto make = [&](int type, int items) { return Generate(kModule, type, variant, items, seed * 100 + type); };
      MatrixEquationHolds(make(1, 1));
      MatrixSystemHolds(make(2, 1));
      // variant % 5 + 1 gives kinds 1 to 5 for variants 0 to 4, then kinds 1 and 2 again for
      // variants 5 and 6.
      DeterminantKindHolds(make(3, 1), variant % 5 + 1);
      SumsAndProductsHold(make(6, 1), 6, variant);
      SumsAndProductsHold(make(7, 1), 7, variant);
      SymbolicAnswersHold(make(8, 1));
      EigenHolds(make(9, 1), false);
      EigenHolds(make(10, 1), false);
      EigenHolds(make(11, 1), true);
      EigenHolds(make(12, 1), true);
      CayleyHamiltonHolds(make(13, 1), false);
      CayleyHamiltonHolds(make(14, 1), true);
      CoordinatesHold(make(15, 1), 2);
      CoordinatesHold(make(16, 1), 3);
      // Even variants use the version with a vector.
      ChangeOfBasisHolds(make(17, 1), 2, variant % 2 == 0);
      ChangeOfBasisHolds(make(18, 1), 3, variant % 2 == 0);
      for (int type : {19, 20, 21, 22, 24}) ListHolds(make(type, 8), type);
      InverseWithParameterHolds(make(23, 1), variant);
      ++checked;
    }
  }
  RecordProperty("rounds", checked);
}

// The kinds that large groups bring: scalar, repeated eigenvalues.
TEST_F(LinearAlgebraMathsTest, EigenvaluesOfGroupKinds) {
  // Variants 14 to 20 cover each remainder mod 7 once. Type 12 at remainders 1 and 5 (variants 15
  // and 19) must show a double value first, a distinct third and nonzero first and last values;
  // type 12 at variant 17 and type 11 at variants 16 and 20 must have equal first and last values.
  for (int variant = 14; variant <= 20; ++variant) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      for (int type : {11, 12}) {
        const auto p = Generate(kModule, type, variant, 1, seed, 7, 1);
        EigenHolds(p, true);
        const auto values = Captured(p.Solution, R"(&lambda_ _\d = (-?\d+))");
        if (type == 12 && (variant % 7 == 1 || variant % 7 == 5)) {
          EXPECT_EQ(values[0], values[1]);
          EXPECT_FALSE(values[1] == values[2]);
          EXPECT_FALSE(values[0] == kZero || values[2] == kZero);
        }
        if ((type == 12 && variant % 7 == 3) || (type == 11 && variant % 4 == 0)) {
          EXPECT_TRUE(values.front() == values.back()) << p.Solution;
        }
      }
    }
  }
}

}  // namespace
