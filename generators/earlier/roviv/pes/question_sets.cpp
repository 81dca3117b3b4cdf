// The question sets of the probability problems: a list of questions and
// answers permuted together, three or four of them asked; coins and dice.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/random_values.h"
#include "core/services/swaps.h"
#include "core/services/wording.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/pes/pes_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "platform/random.h"

namespace earlier::pes {

namespace {

// One question with its answer as numerator and denominator, before markup.
struct Question {
  const char* Text;
  double Numerator, Denominator;
};

// Answers become fraction markup in list order; Count keeps its default until the caller draws it.
QuestionSet SetOf(const std::string& opening, const std::vector<Question>& questions) {
  QuestionSet set;
  set.Opening = opening;
  for (const Question& q : questions) {
    set.Questions.push_back(q.Text);
    set.Answers.push_back(FractionMarkup(q.Numerator, q.Denominator, false));
  }
  return set;
}

// Shuffles the set and draws how many are asked; then writes it.
void AskQuestions(QuestionSet set, int rounds, const std::string& before = "", const std::string& after = "") {
  // The set arrives as a copy, so shuffling here leaves the caller's set untouched.
  SwapQuestions(set, rounds);
  set.Count = DrawQuestionCount();
  WriteProblem(QuestionSetTexts(set, before, after));
}

}  // namespace

void SwapQuestions(QuestionSet& set, int rounds) {
  const double m = static_cast<double>(set.Questions.size());
  for (int r = 0; r < rounds; ++r) {
    // Positions are drawn from 1 to the size and shifted to start at 0; i and j may be equal, and
    // that round then changes nothing.
    const auto i = static_cast<size_t>(RandomInRange(1, m, 1, true)) - 1;
    const auto j = static_cast<size_t>(RandomInRange(1, m, 1, true)) - 1;
    // Swapping the same two positions in both vectors keeps each answer beside its question.
    SwapString(set.Questions[i], set.Questions[j]);
    SwapString(set.Answers[i], set.Answers[j]);
  }
}

// floor(Rnd() * 1.99) is 0 or 1 for Rnd() in [0, 1), added to 3.
int DrawQuestionCount() { return static_cast<int>(std::floor(platform::Rnd() * 1.99)) + 3; }

ProblemTexts QuestionSetTexts(const QuestionSet& set, const std::string& before, const std::string& after) {
  kit::LetteredQuestions questions("&SP=5:", " ");
  // Each answer is followed by four blanks, the last one too.
  kit::AnswerLine answers(kit::LabelForm::Space, "     ", kit::LineOpening::Spaced);
  // Stops at the smaller of Count and the number of questions, e.g. Count 4 over a two-question
  // set asks two; the first ones after shuffling are the ones asked.
  for (int i = 0; i < set.Count && i < static_cast<int>(set.Questions.size()); ++i) {
    // before and after wrap each question, and each one ends with its own line feed.
    questions.Ask(before + set.Questions[i] + after + "&LF");
    answers.Next(set.Answers[i]);
  }
  return {set.Opening + questions.Close(""), answers.Close("    &LF")};
}

void CoinProbability() {
  // Even variants toss two coins, odd variants three.
  if (Ctx().ProbVariant % 2 == 0) {
    std::string opening = "Two fair coins are tossed.&LF";
    // A later successful flip overrides the earlier wording.
    if (CoinAbove(0.7)) opening = "A coin is tossed twice.&LF";
    if (CoinAbove(0.7)) opening = "A coin is flipped twice.&LF";
    // Two tosses give four equally likely outcomes, e.g. one head only is HT or TH, 2/4; the 8
    // rounds are twice the four questions.
    AskQuestions(SetOf(opening, {{"Find the probability that two heads are obtained.", 1, 4},
                                 {"Find the probability that one head only is obtained.", 1, 2},
                                 {"What is the probability of getting at least one head?", 3, 4},
                                 {"What is the probability of no heads will be obtained?", 1, 4}}),
                 8);
    return;
  }
  std::string opening = "A fair coin is tossed three times.&LF";
  if (CoinAbove(0.7)) opening = "Three coins are tossed.&LF";
  if (CoinAbove(0.7)) opening = "A coin is flipped three times.&LF";
  // Three tosses give eight outcomes: exactly two heads is 3/8 and at least two heads 3 + 1 = 4 of
  // 8; the 12 rounds are twice the six questions.
  AskQuestions(SetOf(opening, {{"What is the probability of no heads will be obtained?", 1, 8},
                               {"Find the probability that one head only is obtained.", 3, 8},
                               {"What is the probability of obtaining exactly two heads.", 3, 8},
                               {"What is the probability of obtaining exactly three heads.", 1, 8},
                               {"What is the probability of getting at least one head?", 7, 8},
                               {"What is the probability of getting at least two head?", 1, 2}}),
               12);
}

void DiceProbability() {
  const std::string before = "Find the probability that ";
  if (Ctx().ProbVariant % 2 == 0) {
    std::string opening = "A die is rolled.&LF";
    if (CoinAbove(0.7)) opening = "A six sided die is rolled.&LF";
    // s, from 2 to 6, is the face named in the first question.
    const double s = RandomInRange(2, 6, 1, true);
    // The first text is empty only until the line below fills it in; its answer 1/6 fits any s.
    QuestionSet set = SetOf(opening, {{"", 1, 6},
                                      {"an even number is obtained", 3, 6},
                                      {"an odd number is obtained", 3, 6},
                                      {"the number obtained is multiple of three", 2, 6},
                                      {"the number obtained is not multiple of three", 4, 6},
                                      {"a prime number is obtained", 3, 6},
                                      {"the number obtained is less than 4", 3, 6},
                                      {"the number obtained is less than 3", 2, 6},
                                      {"the number obtained is less than 2", 1, 6},
                                      {"the number obtained is greater than 3", 3, 6},
                                      {"the number obtained is greater than 4", 2, 6},
                                      {"the number obtained is greater than 5", 1, 6},
                                      {"the number obtained is either prime or even", 5, 6},
                                      {"the number obtained is either prime or odd", 4, 6}});
    // Filled in before AskQuestions shuffles, so the text stays paired with 1/6.
    set.Questions[0] = "the die shows " + ArticleForNumber(s, false) + kit::Number(s);
    // 28 rounds over 14 questions; after supplies the closing period.
    AskQuestions(set, 28, before, ".");
    return;
  }
  std::string opening = "Two dice are rolled.&LF";
  if (CoinAbove(0.7)) opening = "Two six sided dice are rolled.&LF";
  // Sums count ordered pairs out of 36, e.g. a sum of 5 is (1,4), (2,3), (3,2) and (4,1), 4/36;
  // the 34 rounds are twice the 17 questions.
  AskQuestions(SetOf(opening, {{"the sum is equal to 2", 1, 36},
                               {"the sum is equal to 5", 4, 36},
                               {"the sum is equal to 6", 5, 36},
                               {"the sum is equal to 7", 6, 36},
                               {"the sum is equal to 10", 3, 36},
                               {"the sum is equal to 12", 1, 36},
                               {"the sum obtained is less than 5", 6, 36},
                               {"the sum obtained is less than 6", 10, 36},
                               {"the sum obtained is greater than 8", 10, 36},
                               {"the sum obtained is greater than 10", 3, 36},
                               {"the sum obtained is multiple of three", 12, 36},
                               {"the sum obtained is multiple of four", 9, 36},
                               {"the sum obtained is a prime number", 15, 36},
                               {"the sum obtained is an odd number", 18, 36},
                               {"the sum obtained is at least 8", 15, 36},
                               {"the sum obtained is at least 9", 10, 36},
                               {"the sum obtained is at least 10", 6, 36}}),
               34, before, ".");
}

}  // namespace earlier::pes
