// Points in the plane: a parameter for three collinear points, the midpoint,
// a symmetric point, the vector between two points and their distance, which
// of two triples is collinear, the missing vertices of a square, the area of
// a right triangle and a parameter giving two points a distance.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga2/ga2_markup.h"
#include "generators/roviv/ga2/ga2_routines.h"

namespace ga2 {

using namespace kit;

namespace {

// Returns a moved by f times v: f = 2 gives the point twice as far along v, f = −1 the point
// reflected through a.
Pt Add(Pt a, Pt v, double f = 1) { return {a.x + f * v.x, a.y + f * v.y}; }

Pt DrawPoint(double minimum, double maximum) { return {Whole(minimum, maximum), Whole(minimum, maximum)}; }
// Both components are nonzero, so a step drawn here never has length zero and never lies along an
// axis.
Pt DrawStep(double minimum, double maximum) { return {NonZero(minimum, maximum), NonZero(minimum, maximum)}; }

// Named writes the point with its letter, Bare only its coordinates.
std::string Named(const std::string& name, Pt p) { return NamedPoint(name, p.x, p.y); }
std::string Bare(Pt p) { return Coordinates(p.x, p.y); }

}  // namespace

void Points() {
  ProblemContext& ctx = Ctx();
  const std::string P = ParameterLetter("bdghkpqt");
  // Eight kinds, one per case; K and P feed the placeholders filled at the end, and K stays 0
  // where a kind does not set it.
  const int k = static_cast<int>(ctx.ProbVariant % 8);
  std::string statement, solution, PA, PB, PC;
  double K = 0;
  const auto text = [](const std::string& key) { return GetTextMAT(key) + ".&LF"; };

  switch (k) {
    case 0: {
      const Pt A = DrawPoint(-5, 5);
      const Pt v = DrawStep(-7, 8);
      const double f = NonZero(1, 4);
      // B = A+v and C = B+f·v lie on one line; C's y is then hidden behind the parameter letter
      // and becomes the answer.
      const Pt B = Add(A, v), C = Add(B, v, f);
      statement = text("Vec2_param_3ptosAlin");
      PA = Named("A", A), PB = Named("B", B);
      PC = markup::Italic("C") + "(" + Number(C.x) + ",& & " + P + ")";
      K = f;
      solution = SolutionLine(P + " = " + Number(C.y));
      break;
    }
    case 1:
    case 2: {
      const Pt A = DrawPoint(-8, 12);
      const Pt v = DrawStep(-15, 15);
      // M = A+v is halfway from A to B = A+2v, so kind 1 asks for M while kind 2 gives M and asks
      // for B, the reflection of A through M; A(1,2), v(3,−1) give M(4,1), B(7,0).
      const Pt B = Add(A, v, 2), M = Add(A, v);
      PA = Named("A", A);
      if (k == 1) {
        statement = text("Vec2_pto_medio");
        PB = Named("B", B), PC = Bare(M);
        solution = SolutionLine(Bare(M));
      } else {
        statement = text("Vec2_pto_simet");
        PB = Bare(B), PC = Named("M", M);
        solution = SolutionLine(Bare(B));
      }
      break;
    }
    case 3: {
      const Pt A = DrawPoint(-8, 12);
      Pt v;
      RedrawUntil([&] {
        v = DrawStep(-25, 25);
        const bool whole = WholeLength(v.x, v.y);
        // A length that is not whole passes only when the draw does not exceed 0.02.
        return whole || !DrawAbove(0.02);
      });
      const Pt B = Add(A, v);
      statement = text("Vec2_VecAB_dis");
      PA = Named("A", A), PB = Named("B", B);
      // |AB| is shown as the root of v.x²+v.y²; K holds only its floor.
      K = LengthFloor(v.x, v.y);
      solution = SolutionLine(markup::VectorArrow(markup::Italic("AB")) + "(" + Number(v.x) + ",& & " +
                              Number(v.y) + ");    " + RootFractionMarkup(1, v.x * v.x + v.y * v.y, 1));
      break;
    }
    case 4: {
      // collinear flips after each triple, so exactly one of the two triples is collinear.
      bool collinear = DrawAbove(0.5);
      std::string triples[2], answers[2];
      for (int i = 0; i < 2; ++i) {
        Pt A = DrawPoint(-15, 15);
        if (DrawAbove(0.4)) A.x = std::fabs(A.x);
        if (DrawAbove(0.4)) A.y = std::fabs(A.y);
        const Pt v = DrawStep(-7, 8);
        const double f = NonZero(1, 4);
        const Pt B = Add(A, v);
        Pt C = Add(B, v, f);
        // Since v.y is nonzero, moving C sideways by a nonzero amount takes it off the line
        // through A and B.
        if (!collinear) C.x += NonZero(1, 7);
        triples[i] = Named("A", A) + ",  " + Named("B", B) + ",  " + Named("C", C);
        answers[i] = GetTextMAT(collinear ? "PtosAlineados" : "PtosNOAlineados");
        collinear = !collinear;
        // PA, PB, PC and K end up holding the second triple's values.
        PA = Named("A", A), PB = Named("B", B), PC = Named("C", C);
        K = f;
      }
      statement = GetTextMAT("Vec2_3ptosAlin") + ":&LF  " + QuestionLabel('a', LabelForm::FixedSpace) + " " + triples[0] +
                  ".     " + QuestionLabel('b', LabelForm::FixedSpace) + " " + triples[1] + ".&LF";
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + answers[0] + ".      " +
                 QuestionLabel('b', LabelForm::Space) + " " + answers[1] + "&LF";
      break;
    }
    case 5: {
      const Pt O = DrawPoint(-8, 12);
      const Pt v = DrawStep(-15, 15);
      // O is the centre: A and C are the opposite vertices O±v, and B and D turn v a quarter turn
      // either way; O(0,0), v(2,1) give A(2,1), B(1,−2), C(−2,−1), D(−1,2).
      const Pt A = Add(O, v), B = Add(O, {v.y, -v.x}), C = Add(O, v, -1), D = Add(O, {-v.y, v.x});
      statement = text("Vec2_2verti_cuadra");
      PA = Named("A", A), PB = Named("B", B), PC = Named("C", C);
      solution = SolutionLine(Named("B", B) + ";    " + Named("D", D));
      break;
    }
    case 6: {
      const Pt A = DrawPoint(-8, 12);
      const Pt v = DrawStep(-10, 10);
      double s = NonZero(2, 4);
      if (DrawAbove(0.9)) s = 1;
      // The right angle is at A, with legs s·v and v turned a quarter turn, so the area is
      // s·|v|²/2; v(3,4), s = 2 give 25.
      const Pt B = Add(A, v, s), C = Add(A, {-v.y, v.x});
      statement = text("Vec2_3verti_trianRect");
      PA = Named("A", A), PB = Named("B", B), PC = Named("C", C);
      K = s;
      solution = SolutionLine(FractionMarkup(s * (v.x * v.x + v.y * v.y), 2, false) + " u^2");
      break;
    }
    default: {
      const Pt A = DrawPoint(-8, 12);
      Pt v;
      RedrawUntil([&] {
        v = DrawStep(-25, 25);
        return WholeLength(v.x, v.y);
      });
      const Pt B = Add(A, v);
      statement = text("Vec2_param_dist2ptos");
      PA = Named("A", A);
      PB = markup::Italic("B") + "(" + Number(B.x) + ",& & " + P + ")";
      K = LengthFloor(v.x, v.y);
      // B sits v.x to the side of A, and |AB| = K fixes the vertical offset at |v.y| either way;
      // A(1,2), v(3,−4) give K = 5 and the values −2 and 6.
      solution = SolutionLine(P + "_1 = " + Number(A.y - std::fabs(v.y)) + ";   " + P +
                              "_2 = " + Number(A.y + std::fabs(v.y)));
      break;
    }
  }
  PlaceholderFiller fill;
  fill.Set("PA", PA).Set("PB", PB).Set("PC", PC).SetNumber("K", K).Set("P", P);
  ctx.ProbStatement = fill.Apply(statement);
  ctx.ProbSolution = solution;
}

}  // namespace ga2
