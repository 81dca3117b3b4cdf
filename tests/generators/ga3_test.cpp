// The space analytic geometry module: catalogue and entry, a sweep over its
// eight types with the group fields, the kinds spread over a group, and the
// answers checked from the printed vectors, points, lines and planes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cmath>
#include <optional>
#include <regex>
#include <set>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using gen_test::Complex;
using V = std::array<double, 3>;

// Each component is a 2x2 determinant of the other two axes, so Cross({1,0,0},{0,1,0}) gives
// {0,0,1}; the result is normal to both inputs and zero when they are parallel.
V Cross(V a, V b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
double Dot(V a, V b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V Minus(V a, V b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Norm(V a) { return std::sqrt(Dot(a, a)); }
// Two vectors count as parallel when their cross product is near zero, with a tolerance that grows
// with the product of their lengths so that large coordinates still pass; a zero vector counts as
// parallel to every vector.
bool Parallel(V a, V b) { return Norm(Cross(a, b)) < 1e-9 * (1 + Norm(a) * Norm(b)); }

class SpaceCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

// The types it lists are checked with every module's in module_catalogue_test.cpp.
TEST_F(SpaceCatalogueTest, ListsItsTypesUnderThreeTopics) {
  // The shipped maths texts are written into the program folder first, and then the catalogue is
  // built.
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  int headers = 0;
  // A record counts as a topic header when the single character Mid reads at position 232 is "5".
  for (const std::string& r : gen_test::ModuleRecords("ANEU_MATE_GA3"))
    if (txt::Mid(r, 232, 1) == "5") ++headers;
  EXPECT_EQ(headers, 3);
}

class SpaceGeometryTest : public gen_test::GeneratorsTest {
 protected:
  // Every problem is made with an item count of 1; by default it is not part of a group (size 1,
  // place 1), and the caller's seed fixes the numbers it uses.
  static gen_test::Problem Make(int type, int variant, std::uint64_t seed, int size = 1, int index = 1) {
    return gen_test::Generate("ANEU_MATE_GA3", type, variant, 1, seed, size, index);
  }
};

TEST_F(SpaceGeometryTest, NumbersOutsideTheTableHaveNoRoutine) {
  const SharedTextTable& t = SharedTexts();
  NewerModule& module = *Registry().FindNewer("ANEU_MATE_GA3");
  // 0 and the number after the module's last type.
  for (const std::string& type : {txt::ZeroPad(module.TypeCount + 1, 3), std::string("000")}) {
    // The code is the three-digit type followed by fixed fields; the module runs it through its
    // normal entry.
    const EntryResult made = CreateProbNewer(module, ReadProblemCode(type + "0000000050101"));
    // The expected text writes the module name with doubled underscores and puts the unknown type,
    // zero-padded to three digits, at the end.
    EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " ANEU__MATE__GA3:. " + t.ErrNoRoutineText + type + ">&LF");
  }
}

TEST_F(SpaceGeometryTest, EveryTypeVariantAndGroupPlaceMakesACleanProblem) {
  // Pairs of group size and place; {0, 0} and {3, 4} are out of range (no group at all, and a
  // place past the group's end) and must still give a clean problem.
  const std::pair<int, int> kGroups[] = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {5, 1}, {5, 2},
                                         {5, 3}, {5, 4}, {5, 5}, {0, 0}, {3, 4}};
  std::vector<int> variants;
  for (int v = 0; v <= 35; ++v) variants.push_back(v);
  // 8999 lies far past every listed variant, so it checks what the module does with an unknown
  // variant number.
  variants.push_back(8999);
  for (int type = 1; type <= 8; ++type)
    for (int variant : variants)
      for (const auto& [size, index] : kGroups) {
        // Above variant 12, grouped runs are kept only for types 2 and 3, which are the types
        // whose kinds a group spreads; all other types run those variants ungrouped only.
        if (variant > 12 && size != 1 && type != 2 && type != 3) continue;
        // A distinct seed for each combination; for example, type 2, variant 5, group 3/2 gives
        // 5*131 + 2*17 + 3*3 + 2 = 700.
        const auto p = Make(type, variant, variant * 131 + type * 17 + size * 3 + index, size, index);
        gen_test::ExpectCleanProblem(p, "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                            " group " + std::to_string(size) + "/" + std::to_string(index));
        EXPECT_GT(p.Statement.size(), 20u) << p.Statement;
      }
}

// The kind a plane or line problem asks, told by its statement's words.
int PlaneKind(const std::string& s) {
  // The first matching phrase wins, so the order matters: "parallel to the lines" (13) comes
  // before "parallel to the line" (8), which contains it, and "containing the line" (12) comes
  // before 8 because a kind-12 statement holds both phrases.
  static const std::pair<const char*, int> kWords[] = {
      {"spanned by the vectors", 1}, {"parallel to the vector", 2}, {"points &+IA&-I", 3}, {"parallel to the plane", 4},
      {"perpendicular to the vector", 5}, {"perpendicular to the line", 6}, {"that contains the line", 7},
      {"secant lines", 10}, {"parallel lines", 11}, {"containing the line", 12}, {"parallel to the lines", 13},
      {"perpendicular to the plane", 9}, {"parallel to the line", 8}};
  for (const auto& [words, kind] : kWords)
    if (s.find(words) != std::string::npos) {
      // The points phrase counts as kind 3 only when the statement also lists a point C; if it
      // does not, the search goes on to the later phrases.
      if (kind == 3 && s.find(", &+IC&-I") == std::string::npos) continue;
      return kind;
    }
  // 0 means no phrase matched, which the group test treats as no problem asked.
  return 0;
}

// No entry returns 4, so a kind-4 statement reads as the phrase it shares; the line tests below
// treat kinds 3 and 4 together.
int LineKind(const std::string& s) {
  static const std::pair<const char*, int> kWords[] = {
      {"direction vector", 1}, {"through the points", 2}, {"parallel to the line", 3}, {"perpendicular to the plane", 5},
      {"and meets the line", 6}, {"at right angles", 7}, {"meets the lines", 8}};
  for (const auto& [words, kind] : kWords)
    if (s.find(words) != std::string::npos) return kind;
  return 0;
}

TEST_F(SpaceGeometryTest, GroupsSpreadTheKindsAndOddGroupFieldsStillGiveOne) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    // A pair: the first asks kinds 1-7 (1-4), the second 8-13 (5-8).
    EXPECT_LE(PlaneKind(Make(2, 0, seed, 2, 1).Statement), 7);
    EXPECT_GE(PlaneKind(Make(2, 0, seed, 2, 2).Statement), 8);
    const int firstLine = LineKind(Make(3, 0, seed, 2, 1).Statement);
    // The first line problem of a pair must be kind 1-4, and the second kind 5 or higher.
    EXPECT_TRUE(firstLine >= 1 && firstLine <= 4) << firstLine;
    EXPECT_GE(LineKind(Make(3, 0, seed, 2, 2).Statement), 5);
    // A group of size 0, or a place beyond the group, still asks a problem.
    EXPECT_GT(LineKind(Make(3, 0, seed, 0, 0).Statement), 0);
    EXPECT_GT(PlaneKind(Make(2, 0, seed, 3, 4).Statement), 0);
  }
  // Groups of three: planes 1, 6, 10; lines 2, 6, 7.
  const int planes[] = {1, 6, 10}, lines[] = {2, 6, 7};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(PlaneKind(Make(2, 0, 5, 3, i).Statement), planes[i - 1]) << i;
    EXPECT_EQ(LineKind(Make(3, 0, 5, 3, i).Statement), lines[i - 1]) << i;
  }
}

// Reading planes and lines back from markup.
std::optional<double> At(const std::string& markup, V p, std::map<char, Complex> more = {}) {
  // The point's coordinates are set last, so they replace any x, y or z that the caller put in
  // more.
  more['x'] = p[0], more['y'] = p[1], more['z'] = p[2];
  return gen_test::RealValueOf(markup, more);
}

// a x + b y + c z + d of a plane equation "... = ...".
std::array<double, 4> PlaneOf(const std::string& eq) {
  // Splits the equation at its spaced "=" marker; the five characters of "& =& " are skipped to
  // reach the right side.
  const size_t at = eq.find("& =& ");
  const std::string left = eq.substr(0, at), right = eq.substr(at + 5);
  // Moving the right side to the left makes the plane f(p) = 0; each evaluation is dereferenced
  // without a check.
  const auto f = [&](V p) { return *At(left, p) - *At(right, p); };
  const double d = f({0, 0, 0});
  // f is affine, so f(0) is the constant and f(e_i) - f(0) is each coefficient; for example, "2x -
  // y = 3 - z" gives f = 2x - y + z - 3 and the result {2, -1, 1, -3}.
  return {f({1, 0, 0}) - d, f({0, 1, 0}) - d, f({0, 0, 1}) - d, d};
}

struct Line3 {
  // Point is any point of the line; Direction is kept as read, neither normalised nor reduced.
  V Point, Direction;
};

// Returns the text after the first from up to the next to, "" when from is missing, and the whole
// rest when to is missing; for example, Between("a=1;b", "=", ";") is "1".
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const size_t b = text.find(to, a + from.size());
  return text.substr(a + from.size(), b == std::string::npos ? std::string::npos : b - a - from.size());
}

// The continuous form (x - a)/d = (y - b)/e = (z - c)/f, each part read on
// its own (a zero denominator is read as it stands).
std::optional<Line3> ContinuousOf(const std::string& m) {
  // Removes the italic markers and turns "& " spacing into plain spaces, so the pattern sees plain
  // text.
  const std::string plain = txt::ReplaceAll(txt::ReplaceAll(txt::ReplaceAll(m, "&+I", ""), "&-I", ""), "& ", " ");
  // One fraction: a coordinate letter, an optional sign and integer, the #N separator, then an
  // integer denominator; "#COC(x - 2#N)(3#COC)" gives point 2 and direction 3.
  static const std::regex kPart(R"(#COC\(([xyz])(?: ([-+]) (-?\d+))? *#N\)\((-?\d+) *#COC\))");
  Line3 l{};
  int n = 0;
  for (std::sregex_iterator it(plain.begin(), plain.end(), kPart), end; it != end; ++it, ++n) {
    // Maps 'x', 'y', 'z' to the indices 0, 1, 2.
    const int c = (*it)[1].str()[0] - 'x';
    double a = (*it)[3].matched ? std::stod((*it)[3]) : 0;
    // (z + 4) means z - (-4), so a "+" turns the constant into the negative point coordinate; with
    // no constant the point coordinate stays 0.
    if ((*it)[2] == "+") a = -a;
    l.Point[c] = a, l.Direction[c] = std::stod((*it)[4]);
  }
  // Fewer or more than three fractions means the text was not a continuous form; a repeated letter
  // would overwrite a coordinate but still count toward the three.
  if (n != 3) return std::nullopt;
  return l;
}

// Any of the five written forms of a line.
std::optional<Line3> LineOf(std::string m) {
  // Every parameter name becomes an italic q so that the parametric rows can later be evaluated
  // with q bound; the italic lambda is replaced before the bare one, so that its markers go with
  // it.
  for (const char* p : {"&+I&lambda&-I", "&+I&mu&-I", "&+It&-I", "&+Ip&-I", "&lambda"}) m = txt::ReplaceAll(m, p, "&+Iq&-I");
  // Vector form (x, y, z) = (point) + q (direction): the first integer triple is the point and the
  // second is the direction; any other count of triples fails.
  if (txt::StartsWith(m, "(&+Ix,& y,& z&-I)")) {
    static const std::regex kThree(R"(\((-?[\d]+)&,& (-?[\d]+)&,& (-?[\d]+)\))");
    std::vector<V> v;
    for (std::sregex_iterator it(m.begin(), m.end(), kThree), end; it != end; ++it)
      v.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    if (v.size() != 2) return std::nullopt;
    return Line3{v[0], v[1]};
  }
  // Parametric form with rows x = ..., y = ..., z = ...; evaluating each row at q = 0 and q = 1
  // gives the point and the point plus the direction, so x = 1 + 2q gives 1 and a direction of 2.
  if (m.find("#RW3(") != std::string::npos) {
    const std::string rows[3] = {Between(m, "#RW1(&+Ix&-I& =& ", "#RW1)"), Between(m, "#RW2(&+Iy&-I& =& ", "#RW2)"),
                                 Between(m, "#RW3(&+Iz&-I& =& ", "#RW3)")};
    V p, q;
    for (int i = 0; i < 3; ++i) p[i] = *At(rows[i], {0, 0, 0}, {{'q', 0}}), q[i] = *At(rows[i], {0, 0, 0}, {{'q', 1}});
    return Line3{p, Minus(q, p)};
  }
  // Implicit form as two plane equations; the line's direction is the cross product of the two
  // normals.
  if (m.find("#RW2(") != std::string::npos) {
    const auto a = PlaneOf(txt::Trim(Between(m, "#RW1(", "#RW1)"))), b = PlaneOf(txt::Trim(Between(m, "#RW2(", "#RW2)")));
    const V n1 = {a[0], a[1], a[2]}, n2 = {b[0], b[1], b[2]}, d = Cross(n1, n2);
    // A point of both planes: the coordinate along the largest component of d set to 0.
    int k = 0;
    // k is the largest component of d in absolute value. Solving for the other two coordinates
    // with the k-th set to 0 gives a determinant equal to d[k], so it is non-zero whenever the
    // planes are not parallel.
    for (int i = 1; i < 3; ++i) if (std::fabs(d[i]) > std::fabs(d[k])) k = i;
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const double det = n1[i] * n2[j] - n1[j] * n2[i];
    V p{0, 0, 0};
    // Cramer's rule on n1[i] p_i + n1[j] p_j = -a[3] and n2[i] p_i + n2[j] p_j = -b[3].
    p[i] = (-a[3] * n2[j] + b[3] * n1[j]) / det;
    p[j] = (-b[3] * n1[i] + a[3] * n2[i]) / det;
    return Line3{p, d};
  }
  // Any text that is none of the three forms above is read as the continuous form.
  return ContinuousOf(m);
}

// Substitutes q into the unnormalised equation with an absolute tolerance, so points on planes
// with large coefficients get no extra room.
bool OnPlane(const std::array<double, 4>& p, V q) { return std::fabs(p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3]) < 1e-7; }
// The line's own point gives a zero offset, which Parallel accepts.
bool OnLine(const Line3& l, V q) { return Parallel(Minus(q, l.Point), l.Direction); }

std::map<char, V> Points(const std::string& text) {
  // A capital italic letter and an integer triple whose commas are followed by one or more "& ";
  // coordinates that are not integers are not matched, and a repeated letter keeps its last
  // triple.
  static const std::regex kPoint(R"(&\+I([A-Z])&-I ?\((-?\d+),(?:& )+(-?\d+),(?:& )+(-?\d+)\))");
  std::map<char, V> out;
  for (std::sregex_iterator it(text.begin(), text.end(), kPoint), end; it != end; ++it)
    out[(*it)[1].str()[0]] = {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
  return out;
}

std::string Body(const std::string& solution) {
  // Drops the "&SP=10:" prefix and the line breaks, leaving only the answer's markup.
  return txt::Trim(txt::ReplaceAll(txt::ReplaceAll(solution, "&SP=10:", ""), "&LF", ""));
}

TEST_F(SpaceGeometryTest, PlanesAreReducedAndHoldTheirData) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto p = Make(2, 0, seed);
    const int kind = PlaneKind(p.Statement);
    const auto plane = PlaneOf(Body(p.Solution));
    const std::string where = std::to_string(kind) + ": " + p.Statement + " -> " + p.Solution;
    // Reduced: first non-zero coefficient positive, whole, small, with no common divisor.
    const double first = plane[0] != 0 ? plane[0] : plane[1] != 0 ? plane[1] : plane[2];
    EXPECT_GT(first, 0) << where;
    std::int64_t g = 0;
    // gcd over all four coefficients, including d, truncated to integers; gcd(0, n) is n, so {2,
    // -4, 6, 8} gives 2 and fails.
    for (double c : plane) g = std::gcd(g, static_cast<std::int64_t>(std::fabs(c)));
    EXPECT_EQ(g, 1) << where;
    EXPECT_LE(std::max({std::fabs(plane[0]), std::fabs(plane[1]), std::fabs(plane[2])}), 25) << where;
    EXPECT_LE(std::fabs(plane[3]), 80) << where;
    // Every lettered point that the statement prints must satisfy the answer's equation.
    for (const auto& [name, q] : Points(p.Statement)) EXPECT_TRUE(OnPlane(plane, q)) << name << " " << where;
    const V normal = {plane[0], plane[1], plane[2]};
    // Lines the statement gives: contained, parallel or perpendicular to the answer.
    std::vector<std::pair<std::string, char>> lines;  // text, 'c' contained, 'p' parallel, 'n' normal
    const std::string end = ".&LF";
    // For kind 6 the given line is normal to the answer, so its direction must be parallel to the
    // plane's normal.
    if (kind == 6) lines = {{Between(p.Statement, "perpendicular to the line ", end), 'n'}};
    if (kind == 7) lines = {{Between(p.Statement, "contains the line ", end), 'c'}};
    if (kind == 8) lines = {{Between(p.Statement, "parallel to the line ", end), 'p'}};
    // The two lines of kinds 10 and 11 both lie in the answer; the two lines of kind 13 are both
    // only parallel to it.
    if (kind == 10 || kind == 11 || kind == 13) {
      const auto parts = txt::Split(Between(p.Statement, "lines ", end), " and ");
      const char how = kind == 13 ? 'p' : 'c';
      for (const auto& part : parts) lines.push_back({part, how});
    }
    // In kind 12 the contained line runs up to " that is", and the line after "parallel to the
    // line " only has to be parallel.
    if (kind == 12)
      lines = {{Between(p.Statement, "containing the line ", " that is"), 'c'},
               {Between(p.Statement, "parallel to the line ", end), 'p'}};
    for (const auto& [text, how] : lines) {
      const auto l = LineOf(txt::Trim(text));
      ASSERT_TRUE(l) << text << " in " << where;
      if (how == 'n') {
        EXPECT_TRUE(Parallel(l->Direction, normal)) << where;
      } else {
        // A contained line and a parallel line both need their direction perpendicular to the
        // normal.
        EXPECT_NEAR(Dot(l->Direction, normal), 0, 1e-9) << where;
      }
      if (how == 'c') {
        // Containment also needs the line's point on the plane.
        EXPECT_TRUE(OnPlane(plane, l->Point)) << where;
      }
    }
    // Empty when the statement gives no plane, and then no plane check runs.
    const std::string given = Between(p.Statement, "plane &+I&pi&-I& :& ", ".&LF");
    if (!given.empty()) {
      const auto q = PlaneOf(given);
      const V n2 = {q[0], q[1], q[2]};
      if (kind == 4) {
        // Parallel planes have parallel normals (kind 4); perpendicular planes (kind 9, below)
        // have orthogonal normals.
        EXPECT_TRUE(Parallel(n2, normal)) << where;
      }
      if (kind == 9) {
        EXPECT_NEAR(Dot(n2, normal), 0, 1e-9) << where;
      }
    }
  }
}

TEST_F(SpaceGeometryTest, LinesPassThroughTheirPointAndMeetWhatTheyShould) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto p = Make(3, 0, seed);
    const int kind = LineKind(p.Statement);
    const std::string where = std::to_string(kind) + ": " + p.Statement + " -> " + p.Solution;
    const auto answer = LineOf(Body(p.Solution));
    ASSERT_TRUE(answer) << where;
    const auto pts = Points(p.Statement);
    // at throws when the statement names no A, which fails the test; every kind must pass through
    // A.
    EXPECT_TRUE(OnLine(*answer, pts.at('A'))) << where;
    if (kind == 2) {
      EXPECT_TRUE(OnLine(*answer, pts.at('B'))) << where;
    }
    // The direction vector v as the statement prints it, an integer triple.
    static const std::regex kVector(R"(#VED\(&\+Iv&-I#VED\)\((-?\d+),& (-?\d+),& (-?\d+)\))");
    std::smatch m;
    if (kind == 1 && std::regex_search(p.Statement, m, kVector)) {
      EXPECT_TRUE(Parallel(answer->Direction, {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])})) << where;
    }
    // Kinds 3 and 4 both give a line that the answer must run parallel to.
    if (kind == 3 || kind == 4) {
      const auto given = LineOf(Between(p.Statement, "line ", ".&LF"));
      ASSERT_TRUE(given) << where;
      EXPECT_TRUE(Parallel(answer->Direction, given->Direction)) << where;
    }
    if (kind == 5) {
      const auto plane = PlaneOf(Between(p.Statement, "&+I&pi&-I& :& ", ".&LF"));
      EXPECT_TRUE(Parallel(answer->Direction, {plane[0], plane[1], plane[2]})) << where;
    }
    const auto meets = [&](const Line3& l) {
      // The offset between the points and the two directions have a zero triple product exactly
      // when the lines are coplanar, so this accepts meeting lines and also parallel ones.
      return std::fabs(Dot(Minus(l.Point, answer->Point), Cross(l.Direction, answer->Direction))) < 1e-7;
    };
    if (kind == 6) {
      // The plane's text ends where " and meets" starts; the answer lies parallel to that plane,
      // so it is orthogonal to the plane's normal.
      const auto plane = PlaneOf(Between(p.Statement, "&+I&pi&-I& :& ", " and meets"));
      EXPECT_NEAR(Dot(answer->Direction, {plane[0], plane[1], plane[2]}), 0, 1e-9) << where;
      const auto l = LineOf(Between(p.Statement, "meets the line ", ".&LF"));
      ASSERT_TRUE(l) << where;
      EXPECT_TRUE(meets(*l)) << where;
    }
    if (kind == 7) {
      // Kind 7: the answer meets the given line at a right angle and is also parallel to the plane
      // π.
      const auto l = LineOf(Between(p.Statement, "meets the line ", " at right angles"));
      ASSERT_TRUE(l) << where;
      EXPECT_TRUE(meets(*l)) << where;
      EXPECT_NEAR(Dot(l->Direction, answer->Direction), 0, 1e-9) << where;
      const auto plane = PlaneOf(Between(p.Statement, "&+I&pi&-I& :& ", ".&LF"));
      EXPECT_NEAR(Dot(answer->Direction, {plane[0], plane[1], plane[2]}), 0, 1e-9) << where;
    }
    if (kind == 8) {
      const std::string both = Between(p.Statement, "meets the lines ", ".&LF");
      for (const std::string& piece : txt::Split(both, " and ")) {
        const auto l = LineOf(piece);
        ASSERT_TRUE(l) << where;
        EXPECT_TRUE(meets(*l)) << where;
      }
    }
  }
}

enum class Position { Coincident, Parallel, Meeting, Crossing };

// Parallel directions give Coincident when b's point lies on a and Parallel otherwise; other pairs
// meet when the triple product vanishes and cross without meeting when it does not.
Position Classify(const Line3& a, const Line3& b) {
  if (Parallel(a.Direction, b.Direction)) return OnLine(a, b.Point) ? Position::Coincident : Position::Parallel;
  const double mixed = Dot(Minus(b.Point, a.Point), Cross(a.Direction, b.Direction));
  return std::fabs(mixed) < 1e-7 ? Position::Meeting : Position::Crossing;
}

TEST_F(SpaceGeometryTest, TwoLinesAreWhereTheAnswerSays) {
  // The variant number is the index into this table, so variant 2 must say "meet in one point".
  const std::pair<const char*, Position> kAnswers[] = {{"coincide", Position::Coincident},
                                                       {"parallel", Position::Parallel},
                                                       {"meet in one point", Position::Meeting},
                                                       {"cross without", Position::Crossing}};
  for (int variant = 0; variant < 4; ++variant)
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      const auto p = Make(7, variant, seed);
      const std::string where = p.Statement + " -> " + p.Solution;
      // The separators include the fixed spacing between the two lines; r2 runs to the end of its
      // line.
      const auto r1 = LineOf(Between(p.Statement, "&+Ir&-I_1& :& & ", ",        &+Ir&-I_2")),
                 r2 = LineOf(Between(p.Statement, "&+Ir&-I_2& :& & ", "&LF"));
      ASSERT_TRUE(r1 && r2) << where;
      EXPECT_NE(p.Solution.find(kAnswers[variant].first), std::string::npos) << where;
      EXPECT_EQ(Classify(*r1, *r2), kAnswers[variant].second) << where;
      if (variant == 2) {
        // The meeting point is printed with "&,  " separators; only the first triple in the
        // solution is read.
        static const std::regex kP(R"(\((-?\d+)&,  (-?\d+)&,  (-?\d+)\))");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(p.Solution, m, kP)) << where;
        const V c = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])};
        EXPECT_TRUE(OnLine(*r1, c) && OnLine(*r2, c)) << where;
      }
    }
}

TEST_F(SpaceGeometryTest, ParameterLinesChangePositionAtTheirSpecialValue) {
  // Kind: the position at the special value and at any other value.
  const Position kSpecial[] = {Position::Meeting, Position::Parallel, Position::Coincident};
  const Position kOther[] = {Position::Crossing, Position::Crossing, Position::Meeting};
  for (int kind = 0; kind < 3; ++kind)
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const auto p = Make(8, kind, seed);
      const std::string where = p.Statement + " -> " + p.Solution;
      // The text before " &!= " names the parameter, and the number after it, up to " &ars", is
      // its special value.
      const std::string letter = Between(p.Solution, "&SP=10:", " &!= ");
      const double m = gen_test::NumberValue(Between(p.Solution, " &!= ", " &ars"));
      const auto r1 = LineOf(Between(p.Statement, "&+Ir&-I_1 :  ", ",      &+Ir&-I_2"));
      const std::string r2text = Between(p.Statement, "&+Ir&-I_2 :   ", "&LF");
      ASSERT_TRUE(r1) << where;
      // The special value and two others; each is written into r2 as an integer in place of the
      // parameter's name.
      for (double value : {m, m + 1, m - 2}) {
        const std::string numeric = txt::ReplaceAll(r2text, letter, std::to_string(static_cast<int>(value)));
        // The parameter stands alone in one numerator or denominator.
        const auto read = ContinuousOf(numeric);
        ASSERT_TRUE(read) << numeric;
        const Line3 r2 = *read;
        // A value that leaves r2 with no direction at all is skipped, because it gives no line to
        // classify.
        if (Norm(r2.Direction) == 0) continue;
        EXPECT_EQ(Classify(*r1, r2), value == m ? kSpecial[kind] : kOther[kind]) << value << " " << where;
      }
    }
}

TEST_F(SpaceGeometryTest, PointsWithAParameterSubstitutedBack) {
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    for (int kind = 0; kind < 4; ++kind) {
      const auto p = Make(4, kind, seed);
      const std::string where = p.Statement + " -> " + p.Solution;
      const std::string body = Body(p.Solution);
      // Kind 2 lists two values, named letter_1 and letter_2; the other kinds give a single
      // "letter = value".
      const std::string letter = body.substr(0, body.find(kind == 2 ? "_1" : " = "));
      const std::string first = kind == 2 ? Between(body, "_1 = ", ",") : body.substr(body.find(" = ") + 3);
      std::vector<std::string> values = {first};
      if (kind == 2) values.push_back(body.substr(body.find("_2 = ") + 5));
      for (const std::string& value : values) {
        const double x = gen_test::ValueOf(value).ToDouble();
        char exact[40];
        // Seventeen significant digits make the substituted text read back as the same double.
        std::snprintf(exact, sizeof exact, "%.17g", x);
        std::string s = txt::ReplaceAll(p.Statement, letter, exact);
        // The coordinates may now hold the substituted number, so any text up to the next comma or
        // bracket is taken and read with stod.
        static const std::regex kPoint(R"(&\+I([A-D])&-I&? \(([^,]+),&? & ([^,]+),&? & ([^)]+)\))");
        std::map<char, V> pts;
        for (std::sregex_iterator it(s.begin(), s.end(), kPoint), end; it != end; ++it)
          pts[(*it)[1].str()[0]] = {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
        // Kind 0: D lies in the plane of A, B and C, so the triple product is zero; kind 1: A, B
        // and C are collinear; kinds 2 and 3: A lies at the printed distance from the plane.
        if (kind == 0) {
          const V n = Cross(Minus(pts.at('B'), pts.at('A')), Minus(pts.at('C'), pts.at('A')));
          EXPECT_NEAR(Dot(n, Minus(pts.at('D'), pts.at('A'))), 0, 1e-6) << where;
        } else if (kind == 1) {
          EXPECT_TRUE(Parallel(Minus(pts.at('B'), pts.at('A')), Minus(pts.at('C'), pts.at('A')))) << where;
        } else {
          const double K = gen_test::NumberValue(Between(p.Statement, "distance ", " from"));
          const std::string eq = Between(p.Statement, "plane ", ".&LF");
          const auto f = [&](V q) {
            const std::string left = eq.substr(0, eq.find("& =& "));
            // Only the left side of the plane's equation is evaluated, with the parameter bound to
            // the value as well as to x, y and z.
            return *gen_test::RealValueOf(left, {{'x', q[0]}, {'y', q[1]}, {'z', q[2]}, {letter[3], x}});
          };
          const double d = f({0, 0, 0});
          const V n = {f({1, 0, 0}) - d, f({0, 1, 0}) - d, f({0, 0, 1}) - d};
          // Coefficients are read as in PlaneOf, and the distance is |f(A)| divided by the length
          // of the normal.
          EXPECT_NEAR(std::fabs(f(pts.at('A'))) / Norm(n), K, 1e-7) << where;
        }
      }
    }
  }
}

TEST_F(SpaceGeometryTest, VectorAnswersRecomputed) {
  // A vector named by one italic letter, with #VED or #VEC markers, followed by an integer triple
  // that may be preceded by "_" and a space.
  static const std::regex kVector(R"(#VE[DC]\(&\+I\w&-I#VE[DC]\)\(_? ?(-?\d+),& & (-?\d+),& & (-?\d+)\))");
  const auto vectors = [](const std::string& s) {
    std::vector<V> out;
    for (std::sregex_iterator it(s.begin(), s.end(), kVector), end; it != end; ++it)
      out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return out;
  };
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    {  // moduli, dot product, angle
      const auto p = Make(1, 0, seed);
      const auto v = vectors(p.Statement);
      ASSERT_EQ(v.size(), 2u) << p.Statement;
      // Part a) must be the exact length of the first vector, and part b) the exact dot product.
      EXPECT_EQ(gen_test::NumberValue(Between(p.Solution, "&+Ba)&-B  ", ";")), Norm(v[0]));
      EXPECT_EQ(gen_test::NumberValue(Between(p.Solution, "&+Bb)&-B  ", "  ")), Dot(v[0], v[1]));
      const double angle = std::acos(Dot(v[0], v[1]) / Norm(v[0]) / Norm(v[1])) * 180 / M_PI;
      // The angle is printed in sexagesimal and read as seconds; dividing by 3600 gives degrees,
      // and the tolerance is a hundredth of a second.
      EXPECT_NEAR(gen_test::SexagesimalSeconds(Between(p.Solution, "&+Bc)&-B  ", "&LF")) / 3600, angle, 0.01 / 3600);
    }
    {  // x u + y v + z w = s
      const auto p = Make(1, 3, seed);
      const auto v = vectors(p.Statement);
      ASSERT_EQ(v.size(), 4u) << p.Statement;
      static const std::regex kCoefficients(R"(x = (-?\d+),    y = (-?\d+),    z = (-?\d+))");
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Solution, m, kCoefficients)) << p.Solution;
      const double c[3] = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])};
      // The statement shows X first: X = x U + y V + z W.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(v[0][i], c[0] * v[1][i] + c[1] * v[2][i] + c[2] * v[3][i]) << p.Statement;
    }
    {  // areas and volume
      const auto area = Make(1, 9, seed), triangle = Make(1, 10, seed), volume = Make(1, 11, seed);
      const auto a = vectors(area.Statement), t = vectors(triangle.Statement), w = vectors(volume.Statement);
      // Variant 9 is |u × v|, variant 10 (the triangle) is half of that, and variant 11 is the
      // absolute triple product.
      EXPECT_EQ(gen_test::NumberValue(Body(area.Solution)), Norm(Cross(a[0], a[1])));
      EXPECT_EQ(gen_test::NumberValue(Body(triangle.Solution)), Norm(Cross(t[0], t[1])) / 2);
      EXPECT_EQ(gen_test::NumberValue(Body(volume.Solution)), std::fabs(Dot(Cross(w[0], w[1]), w[2])));
    }
    {  // unit vector perpendicular to both
      const auto p = Make(1, 5, seed);
      const auto v = vectors(p.Statement);
      // Removes the nesting markers, leaving three coordinates separated by ",& & ".
      std::string inner = txt::ReplaceAll(txt::ReplaceAll(Body(p.Solution), "#NES(()", ""), "#NES)", "");
      const auto parts = txt::Split(inner, ",& & ");
      ASSERT_EQ(parts.size(), 3u) << inner;
      const V n = {gen_test::ValueOf(parts[0]).ToDouble(), gen_test::ValueOf(parts[1]).ToDouble(), gen_test::ValueOf(parts[2]).ToDouble()};
      // The answer must be unit length and orthogonal to both given vectors.
      EXPECT_NEAR(Norm(n), 1, 1e-12);
      EXPECT_NEAR(Dot(n, v[0]), 0, 1e-12);
      EXPECT_NEAR(Dot(n, v[1]), 0, 1e-12);
    }
  }
}

}  // namespace
