// Lines in the plane: the five equations of a line, the sides, medians and an
// altitude of a triangle, the perpendicular bisector, parallels and
// perpendiculars through a point, distances and the angle of two lines.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/fraction_markup.h"
#include "core/services/line_plane_markup.h"
#include "core/services/number_markup.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga2/ga2_markup.h"
#include "generators/roviv/ga2/ga2_routines.h"

namespace ga2 {

using namespace kit;

namespace {

// Both coordinates come from separate Whole draws over the same range, so the point always lies on
// the integer grid.
Pt DrawPoint(double minimum, double maximum) { return {Whole(minimum, maximum), Whole(minimum, maximum)}; }

double Cross(double p, double q, double r, double s) { return p * s - q * r; }

// Each test is a cross product of two edge vectors, which is twice the signed area of the
// triangle, so any zero means the points are collinear; coinciding points also give zero and are
// caught the same way.
bool Collinear(Pt a, Pt b, Pt c) {
  return Cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y) == 0 ||
         Cross(b.x - a.x, b.y - a.y, c.x - b.x, c.y - b.y) == 0 ||
         Cross(c.x - a.x, c.y - a.y, c.x - b.x, c.y - b.y) == 0;
}

// q is the point and d the direction; form picks one of the equation forms numbered 0 to 4, as
// case 0 lists them, and name is the parameter letter.
std::string Line(Pt q, Pt d, int form, const std::string& name = kLambda) {
  return Line2DEquationsMarkup(q.x, q.y, d.x, d.y, form, name);
}

// Draws the form index with Whole over 0 to 4, the same indices case 0 writes out one by one.
int RandomForm() { return static_cast<int>(Whole(0, 4)); }

}  // namespace

void Lines() {
  ProblemContext& ctx = Ctx();
  // Eleven kinds, one per case; k also indexes keyOf, so a case number and its text key must keep
  // the same position.
  const int k = static_cast<int>(ctx.ProbVariant % 11);
  Pt A, B, C, v;
  std::string solution;
  PlaceholderFiller lines;
  const auto keyOf = [](int kind) {
    static const char* const kKeys[] = {"Hallar_REC2_V_P_C_G_E_1P1V", "Hallar_REC2_Lados_Trian_Area",
                                        "Hallar_REC2_Mediatr_AB",     "Hallar_REC2_ParalREC_1P",
                                        "Hallar_REC2_OrtogREC_1P",    "Hallar_REC2_C_G_E_2P",
                                        "Hallar_DIS2_REC_P",          "Hallar_Trian_MED_BARIC",
                                        "Hallar_Trian_ALT_LONGALT",   "Hallar_DIS2_REC_REC",
                                        "Hallar_ANG2_REC_REC"};
    return kKeys[kind];
  };

  switch (k) {
    case 0:
      A = DrawPoint(-15, 19);
      v = {NonZero(-15, 15), Whole(-15, 15)};
      // v.x is drawn nonzero, so the direction never vanishes and every form of the line through A
      // can be written.
      solution = "&SP=10:" + Line(A, v, 0) + ",     " + Line(A, v, 1) + ",     " + Line(A, v, 2) + "&LF&SP=10:" +
                 Line(A, v, 3) + ",     " + Line(A, v, 4) + "&LF";
      break;
    case 1:
    case 7:
      // Redrawing until the points are not collinear keeps the triangle from being flat, so its
      // sides, medians and area are defined.
      RedrawUntil([&] {
        A = DrawPoint(-15, 19), B = DrawPoint(-15, 19), C = DrawPoint(-15, 19);
        return !Collinear(A, B, C);
      });
      if (k == 1) {
        // twice is |AB × AC|, double the area; for A(0,0), B(4,0), C(0,3) it is 12 and the answer
        // shows 12/2.
        const double twice = std::fabs((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x));
        // Each side is named after the opposite vertex: a runs through B and C, b through A and C,
        // c through A and B.
        solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + "a: " + Line(B, {C.x - B.x, C.y - B.y}, 3) +
                   ",     b: " + Line(A, {C.x - A.x, C.y - A.y}, 3) + ",     c: " + Line(A, {B.x - A.x, B.y - A.y}, 3) +
                   ",      " + QuestionLabel('b', LabelForm::Space) + FractionMarkup(twice, 2, false) + "&LF";
      } else {
        // 2A−(B+C) is twice the vector from the midpoint of BC to A, so the line through A along
        // it is the median; A(0,0), B(4,0), C(0,2) give direction (−4,−2), which passes through
        // (2,1). The centroid is each coordinate sum over 3.
        solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) +
                   Line(A, {2 * A.x - (B.x + C.x), 2 * A.y - (B.y + C.y)}, 3) + ",     " +
                   QuestionLabel('b', LabelForm::Space) + Line(B, {2 * B.x - (A.x + C.x), 2 * B.y - (A.y + C.y)}, 3) +
                   ",     " + QuestionLabel('c', LabelForm::Space) + "#NES(()" +
                   FractionMarkup(A.x + B.x + C.x, 3, false) + "&,& & " + FractionMarkup(A.y + B.y + C.y, 3, false) +
                   "#NES)&LF";
      }
      break;
    case 2:
      RedrawUntil([&] {
        A = DrawPoint(-12, 29), B = DrawPoint(-12, 29);
        // Even coordinate sums make the midpoint whole, and unequal coordinates keep AB off both
        // axes, so the perpendicular direction has two nonzero components.
        return A.x != B.x && A.y != B.y && std::fmod(A.x + B.x, 2) == 0 && std::fmod(A.y + B.y, 2) == 0;
      });
      // The bisector passes through the midpoint along AB turned a quarter turn, (−Δy, Δx).
      solution = SolutionLine(Line({(A.x + B.x) / 2, (A.y + B.y) / 2}, {-(B.y - A.y), B.x - A.x}, 3));
      break;
    case 3:
    case 4: {
      Pt P;
      RedrawUntil([&] {
        P = DrawPoint(-15, 19), A = DrawPoint(-15, 19);
        v = DrawPoint(-15, 15);
        // Kind 3 only needs a nonzero direction; kind 4 also needs v.y nonzero, so the
        // perpendicular (−v.y, v.x) has a nonzero x component.
        return k == 3 ? (v.x != 0 || v.y != 0) : v.y != 0;
      });
      if (k == 3) {
        lines.Set("R1", Line(P, v, 2));
        solution = SolutionLine(Line(A, v, 3));
      } else {
        lines.Set("R2", Line(P, v, RandomForm()));
        solution = SolutionLine(Line(A, {-v.y, v.x}, 3));
      }
      break;
    }
    case 5:
      RedrawUntil([&] {
        A = DrawPoint(-15, 19), B = DrawPoint(-15, 19);
        return A.x != B.x && A.y != B.y;
      });
      solution = "&SP=10:" + Line(A, {B.x - A.x, B.y - A.y}, 2) + ",    " + Line(A, {B.x - A.x, B.y - A.y}, 3) +
                 ",     " + Line(A, {B.x - A.x, B.y - A.y}, 4) + "&LF";
      break;
    case 6: {
      Pt P;
      double N = 0, Q = 0;
      RedrawUntil([&] {
        P = DrawPoint(-15, 19), A = DrawPoint(-15, 19);
        v = DrawPoint(-15, 15);
        // N is |v × (A−P)| and Q is |v|², so the distance is N/√Q; v(3,4) and A−P = (1,0) give N =
        // 4, Q = 25, distance 4/5. The caps of 300 keep the figures small.
        N = std::fabs(v.y * (A.x - P.x) - v.x * (A.y - P.y));
        Q = v.x * v.x + v.y * v.y;
        return v.y != 0 && N <= 300 && Q <= 300;
      });
      lines.Set("R3", Line(P, v, RandomForm()));
      solution = SolutionLine(RootFractionMarkup(N, Q, Q));
      break;
    }
    case 8: {
      double N = 0, Q = 0;
      RedrawUntil([&] {
        A = DrawPoint(-15, 19), B = DrawPoint(-10, 15), C = DrawPoint(-5, 19);
        // (C.y−B.y, −(C.x−B.x)) is perpendicular to BC, giving the altitude through A; N is |AB ×
        // BC| and Q is |BC|², so N/√Q is the altitude's length.
        N = std::fabs((B.y - A.y) * (C.x - B.x) - (B.x - A.x) * (C.y - B.y));
        Q = (C.x - B.x) * (C.x - B.x) + (C.y - B.y) * (C.y - B.y);
        return !Collinear(A, B, C) && N <= 300 && Q <= 300;
      });
      solution = SolutionLine(Line(A, {C.y - B.y, -(C.x - B.x)}, 3) + ",     " + RootFractionMarkup(N, Q, Q));
      break;
    }
    case 9: {
      double N = 0, Q = 0;
      RedrawUntil([&] {
        A = DrawPoint(-15, 19), B = DrawPoint(-10, 15);
        v = {NonZero(-5, 19), NonZero(-5, 19)};
        // N/√Q is the distance from B to the line through A along v, which is the distance between
        // the two parallel lines.
        N = std::fabs((A.y - B.y) * v.x - (A.x - B.x) * v.y);
        Q = v.x * v.x + v.y * v.y;
        return N <= 200 && Q <= 200;
      });
      lines.Set("R4", Line(A, v, RandomForm()));
      // The second line uses the parameter kT, so its letter differs from the first line's
      // default.
      lines.Set("R5", Line(B, v, RandomForm(), kT));
      solution = SolutionLine(RootFractionMarkup(N, Q, Q));
      break;
    }
    default: {
      A = DrawPoint(-15, 19);
      v = {NonZero(-5, 19), NonZero(-5, 19)};
      B = DrawPoint(-10, 15);
      const Pt w = {NonZero(-5, 19), NonZero(-5, 19)};
      lines.Set("R6", Line(A, v, RandomForm()));
      lines.Set("R7", Line(B, w, RandomForm(), kT));
      // The answer is the angle between the two direction vectors v and w.
      solution = "&SP=10: " + AngleMarkup(v, w, true) + "&LF";
      break;
    }
  }
  // Line placeholders go into the keyed text first, then the point and vector placeholders; A, B
  // and C are passed even for kinds that leave some of them undrawn.
  std::string statement = lines.Apply(GetTextMAT(keyOf(k)));
  PlaceholderFiller points;
  points.Set("PA", NamedPoint("A", A.x, A.y)).Set("PB", NamedPoint("B", B.x, B.y)).Set("PC", NamedPoint("C", C.x, C.y));
  // Only kind 0 shows the vector v; every other kind fills V with an empty string.
  points.Set("V", k == 0 ? markup::LowVectorArrow(markup::Italic("v")) + Coordinates(v.x, v.y) : "");
  ctx.ProbStatement = points.Apply(statement) + ".&LF";
  ctx.ProbSolution = solution;
}

}  // namespace ga2
