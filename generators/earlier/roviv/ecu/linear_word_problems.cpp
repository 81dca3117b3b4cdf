// Type 15: groups in given ratios, an age against a multiple of itself, and
// consecutive integers from their sum. Each family draws its values first and
// then writes its texts from them.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/ecu/ecu_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/redraw.h"

namespace earlier::ecu {

namespace {

// Lowercases the whole string. The cast to unsigned char keeps std::tolower defined for bytes
// above 127. It is used so the second ratio sentence can follow the conjunction mid-sentence.
std::string LowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The five steps of a ratio sentence: "One" stands for the class counted once
// (NS@ or MS@), "Many" for the class counted `ratio` times (MP@ or HP@).
std::string RatioSentence(double ratio, const std::string& one, const std::string& many) {
  // Later coins override earlier ones, so the last form taken wins. The two final forms apply only
  // when the ratio is 2 or 3. The nouns are still tokens at this point and are filled in after the
  // shuffle.
  const int r = static_cast<int>(ratio);
  std::string word = Plain(ratio);
  if (CoinAbove(0.5)) word = NumberWord(r);
  std::string s = "For each " + one + " there are " + word + " " + many;
  if (CoinAbove(0.5)) s = "There is one " + one + " for each " + word + " " + many;
  if (CoinAbove(0.5)) s = "We have " + word + " " + many + " for each " + one;
  if (CoinAbove(0.4) && r == 2) s = "We have two " + many + " for each " + one;
  if (CoinAbove(0.4) && r == 3) s = "We have three " + many + " for each " + one;
  return s;
}

// MP@ and MS@ are distinct tokens, so the order of the replacements does not change the result.
std::string ReplaceTokens(std::string s, const GroupScene& scene) {
  s = txt::ReplaceAll(s, "NS@", scene.N.Singular);
  s = txt::ReplaceAll(s, "MP@", scene.M.Plural);
  s = txt::ReplaceAll(s, "MS@", scene.M.Singular);
  return txt::ReplaceAll(s, "HP@", scene.H.Plural);
}

// This runs only for variants divisible by 4, so variant % 12 is 0, 4 or 8. Divided by 4, these
// pick persons, animals and flowers in turn.
void RatioGroupProblem(int variant) {
  static const char* kKinds[3] = {"persons", "animals", "flowers"};
  RatioGroups g;
  g.Variant = variant;
  g.Scene = DrawGroupScene(kKinds[(variant % 12) / 4], variant);
  g.A = RandomInRange(2, 5, 1, true);
  g.B = RandomInRange(2, 5, 1, true);
  // Equal ratios are pushed apart by one, so B can end up one above its drawn range.
  if (g.B == g.A) g.B = g.A + 1;
  // C is the size of the class counted once. The other two classes are A·C and A·B·C. The second
  // coin can replace C with a smaller, unrounded draw.
  g.C = RandomInRange(20, 250, 5, true);
  if (CoinAbove(0.5)) g.C = RandomInRange(20, 50, 1, true);
  std::string s1 = RatioSentence(g.A, "NS@", "MP@");
  std::string s2 = RatioSentence(g.B, "MS@", "HP@");
  // Swapping the two sentences changes only the order in the text. Each sentence keeps its ratio
  // and its tokens.
  if (CoinAbove(0.5)) std::swap(s1, s2);
  // The shuffle must come after RatioSentence and before ReplaceTokens. This lets the nouns change
  // roles while the counts C, A·C and A·B·C stay tied to the tokens.
  ShuffleGroupClasses(g.Scene);
  g.FirstSentence = ReplaceTokens(s1, g.Scene);
  g.SecondSentence = ReplaceTokens(s2, g.Scene);
  g.List = GroupPluralList(g.Scene);
  g.Verbs = GroupVerbs();
  if (CoinAbove(0.5)) g.Conjunction = " and also ";
  // Decides whether RatioGroupTexts states the total in the first sentence or at the end of the
  // question.
  g.TotalAtStart = CoinAbove(0.5);
  WriteProblem(RatioGroupTexts(g));
}

// The stated age rule reads: in N years, the age is K·X plus d. Draws where d is 0, 1 or −1, or
// where X + N reaches 100, are redrawn.
void LinearAgeProblem(int variant) {
  LinearAge a;
  a.Variant = variant;
  kit::RedrawUntil([&] {
    a.X = RandomInRange(2, 60, 1, true);
    a.N = RandomInRange(2, 39, 1, true);
    a.K = RandomInRange(2, 4, 1, true);
    const double d = a.X + a.N - a.K * a.X;
    return a.X + a.N < 100 && d != 0 && d != 1 && d != -1;
  });
  a.Man = CoinAbove(0.5);
  WriteProblem(LinearAgeTexts(a));
}

void ConsecutiveProblem(int variant) {
  ConsecutiveIntegers c;
  c.Variant = variant;
  // M is the base from which ConsecutiveTexts derives the first integer, as M, 2M or 2M + 1.
  c.M = RandomInRange(5, 250, 1, true);
  c.SumOf = CoinAbove(0.2);
  c.Integers = CoinAbove(0.5);
  WriteProblem(ConsecutiveTexts(c));
}

}  // namespace

// The total is C(1 + A + A·B). For example, A = 2, B = 3 and C = 20 give 20 + 40 + 120 = 180. The
// answer lists the counts in the shuffled scene's N, M, H order, which matches the nouns put into
// the tokens.
ProblemTexts RatioGroupTexts(const RatioGroups& g) {
  const GroupScene& s = g.Scene;
  const double total = g.C + g.A * g.C + g.A * g.B * g.C;
  const std::string totalText = g.TotalAtStart ? Plain(total) + " " + s.KindWord + " among " : "";
  std::string statement = s.PlaceStart + g.Verbs.Existence + totalText + g.List + ". " + g.FirstSentence +
                          g.Conjunction + LowerCase(g.SecondSentence) + ". " + OpeningVerb(g.Variant) +
                          " how many " + g.List + g.Verbs.Presence + s.PlaceInside;
  // When the total was not stated in the opening, it is appended as a condition at the end of the
  // question.
  if (!g.TotalAtStart) statement += " if the total is " + Plain(total) + " " + s.KindWord;
  return {statement + ".&LF", "&SP=10:" + Plain(g.C) + " " + s.N.Plural + ",  " + Plain(g.A * g.C) + " " +
                                  s.M.Plural + ",  " + Plain(g.A * g.B * g.C) + " " + s.H.Plural + ".&LF"};
}

// kMultiples is indexed by K, from 2 to 4. For example, X = 10, N = 5 and K = 2 give d = −5, which
// reads "twice her present age decreased by 5" and checks out as 15 = 20 − 5.
ProblemTexts LinearAgeTexts(const LinearAge& a) {
  static const char* kMultiples[5] = {"", "", "twice", "three times", "four times"};
  const double d = a.X + a.N - a.K * a.X;
  const std::string person = a.Man ? "man" : "woman";
  return {"In " + Plain(a.N) + " more years the age of a " + person + " will be " + kMultiples[static_cast<int>(a.K)] +
              " " + (a.Man ? "his" : "her") + " present age " + (d > 0 ? "increased by " : "decreased by ") +
              Plain(std::abs(d)) + " years. " + OpeningVerb(a.Variant) + " how old is this person currently.&LF",
          "&SP=10:The " + person + " is " + Plain(a.X) + " years old.&LF"};
}

// This is reached only for odd variants, so the switch sees 1, 3, 5, 7, 9 or 11, and 1 falls to
// the default. For example, case 3 with M = 10 gives 20, 22 and 24, with a sum of 66.
ProblemTexts ConsecutiveTexts(const ConsecutiveIntegers& c) {
  const double m = c.M;
  double first = m, step = 1;
  int count = 2;
  std::string kind = "consecutive integers";
  switch (c.Variant % 12) {
    case 3: first = 2 * m, step = 2, count = 3, kind = "consecutive even integers"; break;
    case 5: first = 2 * m + 1, step = 2, kind = "consecutive odd integers"; break;
    case 7: count = 3; break;
    case 9: first = 2 * m, step = 2, kind = "consecutive even integers"; break;
    case 11: first = 2 * m + 1, step = 2, count = 3, kind = "consecutive odd integers"; break;
    default: break;
  }
  double sum = 0;
  std::string numbers;
  for (int i = 0; i < count; ++i) {
    sum += first + i * step;
    numbers += (i ? ",   " : "") + Plain(first + i * step);
  }
  // count is only ever 2 or 3, so no other number word is needed.
  const std::string q = std::string(count == 2 ? "two" : "three") + " " + kind;
  return {(c.SumOf ? "The sum of " + q + " is " : "Adding " + q + " we get ") + Plain(sum) + ". " +
              OpeningVerb(c.Variant) + (c.Integers ? " the integers.&LF" : " the numbers.&LF"),
          "&SP=10:" + numbers + "&LF"};
}

// Multiples of 4 give the ratio problem, other even variants give the age problem, and odd
// variants give consecutive integers.
void LinearWordProblems() {
  const int variant = Ctx().ProbVariant;
  if (variant % 4 == 0)
    RatioGroupProblem(variant);
  else if (variant % 2 == 0)
    LinearAgeProblem(variant);
  else
    ConsecutiveProblem(variant);
}

}  // namespace earlier::ecu
