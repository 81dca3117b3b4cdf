// Type 1, a body thrown horizontally from a height, and type 2, nine kinds of
// motion with constant acceleration spread over the problems of a group.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/common/well_echo.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/sub_kind.h"

namespace earlier::cin {

namespace markup = kit::markup;

using kit::AnswerLine;

namespace {

// Each list is indexed by VariantMod of its own length (7, 4, 3 and 3 below), so a list's length
// and its modulus must change together.
const char* const kObjects[] = {"ball", "block", "rock", "stone", "hammer", "discus", "television set"};
const char* const kPlaces[] = {"cliff", "tower", "building", "crane"};
const char* const kQuestions[] = {"Determine:", "Calculate:", "Find:"};
const char* const kSubjects[] = {"A rock", "An object", "A ball"};

// Alone: 1-9 by the variant; a pair: 1-4 then 5-9; larger groups by thirds.
const kit::GroupSpread kSpread{{1, 9}, {1, 4}, {5, 5}, {{1, 3}, {4, 3}, {7, 3}}};

// Upward throws take up as positive, so g is negative here; the downward text uses +9.8 to match
// the case that counts the fall as positive.
const std::string kUpwardData =
    markup::Italic("Data") + ": Gravitational acceleration  " + markup::Italic("g") + " = -9&.8 m/s^2.&LF";
const std::string kDownwardData =
    markup::Italic("Data") + ": Gravitational acceleration  " + markup::Italic("g") + " = 9&.8 m/s^2.&LF";

// Two questions on the lead-in's line, the first after one blank.
std::string TwoQuestions(const std::string& first, const std::string& second) {
  return kit::LetteredQuestions("  ", "& ").Ask(first, " ").Ask(second).Close();
}

// The answers, in the order TwoQuestions asks them.
std::string TwoAnswers(const std::string& first, const std::string& second) {
  return AnswerLine().Next(first).Next(second).Close();
}

}  // namespace

void HorizontalLaunch() {
  const double v = Draw(10, 400, 10), h = Draw(20, 350, 5);
  // Fall time from h = g t²/2; the distance is taken from the unrounded time and only then is t
  // rounded, so the impact speed is worked from the printed time. v = 10, h = 20: t ≈ 2.02 s, x ≈
  // 20.2 m, vertical speed ≈ 19.8 m/s, total ≈ 22.2 m/s.
  double t = std::sqrt(2 * h / 9.8);
  const double x = Rounded(v * t, -2);
  t = Rounded(t, -3);
  const double w = Rounded(std::sqrt(v * v + (9.8 * t) * (9.8 * t)), -3);
  const std::string object = kObjects[VariantMod(7)], place = kPlaces[VariantMod(4)];
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = "We throw a " + object + " horizontally from a " + place + " with a speed of " + kit::Number(v) +
                      "& m/s. The " + place + " has a height of " + kit::Number(h) + "& m. " +
                      kQuestions[VariantMod(3)] +
                      kit::LetteredQuestions("  ", "& ")
                          .Ask("How much time it takes to fall.")
                          .Ask("How far from the base of the " + place + " it hits the ground.")
                          .Ask("The total velocity of the " + object + " when it hits the ground.")
                          .Close();
  // Answers in the order asked: time, distance, impact speed.
  ctx.ProbSolution =
      AnswerLine().Next(kit::Number(t) + " s").Next(kit::Number(x) + " m").Next(kit::Number(w) + " m/s").Close();
}

void AcceleratedMotion() {
  // The sub-kind 1 to 9 comes from the problem's place in its group, per kSpread; the first switch
  // derives the values, the second writes the text.
  const int k = kit::SubKindOverGroup(kSpread);
  double u = 0, a = 0, v = 0, t = 0, x = 0, h0 = 0;
  switch (k) {
    // Cases 1 to 3 share one draw and differ only in which values the text gives: u = 10, a = 2, t
    // = 3 gives v = 16 and x = 2·0.5·9 + 30 = 39.
    case 1:
    case 2:
    case 3:
      u = Draw(10, 400, 5);
      a = Draw(2, 16, 2);
      t = Draw(3, 15, 1);
      v = t * a + u;
      x = a * 0.5 * t * t + t * u;
      break;
    // Braking to rest: u = −a t makes the final speed 0, and the distance is the mean speed u/2
    // times t; a = −4, t = 5 gives u = 20, x = 50.
    case 4:
    case 5:
      a = -Draw(2, 16, 1);
      t = Draw(3, 25, 1);
      u = -a * t;
      x = t * u / 2;
      break;
    case 6:
      // Upward throw timed to the top: u = 9.8 t, height u t / 2; t = 2 gives u = 19.6 and x =
      // 19.6.
      a = -9.8;
      t = Draw(2, 25, 1);
      u = 9.8 * t;
      x = t * u / 2;
      break;
    case 7:
      u = Draw(7, 45, 1);
      // A zero u switches the statement to the dropped-from-rest wording.
      if (CoinAbove(0.7)) u = 0;
      a = 9.8;
      t = Draw(2, 25, 1);
      v = t * a + u;
      x = a * 0.5 * t * t + t * u;
      break;
    case 9:
      a = -9.8;
      t = Draw(2, 25, 1);
      h0 = Draw(5, 120, 5);
      // As case 6, plus the launch height h0, so x is measured from the ground.
      u = 9.8 * t;
      x = t * u / 2 + h0;
      break;
    // Case 8 draws nothing here; its whole problem is written by common::WellEchoProblemEnglish
    // below.
    default:
      break;
  }
  // Drawn for every kind, though the car kinds and case 8 do not print it.
  const std::string subject = kSubjects[VariantMod(3)];
  const auto n = [](double value) { return kit::Number(value); };
  ProblemContext& ctx = Ctx();
  switch (k) {
    case 1:
      ctx.ProbStatement = subject + " has an initial speed of " + n(u) + "& m/s and accelerates at " + n(a) +
                          "& m/s^2 for " + n(t) +
                          "& s. Calculate:" + TwoQuestions("The final velocity.", "Its displacement.");
      ctx.ProbSolution = TwoAnswers(n(v) + " m/s", n(x) + " m");
      break;
    case 2:
      ctx.ProbStatement = subject + " accelerates from " + n(u) + "& m/s to " + n(v) + "& m/s in " + n(t) +
                          "& s. Determine:" + TwoQuestions("The acceleration.", "Its displacement.");
      ctx.ProbSolution = TwoAnswers(n(a) + " m/s^2", n(x) + " m");
      break;
    // The same values as cases 1 and 2, with u, v and x given and a and t asked.
    case 3:
      ctx.ProbStatement = subject + " starts out moving at " + n(u) + "& m/s and accelerates to get to " + n(v) +
                          "& m/s. If its displacement is " + n(x) +
                          "& m, find out:" + TwoQuestions("The acceleration.", "How long does it take?");
      ctx.ProbSolution = TwoAnswers(n(a) + " m/s^2", n(t) + " s");
      break;
    // The braking acceleration answered is the negative a drawn above.
    case 4:
      ctx.ProbStatement =
          "A car moving at " + n(u) + "& m/s applies the brakes and comes to a stop in " + n(t) + "& s. Calculate:" +
          TwoQuestions("The average braking acceleration.", "The car's displacement during the braking.");
      ctx.ProbSolution = TwoAnswers(n(a) + " m/s^2", n(x) + " m");
      break;
    case 5:
      ctx.ProbStatement =
          "A car has an initial speed of " + n(u) + "& m/s. To brake to a stop requires a stopping distance of " +
          n(x) + "& m. Determine:" +
          TwoQuestions("The average braking acceleration.", "How much time it takes to come to a stop.");
      ctx.ProbSolution = TwoAnswers(n(a) + " m/s^2", n(t) + " s");
      break;
    // kUpwardData appends g = −9.8, the sign convention the answers were worked in.
    case 6:
      ctx.ProbStatement =
          subject + " is thrown vertically upward, with an initial velocity of " + n(u) +
          "& m/s. Find out:" + TwoQuestions("The time at which it reaches its maximum height.", "The maximum height.") +
          kUpwardData;
      ctx.ProbSolution = TwoAnswers(n(t) + " s", n(x) + " m");
      break;
    case 7:
      ctx.ProbStatement =
          (u == 0 ? subject + " is dropped from rest"
                  : subject + " is thrown directly downward, with an initial speed of " + n(u) + "& m/s") +
          " from a height of " + n(x) +
          "& m. Calculate:" + TwoQuestions("How much time it takes to fall.", "Its velocity when it hits the ground.") +
          kDownwardData;
      ctx.ProbSolution = TwoAnswers(n(t) + " s", n(v) + " m/s");
      break;
    case 8:
      common::WellEchoProblemEnglish();
      break;
    case 9:
      ctx.ProbStatement = subject + " is thrown from a height of " + n(h0) +
                          "& m vertically upward, with an initial velocity of " + n(u) + "& m/s. Find out:" +
                          TwoQuestions("The time at which it reaches its maximum height.",
                                       "The maximum height (measured from the ground level).") +
                          kUpwardData;
      ctx.ProbSolution = TwoAnswers(n(t) + " s", n(x) + " m");
      break;
    // Any other k writes no text.
    default:
      break;
  }
}

}  // namespace earlier::cin
