// Points and planes with a parameter: four coplanar points, three aligned
// points, a point at a given distance from a plane (two values) and a plane
// coefficient that puts a point at a given distance (one value). The
// parameter hides one number of a drawn configuration.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/line_plane_markup.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga3/ga3_routines.h"
#include "generators/roviv/ga3/space_lines_common.h"

namespace ga3 {

using namespace kit;

namespace {

Point3 Plus(Point3 a, Point3 b, double f = 1) { return {a.x + f * b.x, a.y + f * b.y, a.z + f * b.z}; }
Point3 Minus(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 Cross(Point3 a, Point3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Point3 DrawBase(double low, double high) { return {Whole(low, high), Whole(low, high), Whole(low, high)}; }
bool Beyond(Point3 p, double limit) {
  return std::fabs(p.x) > limit || std::fabs(p.y) > limit || std::fabs(p.z) > limit;
}

// j is 1, 2 or 3; any other value reads z.
double Coordinate(Point3 p, int j) { return j == 1 ? p.x : j == 2 ? p.y : p.z; }

// "&+IA&-I (x,  y,  z)" with the parameter at coordinate j (0 for none); blanks as "& ".
std::string PointText(const std::string& name, Point3 p, int j, const std::string& L) {
  std::string c[3] = {Number(p.x), Number(p.y), Number(p.z)};
  if (j >= 1) c[j - 1] = L;
  return txt::ReplaceAll(markup::Italic(name) + " (" + c[0] + ",  " + c[1] + ",  " + c[2] + ")", " ", "& ");
}

// P is the point, N the normal, and s the whole length of N once DrawPointAndNormal succeeds.
struct Normal {
  Point3 P, N;
  double s = 0;
};

// P and N with no zero component, N's first component positive, |N| whole.
bool DrawPointAndNormal(Normal& n) {
  n.P = {NonZero(-9, 12), NonZero(-9, 12), NonZero(-9, 12)};
  n.N = {NonZero(1, 12), NonZero(-9, 12), NonZero(-9, 12)};
  // The components are whole, so the cast is exact. For example, N = (2, 3, 6) gives 49 and s = 7.
  // Returning false makes the caller redraw.
  const auto sq = static_cast<std::int64_t>(n.N.x * n.N.x + n.N.y * n.N.y + n.N.z * n.N.z);
  if (!IsPerfectSquare(sq)) return false;
  n.s = static_cast<double>(IntegerSqrt(sq));
  return true;
}

}  // namespace

void PointsWithParameter() {
  ProblemContext& ctx = Ctx();
  // k is 1..4, taken from the variant.
  const int k = static_cast<int>(ctx.ProbVariant % 4) + 1;
  const std::string letters = "bdghkpqt";
  const std::string L = markup::Italic(letters.substr(static_cast<std::size_t>(NonZero(1, 8)) - 1, 1));
  std::string PA, PB, PC, PD, plane, key, solution;
  double K = 0;
  switch (k) {
    case 1: {
      Point3 A, B, C, D;
      RedrawUntil([&] {
        A = DrawBase(-9, 12), B = DrawBase(-9, 12), C = DrawBase(-9, 12);
        const Point3 n = Cross(Minus(B, A), Minus(C, A));
        // n is the normal of plane ABC. With every component nonzero, A, B and C are not aligned
        // and the plane is parallel to no axis, so any one coordinate of D is fixed by the other
        // two.
        if (n.x == 0 || n.y == 0 || n.z == 0) return false;
        const double k1 = NonZero(-3, 3), k2 = NonZero(-3, 3);
        // D = A + k1·AB + k2·AC lies in plane ABC by construction, so the hidden coordinate's
        // value is the answer.
        D = Plus(Plus(A, Minus(B, A), k1), Minus(C, A), k2);
        return !Beyond(D, 30);
      });
      const int j = static_cast<int>(NonZero(1, 3));
      key = "Hallar_Ptos_Param_4Pcoplan";
      PA = PointText("A", A, 0, L), PB = PointText("B", B, 0, L), PC = PointText("C", C, 0, L);
      PD = PointText("D", D, j, L);
      solution = "&SP=10: " + L + " = " + Number(Coordinate(D, j)) + "&LF";
      break;
    }
    case 2: {
      Point3 A, B, C;
      RedrawUntil([&] {
        A = DrawBase(-9, 12), B = DrawBase(-9, 12);
        const Point3 AB = Minus(B, A);
        // C = A + t·AB with t nonzero in -3..3, so C is aligned with A and B.
        C = Plus(A, AB, NonZero(-3, 3));
        return AB.x != 0 && AB.y != 0 && AB.z != 0 && !Beyond(C, 30);
      });
      const int j = static_cast<int>(NonZero(1, 3));
      key = "Hallar_Ptos_Param_3PAlin";
      PA = PointText("A", A, 0, L), PB = PointText("B", B, 0, L), PC = PointText("C", C, j, L);
      solution = "&SP=10: " + L + " = " + Number(Coordinate(C, j)) + "&LF";
      break;
    }
    case 3: {
      Normal n;
      double d = 0;
      RedrawUntil([&] {
        const bool whole = DrawPointAndNormal(n);
        K = NonZero(2, 20);
        if (!whole) return false;
        // Taking the plane as N·X + d = 0, N·P + d = s·K, so P is at distance K. For example, N =
        // (2, 3, 6), s = 7, N·P = 10 and K = 2 give d = 4.
        d = n.s * K - (n.N.x * n.P.x + n.N.y * n.P.y + n.N.z * n.P.z);
        return std::fabs(d) < 99;
      });
      // The second value puts the point on the other side. Solving N·X + d = -s·K for z gives
      // (-K·s - N.x·P.x - N.y·P.y - d) / N.z, and N.z is never 0.
      const std::string second = FractionMarkup(-K * n.s - n.N.x * n.P.x - n.N.y * n.P.y - d, n.N.z, false);
      const int j = static_cast<int>(NonZero(1, 3));
      const Point3 &P = n.P, &N = n.N;
      // The hidden coordinate moves to position 4 - j. For j = 2 the point and the normal swap y
      // and z, and for j = 3 they swap x and z, so the distance is unchanged.
      Point3 shown = {P.x, P.y, 0}, coefficients = N;
      if (j == 2) shown = {P.x, 0, P.y}, coefficients = {N.x, N.z, N.y};
      if (j == 3) shown = {0, P.y, P.x}, coefficients = {N.z, N.y, N.x};
      key = "Hallar_Ptos_Param_P_dist_Pla2sol";
      PA = PointText("A", shown, 4 - j, L);
      plane = PlaneEquationMarkup(coefficients.x, coefficients.y, coefficients.z, d, true, "", "", "", "", true);
      solution = "&SP=10: " + L + "_1 = " + Number(P.z) + ",   " + L + "_2 = " + second + "&LF";
      break;
    }
    default: {
      Normal n;
      double d = 0;
      RedrawUntil([&] {
        if (!DrawPointAndNormal(n)) return false;
        // K = |P.z| and d = s·K - N·P put P at distance K from the plane with the true normal. The
        // statement then hides N.z behind L.
        K = std::fabs(n.P.z);
        if (K == 1) return false;
        d = n.s * K - (n.N.x * n.P.x + n.N.y * n.P.y + n.N.z * n.P.z);
        const double e = n.N.x * n.P.x + n.N.y * n.P.y + d;
        // e is the plane expression at P without the N.z term; a zero value is redrawn.
        if (e == 0) return false;
        if (std::fabs(K * K * n.s * n.s + K * K * n.N.y * n.N.y - e * e) > 600) return false;
        return std::fabs(d) < 199;
      });
      const int j = static_cast<int>(NonZero(1, 3));
      const Point3 &P = n.P, &N = n.N;
      key = "Hallar_Ptos_Param_P_dist_Pla";
      // Each branch moves N.z to a different coefficient position and swaps the point's
      // coordinates to match. L takes the string argument at that same position, so the answer is
      // always N.z.
      if (j == 1) {
        PA = PointText("A", P, 0, L);
        plane = PlaneEquationMarkup(N.x, N.y, N.z, d, true, "", "", L, "", false);
      } else if (j == 2) {
        PA = PointText("A", {P.x, P.z, P.y}, 0, L);
        plane = PlaneEquationMarkup(N.x, N.z, N.y, d, true, "", L, "", "", false);
      } else {
        PA = PointText("A", {P.z, P.y, P.x}, 0, L);
        plane = PlaneEquationMarkup(N.z, N.y, N.x, d, true, L, "", "", "", false);
      }
      solution = "&SP=10: " + L + " = " + Number(N.z) + "&LF";
      break;
    }
  }
  PlaceholderFiller fill;
  // Every placeholder is set, with empty strings for those a kind leaves unfilled. K stays 0 for
  // kinds 1 and 2.
  fill.Set("PA", PA).Set("PB", PB).Set("PC", PC).Set("PD", PD).Set("PLA", plane).Set("P", L).SetNumber("K", K);
  ctx.ProbStatement = fill.Apply(GetTextMAT(key)) + ".&LF";
  ctx.ProbSolution = solution;
}

}  // namespace ga3
