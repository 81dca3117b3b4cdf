// Type 2: Snell's law, the limit angle, a prism and a parallel-faced slab,
// ten sub-kinds by the variant. The redraws keep every sine that an angle is
// taken from at or below 0.97, so no ray is grazing or totally reflected.
#include <cmath>
#include <string>
#include <utility>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/opt/opt_routines.h"

namespace opt {

using namespace kit;

namespace {

constexpr double kLight = 3e8;  // m/s
// The redraws reject data whose worked sine exceeds this bound, so the angles taken from it stay
// clear of 90°.
constexpr double kMaxSine = 0.97;

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }
double Index(double from, double to) { return Draw(from, to, 1) / 100; }

double Radians(double degrees) { return Ctx().Pi * degrees / 180; }
double Sine(double degrees) { return std::sin(Radians(degrees)); }
// The angle in degrees whose sine is x (0 <= x < 1).
double ArcSine(double x) {
  // Rejects x outside [0, 1): at 1 the quotient below divides by zero, and a negative x would come
  // back positive after squaring.
  if (!(x >= 0 && x < 1)) throw GeneratorFailure(failure::kInvalidArgument, "arc sine of " + std::to_string(x));
  // tan θ = x/√(1 − x²), so the atan of that root is the angle; for x = 0.5 the root is √(1/3) ≈
  // 0.577 and the result is 30°.
  return std::atan(CheckedSqrt(x * x / (1 - x * x))) * 180 / Ctx().Pi;
}

}  // namespace

void Refraction() {
  const auto kind = static_cast<RefractionKind>(VariantSubKind(10));
  double n1 = 0, n2 = 0, i = 0, r = 0, apex = 0, thickness = 0;
  std::string key;
  // Collects the answers of most sub-kinds; the three limit-angle sub-kinds fill solution instead,
  // which wins at the end.
  AnswerLine line(LabelForm::FixedSpace, "   ");
  const auto degrees = [](double x) { return Figures(x, 4) + "°,"; };
  const auto speed = [](double n) { return Figures(kLight / n, 3) + " m/s"; };
  std::string solution;

  switch (kind) {
    case RefractionKind::RefractedAngle:
    case RefractionKind::RefractedAngleFromAir: {
      const bool fromAir = kind == RefractionKind::RefractedAngleFromAir;
      key = fromAir ? "OptRef_i_n1_n2>r_v2BIS" : "OptRef_i_n1_n2>r_v2";
      RedrawUntil([&] {
        n1 = fromAir ? 1 : Index(120, 350);
        n2 = fromAir ? Index(120, 300) : Index(120, 350);
        i = Draw(10, 50, 1);
        // The sine of r must stay within kMaxSine, and the indices at least 0.3 apart; e.g. i =
        // 30°, n1 = 1, n2 = 1.5 gives sin r ≈ 0.333.
        return Sine(i) * n1 / n2 <= kMaxSine && std::abs(n1 - n2) >= 0.3;
      });
      r = ArcSine(Sine(i) * n1 / n2);
      line.Next(degrees(r)).Next(speed(n2));
      break;
    }
    case RefractionKind::LimitAngle:
    case RefractionKind::IndexFromLimitAngle: {
      const bool limitGiven = kind == RefractionKind::IndexFromLimitAngle;
      key = limitGiven ? "OptRef_Alim_n1>n2" : "OptRef_n1_n2>Alim";
      RedrawUntil([&] {
        n1 = limitGiven ? Index(120, 400) : Index(120, 350);
        n2 = limitGiven ? Index(120, 240) : Index(101, 109);
        return std::abs(n1 - n2) >= (limitGiven ? 0.3 : 0.25);
      });
      // The limit angle exists only from the denser medium, so n1 is made the larger; the minimum
      // gap keeps n2/n1 strictly below 1 for ArcSine.
      if (n2 > n1) std::swap(n1, n2);
      i = ArcSine(n2 / n1);  // the limit angle
      // When the angle is given, the statement shows it through LIM and the answer is the smaller
      // index; otherwise the angle is the answer.
      solution = AnswerLine().Unlabelled(limitGiven ? Number(n2) : Figures(i, 4) + "°").Close();
      break;
    }
    case RefractionKind::Prism: {
      key = "OptRef_Prisma_i_n1_n2>r1_i2_des";
      double inside = 0, emergence = 0;
      RedrawUntil([&] {
        n1 = 1;
        n2 = Index(130, 220);
        i = Draw(10, 50, 1);
        apex = Draw(30, 100, 1);
        // sin i / n2 is at most sin 50°/1.30 ≈ 0.59, so this call stays within ArcSine's range.
        r = ArcSine(Sine(i) * n1 / n2);
        // The angle on the second face is the apex angle minus r; a negative value is rejected
        // just below.
        inside = apex - r;
        const double sineOut = Sine(inside) * n2 / n1;
        if (sineOut > kMaxSine || inside < 0) return false;
        emergence = ArcSine(sineOut);
        return true;
      });
      // Deviation is i + e − A; e.g. i = 40°, n2 = 1.5, A = 60° gives r ≈ 25.37°, e ≈ 58.46° and a
      // deviation of 38.46°.
      line.Next(degrees(r)).Next(degrees(inside)).Next(Figures(i + emergence - apex, 4) + "°");
      break;
    }
    case RefractionKind::SecondIndex:
      key = "OptRef_i_r_n1>n2_v2";
      RedrawUntil([&] {
        n1 = Index(120, 300);
        i = Draw(10, 50, 1);
        r = Draw(10, 50, 1);
        n2 = Sine(i) * n1 / Sine(r);
        // Rejects near-equal angles and indices outside 1.1 to 3; i = 40°, r = 25°, n1 = 1.2 give
        // n2 ≈ 1.83.
        return std::abs(i - r) >= 9 && n2 >= 1.1 && n2 <= 3;
      });
      line.Next(Figures(n2, 3) + ",").Next(speed(n2));
      break;
    case RefractionKind::Slab: {
      key = "OptRef_Lam_i_n1_n2>d";
      double sineR = 0;
      RedrawUntil([&] {
        n1 = 1.0003;
        n2 = Index(130, 340);
        i = Draw(10, 50, 1);
        sineR = Sine(i) * n1 / n2;
        if (sineR > kMaxSine) return false;
        r = ArcSine(sineR);
        return r <= 26;
      });
      thickness = Draw(10, 50, 1);
      const double tanR = CheckedSqrt(sineR * sineR / (1 - sineR * sineR));
      // Lateral shift t·cos i·(tan i − tan r); t = 20 cm, i = 30°, r ≈ 19.47° give 20·0.866·(0.577
      // − 0.354) ≈ 3.88 cm.
      const double shift = (std::tan(Radians(i)) - tanR) * thickness * std::cos(Radians(i));
      line.Next(degrees(r)).Next(Figures(shift, 3) + " cm");
      break;
    }
    case RefractionKind::IncidenceFromRefracted:
    case RefractionKind::IncidenceFromAir: {
      const bool fromAir = kind == RefractionKind::IncidenceFromAir;
      key = fromAir ? "OptRef_r_n1_n2>i_v2BIS" : "OptRef_r_n1_n2>i_v2";
      RedrawUntil([&] {
        n1 = fromAir ? 1 : Index(120, 350);
        n2 = fromAir ? Index(120, 220) : Index(120, 350);
        r = Draw(10, 50, 1);
        return Sine(r) * n2 / n1 <= kMaxSine && std::abs(n1 - n2) >= 0.3;
      });
      i = ArcSine(Sine(r) * n2 / n1);
      // The speed asked: in the first medium here, in the second from air.
      line.Next(degrees(i)).Next(speed(fromAir ? n2 : n1));
      break;
    }
    case RefractionKind::IndexFromLimitAngleInAir:
      key = "OptRef_Alim_n1>n2BIS";
      n1 = Index(120, 300);
      n2 = 1;
      // n1 is at least 1.20, so 1/n1 stays within ArcSine's range; the angle is shown through LIM
      // and n1 is the answer.
      i = ArcSine(1 / n1);
      solution = AnswerLine().Unlabelled(Number(n1)).Close();
      break;
  }

  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("N1", n1)
                          .SetNumber("N2", n2)
                          .SetNumber("I1", i, "°")
                          .SetNumber("R2", r, "°")
                          .SetNumber("FI", apex, "°")
                          .Set("LIM", Figures(i, 4) + "°")
                          .SetNumber("L", thickness, "& cm")
                          .Apply(GetTextFIS(key));
  // solution is non-empty only in the three limit-angle sub-kinds.
  ctx.ProbSolution = solution.empty() ? line.Close(".&LF") : solution;
}

}  // namespace opt
