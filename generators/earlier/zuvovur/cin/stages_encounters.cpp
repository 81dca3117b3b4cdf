// Type 6, a vehicle that accelerates from rest, cruises and (in one kind)
// brakes to a stop; type 11, two trains heading toward each other and a
// police motorcycle catching a motorist.
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::cin {

namespace {

const char* const kStageQuestions[] = {"Determine", "Calculate", "Find"};
const char* const kEncounterQuestions[] = {"determine", "calculate", "find", "determine",
                                           "calculate", "find",      "calculate"};


const char* const kDistancesAsked =
    "   &+Bb)&-B& The& distances covered in the first and second stages and the total distance.&LF";

}  // namespace

void MotionInStages() {
  const std::string word = kStageQuestions[VariantMod(3)];
  const double a = Draw(2, 10, 1), t1 = Draw(5, 45, 1);
  const double v = a * t1, d1 = a * 0.5 * t1 * t1;
  const double t2 = Draw(5, 60, 1), d2 = t2 * v;
  ProblemContext& ctx = Ctx();
  if (VariantMod(2) == 1) {
    const double t3 = Draw(5, 60, 1), d3 = t3 * v / 2;
    const double braking = Rounded(d3 * 2 / t3 / t3, -3);
    const double total = d2 + d1 + d3, mean = Rounded(total / (t2 + t1 + t3), -3);
    ctx.ProbStatement = "<1> A vehicle increases its speed from rest to " + N(v) + "& m/s, taking " + N(t1) +
                        "& s. Then it keeps this speed constant for " + N(t2) +
                        "& s. Finally it slows down to a stop, covering a stopping distance of " + N(d3) + "& m. " +
                        word + ":&LF" + "   &+Ba)&-B& The& acceleration of the first stage.&LF" + kDistancesAsked +
                        "   &+Bc)&-B& The& braking acceleration of the last stage and the mean speed over the "
                        "whole trip.&LF";
    ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(a) + "& m/s^2,      &+Bb)&-B& " + N(d1) + "& m,    " + N(d2) +
                       "& m,    " + N(total) + "& m,      &+Bc)&-B& " + N(-braking) + "& m/s^2,    " + N(mean) +
                       "& m/s.&LF";
  } else {
    const double total = d2 + d1, mean = Rounded(total / (t2 + t1), -3);
    ctx.ProbStatement = "<1> A moving body starts from rest and accelerates at " + N(a) + "& m/s^2 for " + N(t1) +
                        "& s. Then it keeps the speed it has reached for " + N(t2) + "& s more. " + word + ":&LF" +
                        "   &+Ba)&-B& The& speed it reaches at the end of the first, accelerated stage.&LF" +
                        kDistancesAsked + "   &+Bc)&-B& The& mean speed over the whole trip.&LF";
    ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(v) + "& m/s,      &+Bb)&-B& " + N(d1) + "& m,      " + N(d2) +
                       "& m,      " + N(total) + "& m,      &+Bc)&-B& " + N(mean) + "& m/s.&LF";
  }
}

void EncounterProblems() {
  const std::string word = kEncounterQuestions[VariantMod(7)];
  const int kind = VariantMod(3);
  ProblemContext& ctx = Ctx();
  if (kind == 2) {
    double a = 0, t = 0, v = 0, d = 0;
    kit::RedrawUntil([&] {
      a = Draw(4, 12, 1) / 2;
      t = Draw(5, 45, 1);
      v = t * a / 2;
      d = t * v;
      return d < 10000;
    });
    ctx.ProbStatement = "A motorist driving at a constant speed of " + N(v) + "& m/s" +
                        " passes a parked motorcycle police officer. The officer starts to accelerate at " + N(a) +
                        "& m/s^2 to catch him. Assuming the officer maintains this acceleration, " + word + ": " +
                        "&+Ba)&-B& The& time it takes the police officer to reach the motorist. " +
                        "&+Bb)&-B& The& displacement of the officer as he overtakes the motorist.&LF";
    ctx.ProbSolution = "&SP=10:&+Ba)&-B " + N(t) + " s,      &+Bb)&-B " + N(d) + " m.&LF";
    return;
  }
  double vA = 0, vB = 0, t0 = 0, T = 0, D = 0;
  if (kind == 0) {
    kit::RedrawUntil([&] {
      vA = Draw(15, 50, 5);
      vB = Draw(15, 50, 5);
      if (vB == vA) vB += 5;
      T = Draw(30, 600, 2);
      D = (vB + vA) * T;
      return D > 500 && D < 15000;
    });
  } else {
    kit::RedrawUntil([&] {
      vA = Draw(15, 45, 5);
      vB = vA + Draw(5, 25, 5);
      t0 = Draw(10, 50, 2);
      T = t0 + Draw(30, 600, 2);
      D = (T - t0) * vB + T * vA;
      return D < 10000 && t0 * vA < D;
    });
  }
  const double xA = T * vA;
  std::string sA = N(vA) + "& meters per second (m/s)", sB = N(vB) + "& meters per second";
  if (CoinAbove(0.4)) {
    sA = N(vA * 3.6) + "& kilometers per hour (km/h)";
    sB = N(vB * 3.6) + "& kilometers per hour";
  }
  ctx.ProbStatement = "Two trains leave different cities heading toward each other at different speeds. "
                      "A train &+IA&-I, traveling " +
                      sA + ", leaves city &+IA&-I heading toward city &+IB&-I, " + N(D) + "& m away. ";
  if (kind == 0) {
    ctx.ProbStatement += "At the same time a train &+IB&-I, traveling " + sB +
                         ", leaves city &+IB&-I heading toward city &+IA&-I. "
                         "&+Ba)&-B& When do the two trains meet?  &+Bb)&-B& How far from city &+IA&-I do they "
                         "meet?&LF";
    ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(T) + " s,      &+Bb)&-B " + N(xA) + " m.&LF";
  } else {
    ctx.ProbStatement += N(t0) + "& seconds later, a train &+IB&-I, traveling " + sB +
                         ", leaves city &+IB&-I heading toward city &+IA&-I. "
                         "&+Ba)&-B& In how many seconds will train &+IA&-I meet train &+IB&-I? &+Bb)&-B& How far "
                         "from city &+IA&-I do they meet?&LF";
    ctx.ProbSolution = "&SP=10:&+Ba)&-B " + N(T) + " s,      &+Bb)&-B " + N(xA) + " m.&LF";
  }
}

}  // namespace earlier::cin
