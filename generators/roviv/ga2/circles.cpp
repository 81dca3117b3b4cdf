// Circles: one random figure of two circles through two common points A and
// B, with a third point T and the point D opposite A on the first circle, the
// tangents parallel to the tangent at A, an exterior line and the radical
// axis, feeds ten problems.
#include <cmath>
#include <cstdint>

#include "core/generation/problem_context.h"
#include "core/services/conic_markup.h"
#include "core/services/exact_integers.h"
#include "core/services/line_plane_markup.h"
#include "core/services/number_theory.h"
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

// A and B are the common points, and (a, b) is half of AB. O1 and O2 are the centres, with squared
// radii r1sq and r2sq. T lies on the first circle and D is opposite A. n is the reduced normal of
// the tangents at A and D, whose constants are h1 and h2. m = B - O1, and m·X + e = 0 is the
// exterior line.
struct Figure {
  Pt A, B, O1, O2, T, D, n, m;
  double a = 0, b = 0, r1sq = 0, r2sq = 0, h1 = 0, h2 = 0, e = 0;
};

std::string Point(Pt p) { return Coordinates(p.x, p.y); }

// Truncates to a 64-bit integer, so it is only meaningful for whole values, which DrawFigure's
// draws give.
bool IsSquare(double v) { return IsPerfectSquare(static_cast<std::int64_t>(v)); }

Figure DrawFigure(int kind) {
  Figure f;
  // The centres are M + t(b, -a) on the perpendicular bisector of AB, with t1 > 0 > t2, so both
  // circles pass through A and B and the centres lie on opposite sides of AB. For example, A = (0,
  // 0), (a, b) = (1, 2), t1 = 1, t2 = -1 gives B = (2, 4), O1 = (3, 1), O2 = (-1, 3) and r1sq =
  // r2sq = 10.
  RedrawUntil([&] {
    f.A = {Whole(-9, 9), Whole(-9, 9)};
    if (kind == 5) f.A = {0, 0};
    f.a = NonZero(-8, 8), f.b = NonZero(-8, 8);
    const double t1 = NonZero(1, 4), t2 = -NonZero(1, 4);
    const Pt M = {f.A.x + f.a, f.A.y + f.b};
    f.B = {f.A.x + 2 * f.a, f.A.y + 2 * f.b};
    f.O1 = {M.x + t1 * f.b, M.y - t1 * f.a};
    f.O2 = {M.x + t2 * f.b, M.y - t2 * f.a};
    const Pt d1 = {f.A.x - f.O1.x, f.A.y - f.O1.y}, d2 = {f.A.x - f.O2.x, f.A.y - f.O2.y};
    f.r1sq = Dot(d1, d1), f.r2sq = Dot(d2, d2);
    // T = A + 2·t1·(b, -a) is as far from O1 as A is; in the example it is (4, -2), with |T - O1|²
    // = 1 + 9 = 10. D = 2·O1 - A is (6, 2).
    f.T = {f.A.x + 2 * t1 * f.b, f.A.y - 2 * t1 * f.a};
    f.D = {2 * f.O1.x - f.A.x, 2 * f.O1.y - f.A.y};
    const double g = RealGcd(d1.x, d1.y);
    // n is A - O1 over its gcd, turned so its x is not negative. In the example, (-3, -1) becomes
    // (3, 1), so h1 = 0 and h2 = -(18 + 2) = -20.
    f.n = {d1.x / g, d1.y / g};
    if (f.n.x < 0) f.n = {-f.n.x, -f.n.y};
    f.h1 = -Dot(f.n, f.A);
    f.h2 = -Dot(f.n, f.D);
    f.m = {f.B.x - f.O1.x, f.B.y - f.O1.y};
    const double s = NonZero(3, 6);
    // |m| is the radius, so the line m.X + e = 0 lies (r1² + s)/r1 from the centre.
    f.e = f.r1sq - Dot(f.m, f.O1) + s;

    // The DrawAbove tests only thin out unwanted shapes at random, while the last three are hard
    // limits. They cap the exterior line's constant at 100, each squared radius at 900, and each
    // expanded equation's constant O·O - r² at 500 in size.
    bool reject = f.O1.x != 0 && f.O1.y != 0 && DrawAbove(0.2);
    if (!IsSquare(f.r1sq) && DrawAbove(0.1)) reject = true;
    if (kind == 3 && std::fabs(f.a) != 1 && std::fabs(f.b) != 1 && DrawAbove(0.1)) reject = true;
    if ((f.n.x == 0 || f.n.y == 0) && DrawAbove(0.05)) reject = true;
    if (kind == 3 && std::fabs(f.n.x) != 1 && std::fabs(f.n.y) != 1 && DrawAbove(0.1)) reject = true;
    if (kind == 3 && std::fabs(f.m.x) != 1 && std::fabs(f.m.y) != 1 && DrawAbove(0.1)) reject = true;
    if (std::fabs(f.e) > 100) reject = true;
    if (f.r1sq > 900 || f.r2sq > 900) reject = true;
    if (std::fabs(Dot(f.O1, f.O1) - f.r1sq) > 500 || std::fabs(Dot(f.O2, f.O2) - f.r2sq) > 500) reject = true;
    return !reject;
  });
  return f;
}

std::string Radius(double rsq) {
  // A perfect square gives its whole root (25 gives 5); otherwise the root of r² is written (10
  // gives √10).
  if (IsSquare(rsq)) return Number(static_cast<double>(IntegerSqrt(static_cast<std::int64_t>(rsq))));
  return markup::SquareRoot(Number(rsq));
}

std::string Circle(double rsq, Pt centre, bool expanded) {
  return ConicReducedMarkup(rsq, rsq, centre.x, centre.y, 1, 1, expanded);
}

std::string ReducedLine(double a, double b, double c) { return LineEquationMarkup(a, b, c, true, "", "", "", true); }

}  // namespace

void Circles() {
  ProblemContext& ctx = Ctx();
  const std::string L = ParameterLetter("hkmnpqrw");
  // k runs from 1 to 10 and also steers DrawFigure: 5 puts A at the origin, 3 favours unit
  // components.
  const int k = static_cast<int>(ctx.ProbVariant % 10) + 1;
  const Figure f = DrawFigure(k);
  const std::string E1 = Circle(f.r1sq, f.O1, true), R1 = Circle(f.r1sq, f.O1, false);
  const std::string E2 = Circle(f.r2sq, f.O2, true), R2 = Circle(f.r2sq, f.O2, false);
  const std::string radius = Radius(f.r1sq);
  const std::string tangentD = ReducedLine(f.n.x, f.n.y, -Dot(f.n, f.D));
  // The line b·x - a·y - b·A.x + a·A.y = 0 passes through A with direction (a, b), so it is the
  // line AB and cuts the first circle at A and B.
  const std::string secant = ReducedLine(f.b, -f.a, -f.b * f.A.x + f.a * f.A.y);
  // Its distance from O1 is (r1² + s)/r1 > r1, so it meets the first circle nowhere.
  const std::string exterior = ReducedLine(f.m.x, f.m.y, f.e);
  const std::string centreAndCircle =
      "&SP=10: " + Point(f.O1) + ";   " + markup::Italic("r") + " = " + radius + ";   " + R1 + ";   " + E1 + "&LF";
  PlaceholderFiller fill;
  std::string statement, solution;

  switch (k) {
    case 1:
      if (f.O1.x == 0 && f.O1.y == 0) {
        statement = GetTextMAT("Hallar_cir_Cen00_Rad");
      } else {
        statement = GetTextMAT("Hallar_cir_CenAB_Rad");
        fill.Set("CEN", markup::Italic("C") + Point(f.O1));
      }
      fill.Set("RR", radius);
      solution = "&SP=10: " + R1 + ";      " + E1 + "&LF";
      break;
    case 2:
      statement = GetTextMAT("Hallar_Cen_Rad_Cir_EC");
      fill.Set("CIR", E1);
      solution = "&SP=10: " + Point(f.O1) + ";   " + markup::Italic("r") + " = " + radius + "&LF";
      break;
    case 3: {
      statement = GetTextMAT("Posic2D_Cir_REC") + ".&LF";
      fill.Set("CIR", R1);
      // j picks one of three cyclic orders, and the same order arranges the lines and their
      // answers, so each answer follows its line's label.
      const int j = static_cast<int>(NonZero(1, 3));
      const std::string lines[3] = {tangentD, secant, exterior};
      const std::string answers[3] = {GetTextMAT("Recta_TAN_CIR_pto") + " " + Point(f.D),
                                      GetTextMAT("Recta_SEC_CIR_ptos") + " " + Point(f.A) + "  &and  " + Point(f.B),
                                      GetTextMAT("Recta_EXT_CIR")};
      static const int kOrders[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
      const int* order = kOrders[j - 1];
      statement += "    " + QuestionLabel('a', LabelForm::Space) + " " + lines[order[0]] + "        " +
                   QuestionLabel('b', LabelForm::Space) + " " + lines[order[1]] + "        " +
                   QuestionLabel('c', LabelForm::Space) + " " + lines[order[2]];
      solution = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + answers[order[0]] + ";   " +
                 QuestionLabel('b', LabelForm::Space) + answers[order[1]] + ";   " + QuestionLabel('c', LabelForm::Space) +
                 answers[order[2]] + "&LF";
      break;
    }
    case 4: {
      statement = GetTextMAT("Param2D_Rec_tan_Cir") + ".&LF     " + R1;
      // The line n·X + L = 0 is parallel to the tangents at A and D, so it is tangent exactly for
      // L = h1 and L = h2. For example, n = (3, 1) gives L = 0 at A(0, 0) and L = -20 at D(6, 2).
      fill.Set("PARAM", L).Set("REC", LineEquationMarkup(f.n.x, f.n.y, 0, true, "", "", L, false));
      const std::string atA = GetTextMAT("Recta_TAN_CIR_pto");
      const std::string atD = GetTextMAT("Recta_TAN_CIR_pto");
      solution = "&SP=10: " + L + "_1 = " + Number(f.h1) + " &ars " + atA + " " + Point(f.A) + ";      " + L +
                 "_2 = " + Number(f.h2) + " &ars " + atD + " " + Point(f.D) + "&LF";
      break;
    }
    case 5:
      // A, B and T all lie on the first circle, so centreAndCircle answers it; kind 5 has put A at
      // the origin.
      statement = GetTextMAT("Hallar_cir_3P");
      fill.Set("PA", markup::Italic("A") + Point(f.A))
          .Set("PB", markup::Italic("B") + Point(f.B))
          .Set("PC", markup::Italic("C") + Point(f.T));
      solution = centreAndCircle;
      break;
    case 6:
      statement = GetTextMAT("Hallar_Cir_DiametAB");
      // A and D are the ends of a diameter of the first circle, so the answer is again its centre
      // and radius.
      fill.Set("PA", markup::Italic("A") + Point(f.A)).Set("PB", markup::Italic("B") + Point(f.D));
      solution = centreAndCircle;
      break;
    case 7: {
      const bool expanded = !DrawAbove(0.5);
      statement = GetTextMAT("Hallar_PtoCorte_2Cir") + ":&LF     " + markup::Italic("C_1:  ") + (expanded ? E1 : R1) +
                  "&LF     " + markup::Italic("C_2:  ") + (expanded ? E2 : R2);
      solution = "&SP=10: " + Point(f.A) + ";     " + Point(f.B) + "&LF";
      break;
    }
    case 8: {
      const double factor = NonZero(2, 3);
      // out lies 2 or 3 radii from O1, so it is outside. The redraw keeps in at squared distance
      // d1² + d2² < r1sq, which can always succeed because r1sq = (1 + t1²)(a² + b²) ≥ 4 > 2.
      const Pt out = {f.O1.x + factor * (f.A.x - f.O1.x), f.O1.y + factor * (f.A.y - f.O1.y)};
      double d1 = 0, d2 = 0;
      RedrawUntil([&] {
        d1 = NonZero(1, 3), d2 = NonZero(1, 3);
        return d1 * d1 + d2 * d2 < f.r1sq;
      });
      const Pt in = {f.O1.x + d1, f.O1.y + d2};
      statement = GetTextMAT("Posic2D_Pto_Cir");
      const bool outFirst = DrawAbove(0.5);
      fill.Set("P", markup::Italic("P") + Point(outFirst ? out : in))
          .Set("Q", markup::Italic("Q") + Point(outFirst ? in : out));
      const std::string pText = GetTextMAT(outFirst ? "Pto_EXT_CIR" : "Pto_INT_CIR");
      const std::string qText = GetTextMAT(outFirst ? "Pto_INT_CIR" : "Pto_EXT_CIR");
      solution = "&SP=10: " + markup::Italic("P") + " " + pText + ";     " + markup::Italic("Q") + " " + qText + "&LF";
      fill.Set("CIR", DrawAbove(0.5) ? E1 : R1);
      break;
    }
    case 9:
      statement = GetTextMAT("Hallar_recTan_pto_Cir");
      // The point is D, so the answer is the tangent n·X - n·D = 0 in reduced form.
      fill.Set("CIR", E1).Set("PA", markup::Italic("A") + Point(f.D));
      solution = SolutionLine(" " + tangentD);
      break;
    default: {
      const bool expanded = !DrawAbove(0.7);
      statement = GetTextMAT("Hallar_EjeRad_2Cir") + ":&LF     " + markup::Italic("C_1:  ") + (expanded ? E1 : R1) +
                  ",     " + markup::Italic("C_2:  ") + (expanded ? E2 : R2);
      // The two expanded equations subtracted, with x² and y² cancelling. In the example this
      // gives 8x - 4y = 0, that is y = 2x, which passes through A(0, 0) and B(2, 4).
      const std::string axis =
          ReducedLine(2 * f.O1.x - 2 * f.O2.x, 2 * f.O1.y - 2 * f.O2.y,
                      f.O2.x * f.O2.x - f.O1.x * f.O1.x + f.O2.y * f.O2.y - f.O1.y * f.O1.y + f.r1sq - f.r2sq);
      solution = "&SP=10: " + axis + "&LF";
      break;
    }
  }
  ctx.ProbStatement = fill.Apply(statement) + ".&LF";
  ctx.ProbSolution = solution;
}

}  // namespace ga2
