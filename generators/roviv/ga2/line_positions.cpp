// Relative position of two lines and problems with a parameter: parallel or
// perpendicular lines, a point on a line, three aligned points, a point or a
// line at a given distance, the point of a line equidistant from two points,
// the meeting point and angle of two lines.
#include <cmath>
#include <cstdint>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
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

std::string Frac(double n, double d) { return FractionMarkup(n, d, false); }

std::string Line(Pt q, Pt d, const std::string& name) {
  // The form index is drawn anew on each call, so two lines of one problem may be written in
  // different forms.
  return Line2DEquationsMarkup(q.x, q.y, d.x, d.y, static_cast<int>(Whole(0, 4)), name);
}

Pt DrawA() { return {Whole(-12, 12), Whole(-15, 12)}; }
// Both components are never 0, from -5 up to maximum.
Pt DrawDirection(double maximum) { return {NonZero(-5, maximum), NonZero(-5, maximum)}; }

std::string PointWith(const std::string& name, const std::string& x, const std::string& y) {
  return markup::Italic(name) + "(" + x + ",& & " + y + ")";
}

// Two values of a parameter, or one when their texts agree.
std::string TwoValues(const std::string& p, const std::string& first, const std::string& second) {
  // Equal texts mean a double value, written once without subscripts.
  if (first == second) return "&SP=10: " + p + " = " + first + "&LF";
  return "&SP=10: " + p + "_1 = " + first + ";    " + p + "_2 = " + second + "&LF";
}


}  // namespace

void LinePositions() {
  ProblemContext& ctx = Ctx();
  const std::string p = ParameterLetter("bdhkpq");
  // The letters are drawn from one alphabet and always differ, so a problem with two parameters
  // never repeats a letter.
  const std::string q = OtherParameterLetter("bdhkpq", p);
  const int k = static_cast<int>(ctx.ProbVariant % 9);
  std::string key, solution, PA, PB, PC;
  double D = 0;
  PlaceholderFiller lines;

  switch (k) {
    case 0: {
      // Secant lines have non-proportional directions. Both use base point A - v or A - w, so they
      // pass through A at parameter 1, and A is the answer. Parallel lines share v, and B is kept
      // off the first line by a non-zero cross product.
      const bool secant = DrawAbove(0.5);
      Pt A, v, B, w;
      RedrawUntil([&] {
        A = DrawA();
        v = DrawDirection(15);
        B = {Whole(-10, 15), Whole(-10, 15)};
        w = DrawDirection(15);
        if (secant) return v.x * w.y != v.y * w.x;
        w = v;
        return (B.y - A.y) * v.x != (B.x - A.x) * v.y;
      });
      key = "Posic2D_REC_REC";
      if (secant) {
        lines.Set("R1", Line({A.x - v.x, A.y - v.y}, v, kLambda));
        lines.Set("R2", Line({A.x - w.x, A.y - w.y}, w, kT));
        PA = Coordinates(A.x, A.y);
        solution = "&SP=10:" + GetTextMAT("Rectas_secantesPto") + ",  " + markup::Italic("P") + "_ " + PA + "&LF";
      } else {
        lines.Set("R1", Line(A, v, kLambda));
        lines.Set("R2", Line(B, w, kT));
        solution = "&SP=10:" + GetTextMAT("Rectas_Paralelas") + "&LF";
      }
      break;
    }
    case 1: {
      const Pt P = {NonZero(-12, 12), NonZero(-15, 12)};
      const Pt A = DrawA();
      const Pt v = DrawDirection(15);
      const double m = NonZero(-12, 12), c = NonZero(-15, 12);
      key = "Posic2D_REC_Param_Paral_Orto_ppp";
      lines.Set("R3", Line(A, v, kLambda));
      // The line is m·x + p·y + c = 0. Parallel to v means m·v.x + p·v.y = 0, and perpendicular
      // means the normal (m, p) is along v. P on the line gives p = (-m·P.x - c)/P.y; every
      // denominator is drawn non-zero.
      lines.Set("R4", LineEquationMarkup(m, 0, c, true, "", p, "", false));
      PA = NamedPoint("P", P.x, P.y);
      solution = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + " " + p + " = " + Frac(-m * v.x, v.y) + "         " +
                 QuestionLabel('b', LabelForm::Space) + " " + p + " = " + Frac(-v.y * m, -v.x) + "         " +
                 QuestionLabel('c', LabelForm::Space) + p + " = " + Frac(-m * P.x - c, P.y) + "&LF";
      break;
    }
    case 2: {
      const Pt A = DrawA();
      const Pt v = DrawDirection(15);
      const double qx = NonZero(-12, 12);
      // (a, b) = (v.y, -v.x) is a normal of the line, and c makes it vanish at A. P(qx, p) on it
      // gives p = (-c - qx·a)/b, with b = -v.x never 0.
      const double a = v.y, b = -v.x, c = v.x * A.y - v.y * A.x;
      key = "Posic2D_REC_Param_ppp";
      lines.Set("R5", Line(A, v, kLambda));
      PA = PointWith("P", Number(qx), p);
      solution = "&SP=10: " + p + " = " + Frac(-c - qx * a, b) + "&LF";
      break;
    }
    case 3: {
      const Pt A = {Whole(-15, 15), Whole(-15, 12)};
      Pt v;
      RedrawUntil([&] {
        v = DrawDirection(18);
        return WholeLength(v.x, v.y);
      });
      // With a whole length N, the distance |a·x + b·y + c| / N = D becomes a·x + b·y + c = ±D·N.
      // For example, v = (3, 4) gives N = 5, a = 4, b = -3, and the unknown coordinate is solved
      // once for each sign.
      const double N = LengthFloor(v.x, v.y);
      const double x0 = NonZero(-10, 20), y0 = NonZero(-10, 20);
      D = NonZero(2, 20);
      const double a = v.y, b = -v.x, c = v.x * A.y - v.y * A.x;
      key = "Param2D_DistPtoPARAM_REC";
      std::string p1, p2;
      if (!DrawAbove(0.5)) {
        p1 = Frac(-D * N - y0 * b - c, a), p2 = Frac(D * N - y0 * b - c, a);
        PA = PointWith("P", p, Number(y0));
      } else {
        p1 = Frac(-D * N - x0 * a - c, b), p2 = Frac(D * N - x0 * a - c, b);
        PA = PointWith("P", Number(x0), p);
      }
      lines.Set("R6", Line(A, v, kLambda));
      solution = TwoValues(p, p1, p2);
      break;
    }
    case 4: {
      Pt A, B;
      double cx = 0;
      RedrawUntil([&] {
        A = DrawA(), B = DrawA();
        cx = Whole(-12, 12);
        // A.x ≠ B.x keeps the answer's denominator -(B.x - A.x) non-zero, and cx differs from both
        // points' x.
        return A.x != B.x && A.y != B.y && cx != A.x && cx != B.x;
      });
      // Line AB is (B.y - A.y)·x - (B.x - A.x)·y + e = 0, and e makes it vanish at A. C(cx, p) on
      // it gives the value shown, followed by the line.
      const double e = (B.x - A.x) * A.y - A.x * (B.y - A.y);
      key = "Param2D_3P_Alin_REC";
      PA = NamedPoint("A", A.x, A.y), PB = NamedPoint("B", B.x, B.y);
      PC = PointWith("C", Number(cx), p);
      solution = "&SP=10: " + p + " = " + Frac(-e - cx * (B.y - A.y), -(B.x - A.x)) + ";     " +
                 LineEquationMarkup(B.y - A.y, -(B.x - A.x), e, true, "", "", "", true) + "&LF";
      break;
    }
    case 5: {
      const bool perpendicular = DrawAbove(0.5);
      const Pt P = {NonZero(-22, 22), NonZero(-25, 22)};
      double a1 = NonZero(-12, 29), b1 = NonZero(-25, 29);
      if (DrawAbove(0.3)) a1 = std::fabs(a1);
      const double g1 = RealGcd(a1, b1);
      a1 /= g1, b1 /= g1;
      double a2 = NonZero(-22, 30), b2 = NonZero(-15, 30);
      if (DrawAbove(0.3)) a2 = std::fabs(a2);
      const double g2 = RealGcd(a2, b2);
      a2 /= g2, b2 /= g2;
      D = g2;
      key = perpendicular ? "Param2D_REC_REC_ortog_ppp" : "Param2D_REC_REC_paral_ppp";
      // The lines are a1·x + p·y + b1 = 0 and a2·x + b2·y + q = 0, each divided by the gcd of its
      // coefficients. Perpendicular needs a1·a2 + p·b2 = 0, parallel needs a1·b2 = p·a2, and q
      // makes the second line pass through P.
      lines.Set("R7", LineEquationMarkup(a1, 0, b1, true, "", p, "", false));
      lines.Set("R8", LineEquationMarkup(a2, b2, 0, true, "", "", q, false));
      PA = NamedPoint("P", P.x, P.y);
      const std::string value = perpendicular ? Frac(-a1 * a2, b2) : Frac(a1 * b2, a2);
      solution = "&SP=10: " + p + " = " + value + ";     " + q + " = " + Number(-(a2 * P.x + b2 * P.y)) + "&LF";
      break;
    }
    case 6: {
      double a = 0, b = 0, c = 0;
      Pt A, B;
      RedrawUntil([&] {
        a = NonZero(-12, 12), b = NonZero(-15, 12), c = NonZero(-15, 12);
        A = DrawA(), B = DrawA();
        // The last test keeps det = 2(b(B.x - A.x) + a(A.y - B.y)) non-zero, so the system has a
        // single solution.
        return B.x != A.x && A.y != B.y && a * (A.y - B.y) != -b * (B.x - A.x);
      });
      // Points equidistant from A and B satisfy P2·x + M·y + K = 0. Solving this together with a·x
      // + b·y + c = 0 by Cramer's rule gives X = ((c·M - b·K)/det, (a·K - P2·c)/det).
      const double P2 = 2 * (B.x - A.x), M = 2 * (B.y - A.y);
      const double K = A.x * A.x + A.y * A.y - B.x * B.x - B.y * B.y;
      const double det = P2 * b - a * M;
      const std::string X = VectorBrackets(Frac(c * M - b * K, det) + ",& & " + Frac(a * K - P2 * c, det));
      key = "Pto2D_SobreREC_equid_2P";
      lines.Set("R9", LineEquationMarkup(a, b, c, true, "", "", "", true));
      PA = NamedPoint("A", A.x, A.y), PB = NamedPoint("B", B.x, B.y), PC = X;
      solution = "&SP=10: " + X + "&LF";
      break;
    }
    case 7: {
      Pt P, v, w;
      RedrawUntil([&] {
        P = DrawA();
        v = DrawDirection(15), w = DrawDirection(15);
        return v.x * w.y != v.y * w.x;
      });
      key = "Hallar2_PCort_ANG_REC_REC";
      lines.Set("R10", Line({P.x - v.x, P.y - v.y}, v, kLambda));
      lines.Set("R11", Line({P.x - w.x, P.y - w.y}, w, kT));
      PA = Coordinates(P.x, P.y);
      solution = "&SP=10: " + PA + ";    " + AngleMarkup(v, w, true) + "&LF";
      break;
    }
    default: {
      double a = 0, b = 0, N = 0, c = 0;
      Pt P;
      RedrawUntil([&] {
        a = NonZero(3, 24), b = NonZero(-24, 24);
        N = LengthFloor(a, b);
        P = {NonZero(-10, 20), NonZero(-14, 20)};
        D = NonZero(2, 12);
        // c is chosen so that p = b is one answer, since a·P.x + b·P.y + c = D·N with N = |(a,
        // b)|. Also, |P.y| ≠ D keeps the quadratic's leading coefficient non-zero.
        c = D * N - a * P.x - b * P.y;
        return WholeLength(a, b) && std::fabs(P.y) != D && std::fabs(c) <= 99;
      });
      const double s = a * P.x + c;
      const double root = std::fabs(N * P.y - D * b);
      key = "Param2D_DistPto_RECParam";
      lines.Set("R12", LineEquationMarkup(a, 0, c, true, "", p, "", false));
      PA = NamedPoint("P", P.x, P.y);
      // Squaring the distance condition gives p²(P.y² - D²) + 2·s·P.y·p + s² - D²a² = 0, whose
      // discriminant reduces to (2D(N·P.y - D·b))². For example, a = 3, b = 4, P = (1, 2), D = 3
      // gives c = 4, s = 7, root = 2, den = 10, and p = 4 or 8/5.
      const double den = 2 * (D * D - P.y * P.y);
      solution = TwoValues(p, Frac(2 * P.y * s + 2 * D * root, den), Frac(2 * P.y * s - 2 * D * root, den));
      break;
    }
  }
  PlaceholderFiller fill;
  fill.Set("PA", PA).Set("PB", PB).Set("PC", PC).SetNumber("D", D).Set("PARAM", p).Set("PARAM2", q);
  // The line placeholders are filled first and the point, distance and parameter placeholders
  // after, both on the text chosen by key.
  ctx.ProbStatement = fill.Apply(lines.Apply(GetTextMAT(key))) + ".&LF";
  ctx.ProbSolution = solution;
}

}  // namespace ga2
