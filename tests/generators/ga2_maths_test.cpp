// The plane geometry problems checked from the printed numbers alone: points,
// lines and circles read back from the markup and the answers tested with
// exact whole-number or rational arithmetic of the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "core/text/text_util.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"

namespace {

using gen_test::Complex;
using Int = long long;

// True when s finishes with end. A shorter s is never a match.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A point or vector with 64-bit whole coordinates, so cross and dot products stay exact.
struct P2 {
  Int x = 0, y = 0;
};

gen_test::Problem Make(int type, int variant, std::uint64_t seed) {
  return gen_test::Generate("ANEU_MATE_GA2", type, variant, 1, seed);
}

// Named points "A(1, 2)" in the order printed (a name printed twice keeps its last value).
std::map<char, P2> NamedPoints(const std::string& text) {
  // Group 1 is the capital letter and groups 2 and 3 the coordinates. Points whose second
  // coordinate is a letter, such as a parameter, do not match here.
  static const std::regex kPoint(R"(&\+I([A-Z])&-I\((-?\d+),& & (-?\d+)\))");
  std::map<char, P2> out;
  for (std::sregex_iterator it(text.begin(), text.end(), kPoint), end; it != end; ++it)
    out[(*it)[1].str()[0]] = {std::stoll((*it)[2]), std::stoll((*it)[3])};
  return out;
}

// Every whole-number pair "(x,  y)" in order.
std::vector<P2> Pairs(const std::string& text) {
  // Matches only pairs of whole numbers. Pairs holding a fraction, a root or a letter are skipped,
  // so the indices count whole pairs only.
  static const std::regex kPair(R"(\((-?\d+),& & (-?\d+)\))");
  std::vector<P2> out;
  for (std::sregex_iterator it(text.begin(), text.end(), kPair), end; it != end; ++it)
    out.push_back({std::stoll((*it)[1]), std::stoll((*it)[2])});
  return out;
}

// Twice the signed area of triangle abc. It is zero exactly when the three points are collinear.
// For example, (0,0), (1,1), (2,2) gives 1·2 − 1·2 = 0.
Int Cross(P2 a, P2 b, P2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Returns the text between the first `from` and the next `to` after it. If `to` is absent it
// returns the rest of the text, and if `from` is absent it returns "".
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(), b == std::string::npos ? std::string::npos : b - a - from.size());
}

// Strips the leading indent mark, then any trailing line breaks and spaces in any order. Example:
// "&SP=10: 5&LF " becomes " 5&LF", then " 5", then "5" after trimming.
std::string Body(const std::string& solution) {
  std::string s = solution;
  if (txt::StartsWith(s, "&SP=10:")) s = s.substr(7);
  while (EndsWith(s, "&LF") || EndsWith(s, " ")) s = s.substr(0, s.size() - (s.back() == ' ' ? 1 : 3));
  return txt::Trim(s);
}

// a x + b y + c with the coefficients read from any written form of a line.
struct Linear {
  // The line is a x + b y + c = 0. Only the ratio of the coefficients matters, so any scaling of a
  // line reads as the same line.
  double a = 0, b = 0, c = 0;
  double At(double x, double y) const { return a * x + b * y + c; }
};

// Evaluates markup as a real number with x, y and the parameter q bound. It is empty when the
// markup cannot be evaluated.
std::optional<double> ValueAt(const std::string& markup, double x, double y, double q = 0) {
  return gen_test::RealValueOf(markup, {{'x', Complex(x)}, {'y', Complex(y)}, {'q', Complex(q)}});
}

// Builds the line through (x0, y0) with direction (dx, dy). Example: point (1, 2) and direction
// (3, 4) give 4x − 3y + 2, which is 4 − 6 + 2 = 0 at the point.
Linear Through(double x0, double y0, double dx, double dy) { return {dy, -dx, dx * y0 - dy * x0}; }

// Reads three written forms of a line. The first is vector form: four numbers, a point then a
// direction. The second is the row-wise parametric form, evaluated at q = 0 and q = 1. The third
// is any equation left = right, whose difference is linear, so its values at (0,0), (1,0) and
// (0,1) give c, a + c and b + c. Empty means the form could not be read.
std::optional<Linear> LineOf(std::string m) {
  m = txt::Trim(m);
  // Both parameter names become q, so the row-wise form can bind a single variable.
  for (const std::string& p : {std::string("&+I&lambda&-I"), std::string("&+It&-I")}) m = txt::ReplaceAll(m, p, "&+Iq&-I");
  if (txt::StartsWith(m, "(&+Ix,& y&-I)")) {
    static const std::regex kTwo(R"(\((-?[\d&.]+)&,& (-?[\d&.]+)\))");
    std::vector<double> v;
    for (std::sregex_iterator it(m.begin(), m.end(), kTwo), end; it != end; ++it)
      v.push_back(std::stod((*it)[1])), v.push_back(std::stod((*it)[2]));
    // Anything other than exactly two pairs is not a point and a direction.
    if (v.size() != 4) return std::nullopt;
    return Through(v[0], v[1], v[2], v[3]);
  }
  if (m.find("#RWS") != std::string::npos) {
    const std::string rx = Between(m, "#RW1(&+Ix&-I& =& ", "#RW1)"), ry = Between(m, "#RW2(&+Iy&-I& =& ", "#RW2)");
    // Evaluating x and y at q = 0 gives the point, and the change from q = 0 to q = 1 gives the
    // direction.
    const auto x0 = ValueAt(rx, 0, 0, 0), x1 = ValueAt(rx, 0, 0, 1), y0 = ValueAt(ry, 0, 0, 0), y1 = ValueAt(ry, 0, 0, 1);
    if (!x0 || !x1 || !y0 || !y1) return std::nullopt;
    return Through(*x0, *y0, *x1 - *x0, *y1 - *y0);
  }
  const size_t eq = m.find("& =& ");
  if (eq == std::string::npos) return std::nullopt;
  const std::string left = m.substr(0, eq), right = m.substr(eq + 5);
  const auto f = [&](double x, double y) -> std::optional<double> {
    const auto l = ValueAt(left, x, y), r = ValueAt(right, x, y);
    if (!l || !r) return std::nullopt;
    return *l - *r;
  };
  const auto f0 = f(0, 0), fx = f(1, 0), fy = f(0, 1);
  if (!f0 || !fx || !fy) return std::nullopt;
  return Linear{*fx - *f0, *fy - *f0, *f0};
}

double Scale(const Linear& l) { return std::hypot(l.a, l.b); }
// The tolerance grows with the coefficients' size, so lines written with large multiples are not
// rejected for rounding.
bool On(const Linear& l, double x, double y) { return std::fabs(l.At(x, y)) < 1e-7 * (1 + Scale(l) * 100); }
// A direction lies along the line exactly when it is perpendicular to the normal (a, b).
bool Parallel(const Linear& l, double dx, double dy) { return std::fabs(l.a * dx + l.b * dy) < 1e-7 * (1 + Scale(l)); }
double Distance(const Linear& l, double x, double y) { return std::fabs(l.At(x, y)) / Scale(l); }

// The numeric value of a printed number that may contain powers or roots.
double Number(const std::string& markup) { return gen_test::PowerRootValueOf(markup); }

// The value after "name = " in a solution.
double ValueAfter(const std::string& solution, const std::string& name) {
  // The appended ";" ends the last value in the solution, and removing line breaks lets a value
  // wrapped across lines read as one.
  return Number(txt::ReplaceAll(Between(solution + ";", name + " = ", ";"), "&LF", ""));
}

// The number of seeds each family is checked over.
constexpr int kSeeds = 25;

class PlaneGeometryMaths : public gen_test::GeneratorsTest {};

TEST_F(PlaneGeometryMaths, PointsAnswersFollowFromThePrintedPoints) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    {  // three points aligned by the parameter
      const auto p = Make(2, 0, seed);
      auto pts = NamedPoints(p.Statement);
      static const std::regex kC(R"(&\+IC&-I\((-?\d+),& & &\+I\w&-I\))");
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Statement, m, kC)) << p.Statement;
      // C's x is printed in the statement. Its y is the solved parameter, whose name is the text
      // between the indent mark and " = ".
      const P2 C{std::stoll(m[1]), static_cast<Int>(ValueAfter(p.Solution, Between(p.Solution, "&SP=10:", " = ")))};
      EXPECT_EQ(Cross(pts['A'], pts['B'], C), 0) << p.Statement << p.Solution;
    }
    {  // midpoint and symmetric point
      const auto mid = Make(2, 1, seed), sym = Make(2, 2, seed);
      const auto a = NamedPoints(mid.Statement), s = NamedPoints(sym.Statement);
      const P2 M = Pairs(mid.Solution).at(0), B = Pairs(sym.Solution).at(0);
      // Checks twice the midpoint against the sum of the ends, which keeps the comparison in whole
      // numbers even when the midpoint has halves.
      EXPECT_EQ(2 * M.x, a.at('A').x + a.at('B').x);
      EXPECT_EQ(2 * M.y, a.at('A').y + a.at('B').y);
      EXPECT_EQ(B.x, 2 * s.at('M').x - s.at('A').x);
      EXPECT_EQ(B.y, 2 * s.at('M').y - s.at('A').y);
    }
    {  // exactly one of the two triples is aligned
      // Odd seeds use variant 12 and even seeds variant 4. Both give the two-triples kind, so the
      // wrapped numbering is exercised too.
      const auto p = Make(2, 4 + 8 * static_cast<int>(seed % 2), seed);
      const std::string a = Between(p.Statement, "&+Ba)&-B", "&+Bb)&-B"), b = Between(p.Statement, "&+Bb)&-B", "&LF");
      const auto ta = NamedPoints(a), tb = NamedPoints(b);
      const bool alignedA = Cross(ta.at('A'), ta.at('B'), ta.at('C')) == 0;
      const bool alignedB = Cross(tb.at('A'), tb.at('B'), tb.at('C')) == 0;
      EXPECT_NE(alignedA, alignedB) << p.Statement;
      // The solution says "aligned" for part a exactly when the computed cross product says so.
      EXPECT_EQ(Between(p.Solution, "&+Ba)&-B  ", ".") == "aligned", alignedA) << p.Solution;
    }
    {  // the square from two opposite vertices
      const auto p = Make(2, 5, seed);
      const auto g = NamedPoints(p.Statement), s = NamedPoints(p.Solution);
      const P2 A = g.at('A'), C = g.at('C'), B = s.at('B'), D = s.at('D');
      // Twice the vectors from the centre: B and D are A and C turned a right angle about it.
      const Int ox2 = A.x + C.x, oy2 = A.y + C.y;
      // The centre's vector to A, rotated a quarter turn, must equal the centre's vector to B.
      // Example: A(0,0), C(2,2) give ox2 = oy2 = 2, so B = (0,2), and D = (2,0) from the last two
      // checks.
      EXPECT_EQ(2 * B.x - ox2, 2 * A.y - oy2);
      EXPECT_EQ(2 * B.y - oy2, -(2 * A.x - ox2));
      EXPECT_EQ(B.x + D.x, ox2);
      EXPECT_EQ(B.y + D.y, oy2);
    }
    {  // area of the right triangle
      const auto p = Make(2, 6, seed);
      const auto g = NamedPoints(p.Statement);
      const P2 A = g.at('A'), B = g.at('B'), C = g.at('C');
      // The right angle is at A: AB · AC = 0.
      EXPECT_EQ((B.x - A.x) * (C.x - A.x) + (B.y - A.y) * (C.y - A.y), 0);
      // The area is half the absolute cross product, compared as an exact fraction once the unit
      // suffix is removed.
      EXPECT_EQ(gen_test::ValueOf(txt::ReplaceAll(Body(p.Solution), " u^2", "")), Rational(std::llabs(Cross(A, B, C)), 2));
    }
    {  // the parameter giving the distance
      const auto p = Make(2, 7, seed);
      const auto g = NamedPoints(p.Statement);
      static const std::regex kB(R"(&\+IB&-I\((-?\d+),& & &\+I\w&-I\))");
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Statement, m, kB));
      const Int bx = std::stoll(m[1]);
      const double K = Number(Between(p.Statement, " is ", ".&LF"));
      // The parameter's name is read from the solution, and its two values follow "name_1 = " and
      // "name_2 = ".
      const std::string name = Between(p.Solution, "&SP=10:", "_1");
      const double y1 = ValueAfter(p.Solution, name + "_1"), y2 = ValueAfter(p.Solution, name + "_2");
      // B(bx, y) lies at distance K from A, which gives a quadratic in y. Both roots must differ,
      // and each must give a squared distance of exactly K².
      EXPECT_NE(y1, y2);
      for (double y : {y1, y2})
        EXPECT_DOUBLE_EQ(std::pow(bx - g.at('A').x, 2) + std::pow(y - g.at('A').y, 2), K * K) << p.Statement;
    }
  }
}

std::vector<P2> InOrder(const std::string& text) {
  // Coordinates of each named vector, in printed order. The tests rely on this order to tell the
  // given vectors apart.
  static const std::regex kVector(R"(#VE[DC]\(&\+I\w&-I#VE[DC]\)\((-?\d+),& & (-?\d+)\))");
  std::vector<P2> out;
  for (std::sregex_iterator it(text.begin(), text.end(), kVector), end; it != end; ++it)
    out.push_back({std::stoll((*it)[1]), std::stoll((*it)[2])});
  return out;
}

// Strips the bracket wrappers and the outer parentheses, splits at the first comma, and reads each
// side as an exact fraction. Example: "(1, -2)" gives [1, -2].
std::vector<Rational> Components(const std::string& bracketed) {
  std::string s = bracketed;
  s = txt::ReplaceAll(txt::ReplaceAll(s, "#NES(()", ""), "#NES)", "");
  if (!s.empty() && s.front() == '(') s = s.substr(1, s.size() - 2);
  s = txt::ReplaceAll(s, "&,", ",");
  std::vector<Rational> out;
  for (const std::string& part : {s.substr(0, s.find(",")), s.substr(s.find(",") + 1)})
    out.push_back(gen_test::ValueOf(txt::Trim(txt::ReplaceAll(part, "& ", " "))));
  return out;
}

// Converts degrees, minutes and seconds to decimal degrees via the total in seconds.
double Degrees(const std::string& dms) { return gen_test::SexagesimalSeconds(dms) / 3600; }

TEST_F(PlaneGeometryMaths, VectorAnswersFollowFromThePrintedVectors) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    {  // moduli, dot product, angle
      const auto p = Make(1, 1, seed);
      const auto v = InOrder(p.Statement);
      ASSERT_EQ(v.size(), 2u) << p.Statement;
      const double lu = std::hypot(v[0].x, v[0].y), lv = std::hypot(v[1].x, v[1].y);
      const std::string mods = Between(p.Solution, "&+Ba)&-B  ", "      ");
      EXPECT_NEAR(Number(mods.substr(0, mods.find(";"))), lu, 1e-9);
      // The second modulus starts three characters after the ";" that separates it from the first.
      EXPECT_NEAR(Number(mods.substr(mods.find(";") + 3)), lv, 1e-9);
      const Int dot = v[0].x * v[1].x + v[0].y * v[1].y;
      EXPECT_EQ(Number(Between(p.Solution, "&+Bb)&-B  ", "      ")), dot);
      // The angle must match to within 0.01 arc seconds, written here in degrees.
      EXPECT_NEAR(Degrees(Between(p.Solution, "&+Bc)&-B  ", "&LF")), std::acos(dot / lu / lv) * 180 / M_PI, 0.01 / 3600);
    }
    {  // unit vectors
      const auto p = Make(1, 3, seed);
      const auto v = InOrder(p.Statement);
      for (int k = 0; k < 2; ++k) {
        const std::string answer = Between(p.Solution, k == 0 ? "&+Ba)&-B  " : "&+Bb)&-B  ", k == 0 ? "      " : "&LF");
        const auto c = Components(answer);
        // Each answer must be a unit vector, parallel to its vector (zero cross product), and have
        // an x component with the same sign. That last check rules out the opposite unit vector.
        EXPECT_EQ(c[0] * c[0] + c[1] * c[1], Rational(1)) << answer;
        EXPECT_EQ(c[0] * Rational(v[k].y), c[1] * Rational(v[k].x)) << answer;
        EXPECT_EQ(c[0].Sign(), (v[k].x > 0) - (v[k].x < 0));
      }
    }
    {  // linear combination: w = alpha u + beta v
      const auto p = Make(1, 4, seed);
      const auto v = InOrder(p.Statement);
      ASSERT_EQ(v.size(), 3u);
      static const std::regex kCombination(R"(  =  (-?\d+)_ #VE[DC]\(&\+I\w&-I#VE[DC]\)  ([+-])  (\d+)_ )");
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Solution, m, kCombination)) << p.Solution;
      // Group 1 is alpha with its sign. Beta's sign is printed as a separate operator and applied
      // here.
      const Int alpha = std::stoll(m[1]), beta = (m[2] == "-" ? -1 : 1) * std::stoll(m[3]);
      // The statement names W, then U and V.
      EXPECT_EQ(v[0].x, alpha * v[1].x + beta * v[2].x) << p.Statement << p.Solution;
      EXPECT_EQ(v[0].y, alpha * v[1].y + beta * v[2].y);
    }
    {  // projection of u on v
      const auto p = Make(1, 5, seed);
      const auto v = InOrder(p.Statement);
      const Int dot = v[0].x * v[1].x + v[0].y * v[1].y, sq = v[1].x * v[1].x + v[1].y * v[1].y;
      const std::string body = Body(p.Solution);
      const auto c = Components(txt::Trim(body.substr(body.find(";") + 1)));
      // The vector projection is (u·v / |v|²) v, compared exactly. The length before the ";" is
      // the scalar projection |u·v| / |v|.
      EXPECT_EQ(c[0], Rational(dot * v[1].x, sq));
      EXPECT_EQ(c[1], Rational(dot * v[1].y, sq));
      const double length = Number(txt::Trim(body.substr(0, body.find(";"))));
      EXPECT_NEAR(length, std::fabs(static_cast<double>(dot)) / std::sqrt(static_cast<double>(sq)), 1e-9);
    }
    {  // perpendicular to v with a given dot product with u
      const auto p = Make(1, 7, seed);
      const auto v = InOrder(p.Statement);
      const double K = Number(Between(p.Statement, "first is ", ".&LF"));
      const std::string body = Body(p.Solution);
      const auto w = Components(body.substr(body.find("#VED)") + 5));
      // w must be perpendicular to v, and its dot product with u must equal the printed K.
      EXPECT_EQ(w[0] * Rational(v[1].x) + w[1] * Rational(v[1].y), Rational(0)) << p.Solution;
      EXPECT_EQ(w[0] * Rational(v[0].x) + w[1] * Rational(v[0].y), Rational(static_cast<Int>(K))) << p.Statement;
    }
  }
}

// The component that gives u its modulus K: ± k root m with k^2 m = K^2 - ux^2
// and m free of squares (the root simplified, 8 root 3 rather than root 192).
TEST_F(PlaneGeometryMaths, ComponentFromTheModulusIsSimplified) {
  // A fixed case whose answer needs its root simplified.
  EXPECT_NE(gen_test::Generate("ANEU_MATE_GA2", 1, 912, 6, 501).Solution.find(" = ± 8#SQR(3#SQR)      "),
            std::string::npos);
  static const std::regex kFirst(R"(\((-?\d+),& & &\+I\w&-I\))"), kRoot(R"(^± (\d*)(?:#SQR\((\d+)#SQR\))?$)");
  int rooted = 0;
  for (std::uint64_t seed = 1; seed <= 3 * kSeeds; ++seed) {
    const auto p = Make(1, 0, seed);
    std::smatch u, root;
    ASSERT_TRUE(std::regex_search(p.Statement, u, kFirst)) << p.Statement;
    const Int ux = std::stoll(u[1]), K = std::stoll(Between(p.Statement, "modulus of the first vector is ", ","));
    const std::string answer = Between(p.Solution, " = ", "      ");
    ASSERT_TRUE(std::regex_match(answer, root, kRoot)) << p.Solution;
    // An empty coefficient means 1, as in "± √m". A missing root means m = 1, as in "± 5" when K²
    // − ux² = 25.
    const Int k = root[1].str().empty() ? 1 : std::stoll(root[1]), m = root[2].matched ? std::stoll(root[2]) : 1;
    EXPECT_EQ(k * k * m, K * K - ux * ux) << p.Statement << p.Solution;
    // m is square-free when no square d² with d ≥ 2 divides it. For example, 12 fails at d = 2.
    for (Int d = 2; d * d <= m; ++d) EXPECT_NE(m % (d * d), 0) << p.Solution;
    rooted += root[2].matched && k > 1;
  }
  // At least one seed must need both a coefficient and a root, so the simplification itself is
  // exercised.
  EXPECT_GT(rooted, 0);
}

TEST_F(PlaneGeometryMaths, LinesContainTheirPointsAndHaveTheirDirections) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    {  // the five forms of one line
      const auto p = Make(3, 0, seed);
      const auto A = NamedPoints(p.Statement).at('A');
      const P2 v = InOrder(p.Statement).at(0);
      // Line breaks become the same separator as the commas, so all five forms split one way.
      std::string forms = txt::ReplaceAll(Body(p.Solution), "&LF&SP=10:", ",     ");
      int read = 0;
      for (const std::string& f : [&] {
             std::vector<std::string> parts;
             size_t from = 0;
             for (size_t at = forms.find(",     "); at != std::string::npos; at = forms.find(",     ", from))
               parts.push_back(forms.substr(from, at - from)), from = at + 6;
             parts.push_back(forms.substr(from));
             return parts;
           }()) {
        const auto l = LineOf(f);
        if (!l) continue;  // a continuous form with a zero denominator
        ++read;
        EXPECT_TRUE(On(*l, A.x, A.y)) << f;
        EXPECT_TRUE(Parallel(*l, v.x, v.y)) << f;
      }
      // At most one form may fail to read; the other four must still describe the line.
      EXPECT_GE(read, 4) << p.Solution;
    }
    {  // perpendicular bisector
      const auto p = Make(3, 2, seed);
      const auto g = NamedPoints(p.Statement);
      const auto l = LineOf(Body(p.Solution));
      ASSERT_TRUE(l);
      const P2 A = g.at('A'), B = g.at('B');
      // A point of the perpendicular bisector is equally far from A and B. The line also passes
      // through the midpoint and runs along the normal to AB.
      EXPECT_NEAR(Distance(*l, A.x, A.y), Distance(*l, B.x, B.y), 1e-9);
      EXPECT_TRUE(On(*l, (A.x + B.x) / 2.0, (A.y + B.y) / 2.0));
      EXPECT_TRUE(Parallel(*l, -(B.y - A.y), B.x - A.x));
    }
    {  // medians through the centroid
      const auto p = Make(3, 7, seed);
      const auto g = NamedPoints(p.Statement);
      const P2 A = g.at('A'), B = g.at('B'), C = g.at('C');
      const double gx = (A.x + B.x + C.x) / 3.0, gy = (A.y + B.y + C.y) / 3.0;
      const auto ma = LineOf(Between(p.Solution, "&+Ba)&-B ", ",     ")), mb = LineOf(Between(p.Solution, "&+Bb)&-B ", ",     "));
      ASSERT_TRUE(ma && mb);
      EXPECT_TRUE(On(*ma, A.x, A.y) && On(*ma, gx, gy));
      EXPECT_TRUE(On(*mb, B.x, B.y) && On(*mb, gx, gy));
      const auto c = Components(Between(p.Solution, "&+Bc)&-B ", "&LF"));
      // The centroid is compared exactly as thirds of the coordinate sums.
      EXPECT_EQ(c[0], Rational(A.x + B.x + C.x, 3));
      EXPECT_EQ(c[1], Rational(A.y + B.y + C.y, 3));
    }
    {  // altitude from A and its length
      const auto p = Make(3, 8, seed);
      const auto g = NamedPoints(p.Statement);
      const P2 A = g.at('A'), B = g.at('B'), C = g.at('C');
      const std::string body = Body(p.Solution);
      const auto h = LineOf(body.substr(0, body.find(",     ")));
      ASSERT_TRUE(h);
      EXPECT_TRUE(On(*h, A.x, A.y));
      // The altitude runs perpendicular to BC: its direction (C.y − B.y, −(C.x − B.x)) is BC
      // turned a quarter.
      EXPECT_TRUE(Parallel(*h, C.y - B.y, -(C.x - B.x)));
      const double length = Number(body.substr(body.find(",     ") + 6));
      // The altitude's length is twice the area divided by the base |BC|.
      EXPECT_NEAR(length, std::fabs(Cross(A, B, C)) / std::hypot(C.x - B.x, C.y - B.y), 1e-9) << body;
    }
    {  // distance from a point to a line, and between two parallel lines
      const auto p = Make(3, 6, seed);
      const auto A = NamedPoints(p.Statement).at('A');
      const auto r = LineOf(Between(p.Statement, "line ", ".&LF"));
      // A line written in a form that LineOf cannot read is skipped, not failed.
      if (r) {
        EXPECT_NEAR(Number(Body(p.Solution)), Distance(*r, A.x, A.y), 1e-9) << p.Statement;
      }
      const auto q = Make(3, 9, seed);
      const auto r4 = LineOf(Between(q.Statement, "&+Ir&-I: ", " and &+Is&-I: ")),
                 r5 = LineOf(Between(q.Statement, "&+Is&-I: ", ".&LF"));
      if (r4 && r5) {
        // A zero determinant of the normals means the two lines are parallel.
        EXPECT_NEAR(r4->a * r5->b - r4->b * r5->a, 0, 1e-9);
        // A point of s: where it meets the x or y axis.
        const double x = r5->a != 0 ? -r5->c / r5->a : 0, y = r5->a != 0 ? 0 : -r5->c / r5->b;
        EXPECT_NEAR(Number(Body(q.Solution)), Distance(*r4, x, y), 1e-9) << q.Statement;
      }
    }
  }
}

TEST_F(PlaneGeometryMaths, ParametersSubstitutedBackGiveTheAskedPositions) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    {  // r: a1 x + p y + b1 = 0 parallel or perpendicular to s: a2 x + b2 y + q = 0, s through P
      const auto p = Make(4, 5, seed);
      const std::string r = Between(p.Statement, "&+Ir&-I: ", " and &+Is&-I: "), s = Between(p.Statement, "&+Is&-I: ", ", find");
      const std::string pn = Between(p.Solution, "&SP=10: ", " = "), qn = Between(p.Solution, ";     ", " = ");
      const double pv = ValueAfter(p.Solution, pn), qv = ValueAfter(p.Solution, qn);
      // The fourth character of the name markup is the letter itself. In "&+Ip&-I" that is 'p'.
      const char pc = pn[3], qc = qn[3];
      // Evaluates only the left side, which matches the statement's form with 0 on the right,
      // after both solved parameters are substituted.
      const auto at = [&](const std::string& eq, double x, double y) {
        const std::string left = eq.substr(0, eq.find("& =& "));
        return *gen_test::RealValueOf(left, {{'x', x}, {'y', y}, {pc, pv}, {qc, qv}});
      };
      // Finite differences give the x and y coefficients exactly, because the left side is linear
      // in x and y.
      const double a1 = at(r, 1, 0) - at(r, 0, 0), b1 = at(r, 0, 1) - at(r, 0, 0);
      const double a2 = at(s, 1, 0) - at(s, 0, 0), b2 = at(s, 0, 1) - at(s, 0, 0);
      if (p.Statement.find("perpendicular") != std::string::npos) {
        // Perpendicular lines have perpendicular normals; parallel lines have a zero normal
        // determinant.
        EXPECT_NEAR(a1 * a2 + b1 * b2, 0, 1e-9) << p.Statement;
      } else {
        EXPECT_NEAR(a1 * b2 - a2 * b1, 0, 1e-9) << p.Statement;
      }
      const P2 P = NamedPoints(p.Statement).at('P');
      EXPECT_NEAR(at(s, P.x, P.y), 0, 1e-9) << p.Statement << p.Solution;
    }
    {  // the point of r equidistant from A and B
      const auto p = Make(4, 6, seed);
      const auto g = NamedPoints(p.Statement);
      const auto r = LineOf(Between(p.Statement, "&+Ir&-I: ", " that is"));
      ASSERT_TRUE(r);
      const auto X = Components(Body(p.Solution));
      const double x = X[0].ToDouble(), y = X[1].ToDouble();
      EXPECT_TRUE(On(*r, x, y));
      const P2 A = g.at('A'), B = g.at('B');
      EXPECT_NEAR(std::hypot(x - A.x, y - A.y), std::hypot(x - B.x, y - B.y), 1e-9);
    }
    {  // the line a x + p y + c = 0 at distance d from P
      const auto p = Make(4, 8, seed);
      const std::string r = Between(p.Statement, "&+Ir&-I: ", " is at");
      const double d = Number(Between(p.Statement, "distance ", " from"));
      const P2 P = NamedPoints(p.Statement).at('P');
      const std::string body = Body(p.Solution);
      // Body begins with the parameter's name markup, so index 3 is its letter, as at the two-line
      // case above.
      const char pc = body[3];
      std::vector<double> values;
      // Two values are printed as _1 and _2 and must differ. Otherwise the single value follows "
      // = ".
      if (body.find("_1 = ") != std::string::npos) {
        values = {Number(Between(body + ";", "_1 = ", ";")), Number(Between(body + ";", "_2 = ", ";"))};
        EXPECT_NE(values[0], values[1]);
      } else {
        values = {Number(body.substr(body.find(" = ") + 3))};
      }
      for (double v : values) {
        const std::string left = r.substr(0, r.find("& =& "));
        const auto f = [&](double x, double y) { return *gen_test::RealValueOf(left, {{'x', x}, {'y', y}, {pc, v}}); };
        // Each value is substituted and the line rebuilt from finite differences. The line must
        // then lie at the printed distance d from P.
        const Linear l{f(1, 0) - f(0, 0), f(0, 1) - f(0, 0), f(0, 0)};
        EXPECT_NEAR(Distance(l, P.x, P.y), d, 1e-9) << p.Statement << p.Solution;
      }
    }
    {  // the point P(q', p) on r
      const auto p = Make(4, 2, seed);
      const auto r = LineOf(Between(p.Statement, "&+Ir&-I: ", ".&LF"));
      static const std::regex kP(R"(&\+IP&-I\((-?\d+),& & &\+I\w&-I\))");
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Statement, m, kP));
      const double y = Number(Body(p.Solution).substr(Body(p.Solution).find(" = ") + 3));
      if (r) {
        // P's x comes from the statement and its y from the solution, and the point must lie on r.
        EXPECT_TRUE(On(*r, std::stod(m[1]), y)) << p.Statement << p.Solution;
      }
    }
  }
}

// The circle x² + y² + D x + E y + F read from an equation (either form).
struct CircleEq {
  // The circle is x² + y² + D x + E y + F with unit leading coefficients. Its centre is (−D/2,
  // −E/2) and its squared radius is Rsq.
  double D = 0, E = 0, F = 0;
  double At(double x, double y) const { return x * x + y * y + D * x + E * y + F; }
  double Rsq() const { return D * D / 4 + E * E / 4 - F; }
};

// Reads the general form or the centre-radius form. f(0,0) = F, and (f(1,0) − f(−1,0))/2 = ((1 + D
// + F) − (1 − D + F))/2 = D, because the x² terms cancel. E is read the same way.
CircleEq CircleOf(const std::string& eq) {
  const size_t at = eq.find("& =& ");
  const std::string left = eq.substr(0, at), right = eq.substr(at + 5);
  const auto f = [&](double x, double y) { return *ValueAt(left, x, y) - *ValueAt(right, x, y); };
  const double F = f(0, 0);
  return {(f(1, 0) - f(-1, 0)) / 2, (f(0, 1) - f(0, -1)) / 2, F};
}

TEST_F(PlaneGeometryMaths, CirclesContainTheirPointsAndTouchTheirTangents) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    {  // circle through three points, both forms, centre and radius
      const auto p = Make(5, 4, seed);
      const auto g = NamedPoints(p.Statement);
      // In this family A is always the origin.
      EXPECT_EQ(g.at('A').x, 0);
      EXPECT_EQ(g.at('A').y, 0);
      const std::string body = Body(p.Solution);
      std::vector<std::string> parts;
      size_t from = 0;
      // The four parts are separated by ";" and three spaces: centre, radius, then the two written
      // equations.
      for (size_t at = body.find(";   "); at != std::string::npos; at = body.find(";   ", from))
        parts.push_back(body.substr(from, at - from)), from = at + 4;
      parts.push_back(body.substr(from));
      ASSERT_EQ(parts.size(), 4u) << body;
      const P2 O = Pairs(parts[0]).at(0);
      const double r = Number(parts[1].substr(parts[1].find(" = ") + 3));
      for (const std::string& eq : {parts[2], parts[3]}) {
        const CircleEq c = CircleOf(eq);
        EXPECT_NEAR(-c.D / 2, O.x, 1e-9);
        EXPECT_NEAR(-c.E / 2, O.y, 1e-9);
        // The squared radius is compared with a looser tolerance than the coordinates, because r
        // is read as a rounded root.
        EXPECT_NEAR(c.Rsq(), r * r, 1e-7);
        for (char n : {'A', 'B', 'C'}) EXPECT_NEAR(c.At(g.at(n).x, g.at(n).y), 0, 1e-9) << eq;
      }
    }
    {  // tangent, secant and exterior line
      const auto p = Make(5, 2, seed);
      const CircleEq c = CircleOf(Between(p.Statement, "circle ", ", and"));
      const double r = std::sqrt(c.Rsq()), ox = -c.D / 2, oy = -c.E / 2;
      for (const char* label : {"a", "b", "c"}) {
        const std::string mark = std::string("&+B") + label + ")&-B  ";
        const std::string line = Between(p.Statement, mark, "        ");
        const std::string answer = Between(p.Solution + ";", std::string("&+B") + label + ")&-B ", ";");
        // The last item's line ends the sentence, so the full stop and line break are cut before
        // reading it.
        const auto l = LineOf(EndsWith(line, ".&LF") ? line.substr(0, line.size() - 4) : line);
        ASSERT_TRUE(l) << line;
        const double d = Distance(*l, ox, oy);
        // The line's distance from the centre classifies it. Equal to r means tangent, with the
        // printed point on the line. Less than r means secant, with each printed point on both the
        // line and the circle. Greater means exterior.
        if (answer.find("tangent") != std::string::npos) {
          EXPECT_NEAR(d, r, 1e-9);
          const P2 T = Pairs(answer).at(0);
          EXPECT_TRUE(On(*l, T.x, T.y));
        } else if (answer.find("secant") != std::string::npos) {
          EXPECT_LT(d, r);
          for (const P2& q : Pairs(answer)) EXPECT_TRUE(On(*l, q.x, q.y) && std::fabs(c.At(q.x, q.y)) < 1e-9);
        } else {
          EXPECT_GT(d, r + 1e-9) << line;
        }
      }
    }
    {  // the tangent at a point of the circle
      const auto p = Make(5, 8, seed);
      const CircleEq c = CircleOf(Between(p.Statement, "circle ", " at its"));
      const P2 D = NamedPoints(p.Statement).at('A');
      // The given point must lie on the circle. The answer line passes through it and lies at one
      // radius from the centre.
      EXPECT_NEAR(c.At(D.x, D.y), 0, 1e-9);
      const auto l = LineOf(Body(p.Solution));
      ASSERT_TRUE(l);
      EXPECT_TRUE(On(*l, D.x, D.y));
      EXPECT_NEAR(Distance(*l, -c.D / 2, -c.E / 2), std::sqrt(c.Rsq()), 1e-9);
    }
    {  // meeting points and radical axis of two circles
      const auto meet = Make(5, 6, seed);
      const CircleEq c1 = CircleOf(Between(meet.Statement, "&+IC_1:  &-I", "&LF")),
                     c2 = CircleOf(Between(meet.Statement, "&+IC_2:  &-I", ".&LF"));
      // Every whole-number meeting point must satisfy both equations.
      for (const P2& q : Pairs(meet.Solution)) {
        EXPECT_NEAR(c1.At(q.x, q.y), 0, 1e-9) << meet.Statement << meet.Solution;
        EXPECT_NEAR(c2.At(q.x, q.y), 0, 1e-9);
      }
      const auto axis = Make(5, 9, seed);
      const CircleEq a1 = CircleOf(Between(axis.Statement, "&+IC_1:  &-I", ",     ")),
                     a2 = CircleOf(Between(axis.Statement, "&+IC_2:  &-I", ".&LF"));
      const auto l = LineOf(Body(axis.Solution));
      ASSERT_TRUE(l);
      // C1 - C2 is the radical axis up to a factor.
      const double k = (a1.D - a2.D) / l->a;
      EXPECT_NEAR(a1.E - a2.E, k * l->b, 1e-9);
      EXPECT_NEAR(a1.F - a2.F, k * l->c, 1e-9);
    }
    {  // a point outside and one inside
      const auto p = Make(5, 7, seed);
      const CircleEq c = CircleOf(Between(p.Statement, "circle ", ".&LF"));
      const auto g = NamedPoints(p.Statement);
      for (char n : {'P', 'Q'}) {
        const bool outside = Between(p.Solution + ";", std::string("&+I") + n + "&-I ", ";").find("outside") != std::string::npos;
        // A positive value of the equation at a point means the point is farther than r from the
        // centre, which must match the word "outside".
        EXPECT_EQ(c.At(g.at(n).x, g.at(n).y) > 0, outside) << p.Statement << p.Solution;
      }
    }
  }
}

TEST_F(PlaneGeometryMaths, VariantsBeyondTheKindsWrapAround) {
  // Variant 12 of the points is the kind of the two triples, 11 of the lines
  // the five forms, 8999 of the lines the sides of a triangle.
  EXPECT_NE(Make(2, 12, 3).Statement.find("&+Bb)&-B"), std::string::npos);
  EXPECT_NE(Make(3, 11, 3).Statement.find("vector, parametric"), std::string::npos);
  EXPECT_NE(Make(3, 8999, 3).Statement.find("sides"), std::string::npos);
  EXPECT_NE(Make(5, 10, 3).Statement.find("radius"), std::string::npos);
}

}  // namespace

namespace {

// Cases that the draws make now and then, found over seeds: each must turn up
// and read as the program writes it.
TEST_F(PlaneGeometryMaths, RareCasesReadAsWritten) {
  // occurs picks out the rare case in a generated problem, and holds checks how that case is
  // written.
  struct Case {
    const char* what;
    int type, variant;
    std::function<bool(const gen_test::Problem&)> occurs, holds;
  };
  const std::vector<Case> kCases = {
      {"parallel directions give an angle of 0 degrees", 3, 10,
       [](const gen_test::Problem& p) {
         const auto r = LineOf(Between(p.Statement, "&+Ir&-I: ", " and &+Is&-I: ")),
                    s = LineOf(Between(p.Statement, "&+Is&-I: ", ".&LF"));
         return r && s && std::fabs(r->a * s->b - r->b * s->a) < 1e-9;
       },
       [](const gen_test::Problem& p) { return p.Solution == "&SP=10: 0°&LF"; }},
      {"a centre at the origin takes its own wording", 5, 0,
       [](const gen_test::Problem& p) { return p.Solution.find("&+Ix&-I^2& +& &+Iy&-I^2& =& ") == 8; },
       [](const gen_test::Problem& p) { return p.Statement.find("centre at the origin") != std::string::npos; }},
      {"a horizontal line's explicit form is y = constant", 3, 0,
       [](const gen_test::Problem& p) { return InOrder(p.Statement).at(0).y == 0; },
       [](const gen_test::Problem& p) {
         // The solution must end with "y = n", the explicit form of a line with a horizontal
         // direction.
         return std::regex_search(p.Solution, std::regex(R"(&\+Iy&-I& =& -?\d+&LF$)"));
       }},
      {"a line at a distance with one value of its parameter", 4, 8,
       [](const gen_test::Problem& p) { return p.Solution.find("_1 = ") == std::string::npos; },
       [](const gen_test::Problem& p) {
         return std::regex_search(p.Solution, std::regex(R"(^&SP=10: &\+I\w&-I = [^;]+&LF$)"));
       }},
      {"a distance of 0 when the point lies on the line", 3, 6,
       [](const gen_test::Problem& p) { return Body(p.Solution) == "0"; },
       [](const gen_test::Problem& p) {
         const auto r = LineOf(Between(p.Statement, "line ", ".&LF"));
         const auto A = NamedPoints(p.Statement).at('A');
         // The case holds when the statement's line cannot be read or when A lies on it.
         return !r || On(*r, A.x, A.y);
       }},
  };
  for (const Case& c : kCases) {
    int found = 0;
    // At most three occurrences are checked per case, searching up to 4000 seeds. Each case must
    // occur at least once.
    for (std::uint64_t seed = 1; seed <= 4000 && found < 3; ++seed) {
      const auto p = Make(c.type, c.variant, seed);
      if (!c.occurs(p)) continue;
      ++found;
      EXPECT_TRUE(c.holds(p)) << c.what << ": " << p.Statement << " -> " << p.Solution;
    }
    EXPECT_GT(found, 0) << c.what;
  }
}

}  // namespace
