// The maths of the trigonometry module checked from the printed problems and
// the stored tables alone, in the test's own floating-point reading: equation
// rows against their solution lists, identities at random angles, notable
// values, compound-angle answers from the printed givens, and the five ratios
// from the printed ratio and quadrant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <regex>
#include <set>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/tri/equation_templates.h"
#include "generators/roviv/tri/identity_templates.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/tri_test_support.h"
#include "tests/test_support.h"

namespace {

using namespace tri_test;

// Radians is used for the stored-table angles and the printed givens, which are whole degrees.
const long double kPi = 3.14159265358979323846264338327950288L;

long double Radians(long double degrees) { return degrees * kPi / 180; }

class TrigonometryMathsTest : public gen_test::GeneratorsTest {
};

// A stored equation template read in the test's own way: "S^22@" is sin²(2x).
std::string StoredAsPlain(const std::string& stored) {
  // Only a single-digit radicand is matched, so "#RAD(2#RAD)" becomes "√(2)".
  std::string s = std::regex_replace(stored, std::regex("#RAD\\((\\d)#RAD\\)"), "√($1)");
  // A ratio letter, an optional ^2 and an optional one-digit factor before @ become a call on that
  // multiple of x: "C^2@" becomes "C^2(x)" and "S^22@" becomes "S^2(2x)".
  s = std::regex_replace(s, std::regex("([SCT])(\\^2)?\\s*(\\d?)@"), "$1$2($3x)");
  // The uppercase letters are renamed only after the call pattern has used them, and the names
  // written in contain no uppercase letters, so the three replacements do not disturb one another.
  s = std::regex_replace(s, std::regex("S"), "sin");
  s = std::regex_replace(s, std::regex("C"), "cos");
  return std::regex_replace(s, std::regex("T"), "tan");
}

TEST_F(TrigonometryMathsTest, EveryEquationRowHasExactlyItsListedSolutions) {
  const auto& table = tri::EquationTable();
  // The row count is pinned, so a row added or lost fails here before any maths is checked.
  ASSERT_EQ(table.size(), 138u);
  for (size_t r = 0; r < table.size(); ++r) {
    const std::string plain = StoredAsPlain(table[r].Template);
    const auto sides = Sides(plain);
    const std::string& left = sides.first;
    const std::string& right = sides.second;
    // Rows with tan are flagged so the checks below can skip 90° and 270°, where tan has no value.
    const bool tangent = plain.find("tan") != std::string::npos;
    // f is left minus right at an angle given in degrees, so a solution is a zero of f.
    const auto f = [&](long double degrees) {
      const Angles x{{"x", Radians(degrees)}};
      return Evaluate(left, x) - Evaluate(right, x);
    };
    const std::set<int> listed(table[r].Solutions.begin(), table[r].Solutions.end());
    const std::string where = "row " + std::to_string(r + 1) + ": " + plain;
    ASSERT_FALSE(listed.empty()) << where;
    // The stored list must be ascending, while the set gives the membership checks.
    EXPECT_TRUE(std::is_sorted(table[r].Solutions.begin(), table[r].Solutions.end())) << where;
    for (int d : listed) {
      EXPECT_TRUE(d >= 0 && d < 360) << where;
      // Each listed angle must lie in [0, 360) and make both sides agree to 1e-9.
      EXPECT_NEAR(static_cast<double>(f(d)), 0.0, 1e-9) << where << " at " << d;
    }
    // No other zero: no whole degree that nearly solves it, no sign change
    // between quarter degrees away from the listed angles and the tangent's poles.
    for (int d = 0; d < 360; ++d) {
      // Each unlisted whole degree must miss zero by more than 1e-6, except at the tangent's
      // poles.
      if (!listed.count(d) && !(tangent && d % 180 == 90)) {
        EXPECT_GT(std::fabs(f(d)), 1e-6) << where << " at " << d;
      }
    }
    // The 1440 quarter-degree intervals catch a root that falls between whole degrees, which shows
    // up as a sign change.
    for (int q = 0; q < 4 * 360; ++q) {
      const long double a = q / 4.0L, b = (q + 1) / 4.0L;
      // An interval is skipped if the floor of its start or the ceiling of its end, taken mod 360,
      // is listed. With 0 listed, [359.75, 360] is skipped because 360 % 360 is 0. With 90 listed,
      // every interval from [89.0, 89.25] to [90.75, 91.0] is skipped.
      const bool nearListed = listed.count(static_cast<int>(std::floor(a))) || listed.count(static_cast<int>(std::ceil(b)) % 360);
      // fmod folds 270 onto 90, so both poles are kept at a distance of 0.3°.
      const bool nearPole = tangent && (std::fabs(std::fmod(a, 180) - 90) < 0.3L || std::fabs(std::fmod(b, 180) - 90) < 0.3L);
      if (nearListed || nearPole) continue;
      // A positive product means f keeps its sign across the interval, so there is no hidden root.
      EXPECT_GT(f(a) * f(b), 0) << where << " between " << static_cast<double>(a) << " and " << static_cast<double>(b);
    }
  }
}

// The printed items of a list.
std::vector<gen_test::Entry> Items(const std::string& text) { return gen_test::Entries(text); }

TEST_F(TrigonometryMathsTest, PrintedEquationsAreSolvedByTheirPrintedAnswers) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // These are type 4 lists of 26 items. Each comma-separated answer angle is put back into its
    // equation.
    const auto p = gen_test::Generate("ANEU_MATE_TRI", 4, 0, 26, seed);
    const auto given = Items(p.Statement), answers = Items(p.Solution);
    ASSERT_EQ(given.size(), answers.size());
    for (size_t k = 0; k < given.size(); ++k) {
      const auto [left, right] = Sides(Plain(given[k].Text));
      for (const std::string& angle : txt::Split(answers[k].Text, ",")) {
        // Evaluate turns "90°" into radians through the degree sign, so x is already in the unit
        // that sin and cos expect.
        const long double x = Evaluate(Plain(txt::Trim(angle)));  // the degree sign converts
        const Angles at{{"x", x}};
        EXPECT_NEAR(static_cast<double>(Evaluate(left, at) - Evaluate(right, at)), 0.0, 1e-9)
            << given[k].Text << " at " << angle;
      }
    }
  }
}

TEST_F(TrigonometryMathsTest, PrintedIdentitiesHoldAtRandomAnglesAndComeFromTheTable) {
  // The table's rows with the angles named x, a and b: what every printed item
  // must be once its names are brought back, with its sides either way round.
  std::set<std::string> rows;
  // Every table row is written with x, a and b and stored trimmed in both orientations, so a
  // printed item that swaps sides still matches.
  for (const std::string& stored : tri::IdentityTable()) {
    const std::string row = tri::IdentityMarkup(stored, "x", "a", "b");
    // A list entry is read without the blanks around it.
    rows.insert(txt::Trim(row));
    rows.insert(txt::Trim(tri::ExchangeSides(row)));
  }
  // A fixed seed keeps the random angles the same on every run.
  std::mt19937 random(5);
  // Angles from 0.1 to 1.4 radians stay clear of 0 and π/2 ≈ 1.571, where cosec, sec, tan and cot
  // blow up. The second angle is a third of a draw, so it lies in about [0.033, 0.467].
  std::uniform_real_distribution<double> angle(0.1, 1.4);
  for (std::uint64_t seed = 1; seed <= 15; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_TRI", 3, 0, 26, seed);
    const auto items = Items(p.Statement);
    ASSERT_EQ(items.size(), 24u);
    for (const auto& item : items) {
      // An item with an italic b or a beta uses two angles. Its alpha and beta become a and b,
      // while the single-angle names t, theta and alpha all become x, so the item can be looked up
      // in the rows set.
      const bool twoAngles = item.Text.find("&+Ib&-I") != std::string::npos || item.Text.find("&beta") != std::string::npos;
      std::string named = item.Text;
      if (twoAngles) {
        named = txt::ReplaceAll(txt::ReplaceAll(named, "&+I&alfa&-I", "&+Ia&-I"), "&+I&beta&-I", "&+Ib&-I");
      } else {
        for (const char* name : {"&+It&-I", "&+I&theta&-I", "&+I&alfa&-I"}) named = txt::ReplaceAll(named, name, "&+Ix&-I");
      }
      EXPECT_TRUE(rows.count(txt::Trim(named))) << item.Text;
      // The sides come from the item as printed, so every angle name it may use is bound below.
      const auto [left, right] = Sides(Plain(item.Text));
      for (int k = 0; k < 4; ++k) {
        const long double u = angle(random), v = angle(random) / 3;
        // x, t, θ, α and a share the value u, while b and β share v.
        const Angles at{{"x", u}, {"t", u}, {"θ", u}, {"α", u}, {"a", u}, {"b", v}, {"β", v}};
        const long double l = Evaluate(left, at), r = Evaluate(right, at);
        // The tolerance scales with |l| once |l| passes 1, so large values are not held to an
        // absolute 1e-9.
        EXPECT_NEAR(static_cast<double>(l), static_cast<double>(r), 1e-9 * std::max(1.0, std::fabs(static_cast<double>(l))))
            << item.Text;
      }
    }
  }
}

TEST_F(TrigonometryMathsTest, NotableValuesAreTheExactRatiosOfTheShownAngles) {
  std::set<std::string> values;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_TRI", 9, 0, 26, seed);
    const auto given = Items(p.Statement), answers = Items(p.Solution);
    ASSERT_EQ(given.size(), 26u);
    ASSERT_EQ(answers.size(), 26u);
    for (size_t k = 0; k < given.size(); ++k) {
      // The statement item, such as "tan 135°", is evaluated as the reference value for the whole
      // chain.
      const long double shown = Evaluate(Plain(given[k].Text));
      const std::string chain = answers[k].Text;
      ASSERT_TRUE(txt::StartsWith(chain, given[k].Text + "_ =_ ")) << chain;
      // Every link of the chain (the first-turn angle, the acute angle, the exact value) has the shown value.
      const auto links = txt::Split(chain, "_ =_ ");
      // Three links, as in "tan 135° = −tan 45° = −1". Four links when a negative angle is first
      // moved into the first turn, as in "cos(−120°) = cos 240° = −cos 60° = −1/2".
      EXPECT_TRUE(links.size() == 3 || links.size() == 4) << chain;
      for (const std::string& link : links)
        EXPECT_NEAR(static_cast<double>(Evaluate(Plain(link))), static_cast<double>(shown), 1e-12) << chain;
      values.insert(links.back());
      // The last link is exact: no decimals, no ratio left.
      EXPECT_EQ(links.back().find("&."), std::string::npos) << chain;
      // After Plain, none of s, c or t is left, so the last link holds no sin, cos, tan, sec,
      // cosec or cot.
      EXPECT_EQ(Plain(links.back()).find_first_of("sct"), std::string::npos) << chain;
    }
  }
  // Every exact value of the table turns up, with either sign.
  EXPECT_GE(values.size(), 10u);
}

// The number after "label angle° = " in a plain text.
struct Ratio {
  // Name is sin or cos, since the regex below matches nothing else. Angle is in whole degrees.
  std::string Name;
  int Angle;
  double Value;
};
std::vector<Ratio> RatiosIn(const std::string& plain) {
  // This matches a sine or cosine, a whole-degree angle and a signed decimal; tangents are not
  // collected.
  static const std::regex kRatio(R"((sin|cos)\s*(\d+)°\s*=\s*(-?[0-9.]+))");
  std::vector<Ratio> out;
  for (std::sregex_iterator it(plain.begin(), plain.end(), kRatio), end; it != end; ++it)
    out.push_back({(*it)[1], std::stoi((*it)[2]), std::stod((*it)[3])});
  return out;
}

// Four significant figures of x agree with the printed value.
void ExpectFourFigures(double printed, double x, const std::string& where) {
  // unit is one step in the fourth significant figure. For x = 0.9848, log10 is about −0.0066, the
  // floor is −1 and unit is 1e−4, so the printed value must be within about 0.00005.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 3);
  EXPECT_LE(std::fabs(printed - x), 0.5001 * unit) << where << ": printed " << printed << ", worked out " << x;
}

TEST_F(TrigonometryMathsTest, CompoundAngleAnswersFollowFromThePrintedGivens) {
  for (int variant = 0; variant < 40; ++variant) {
    // Each variant is drawn once with its own seed, 300 + variant.
    const auto p = gen_test::Generate("ANEU_MATE_TRI", 2, variant, 5, 300 + static_cast<std::uint64_t>(variant));
    const std::string where = p.Statement + " | " + p.Solution;
    const auto givens = RatiosIn(Plain(p.Statement)), answers = RatiosIn(Plain(p.Solution));
    ASSERT_EQ(answers.size(), 3u) << where;
    for (const Ratio& g : givens) {
      const double exact = g.Name == "sin" ? std::sin(Radians(g.Angle)) : std::cos(Radians(g.Angle));
      // Every printed given must be its exact ratio to four decimals.
      EXPECT_NEAR(g.Value, exact, 0.00005) << where;
    }
    // Each angle's sine and cosine, the missing one from sin² + cos² = 1.
    std::map<int, std::pair<double, double>> sc;
    for (const Ratio& g : givens) {
      // The partner ratio is taken as the positive root.
      const double other = std::sqrt(1 - g.Value * g.Value);
      sc[g.Angle] = g.Name == "sin" ? std::make_pair(g.Value, other) : std::make_pair(other, g.Value);
    }
    // The test reads variant % 5 + 1 as its mode. Modes 1 and 2 give one angle for double and half
    // angles, and modes 3 to 5 give two angles for sums and differences.
    const int mode = variant % 5 + 1;
    ASSERT_EQ(givens.size(), mode <= 2 ? 1u : 2u) << where;
    for (const Ratio& r : answers) {
      double x = 0;
      if (mode <= 2) {
        const auto [s, c] = sc.begin()->second;
        const int a = sc.begin()->first;
        // sin 2a = 2sc and cos 2a = c² − s². For a half angle, sin(a/2) = √((1 − c)/2) and
        // cos(a/2) = √((1 + c)/2), which gives sin 20° ≈ 0.342 from cos 40° ≈ 0.7660.
        if (r.Angle == 2 * a) x = r.Name == "sin" ? 2 * s * c : c * c - s * s;
        else if (2 * r.Angle == a) x = r.Name == "sin" ? std::sqrt((1 - c) / 2) : std::sqrt((1 + c) / 2);
        else ADD_FAILURE() << where;
      } else {
        // Ordering the two givens so that a ≥ b makes a − b the non-negative difference the answer
        // angles are compared with.
        const int a = std::max(givens[0].Angle, givens[1].Angle), b = std::min(givens[0].Angle, givens[1].Angle);
        const auto [sA, cA] = sc[a];
        const auto [sB, cB] = sc[b];
        // These are the sum formulas; the difference formulas flip the signs.
        if (r.Angle == a + b) x = r.Name == "sin" ? sA * cB + cA * sB : cA * cB - sA * sB;
        else if (r.Angle == a - b) x = r.Name == "sin" ? sA * cB - cA * sB : cA * cB + sA * sB;
        else ADD_FAILURE() << where;
      }
      ExpectFourFigures(r.Value, x, where);
    }
  }
}

TEST_F(TrigonometryMathsTest, TheOtherFiveRatiosFollowFromThePrintedRatioAndQuadrant) {
  for (int variant = 0; variant < 60; ++variant) {
    // Each variant gets its own seed, 500 + variant.
    const auto p = gen_test::Generate("ANEU_MATE_TRI", 1, variant, 5, 500 + static_cast<std::uint64_t>(variant));
    const std::string where = p.Statement + " | " + p.Solution;
    // The printed ratio and the quadrant's lower bound.
    const std::string plain = Plain(p.Statement);
    // The regex captures the ratio name, the printed value, and the quadrant's lower bound before
    // "< α".
    static const std::regex kRatio(R"((sin|cos|tan) α = (.*) and that (.*)<\s*α)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(plain, m, kRatio)) << where;
    const std::string name = m[1];
    const long double value = Evaluate(m[2].str());
    // Stripping "rad" leaves a radian bound such as π/2 as it stands, while a degree bound
    // converts through its degree sign.
    const long double lower = Evaluate(txt::ReplaceAll(m[3].str(), "rad", ""));  // degrees convert, radians stand
    // Lower bounds of 0, π/2, π and 3π/2 give quadrants 1 to 4. For example, 90° is π/2, and π/2
    // divided by π/2 is 1, so the quadrant is 2.
    const int quadrant = static_cast<int>(std::lround(lower / (kPi / 2))) + 1;
    const long double sSign = quadrant <= 2 ? 1 : -1, cSign = quadrant == 1 || quadrant == 4 ? 1 : -1;
    long double s = 0, c = 0;
    if (name == "sin") s = value, c = cSign * std::sqrt(1 - value * value);
    if (name == "cos") c = value, s = sSign * std::sqrt(1 - value * value);
    // From tan, c = ±1/√(1 + t²) with the quadrant's sign, and s = t·c. For cos = −3/5 in quadrant
    // 2, s = +√(1 − 0.36) = 0.8.
    if (name == "tan") c = cSign / std::sqrt(1 + value * value), s = value * c;
    // For a given sin or cos these two checks also test the printed value's sign against the
    // quadrant.
    EXPECT_GT(s * sSign, 0) << where;
    EXPECT_GT(c * cSign, 0) << where;
    const std::map<std::string, long double> expected = {{"sin", s},     {"cos", c},     {"tan", s / c},
                                                         {"cosec", 1 / s}, {"sec", 1 / c}, {"cot", c / s}};
    // Mid counts from 1, so it starts after the seven characters of "&SP=10:" and drops those plus
    // the three of "&LF".
    const std::string solution = txt::Mid(p.Solution, 8, txt::Len(p.Solution) - 10);  // without "&SP=10:" and "&LF"
    const auto parts = txt::Split(solution, "   ");
    ASSERT_EQ(parts.size(), 5u) << where;
    std::set<std::string> seen;
    for (const std::string& part : parts) {
      const auto [label, written] = Sides(Plain(part));
      // Removing α from the label leaves the ratio's name.
      const std::string ratio = txt::Trim(txt::ReplaceAll(label, "α", ""));
      ASSERT_TRUE(expected.count(ratio)) << part;
      EXPECT_NE(ratio, name) << where;
      seen.insert(ratio);
      EXPECT_NEAR(static_cast<double>(Evaluate(written)), static_cast<double>(expected.at(ratio)), 1e-12) << part;
      // Denominators free of roots, fractions in lowest terms.
      static const std::regex kFraction(R"(#COC\(-?(\d*)(?:#SQR\(\d+#SQR\))?\s*#N\)\((.*?)#COC\))");
      size_t fractions = 0;
      // Every "#COC(" opener must also match the full fraction pattern, so no fraction slips past
      // the checks below.
      for (size_t at = part.find("#COC("); at != std::string::npos; at = part.find("#COC(", at + 1)) ++fractions;
      EXPECT_EQ(static_cast<size_t>(std::distance(std::sregex_iterator(part.begin(), part.end(), kFraction),
                                                  std::sregex_iterator())),
                fractions)
          << part;
      for (std::sregex_iterator it(part.begin(), part.end(), kFraction), end; it != end; ++it) {
        const std::string den = (*it)[2];
        // A denominator of digits alone means no root is left below the line.
        ASSERT_TRUE(std::regex_match(den, std::regex("\\d+"))) << part;
        // An empty numerator, as in √5/3, counts as 1. For #COC(3#SQR(5#SQR)#N)(5#COC) the
        // numerator is 3 and the denominator 5, and gcd(3, 5) = 1.
        const long long top = (*it)[1].str().empty() ? 1 : std::stoll((*it)[1]);
        EXPECT_EQ(std::gcd(top, std::stoll(den)), 1) << part;
      }
    }
    // The five answers must be five different ratios, none of them the given one.
    EXPECT_EQ(seen.size(), 5u) << where;
  }
}

}  // namespace
