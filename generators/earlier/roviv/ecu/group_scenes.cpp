// The word lists of the equation word problems and the drawing of a group
// scene: its place, its three classes, their shuffle and their listing.
#include <utility>

#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/ecu/ecu_routines.h"
#include "generators/kit/exercise_list.h"

namespace earlier::ecu {

namespace {

// Indexed by the number itself, one to eleven; slot 0 is what NumberWord returns for any number
// outside that range.
const std::string kNumberWords[12] = {"",     "one",   "two",   "three", "four",  "five",
                                      "six",  "seven", "eight", "nine",  "ten",   "eleven"};
// Indexed by the denominator, two to ten; slot 0 is what FractionWord returns for any other value,
// and slot 1 is never reached.
const std::string kFractionWords[11] = {"",      "",      "half",   "third", "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth", "tenth"};

// Start opens the statement with a capital letter, and Inside ends the question in mid-sentence.
// RatioGroupTexts uses both forms of the same place.
struct Place {
  const char* Start;
  const char* Inside;
};
// DrawGroupScene picks from this list by variant % 11, so the list must keep eleven entries.
const Place kPersonPlaces[11] = {
    {"In a theater", "in the theater"}, {"On a plain", "on the plain"},   {"On a train", "on the train"},
    {"In a boat", "in the boat"},       {"At a picnic", "at the picnic"}, {"On a cruise", "on the cruise"},
    {"On a trip", "on the trip"},       {"In a hotel", "in the hotel"},   {"At a beach", "at the beach"},
    {"At an airport", "at the airport"}, {"In a village", "in the village"}};
// Used for every kind other than "persons", so animals and flowers share these places.
const Place kNaturePlaces[11] = {
    {"On a farm", "on the farm"},         {"In a field", "in the field"},     {"In a bay", "in the bay"},
    {"On an island", "on the island"},    {"On a plateau", "on the plateau"}, {"In a meadow", "in the meadow"},
    {"In a valley", "in the valley"},     {"On a mountain", "on the mountain"}, {"In a forest", "in the forest"},
    {"In a park", "in the park"},         {"In a nature reserve", "in the nature reserve"}};

// One row fills the three classes of persons.
const Noun kPersons[6][3] = {
    {{"child", "children"}, {"woman", "women"}, {"man", "men"}},
    {{"mechanic", "mechanics"}, {"fireman", "firemen"}, {"gardener", "gardeners"}},
    {{"student", "students"}, {"teacher", "teachers"}, {"doctor", "doctors"}},
    {{"baker", "bakers"}, {"massagist", "massagists"}, {"painter", "painters"}},
    {{"worker", "workers"}, {"cabbie", "cabbies"}, {"pilot", "pilots"}},
    {{"stewardess", "stewardesses"}, {"agent", "agents"}, {"swimmer", "swimmers"}}};
// Animals and flowers: each class its own column of five.
const Noun kAnimals[3][5] = {
    {{"cow", "cows"}, {"zebra", "zebras"}, {"horse", "horses"}, {"swan", "swans"}, {"tiger", "tigers"}},
    {{"cat", "cats"}, {"goose", "geese"}, {"duck", "ducks"}, {"hare", "hares"}, {"bear", "bears"}},
    {{"squirrel", "squirrels"}, {"wolf", "wolves"}, {"dove", "doves"}, {"eagle", "eagles"}, {"bat", "bats"}}};
// Laid out like kAnimals. Each row feeds one class, and the three picks are drawn independently.
const Noun kFlowers[3][5] = {
    {{"rose", "roses"}, {"poppy", "poppies"}, {"carnation", "carnations"}, {"daisy", "daisies"},
     {"petunia", "petunias"}},
    {{"tulip", "tulips"}, {"orchid", "orchids"}, {"lily", "lilies"}, {"poinsettia", "poinsettias"},
     {"verbascum", "verbascums"}},
    {{"chrysanthemum", "chrysanthemums"}, {"geranium", "geraniums"}, {"gladiolus", "gladioli"},
     {"hydrangea", "hydrangeas"}, {"lantana", "lantanas"}}};

// Turns a 1-based whole draw into a 0-based index. For example, a draw of 6 gives 5, the last row
// of kPersons.
int Index(double drawn) { return static_cast<int>(drawn) - 1; }

}  // namespace

// Any n outside 1..11 falls back to slot 0. For example, NumberWord(12) and NumberWord(0) both
// return that slot.
const std::string& NumberWord(int n) { return kNumberWords[n >= 1 && n <= 11 ? n : 0]; }

// Only denominators 2 to 10 get a word. A q of 1 or 11 falls back to slot 0.
const std::string& FractionWord(int q) { return kFractionWords[q >= 2 && q <= 10 ? q : 0]; }

// Even variants get "Calculate" and odd ones get "Find out". All three word problems open their
// question with it.
std::string OpeningVerb(int variant) { return variant % 2 == 0 ? "Calculate" : "Find out"; }

// The place depends only on the variant. For example, variant 13 gives 13 % 11 = 2, which is "On a
// train" for persons and "In a bay" for the others. Only the nouns are random. Persons take a
// whole row so the three classes belong together, while animals and flowers draw each class from
// its own row.
GroupScene DrawGroupScene(const std::string& kind, int variant) {
  GroupScene s;
  s.KindWord = kind;
  const Place& place = (kind == "persons" ? kPersonPlaces : kNaturePlaces)[variant % 11];
  s.PlaceStart = place.Start;
  s.PlaceInside = place.Inside;
  if (kind == "persons") {
    const Noun* row = kPersons[Index(kit::WholeInRange(1, 6))];
    s.N = row[0], s.M = row[1], s.H = row[2];
  } else {
    // Any kind that is neither "persons" nor "animals" gets flowers.
    const auto& columns = kind == "animals" ? kAnimals : kFlowers;
    s.N = columns[0][Index(kit::WholeInRange(1, 5))];
    s.M = columns[1][Index(kit::WholeInRange(1, 5))];
    s.H = columns[2][Index(kit::WholeInRange(1, 5))];
  }
  return s;
}

// Each of the three swaps has its own coin, so the result is always some permutation of N, M and
// H. RatioGroupProblem calls this after the token sentences are built, so the noun that fills each
// ratio role is shuffled.
void ShuffleGroupClasses(GroupScene& scene) {
  if (CoinAbove(0.5)) std::swap(scene.N, scene.M);
  if (CoinAbove(0.5)) std::swap(scene.N, scene.H);
  if (CoinAbove(0.5)) std::swap(scene.M, scene.H);
}

// Each coin that comes up overrides the list before it, so the last one taken wins. If none is
// taken, the order stays N, M, H. Only four of the six orders can appear.
std::string GroupPluralList(const GroupScene& s) {
  std::string list = s.N.Plural + ", " + s.M.Plural + " and " + s.H.Plural;
  if (CoinAbove(0.5)) list = s.H.Plural + ", " + s.N.Plural + " and " + s.M.Plural;
  if (CoinAbove(0.5)) list = s.M.Plural + ", " + s.N.Plural + " and " + s.H.Plural;
  if (CoinAbove(0.5)) list = s.N.Plural + ", " + s.H.Plural + " and " + s.M.Plural;
  return list;
}

// The phrases carry their own leading and trailing spaces because callers glue them directly
// between words.
GroupVerbPhrases GroupVerbs() {
  GroupVerbPhrases v{" there are ", " are "};
  if (CoinAbove(0.5)) v.Existence = " we have ";
  if (CoinAbove(0.5)) v.Presence = " we have ";
  return v;
}

}  // namespace earlier::ecu
