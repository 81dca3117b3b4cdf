// The older equations module: everyday word problems that lead to one linear
// equation (type 15), to fractions of a whole (type 59) or to a system of two
// equations (type 23), and the group scenes their wording shares.
#pragma once

#include <string>

#include "generators/common/earlier/figure_items.h"

namespace earlier::ecu {

// Installs the module's table.
void RegisterTypes();

void LinearWordProblems();    // type 15
void SystemWordProblems();    // type 23
void FractionWordProblems();  // type 59

// "one" ... "eleven" for 1 to 11.
const std::string& NumberWord(int n);
// "half", "third" ... "tenth" for the denominators 2 to 10.
const std::string& FractionWord(int q);
// "Calculate" for an even variant, "Find out" for an odd one.
std::string OpeningVerb(int variant);

// A noun and its plural.
struct Noun {
  std::string Singular, Plural;
};

// A place with three classes of persons, animals or flowers; the roles N, M
// and H are the first, second and third class.
struct GroupScene {
  std::string KindWord;
  std::string PlaceStart, PlaceInside;
  Noun N, M, H;
};
// The kind is "persons", "animals" or "flowers"; the place follows the variant.
GroupScene DrawGroupScene(const std::string& kind, int variant);
// Three flips exchange the nouns of N and M, N and H, M and H.
void ShuffleGroupClasses(GroupScene& scene);
// The three plurals in one phrase; the last successful of three flips orders them.
std::string GroupPluralList(const GroupScene& scene);
// " there are " or " we have " after the place; " are " or " we have " before it.
struct GroupVerbPhrases {
  std::string Existence, Presence;
};
GroupVerbPhrases GroupVerbs();

// Groups in ratios (type 15): c members of N, a of M for each of N, b of H for
// each of M. The ratio sentences hold the tokens NS@, MP@, MS@, HP@ until the
// classes are shuffled.
struct RatioGroups {
  GroupScene Scene;
  int Variant = 0;
  double A = 2, B = 3, C = 20;
  std::string FirstSentence, SecondSentence;  // in statement order, tokens replaced
  std::string List;
  GroupVerbPhrases Verbs;
  std::string Conjunction = " and ";
  bool TotalAtStart = false;
};
ProblemTexts RatioGroupTexts(const RatioGroups& g);

// Ages (type 15): in n years the age x will be k times itself plus d.
struct LinearAge {
  int Variant = 2;
  double X = 30, N = 10, K = 2;
  bool Man = false;
};
ProblemTexts LinearAgeTexts(const LinearAge& a);

// Two or three consecutive (even, odd) integers from their sum (type 15).
struct ConsecutiveIntegers {
  int Variant = 1;
  double M = 25;
  bool SumOf = true;
  bool Integers = true;
};
ProblemTexts ConsecutiveTexts(const ConsecutiveIntegers& c);

// Two fractions of a group and the rest given (type 59).
struct GroupFractions {
  GroupScene Scene;
  int Variant = 0;
  double P1 = 1, Q1 = 3, P2 = 2, Q2 = 5, T = 60;
  bool Exchanged = false;
  std::string List;
  GroupVerbPhrases Verbs;
};
ProblemTexts GroupFractionTexts(const GroupFractions& g);

// A fraction p/q of a whole taken away, k parts of the q left... (type 59).
struct FractionTakenAway {
  int Variant = 1;
  double P = 2, Q = 5, K = 12;
};
ProblemTexts FractionTakenAwayTexts(const FractionTakenAway& f);

// An age that will be (in some years) or was (some years ago) p/q of the
// present age x = q k (type 59).
struct FractionAge {
  int Variant = 3;
  double P = 3, Q = 2, K = 10;
  bool Woman = false;
};
ProblemTexts FractionAgeTexts(const FractionAge& a);

// The system word problems (type 23): the drawn names, words and numbers of
// one problem; each sub-kind reads its own.
struct SystemProblem {
  int SubKind = 0;
  std::string Boy = "Paul", Girl = "Sarah";
  int Wording = 1;
  std::string First, Second;  // animals, clothes or dishes
  double X = 0, Y = 0;         // the two answers (counts, ages, prices in cents)
  double U = 0, V = 0;         // prices, multiples, years
  double Y1 = 0, Y2 = 0, Z1 = 0, Z2 = 0;
  bool Flip = false;           // the other wording, the cuisine or the exchanged persons
};
ProblemTexts SystemTexts(const SystemProblem& s);

}  // namespace earlier::ecu
