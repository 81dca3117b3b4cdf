// Type 4: a variable that follows N(μ, σ), or the mean of a sample of n that
// follows N(μ, σ/√n): probabilities below, above and between two values, and
// the value with a given lower or upper probability.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/common/distributions.h"
#include "generators/earlier/roviv/pes/pes_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"

namespace earlier::pes {

namespace {

const char* const kFruits[10] = {"oranges",  "tangerines", "apples", "lemons",   "grapefruits",
                                 "nectarines", "pears",    "peaches", "apricots", "mangoes"};
const char* const kAppliances[10] = {"mincers",       "mixers",        "deep fryers", "juicer", "microwave ovens",
                                     "refrigerators", "vitroceramics", "air conditioners", "fans", "epilators"};

double Whole(double minimum, double maximum) { return RandomInRange(minimum, maximum, 1, true); }

// 100 P rounded to hundredths.
std::string Percent(double p) { return kit::Decimals(100 * p, 2); }

// The solution line: the lettered answers, six blanks apart.
const kit::AnswerStyle kAnswers{kit::LabelForm::Space, "      ", kit::LineOpening::Tight, "&LF"};

// The first point of the grid start, start + step ... (up to end) at which Φ
// reaches p; the end when the grid stops short of it without reaching p.
double FirstReaching(double p, double start, double end, double step) {
  // The scan relies on Φ increasing, so the first hit bounds the crossing from above: it lies
  // between x − step and x.
  for (double x = start; x <= end; x += step)
    if (NormalCDF(x) >= p) return x;
  return end;
}

}  // namespace

// Φ comes from common::NormalCumulative.
double NormalCDF(double z) { return common::NormalCumulative(z); }

double NormalCDFInverse(double p) {
  // Values outside (0, 1), and NaN, fail this test and give 0.
  if (!(p > 0 && p < 1)) return 0;
  if (p <= 2e-197) return -30;
  if (p >= 0.999999999999999) return 9;
  // One half returns exactly 0, a value the accumulated grid would only approach.
  if (p == 0.5) return 0;
  double step = 0.08;
  // The coarse pass steps 0.08 over [0, 9] above one half and over [−29.9999, 0] below it; e.g. p
  // = 0.975 first reaches at 2.00, since Φ(1.92) ≈ 0.9726.
  double x = p > 0.5 ? FirstReaching(p, 0, 9, step) : FirstReaching(p, -29.9999, 0, step);
  while (step / 10 > 0.000001) {
    // Each pass rescans from one old step before x to half a step past it with a tenth of the
    // step; for 0.975 the pass over [1.92, 2.04] by 0.008 lands on 1.96. The loop stops once a
    // further tenth would not exceed 0.000001.
    const double start = x - step, end = x + step / 2;
    step /= 10;
    x = FirstReaching(p, start, end, step);
  }
  return x;
}

int NormalMode(int variant, double groupSize, double groupIndex) {
  // A size below 1 would divide by zero in the band below.
  if (groupSize < 1) throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  // A lone problem draws from all seven modes, e.g. variant 9 gives 3.
  if (groupSize == 1) return variant % 7 + 1;
  // The band is the place in the group as a whole percent: up to 66 gives modes 1 to 4, above it
  // the sample modes 5 to 7; e.g. index 4 of 6 gives 66, index 5 gives 83.
  const double band = std::floor(100 * std::min(groupIndex, groupSize) / groupSize);
  return band <= 66 ? variant % 4 + 1 : variant % 3 + 5;
}

ProblemTexts NormalTexts(const NormalProblem& p) {
  const double root = std::sqrt(p.N);
  // The z-scores divide by σ/√N, the spread of a sample mean; with N = 1 that is σ. E.g. μ = 120,
  // σ = 8, A = 132 gives z = 1.5 and Φ ≈ 0.9332, so "above 132" is 6.68%.
  const double pa = NormalCDF((p.A - p.Mu) / p.Sigma * root), pb = NormalCDF((p.B - p.Mu) / p.Sigma * root);
  const std::string n = kit::markup::Italic("N") + "(" + Plain(p.Mu) + ",& " + Plain(p.Sigma) + ")";
  const std::string a = Plain(p.A), b = Plain(p.B);
  // Thing indexes both tables; it is drawn only for modes 4, 5 and 7 and stays 1 otherwise.
  const std::string fruit = kFruits[p.Thing - 1], appliance = kAppliances[p.Thing - 1];
  // The questions, each on a line of its own.
  const auto questions = [] { return kit::LetteredQuestions("&LF&SP=5:", " "); };
  const std::string sample = "Probability that the average weight of the sample takes a value ";
  switch (p.Mode) {
    case 1:
      // Below B is Φ(B), above A is 1 − Φ(A), and between is Φ(A) − Φ(B), since B lies below A.
      return {"The random variable " + kit::markup::Italic("x") + " follows a normal distribution  " + n +
                  ".  Calculate:" +
                  questions()
                      .Ask("Probability that " + kit::markup::Italic("x") + " takes a value below " + b + ".")
                      .Ask("Probability that the variable takes a value above " + a + ".")
                      .Ask("Probability that " + kit::markup::Italic("x") + " takes a value between " + b + "  and  " +
                           a + ".")
                      .Close(),
              kAnswers.Line({Percent(pb) + "%", Percent(1 - pa) + "%", Percent(pa - pb) + "%"})};
    // Here B holds the value whose lower probability is Q, printed to two decimals.
    case 2:
      return {"If the random variable " + kit::markup::Italic("x") + " follows a normal distribution " + n +
                  ", find out:" +
                  questions()
                      .Ask("Probability that the variable takes a value exceeding " + a + ".")
                      .Ask("Value of " + kit::markup::Italic("x") + " that has a lower probability of " + Percent(p.Q) +
                           "%.")
                      .Close(),
              kAnswers.Line({Percent(1 - pa) + "%", kit::Decimals(p.B, 2)})};
    // The same B also has upper probability 1 − Q, which is how this mode asks for it.
    case 3:
      return {"The random variable " + kit::markup::Italic("x") + " follows a normal distribution with a mean of& " +
                  kit::Number(p.Mu) + " and a standard deviation of& " + kit::Number(p.Sigma) + ". Calculate:" +
                  questions()
                      .Ask("Probability that " + kit::markup::Italic("x") + " takes a value below " + a + ".")
                      .Ask("Value of " + kit::markup::Italic("x") + " that has an upper probability of " +
                           Percent(1 - p.Q) + "%.")
                      .Close(),
              kAnswers.Line({Percent(pa) + "%", kit::Decimals(p.B, 2)})};
    case 4:
      return {"In a farming region the weight of the " + fruit + " follows a normal distribution with a mean of& " +
                  kit::Number(p.Mu) + "& g  and a standard deviation of& " + kit::Number(p.Sigma) +
                  "& g. We select at random a fruit. Calculate:" +
                  questions()
                      .Ask("Probability that the weight takes a value exceeding " + a + " g.")
                      .Ask("Probability that the weight takes a value between " + b + " g  and  " + a + " g.")
                      .Close(),
              kAnswers.Line({Percent(1 - pa) + "%", Percent(pa - pb) + "%"})};
    case 5:
      return {"In a farming region the weight of the " + fruit + " follows the normal distribution  " + n +
                  ". We study a random sample of " + Plain(p.N) + " " + fruit + ".  Find out:" +
                  questions()
                      .Ask(sample + "exceeding " + a + " g.")
                      .Ask(sample + "between " + b + " g  and  " + a + " g.")
                      .Close(),
              kAnswers.Line({Percent(1 - pa) + "%", Percent(pa - pb) + "%"})};
    case 6:
      return {"In a country the weight (in kg) of the people follows the normal distribution " + n +
                  ". We study a random sample of " + Plain(p.N) + " persons. Calculate:" +
                  questions()
                      .Ask(sample + "below " + b + " kg.")
                      .Ask(sample + "between " + b + " kg and " + a + " kg.")
                      .Close(),
              kAnswers.Line({Percent(pb) + "%", Percent(pa - pb) + "%"})};
    default:
      return {"We know that the " + appliance +
                  " of a manufacturer has a life (in months) that follows the normal distribution  " + n +
                  ". We study a random sample of " + Plain(p.N) + " " + appliance + ".  Find out:" +
                  questions()
                      .Ask("Probability that the average life of the sample takes a value exceeding " + a + " months.")
                      .Ask("Probability that the average life of the sample takes a value between " + b + "  and  " +
                           a + " months.")
                      .Close(),
              kAnswers.Line({Percent(1 - pa) + "%", Percent(pa - pb) + "%"})};
  }
}

void NormalDistribution() {
  const ProblemContext& c = Ctx();
  NormalProblem p;
  p.Mode = NormalMode(c.ProbVariant, c.ProbGroupSize, c.ProbGroupIndex);
  // Only the sample modes get a sample size; the others keep N = 1, so spread below equals σ.
  if (p.Mode >= 5) p.N = Whole(4, 200);
  p.Mu = Whole(20, 900);
  // Large means drop to a multiple of 5, e.g. 537 becomes 535.
  if (p.Mu > 200) p.Mu = 5 * std::floor(p.Mu / 5);
  // σ runs up to √μ, e.g. μ = 120 allows 3 to 10.
  p.Sigma = Whole(3, std::floor(std::sqrt(p.Mu)));
  // The fruit modes (4, 5) and the people and appliance modes (6, 7) replace the μ and σ drawn
  // above with their own ranges.
  if (p.Mode == 4 || p.Mode == 5) {
    p.Mu = Whole(90, 200);
    p.Sigma = Whole(22, 2 * std::floor(std::sqrt(p.Mu)) + 22);
  } else if (p.Mode >= 6) {
    p.Mu = Whole(50, 80);
    p.Sigma = Whole(15, 2 * std::floor(std::sqrt(p.Mu)) + 20);
  }
  const double spread = p.Sigma / std::sqrt(p.N);
  // A sits 0.5 to 2.5 spreads above μ, rounded down to whole units; e.g. spread 8 and factor 1.5
  // give A = μ + 12. B is a second such draw below A.
  p.A = std::floor(RandomInRange(0.5, 2.5, 0.1, true) * spread) + p.Mu;
  p.B = p.A - std::floor(RandomInRange(0.5, 2.5, 0.1, true) * spread);
  // A small spread can floor both offsets to 0, e.g. σ = 15, N = 200, factor 0.5 floors 0.53 to 0;
  // then two spreads are tried, and 1 if that floors to 0 as well, so B ends below A.
  if (p.B == p.A) p.B = p.A - std::floor(2 * spread);
  if (p.B == p.A) p.B = p.A - 1;
  if (p.Mode == 2 || p.Mode == 3) {
    // Q runs from 0.15 to 0.95 in hundredths, and B is overwritten with its quantile; e.g. Q = 0.5
    // gives B = μ.
    p.Q = Whole(15, 95) / 100;
    p.B = NormalCDFInverse(p.Q) * spread + p.Mu;
  }
  if (p.Mode == 4 || p.Mode == 5 || p.Mode == 7) p.Thing = static_cast<int>(Whole(1, 10));
  WriteProblem(NormalTexts(p));
}

}  // namespace earlier::pes
