// The older maths problems checked from their printed numbers by other
// means: the laws of sines and cosines, the focal properties of the conics,
// and the inverse solid problems put back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"

namespace {

// Converts printed degrees to radians for std::sin and std::acos. It is also the π of the solid
// volume and surface formulas checked at the end.
constexpr double kPi = 3.14159265358979323846;

class EarlierMathsMathsTest : public gen_test::GeneratorsTest {};

// An angle as printed: "60" (before its degree sign) or "41° 24' 34&.64\"".
double Degrees(const std::string& text) {
  // Group 1 holds the whole degrees. Minutes and seconds (groups 2 and 3) are optional together,
  // so a bare "60" matches as well as the full form with minutes and seconds.
  static const std::regex kDms(R"((\d+)(?:° (\d+)' ([\d.]+)\")?)");
  std::smatch m;
  // The markup writes the decimal point as "&.", which std::stod cannot read, so it is swapped for
  // "." before matching.
  const std::string plain = std::regex_replace(text, std::regex("&\\."), ".");
  // The search takes the first run of digits anywhere in the text. With none, the call throws, so
  // a missing angle fails loudly instead of reading as 0.
  if (!std::regex_search(plain, m, kDms)) throw std::runtime_error("no angle in " + text);
  // Minutes and seconds are added as fractions of a degree: 41° 24' 34.64" gives 41 + 24/60 +
  // 34.64/3600 ≈ 41.40962.
  return std::stod(m[1]) + (m[2].matched ? std::stod(m[2]) / 60 + std::stod(m[3]) / 3600 : 0);
}

TEST_F(EarlierMathsMathsTest, TrianglesObeyTheLawsOfSinesAndCosines) {
  // "&+Ia&-I& =& 12& cm", "&+IA&-I = 41° 24' 34&.64\"" ...
  static const std::regex kValue(R"(&\+I([A-Ca-c])&-I(?:& =&  ?| = | has a length of )([^;,]*?)(?:&LF|;| cm|& cm|°\.|°,|°  and|\.  |\. ))");
  // Type 5 is generated for eight variants with 40 seeds each.
  for (int variant = 0; variant < 8; ++variant)
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_TRI", 5, variant, 1, seed);
      // Keyed by the printed letter: capitals are angles in degrees, lower case letters are sides.
      // A letter printed twice keeps its last value, and the solution follows the statement in the
      // scanned text, so a solved value overrides a given one.
      std::map<char, double> v;
      const std::string text = p.Statement + p.Solution;
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kValue); it != std::sregex_iterator(); ++it) {
        const char name = (*it)[1].str()[0];
        const std::string value = (*it)[2].str();
        // The case of the letter chooses the parser, since angles may carry minutes and seconds
        // while sides are plain numbers.
        v[name] = std::isupper(name) ? Degrees(value) : gen_test::NumberValue(value);
      }
      const std::string where = "variant " + std::to_string(variant) + " seed " + std::to_string(seed) + ": " + text;
      // Three sides and three angles must all be found, because map::operator[] below would
      // otherwise insert a silent 0 for a missing one.
      ASSERT_EQ(v.size(), 6u) << where;
      // The 0.001° tolerance leaves room for seconds that are printed rounded to two decimals.
      EXPECT_NEAR(v['A'] + v['B'] + v['C'], 180, 0.001) << where;
      // By the law of sines, every side over the sine of its opposite angle gives the same ratio.
      // Dividing the other two by this one makes the 2e-4 tolerance relative, whatever the size of
      // the triangle.
      const double ratio = v['a'] / std::sin(v['A'] * kPi / 180);
      EXPECT_NEAR(v['b'] / std::sin(v['B'] * kPi / 180) / ratio, 1, 2e-4) << where;
      EXPECT_NEAR(v['c'] / std::sin(v['C'] * kPi / 180) / ratio, 1, 2e-4) << where;
      // The law of cosines, using the three sides alone. For sides 3, 4, 5 it gives (9 + 16 −
      // 25)/24 = 0, so acos returns 90°, which must match the printed angle C within 0.01°.
      const double cosC = (v['a'] * v['a'] + v['b'] * v['b'] - v['c'] * v['c']) / (2 * v['a'] * v['b']);
      EXPECT_NEAR(std::acos(cosC) * 180 / kPi, v['C'], 0.01) << where;
    }
}

struct Pt {
  double x, y;
};

// The label is pasted into the pattern unescaped, so callers pass it already written as a regular
// expression. With the default empty label, every "(x&,& & y)" point of the text is taken. Only
// whole-number coordinates match.
std::vector<Pt> Points(const std::string& text, const std::string& label = "") {
  const std::regex point(label + R"(\((-?\d+)&,& & (-?\d+)\))");
  std::vector<Pt> pts;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it)
    pts.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return pts;
}

// The printed equation "left& =& right" holds at the point.
double Residual(const std::string& equation, Pt p) {
  // "& =& " is five characters long, which is why the right side starts at eq + 5.
  const size_t eq = equation.find("& =& ");
  // Both variables are bound, so the equation may use x, y or both.
  const std::map<char, gen_test::Complex> at = {{'x', p.x}, {'y', p.y}};
  const auto left = gen_test::RealValueOf(equation.substr(0, eq), at);
  const auto right = gen_test::RealValueOf(equation.substr(eq + 5), at);
  // A side that cannot be evaluated returns 1e9, so the EXPECT_NEAR against 0 fails instead of
  // reading an empty optional.
  if (!left || !right) return 1e9;
  return *left - *right;
}

// Returns the text after the first `from` up to the next `to`, or an empty string when `from` is
// absent. If no `to` follows, the count wraps to a huge value and substr stops at the end, giving
// the rest of the text.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(), b - a - from.size());
}

double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(EarlierMathsMathsTest, EllipsesAndHyperbolasKeepTheirFocalProperties) {
  // Sub-kinds that give the reduced equation and answer foci and vertices.
  const struct {
    // Type and Variant are passed to the generator. Opening is the statement text just before the
    // equation.
    int Type, Variant;
    const char* Opening;
    // An ellipse gets four vertices and the focal-sum law; a hyperbola gets two vertices and the
    // focal-difference law.
    bool Ellipse;
  } kCases[] = {{6, 0, "Consider the ellipse  ", true},
                {9, 1, "The equation of an ellipse is ", true},
                {7, 0, "Consider the hyperbola  ", false},
                {10, 1, "Consider the hyperbola  ", false}};
  for (const auto& c : kCases)
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_GA2", c.Type, c.Variant, 1, seed);
      const std::string where = std::to_string(c.Type) + " seed " + std::to_string(seed) + ": " + p.Statement +
                                p.Solution;
      // The reduced equation runs from the opening words to the first line break.
      const std::string equation = Between(p.Statement, c.Opening, "&LF");
      // F' and F are the two foci. .at(0) throws when a focus is not printed, ending the test
      // instead of reading past the vector.
      const Pt f1 = Points(p.Solution, R"(&\+IF_ '_ &-I)").at(0), f2 = Points(p.Solution, R"(&\+IF&-I)").at(0);
      // The vertices are the points printed in answer d), up to the start of answer e).
      const std::vector<Pt> vertices = Points(Between(p.Solution, "&+Bd)&-B  ", "&+Be)"));
      ASSERT_EQ(vertices.size(), c.Ellipse ? 4u : 2u) << where;
      for (Pt v : vertices) EXPECT_NEAR(Residual(equation, v), 0, 1e-9) << where;
      // The major axis (ellipse) or the distance between the vertices (hyperbola).
      const double axis = c.Ellipse ? Dist(vertices[0], f1) + Dist(vertices[0], f2) : Dist(vertices[0], vertices[1]);
      // The minor vertices must give the same sum, which ties b to the foci. For x²/25 + y²/9 = 1
      // with foci (±4, 0), the vertex (0, 3) lies 5 from each focus, totalling 10 = 2a.
      if (c.Ellipse)
        for (Pt v : vertices) EXPECT_NEAR(Dist(v, f1) + Dist(v, f2), axis, 1e-9) << where;
      else
        for (Pt v : vertices) EXPECT_NEAR(std::fabs(Dist(v, f1) - Dist(v, f2)), axis, 1e-9) << where;
      // Answer e) is the eccentricity. For a hyperbola more text follows after five spaces, and
      // that text is cut off.
      const std::string e = Between(p.Solution, "&+Be)&-B  ", "&LF");
      const std::string eccentricity = c.Ellipse ? e : e.substr(0, e.find("     "));
      // Eccentricity is the focal distance over the axis, 2c/2a; the ellipse above gives 8/10 =
      // 0.8.
      EXPECT_NEAR(gen_test::ValueOf(eccentricity).ToDouble(), Dist(f1, f2) / axis, 1e-12) << where;
    }
}

TEST_F(EarlierMathsMathsTest, ParabolaPointsLieAsFarFromTheFocusAsFromTheDirectrix) {
  // Pairs of type and variant whose statements give the reduced equation and whose solutions
  // answer focus, vertex and directrix.
  for (auto [type, variant] : {std::pair{8, 0}, std::pair{11, 1}, std::pair{8, 4}, std::pair{11, 3}})
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_GA2", type, variant, 1, seed);
      const std::string where = p.Statement + p.Solution;
      const std::string equation = Between(p.Statement, "Consider the parabola  ", ".  ");
      const Pt focus = Points(p.Solution, R"(&\+IF&-I)").at(0), vertex = Points(p.Solution, R"(&\+IV&-I)").at(0);
      const std::string directrix = Between(p.Solution, "&+Bc)&-B  ", "&LF");
      const bool vertical = directrix.find("&+Ix&-I") != std::string::npos;  // x = d: the axis is horizontal
      // The directrix value is whatever follows "& =& " in answer c).
      const double d = gen_test::NumberValue(directrix.substr(directrix.find("& =& ") + 5));
      auto toDirectrix = [&](Pt q) { return vertical ? std::fabs(q.x - d) : std::fabs(q.y - d); };
      // The vertex and the two ends of the chord through the focus.
      const double w = 2 * Dist(focus, vertex);
      // With a vertical directrix the axis is horizontal, so the chord ends differ from the focus
      // in y; otherwise they differ in x.
      const std::vector<Pt> onCurve = {vertex, vertical ? Pt{focus.x, focus.y + w} : Pt{focus.x + w, focus.y},
                                       vertical ? Pt{focus.x, focus.y - w} : Pt{focus.x - w, focus.y}};
      for (Pt q : onCurve) {
        EXPECT_NEAR(Residual(equation, q), 0, 1e-9) << where;
        // The defining property: each point is as far from the focus as from the directrix.
        EXPECT_NEAR(Dist(q, focus), toDirectrix(q), 1e-9) << where;
      }
    }
}

TEST_F(EarlierMathsMathsTest, InverseSolidsGiveBackTheirPrintedData) {
  // Lengths, areas and volumes are all recognised by the "cm" that follows them. A decimal part is
  // written "&.", and NumberValue reads it.
  static const std::regex kNumber(R"((\d+(?:&\.\d+)?)(?:& | )cm)");
  for (int variant = 0; variant < 6; ++variant)
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_GDE", 11, variant, 1, seed);
      std::vector<double> given, answers;
      for (auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kNumber); it != std::sregex_iterator(); ++it)
        given.push_back(gen_test::NumberValue((*it)[1]));
      for (auto it = std::sregex_iterator(p.Solution.begin(), p.Solution.end(), kNumber); it != std::sregex_iterator(); ++it)
        answers.push_back(gen_test::NumberValue((*it)[1]));
      const std::string where = p.Statement + p.Solution;
      ASSERT_GE(given.size(), 1u) << where;
      ASSERT_GE(answers.size(), 2u) << where;
      // The first number in the solution is the length the problem asks for.
      const double a = answers[0];
      EXPECT_EQ(a, std::floor(a)) << "the length asked is whole: " << where;
      double expected = 0, printed = 0;
      // Each variant rebuilds one printed given quantity from the answer, and the two are
      // compared.
      switch (variant) {
        case 0: expected = kPi * given[0] * given[0] * a, printed = given[1]; break;           // cylinder volume
        case 1: expected = kPi * given[0] * given[0] * a / 3, printed = given[1]; break;       // cone volume
        case 2: expected = 4.0 / 3 * kPi * a * a * a, printed = given[0]; break;               // sphere volume
        case 3: expected = kPi * a * a * given[0], printed = given[1]; break;                  // cylinder volume
        // By Pythagoras, the answer squared is the difference of the squares of the two given
        // lengths.
        case 4: expected = given[0] * given[0] - given[1] * given[1], printed = a * a; break;  // slant height
        default: expected = 4 * kPi * a * a, printed = given[0]; break;                        // sphere surface
      }
      // The check uses a ratio, so the 5e-5 tolerance is relative to the size of the solid.
      EXPECT_NEAR(printed / expected, 1, 5e-5) << where;
    }
}

}  // namespace
