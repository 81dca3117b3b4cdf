// The general equation of a plane given by a point and two vectors, points,
// a parallel or perpendicular plane, a normal vector, or lines it contains,
// is parallel or perpendicular to. Every kind shows data derived from one
// plane through a point A spanned by two vectors.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/line_plane_markup.h"
#include "core/services/number_theory.h"
#include "core/text/generator_texts.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga3/ga3_routines.h"
#include "generators/roviv/ga3/space_lines_common.h"

namespace ga3 {

using namespace kit;

namespace {

// Every plane of this file goes through this call, so only the four coefficients differ.
std::string Plane(double a, double b, double c, double d) {
  return PlaneEquationMarkup(a, b, c, d, true, "", "", "", "", false);
}

// A line through q with direction d. form chooses the written form and name is the parameter's
// name.
std::string Line(Point3 q, Point3 d, int form, const std::string& name) {
  return Line3DEquationsMarkup(q.x, q.y, q.z, d.x, d.y, d.z, form, name);
}

Point3 DrawBase(double low, double high) { return {Whole(low, high), Whole(low, high), Whole(low, high)}; }

Point3 Plus(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

void Negate(double& c) {
  if (DrawAbove(0.8)) c = -c;
}

// Divides by the gcd of the components and keeps the direction: (4, -6, 2) with gcd 2 becomes (2,
// -3, 1). An all-zero vector would divide by zero.
void Reduce(Point3& v) {
  const double g = RealGcd(RealGcd(v.x, v.y), v.z);
  v = {v.x / g, v.y / g, v.z / g};
}

}  // namespace

void Planes() {
  ProblemContext& ctx = Ctx();
  // Kinds run 1..13. A lone problem draws any of them, a pair splits them into 1..7 and 8..13, and
  // larger groups give 1..4, 5..8 and 9..13 to their thirds.
  const int m = KindOverGroup({1, 13, 7, {1, 5, 9}, {4, 4, 5}});
  Point3 A, v, u;
  double a = 0, b = 0, c = 0, d = 0;
  RedrawUntil([&] {
    A = DrawBase(-9, 12);
    v = DrawBase(0, 10);
    u = DrawBase(0, 10);
    if (DrawAbove(0.5)) A.x = std::fabs(A.x);
    // v.x is never negated, so it stays in 0..10. u may change sign in all three components.
    Negate(v.y), Negate(v.z), Negate(u.x), Negate(u.y), Negate(u.z);
    const Point3 n = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    // A zero spanning vector spans no plane and would make Reduce divide by zero below.
    if ((v.x == 0 && v.y == 0 && v.z == 0) || (u.x == 0 && u.y == 0 && u.z == 0)) return false;
    // At least two nonzero normal components are required. This also rejects parallel u and v,
    // where n = 0.
    if ((n.x != 0) + (n.y != 0) + (n.z != 0) < 2) return false;
    // The constant -A·n makes A satisfy the plane. The reduced coefficients come back in a, b, c,
    // d.
    ReduceCoefficients4(n.x, n.y, n.z, -(A.x * n.x + A.y * n.y + A.z * n.z), a, b, c, d);
    // Reduced only after n is taken. B = A + v and C = A + u stay in the plane because each
    // direction is kept.
    Reduce(v), Reduce(u);
    return std::fabs(a) <= 25 && std::fabs(b) <= 25 && std::fabs(c) <= 25 && std::fabs(d) <= 80;
  });
  const std::string t = markup::Italic("t");
  // REP passes through an unrelated point Q with direction u, so it is parallel to the plane. REC
  // passes through A along u and lies in the plane. REN runs along the normal (a, b, c).
  const int f1 = static_cast<int>(Whole(0, 4));
  const Point3 Q = DrawBase(-3, 5);
  const std::string rep = Line(Q, u, f1, t);
  const std::string rec = Line(A, u, static_cast<int>(Whole(0, 4)), t);
  const int f3 = static_cast<int>(Whole(0, 4));
  const Point3 Q2 = DrawBase(-3, 5);
  const std::string ren = Line(Plus(A, Q2), {a, b, c}, f3, t);

  // Entry 0 is empty, so the kind m, 1..13, indexes its key directly.
  static const char* const kKeys[] = {"",
                                      "Hallar_Plano_1P2V",
                                      "Hallar_Plano_2P1V",
                                      "Hallar_Plano_3P",
                                      "Hallar_Plano_1P_paralPLA",
                                      "Hallar_Plano_1P_ortoV",
                                      "Hallar_Plano_1P_ortoREC",
                                      "Hallar_Plano_1P_contREC",
                                      "Hallar_Plano_2P_paralREC",
                                      "Hallar_Plano_2P_ortoPLA",
                                      "Hallar_Plano_2RecSec",
                                      "Hallar_Plano_2RecParal",
                                      "Hallar_Plano_contREC_ParalREC",
                                      "Hallar_Plano_1P_ParalREC_ParalREC"};
  std::string statement = GetTextMAT(kKeys[m]);
  PlaceholderFiller own;
  switch (m) {
    case 4: own.Set("PP", markup::Italic("&pi") + "& :& " + Plane(a, b, c, d + NonZero(-9, 9))); break;
    case 5:
      own.Set("W", markup::LowVectorArrow(markup::Italic("v")) + "(" + Number(a) + ",& " + Number(b) +
                       ",& " + Number(c) + ")");
      break;
    // Its normal u lies in the answer plane, so the two planes are perpendicular.
    case 9: own.Set("PORT", markup::Italic("&pi") + "& :& " + Plane(u.x, u.y, u.z, NonZero(-29, 29))); break;
    case 10: own.Set("R1", Line(A, v, 2, "&lambda")); break;
    // R2 has direction u and passes through B = A + v, which is off REC because u and v are not
    // parallel. So R2 is parallel to REC and distinct from it.
    case 11: own.Set("R2", Line(Plus(A, v), u, 2, "&lambda")); break;
    case 12: own.Set("R3", Line(DrawBase(-3, 6), v, 2, "&lambda")); break;
    case 13: own.Set("R4", Line(DrawBase(-3, 6), v, 2, markup::Italic("p"))); break;
    default: break;
  }
  statement = own.Apply(statement);
  ctx.ProbSolution = "&SP=10:" + Plane(a, b, c, d) + "&LF";
  PlaceholderFiller fill;
  fill.Set("PA", Named3(markup::Italic("A"), A))
      .Set("PB", Named3(markup::Italic("B"), Plus(A, v)))
      .Set("PC", Named3(markup::Italic("C"), Plus(A, u)));
  fill.Set("U", Named3(markup::LowVectorArrow(markup::Italic("u")), u))
      .Set("V", Named3(markup::LowVectorArrow(markup::Italic("v")), v));
  fill.Set("REC", rec).Set("REN", ren).Set("REP", rep);
  ctx.ProbStatement = fill.Apply(statement) + ".&LF";
}

}  // namespace ga3
