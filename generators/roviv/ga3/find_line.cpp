// The continuous equations of a line in space given by a point and a vector,
// two points, a parallel line, a perpendicular plane, a parallel plane and a
// line it meets, a line it meets at right angles, or two lines it meets. The
// data is built backwards from the answer line through P with direction u.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/line_plane_markup.h"
#include "core/services/number_theory.h"
#include "core/text/generator_texts.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga3/ga3_routines.h"
#include "generators/roviv/ga3/space_lines_common.h"

namespace ga3 {

using namespace kit;

namespace {

const std::string kT = markup::Italic("t");
const std::string kPlanePrefix = markup::Italic("&pi") + "& :& ";

// Returns a + f·b.
Point3 Plus(Point3 a, Point3 b, double f = 1) { return {a.x + f * b.x, a.y + f * b.y, a.z + f * b.z}; }
Point3 Cross(Point3 a, Point3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
bool IsZero(Point3 a) { return a.x == 0 && a.y == 0 && a.z == 0; }

std::string Line(Point3 q, Point3 d, int form) { return Line3DEquationsMarkup(q.x, q.y, q.z, d.x, d.y, d.z, form, kT); }
std::string Plane(double a, double b, double c, double d) {
  return kPlanePrefix + PlaneEquationMarkup(a, b, c, d, true, "", "", "", "", false);
}

Point3 DrawBase(double low, double high) { return {Whole(low, high), Whole(low, high), Whole(low, high)}; }

// Gives −1, 0 or 1 from two comparisons.
double Sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

void FindLine() {
  ProblemContext& ctx = Ctx();
  const int k = KindOverGroup({1, 8, 4, {1, 4, 7}, {3, 3, 2}});
  Point3 P, u, g, h;
  double a = 0, b = 0, c = 0, d = 0;
  // P and u fix the answer line; g and h are helper directions from which the rest of the data is
  // built.
  RedrawUntil([&] {
    P = DrawBase(-9, 12);
    u = DrawBase(-9, 10), g = DrawBase(-9, 10), h = DrawBase(-9, 10);
    for (double* x : {&u.x, &u.y, &u.z, &g.x, &g.y, &g.z, &h.x, &h.y, &h.z})
      if (DrawAbove(0.6)) *x = std::fabs(*x);
    // Sometimes u.z is cut to its sign, which is −1, 0 or 1.
    if (DrawAbove(0.5)) u.z = Sign(u.z);
    // For kind 7, u is g×h, so it is perpendicular to both helpers.
    if (k == 7) u = Cross(g, h);
    const Point3 N = Cross(g, u);
    // N = g×u is normal to the plane through P that holds directions u and g; a zero (u×g)·h
    // rejects dependent u, g and h.
    if (IsZero(u) || IsZero(g) || IsZero(h) || IsZero(N) || Dot(Cross(u, g), h) == 0) return false;
    // The size bound is checked before u is divided by the gcd of its components.
    if (std::fabs(u.x) > 19 || std::fabs(u.y) > 19 || std::fabs(u.z) > 19) return false;
    const double q = RealGcd(RealGcd(u.x, u.y), u.z);
    // a, b, c, d are the reduced coefficients of the plane through P with normal N.
    ReduceCoefficients4(N.x, N.y, N.z, -Dot(P, N), a, b, c, d);
    u = {u.x / q, u.y / q, u.z / q};
    return std::fabs(a) <= 25 && std::fabs(b) <= 25 && std::fabs(c) <= 25 && std::fabs(d) <= 80;
  });
  // Lines parallel to the answer, through other base points, in forms 3 and 4.
  const std::string T3 = Line(DrawBase(-3, 5), u, 3);
  const std::string T4 = Line(DrawBase(-3, 5), u, 4);
  // A nonzero m keeps B = P + m·u apart from A = P.
  const double m = NonZero(-2, 2);

  PlaceholderFiller own;
  std::string key;
  switch (k) {
    case 1: key = "Hallar_Recta3CONT_1P1V"; break;
    case 2: key = "Hallar_Recta3CONT_2P"; break;
    case 3:
    case 4:
      key = "Hallar_Recta3CONT_1P_paralREC";
      own.Set("REP2", k == 3 ? T3 : T4);
      break;
    case 5:
      key = "Hallar_Recta3CONT_1P_ortoPLA";
      // A normal of u makes the answer line perpendicular to this plane.
      own.Set("PORT", Plane(u.x, u.y, u.z, NonZero(-9, 9)));
      break;
    case 6: {
      const double j = Whole(-3, 3);
      key = "Hallar_Recta3CONT_1P_paraPLA_corREC";
      // Shifting d gives a plane parallel to the one through P that holds the answer line; REX,
      // along h, passes through P+u, where the answer line meets it.
      own.Set("PPAR1", Plane(a, b, c, d + NonZero(-9, 9)));
      own.Set("REX", Line(Plus(Plus(P, u), h, j), h, 1));
      break;
    }
    case 7: {
      const double j = NonZero(-3, 3);
      key = "Hallar_Recta3CONT_cor_ortREC_P_paraPLA";
      // REX2 passes through P along h, and u = g×h is perpendicular to h, so the answer meets it
      // at right angles at P; u ⊥ g makes the answer parallel to the plane with normal g.
      own.Set("REX2", Line(Plus(P, h, j), h, 2));
      own.Set("PPAR2", Plane(g.x, g.y, g.z, Whole(-12, 12)));
      break;
    }
    default: {
      const double j1 = NonZero(1, 2);
      key = "Hallar_Recta3CONT_1P_cor2REC";
      // REP4 holds P + j1·u and REP5 holds P + (j1+j2)·u, two distinct points of the answer line
      // because j2 is nonzero.
      own.Set("REP4", Line(Plus(Plus(P, u, j1), g), g, 2));
      const double j2 = NonZero(1, 3);
      own.Set("REP5", Line(Plus(Plus(P, u, j1 + j2), h), h, 2));
      break;
    }
  }
  const std::string statement = own.Apply(GetTextMAT(key));
  PlaceholderFiller fill;
  fill.Set("PA", Named3(markup::Italic("A"), P))
      .Set("PB", Named3(markup::Italic("B"), Plus(P, u, m)))
      .Set("V", Named3(markup::LowVectorArrow(markup::Italic("v")), u));
  ctx.ProbStatement = fill.Apply(statement) + ".&LF";
  ctx.ProbSolution = "&SP=10:" + Line(P, u, 2) + "&LF";
}

}  // namespace ga3
