// Types 17 and 18: marbles of three colours drawn from a container, and cards
// drawn from a standard deck, as question sets.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/random_values.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/pes/pes_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "platform/random.h"

namespace earlier::pes {

namespace {

// The marble colours; blue and black share an initial, as do grey and green, which matters to the
// redraw in MarbleProbability.
const char* const kColours[10] = {"blue", "yellow", "red", "pink", "black", "white", "green", "violet", "grey", "orange"};
const char* const kSuits[4] = {"diamond", "club", "heart", "spade"};
const char* const kRanks[3] = {"king", "queen", "jack"};
const char* const kCardColours[2] = {"red", "black"};

// A whole number drawn between minimum and maximum with a step of 1.
double Whole(double minimum, double maximum) { return RandomInRange(minimum, maximum, 1, true); }

// The answer fraction as markup, built by FractionMarkup with its last flag false.
std::string Fraction(double numerator, double denominator) { return FractionMarkup(numerator, denominator, false); }

// A picked word: the first, replaced by each later one whose flip above t succeeds.
std::string Picked(double t, std::initializer_list<const char*> words) {
  // Later words override earlier ones, so with {"bag", "jar", "box"} a successful last flip gives
  // "box" whatever the second flip did; an empty list leaves the string empty.
  std::string word;
  bool first = true;
  for (const char* w : words) {
    if (first || CoinAbove(t)) word = w;
    first = false;
  }
  return word;
}

// Positions drawn as the whole part of a tenth.
std::string Suit() { return kSuits[static_cast<int>(Whole(10, 49) / 10) - 1]; }
// A whole number from 10 to 39, divided by 10 and truncated, gives 1 to 3; e.g. 27 gives 2.7, then
// 2, then index 1, "queen". Suit and CardColour work the same way over four and two tens, e.g. 37
// gives "heart".
std::string Rank() { return kRanks[static_cast<int>(Whole(10, 39) / 10) - 1]; }
std::string CardColour() { return kCardColours[static_cast<int>(Whole(10, 29) / 10) - 1]; }

// Builds the question and answer vectors in list order, so Answers[i] answers Questions[i]; the
// caller sets the opening and the count.
QuestionSet Set(std::initializer_list<std::pair<std::string, std::string>> items) {
  QuestionSet set;
  for (const auto& [q, a] : items) {
    set.Questions.push_back(q);
    set.Answers.push_back(a);
  }
  return set;
}

}  // namespace

void MarbleProbability() {
  // The variant picks the shape: 1 one draw, 2 two draws with replacement, 3 two without, 4 three
  // without; e.g. variant 6 gives 6 % 4 + 1 = 3.
  const int mode = Ctx().ProbVariant % 4 + 1;
  std::string c1, c2, c3;
  kit::RedrawUntil([&] {
    c1 = kColours[static_cast<int>(Whole(1, 10)) - 1];
    c2 = kColours[static_cast<int>(Whole(1, 10)) - 1];
    c3 = kColours[static_cast<int>(Whole(1, 10)) - 1];
    // Colours are redrawn until all three initials differ, which also keeps the colours distinct
    // and rules out pairs such as blue with black.
    return c1[0] != c2[0] && c1[0] != c3[0] && c2[0] != c3[0];
  });
  double n1 = 0, n2 = 0, n3 = 0;
  kit::RedrawUntil([&] {
    n1 = Whole(3, 12), n2 = Whole(3, 12), n3 = Whole(3, 12);
    // The counts must differ too, so no two colours are equally likely.
    return n1 != n2 && n1 != n3 && n2 != n3;
  });
  // Every denominator below derives from this total; e.g. 3, 4 and 5 marbles give 12.
  const double total = n1 + n2 + n3;
  const std::string container = Picked(0.7, {"bag", "jar", "box"});
  const std::string opening = "A " + container + " contains " + kit::Number(n1) + " " + c1 + " marbles, " +
                              kit::Number(n2) + " " + c2 + " marbles, and " + kit::Number(n3) + " " + c3 + " marbles. ";
  QuestionSet set;
  int rounds = 0, count = 0;
  if (mode == 1) {
    std::string verb = "pick", participle = "picked";
    // A later successful flip overrides the earlier wording, so "choose" beats "select".
    if (CoinAbove(0.6)) verb = "select", participle = "selected";
    if (CoinAbove(0.6)) verb = "choose", participle = "chosen";
    // g picks one of the three closing sentences of the opening below.
    const int g = static_cast<int>(std::floor(platform::Rnd() * 2.99));
    // One draw: favourable marbles over the total; with 3, 4 and 5 marbles "either c1 or c2" is
    // 7/12 and "not c2" is 8/12.
    set = Set({{"What is the probability that the marble will be either " + c1 + " or " + c2 + "?",
                Fraction(n1 + n2, total)},
               {"What is the probability that the marble would be " + c2 + "?", Fraction(n2, total)},
               {"What is the probability that the marble will be neither " + c3 + " nor " + c2 + "?",
                Fraction(n1, total)},
               {"Find the probability of not selecting a " + c2 + " marble.", Fraction(n1 + n3, total)}});
    set.Opening = opening + (g == 0   ? "You " + verb + " one without looking.&LF"
                             : g == 1 ? "A marble is " + participle + " from the " + container + " at random.&LF"
                                      : "A marble is " + participle + " at random.&LF");
    // Eight swap rounds over four questions; count stays 0 so the number asked is drawn at the
    // end.
    rounds = 8;
  } else if (mode == 2) {
    // With replacement the draws are independent, so each single-draw probability is squared: with
    // 3, 4 and 5 marbles both c2 is 16/144 and no c3 is 49/144.
    set = Set({{"What is probability that all two marbles will be " + c2 + " marbles?",
                Fraction(n2 * n2, total * total)},
               {"What is the probability that no " + c3 + " marbles will be selected?",
                Fraction((n1 + n2) * (n1 + n2), total * total)}});
    set.Opening = opening + "A marble is drawn from the " + container + " and then replaced in the " + container +
                  ". A second marble is then drawn and replaced.&LF";
    // Only two questions exist here, so both are asked.
    rounds = 4, count = 2;
  } else {
    const std::string participle = Picked(0.7, {"picked", "selected", "chosen", "drawn"});
    // h decides whether the container is named in the opening.
    const int h = static_cast<int>(std::floor(platform::Rnd() * 1.99));
    const double both = n1 + n2;
    if (mode == 3) {
      // Without replacement the second draw has one marble fewer of the colour and of the total:
      // 4·3 / (12·11) = 12/132 for 3, 4 and 5 marbles.
      set = Set({{"What is probability that all two marbles will be " + c2 + " marbles?",
                  Fraction(n2 * (n2 - 1), total * (total - 1))},
                 {"What is the probability that no " + c3 + " marbles will be selected?",
                  Fraction(both * (both - 1), total * (total - 1))}});
      rounds = 4, count = 2;
    } else {
      // Ordered draws of three different marbles, e.g. 12·11·10 = 1320.
      const double ordered = total * (total - 1) * (total - 2);
      // "One of each" multiplies by 6 for the 3! orders of the colours: 6·3·4·5 = 360 over 1320.
      set = Set({{"What is probability that all three marbles will be " + c2 + " marbles?",
                  Fraction(n2 * (n2 - 1) * (n2 - 2), ordered)},
                 {"What is the probability that one of each color marble will be " + participle + "?",
                  Fraction(6 * n1 * n2 * n3, ordered)},
                 {"What is the probability that no " + c3 + " marbles will be " + participle + "?",
                  Fraction(both * (both - 1) * (both - 2), ordered)}});
      // Three questions here, all of them asked.
      rounds = 6, count = 3;
    }
    set.Opening = opening + (mode == 3 ? "Two" : "Three") + " marbles are " + participle +
                  (h == 0 ? "" : " from the " + container) + " at random without replacement.&LF";
  }
  SwapQuestions(set, rounds);
  // Mode 1 left count at 0 and so gets 3 or 4 from DrawQuestionCount; the other modes ask every
  // question they have.
  set.Count = count ? count : DrawQuestionCount();
  WriteProblem(QuestionSetTexts(set));
}

std::string DeckSentence() {
  // The suit names come from kSuits, so the sentence lists the same suits the questions draw.
  return "A standard deck of cards has a total of 52 cards, consisting of 4 suits (" + std::string(kSuits[0]) +
         "s, " + kSuits[1] + "s, " + kSuits[2] + "s, and " + kSuits[3] +
         "s) and 13 cards in each suit (ace, 2, 3, 4, 5, 6, 7, 8, 9, 10, jack, queen and king). ";
}

void CardProbability() {
  // Modes: 1 one card, 2 two cards with replacement, 3 two without; e.g. variant 4 gives 2.
  const int mode = Ctx().ProbVariant % 3 + 1;
  QuestionSet set;
  // before and after wrap every question; only mode 1 changes them, so modes 2 and 3 print each
  // question bare with a closing period.
  std::string before, after = ".";
  if (mode == 1) {
    // Whichever wording stays, the answer holds: a face rank and an ace each have 4 of 52 cards,
    // 1/13.
    std::string q1 = "a " + Rank();
    if (CoinAbove(0.75)) q1 = "an ace";
    const std::string q2 = "a " + Suit();
    const std::string r3 = Rank(), s3 = Suit();
    // A rank or a suit covers 4 + 13 − 1 = 16 cards, 4/13, for a face rank or an ace alike.
    std::string q3 = "a " + r3 + " or a " + s3;
    if (CoinAbove(0.75)) q3 = "an ace or a " + s3;
    const std::string r4 = Rank(), s4 = Suit();
    // A single named card, 1/52, whichever of the three wordings the later flips leave.
    std::string q4 = "the " + r4 + " of " + s4 + "s";
    if (CoinAbove(0.75)) q4 = "the ace of " + s4 + "s";
    if (CoinAbove(0.75)) q4 = "the " + kit::Number(Whole(2, 10)) + " of " + s4 + "s";
    const std::string c6 = CardColour();
    // A coloured rank has two cards, 2/52 = 1/26; a coloured face has six, 6/52 = 3/26.
    const std::string q6 = "a " + c6 + " " + Rank();
    const std::string q7 = "a " + CardColour() + " face (J, Q, K)";
    set = Set({{q1, Fraction(1, 13)},
               {q2, Fraction(1, 4)},
               {q3, Fraction(4, 13)},
               {q4, Fraction(1, 52)},
               {"a face (J, Q, K)", Fraction(3, 13)},
               {q6, Fraction(1, 26)},
               {q7, Fraction(3, 26)}});
    // w picks the closing sentence: up to 2 flipped, up to 4 drawn from the top, otherwise
    // randomly selected.
    const int w = static_cast<int>(Whole(1, 6));
    set.Opening = DeckSentence() + (w <= 2   ? "A card is flipped over.&LF"
                                    : w <= 4 ? "A card is drawn from the top of the deck.&LF"
                                             : "One card is randomly selected.&LF");
    before = "Find the probability of getting";
    if (CoinAbove(0.7)) before = "Find the probability that the card will be";
    // Only this question form ends in "?"; the other two keep the default period.
    if (CoinAbove(0.7)) before = "What is the probability that the card is", after = "?";
    // The space separates the lead-in from the question text.
    before += " ";
    // 14 rounds, twice the seven questions.
    SwapQuestions(set, 14);
  } else {
    std::string q1 = "Both cards are " + Rank() + "s";
    if (CoinAbove(0.75)) q1 = "Both cards are aces";
    if (mode == 2) {
      const std::string q2 = "Drawing a " + Suit() + " card on the first draw and a face card (J, Q, K) on the second draw";
      const std::string c3 = CardColour();
      const std::string q3 = "Drawing a " + c3 + " card on the first draw and a " + Suit() + " card on the second draw";
      const std::string c4 = CardColour();
      const std::string q4 =
          "Drawing a " + c4 + " face card (J, Q, K) on the first draw and a " + Rank() + " on the second draw";
      const std::string c5 = CardColour();
      const std::string r5 = Rank();
      const std::string q5 = "Drawing a " + c5 + " " + r5 + " on the first draw and a " + Rank() + " on the second draw";
      const std::string q6 = "Both cards are " + CardColour() + " cards ";
      // With replacement each answer multiplies two single-card probabilities, e.g. a suit then a
      // face: 1/4 · 3/13 = 3/52, and a red face then a rank: 6/52 · 1/13 = 3/338.
      set = Set({{q1, Fraction(1, 169)},
                 {q2, Fraction(3, 52)},
                 {q3, Fraction(1, 8)},
                 {q4, Fraction(3, 338)},
                 {q5, Fraction(1, 338)},
                 {q6, Fraction(1, 4)}});
      set.Opening = DeckSentence() +
                    "A card is drawn from the deck and then replaced in the deck. A second card is then drawn and "
                    "replaced. Find the following probabilities:&LF";
    } else {
      const std::string q2 = "Both cards are " + CardColour() + " cards";
      const std::string q3 = "Both cards are " + Suit() + "s ";
      // Each sentence pairs a colour with a suit of the other colour, so 26/52 · 13/51 = 13/102
      // holds for whichever one is picked.
      const std::string q5 = Picked(0.7, {"Drawing a black card on the first draw and a diamond card on the second draw",
                                          "Drawing a black card on the first draw and a heart card on the second draw",
                                          "Drawing a red card on the first draw and a club card on the second draw",
                                          "Drawing a red card on the first draw and a spade card on the second draw"});
      // Each sentence pairs a suit with its own colour, leaving 25 such cards for the second draw:
      // 13/52 · 25/51 = 25/204.
      const std::string q6 = Picked(0.7, {"Drawing a heart card on the first draw and a red card on the second draw",
                                          "Drawing a diamond card on the first draw and a red card on the second draw",
                                          "Drawing a club card on the first draw and a black card on the second draw",
                                          "Drawing a spade card on the first draw and a black card on the second draw"});
      // Without replacement: both aces 4/52 · 3/51 = 1/221, both red 26/52 · 25/51 = 25/102, both
      // of one suit 13/52 · 12/51 = 1/17, both faces 12/52 · 11/51 = 11/221.
      set = Set({{q1, Fraction(1, 221)},
                 {q2, Fraction(25, 102)},
                 {q3, Fraction(1, 17)},
                 {"Both cards are face cards (J, Q, K)", Fraction(11, 221)},
                 {q5, Fraction(13, 102)},
                 {q6, Fraction(25, 204)}});
      set.Opening = DeckSentence() + "Two cards are selected without replacement. Find the following probabilities:&LF";
    }
    // 12 rounds, twice the six questions.
    SwapQuestions(set, 12);
  }
  // Card sets ask 3 or 4 of their questions in every mode.
  set.Count = DrawQuestionCount();
  WriteProblem(QuestionSetTexts(set, before, after));
}

}  // namespace earlier::pes
