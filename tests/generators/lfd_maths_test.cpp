// The functions module's lists checked by their maths, read back from the
// printed markup: limits against the printed expression near the point,
// extrema and inflection points by the derivatives, domains by where the
// printed function is real and finite, compositions and inverses at sample
// points, average rates in exact fractions. And the module's sweep over
// variants, item counts and seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/services/wording.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/registry.h"
#include "tests/generators/common/formula_reader.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/test_support.h"

namespace {

using gen_test::Complex;
using gen_test::ComplexValueOf;
using gen_test::Entries;
using gen_test::Generate;

const char* const kModule = "ANEU_MATE_LFD";

using FunctionsMathsTest = gen_test::GeneratorsTest;

// The printed items of a list with their answers.
struct Item {
  std::string Given, Answer, Where;
};
std::vector<Item> ItemsOf(int type, int variant, int items, std::uint64_t seed) {
  const auto p = Generate(kModule, type, variant, items, seed);
  const auto given = Entries(p.Statement), answers = Entries(p.Solution);
  EXPECT_EQ(given.size(), answers.size()) << type;
  std::vector<Item> out;
  for (size_t k = 0; k < std::min(given.size(), answers.size()); ++k)
    out.push_back({given[k].Text, answers[k].Text,
                   "type " + std::to_string(type) + " seed " + std::to_string(seed) + " item " + given[k].Letter +
                       ": " + given[k].Text + " -> " + answers[k].Text});
  return out;
}

// The value of a printed function of x, when it is real and finite.
bool RealValue(const std::string& f, double x, double& out) {
  const std::optional<double> v = gen_test::RealValueOf(f, {{'x', x}});
  if (v) out = *v;
  return v.has_value();
}

double ValueOf(const std::string& f, double x) {
  double v = 0;
  EXPECT_TRUE(RealValue(f, x, v)) << f << " at " << x;
  return v;
}

std::string After(const std::string& text, const std::string& prefix) {
  EXPECT_TRUE(txt::StartsWith(text, prefix)) << text;
  return text.substr(std::min(prefix.size(), text.size()));
}

// ---- Limits ------------------------------------------------------------------

void ExpectLimit(const Item& item) {
  static const std::regex kLimit(R"(^#TST\(lim#TS\)\(#ST1\(&\+Ix&-I &ars (.*?) ?#ST1\)#TST\) *(.*)$)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(item.Given, m, kLimit)) << item.Where;
  const std::string point = m[1].str(), f = m[2].str();
  const bool infinite = item.Answer == "&oo";
  const double L = infinite ? 0 : ComplexValueOf(item.Answer).real();
  // The approach: two steps a tenth apart on each side (1/x at infinity), or,
  // for sums of powers of whole numbers at infinity, one far point.
  std::vector<std::pair<double, double>> approaches;
  const bool powersOfNumbers = std::regex_search(f, std::regex(R"(#POT\(\d)"));
  if (point == "&oo" && powersOfNumbers) {
    double v = 0;
    ASSERT_TRUE(RealValue(f, 300, v)) << item.Where;
    EXPECT_NEAR(v, L, 1e-4 * (1 + std::fabs(L))) << item.Where;
    return;
  }
  if (point == "&oo") {
    approaches.push_back({1e4, 1e5});
  } else {
    const double a = std::stod(point);
    approaches.push_back({a + 1e-4, a + 1e-5});
    approaches.push_back({a - 1e-4, a - 1e-5});
  }
  int sides = 0;
  for (const auto& [x1, x2] : approaches) {
    const Complex c1 = ComplexValueOf(f, {{'x', x1}}), c2 = ComplexValueOf(f, {{'x', x2}});
    if (infinite) {
      if (std::fabs(c2.imag()) > 1e-9 * std::abs(c2)) continue;
      ++sides;
      EXPECT_GT(std::abs(c2), 1e6) << item.Where;
      EXPECT_GE(std::abs(c2), std::abs(c1)) << item.Where;
      continue;
    }
    double v1 = 0, v2 = 0;
    if (!RealValue(f, x1, v1) || !RealValue(f, x2, v2)) continue;
    ++sides;
    // The first-order term of the approach cancels in (10 f2 - f1) / 9.
    EXPECT_NEAR((10 * v2 - v1) / 9, L, 1e-4 * (1 + std::fabs(L))) << item.Where << " from " << x1;
  }
  EXPECT_GT(sides, 0) << item.Where;
}

TEST_F(FunctionsMathsTest, EveryLimitAgreesWithItsExpression) {
  for (int type : {3, 4, 5, 12, 45})
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
      for (const Item& item : ItemsOf(type, static_cast<int>(seed), 26, seed)) ExpectLimit(item);
}

// ---- Extrema and inflection points --------------------------------------------

const std::string kFunctionOfX = "&+If&-I& (&+Ix&-I)& =& ";

double Derivative(const std::string& f, double x, double h = 1e-6) {
  return (ValueOf(f, x + h) - ValueOf(f, x - h)) / (2 * h);
}
double SecondDerivative(const std::string& f, double x, double h = 1e-3) {
  return (ValueOf(f, x + h) - 2 * ValueOf(f, x) + ValueOf(f, x - h)) / (h * h);
}

TEST_F(FunctionsMathsTest, ExtremaAreWhereTheDerivativeVanishesAndOfTheirKind) {
  const std::string minimum = kit::ModuleText("Min"), maximum = kit::ModuleText("Max");
  const std::regex kExtremum("(" + minimum + "|" + maximum + R"() \(([^&]+)&, ([^)]+)\))");
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    for (const Item& item : ItemsOf(8, static_cast<int>(seed), 21, seed)) {
      const std::string f = After(item.Given, kFunctionOfX);
      int found = 0;
      for (auto it = std::sregex_iterator(item.Answer.begin(), item.Answer.end(), kExtremum);
           it != std::sregex_iterator(); ++it, ++found) {
        const double x = ComplexValueOf((*it)[2].str()).real(), y = ComplexValueOf((*it)[3].str()).real();
        EXPECT_NEAR(ValueOf(f, x), y, 1e-9 * (1 + std::fabs(y))) << item.Where;
        EXPECT_NEAR(Derivative(f, x), 0, 1e-5 * (1 + std::fabs(y))) << item.Where;
        EXPECT_EQ(SecondDerivative(f, x) > 0, (*it)[1].str() == minimum) << item.Where;
      }
      EXPECT_GT(found, 0) << item.Where;
    }
  }
}

// The points of an answer: "(x&, y)" or "#NES(()x&, y#NES)", joined by commas.
std::vector<std::pair<std::string, std::string>> Points(const std::string& answer) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t at = 0;
  while (at < answer.size()) {
    std::string inside;
    if (answer.compare(at, 7, "#NES(()") == 0) {
      const size_t end = answer.find("#NES)", at);
      inside = answer.substr(at + 7, end - at - 7);
      at = end + 5;
    } else if (answer[at] == '(') {
      const size_t end = answer.find(')', at);
      inside = answer.substr(at + 1, end - at - 1);
      at = end + 1;
    } else {
      ++at;
      continue;
    }
    const size_t comma = inside.find("&, ");
    out.push_back({inside.substr(0, comma), inside.substr(comma + 3)});
  }
  return out;
}

TEST_F(FunctionsMathsTest, ConcavityChangesAtEveryInflectionPoint) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    for (const Item& item : ItemsOf(13, static_cast<int>(seed), 18, seed)) {
      const std::string f = After(item.Given, kFunctionOfX);
      const auto points = Points(item.Answer);
      EXPECT_FALSE(points.empty()) << item.Where;
      for (const auto& [xs, ys] : points) {
        const double x = ComplexValueOf(xs).real(), y = ComplexValueOf(ys).real();
        EXPECT_NEAR(ValueOf(f, x), y, 1e-9 * (1 + std::fabs(y))) << item.Where;
        EXPECT_LT(SecondDerivative(f, x - 0.05) * SecondDerivative(f, x + 0.05), 0) << item.Where;
      }
    }
  }
}

// ---- Average rates, in exact fractions -----------------------------------------

// The exact value of a printed function at a whole x (roots of perfect squares).
Rational ExactValue(const std::string& f, std::int64_t x) {
  std::string s = gen_test::PlainArithmetic(f);
  s = txt::ReplaceAll(s, "#SQR(", "sqrt(");
  s = txt::ReplaceAll(s, "#SQR)", ")");
  s = txt::ReplaceAll(s, "x", "(" + std::to_string(x) + ")");
  s = std::regex_replace(s, std::regex(R"(([0-9)])\s*\()"), "$1*(");
  return gen_test::Evaluate(s);
}

TEST_F(FunctionsMathsTest, AverageRatesAreExact) {
  static const std::regex kItem(R"(^&\+If&-I_ \(&\+Ix&-I\) = (.*),   \[(-?\d+), (-?\d+)\]$)");
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    for (const Item& item : ItemsOf(57, static_cast<int>(seed), 26, seed)) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(item.Given, m, kItem)) << item.Where;
      const std::int64_t x1 = std::stoll(m[2].str()), x2 = std::stoll(m[3].str());
      ASSERT_LT(x1, x2) << item.Where;
      const Rational rate = (ExactValue(m[1].str(), x2) - ExactValue(m[1].str(), x1)) / Rational(x2 - x1);
      EXPECT_EQ(rate, gen_test::ValueOf(item.Answer)) << item.Where;
    }
  }
}

// ---- Domains -------------------------------------------------------------------

// Where a printed domain holds x: "&real", "&real - { p ,  q }" or intervals
// joined by "&union" with open ("&(", "&)") and closed ("[", "]") ends.
struct Domain {
  std::vector<double> Ends;  // every finite end or excluded point
  std::function<bool(double)> Holds;
};

double EndValue(const std::string& text) {
  const std::string t = txt::Trim(text);
  if (t == "-&oo") return -INFINITY;
  if (t == "+&oo") return INFINITY;
  return std::stod(t);
}

Domain ReadDomain(const std::string& answer) {
  Domain d;
  if (answer == "&real") {
    d.Holds = [](double) { return true; };
    return d;
  }
  if (txt::StartsWith(answer, "&real - { ")) {
    const std::string inside = answer.substr(10, answer.find(" }") - 10);
    for (const std::string& p : txt::Split(inside, ","))
      if (!txt::Trim(p).empty()) d.Ends.push_back(std::stod(txt::Trim(p)));
    const auto points = d.Ends;
    d.Holds = [points](double x) { return std::find(points.begin(), points.end(), x) == points.end(); };
    return d;
  }
  struct Interval {
    double From, To;
    bool ClosedFrom, ClosedTo;
  };
  std::vector<Interval> parts;
  for (std::string part : txt::Split(txt::ReplaceAll(answer, " &union ", "|"), "|")) {
    part = txt::Trim(part);
    Interval in{};
    in.ClosedFrom = part[0] == '[';
    in.ClosedTo = part.back() == ']';
    const std::string inner = part.substr(in.ClosedFrom ? 1 : 2, part.size() - (in.ClosedTo ? 1 : 2) - (in.ClosedFrom ? 1 : 2));
    const size_t comma = inner.find(" ,  ");
    in.From = EndValue(inner.substr(0, comma));
    in.To = EndValue(inner.substr(comma + 4));
    for (double e : {in.From, in.To})
      if (std::isfinite(e)) d.Ends.push_back(e);
    parts.push_back(in);
  }
  d.Holds = [parts](double x) {
    for (const Interval& in : parts)
      if ((x > in.From || (in.ClosedFrom && x == in.From)) && (x < in.To || (in.ClosedTo && x == in.To))) return true;
    return false;
  };
  return d;
}

void ExpectDomain(const Item& item) {
  const std::string f = After(item.Given, "&+If&-I (&+Ix&-I) = ");
  double v = 0;
  if (item.Answer.find("&pi") != std::string::npos) {
    // The zeros of the cosine or the sine are left out, and nothing else.
    const bool odd = item.Answer.find("2k") != std::string::npos;
    for (int k = -3; k <= 3; ++k) {
      const double excluded = odd ? (2 * k + 1) * M_PI / 2 : k * M_PI;
      EXPECT_TRUE(!RealValue(f, excluded, v) || std::fabs(v) > 1e9) << item.Where << " at " << excluded;
      for (double off : {-0.4, 0.4}) EXPECT_TRUE(RealValue(f, excluded + off, v)) << item.Where;
    }
    return;
  }
  const Domain d = ReadDomain(item.Answer);
  std::vector<double> samples = {-11, -7.3, -0.6, 0, 0.6, 7.3, 11};
  for (double e : d.Ends)
    for (double off : {0.0, -1e-3, 1e-3, -0.5, 0.5}) samples.push_back(e + off);
  for (double x : samples)
    EXPECT_EQ(RealValue(f, x, v), d.Holds(x)) << item.Where << " at x = " << x;
}

TEST_F(FunctionsMathsTest, DomainsAreWhereThePrintedFunctionIsDefined) {
  for (int type : {9, 18, 46})
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
      for (const Item& item : ItemsOf(type, static_cast<int>(seed), 20, seed)) ExpectDomain(item);
}

// ---- Inverses and compositions -------------------------------------------------

TEST_F(FunctionsMathsTest, EveryInverseUndoesItsFunction) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    for (const Item& item : ItemsOf(17, static_cast<int>(seed), 10, seed)) {
      // The entry lost the italics around its text: "f_ (x) =&-I " + f.
      const std::string f = After(item.Given, "f_ (x) =&-I ");
      const std::string inverse = After(item.Answer, "&+If_ ^-^1(x)&-I = ");
      int checked = 0;
      for (double x = -15.15; x < 15; x += 0.037) {
        double y = 0, back = 0;
        if (!RealValue(f, x, y)) continue;
        ASSERT_TRUE(RealValue(inverse, y, back)) << item.Where << " at " << x;
        EXPECT_NEAR(back, x, 1e-6 * (1 + std::fabs(x))) << item.Where << " at " << x;
        ++checked;
      }
      EXPECT_GT(checked, 0) << item.Where;
    }
  }
}

// f, g and the two printed compositions of a composition problem.
TEST_F(FunctionsMathsTest, CompositionsEqualTheFunctionsComposed) {
  const std::string fg = "(_ &+If&-I &comp &+Ig )(x)&-I", ff = "(_ &+If&-I &comp &+If )(x)&-I";
  const std::string gf = "(_ &+Ig&-I &comp &+If )(x)&-I", gg = "(_ &+Ig&-I &comp &+Ig )(x)&-I";
  for (int type : {19, 20}) {
    for (int variant = 0; variant < 12; ++variant) {
      const auto p = Generate(kModule, type, variant, 0, static_cast<std::uint64_t>(100 + variant));
      const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) + ": " +
                                p.Statement + " | " + p.Solution;
      const size_t fAt = p.Statement.find("&+If_ (x) =&-I ") + 15, gAt = p.Statement.find("&+Ig_ (x) =&-I ") + 15;
      std::string f = p.Statement.substr(fAt, p.Statement.find(",    ", fAt) - fAt);
      std::string g = p.Statement.substr(gAt, p.Statement.find("&LF", gAt) - gAt);
      const size_t aAt = p.Solution.find(" = ") + 3, bName = p.Solution.find("&+Bb)&-B  ") + 10;
      const std::string answerA = p.Solution.substr(aAt, p.Solution.find(",    &+Bb)") - aAt);
      const std::string nameA = p.Solution.substr(17, aAt - 3 - 17);
      const std::string nameB = p.Solution.substr(bName, p.Solution.find(" = ", bName) - bName);
      const size_t bAt = p.Solution.find(" = ", bName) + 3;
      const std::string answerB = p.Solution.substr(bAt, p.Solution.rfind("&LF") - bAt);
      const auto composed = [&](const std::string& name) -> std::pair<const std::string*, const std::string*> {
        if (name == fg) return {&f, &g};
        if (name == ff) return {&f, &f};
        if (name == gf) return {&g, &f};
        EXPECT_EQ(name, gg) << where;
        return {&g, &g};
      };
      for (const auto& [name, answer] : {std::pair{nameA, answerA}, std::pair{nameB, answerB}}) {
        const auto [outer, inner] = composed(name);
        int checked = 0;
        for (double x = -6.35; x < 6; x += 0.45) {
          double u = 0, v = 0, w = 0;
          if (!RealValue(*inner, x, u) || !RealValue(*outer, u, v) || !RealValue(answer, x, w)) continue;
          if (std::fabs(v) > 1e6) continue;  // beside a pole
          EXPECT_NEAR(w, v, 1e-7 * (1 + std::fabs(v))) << where << " at " << x;
          ++checked;
        }
        EXPECT_GT(checked, 0) << where << " " << name;
      }
    }
  }
}

// ---- Derivatives -----------------------------------------------------------------

// A printed formula read once and evaluated at many points (functions such as
// cot and ln|x - b| included): false where it is not real and finite.
struct Reading {
  explicit Reading(const std::string& markup) : formula(markup) {}
  bool operator()(double x, double& out) const {
    out = formula(x);
    return std::isfinite(out);
  }
  gen_test::Formula formula;
};

// The function a derivative list's item shows, without the "y =" before it.
std::string FunctionShown(const Item& item) {
  std::string f = After(item.Given, "y =&-I ");
  if (f.size() >= 3 && f.ends_with("&-I")) f.resize(f.size() - 3);
  return f;
}

// The printed derivative against central differences of the printed function
// wherever the function is real around x, on both sides of 0 (from -reach to
// reach).
void ExpectDerivative(const Item& item, double reach = 3) {
  // The list's entries come without the italics that open "y =".
  const std::string f = FunctionShown(item);
  // An answer that ends in italics comes without the italics that open "y".
  const std::string answer = txt::StartsWith(item.Answer, "y&-I") ? "&+I" + item.Answer : item.Answer;
  const Reading y(f), dy(After(answer, "&+Iy&-I_ '_ = "));
  int checked = 0, defined = 0;
  for (double x = -reach - 0.013; x <= reach; x += 0.0517) {
    const double h = 1e-6;
    double left = 0, right = 0, nearLeft = 0, nearRight = 0, d = 0;
    if (!y(x - h, left) || !y(x + h, right) || !y(x - h / 2, nearLeft) || !y(x + h / 2, nearRight)) continue;
    ++defined;
    // Passed over: values beyond what a double holds comfortably, and places
    // (beside a pole, in fast oscillation) where halving the step changes the
    // difference quotient. The rounding of large values is allowed for.
    if (std::fabs(left) > 1e100) continue;
    const double numeric = (right - left) / (2 * h), half = (nearRight - nearLeft) / h;
    const double rounding = 2e-14 * std::fabs(left) / h;
    if (std::fabs(numeric - half) > 1e-5 * (1 + std::fabs(numeric)) + 2 * rounding) continue;
    ASSERT_TRUE(dy(x, d)) << item.Where << " at " << x;
    EXPECT_NEAR(d, numeric, 1e-4 * (1 + std::fabs(numeric)) + rounding) << item.Where << " at " << x;
    ++checked;
  }
  // A function real on a narrow stretch only (arcsin of a polynomial) is
  // checked where it is real.
  EXPECT_GE(checked, std::min(3, defined / 2)) << item.Where;
}

TEST_F(FunctionsMathsTest, EveryDerivativeAgreesWithItsFunction) {
  for (int type : {16})
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
      for (const Item& item : ItemsOf(type, static_cast<int>(seed), 20, seed)) ExpectDerivative(item);
  // The lists of polynomials and linear functions reach further out, where
  // roots of quotients are real with both linear functions negative.
  for (int type : {1, 2, 14, 15, 47, 48, 49, 50})
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
      for (const Item& item : ItemsOf(type, static_cast<int>(seed), 20, seed)) ExpectDerivative(item, 8);
}

// A probe along the line for a point where the printed function is real
// together with points a hair to either side: a function real at one point
// only (the sixth root of -x^4 - x^2 at 0) or nowhere has none.
bool RealOnSomeInterval(const std::string& markup) {
  const gen_test::Formula f(markup);
  const auto real = [&](double x) { return std::isfinite(f(x)); };
  for (double step : {0.01, 0.0005})
    for (double x = -40 - step / 3; x <= 40; x += step)
      if (real(x) && real(x - 1e-7) && real(x + 1e-7)) return true;
  return false;
}

// No derivative list asks for the derivative of a function that is real on
// no interval (the logarithm of a polynomial that is never positive, the arc
// sine of one that never comes between -1 and 1).
TEST_F(FunctionsMathsTest, EveryFunctionToDifferentiateIsRealOnAnInterval) {
  for (int type : {1, 2, 14, 15, 47, 48, 49, 50})
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const int variant = static_cast<int>(seed) * 37;
      for (const Item& item : ItemsOf(type, variant, 20, seed * 1000 + static_cast<std::uint64_t>(type)))
        EXPECT_TRUE(RealOnSomeInterval(FunctionShown(item))) << item.Where;
    }
}

// The lists in which such functions were found show others in their place.
TEST_F(FunctionsMathsTest, FunctionsRealNowhereAreDrawnAgain) {
  const struct {
    int type, variant, items;
    std::uint64_t seed;
    const char* function;
  } reported[] = {
      {14, 6362, 19, 14005, "ln_ (-3&+Ix&-I^4& -& 26)"},
      {14, 7599, 26, 14006, "arc&sen_ (6&+Ix&-I^2& +& 29)"},
      {49, 7423, 15, 49003, "#RAD(#RI(4#RI)-4&+Ix&-I^4& -& 23#RAD)"},
      {49, 3371, 18, 49007, "#SQR(-4&+Ix&-I^4& -& 23#SQR)"},
      {49, 4608, 25, 49008, "ln_ (-2&+Ix&-I^4& -& 27)"},
      {14, 6021, 18, 14012, "#RAD(#RI(6#RI)-&+Ix&-I^4& -& &+Ix&-I^2#RAD)"},
  };
  for (const auto& r : reported) {
    const auto p = Generate(kModule, r.type, r.variant, r.items, r.seed);
    EXPECT_EQ(p.Statement.find(r.function), std::string::npos) << p.Statement;
    const auto items = ItemsOf(r.type, r.variant, r.items, r.seed);
    EXPECT_EQ(static_cast<int>(items.size()), std::min(r.items, 20)) << r.seed;  // the lists hold at most 20
    for (const Item& item : items) EXPECT_TRUE(RealOnSomeInterval(FunctionShown(item))) << item.Where;
  }
}

// Without trigonometry no text of a derivative list names a trigonometric
// function; with it, they come.
TEST_F(FunctionsMathsTest, TrigonometricDerivativesOnlyWhereAllowed) {
  for (const auto& [allowed, left] : {std::pair{1, 47}, {2, 48}, {14, 49}, {15, 50}}) {
    std::string with, without;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      const auto a = Generate(kModule, allowed, static_cast<int>(seed), 20, seed);
      const auto b = Generate(kModule, left, static_cast<int>(seed), 20, seed);
      with += a.Statement + a.Solution;
      without += b.Statement + b.Solution;
    }
    EXPECT_TRUE(ContainsTrigName(with)) << allowed;
    EXPECT_FALSE(ContainsTrigName(without)) << left;
  }
}

// Tangent and normal lines: the printed line passes through (x0, f(x0)) with
// the slope f'(x0), or -1/f'(x0), both read from the printed function.
TEST_F(FunctionsMathsTest, TangentAndNormalLinesTouchTheCurve) {
  const std::string point = ",     &+Ix&-I_0 = ";
  for (int type : {6, 25}) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      for (const Item& item : ItemsOf(type, static_cast<int>(seed), 20, seed)) {
        const size_t at = item.Given.find(point), from = item.Given.find(") = ");
        ASSERT_NE(at, std::string::npos) << item.Where;
        ASSERT_NE(from, std::string::npos) << item.Where;
        const std::string f = item.Given.substr(from + 4, at - from - 4);
        std::string x0Text = item.Given.substr(at + point.size());
        if (x0Text.ends_with("&-I")) x0Text.resize(x0Text.size() - 3);
        const double x0 = ComplexValueOf(x0Text).real();
        const size_t equals = item.Answer.find("y&-I = ");
        ASSERT_NE(equals, std::string::npos) << item.Where;
        const std::string line = item.Answer.substr(equals + 7);
        const gen_test::Formula y(f), l(line);
        const double h = 1e-6, y0 = y(x0), slope = (y(x0 + h) - y(x0 - h)) / (2 * h);
        const double lineSlope = l(x0 + 1) - l(x0);
        EXPECT_NEAR(l(x0), y0, 1e-9 * (1 + std::fabs(y0))) << item.Where;
        const double expected = type == 6 ? slope : -1 / slope;
        EXPECT_NEAR(lineSlope, expected, 1e-5 * (1 + std::fabs(expected))) << item.Where;
      }
    }
  }
}

// The point of tangency lies on the printed function, the tangent passes
// through it with the slope f'(x0), and the given line is parallel to it and
// distinct. A line is "y = m x + n" or "A x + B y + C = 0".
struct PrintedLine {
  double slope = 0;
  std::function<double(double, double)> offset;  // 0 on the line
};
PrintedLine ReadLine(const std::string& text) {
  PrintedLine l;
  const size_t explicitAt = text.find("&+Iy&-I = ");
  if (explicitAt != std::string::npos) {
    const std::string rhs = text.substr(explicitAt + 10);
    l.offset = [rhs](double x, double y) { return y - *gen_test::RealValueOf(rhs, {{'x', x}}); };
  } else {
    const std::string lhs = text.substr(0, text.find("& =& 0"));
    l.offset = [lhs](double x, double y) { return *gen_test::RealValueOf(lhs, {{'x', x}, {'y', y}}); };
  }
  const double dx = l.offset(1, 0) - l.offset(0, 0), dy = l.offset(0, 1) - l.offset(0, 0);
  l.slope = -dx / dy;
  return l;
}

TEST_F(FunctionsMathsTest, ParallelTangentTouchesTheCurveParallelToTheLine) {
  static const std::regex kProblem(R"(=&-I (.*) on .* line (.*), and .*)");
  static const std::regex kAnswer(R"(&SP=10: \((-?\d+), (-?\d+)\),  (.*)&LF)");
  for (int variant = 0; variant < 10; ++variant) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      const auto p = Generate(kModule, 52, variant, 1, seed * 10 + static_cast<std::uint64_t>(variant));
      std::smatch m, a;
      ASSERT_TRUE(std::regex_search(p.Statement, m, kProblem)) << p.Statement;
      ASSERT_TRUE(std::regex_match(p.Solution, a, kAnswer)) << p.Solution;
      const gen_test::Formula f(m[1].str());
      const double x0 = std::stod(a[1].str()), y0 = std::stod(a[2].str()), h = 1e-6;
      const double slope = (f(x0 + h) - f(x0 - h)) / (2 * h);
      EXPECT_NEAR(f(x0), y0, 1e-9) << p.Statement;
      const PrintedLine given = ReadLine(m[2].str()), tangent = ReadLine(a[3].str());
      EXPECT_NEAR(tangent.offset(x0, y0), 0, 1e-9) << p.Solution;
      EXPECT_NEAR(tangent.slope, slope, 1e-5 * (1 + std::fabs(slope))) << p.Solution;
      EXPECT_NEAR(given.slope, slope, 1e-5 * (1 + std::fabs(slope))) << p.Statement;
      EXPECT_GT(std::fabs(given.offset(x0, y0)), 1e-9) << p.Statement;
    }
  }
}

// Implicit derivatives: the printed y' equals -F_x/F_y of the printed left
// side, by central differences in x and in y, at points with x, y > 0.
TEST_F(FunctionsMathsTest, ImplicitDerivativesAreMinusTheRatioOfThePartials) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    for (const Item& item : ItemsOf(51, static_cast<int>(seed), 20, seed)) {
      // "&cos" is shown as "cos" (the page drops the "&" of a code it lacks).
      const std::string left = txt::ReplaceAll(item.Given.substr(0, item.Given.rfind(" = ")), "&cos", "cos");
      const size_t at = item.Answer.find("#COC(");
      ASSERT_NE(at, std::string::npos) << item.Where;
      const std::string dy = txt::ReplaceAll(item.Answer.substr(at), "&cos", "cos");
      const auto F = [&](double x, double y) {
        const auto v = gen_test::RealValueOf(left, {{'x', x}, {'y', y}});
        EXPECT_TRUE(v.has_value()) << item.Where;
        return v.value_or(0);
      };
      for (double x : {0.3, 0.7, 1.1}) {
        for (double y : {0.4, 0.9}) {
          const double h = 1e-6;
          const double Fx = (F(x + h, y) - F(x - h, y)) / (2 * h), Fy = (F(x, y + h) - F(x, y - h)) / (2 * h);
          const auto printed = gen_test::RealValueOf(dy, {{'x', x}, {'y', y}});
          ASSERT_TRUE(printed.has_value()) << item.Where;
          const double expected = -Fx / Fy;
          EXPECT_NEAR(*printed, expected, 1e-4 * (1 + std::fabs(expected))) << item.Where << " at " << x << ", " << y;
        }
      }
    }
  }
}

// ---- The module's sweep ----------------------------------------------------------

// The sweep goes in shares, which ctest runs side by side: share k takes
// every fourth type from the k-th on.
constexpr size_t kSweepShares = 4;
class FunctionsSweepShareTest : public FunctionsMathsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(FunctionsSweepShareTest, SweepOverVariantsItemCountsAndSeeds) {
  const std::vector<int> types = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                   19, 20, 21, 22, 23, 25, 45, 46, 47, 48, 49, 50, 51, 52, 57, 59, 60, 62, 63, 64};
  const std::set<int> problems = {10, 11, 19, 20, 21, 22, 23, 52, 59, 60, 62, 63, 64};
  for (size_t share = GetParam(); share < types.size(); share += kSweepShares) {
    const int type = types[share];
    const bool list = !problems.contains(type);
    for (int variant = 0; variant <= 60; ++variant) {
      for (int items : {1, 3, 30}) {
        for (std::uint64_t seed : {7u, 8u}) {
          const auto p = Generate(kModule, type, variant, items, seed * 1000 + static_cast<std::uint64_t>(variant));
          const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                    " items " + std::to_string(items);
          ASSERT_FALSE(p.Statement.empty()) << where;
          EXPECT_FALSE(txt::StartsWith(p.Statement, "<")) << where;
          EXPECT_TRUE(p.MissedKeys.empty()) << where;
          if (type == 46) {
            EXPECT_EQ(p.Statement.find("cos"), std::string::npos) << where;
            EXPECT_EQ(p.Statement.find("&sen"), std::string::npos) << where;
          }
          if (type >= 47 && type <= 50) { EXPECT_FALSE(ContainsTrigName(p.Statement + p.Solution)) << where; }
          if (!list) continue;
          auto texts = Entries(p.Statement);
          const size_t most = type == 8 ? 21 : type == 13 ? 18 : type == 17 ? 10 : type == 57 ? 26 : 20;
          EXPECT_EQ(texts.size(), std::min<size_t>(std::clamp(items, 2, 26), most)) << where;
          std::set<std::string> distinct;
          for (const auto& e : texts) distinct.insert(e.Text);
          EXPECT_EQ(distinct.size(), texts.size()) << where;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Share1, FunctionsSweepShareTest, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Share2, FunctionsSweepShareTest, ::testing::Values(1));
INSTANTIATE_TEST_SUITE_P(Share3, FunctionsSweepShareTest, ::testing::Values(2));
INSTANTIATE_TEST_SUITE_P(Share4, FunctionsSweepShareTest, ::testing::Values(3));

// With trigonometric items allowed, the sine and cosine kinds do come.
TEST_F(FunctionsMathsTest, TrigonometricDomainsOnlyWhereAllowed) {
  std::string all;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) all += Generate(kModule, 18, 0, 20, seed).Statement;
  EXPECT_NE(all.find("cos"), std::string::npos);
  EXPECT_NE(all.find("&sen"), std::string::npos);
}

}  // namespace
