// What the six conic routines share: the question verb, the triple, the
// centre and the orientation, drawn in this order before any text.
#include "core/generation/problem_context.h"
#include "core/services/random_vectors.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/ga2/ga2_routines.h"
#include "generators/kit/exercise_list.h"

namespace earlier::ga2 {

namespace {

// "Calculate", "Find out" or "Determine": both flips are always taken.
std::string DrawVerb() {
  std::string verb = "Calculate";
  if (CoinAbove(0.5)) verb = "Find out";
  if (CoinAbove(0.5)) verb = "Determine";
  return verb;
}

void DrawCentre(ConicDraw& d) {
  d.H = kit::WholeInRange(-9, 9);
  d.K = kit::WholeInRange(-9, 9);
}

// Ellipses and hyperbolas: the sub-kind that shows the general equation
// (sub-kind 2 in every such type) keeps the triple at most 20.
void Central(int type, int subKinds, bool shifted) {
  ConicDraw d;
  d.Type = type;
  d.SubKind = Ctx().ProbVariant % subKinds;
  d.Verb = DrawVerb();
  RandomIntLengthVector2(d.X, d.Y, d.L, d.SubKind == 2 ? 20 : 30, false);
  if (shifted) DrawCentre(d);
  d.Turned = CoinAbove(0.8);
  WriteProblem(ConicTexts(d));
}

void Parabola(int type, bool shifted) {
  ConicDraw d;
  d.Type = type;
  d.SubKind = Ctx().ProbVariant % 5;
  d.Verb = DrawVerb();
  if (shifted) DrawCentre(d);
  d.P = kit::WholeInRange(-9, 9);
  d.Turned = CoinAbove(0.5);
  WriteProblem(ConicTexts(d));
}

}  // namespace

void EllipseOrigin() { Central(6, 4, false); }
void HyperbolaOrigin() { Central(7, 4, false); }
void ParabolaOrigin() { Parabola(8, false); }
void EllipseShifted() { Central(9, 5, true); }
void HyperbolaShifted() { Central(10, 5, true); }
void ParabolaShifted() { Parabola(11, true); }

}  // namespace earlier::ga2
