// Volumes of the solids a curve (or the region it bounds) sweeps turning
// about the x axis: four fixed trigonometric curves and nine families of
// drawn curves, each volume an exact multiple of π.
#include <cmath>
#include <string>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/conic_markup.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/int/int_items.h"
#include "generators/roviv/int/int_routines.h"

namespace intg {

using namespace kit;

namespace {

// kCurveY opens each curve as "y =".
const std::string kCurveY = markup::Italic("y") + "& =& ", kX = markup::Italic("x");

std::string Poly(double a2, double a1, double a0) { return PolynomialMarkup(0, 0, a2, a1, a0, ""); }
// Writes a coefficient of π in cubic units; the second overload builds the coefficient from a
// numerator and denominator.
std::string PiTimes(const std::string& coefficient) { return "&SP=10: " + coefficient + "&pi u^3&LF"; }
std::string PiTimes(double numerator, double denominator) {
  return PiTimes(FractionMarkup(numerator, denominator, false));
}

}  // namespace

// Volume = π∫ y² dx over the bounds. Variants 0 to 3 are fixed curves with their stated answers;
// for example, π∫ sin² x dx from 0 to π = π²/2. Variant 12 and any variant outside 0 to 11 take
// the default case.
VolumeProblem VolumeOfRevolution(int variant, const VolumeNumbers& v) {
  const double a = v.A, b = v.B, c = v.C, h = v.H, m = v.M, r = v.R;
  switch (variant) {
    case 0:
      return {"Hallar_Volu_OX_FX", kCurveY + "&sen_ " + kX, "0", "&pi", "&SP=10: &pi^2/2 u^3&LF"};
    case 1:
      return {"Hallar_Volu_OX_FX", kCurveY + "cos_ " + kX, "0", "&pi/2", "&SP=10: &pi^2/4 u^3&LF"};
    case 2:
      return {"Hallar_Volu_OX_FX", kCurveY + "sec_ " + kX, "-&pi/4", "&pi/4", "&SP=10: 2&pi u^3&LF"};
    case 3:
      return {"Hallar_Volu_OX_FX", kCurveY + markup::SquareRoot("cos_ " + kX), "0", "&pi/2", "&SP=10: &pi u^3&LF"};
    case 4:
      // The circle of radius r sweeps a sphere of volume 4πr³/3, and the statement gets empty
      // bounds.
      return {"Hallar_Volu_OX_CIRCUN", ConicReducedMarkup(r * r, r * r, 0, 0, 1, 1, false), "", "",
              PiTimes(4 * r * r * r, 3)};
    case 5:
      // The ellipse turned about its a axis gives 4π a b²/3.
      return {"Hallar_Volu_OX_ELIPSE", ConicReducedMarkup(a * a, b * b, 0, 0, 1, 1, false), "", "",
              PiTimes(4 * a * b * b, 3)};
    case 6:
      // π∫ a x dx from 0 to h = π a h²/2; for example, a = 3 and h = 4 give 24π.
      return {"Hallar_Volu_OX_PARAB", markup::Italic("y") + "^2& =& " + Poly(0, a, 0), "0", Number(h),
              PiTimes(a * h * h, 2)};
    case 7:
      return {"Hallar_Volu_OX_RECTA", kCurveY + Poly(0, m, 0), "0", Number(h), PiTimes(m * m * h * h * h, 3)};
    case 8:
      // π∫(a x + c)² dx from 0 to b = π b(a²b² + 3abc + 3c²)/3; for example, a = 1, b = 2, c = 1
      // give 26π/3.
      return {"Hallar_Volu_OX_FX", kCurveY + Poly(0, a, c), "0", Number(b),
              PiTimes(b * (3 * a * b * c + 3 * c * c + a * a * b * b), 3)};
    case 9: {
      // The volume is π∫ b(x²/a² − 1) dx from a to e = a + D, which equals π b(2a³ + e³ −
      // 3a²e)/(3a²).
      const double e = a + v.D;
      return {"Hallar_Volu_OX_HIPER", ConicReducedMarkup(a * a, b, 0, 0, 1, -1, false), Number(a),
              Number(e), PiTimes(b * (2 * a * a * a + e * e * e - 3 * a * a * e), 3 * a * a)};
    }
    case 10:
      // π∫ a² x⁴ dx from 0 to h = π a² h⁵/5.
      return {"Hallar_Volu_OX_PARAB", kCurveY + Poly(a, 0, 0), "0", Number(h),
              PiTimes(a * a * std::pow(h, 5), 5)};
    case 11:
      // π∫ a x dx from Lo to Hi = π a (Hi² − Lo²)/2.
      return {"Hallar_Volu_OX_FX", kCurveY + markup::SquareRoot(Poly(0, a, 0)), Number(v.Lo),
              Number(v.Hi), PiTimes(a * (v.Hi * v.Hi - v.Lo * v.Lo), 2)};
    default:
      // A constant y = a sweeps a cylinder π a² h, written as a whole number.
      return {"Hallar_Volu_OX_FX", kCurveY + Number(a), "0", Number(h), PiTimes(Number(a * a * h))};
  }
}

namespace {

// The numbers of a variant; variants 8-10 draw all of theirs again until the
// volume's coefficient is small enough.
VolumeNumbers DrawVolumeNumbers(int variant) {
  // Fields a variant does not set keep their defaults; variants 0 to 3 set none.
  VolumeNumbers v;
  switch (variant) {
    case 4:
      v.R = WholeInRange(1, 16);
      // An R above 10 is drawn once more, and the second value is kept whatever it is.
      if (v.R > 10) v.R = WholeInRange(1, 16);
      break;
    case 5:
      v.A = WholeInRange(2, 16);
      v.B = WholeInRange(2, 13);
      // Makes A ≠ B (A may become 17) and then puts the larger number in A.
      if (v.A == v.B) v.A += 1;
      if (v.A < v.B) std::swap(v.A, v.B);
      break;
    case 6:
      v.A = WholeInRange(1, 16);
      if (DrawAbove(0.6)) v.A = 1;
      v.H = WholeInRange(1, 9);
      // H may reach 10 when it is moved off A.
      if (v.H == v.A) v.H += 1;
      break;
    case 7:
      v.M = WholeInRange(1, 9);
      v.H = WholeInRange(1, 9);
      if (v.H == v.M) v.H += 1;
      break;
    case 8:
      RedrawUntil([&] {
        v.A = WholeInRange(1, 9);
        v.B = WholeInRange(1, 9);
        v.C = WholeInRange(1, 5);
        if (v.B == v.A) v.B += 1;
        // This is the volume coefficient before any reduction; for example, a = 1, b = 2, c = 1
        // give 26/3, which is far below the limit.
        return v.B * (3 * v.A * v.B * v.C + 3 * v.C * v.C + v.A * v.A * v.B * v.B) / 3 <= 3300;
      });
      break;
    case 9:
      RedrawUntil([&] {
        v.A = WholeInRange(2, 12);
        v.B = WholeInRange(2, 9);
        v.D = WholeInRange(2, 6);
        const double e = v.A + v.D, n = v.B * (2 * v.A * v.A * v.A + e * e * e - 3 * v.A * v.A * e);
        // The reduced numerator: a = 2, b = 2, D = 2 give e = 4 and n = 2(16 + 64 − 48) = 64. With
        // 3a² = 12 and gcd 4, the value is 16.
        return n / RealGcd(n, 3 * v.A * v.A) <= 9999;
      });
      break;
    case 10:
      RedrawUntil([&] {
        v.A = WholeInRange(1, 9);
        v.H = WholeInRange(1, 9);
        if (DrawAbove(0.7)) v.A = 1;
        // For a = 1, h = 9 gives 59049/5 and is redrawn, while h = 8 gives 6553.6 and passes.
        return v.A * v.A * std::pow(v.H, 5) / 5 <= 9900;
      });
      break;
    case 11:
      v.A = WholeInRange(1, 20);
      v.Lo = WholeInRange(0, 5);
      // Hi always exceeds Lo, by 1 to 5, so Hi reaches at most 10.
      v.Hi = v.Lo + WholeInRange(1, 5);
      if (DrawAbove(0.7)) v.A = 1;
      break;
    case 12:
      v.A = WholeInRange(1, 9);
      v.H = WholeInRange(1, 9);
      // Rules out a = h = 1, whose volume would be π.
      if (v.A == 1 && v.H == 1) v.H = WholeInRange(2, 9);
      break;
    default:
      break;
  }
  return v;
}

}  // namespace

void VolumesOfRevolution() {
  ProblemContext& ctx = Ctx();
  const int variant = ctx.ProbVariant % 13;
  const VolumeProblem p = VolumeOfRevolution(variant, DrawVolumeNumbers(variant));
  // The curve and bounds fill the placeholders F, A and B of the module text chosen by the
  // problem's key.
  ctx.ProbStatement = PlaceholderFiller().Set("F", p.Curve).Set("A", p.Lower).Set("B", p.Upper).Apply(ModuleText(p.Key)) +
                      ".&LF";
  ctx.ProbSolution = p.Solution;
}

}  // namespace intg
