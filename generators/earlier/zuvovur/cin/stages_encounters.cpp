// Type 6, a vehicle that accelerates from rest, cruises and (in one kind)
// brakes to a stop; type 11, two trains heading toward each other and a
// police motorcycle catching a motorist.
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::cin {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// Opening verbs for MotionInStages; its three entries match the VariantMod(3) index that picks
// one, so the array length and that modulus must change together.
const char* const kStageQuestions[] = {"Determine", "Calculate", "Find"};
// Lowercase verbs for EncounterProblems, indexed by VariantMod(7); the seven entries repeat the
// three verbs, and the length must match the modulus.
const char* const kEncounterQuestions[] = {"determine", "calculate", "find", "determine",
                                           "calculate", "find",      "calculate"};

// Second question shared by both MotionInStages branches.
const char* const kDistancesAsked = "The& distances covered in the first and second stages and the total distance.";

}  // namespace

// A coin picks one of two versions. One has a braking third stage and is stated from the peak
// speed. The other has two stages and is stated from the acceleration. Worked case: a = 2 and t1 =
// 10 give v = 20 m/s and d1 = 100 m, and t2 = 5 gives d2 = 100 m.
void MotionInStages() {
  const std::string word = kStageQuestions[VariantMod(3)];
  const double a = Draw(2, 10, 1), t1 = Draw(5, 45, 1);
  // These are the uniform-acceleration results from rest, v = a·t1 and d1 = ½·a·t1². The cruise
  // distance d2 then runs at v.
  const double v = a * t1, d1 = a * 0.5 * t1 * t1;
  const double t2 = Draw(5, 60, 1), d2 = t2 * v;
  ProblemContext& ctx = Ctx();
  if (VariantMod(2) == 1) {
    // Stopping uniformly from v to 0 covers the mean speed v/2 times t3, so d3 = v·t3/2; with v =
    // 20 and t3 = 4, d3 = 40 m.
    const double t3 = Draw(5, 60, 1), d3 = t3 * v / 2;
    // Inverts d3 = ½·a·t3² for the braking rate, which equals v/t3 (5 m/s² in the example). The
    // answer prints it negated, as a deceleration.
    const double braking = Rounded(d3 * 2 / t3 / t3, -3);
    // Mean speed is total distance over total time: 240 m over 19 s, about 12.63 m/s in the
    // example.
    const double total = d2 + d1 + d3, mean = Rounded(total / (t2 + t1 + t3), -3);
    ctx.ProbStatement = "<1> A vehicle increases its speed from rest to " + kit::Number(v) + "& m/s, taking " +
                        kit::Number(t1) + "& s. Then it keeps this speed constant for " + kit::Number(t2) +
                        "& s. Finally it slows down to a stop, covering a stopping distance of " + kit::Number(d3) +
                        "& m. " + word + ":" +
                        kit::LetteredQuestions("&LF   ", "& ")
                            .Ask("The& acceleration of the first stage.")
                            .Ask(kDistancesAsked)
                            .Ask("The& braking acceleration of the last stage and the mean speed over the whole trip.")
                            .Close();
    // Answers follow the three questions: acceleration, then all three distances in one entry,
    // then braking rate and mean speed.
    ctx.ProbSolution =
        AnswerLine(LabelForm::FixedSpace, ",      ")
            .Next(kit::Number(a) + "& m/s^2")
            .Next(kit::Number(d1) + "& m,    " + kit::Number(d2) + "& m,    " + kit::Number(total) + "& m")
            .Next(kit::Number(-braking) + "& m/s^2,    " + kit::Number(mean) + "& m/s")
            .Close();
  } else {
    // Without braking the trip ends after the cruise, so total and mean cover two stages only.
    const double total = d2 + d1, mean = Rounded(total / (t2 + t1), -3);
    ctx.ProbStatement = "<1> A moving body starts from rest and accelerates at " + kit::Number(a) + "& m/s^2 for " +
                        kit::Number(t1) + "& s. Then it keeps the speed it has reached for " + kit::Number(t2) +
                        "& s more. " + word + ":" +
                        kit::LetteredQuestions("&LF   ", "& ")
                            .Ask("The& speed it reaches at the end of the first, accelerated stage.")
                            .Ask(kDistancesAsked)
                            .Ask("The& mean speed over the whole trip.")
                            .Close();
    // Also keeps the second and total distances under the same label as d1, matching the single
    // distance question.
    ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",      ")
                           .Next(kit::Number(v) + "& m/s")
                           .Next(kit::Number(d1) + "& m")
                           .Also(kit::Number(d2) + "& m")
                           .Also(kit::Number(total) + "& m")
                           .Next(kit::Number(mean) + "& m/s")
                           .Close();
  }
}

// Builds a pursuit problem or one of two meeting-train problems, chosen by kind. The pursuit
// branch returns early; the two train kinds share the statement opening and the unit choice.
void EncounterProblems() {
  const std::string word = kEncounterQuestions[VariantMod(7)];
  const int kind = VariantMod(3);
  ProblemContext& ctx = Ctx();
  if (kind == 2) {
    double a = 0, t = 0, v = 0, d = 0;
    kit::RedrawUntil([&] {
      a = Draw(4, 12, 1) / 2;
      t = Draw(5, 45, 1);
      // The officer reaches the motorist when ½·a·t² = v·t, that is t = 2v/a. Drawing t first and
      // setting v = a·t/2 keeps the catch time exact: a = 3 and t = 10 give v = 15 m/s and d = 150
      // m.
      v = t * a / 2;
      d = t * v;
      // The lambda returns true only when the overtaking displacement is under 10000 m.
      return d < 10000;
    });
    ctx.ProbStatement = "A motorist driving at a constant speed of " + kit::Number(v) +
                        "& m/s passes a parked motorcycle police officer. The officer starts to accelerate at " +
                        kit::Number(a) + "& m/s^2 to catch him. Assuming the officer maintains this acceleration, " +
                        word + ":" +
                        kit::LetteredQuestions(" ", "& ")
                            .Ask("The& time it takes the police officer to reach the motorist.")
                            .Ask("The& displacement of the officer as he overtakes the motorist.")
                            .Close();
    ctx.ProbSolution =
        AnswerLine(LabelForm::Space, ",      ").Next(kit::Number(t) + " s").Next(kit::Number(d) + " m").Close();
    return;
  }
  double vA = 0, vB = 0, t0 = 0, T = 0, D = 0;
  if (kind == 0) {
    kit::RedrawUntil([&] {
      vA = Draw(15, 50, 5);
      vB = Draw(15, 50, 5);
      // Equal draws are pushed 5 apart so the stated "different speeds" hold.
      if (vB == vA) vB += 5;
      T = Draw(30, 600, 2);
      // Leaving together, the trains close the gap at vA + vB, so D = (vA + vB)·T. vA = 20, vB =
      // 30 and T = 100 give D = 5000 m and a meeting 2000 m from city A.
      D = (vB + vA) * T;
      return D > 500 && D < 15000;
    });
  } else {
    kit::RedrawUntil([&] {
      vA = Draw(15, 45, 5);
      // Train B is faster than A by the second draw.
      vB = vA + Draw(5, 25, 5);
      t0 = Draw(10, 50, 2);
      T = t0 + Draw(30, 600, 2);
      // Train A runs the full T while B runs only T − t0, and their distances add to D. vA = 20,
      // vB = 30, t0 = 20 and T = 120 give D = 2400 + 3000 = 5400 m.
      D = (T - t0) * vB + T * vA;
      // t0·vA < D keeps train A short of city B when B departs, so the meeting happens on the way.
      return D < 10000 && t0 * vA < D;
    });
  }
  // Meeting point measured from city A, which travels for the whole time T in both kinds.
  const double xA = T * vA;
  std::string sA = kit::Number(vA) + "& meters per second (m/s)", sB = kit::Number(vB) + "& meters per second";
  // Only the printed speeds switch to km/h (×3.6); D stays in metres and the answers stay in
  // seconds and metres.
  if (CoinAbove(0.4)) {
    sA = kit::Number(vA * 3.6) + "& kilometers per hour (km/h)";
    sB = kit::Number(vB * 3.6) + "& kilometers per hour";
  }
  ctx.ProbStatement =
      "Two trains leave different cities heading toward each other at different speeds. "
      "A train " +
      markup::Italic("A") + ", traveling " + sA + ", leaves city " + markup::Italic("A") + " heading toward city " +
      markup::Italic("B") + ", " + kit::Number(D) + "& m away. ";
  if (kind == 0) {
    ctx.ProbStatement += "At the same time a train " + markup::Italic("B") + ", traveling " + sB + ", leaves city " +
                         markup::Italic("B") + " heading toward city " + markup::Italic("A") + "." +
                         kit::LetteredQuestions("  ", "& ")
                             .Ask("When do the two trains meet?", " ")
                             .Ask("How far from city " + markup::Italic("A") + " do they meet?")
                             .Close();
    ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, ",      ")
                           .Next(kit::Number(T) + " s")
                           .Next(kit::Number(xA) + " m", LabelForm::Space)
                           .Close();
  } else {
    ctx.ProbStatement +=
        kit::Number(t0) + "& seconds later, a train " + markup::Italic("B") + ", traveling " + sB + ", leaves city " +
        markup::Italic("B") + " heading toward city " + markup::Italic("A") + "." +
        kit::LetteredQuestions(" ", "& ")
            .Ask("In how many seconds will train " + markup::Italic("A") + " meet train " + markup::Italic("B") + "?")
            .Ask("How far from city " + markup::Italic("A") + " do they meet?")
            .Close();
    ctx.ProbSolution =
        AnswerLine(LabelForm::Space, ",      ").Next(kit::Number(T) + " s").Next(kit::Number(xA) + " m").Close();
  }
}

}  // namespace earlier::cin
