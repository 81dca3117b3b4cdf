// The older word problems, probabilities, normal distribution, integrals and
// polynomial conditions checked from their printed texts by other means:
// answers put back into the statement's numbers, probabilities by counting
// outcomes, Φ from the error function, derivatives by difference quotients.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"

namespace {

class EarlierMathsWordsMathsTest : public gen_test::GeneratorsTest {};

// The numbers of a text in order ("&." read as a decimal point; "-" kept
// only right before a digit and not after a letter).
std::vector<double> Numbers(const std::string& markup) {
  // "&." is the markup's decimal point, so "14&.25" becomes 14.25.
  std::string text = std::regex_replace(markup, std::regex("&\\."), ".");
  // Markup that carries digits of its own is blanked: the "&SP=10:" spacing, the exponents ^2 and
  // ^3, and the stacked-fraction markers, which leave "#COC(3#N)(4#COC)" as the two numbers 3 and
  // 4. "&SM" before amounts is blanked too, so "&SM14" reads as 14.
  text = std::regex_replace(text, std::regex("&SP=\\d+:|&SM|\\^2|\\^3|_ |#COC\\(|#N\\)\\(|#COC\\)"), " ");
  // The character before a number must not be a letter or digit, so digits glued to a word are
  // skipped. In "a-3" the minus becomes that preceding character, giving 3, while " -3" gives −3.
  static const std::regex kNumber(R"((^|[^A-Za-z0-9])(-?\d+(?:\.\d+)?))");
  std::vector<double> v;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber); it != std::sregex_iterator(); ++it)
    v.push_back(std::stod((*it)[2]));
  return v;
}

// Spelled-out counts as the statements print them; Word looks them up.
const std::map<std::string, int> kWords = {{"one", 1},   {"two", 2},   {"three", 3}, {"four", 4},
                                           {"five", 5},  {"six", 6},   {"seven", 7}, {"eight", 8},
                                           {"nine", 9},  {"ten", 10},  {"eleven", 11}};
// Denominators of spelled fractions, keyed by their ordinal word.
const std::map<std::string, int> kFractionWords = {{"half", 2},  {"third", 3},   {"fourth", 4}, {"fifth", 5},
                                                   {"sixth", 6}, {"seventh", 7}, {"eighth", 8}, {"ninth", 9},
                                                   {"tenth", 10}};

// The stacked fractions of a solution, reduced as printed, or whole numbers.
struct Printed {
  // A whole-number answer is kept with denominator 1.
  long long Numerator, Denominator;
};
std::vector<Printed> Fractions(const std::string& solution) {
  // An answer follows a label's closing ")&-B ". It is either a stacked fraction (groups 1 and 2)
  // or a whole number (group 3).
  static const std::regex kAnswer(R"(\)&-B (?:#COC\((\d+)#N\)\((\d+)#COC\)|(\d+)))");
  std::vector<Printed> v;
  for (auto it = std::sregex_iterator(solution.begin(), solution.end(), kAnswer); it != std::sregex_iterator(); ++it)
    v.push_back((*it)[1].matched ? Printed{std::stoll((*it)[1]), std::stoll((*it)[2])} : Printed{std::stoll((*it)[3]), 1});
  return v;
}

// Reduces the counted fraction by the gcd and compares both parts, so the printed answer must be
// in lowest terms: 18 of 36 must read 1/2.
void ExpectFraction(const Printed& shown, long long favourable, long long total, const std::string& where) {
  const long long g = std::gcd(favourable, total);
  EXPECT_EQ(shown.Numerator, favourable / g) << where;
  EXPECT_EQ(shown.Denominator, total / g) << where;
}

// The question texts of a statement's lettered lines.
std::vector<std::string> Questions(const std::string& statement) {
  // The match is lazy up to the first "&LF", giving one question per lettered line.
  static const std::regex kLine(R"(&SP=5:&\+B[a-z]\)&-B (.*?)&LF)");
  std::vector<std::string> v;
  for (auto it = std::sregex_iterator(statement.begin(), statement.end(), kLine); it != std::sregex_iterator(); ++it)
    v.push_back((*it)[1]);
  return v;
}

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Only primes up to 11 are needed, since one die shows at most 6 and two dice sum to at most 12.
bool IsPrime(int n) { return n == 2 || n == 3 || n == 5 || n == 7 || n == 11; }

TEST_F(EarlierMathsWordsMathsTest, CoinAndDiceAnswersCountTheOutcomes) {
  for (int variant = 0; variant < 4; ++variant)
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const auto coins = gen_test::Generate("ANEU_MATE_PES", 15, variant, 1, seed);
      // Even variants toss two coins; odd ones toss three.
      const int n = variant % 2 == 0 ? 2 : 3;
      const auto qs = Questions(coins.Statement);
      const auto as = Fractions(coins.Solution);
      ASSERT_EQ(qs.size(), as.size()) << coins.Statement;
      EXPECT_TRUE(qs.size() == 3 || qs.size() == 4);
      for (size_t i = 0; i < qs.size(); ++i) {
        // The wording of each question picks a predicate on the number of heads. An unknown
        // wording leaves it empty, and the ASSERT stops the test.
        std::function<bool(int)> event;
        const std::string& q = qs[i];
        if (Has(q, "no heads")) event = [](int h) { return h == 0; };
        else if (Has(q, "one head only")) event = [](int h) { return h == 1; };
        else if (Has(q, "two heads")) event = [](int h) { return h == 2; };
        else if (Has(q, "three heads")) event = [](int h) { return h == 3; };
        else if (Has(q, "at least one")) event = [](int h) { return h >= 1; };
        else if (Has(q, "at least two")) event = [](int h) { return h >= 2; };
        ASSERT_TRUE(event) << q;
        int favourable = 0;
        // Each of the 2^n bitmasks is one ordered outcome, and its set bits are the heads. For
        // three coins and "at least two", the masks with two or three bits are 4 of 8, so 1/2.
        for (int outcome = 0; outcome < (1 << n); ++outcome)
          favourable += event(__builtin_popcount(static_cast<unsigned>(outcome)));
        ExpectFraction(as[i], favourable, 1 << n, q);
      }

      const auto dice = gen_test::Generate("ANEU_MATE_PES", 16, variant, 1, seed);
      const auto dq = Questions(dice.Statement);
      const auto da = Fractions(dice.Solution);
      ASSERT_EQ(dq.size(), da.size()) << dice.Statement;
      for (size_t i = 0; i < dq.size(); ++i) {
        static const std::regex kEvent(R"(Find the probability that (.*)\.)");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(dq[i], m, kEvent)) << dq[i];
        const std::string e = m[1];
        // k[0] is the face or threshold that the event names.
        const std::vector<double> k = Numbers(e);
        std::function<bool(int)> event;
        // Order matters where one phrase contains another: "not multiple of three" is tested
        // before "multiple of three", and "prime or even" and "prime or odd" before "prime".
        if (Has(e, "shows a")) event = [&](int v) { return v == k[0]; };
        else if (Has(e, "an even number") ) event = [](int v) { return v % 2 == 0; };
        else if (Has(e, "is an odd number") || Has(e, "an odd number is")) event = [](int v) { return v % 2 == 1; };
        else if (Has(e, "not multiple of three")) event = [](int v) { return v % 3 != 0; };
        else if (Has(e, "multiple of three")) event = [](int v) { return v % 3 == 0; };
        else if (Has(e, "multiple of four")) event = [](int v) { return v % 4 == 0; };
        else if (Has(e, "prime or even")) event = [](int v) { return IsPrime(v) || v % 2 == 0; };
        else if (Has(e, "prime or odd")) event = [](int v) { return IsPrime(v) || v % 2 == 1; };
        else if (Has(e, "prime")) event = [](int v) { return IsPrime(v); };
        else if (Has(e, "less than")) event = [&](int v) { return v < k[0]; };
        else if (Has(e, "greater than")) event = [&](int v) { return v > k[0]; };
        else if (Has(e, "at least")) event = [&](int v) { return v >= k[0]; };
        else if (Has(e, "equal to")) event = [&](int v) { return v == k[0]; };
        ASSERT_TRUE(event) << e;
        int favourable = 0, total = 0;
        // Even variants roll one die (6 outcomes). Odd ones roll two dice whose sum is judged over
        // 36 ordered pairs; a sum of 7 comes from 6 of them, so 1/6.
        if (variant % 2 == 0)
          for (int d = 1; d <= 6; ++d) favourable += event(d), ++total;
        else
          for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) favourable += event(d1 + d2), ++total;
        ExpectFraction(da[i], favourable, total, e);
      }
    }
}

TEST_F(EarlierMathsWordsMathsTest, MarbleAnswersCountOrderedDraws) {
  // Three counts, each followed by a one-word colour name.
  static const std::regex kContents(R"(contains (\d+) (\w+) marbles, (\d+) (\w+) marbles, and (\d+) (\w+) marbles)");
  for (int variant = 0; variant < 4; ++variant)
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", 17, variant, 1, seed);
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Statement, m, kContents)) << p.Statement;
      std::map<std::string, int> count;
      std::vector<int> colourOf;  // one entry per marble
      for (int c = 0; c < 3; ++c) {
        // The counts are keyed by colour name, so the size check below catches a colour named
        // twice.
        count[m[2 + 2 * c]] = std::stoi(m[1 + 2 * c]);
        for (int k = 0; k < std::stoi(m[1 + 2 * c]); ++k) colourOf.push_back(c);
      }
      ASSERT_EQ(count.size(), 3u);
      const std::vector<std::string> names = {m[2], m[4], m[6]};
      // Variant 0 draws one marble, variant 3 draws three, and the others draw two. Only variant 1
      // puts the marble back.
      const int draws = variant == 0 ? 1 : variant == 3 ? 3 : 2;
      const bool replaced = variant == 1;
      const auto qs = Questions(p.Statement);
      const auto as = Fractions(p.Solution);
      ASSERT_EQ(qs.size(), as.size());
      for (size_t i = 0; i < qs.size(); ++i) {
        const std::string& q = qs[i];
        // Colours named in the question, by their place in the contents.
        std::vector<int> named;
        // Word boundaries keep one colour name from matching inside a longer word.
        for (int c = 0; c < 3; ++c)
          if (std::regex_search(q, std::regex("\\b" + names[c] + "\\b"))) named.push_back(c);
        std::function<bool(const std::vector<int>&)> event;
        // "either" asks whether the first draw is one of two named colours; "would be" asks
        // whether it is the first named colour.
        if (Has(q, " either")) event = [&](const std::vector<int>& d) { return d[0] == named[0] || d[0] == named[1]; };
        else if (Has(q, "would be")) event = [&](const std::vector<int>& d) { return d[0] == named[0]; };
        else if (Has(q, "neither") || Has(q, "not selecting") || Has(q, "that no "))
          event = [&](const std::vector<int>& d) {
            for (int x : d)
              for (int c : named) if (x == c) return false;
            return true;
          };
        else if (Has(q, "will be ") && Has(q, "all ")) event = [&](const std::vector<int>& d) {
            for (int x : d) if (x != named[0]) return false;
            return true;
          };
        else if (Has(q, "one of each")) event = [](const std::vector<int>& d) {
            return d[0] != d[1] && d[0] != d[2] && d[1] != d[2];
          };
        ASSERT_TRUE(event) << q;
        const int total = static_cast<int>(colourOf.size());
        long long favourable = 0, all = 0;
        std::vector<int> pick(draws);
        // Enumerates ordered draws of individual marbles, so marbles of one colour still count
        // separately. Without replacement, a marble already used is skipped; with replacement, the
        // flags are set but never read. For 2 red, 3 blue and 5 green with two draws without
        // replacement, there are 10·9 = 90 draws, of which 2·1 = 2 are both red: 1/45.
        std::function<void(int, std::vector<bool>&)> go = [&](int k, std::vector<bool>& used) {
          if (k == draws) {
            std::vector<int> colours;
            for (int x : pick) colours.push_back(colourOf[x]);
            favourable += event(colours), ++all;
            return;
          }
          for (int x = 0; x < total; ++x) {
            if (!replaced && used[x]) continue;
            used[x] = true, pick[k] = x;
            go(k + 1, used);
            // Clears the flag on the way back, so later branches can use the marble again.
            used[x] = false;
          }
        };
        std::vector<bool> used(total);
        go(0, used);
        ExpectFraction(as[i], favourable, all, q);
      }
    }
}

struct Card {
  int Rank;  // 1 ace ... 11 jack, 12 queen, 13 king
  std::string Suit;
  // Diamonds and hearts are red; every other suit is black.
  std::string Colour() const { return Suit == "diamond" || Suit == "heart" ? "red" : "black"; }
};

// Whether a card fits a description such as "a red king", "the 7 of clubs", "a face (J, Q, K)".
bool Names(const std::string& text, const std::string& word) {
  // Matches a whole word, singular or plural, so "spades" names "spade" and a name never matches
  // inside another word.
  return std::regex_search(text, std::regex("\\b" + word + "s?\\b"));
}

// Each colour, suit, "face", named rank or number in the text must agree with the card. Anything
// the text does not name leaves the card free, so "a heart" fits all 13 hearts.
bool Fits(const Card& c, const std::string& text) {
  static const std::map<std::string, int> kRanks = {{"ace", 1}, {"jack", 11}, {"queen", 12}, {"king", 13}};
  for (const char* colour : {"red", "black"})
    if (Names(text, colour) && c.Colour() != colour) return false;
  for (const char* suit : {"diamond", "club", "heart", "spade"})
    if (Names(text, suit) && c.Suit != suit) return false;
  // Face cards are ranks 11 to 13.
  if (Names(text, "face") && c.Rank < 11) return false;
  for (const auto& [name, rank] : kRanks)
    if (Names(text, name) && c.Rank != rank) return false;
  const std::vector<double> n = Numbers(text);
  // The first number in the text is the rank, so "the 7 of clubs" fits only the 7 of clubs.
  if (!n.empty() && c.Rank != n[0]) return false;
  return true;
}

TEST_F(EarlierMathsWordsMathsTest, CardAnswersCountTheDeck) {
  std::vector<Card> deck;
  // 52 cards, one for each suit and rank.
  for (const char* suit : {"diamond", "club", "heart", "spade"})
    for (int r = 1; r <= 13; ++r) deck.push_back({r, suit});
  for (int variant = 0; variant < 3; ++variant)
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", 18, variant, 1, seed);
      // find == 0 requires the statement to open with this sentence.
      EXPECT_EQ(p.Statement.find("A standard deck of cards has a total of 52 cards, consisting of 4 suits (diamonds, "
                                 "clubs, hearts, and spades)"),
                0u);
      const auto qs = Questions(p.Statement);
      const auto as = Fractions(p.Solution);
      ASSERT_EQ(qs.size(), as.size());
      for (size_t i = 0; i < qs.size(); ++i) {
        const std::string& q = qs[i];
        long long favourable = 0, all = 0;
        if (variant == 0) {
          // "... getting a king or a heart." / "... the card is the ace of spades?"
          static const std::regex kWhat(R"(.*(?:getting|will be|card is) (.*)[.?])");
          std::smatch m;
          ASSERT_TRUE(std::regex_match(q, m, kWhat)) << q;
          const std::string what = m[1];
          // " or a " joins two descriptions, which are counted as their union. A king or a heart
          // is 4 + 13 − 1 = 16 of 52, so 4/13. The 6 below is the length of " or a ".
          const auto bar = what.find(" or a ");
          for (const Card& c : deck)
            favourable += bar == std::string::npos ? Fits(c, what)
                                                   : Fits(c, what.substr(0, bar)) || Fits(c, what.substr(bar + 6)),
                ++all;
        } else {
          std::string first = q, second = q;
          // "Both cards are " is 15 characters long. The same description then holds for both
          // draws.
          if (Has(q, "Both cards are ")) {
            first = second = q.substr(15);
          } else {
            // The split phrase is 23 characters long. The first part keeps the question's opening
            // words ahead of the first card's description.
            const auto on = q.find(" on the first draw and ");
            first = q.substr(0, on), second = q.substr(on + 23);
          }
          std::vector<bool> firstFits, secondFits;
          for (const Card& c : deck) firstFits.push_back(Fits(c, first)), secondFits.push_back(Fits(c, second));
          // Counts ordered pairs of cards. Variant 2 skips drawing the same card twice, while
          // variant 1 allows it. Two aces in variant 2 are 4·3 of 52·51 pairs, which reduces to
          // 1/221.
          for (size_t x = 0; x < deck.size(); ++x)
            for (size_t y = 0; y < deck.size(); ++y) {
              if (variant == 2 && x == y) continue;
              favourable += firstFits[x] && secondFits[y], ++all;
            }
        }
        ExpectFraction(as[i], favourable, all, q);
      }
    }
}

// The first letter is lowered, so a number word opening a sentence, such as "Five", is found. at()
// throws for any word not in the table.
int Word(const std::string& w) {
  std::string lower = w;
  lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
  return kWords.at(lower);
}

TEST_F(EarlierMathsWordsMathsTest, LinearWordProblemsPutBack) {
  for (int variant = 0; variant < 24; ++variant)
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_ECU", 15, variant, 1, seed);
      const std::string where = p.Statement + " | " + p.Solution;
      const std::vector<double> s = Numbers(p.Statement), a = Numbers(p.Solution);
      std::smatch m;
      // Every fourth variant is the ratio-groups problem: three answers summing to the total, each
      // a multiple of the one before by two different factors, such as 18, 54, 108 with factors 3
      // and 2.
      if (variant % 4 == 0) {
        ASSERT_EQ(a.size(), 3u) << where;
        // The total is the statement's last number when it closes with "if the total is", and
        // otherwise its first.
        EXPECT_EQ(a[0] + a[1] + a[2], Has(p.Statement, "if the total is") ? s.back() : s.front()) << where;
        EXPECT_EQ(std::fmod(a[1], a[0]), 0) << where;
        EXPECT_EQ(std::fmod(a[2], a[1]), 0) << where;
        EXPECT_NE(a[1] / a[0], a[2] / a[1]) << where;
      } else if (variant % 2 == 0) {
        // The remaining even variants are the age problem.
        ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"(In (\d+) more years .* will be (twice|three times|four times) \w+ present age (increased|decreased) by (\d+) years)"))) << where;
        const double n = std::stod(m[1]), k = m[2] == "twice" ? 2 : m[2] == "three times" ? 3 : 4;
        const double d = (m[3] == "increased" ? 1 : -1) * std::stod(m[4]);
        // The present age x after n years equals k·x changed by d: 30 + 10 = 2·30 − 20.
        EXPECT_EQ(a[0] + n, k * a[0] + d) << where;
        EXPECT_GE(std::abs(d), 2) << where;
      } else {
        const int count = Has(p.Statement, "three consecutive") ? 3 : 2;
        const int step = Has(p.Statement, "even") || Has(p.Statement, "odd") ? 2 : 1;
        ASSERT_EQ(static_cast<int>(a.size()), count) << where;
        double sum = 0;
        for (int i = 0; i < count; ++i) {
          sum += a[i];
          if (i) { EXPECT_EQ(a[i] - a[i - 1], step) << where; }
          if (Has(p.Statement, "odd")) { EXPECT_EQ(std::fmod(a[i], 2), 1) << where; }
          if (Has(p.Statement, "even")) { EXPECT_EQ(std::fmod(a[i], 2), 0) << where; }
        }
        // The sum must be the statement's first number.
        EXPECT_EQ(sum, s[0]) << where;
      }
    }
}

// p/q from "a third" or "the two-fifths" / "three-halfs".
double FractionValue(const std::string& numerator, const std::string& denominator) {
  // An empty numerator means a unit fraction: "a third" gives 1/3, "two-fifths" 2/5 and
  // "three-halfs" 3/2.
  return numerator.empty() ? 1.0 / kFractionWords.at(denominator) : 1.0 * Word(numerator) / kFractionWords.at(denominator);
}

TEST_F(EarlierMathsWordsMathsTest, FractionWordProblemsPutBack) {
  // Matches either "a third are children" (groups 1 and 4) or "the two-fifths are women" (groups
  // 2, 3 and 4). Group 4 names the group.
  static const std::regex kPhrase(R"((?:\ba (\w+)|the (\w+)-(\w+)s) are (\w+))");
  for (int variant = 0; variant < 26; ++variant)
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_ECU", 59, variant, 1, seed);
      const std::string where = p.Statement + " | " + p.Solution;
      const std::vector<double> s = Numbers(p.Statement), a = Numbers(p.Solution);
      std::smatch m;
      switch (variant % 7) {
        case 0:
        case 2:
        case 4: {
          ASSERT_EQ(a.size(), 2u) << where;
          // The whole is the two answered groups plus the remaining count, which is the
          // statement's first number: 20 + 24 + 16 = 60.
          const double total = a[0] + a[1] + s[0];
          std::map<std::string, double> part;
          for (auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kPhrase);
               it != std::sregex_iterator(); ++it)
            part[(*it)[4]] = (*it)[1].matched ? FractionValue("", (*it)[1]) : FractionValue((*it)[2], (*it)[3]);
          ASSERT_EQ(part.size(), 2u) << where;
          static const std::regex kCount(R"((\d+) (\w+))");
          // Skips "&SP=10:", seven characters, so its 10 is not read as a count.
          std::string sol = p.Solution.substr(7);
          for (auto it = std::sregex_iterator(sol.begin(), sol.end(), kCount); it != std::sregex_iterator(); ++it)
            EXPECT_NEAR(std::stod((*it)[1]), part.at((*it)[2]) * total, 1e-9) << where;
          EXPECT_GE(s[0], 1) << where;
          break;
        }
        case 1:
        case 5: {
          ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"((?:\ba (\w+)|the (\w+)-(\w+)s) and (\d+) )"))) << where;
          const double taken = m[1].matched ? FractionValue("", m[1]) : FractionValue(m[2], m[3]);
          // What is left after the fraction is taken away: 60·(1 − 2/5) = 36.
          EXPECT_NEAR(a[0] * (1 - taken), std::stod(m[4]), 1e-9) << where;
          break;
        }
        default: {
          ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"((\w+)-(\w+)s of)"))) << where;
          const double ratio = FractionValue(m[1], m[2]);
          const double n = s[0], x = a[0];
          // Variant 3 modulo 7 looks ahead n years (x + n = r·x: 20 + 10 = 3/2·20). Variant 6
          // looks back (x − n = r·x: 36 − 12 = 2/3·36).
          EXPECT_NEAR(variant % 7 == 3 ? x + n : x - n, ratio * x, 1e-9) << where;
          break;
        }
      }
    }
}

TEST_F(EarlierMathsWordsMathsTest, SystemWordProblemsSatisfyBothEquations) {
  for (int variant = 0; variant < 16; ++variant)
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_ECU", 23, variant, 1, seed);
      const std::string where = p.Statement + " | " + p.Solution;
      const std::vector<double> s = Numbers(p.Statement), a = Numbers(p.Solution);
      ASSERT_EQ(a.size(), 2u) << where;
      const double x = a[0], y = a[1];
      // The statement's first two numbers are the two totals, in either order.
      const auto pair = [&](double u, double v) {
        EXPECT_TRUE((s[0] == u && s[1] == v) || (s[0] == v && s[1] == u)) << where;
      };
      // Each case rebuilds the statement's numbers from the answers x and y, in the places where
      // that variant prints them.
      switch (variant % 8) {
        case 0:
        // Heads and legs: 12 and 20 give 32 and 88.
        case 1: pair(x + y, 4 * x + 2 * y); break;
        case 2: pair(x + y, y - x); break;
        case 3: EXPECT_EQ(s[0], x * s[1] + y * s[2]) << where;
          EXPECT_EQ(s[3], x + y) << where; break;
        case 4: EXPECT_EQ(s[0], 2 * x + 3 * y) << where;
          EXPECT_EQ(s[1], x + y) << where; break;
        case 5: EXPECT_EQ(s[0], x + y) << where;
          EXPECT_EQ(s[3], x * s[1] + y * s[2]) << where; break;
        case 6: {
          std::smatch m;
          ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"(You order (\w+) .*? and (\w+) .*? and your bill .*? for (\w+) .*? and (\w+) [\w ]+\. How)"))) << where;
          // In cents: the first dish named costs x, the second y.
          const long long c2 = std::llround(100 * x), c1 = std::llround(100 * y);
          EXPECT_EQ(std::llround(100 * s[0]), Word(m[1]) * c2 + Word(m[2]) * c1) << where;
          EXPECT_EQ(std::llround(100 * s[1]), Word(m[3]) * c2 + Word(m[4]) * c1) << where;
          static const std::regex kAmount(R"(&SM\d+&\.(\d*))");
          // Every amount printed with a "&." decimal part must have exactly two digits after it,
          // in both texts.
          for (const std::string* t : {&p.Statement, &p.Solution})
            for (auto it = std::sregex_iterator(t->begin(), t->end(), kAmount);
                 it != std::sregex_iterator(); ++it)
              EXPECT_EQ((*it)[1].length(), 2) << where;
          break;
        }
        default: {
          std::smatch m;
          ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"((\w+) years ago, \w+ was (twice|\w+ times))"))) << where;
          // "twice" is 2. Otherwise the word before " times" is looked up, so "three times" gives
          // 3.
          const double n = Word(m[1]), k = m[2] == "twice" ? 2 : Word(m[2].str().substr(0, m[2].str().find(' ')));
          EXPECT_EQ(s[0], x + y) << where;
          // Both ages n years back keep the ratio: 35 − 5 = 3·(15 − 5).
          EXPECT_EQ(x - n, k * (y - n)) << where;
          break;
        }
      }
    }
}

TEST_F(EarlierMathsWordsMathsTest, FunctionsFromTheirDerivativesFitTheStatement) {
  static const std::regex kPoint(R"(point \((-?\d+),& (-?\d+)\))");
  // Type 11 prints a first derivative and type 12 a second, with 20 and 12 variants.
  for (int type : {11, 12})
    for (int variant = 0; variant < (type == 11 ? 20 : 12); ++variant)
      for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const auto p = gen_test::Generate("ANEU_MATE_INT", type, variant, 1, seed);
        const std::string where = p.Statement + " | " + p.Solution;
        // Drops the fixed 23-character opening of the solution and its last four characters,
        // leaving the printed expression of f.
        const std::string fText = p.Solution.substr(23, p.Solution.size() - 23 - 4);
        const auto f = [&](double x) { return gen_test::RealValueOf(fText, {{'x', x}}); };
        std::smatch m;
        ASSERT_TRUE(std::regex_search(p.Statement, m, kPoint)) << where;
        const double x0 = std::stod(m[1]), y0 = std::stod(m[2]);
        ASSERT_TRUE(f(x0).has_value()) << where;
        // The function must pass through the point that the statement names.
        EXPECT_NEAR(f(x0).value(), y0, 1e-9) << where;
        // The printed derivative against difference quotients of f near the point.
        const std::string mark = type == 11 ? "&+If_ '_ &+I(x)&-I = " : "&+If_ ''_ &+I(x)&-I = ";
        const auto from = p.Statement.find(mark) + mark.size();
        // The derivative's text ends at the first of these endings, whichever one the wording
        // uses.
        static const std::regex kEnd(R"(\.  |,  |  of a function| of a function| is the derivative)");
        std::smatch e;
        const std::string rest = p.Statement.substr(from);
        ASSERT_TRUE(std::regex_search(rest, e, kEnd)) << where;
        // "^ " is a superscript blank, a spacer only.
        const std::string dText =
            std::regex_replace(rest.substr(0, static_cast<size_t>(e.position())), std::regex(R"(\^ )"), "");
        // The derivative is compared at x0 + 0.37, away from the given point, so a function that
        // agrees only at x0 still fails.
        const double h = 1e-3, at = x0 + 0.37;
        const auto d = gen_test::RealValueOf(dText, {{'x', at}});
        ASSERT_TRUE(d.has_value()) << dText;
        // Central differences err by about h² = 1e-6 times the higher derivatives. The second
        // difference also divides rounding error by h², hence the looser 1e-2 tolerance.
        const double numeric = type == 11 ? (f(at + h).value() - f(at - h).value()) / (2 * h)
                                          : (f(at + h).value() - 2 * f(at).value() + f(at - h).value()) / (h * h);
        EXPECT_NEAR(numeric, d.value(), type == 11 ? 1e-4 : 1e-2) << where;
      }
}

// Φ from the error function of the library.
double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

TEST_F(EarlierMathsWordsMathsTest, NormalPercentagesAndValues) {
  for (int variant = 0; variant < 7; ++variant)
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", 4, variant, 1, seed);
      const std::string where = p.Statement + " | " + p.Solution;
      const std::vector<double> s = Numbers(p.Statement), a = Numbers(p.Solution);
      // The mode is variant + 1, matching what NormalMode gives for a single problem.
      const int mode = variant + 1;
      // μ and σ come first, then n (sample modes), then the values asked about.
      const double mu = s[0], sigma = s[1];
      const double n = mode >= 5 ? s[2] : 1;
      // The spread of a sample mean: σ = 30 with n = 36 gives 5.
      const double se = sigma / std::sqrt(n);
      const size_t v = mode >= 5 ? 3 : 2;
      // The percentage of values below x.
      const auto P = [&](double x) { return 100 * Phi((x - mu) / se); };
      switch (mode) {
        case 1:
          EXPECT_NEAR(a[0], P(s[2]), 0.01) << where;
          EXPECT_NEAR(a[1], 100 - P(s[3]), 0.01) << where;
          // A difference of two rounded percentages gets slightly more room than 0.01.
          EXPECT_NEAR(a[2], P(s[5]) - P(s[4]), 0.011) << where;
          break;
        case 2:
        case 3: {
          // Mode 2 prints the lower probability itself. Mode 3 prints the upper one, so its
          // complement is taken.
          const double below = mode == 2 ? s[3] : 100 - s[3];
          EXPECT_NEAR(a[0], mode == 2 ? 100 - P(s[2]) : P(s[2]), 0.01) << where;
          // The printed value has that lower probability, to its two decimals.
          EXPECT_NEAR(Phi((a[1] - mu) / sigma), below / 100, 0.004 / sigma + 1e-5) << where;
          break;
        }
        case 6:
          // Mode 6 asks below the first value and between the next two. The other modes ask above
          // and between.
          EXPECT_NEAR(a[0], P(s[v]), 0.01) << where;
          EXPECT_NEAR(a[1], P(s[v + 2]) - P(s[v + 1]), 0.011) << where;
          break;
        default:
          EXPECT_NEAR(a[0], 100 - P(s[v]), 0.01) << where;
          EXPECT_NEAR(a[1], P(s[v + 2]) - P(s[v + 1]), 0.011) << where;
          break;
      }
    }
}

TEST_F(EarlierMathsWordsMathsTest, AreaWithTheParameterIntegratesToTheStatedArea) {
  for (int variant = 0; variant < 2; ++variant)
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      const auto pr = gen_test::Generate("ANEU_MATE_INT", 10, variant, 1, seed);
      // The area follows the last "is  " of the statement and ends at a double space. A closing
      // period is dropped, so "is  36.  Find" gives 36.
      const std::string areaText = pr.Statement.substr(pr.Statement.rfind("is  ") + 4);
      std::string shown = areaText.substr(0, areaText.find("  "));
      if (shown.back() == '.') shown.pop_back();
      const double area = gen_test::ValueOf(shown).ToDouble();
      // The parameter sits between " = " and ".&LF" of the solution, possibly as a stacked
      // fraction such as 3/2.
      const double p = gen_test::ValueOf(pr.Solution.substr(pr.Solution.find(" = ") + 3,
                                                            pr.Solution.find(".&LF") - pr.Solution.find(" = ") - 3))
                           .ToDouble();
      // Midpoint sums of the curve between its roots 0 and p.
      double integral = 0;
      const int steps = 20000;
      for (int i = 0; i < steps; ++i) {
        // Sums over the midpoints of 20000 equal strips of [0, p]. Variant 1 integrates p·x² − x³
        // and variant 0 integrates p·x − x², both zero at 0 and p. For p = 3/2 the exact area is
        // 27/48 = 9/16.
        const double x = (i + 0.5) * p / steps;
        integral += (variant ? p * x * x - x * x * x : p * x - x * x) * p / steps;
      }
      // The tolerance is relative for areas above 1 and absolute below.
      EXPECT_NEAR(integral, area, 1e-6 * std::max(1.0, area)) << pr.Statement << pr.Solution;
    }
}

TEST_F(EarlierMathsWordsMathsTest, PolynomialConditionsHoldForThePrintedCoefficients) {
  for (int variant = 0; variant < 10; ++variant)
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_LFD", 7, variant, 1, seed);
      const std::string where = p.Statement + " | " + p.Solution;
      // The solution must print exactly three numbers: a, b and c.
      const std::vector<double> abc = Numbers(p.Solution);
      ASSERT_EQ(abc.size(), 3u) << where;
      const double a = abc[0], b = abc[1], c = abc[2];
      // Variants from 5 on use the cubic ax³ + bx² + cx, which has no constant term.
      const bool cubic = variant >= 5;
      const auto f = [&](double x) { return cubic ? a * x * x * x + b * x * x + c * x : a * x * x + b * x + c; };
      const auto df = [&](double x) { return cubic ? 3 * a * x * x + 2 * b * x + c : 2 * a * x + b; };
      // Each stated condition as a row (coefficients of a, b, c) that must be independent.
      std::vector<std::array<double, 3>> rows;
      const auto value = [&](double x) {
        rows.push_back(cubic ? std::array<double, 3>{x * x * x, x * x, x} : std::array<double, 3>{x * x, x, 1});
      };
      const auto slope = [&](double x) {
        rows.push_back(cubic ? std::array<double, 3>{3 * x * x, 2 * x, 1} : std::array<double, 3>{2 * x, 1, 0});
      };
      std::smatch m;
      std::string rest = p.Statement;
      static const std::regex kPoint(R"(&\+I[AP]&-I\((-?\d+)&,& (-?\d+)\))");
      for (auto it = std::sregex_iterator(rest.begin(), rest.end(), kPoint); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        EXPECT_EQ(f(x), y) << where;
        value(x);
        // A point labelled A is also an extremum, so it adds a slope condition as well as a value
        // condition.
        if ((*it)[0].str().find("A") != std::string::npos) {
          EXPECT_EQ(df(x), 0) << where;
          slope(x);
        }
      }
      // An extremum given by its x alone adds only a slope condition.
      static const std::regex kExtremumAt(R"(extrema at the point (?:whose &\+Ix&-I value is |&\+Ix&-I& =& |\s*&\+Ix&-I& =& )(-?\d+))");
      for (auto it = std::sregex_iterator(rest.begin(), rest.end(), kExtremumAt); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(df(std::stod((*it)[1])), 0) << where;
        slope(std::stod((*it)[1]));
      }
      if (std::regex_search(rest, m, std::regex(R"(whose &\+Iy&-I value is (-?\d+))"))) {
        EXPECT_EQ(f(0), std::stod(m[1])) << where;
        rows.push_back({0, 0, 1});
      }
      static const std::regex kTangent(R"(tangent line at the point\s+&\+Ix&-I& =& (-?\d+)\s+is (parallel to the line )?\s*&\+Iy&-I& =& (.*?)(?:\.&LF|\.  |  ))");
      if (std::regex_search(rest, m, kTangent)) {
        const double x1 = std::stod(m[1]);
        const std::string line = m[3];
        // The line's slope is its value at 1 minus its value at 0.
        const double at0 = gen_test::RealValueOf(line, {{'x', 0}}).value();
        const double at1 = gen_test::RealValueOf(line, {{'x', 1}}).value();
        EXPECT_NEAR(df(x1), at1 - at0, 1e-9) << where;
        slope(x1);
        // A tangent given as the line itself, not as parallel to a line, also passes through the
        // curve, which adds a value condition.
        if (!m[2].matched) {
          EXPECT_NEAR(f(x1), gen_test::RealValueOf(line, {{'x', x1}}).value(), 1e-9) << where;
          value(x1);
        }
      }
      // Exactly three conditions must be found.
      ASSERT_EQ(rows.size(), 3u) << where;
      const auto& r = rows;
      // Cofactor expansion along the first row.
      const double det = r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
                         r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
                         r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
      EXPECT_NE(det, 0) << where;
    }
}

}  // namespace
