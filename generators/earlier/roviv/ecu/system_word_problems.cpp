// Type 23: two whole quantities fixed by two linear equations, in eight
// everyday settings. The answer is drawn first; the totals follow from it.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/services/swaps.h"
#include "core/services/wording.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/ecu/ecu_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::ecu {

namespace {

// Both name lists hold thirty entries to match Draw(1, 30) − 1. One boy and one girl are drawn for
// every problem, whichever sub-kind uses them.
const char* const kBoys[30] = {"Alan",    "Albert", "Billy",   "Charly",  "Danny",  "David", "Edward", "Fred",
                               "George",  "Henry",  "Jeff",    "Jim",     "Jhon",   "Joe",   "Julian", "Kenneth",
                               "Kevin",   "Michael", "Mike",   "Patrick", "Paul",   "Peter", "Richard", "Robert",
                               "Sean",    "Simon",  "Steve",   "Thommy",  "Tom",    "Tony"};
const char* const kGirls[30] = {"Anne",     "Beatrix", "Charlotte", "Clara",   "Gloria",  "Greta",   "Helena",
                                "Isabelle", "Jane",    "Jennifer",  "Jessica", "Joan",    "Judy",    "Julie",
                                "Marie",    "Marlene", "Melanie",   "Michelle", "Patricia", "Peggy", "Penny",
                                "Rita",     "Rosanna", "Sandra",    "Sarah",   "Sophia",  "Ursula",  "Vanessa",
                                "Elisa",    "Hanna"};
// The repeated entries weight the draw: rabbits fill three of the eight slots.
const char* const kFourLegged[8] = {"cows", "horses", "dogs", "sheep", "goats", "rabbits", "rabbits", "rabbits"};
// Chickens fill three of the six slots.
const char* const kTwoLegged[6] = {"geese", "ducks", "hens", "chickens", "chickens", "chickens"};
// BasePrice is a floor. DrawSubKind adds 5 to 20 to it to get the price.
struct Clothing {
  const char* Item;
  double BasePrice;
};
const Clothing kClothes[8] = {{"shirts", 0}, {"hats", 20},   {"scarves", 0}, {"peakep caps", 0},
                              {"coats", 60}, {"jackets", 30}, {"shorts", 0},  {"jeans", 15}};
// Twelve entries to match Draw(1, 12) − 1.
const char* const kDishes[12] = {"soft tacos", "hard tacos", "crispy tacos", "puffy tacos", "fajitas",  "tamales",
                                 "gorditas",   "tortas",     "tortillas",    "burritos",    "huaraches", "enchiladas"};

// Truncates the whole-number draw to int so it can index the word lists.
int Draw(double minimum, double maximum) { return static_cast<int>(RandomInRange(minimum, maximum, 1, true)); }

// Compares the last five characters. Any string shorter than five never matches. For example,
// "soft tacos" and "hard tacos" match, so case 6 rejects that pair.
bool SameEnding(const std::string& a, const std::string& b) {
  return a.size() >= 5 && b.size() >= 5 && a.compare(a.size() - 5, 5, b, b.size() - 5, 5) == 0;
}

// X and Y are always the answer. SystemTexts derives every given total from them, so the answer is
// drawn first.
void DrawSubKind(SystemProblem& s) {
  switch (s.SubKind) {
    case 0:
      s.First = kFourLegged[Draw(1, 8) - 1];
      s.Second = kTwoLegged[Draw(1, 6) - 1];
      s.X = Draw(4, 40), s.Y = Draw(4, 40);
      // Wording runs from 1 to 8, and SystemTexts halves it into four wordings.
      s.Wording = Draw(1, 8);
      break;
    case 1:
      s.X = Draw(4, 40), s.Y = Draw(4, 40);
      s.Wording = Draw(1, 8);
      break;
    case 2:
      s.X = Draw(5, 75), s.V = Draw(5, 35);
      // With Y = X + V, the difference the text states is V and Y is the larger number.
      s.Y = s.X + s.V;
      s.Flip = CoinAbove(0.5);
      break;
    case 3: {
      // Redrawn until the two items differ. The base prices are copied along with the names.
      kit::RedrawUntil([&] {
        const Clothing& a = kClothes[Draw(1, 8) - 1];
        const Clothing& b = kClothes[Draw(1, 8) - 1];
        s.First = a.Item, s.U = a.BasePrice;
        s.Second = b.Item, s.V = b.BasePrice;
        return s.First != s.Second;
      });
      s.X = Draw(2, 15), s.Y = Draw(2, 15);
      s.U += Draw(5, 20);
      s.V += Draw(5, 20);
      // Equal prices would make the price equation a multiple of the count equation, leaving no
      // single solution.
      if (s.U == s.V) s.U += 1;
      break;
    }
    case 4:
      kit::RedrawUntil([&] {
        // The points, 2X + 3Y, stay strictly between 64 and 120. For example, X = 30 and Y = 10
        // give 90.
        s.X = Draw(20, 50), s.Y = Draw(6, 30);
        const double points = 2 * s.X + 3 * s.Y;
        return s.X > s.Y + 6 && points > 64 && points < 120;
      });
      break;
    case 5:
      kit::RedrawUntil([&] {
        s.X = Draw(20, 120), s.Y = Draw(20, 120), s.U = Draw(20, 80), s.V = Draw(41, 200);
        if (s.U == s.V) s.U += 1;
        // Keeps the double-room price between 1.4 and 2 times the single price. For example, U =
        // 50 allows V from 71 to 99.
        return 2 * s.U > s.V && 1.4 * s.U < s.V;
      });
      break;
    case 6: {
      kit::RedrawUntil([&] {
        s.First = kDishes[Draw(1, 12) - 1];
        s.Second = kDishes[Draw(1, 12) - 1];
        // The two dishes must differ both as names and in their last five letters.
        return s.First != s.Second && !SameEnding(s.First, s.Second);
      });
      // X the price of the first dish, Y of the second, in cents.
      kit::RedrawUntil([&] {
        // Each price has the form 10k + 5, so it ends in 5 cents. A bill then ends in 5 only when
        // its two counts have an odd sum; for example, counts of 2 and 3 give 5·5 = 25. The
        // determinant check Z2·Y1 ≠ Z1·Y2 keeps the two bills independent.
        s.Y = 10 * Draw(15, 50) + 5;
        s.X = 10 * Draw(15, 50) + 5;
        s.Y2 = Draw(2, 5), s.Y1 = Draw(2, 5), s.Z2 = Draw(2, 5), s.Z1 = Draw(2, 5);
        const double b1 = s.X * s.Y1 + s.Y * s.Y2, b2 = s.X * s.Z1 + s.Y * s.Z2;
        return s.Z2 * s.Y1 != s.Z1 * s.Y2 && s.Y != s.X && std::fmod(b1, 10) != 0 && std::fmod(b2, 10) != 0;
      });
      s.Flip = CoinAbove(0.5);
      break;
    }
    default:
      // X the first person's age, Y the second's; U years ago, V the multiple.
      kit::RedrawUntil([&] {
        // t is the second person's age U years ago, when the first was V times as old. For
        // example, U = 5, V = 3 and t = 10 give Y = 15 and X = 35, since 30 = 3·10.
        s.U = Draw(2, 11), s.V = Draw(2, 6);
        const double t = Draw(2, 90);
        s.Y = t + s.U;
        s.X = s.U + s.V * t;
        return s.X < 90 && s.Y < 90;
      });
      s.Flip = CoinAbove(0.5);
      break;
  }
}

}  // namespace

ProblemTexts SystemTexts(const SystemProblem& s) {
  const std::string& F = s.First;
  const std::string& T = s.Second;
  // Maps Wording 1..8 onto 1..4. For example, (1 + 1) / 2 = 1 and (8 + 1) / 2 = 4.
  const int w = (s.Wording + 1) / 2;
  switch (s.SubKind) {
    case 0: {
      // There is one head per animal, four legs for each of the first kind and two for each of the
      // second. For example, X = 10 and Y = 5 give 15 heads and 50 legs.
      const std::string heads = kit::Number(s.X + s.Y), legs = kit::Number(4 * s.X + 2 * s.Y);
      std::string st;
      // Wordings 1 and 2 are fixed. Wording 3 names the boy and wording 4 the girl.
      if (w == 1)
        st = "A farmer has " + F + " and " + T + ". He only sees " + legs + " legs and " + heads +
             " heads. How many are " + F + " and how many are " + T + "?&LF";
      else if (w == 2)
        st = "There are " + F + " and " + T + " at a farm. There are a total of " + heads + " heads and " + legs +
             " legs. How many " + F + " and how many " + T + " are there are at the farm?&LF";
      else
        st = (w == 3 ? s.Boy : s.Girl) + " counts " + heads + " heads and " + legs + " legs among the " + T + " and " +
             F + (w == 3 ? " on his farm. " : " on her farm. ") + "How many " + F + " and how many " + T +
             (w == 3 ? " does he have?&LF" : " does she have?&LF");
      return {st, "&SP=10: " + kit::Number(s.X) + " " + F + ",  " + kit::Number(s.Y) + " " + T + ".&LF"};
    }
    case 1: {
      // Wordings 1 and 4 are fixed. Wording 2 names the boy and wording 3 the girl.
      const std::string vehicles = kit::Number(s.X + s.Y), wheels = kit::Number(4 * s.X + 2 * s.Y);
      std::string st;
      if (w == 1)
        st = "A dealer has cars and motorcycles. He only sees " + wheels + " wheels and " + vehicles +
             " vehicles. How many are cars and how many are motorcycles?&LF";
      else if (w == 4)
        st = "A workshop repaired " + vehicles +
             " vehicles (motorcycles and cars) in a week. The total number of wheels was " + wheels +
             ". How many cars and motorcycles were repaired?&LF";
      else
        st = (w == 2 ? s.Boy : s.Girl) + " counts " + vehicles + " vehicles and " + wheels +
             " wheels among the cars and motorcycles on " + (w == 2 ? "his" : "her") +
             " store. How many cars and how many motorcycles does " + (w == 2 ? "he" : "she") + " have?&LF";
      return {st, "&SP=10: " + kit::Number(s.X) + " cars,  " + kit::Number(s.Y) + " motorcycles.&LF"};
    }
    case 2: {
      const std::string sum = kit::Number(s.X + s.Y), difference = kit::Number(s.V);
      return {s.Flip ? "The difference of two numbers is " + difference + " and their sum is " + sum +
                           ". Find the numbers.&LF"
                     : "Find the value of two numbers if their sum is " + sum + " and their difference is " +
                           difference + ".&LF",
              "&SP=10: " + kit::Number(s.X) + " and " + kit::Number(s.Y) + "&LF"};
    }
    case 3:
      // The amount spent is X items at U plus Y items at V.
      return {s.Girl + " spent &SM" + kit::Number(s.Y * s.V + s.X * s.U) + " on " + F + " and " + T + ". " +
                  Capitalize(F) + " cost &SM" + kit::Number(s.U) + " and " + T + " cost &SM" + kit::Number(s.V) +
                  ". If she bought a total of " + kit::Number(s.X + s.Y) +
                  " items then how many of each kind did she buy?&LF",
              "&SP=10: " + kit::Number(s.X) + " " + F + " and " + kit::Number(s.Y) + " " + T + "&LF"};
    case 4:
      return {
          "A basketball team scored a total of " + kit::Number(2 * s.X + 3 * s.Y) +
              " points. The team made a total of " + kit::Number(s.X + s.Y) +
              " two-point and three-point baskets. How many two-point shots did the team make? How many "
              "three-point shots did the team make?&LF",
          "&SP=10: " + kit::Number(s.X) + " two-point baskets and " + kit::Number(s.Y) + " three-point baskets.&LF"};
    case 5:
      // The sales are X singles at U plus Y doubles at V.
      return {"A hotel has " + kit::Number(s.X + s.Y) + " rooms. Some are single rooms and some are double rooms. " +
                  "The singles cost &SM" + kit::Number(s.U) + " per night and the doubles cost &SM" + kit::Number(s.V) +
                  " per night. " + "All the hotel rooms are occupied. If the sales for this night are &SM" +
                  kit::Number(s.Y * s.V + s.X * s.U) + " then how many rooms of each kind does the hotel have?&LF",
              "&SP=10: " + kit::Number(s.X) + " single rooms and " + kit::Number(s.Y) + " double rooms.&LF"};
    case 6: {
      // First is D1 (price X), Second is D2 (price Y); D2 is named first.
      const std::string& d1 = F;
      const std::string& d2 = T;
      // The bills are in cents and are divided by 100 only for display. The text names the second
      // dish first, with counts Y2 and Z2.
      const double b1 = s.X * s.Y1 + s.Y * s.Y2, b2 = s.X * s.Z1 + s.Y * s.Z2;
      return {"You and a friend go to a " + std::string(s.Flip ? "Tex-Mex" : "mexican") +
                  " restaurant for lunch. You order " + NumberWord(static_cast<int>(s.Y2)) + " " + d2 + " and " +
                  NumberWord(static_cast<int>(s.Y1)) + " " + d1 + " and your bill totals &SM" + kit::Number(b1 / 100) +
                  ". Your friend's bill is &SM" + kit::Number(b2 / 100) + " for " + NumberWord(static_cast<int>(s.Z2)) +
                  " " + d2 + " and " + NumberWord(static_cast<int>(s.Z1)) + " " + d1 + ". How much do " + d2 +
                  " cost? How much do " + d1 + " cost?&LF",
              "&SP=10: " + Capitalize(d2) + " are &SM" + kit::Number(s.Y / 100) + " each. " + Capitalize(d1) +
                  " are &SM" + kit::Number(s.X / 100) + " each.&LF"};
    }
    default: {
      std::string first = s.Boy, second = s.Girl;
      // Flip swaps only the names. The first name named still takes X, the age that was V times
      // the other.
      if (s.Flip) SwapString(first, second);
      const int k = static_cast<int>(s.V);
      // V runs from 2 to 6, so NumberWord always has a word for the multiple.
      const std::string multiple = k == 2 ? "twice" : NumberWord(k) + " times";
      return {"The sum of " + first + "'s age and " + second + "'s age is " + kit::Number(s.X + s.Y) + ". " +
                  Capitalize(NumberWord(static_cast<int>(s.U))) + " years ago, " + first + " was " + multiple +
                  " as old as " + second + ". How old is each one now?&LF",
              "&SP=10: " + first + " is " + kit::Number(s.X) + " years old and " + second + " is " + kit::Number(s.Y) +
                  " years old.&LF"};
    }
  }
}

void SystemWordProblems() {
  SystemProblem s;
  s.Boy = kBoys[Draw(1, 30) - 1];
  s.Girl = kGirls[Draw(1, 30) - 1];
  // SubKind cycles through the eight settings with the variant. The names are drawn before it
  // because several settings use them.
  s.SubKind = Ctx().ProbVariant % 8;
  DrawSubKind(s);
  WriteProblem(SystemTexts(s));
}

}  // namespace earlier::ecu
