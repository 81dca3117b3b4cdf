// The maths of the equations module's inequalities and systems checked from
// the printed items alone, in the test's own exact arithmetic: an interval
// answer is the solution set of its inequality, an inequality system's answer
// the intersection of its two sets, a system's answer satisfies every row and
// is its only solution, an expansion equals its expression, and the given
// values named are exactly those that satisfy the equation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/ecu_test_support.h"
#include "tests/test_support.h"

namespace {

using namespace ecu_test;


class EquationsSystemsMathsTest : public gen_test::GeneratorsTest {
 protected:
  using Item = ListedItem;
  // Every test below judges an item only by its printed Given and Answer texts, and names it in
  // failures by its Where text.
  std::vector<Item> Items(int type, int problems = 10) { return ListedItems(type, problems, 500); }
};

// The plain text is accepted only if it is a constant: at most one numerator coefficient and
// exactly one denominator coefficient. An empty numerator reads as 0. Anything else throws, which
// the interval reader passes on to its caller's ASSERT_NO_THROW.
Rational ExactValue(const std::string& markup) {
  const RationalFunction f = Exact(Parse(Plain(markup)));
  if (f.Num.size() > 1 || f.Den.size() != 1) throw std::runtime_error("not a number: " + markup);
  return f.Num.empty() ? Rational(0) : f.Num[0] / f.Den[0];
}

// Relations are compared in plain spelling, such as ">=". Any text that is not one of the four
// inequalities, "=" included, falls through to the test for a zero sign.
bool Holds(const std::string& relation, int sign) {
  if (relation == ">") return sign > 0;
  if (relation == "<") return sign < 0;
  if (relation == ">=") return sign >= 0;
  if (relation == "<=") return sign <= 0;
  return sign == 0;
}

// One interval of an answer: each end a value (none for an infinity) and whether it is closed.
struct Interval {
  // An empty Low or High stands for an infinite end, which sets no bound. At a finite end, the end
  // value itself counts only when that side is closed.
  std::optional<Rational> Low, High;
  bool LowClosed = false, HighClosed = false;
  bool Contains(const Rational& x) const {
    if (Low && (x < *Low || (x == *Low && !LowClosed))) return false;
    if (High && (*High < x || (x == *High && !HighClosed))) return false;
    return true;
  }
};

// Reads "[a, b]", "&(a, b&)", unions of them, and their stretchy forms
// "#NES(" + two bracket codes + content + "#NES)".
std::vector<Interval> ReadIntervals(std::string s) {
  // Only the text after the "&perte " marker is read; the marker's seven characters are skipped.
  s = s.substr(s.find("&perte ") + 7);
  // The stretchy form is rewritten as open code, content, close code. For example, "#NES(&(]1 ,
  // 3#NES)" becomes "&(1 ,  3]", which the loop below then reads like any other interval.
  static const std::regex kStretchy(R"(#NES\((&\(|\[)(&\)|\])(.*?)#NES\))");
  s = std::regex_replace(s, kStretchy, "$1$3$2");
  std::vector<Interval> out;
  size_t start = 0;
  // The pieces are separated by "&union". After each piece, start jumps past those six characters,
  // and the last piece runs to the end of the text.
  while (start < s.size()) {
    size_t end = s.find("&union", start);
    if (end == std::string::npos) end = s.size();
    std::string part = txt::Trim(s.substr(start, end - start));
    start = end + 6;
    Interval in;
    // A closed end is the single character "[" or "]". An open end is the two-character code "&("
    // or "&)", so one or two characters are cut from each side.
    in.LowClosed = part[0] == '[';
    part = part.substr(in.LowClosed ? 1 : 2);
    in.HighClosed = part.back() == ']';
    part = part.substr(0, part.size() - (in.HighClosed ? 1 : 2));
    const size_t comma = part.find(',');
    if (comma == std::string::npos) throw std::runtime_error("no comma in " + part);
    // The "_ " spacing marks are removed before a bound is read. An end that contains "&oo" leaves
    // its optional empty, which makes it infinite.
    const std::string low = txt::ReplaceAll(part.substr(0, comma), "_ ", "");
    const std::string high = txt::ReplaceAll(part.substr(comma + 1), "_ ", "");
    if (low.find("&oo") == std::string::npos) in.Low = ExactValue(low);
    if (high.find("&oo") == std::string::npos) in.High = ExactValue(high);
    out.push_back(in);
  }
  return out;
}

// A point is in the answer if any one of its intervals contains it.
bool InSet(const std::vector<Interval>& set, const Rational& x) {
  return std::any_of(set.begin(), set.end(), [&](const Interval& in) { return in.Contains(x); });
}

// Points around every boundary of a set: the ends, and points beside and between them.
std::vector<Rational> ProbePoints(std::vector<Rational> ends) {
  // The points probe every end exactly and 1/1000 on either side, every midpoint between
  // neighbouring ends, and ±1000 for the rays. For ends {1, 3} the points are -1000, 1000, 1,
  // 1.001, 0.999, 2, 3, 3.001 and 2.999. With no ends, only ±1000 are probed.
  std::sort(ends.begin(), ends.end());
  std::vector<Rational> points = {Rational(-1000), Rational(1000)};
  for (size_t k = 0; k < ends.size(); ++k) {
    for (const Rational& d : {Rational(0), Rational(1, 1000), Rational(-1, 1000)}) points.push_back(ends[k] + d);
    if (k + 1 < ends.size()) points.push_back((ends[k] + ends[k + 1]) / 2);
  }
  return points;
}

// The value of a rational function, or nothing where its denominator vanishes.
std::optional<Rational> ValueOf(const RationalFunction& f, const Rational& x) {
  // A vanishing denominator means the function has no value there. Callers count such a point as
  // not satisfying the relation.
  const Rational den = ValueAt(f.Den, x);
  if (den == Rational(0)) return std::nullopt;
  return ValueAt(f.Num, x) / den;
}

// Types 20, 21 and 32 print an interval answer. At every probe point, membership in the printed
// set must agree with whether the inequality holds.
TEST_F(EquationsSystemsMathsTest, IntervalAnswersAreTheSolutionSets) {
  for (int type : {20, 21, 32}) {
    for (const Item& it : Items(type)) {
      std::vector<Interval> set;
      ASSERT_NO_THROW(set = ReadIntervals(it.Answer)) << it.Where;
      std::vector<Rational> ends;
      for (const Interval& in : set) {
        if (in.Low) ends.push_back(*in.Low);
        if (in.High) ends.push_back(*in.High);
      }
      // The inequality: for |p x + q| the inside and the right side are read apart.
      std::function<std::optional<int>(const Rational&)> sign;
      std::string relation;
      if (type == 32) {
        // The Given reads "|_ inside_ | relation right". The inside is parsed as a function of x
        // and the right side as a constant. The sign is that of |inside(x)| - right.
        static const std::regex kAbs(R"(^\|_ (.*)_ \| (\S+) (.*)$)");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(it.Given, m, kAbs)) << it.Where;
        const RationalFunction inside = Exact(Parse(Plain(m[1].str())));
        const Rational r = ExactValue(m[3].str());
        relation = Plain(m[2].str());
        // The inside is p x + q, whose denominator is a constant, so ValueOf is dereferenced
        // without a check.
        sign = [inside, r](const Rational& x) -> std::optional<int> { return (ValueOf(inside, x)->Abs() - r).Sign(); };
      } else {
        // For the other types, the sign is that of the rational function Difference builds from
        // the two sides. It is empty at a pole.
        const Equation eq = ParseEquation(it.Given);
        relation = eq.Relation;
        const RationalFunction f = Difference(eq);
        sign = [f](const Rational& x) -> std::optional<int> {
          const auto v = ValueOf(f, x);
          if (!v) return std::nullopt;
          return v->Sign();
        };
      }
      for (const Rational& x : ProbePoints(ends)) {
        const auto s = sign(x);
        // At a pole, s is empty and the relation counts as failing. So a printed answer that
        // included a pole would fail here.
        const bool holds = s && Holds(relation, *s);
        EXPECT_EQ(InSet(set, x), holds) << it.Where << " at " << x.Num() << "/" << x.Den();
      }
    }
  }
}

// The rows of a braced system.
std::vector<std::string> Rows(const std::string& system) {
  std::vector<std::string> rows;
  // A row is "#RW" plus one digit, "(", the content, "#RW", the same digit and ")". The
  // backreference makes each row end only at its own closer, and the lazy match stops at the first
  // one.
  static const std::regex kRow(R"(#RW(\d)\((.*?)#RW\1\))");
  for (std::sregex_iterator m(system.begin(), system.end(), kRow), end; m != end; ++m) rows.push_back((*m)[2].str());
  return rows;
}

// Type 29 prints two inequality rows. Its answer is either "p < x < q" (each "<" may be "<="), a
// single ray "x rel b", or a no-solution text. The answer is rebuilt as a predicate and compared
// with both rows at every half from -30 to 30.
TEST_F(EquationsSystemsMathsTest, InequalitySystemAnswersAreTheIntersections) {
  static const std::regex kBetween(R"(^(-?\d+) (<=|<) x (<=|<) (-?\d+)$)"), kRay(R"(^x (>=|<=|=|>|<) (-?\d+)$)");
  for (const Item& it : Items(29)) {
    const auto rows = Rows(it.Given);
    ASSERT_EQ(rows.size(), 2u) << it.Where;
    const Equation first = ParseEquation(rows[0]), second = ParseEquation(rows[1]);
    const RationalFunction f1 = Difference(first), f2 = Difference(second);
    std::function<bool(const Rational&)> answer;
    const std::string plain = Plain(it.Answer);
    std::smatch m;
    // The no-solution text (any of its wordings) names no x.
    if (it.Answer.find("&+Ix&-I") == std::string::npos) {
      // With no x in the answer, the set is empty and every probe must fail both rows together.
      answer = [](const Rational&) { return false; };
    } else if (std::regex_match(plain, m, kBetween)) {
      // The bound is closed exactly where the printed relation is "<=".
      const Rational p = ExactValue(m[1].str()), q = ExactValue(m[4].str());
      const bool lowClosed = m[2].str() == "<=", highClosed = m[3].str() == "<=";
      answer = [=](const Rational& x) {
        return (p < x || (lowClosed && x == p)) && (x < q || (highClosed && x == q));
      };
    } else {
      ASSERT_TRUE(std::regex_match(plain, m, kRay)) << it.Where;
      const std::string relation = m[1].str();
      const Rational b = ExactValue(m[2].str());
      answer = [=](const Rational& x) { return Holds(relation, (x - b).Sign()); };
    }
    // The bounds are whole numbers from -9 to 18: halves cover every case.
    for (int k = -60; k <= 60; ++k) {
      const Rational x(k, 2);
      // Each row is judged by the sign of its numerator alone.
      const bool holds = Holds(first.Relation, ValueAt(f1.Num, x).Sign()) && Holds(second.Relation, ValueAt(f2.Num, x).Sign());
      EXPECT_EQ(answer(x), holds) << it.Where << " at " << k << "/2";
    }
  }
}

// The whole coefficients of a linear row in the variables, read by evaluation, and its right side.
std::vector<Rational> LinearCoefficients(const Equation& eq, const std::string& variables) {
  // The row is read by evaluation. Left minus right at all zeros gives the constant. Setting one
  // variable to 1 gives that variable's coefficient plus the constant. For 2x + 3y = 5: at zero
  // the value is -5, at x = 1 it is -3, at y = 1 it is -2. The result is {2, 3, 5}. Rounding with
  // llround assumes whole coefficients.
  const auto at = [&](const Values& v) {
    const long double value = Eval(eq.Left, v) - Eval(eq.Right, v);
    return Rational(static_cast<std::int64_t>(std::llround(value)));
  };
  Values zero;
  for (char c : variables) zero[c] = 0;
  const Rational constant = at(zero);
  std::vector<Rational> out;
  for (char c : variables) {
    Values one = zero;
    one[c] = 1;
    out.push_back(at(one) - constant);
  }
  // The last entry is the right side, so the row reads as the sum of k[i]·v[i] equal to k.back().
  out.push_back(-constant);
  return out;
}

// Types 4 and 36 have unknowns x and y; types 5 and 37 have x, y and z. The answer must satisfy
// every row exactly, and a non-zero determinant shows that no other solution exists.
TEST_F(EquationsSystemsMathsTest, LinearSystemAnswersSolveEveryRowAndAreTheOnlySolution) {
  static const std::regex kValue(R"(([xyz]) =\s*([^,]*))");
  for (int type : {4, 36, 5, 37}) {
    const std::string variables = (type == 4 || type == 36) ? "xy" : "xyz";
    for (const Item& it : Items(type, 6)) {
      std::map<char, Rational> solution;
      // The "&+I" and "&-I" marks around the names are removed, so that "x =" can be matched.
      const std::string answer = txt::ReplaceAll(txt::ReplaceAll(it.Answer, "&+I", ""), "&-I", "");
      for (std::sregex_iterator m(answer.begin(), answer.end(), kValue), end; m != end; ++m)
        solution[(*m)[1].str()[0]] = ExactValue((*m)[2].str());
      // Each unknown must be named. A repeated name overwrites the earlier value and leaves the
      // count short.
      ASSERT_EQ(solution.size(), variables.size()) << it.Where;
      std::vector<std::vector<Rational>> matrix;
      for (const std::string& row : Rows(it.Given)) {
        const auto k = LinearCoefficients(ParseEquation(row), variables);
        Rational left = 0;
        for (size_t v = 0; v < variables.size(); ++v) left += k[v] * solution[variables[v]];
        EXPECT_EQ(left, k.back()) << it.Where;
        matrix.push_back(k);
      }
      ASSERT_EQ(matrix.size(), variables.size()) << it.Where;
      const auto& a = matrix;
      // The determinant is ad - bc for two rows, or the expansion along the first row for three.
      const Rational det = variables.size() == 2
                               ? a[0][0] * a[1][1] - a[0][1] * a[1][0]
                               : a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
      EXPECT_NE(det, Rational(0)) << it.Where;
      // For types 36 and 37, every value of the solution must also be a whole number.
      if (type == 36 || type == 37) {
        for (const auto& [name, value] : solution) EXPECT_TRUE(value.IsInteger()) << it.Where; }
    }
  }
}

// Type 27 prints an expression and its expansion. They must agree at x = -3 to 3. Two polynomials
// of degree at most 6 that agree at seven points are the same polynomial.
TEST_F(EquationsSystemsMathsTest, ExpansionsEqualTheirExpressions) {
  for (const Item& it : Items(27)) {
    const RationalFunction expression = Exact(Parse(Plain(it.Given))), expansion = Exact(Parse(Plain(it.Answer)));
    // The expansion must have the same number of coefficients as the expression after Trimmed, so
    // it is written with the expression's own degree.
    ASSERT_EQ(expression.Den.size(), 1u) << it.Where;
    for (int x = -3; x <= 3; ++x)
      EXPECT_EQ(ValueAt(expression.Num, Rational(x)), ValueAt(expansion.Num, Rational(x))) << it.Where;
    // Reduced: the answer is written as the polynomial it is, term by term.
    EXPECT_EQ(Trimmed(expression.Num).size(), Trimmed(expansion.Num).size()) << it.Where;
  }
}

TEST_F(EquationsSystemsMathsTest, TheNamedGivenValuesAreExactlyThoseThatSatisfy) {
  const std::string all = kit::ModuleText("Todos"), none = kit::ModuleText("Ninguno");
  static const std::regex kValue(R"(x = (-?\d+))");
  for (const Item& it : Items(28)) {
    const size_t stop = it.Given.find("&SP=45:");
    ASSERT_NE(stop, std::string::npos) << it.Where;
    const RationalFunction f = Difference(ParseEquation(it.Given.substr(0, stop)));
    const std::string values = Plain(it.Given.substr(stop + 7));
    std::vector<Rational> satisfy, given;
    for (std::sregex_iterator m(values.begin(), values.end(), kValue), end; m != end; ++m) {
      given.push_back(ExactValue((*m)[1].str()));
      if (ValueAt(f.Num, given.back()).Sign() == 0) satisfy.push_back(given.back());
    }
    ASSERT_EQ(given.size(), 3u) << it.Where;
    // An identity's difference trims to no coefficients at all. A difference that trims to one
    // coefficient is a non-zero constant, which no x satisfies.
    const bool identity = Trimmed(f.Num).empty();
    const bool impossible = Trimmed(f.Num).size() == 1;
    if (it.Answer.find(all) != std::string::npos) {
      EXPECT_TRUE(identity) << it.Where;
    } else if (it.Answer.find(none) != std::string::npos) {
      EXPECT_TRUE(impossible) << it.Where;
    } else {
      EXPECT_FALSE(identity || impossible) << it.Where;
      ASSERT_EQ(satisfy.size(), 1u) << it.Where;
      std::smatch named;
      const std::string answer = Plain(it.Answer);
      ASSERT_TRUE(std::regex_match(answer, named, std::regex(R"(^x = (-?\d+)$)"))) << it.Where;
      EXPECT_EQ(ExactValue(named[1].str()), satisfy[0]) << it.Where;
    }
  }
}

// x and y of a non-linear system's answer, "10^u" read as a power.
long double AnswerValue(const std::string& text) { return Eval(Parse(Plain(text)), {}); }

// Every point where Newton's method, started from a spread of points, finds
// both rows satisfied. The unknowns are x and y, or their natural logarithms
// when `logarithmic` (so that x and y stay positive).
std::vector<std::pair<long double, long double>> NewtonSolutions(const std::vector<Equation>& rows, bool logarithmic) {
  // The residual of each row is scaled by 1 + |right side|, so that a row with a large right side
  // does not swamp the other. In logarithmic mode, u and v are ln x and ln y.
  const auto F = [&](long double u, long double v, long double out[2]) {
    const long double x = logarithmic ? std::exp(u) : u, y = logarithmic ? std::exp(v) : v;
    for (int k = 0; k < 2; ++k) {
      const long double r = Eval(rows[k].Right, {{'x', x}, {'y', y}});
      out[k] = (Eval(rows[k].Left, {{'x', x}, {'y', y}}) - r) / (1 + std::fabs(r));
    }
  };
  std::vector<std::pair<long double, long double>> found;
  // Every pair of the seven starts is tried, 49 runs in all.
  const std::vector<long double> starts = logarithmic ? std::vector<long double>{-1, 1, 3, 6, 9, 13, 17}
                                                      : std::vector<long double>{-5, -2, 0.5, 2, 4, 7, 10};
  for (long double u0 : starts) {
    for (long double v0 : starts) {
      long double u = u0, v = v0;
      bool converged = false;
      try {
        for (int step = 0; step < 80 && !converged; ++step) {
          long double f[2], fu[2], fv[2];
          // The derivatives are forward differences, with a step relative to the size of each
          // unknown.
          const long double h = 1e-7L * (1 + std::fabs(u)), g = 1e-7L * (1 + std::fabs(v));
          F(u, v, f);
          // A summed scaled residual below 1e-13 counts as converged.
          if (std::fabs(f[0]) + std::fabs(f[1]) < 1e-13L) converged = true;
          F(u + h, v, fu);
          F(u, v + g, fv);
          const long double a = (fu[0] - f[0]) / h, b = (fv[0] - f[0]) / g, c = (fu[1] - f[1]) / h,
                            d = (fv[1] - f[1]) / g;
          // The 2×2 Jacobian [a b; c d] is solved by Cramer's rule. A zero or non-finite
          // determinant ends the run without a result.
          const long double det = a * d - b * c;
          if (!std::isfinite(det) || det == 0) break;
          long double du = (f[0] * d - b * f[1]) / det, dv = (a * f[1] - c * f[0]) / det;
          // A damped step keeps the exponentials in range.
          const long double most = std::max(std::fabs(du), std::fabs(dv));
          // The larger step part is capped at 2. For example, du = 6 and dv = 1 are scaled by 1/3,
          // giving 2 and 1/3.
          if (most > 2) du *= 2 / most, dv *= 2 / most;
          u -= du, v -= dv;
          // A run that leaves |u|, |v| ≤ 60, or gets a non-finite value, is given up.
          if (!std::isfinite(u) || !std::isfinite(v) || std::fabs(u) > 60 || std::fabs(v) > 60) break;
        }
      } catch (const std::exception&) {
        // Evaluation throws, and only that start is dropped; the other starts still run.
        continue;  // outside a logarithm's domain
      }
      // In logarithmic mode, a converged point is turned back into x and y.
      if (converged) found.push_back({logarithmic ? std::exp(u) : u, logarithmic ? std::exp(v) : v});
    }
  }
  return found;
}

// Types 30 and 31 print two rows and an answer "x = ..., y = ...". The answer must satisfy each
// row within a relative 1e-9. Every point Newton's method reaches must then lie within a relative
// 1e-6 of it.
TEST_F(EquationsSystemsMathsTest, LogarithmAndExponentialSystemsAreSolvedByTheirAnswersAlone) {
  static const std::regex kAnswer(R"(^x = (.*),\s+y = (.*)$)");
  for (int type : {30, 31}) {
    for (const Item& it : Items(type, 8)) {
      std::smatch m;
      // The "&+I" and "&-I" marks are removed, so that the names can be matched.
      const std::string answer = txt::Trim(txt::ReplaceAll(txt::ReplaceAll(it.Answer, "&+I", ""), "&-I", ""));
      ASSERT_TRUE(std::regex_match(answer, m, kAnswer)) << it.Where;
      const long double x = AnswerValue(m[1].str()), y = AnswerValue(m[2].str());
      // Type 31 is solved in logarithms by NewtonSolutions, so its answer must be positive.
      if (type == 31) { EXPECT_TRUE(x > 0 && y > 0) << it.Where; }
      std::vector<Equation> equations;
      for (std::string row : Rows(it.Given)) {
        // A logarithm's one-digit base is a subscript: log_3_ x and log_3(...).
        row = std::regex_replace(row, std::regex(R"(log_(\d)_ &\+I([xy])&-I)"), "logb($1;$2)");
        // Both spellings end up as logb(base;argument) before the row is parsed.
        row = std::regex_replace(row, std::regex(R"(log_(\d)\()"), "logb($1;");
        const Equation eq = ParseEquation(row);
        long double l = 0, r = 0;
        ASSERT_NO_THROW(l = Eval(eq.Left, {{'x', x}, {'y', y}})) << it.Where;
        ASSERT_NO_THROW(r = Eval(eq.Right, {{'x', x}, {'y', y}})) << it.Where;
        // The tolerance scales with the right side's size, and is never below 1e-9.
        EXPECT_NEAR(static_cast<double>(l - r), 0.0, 1e-9 * std::max<double>(1, std::fabs(static_cast<double>(r))))
            << it.Where;
        equations.push_back(eq);
      }
      ASSERT_EQ(equations.size(), 2u) << it.Where;
      // No other solution: every point Newton's method reaches is the answer.
      for (const auto& [sx, sy] : NewtonSolutions(equations, type == 31)) {
        // Each point Newton's method finds must be the printed answer, within a relative 1e-6.
        EXPECT_NEAR(static_cast<double>(sx), static_cast<double>(x), 1e-6 * std::max<double>(1, std::fabs(static_cast<double>(x))))
            << it.Where;
        EXPECT_NEAR(static_cast<double>(sy), static_cast<double>(y), 1e-6 * std::max<double>(1, std::fabs(static_cast<double>(y))))
            << it.Where;
      }
    }
  }
}

}  // namespace

namespace {

// The named values of an answer: "x = ...", "y_1 = ..." and so on, by name.
std::map<std::string, Rational> NamedValues(const std::string& answer) {
  // The "&+I" and "&-I" marks are removed first. A name is x or y with an optional "_digit". Its
  // value is either a whole number or a whole "#COC(...#COC)" group, which ExactValue reads.
  std::string s = txt::ReplaceAll(txt::ReplaceAll(answer, "&+I", ""), "&-I", "");
  static const std::regex kValue(R"(([xy](?:_\d)?) = ((?:#COC\(.*?#COC\))|-?\d+))");
  std::map<std::string, Rational> out;
  for (std::sregex_iterator m(s.begin(), s.end(), kValue), end; m != end; ++m)
    out[(*m)[1].str()] = ExactValue((*m)[2].str());
  return out;
}

// A whole-coefficient polynomial of degree 2 at most from its values at 0, 1 and 2.
Poly QuadraticFromValues(long double g0, long double g1, long double g2) {
  // The three values are rounded to whole numbers. Then c0 = v0, c2 = (v2 - 2v1 + v0)/2 and c1 =
  // v1 - v0 - c2. For x² - 3x + 2, the values 2, 0, 0 give c2 = 1 and c1 = -3. Trimmed then drops
  // the vanishing top terms.
  const auto whole = [](long double v) { return Rational(static_cast<std::int64_t>(std::llround(v))); };
  const Rational v0 = whole(g0), v1 = whole(g1), v2 = whole(g2);
  const Rational c2 = (v2 - v1 * 2 + v0) / 2, c1 = v1 - v0 - c2;
  return Trimmed({v0, c1, c2});
}

}  // namespace

// Type 9 pairs a line with a curve. Along the line, y = (c - a x)/b, and multiplying the curve's
// difference by b² gives a whole quadratic in x. Its discriminant must be zero exactly when the
// answer names one point, with no subscripts. Every named point must be a root of that quadratic
// and lie on the line.
TEST_F(EquationsSystemsMathsTest, ConicSystemsAnswerEveryCommonPointAndNoOther) {
  for (const Item& it : Items(9, 8)) {
    const auto rows = Rows(it.Given);
    ASSERT_EQ(rows.size(), 2u) << it.Where;
    // The curve row is recognised by a square or an x·y product, in markup or in plain form.
    const bool curveFirst = rows[0].find("^2") != std::string::npos || rows[0].find("&+Ix&-I&+Iy&-I") != std::string::npos ||
                            rows[0].find("xy") != std::string::npos;
    const Equation line = ParseEquation(rows[curveFirst ? 1 : 0]), curve = ParseEquation(rows[curveFirst ? 0 : 1]);
    const auto k = LinearCoefficients(line, "xy");  // a x + b y = c
    ASSERT_NE(k[1], Rational(0)) << it.Where;
    // b² times the curve along the line, as a polynomial in x.
    const auto along = [&](long double x) {
      // Here x is only 0, 1 or 2, so its cast to a whole number is exact.
      const long double y = static_cast<long double>((k[2] - k[0] * Rational(static_cast<std::int64_t>(x))).ToDouble()) /
                            static_cast<long double>(k[1].ToDouble());
      const long double b = static_cast<long double>(k[1].ToDouble());
      return b * b * (Eval(curve.Left, {{'x', x}, {'y', y}}) - Eval(curve.Right, {{'x', x}, {'y', y}}));
    };
    const Poly g = QuadraticFromValues(along(0), along(1), along(2));
    // The substituted curve must be a true quadratic, or the discriminant test would not apply.
    ASSERT_EQ(g.size(), 3u) << it.Where;
    const Rational disc = g[1] * g[1] - g[0] * g[2] * 4;
    const auto named = NamedValues(it.Answer);
    const bool one = named.count("x") == 1;
    EXPECT_EQ(disc == Rational(0), one) << it.Where;
    for (const std::string& suffix : one ? std::vector<std::string>{""} : std::vector<std::string>{"_1", "_2"}) {
      ASSERT_TRUE(named.count("x" + suffix) && named.count("y" + suffix)) << it.Where;
      const Rational x = named.at("x" + suffix), y = named.at("y" + suffix);
      EXPECT_EQ(ValueAt(g, x), Rational(0)) << it.Where;
      EXPECT_EQ(k[0] * x + k[1] * y, k[2]) << it.Where;
    }
    // Two points must differ in x; one repeated point would need the single, subscript-free form.
    if (!one) { EXPECT_NE(named.at("x_1"), named.at("x_2")) << it.Where; }
  }
}

// Type 24 pairs a line with a row s·√R + T = 0. Squaring gives R - T² = 0 along the line, a
// quadratic with two rational roots. Exactly one root must satisfy the unsquared row, and the
// answer must name it and lie on the line.
TEST_F(EquationsSystemsMathsTest, RootSystemsAnswerTheOnePairAndTheSquaredSystemsOtherPairFails) {
  for (const Item& it : Items(24, 8)) {
    const auto rows = Rows(it.Given);
    ASSERT_EQ(rows.size(), 2u) << it.Where;
    const int rootRow = rows[0].find("#SQR(") != std::string::npos ? 0 : 1;
    const Equation line = ParseEquation(rows[1 - rootRow]), root = ParseEquation(rows[rootRow]);
    const auto k = LinearCoefficients(line, "xy");
    ASSERT_NE(k[1], Rational(0)) << it.Where;
    // The root row is s·√R + T = 0: the root replaced by z gives T (z = 0) and s.
    const Expr left = ReplaceKind(root.Left, Node::Sqrt, 'z'), right = ReplaceKind(root.Right, Node::Sqrt, 'z');
    Expr radical = FindFirst(root.Left, Node::Sqrt);
    if (!radical) radical = FindFirst(root.Right, Node::Sqrt);
    ASSERT_TRUE(radical) << it.Where;
    const auto at = [&](long double x) {
      const long double y = (static_cast<long double>(k[2].ToDouble()) - static_cast<long double>(k[0].ToDouble()) * x) /
                            static_cast<long double>(k[1].ToDouble());
      return Values{{'x', x}, {'y', y}};
    };
    const auto T = [&](long double x, long double z) {
      Values v = at(x);
      v['z'] = z;
      return Eval(left, v) - Eval(right, v);
    };
    const long double b = static_cast<long double>(k[1].ToDouble());
    // b²(R - T²) along the line: the squared system, a quadratic in x.
    const auto squared = [&](long double x) {
      const long double t = T(x, 0);
      return b * b * (Eval(radical->Args[0], at(x)) - t * t);
    };
    // b² keeps the squared system's coefficients whole, so that QuadraticFromValues can rebuild it
    // from three points.
    const Poly g = QuadraticFromValues(squared(0), squared(1), squared(2));
    // The squared system must yield two rational candidates in x. This test needs both of them.
    const std::vector<Rational> candidates = RationalRoots(g);
    ASSERT_EQ(candidates.size(), 2u) << it.Where;
    const auto named = NamedValues(it.Answer);
    int solutions = 0;
    for (const Rational& x : candidates) {
      const long double xv = static_cast<long double>(x.ToDouble());
      const long double s = T(xv, 1) - T(xv, 0);
      // A negative radicand is clamped to 0, so sqrt returns no NaN. The candidate is then judged
      // on T alone.
      const long double value = s * std::sqrt(std::max<long double>(0, Eval(radical->Args[0], at(xv)))) + T(xv, 0);
      // A candidate counts as a solution when the unsquared row is within 1e-9 of zero.
      if (std::fabs(value) < 1e-9L) {
        ++solutions;
        EXPECT_EQ(x, named.at("x")) << it.Where;
        EXPECT_EQ(k[0] * x + k[1] * named.at("y"), k[2]) << it.Where;
      }
    }
    // Exactly one candidate may survive; the other pair must fail the row with the root.
    EXPECT_EQ(solutions, 1) << it.Where;
  }
}
