// The older statistics module: normal distribution problems (type 4) and
// short question sets on coins, dice, marbles and playing cards (types 15 to
// 18), each answer a reduced fraction.
#pragma once

#include <string>
#include <vector>

#include "generators/common/earlier/figure_items.h"

namespace earlier::pes {

// Installs the module's table.
void RegisterTypes();

void NormalDistribution();  // type 4
void CoinProbability();     // type 15
void DiceProbability();     // type 16
void MarbleProbability();   // type 17
void CardProbability();     // type 18

// Φ(z) of the standard normal distribution.
double NormalCDF(double z);
// The z at which Φ first reaches p, found on ever finer grids (steps 0.08 down
// to 0.000008); 0 outside (0, 1), -30 and 9 at the extremes.
double NormalCDFInverse(double p);

// A normal distribution problem: mode 1 to 7 and its values.
struct NormalProblem {
  int Mode = 1;
  double N = 1, Mu = 120, Sigma = 8, A = 132, B = 127, Q = 0.5;
  int Thing = 1;  // the fruit or the appliance, 1 to 10
};
// The mode from the place in the group and the variant. A group size of 0 is
// a GeneratorFailure; an index above the size counts as the last member.
int NormalMode(int variant, double groupSize, double groupIndex);
ProblemTexts NormalTexts(const NormalProblem& p);

// Questions and their answers, permuted together, and the number asked.
struct QuestionSet {
  std::string Opening;
  std::vector<std::string> Questions, Answers;
  int Count = 3;
};
// r rounds of exchanges of two drawn positions.
void SwapQuestions(QuestionSet& set, int rounds);
// 3 or 4.
int DrawQuestionCount();
// The statement (the opening and one lettered line per question asked, the
// question between `before` and `after`) and the one-line solution.
ProblemTexts QuestionSetTexts(const QuestionSet& set, const std::string& before = "",
                              const std::string& after = "");

}  // namespace earlier::pes
