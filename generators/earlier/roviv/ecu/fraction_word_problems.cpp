// Type 59: two fractions of a group with the rest given, a fraction taken away
// from a whole, and an age that will be or was a fraction of the present age.
#include "core/generation/problem_context.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/ecu/ecu_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"

namespace earlier::ecu {

namespace {

// "a third" or "the two-fifths".
std::string FractionPhrase(double p, double q) {
  // q is truncated to an int for FractionWord, which covers 2 to 10, and p for NumberWord, which
  // covers 1 to 11. When p is 1 the phrase takes the article "a" and no plural.
  const int d = static_cast<int>(q);
  if (p == 1) return "a " + FractionWord(d);
  return "the " + NumberWord(static_cast<int>(p)) + "-" + FractionWord(d) + "s";
}

// "three-halfs of ": the bare form of the age problems.
std::string BareFraction(double p, double q) {
  return NumberWord(static_cast<int>(p)) + "-" + FractionWord(static_cast<int>(q)) + "s of ";
}

// Divides both numbers by their greatest common divisor, so 2/4 becomes 1/2 and is read as "a
// half".
void Reduce(double& p, double& q) {
  const double g = RealGcd(p, q);
  p /= g;
  q /= g;
}

struct TakenObject {
  const char* Opening;
  const char* Unit;
  std::string Asked;
};
// Indexed by variant % 13. Unit follows the number in both the statement and the answer, and Asked
// ends the closing sentence.
const TakenObject kObjects[13] = {
    {"From a full tank of water we take out ", " liters", "tank capacity.&LF"},
    {"From a piece of cloth we sell ", " meters", "initial length of the piece of cloth.&LF"},
    {"From a roll of cable we sell ", " meters", "initial length of the roll.&LF"},
    {"From a wooden dipstick we sell ", " meters", "initial length of the dipstick.&LF"},
    {"From a bag of hazelnuts we sell ", " grams", "initial " + kit::markup::Italic("weight") + " of the bag.&LF"},
    {"From a bag of gummies we sell ", " grams", "initial " + kit::markup::Italic("weight") + " of the bag.&LF"},
    {"From a ballon with ballast we throw ", " kilograms of ballast",
     "initial " + kit::markup::Italic("weight") + " of the ballast.&LF"},
    {"From a cake we eat ", " grams", "initial " + kit::markup::Italic("weight") + " of the cake.&LF"},
    {"From a ship loaded with containers we unload ", " containers", "initial quantity of containers.&LF"},
    {"In a toyshop we sell ", " toys", "initial quantity of toys.&LF"},
    {"From a bag of peanuts we sell ", " grams", "initial " + kit::markup::Italic("weight") + " of the bag.&LF"},
    {"From a box of screws we sell ", " grams", "initial " + kit::markup::Italic("weight") + " of the box.&LF"},
    {"From a box of thumbtacks we sell ", " grams", "initial " + kit::markup::Italic("weight") + " of the box.&LF"}};

void GroupFractionProblem(int variant) {
  static const char* kKinds[3] = {"persons", "animals", "flowers"};
  GroupFractions g;
  g.Variant = variant;
  // Here variant % 7 is 0, 2 or 4, so (variant % 7) / 2 picks persons, animals or flowers.
  g.Scene = DrawGroupScene(kKinds[(variant % 7) / 2], variant);
  kit::RedrawUntil([&] {
    g.P1 = RandomInRange(1, 5, 1, true);
    g.Q1 = g.P1 + RandomInRange(1, 5, 1, true);
    g.P2 = RandomInRange(1, 5, 1, true);
    g.Q2 = g.P2 + RandomInRange(1, 5, 1, true);
    Reduce(g.P1, g.Q1);
    Reduce(g.P2, g.Q2);
    // Setting Q to P plus 1 to 5 keeps each fraction below 1. After reducing, the denominators
    // must differ and P1/Q1 + P2/Q2 < 1, tested cross-multiplied, so a third class remains; for
    // 1/3 and 2/5 the test is 5 + 6 = 11 < 15.
    return g.Q1 != g.Q2 && g.P1 * g.Q2 + g.P2 * g.Q1 < g.Q1 * g.Q2;
  });
  // A multiple of lcm(Q1, Q2) makes both shares and the rest whole. For 1/3 and 2/5 with factor 4,
  // T = 60, the shares are 20 and 24, and the rest is 16.
  g.T = RandomInRange(2, 8, 1, true) * RealLcm(g.Q1, g.Q2);
  ShuffleGroupClasses(g.Scene);
  g.List = GroupPluralList(g.Scene);
  g.Exchanged = CoinAbove(0.5);
  g.Verbs = GroupVerbs();
  WriteProblem(GroupFractionTexts(g));
}

void FractionTakenAwayProblem(int variant) {
  FractionTakenAway f;
  f.Variant = variant;
  f.P = RandomInRange(1, 5, 1, true);
  // A proper fraction with K from 12 to 35 makes the rest (Q - P) K and the whole Q K whole; 2/5
  // with K = 12 leaves 36 of 60.
  f.Q = f.P + RandomInRange(1, 5, 1, true);
  Reduce(f.P, f.Q);
  f.K = RandomInRange(12, 35, 1, true);
  WriteProblem(FractionTakenAwayTexts(f));
}

void FractionAgeProblem(int variant) {
  FractionAge a;
  a.Variant = variant;
  // Only variant % 7 == 3 asks about a future age; 6, the other variant sent here, asks about a
  // past one.
  const bool later = variant % 7 == 3;
  kit::RedrawUntil([&] {
    a.Q = RandomInRange(2, 10, 1, true);
    a.P = RandomInRange(2, later ? 11 : 10, 1, true);
    a.K = RandomInRange(2, 10, 1, true);
    if (RealGcd(a.P, a.Q) != 1) return false;
    // A future age P K must exceed the present age Q K, so P > Q; a past age needs P < Q. The
    // larger age stays below 100 and P/Q is in lowest terms. For example, with Q = 2, P = 3, K =
    // 10 the person is now 20 and will be 30 in 10 years.
    return later ? a.P > a.Q && a.P * a.K < 100 : a.P < a.Q && a.Q * a.K < 100;
  });
  a.Woman = CoinAbove(0.5);
  WriteProblem(FractionAgeTexts(a));
}

}  // namespace

ProblemTexts GroupFractionTexts(const GroupFractions& g) {
  const GroupScene& s = g.Scene;
  std::string first = FractionPhrase(g.P1, g.Q1) + " are " + s.N.Plural;
  std::string second = FractionPhrase(g.P2, g.Q2) + " are " + s.M.Plural;
  // Only the order of the two given fractions changes; the answer still lists N's count first.
  if (g.Exchanged) std::swap(first, second);
  const double n = g.T * g.P1 / g.Q1, m = g.T * g.P2 / g.Q2, h = g.T - n - m;
  std::string verb = OpeningVerb(g.Variant);
  // Lowers the verb's first letter, so "Calculate" becomes "calculate" after the comma.
  verb[0] = static_cast<char>(verb[0] - 'A' + 'a');
  return {s.PlaceStart + g.Verbs.Existence + g.List + ". If " + first + ", " + second + " and " + Plain(h) + " are " +
              s.H.Plural + ", " + verb + " how many " + s.N.Plural + " and " + s.M.Plural + g.Verbs.Presence +
              s.PlaceInside + ".&LF",
          "&SP=10:" + Plain(n) + " " + s.N.Plural + ",  " + Plain(m) + " " + s.M.Plural + ".&LF"};
}

ProblemTexts FractionTakenAwayTexts(const FractionTakenAway& f) {
  const TakenObject& o = kObjects[f.Variant % 13];
  return {o.Opening + FractionPhrase(f.P, f.Q) + " and " + Plain((f.Q - f.P) * f.K) + o.Unit + " left. " +
              OpeningVerb(f.Variant) + " " + o.Asked,
          "&SP=10:" + Plain(f.Q * f.K) + " " + o.Unit + ".&LF"};
}

ProblemTexts FractionAgeTexts(const FractionAge& a) {
  const std::string person = a.Woman ? "woman" : "man";
  const std::string pronoun = a.Woman ? "her" : "his";
  // The present age is Q K, and the gap to P/Q of it is |P - Q| K years. For example, Q = 5, P =
  // 3, K = 10 gives: 20 years ago the age was 30, three-fifths of 50.
  const double x = a.Q * a.K;
  const std::string closing = OpeningVerb(a.Variant) + " how old is this person now.&LF";
  const std::string opening =
      a.Variant % 7 == 3
          ? "In " + Plain((a.P - a.Q) * a.K) + " more years the age of a " + person + " will be "
          : Plain((a.Q - a.P) * a.K) + " years ago the age of a " + person + " was ";
  return {opening + BareFraction(a.P, a.Q) + pronoun + " current age. " + closing,
          "&SP=10:The " + person + " is " + Plain(x) + " years old.&LF"};
}

void FractionWordProblems() {
  const int variant = Ctx().ProbVariant;
  // Of each seven variants, 0, 2 and 4 give group fractions, 1 and 5 a fraction taken away, and 3
  // and 6 an age.
  switch (variant % 7) {
    case 0:
    case 2:
    case 4: GroupFractionProblem(variant); break;
    case 1:
    case 5: FractionTakenAwayProblem(variant); break;
    default: FractionAgeProblem(variant); break;
  }
}

}  // namespace earlier::ecu
