// The numbers module's answers recomputed from the numbers each statement
// shows, with exact fractions: never with the generators' own code.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <regex>

#include "core/generation/notation.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::Entries;
using nrp_test::Entry;
using nrp_test::Generate;
using nrp_test::ValueOf;

// Seeds per type; each seed yields one 26-item list, so every check runs on up to 1040 items.
constexpr std::uint64_t kSeeds = 40;

class NumbersMathsTest : public gen_test::GeneratorsTest {
 protected:
  // Calls check(given, answer) for every item of many 26-item lists of a type.
  template <typename Check>
  void ForEveryItem(int type, Check check) {
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      // The variant cycles 0..8. Multiplying the seed by 7919 and adding the type keeps two types
      // from drawing the same random sequence.
      const auto p = Generate(type, static_cast<int>(seed % 9), 26, seed * 7919 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      // Statement and solution are paired by position, so their counts must match before k indexes
      // both.
      ASSERT_EQ(given.size(), answers.size()) << type;
      for (size_t k = 0; k < given.size(); ++k) {
        // Attaches the item and its answer to every failure raised inside check, which otherwise
        // shows only the values compared.
        SCOPED_TRACE("type " + std::to_string(type) + " item " + given[k].Text + " answer " + answers[k].Text);
        check(given[k].Text, answers[k].Text);
      }
    }
  }
};

// Every signed run of digits in order. Removing "_ " first joins digit groups printed apart, so
// "12_ 345" reads as 12345.
std::vector<std::int64_t> Numbers(const std::string& text) {
  static const std::regex kNumber(R"(-?\d+)");
  std::vector<std::int64_t> out;
  const std::string plain = txt::ReplaceAll(text, "_ ", "");
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), kNumber); it != std::sregex_iterator(); ++it)
    out.push_back(std::stoll(it->str()));
  return out;
}

std::vector<Rational> FractionsIn(const std::string& text) {
  // Matches the fraction markup: the numerator may be negative and followed by spaces, while the
  // denominator has no sign.
  static const std::regex kFraction(R"(#COC\((-?\d+) *#N\)\((\d+)#COC\))");
  std::vector<Rational> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFraction); it != std::sregex_iterator(); ++it)
    out.emplace_back(std::stoll((*it)[1]), std::stoll((*it)[2]));
  return out;
}

// A fraction written in lowest terms with a positive denominator, or a whole number.
void ExpectReducedAnswer(const std::string& answer) {
  // The whole answer must be a whole number or one fraction. When it matches neither, the match
  // stays empty and the assertion fails.
  const std::smatch m = [&] {
    std::smatch r;
    std::regex_match(answer, r, std::regex(R"((-?\d+)|#COC\((-?\d+) *#N\)\((\d+)#COC\))"));
    return r;
  }();
  ASSERT_FALSE(m.empty()) << answer;
  // Group 2 matches only in the fraction form. A denominator above 1 means a whole result is never
  // written as n/1.
  if (m[2].matched) {
    const std::int64_t n = std::stoll(m[2]), d = std::stoll(m[3]);
    EXPECT_EQ(std::gcd(n, d), 1);
    EXPECT_GT(d, 1);
  }
}

TEST_F(NumbersMathsTest, FractionExpressionsEqualTheirAnswers) {
  for (int type : {8, 9, 113, 129}) {
    ForEveryItem(type, [&](const std::string& given, const std::string& answer) {
      const Rational value = ValueOf(given);
      EXPECT_EQ(value, ValueOf(answer));
      ExpectReducedAnswer(answer);
      const auto shown = FractionsIn(given);
      // Types 9 and 129 keep both parts of the exact value small. Type 129 also shows exactly two
      // fractions: the first not whole, the second with a positive numerator.
      if (type == 9) {
        EXPECT_LT(std::llabs(value.Num()), 100);
        EXPECT_LT(value.Den(), 80);
      }
      if (type == 129) {
        EXPECT_LT(std::llabs(value.Num()), 200);
        EXPECT_LT(value.Den(), 100);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_FALSE(shown[0].IsInteger());
        EXPECT_GT(shown[1].Num(), 0);
      }
      if (type == 8) {
        // Type 8 never shows two fractions with the same denominator, and a two-fraction item
        // never sums to a whole number.
        for (size_t i = 0; i < shown.size(); ++i)
          for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_NE(shown[i].Den(), shown[j].Den());
        if (shown.size() == 2) {
          EXPECT_FALSE(value.IsInteger());
        }
      }
      // Type 113 shares one denominator across all its fractions. The reduced result keeps that
      // same denominator and is positive.
      if (type == 113) {
        for (const Rational& f : shown) EXPECT_EQ(f.Den(), shown[0].Den());
        EXPECT_EQ(value.Den(), shown[0].Den());
        EXPECT_GT(value.Num(), 0);
      }
    });
  }
}

TEST_F(NumbersMathsTest, PowerSumsEqualTheirAnswers) {
  for (int type : {131, 132, 133, 134}) {
    ForEveryItem(type, [&](const std::string& given, const std::string& answer) {
      const Rational value = ValueOf(given);
      EXPECT_EQ(value, ValueOf(answer));
      // Types 131 and 133 must give whole results; 132 and 134 must not.
      const bool whole = type == 131 || type == 133;
      EXPECT_EQ(value.IsInteger(), whole);
      // Every power shown is at most 625 and the first exponent is the smaller.
      static const std::regex kPower(R"((\d+)\)?(?:\^|#SPB\(L-)(\d))");
      std::vector<std::int64_t> exponents;
      for (auto it = std::sregex_iterator(given.begin(), given.end(), kPower); it != std::sregex_iterator(); ++it) {
        std::int64_t p = 1;
        for (int k = 0; k < std::stoi((*it)[2]); ++k) p *= std::stoll((*it)[1]);
        EXPECT_LE(p, 625);
        exponents.push_back(std::stoll((*it)[2]));
      }
      // Exactly two powers appear, the first with the smaller exponent.
      ASSERT_EQ(exponents.size(), 2u);
      EXPECT_LT(exponents[0], exponents[1]);
    });
  }
}

// Reads three consecutive groups starting at first as whole part, numerator and denominator. For
// example 2, 1, 3 gives 2 + 1/3 = 7/3.
Rational Mixed(const std::smatch& m, int first) {
  return Rational(std::stoll(m[first])) + Rational(std::stoll(m[first + 1]), std::stoll(m[first + 2]));
}

TEST_F(NumbersMathsTest, MixedNumbersConvertExactly) {
  static const std::regex kImproper(R"(#COC\((\d+)#N\)\((\d+)#COC\))");
  static const std::regex kMixed(R"((\d+)#COC\((\d+)#N\)\((\d+)#COC\))");
  for (int type : {111, 112}) {
    ForEveryItem(type, [&](const std::string& given, const std::string& answer) {
      // Type 111 turns an improper fraction into a mixed number and 112 does the reverse, so given
      // and answer swap roles.
      const std::string& improper = type == 111 ? given : answer;
      const std::string& mixed = type == 111 ? answer : given;
      std::smatch i, m;
      ASSERT_TRUE(std::regex_match(improper, i, kImproper));
      ASSERT_TRUE(std::regex_match(mixed, m, kMixed));
      const std::int64_t n = std::stoll(i[1]), d = std::stoll(i[2]);
      EXPECT_EQ(std::gcd(n, d), 1);
      EXPECT_GE(d, 2);
      EXPECT_EQ(Rational(n, d), Mixed(m, 1));
      // The mixed form has a proper fractional part and a whole part of at least 1, and the value
      // stays below 7.
      EXPECT_LT(std::stoll(m[2]), std::stoll(m[3]));
      EXPECT_GE(std::stoll(m[1]), 1);
      EXPECT_LT(Rational(n, d), Rational(7));
    });
  }
  // Type 141 adds two mixed numbers. Its answer shows the sum as an improper fraction and then as
  // a mixed number, and both must equal the exact sum.
  static const std::regex kTwoMixed(R"((\d+)#COC\((\d+)#N\)\((\d+)#COC\) \+ (\d+)#COC\((\d+)#N\)\((\d+)#COC\))");
  static const std::regex kAnswer(R"(#COC\((\d+)#N\)\((\d+)#COC\) = (\d+)#COC\((\d+)#N\)\((\d+)#COC\))");
  ForEveryItem(141, [&](const std::string& given, const std::string& answer) {
    std::smatch g, a;
    ASSERT_TRUE(std::regex_match(given, g, kTwoMixed));
    ASSERT_TRUE(std::regex_match(answer, a, kAnswer));
    const Rational sum = Mixed(g, 1) + Mixed(g, 4);
    EXPECT_EQ(sum, Rational(std::stoll(a[1]), std::stoll(a[2])));
    EXPECT_EQ(sum, Mixed(a, 3));
    EXPECT_LT(std::stoll(a[4]), std::stoll(a[5]));
  });
}

TEST_F(NumbersMathsTest, DecimalProductsAndDivisionsAreExact) {
  ForEveryItem(15, [&](const std::string& given, const std::string& answer) {
    EXPECT_EQ(ValueOf(given), ValueOf(answer));
    // Every number in the item is matched, whole ones included. So no factor, even a whole number
    // such as 10, ends in zero.
    static const std::regex kFactor(R"(\d+(?:&\.(\d+))?)");
    for (auto it = std::sregex_iterator(given.begin(), given.end(), kFactor); it != std::sregex_iterator(); ++it) {
      EXPECT_NE(it->str().back(), '0');          // never a trailing zero
      EXPECT_LE((*it)[1].length(), 3);           // at most three decimals
    }
  });
  // Type 2 shows the divisor before the division bar and the dividend under it. The quotient must
  // be exact, above 1, and the dividend at most six characters once the decimal mark is a single
  // dot.
  static const std::regex kBar(R"(([\d&.]+)  #CDI\(  ([\d&.]+)    #CDI\))");
  ForEveryItem(2, [&](const std::string& given, const std::string& answer) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(given, m, kBar));
    const Rational divisor = ValueOf(m[1]), dividend = ValueOf(m[2]), quotient = ValueOf(answer);
    EXPECT_EQ(quotient * divisor, dividend);
    EXPECT_LT(Rational(1), quotient);
    EXPECT_LE(txt::Len(txt::ReplaceAll(m[2].str(), "&.", ".")), 6u);
  });
  static const std::regex kWhole(R"((\d+) #CDI\(  (\d+)    #CDI\))");
  // Quotient and remainder may print their digits in groups separated by "_ "; Numbers rejoins
  // them.
  static const std::regex kQuotient(R"(&\+I q = ([\d_ ]+),  r = &-I([\d_ ]+))");
  ForEveryItem(1, [&](const std::string& given, const std::string& answer) {
    std::smatch m, a;
    ASSERT_TRUE(std::regex_match(given, m, kWhole));
    ASSERT_TRUE(std::regex_match(answer, a, kQuotient));
    const std::int64_t d = std::stoll(m[1]), D = std::stoll(m[2]);
    const std::int64_t q = Numbers(a[1])[0], r = Numbers(a[2])[0];
    // The division identity D = q·d + r with 0 ≤ r < d, and the quotient is at least 1.
    EXPECT_EQ(q * d + r, D);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, d);
    EXPECT_GE(q, 1);
  });
}

TEST_F(NumbersMathsTest, DivisionLayoutFollowsTheNotationLanguage) {
  // The notation language is shared state read by the generators. Under ESP the division uses the
  // #CDE layout and the heading is followed by a single break.
  Notation().LanguageCode = "ESP";
  const auto corner = Generate(2, 0, 4, 9);
  EXPECT_NE(corner.Statement.find("#CDE("), std::string::npos);
  EXPECT_EQ(corner.Statement.find(":&LF&LF"), std::string::npos);  // one break after the heading
  const auto whole = Generate(1, 0, 4, 9);
  std::smatch m;
  const std::string first = Entries(whole.Statement)[0].Text;
  // The whole-number division also switches to the #CDE layout under ESP.
  ASSERT_TRUE(std::regex_search(first, m, std::regex(R"((\d+)  #CDE\(  (\d+)    #CDE\))")));
  Notation().LanguageCode = "ENG";
  // Under ENG the heading of the same problem is followed by two breaks.
  EXPECT_NE(Generate(2, 0, 4, 9).Statement.find(":&LF&LF"), std::string::npos);
}

TEST_F(NumbersMathsTest, LcmAndGcdOfTheNumbersShown) {
  for (int type : {21, 120}) {
    ForEveryItem(type, [&](const std::string& given, const std::string& answer) {
      const auto numbers = Numbers(given);
      // Each item shows two or three distinct numbers from 10 to 900. Starting l and g at the
      // first number is harmless when the loop meets it again, since lcm(x, x) = gcd(x, x) = x.
      ASSERT_TRUE(numbers.size() == 2 || numbers.size() == 3);
      std::int64_t l = numbers[0], g = numbers[0];
      for (std::int64_t x : numbers) {
        EXPECT_GE(x, 10);
        EXPECT_LE(x, 900);
        l = std::lcm(l, x);
        g = std::gcd(g, x);
      }
      for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j) EXPECT_NE(numbers[i], numbers[j]);
      EXPECT_LE(l, 1200);
      // Type 120 asks for the least common multiple and type 21 for the greatest common divisor.
      // The answer is that single number.
      EXPECT_EQ(Numbers(answer), std::vector<std::int64_t>{type == 120 ? l : g});
    });
  }
}

TEST_F(NumbersMathsTest, PowersAsProductsHaveAsManyFactorsAsTheExponent) {
  ForEveryItem(60, [&](const std::string& given, const std::string& answer) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(given, m, std::regex(R"((\d+)\^(\d))")));
    // Splits the answer on the product dot markup. For 3^4 the answer must be four factors, each
    // "3".
    const auto factors = txt::Split(answer, "&+B &· &-B");
    EXPECT_EQ(factors.size(), std::stoul(m[2]));
    for (const std::string& f : factors) EXPECT_EQ(f, m[1].str());
  });
}

// The power base^(numerator/index) read from either notation.
struct RadicalPower {
  std::int64_t base, numerator, index;
};

TEST_F(NumbersMathsTest, RadicalsAndFractionalPowersAgree) {
  static const std::regex kPower(R"(#POT\((\d+)#PB\)\((\d+)/(\d+)#POT\))");
  static const std::regex kRoot(R"(#SQR\((?:(\d+)|#POT\((\d+)#PB\)\((\d+)#POT\))#SQR\))");
  static const std::regex kRadical(R"(#RAD\(#RI\((\d+)#RI\)(?:(\d+)|#POT\((\d+)#PB\)\((\d+)#POT\))#RAD\))");
  for (int type : {121, 122}) {
    ForEveryItem(type, [&](const std::string& given, const std::string& answer) {
      const std::string& power = type == 121 ? answer : given;
      const std::string& radical = type == 121 ? given : answer;
      std::smatch p, r;
      ASSERT_TRUE(std::regex_match(power, p, kPower));
      RadicalPower fromRadical{};
      if (std::regex_match(radical, r, kRoot)) {
        // A bare base under a square root means numerator 1. Otherwise the inner power gives the
        // numerator, and the index is 2.
        fromRadical = r[1].matched ? RadicalPower{std::stoll(r[1]), 1, 2}
                                   : RadicalPower{std::stoll(r[2]), std::stoll(r[3]), 2};
        // The inner power of a square root never carries exponent 1.
        EXPECT_FALSE(r[2].matched && std::stoll(r[3]) == 1);
      } else {
        ASSERT_TRUE(std::regex_match(radical, r, kRadical));
        const std::int64_t k = std::stoll(r[1]);
        EXPECT_NE(k, 2);  // a square root never carries an index
        fromRadical = r[2].matched ? RadicalPower{std::stoll(r[2]), 1, k} : RadicalPower{std::stoll(r[3]), std::stoll(r[4]), k};
      }
      const std::int64_t b = std::stoll(p[1]), m = std::stoll(p[2]), k = std::stoll(p[3]);
      EXPECT_EQ(fromRadical.base, b);
      EXPECT_EQ(fromRadical.numerator, m);
      EXPECT_EQ(fromRadical.index, k);
      // The exponent is a reduced proper fraction, its numerator differs from the base, and the
      // base is a prime below 20.
      EXPECT_EQ(std::gcd(m, k), 1);
      EXPECT_LT(m, k);
      EXPECT_NE(m, b);
      EXPECT_TRUE(b == 2 || b == 3 || b == 5 || b == 7 || b == 11 || b == 13 || b == 17 || b == 19);
    });
  }
}

// The exponents of the bases in a product text "#COC(num#N)(den#COC)" or a plain product.
std::map<std::string, std::int64_t> ProductExponents(const std::string& text) {
  // Numerator exponents are added and denominator exponents subtracted. Each term split on "·" is
  // either a power markup, which adds its exponent, or a bare base, which adds 1, and "1" adds
  // nothing. For example 2^3·5 over 3 gives {2: 3, 3: -1, 5: 1}.
  std::map<std::string, std::int64_t> e;
  std::string num = text, den;
  std::smatch m;
  if (std::regex_match(text, m, std::regex(R"(#COC\((.*)#N\)\((.*)#COC\))"))) num = m[1], den = m[2];
  const auto add = [&](const std::string& part, int sign) {
    if (part == "1") return;
    for (const std::string& term : txt::Split(part, "·")) {
      std::smatch t;
      if (std::regex_match(term, t, std::regex(R"(#POT\((.+)#PB\)\((\d+)#POT\))"))) e[t[1]] += sign * std::stoll(t[2]);
      else e[term] += sign;
    }
  };
  add(num, 1);
  if (!den.empty()) add(den, -1);
  return e;
}

TEST_F(NumbersMathsTest, FactorsIntoAndOutOfRadicalsKeepEveryExponent) {
  static const std::regex kRad(R"(#RAD\(#RI\((\d)#RI\)(.*)#RAD\)|#SQR\((.*)#SQR\))");
  const auto radical = [](const std::string& text, std::int64_t& index) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, kRad)) << text;
    index = m[1].matched ? std::stoll(m[1]) : 2;
    return ProductExponents(m[1].matched ? m[2].str() : m[3].str());
  };
  for (int type : {125, 126}) {
    ForEveryItem(type, [&](const std::string& given, const std::string& answer) {
      const std::string& whole = type == 126 ? given : answer;
      const std::string& reduced = type == 126 ? answer : given;
      // The reduced form is an outer product, then "·", then the radical. The cut is the first "·"
      // that opens a radical, with #RAD searched before #SQR.
      const size_t cut = reduced.find("·#RAD(") != std::string::npos ? reduced.find("·#RAD(") : reduced.find("·#SQR(");
      ASSERT_NE(cut, std::string::npos);
      std::int64_t n = 0, n2 = 0;
      const auto full = radical(whole, n);
      // "·" takes more than one byte in the source encoding, so its size is skipped rather than 1.
      const auto inner = radical(reduced.substr(cut + std::string("·").size()), n2);
      const auto outer = ProductExponents(reduced.substr(0, cut));
      EXPECT_EQ(n, n2);
      std::map<std::string, std::int64_t> expected;
      // A factor moved under a radical of index n has its exponent multiplied by n. For example
      // 2·√3 must equal √(2^2·3), expected {2: 2, 3: 1}.
      for (const auto& [base, b] : outer) expected[base] += n * b;
      for (const auto& [base, a] : inner) expected[base] += a;
      // Drops bases whose exponents cancel, so the comparison with the whole radical ignores them.
      std::erase_if(expected, [](const auto& kv) { return kv.second == 0; });
      EXPECT_EQ(full, expected);
      if (type == 126) {
        for (const auto& [base, a] : inner) {
          // For type 126, each inner exponent is below the index in size. A base found both
          // outside and inside has exponents of the same sign.
          EXPECT_LT(std::llabs(a), n);  // nothing more can come out
          if (outer.count(base)) { EXPECT_GT(a * outer.at(base), 0); }
        }
      }
    });
  }
}

// A polynomial in x with whole coefficients, by power.
using Poly = std::map<int, std::int64_t>;

// The italic x markup becomes x, and all spaces are removed before terms are read as sign, digits
// and optional x^d. A missing coefficient counts as 1, and exponents have one digit. For example
// "-x^2+2x+4" gives {2: -1, 1: 2, 0: 4}.
Poly ReadPolynomial(const std::string& markup) {
  std::string s = txt::ReplaceAll(txt::ReplaceAll(markup, "&+Ix&-I", "x"), "& ", " ");
  s = txt::ReplaceAll(s, " ", "");
  Poly p;
  static const std::regex kTerm(R"(([+-]?)(\d*)(x(?:\^(\d))?)?)");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kTerm); it != std::sregex_iterator(); ++it) {
    const auto& t = *it;
    // The term pattern can match an empty string between terms; those matches are skipped.
    if (t.length() == 0) continue;
    const std::int64_t c = (t[2].length() ? std::stoll(t[2]) : 1) * (t[1] == "-" ? -1 : 1);
    const int power = t[3].matched ? (t[4].matched ? std::stoi(t[4]) : 1) : 0;
    p[power] += c;
  }
  // Zero coefficients are removed so two equal polynomials compare equal as maps.
  std::erase_if(p, [](const auto& kv) { return kv.second == 0; });
  return p;
}

// Each pair of terms adds its product at the sum of the powers. Zero sums are removed, as in
// ReadPolynomial.
Poly Times(const Poly& a, const Poly& b) {
  Poly r;
  for (const auto& [i, x] : a)
    for (const auto& [j, y] : b) r[i + j] += x * y;
  std::erase_if(r, [](const auto& kv) { return kv.second == 0; });
  return r;
}

TEST_F(NumbersMathsTest, NotableIdentitiesExpandToTheGivenPolynomial) {
  static const std::regex kSquare(R"(\(_ (.*)_ \)\^2)");
  static const std::regex kProduct(R"(\(_ (.*)_ \) · \(_ (.*)_ \))");
  for (int type : {86, 130}) {
    ForEveryItem(type, [&](const std::string& given, const std::string& answer) {
      // Type 86 factors an expanded polynomial and type 130 expands a square or a product of two
      // binomials, so given and answer swap roles.
      const std::string& expanded = type == 86 ? given : answer;
      const std::string& factored = type == 86 ? answer : given;
      std::smatch m;
      Poly product;
      if (std::regex_match(factored, m, kSquare)) {
        const Poly f = ReadPolynomial(m[1]);
        product = Times(f, f);
      } else {
        ASSERT_TRUE(std::regex_match(factored, m, kProduct));
        product = Times(ReadPolynomial(m[1]), ReadPolynomial(m[2]));
      }
      const Poly e = ReadPolynomial(expanded);
      EXPECT_EQ(e, product);
      // The highest power is the last map key, and the expanded polynomial's degree is at most 8.
      EXPECT_LE(e.rbegin()->first, 8);
    });
  }
}

}  // namespace
