// Type 9, dynamics of circular motion: the conical pendulum from its length
// and radius, from its period or from its angular speed, a car on a curve of
// given radius and lap time, and the friction a flat curve needs.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

using namespace kit;

namespace {


double Draw(double minimum, double maximum, double step = 1) { return RandomInRange(minimum, maximum, step, true); }

// A conical pendulum turning with period p: the whole length that a drawn
// angle gives.
double PendulumLength(double p) {
  const double pi = Ctx().Pi;
  const double alpha0 = Draw(26, 65) * pi / 180;  // from the horizontal
  return std::floor(p * kG * p / 4 / (pi * pi) / std::sin(alpha0) + 0.5);
}

// The answers for a conical pendulum of mass m and that length turning with
// period p: the angle they imply, then the tension, radius, centripetal
// acceleration and force.
std::string PendulumSolution(double m, double p, double length) {
  const double pi = Ctx().Pi;
  const double theta = ArcCos(p * kG * p / 4 / pi / pi / length);  // from the vertical
  const double alpha = pi / 2 - theta;
  const double tension = CheckedDiv(m * kG, std::sin(alpha));
  const double radius = std::cos(alpha) * length;
  const double ac = 4 * pi * pi / (p * p) * radius;
  return AnswerLine(LabelForm::Space, kGap)
      .Next(Figures(tension, 4) + " N", LabelForm::BlankInside)
      .Next(Figures(radius, 4) + " m", LabelForm::BlankInside)
      .Next(Figures(ac, 4) + " m/s^2")
      .Next(Figures(ac * m, 4) + " N")
      .Close();
}

}  // namespace

void CircularDynamics() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const int subKind = VariantSubKind(5);
  double m = 0, p = 0;
  PlaceholderFiller fill;
  std::string text;
  switch (subKind) {
    case 0: {
      m = Draw(3, 35);
      const double length = Draw(40, 120) / 100;
      const double k = Draw(60, 90);
      const double radius = std::floor(k * length) / 100;
      const double theta = pi / 2 - ArcCos(radius / length);
      const double tension = CheckedDiv(m * kG, std::cos(theta));
      const double fc = tension * radius / length;
      const double omega = CheckedSqrt(tension / length / m);
      text = GetTextFIS("PenCon_M_L_R>T_W_FC");
      fill.SetNumber("L", length * 100, "& cm").SetNumber("R", radius * 100, "& cm");
      ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                             .Next(Decimals(tension, 2) + " N", LabelForm::BlankInside)
                             .Next(Decimals(omega, 2) + " rad/s = " + Decimals(omega * 30 / pi, 2) + " rpm")
                             .Next(Decimals(fc, 2) + " N")
                             .Close();
      break;
    }
    case 1: {
      m = Draw(1200, 5000, 100);
      const double radius = Draw(50, 300, 5);
      const double v0 = Draw(10, 83);
      // The lap time in whole seconds; the speed follows from it.
      p = std::floor(2 * pi * radius / v0);
      const double v = 2 * pi * radius / p, ac = v * v / radius;
      text = GetTextFIS("Curva_M_R_Period>V_ac_Fc", ctx.ProbVariant);
      fill.SetNumber("R", radius, "& m");
      ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                             .Next(Figures(v, 4) + " m/s", LabelForm::BlankInside)
                             .Next(Figures(ac, 4) + " m/s^2")
                             .Next(Figures(ac * m, 4) + " N")
                             .Close();
      break;
    }
    case 2: {
      m = Draw(2, 50);
      p = Draw(50, 100) / 10;
      const double length = PendulumLength(p);
      text = GetTextFIS("M_L_Period>T_R_ac_Fc", ctx.ProbVariant);
      fill.SetNumber("L", length, "& m");
      ctx.ProbSolution = PendulumSolution(m, p, length);
      break;
    }
    case 3: {
      double radius = 0, v = 0, ac = 0, mu = 0;
      RedrawUntil([&] {
        m = Draw(700, 5000, 100);
        radius = Draw(50, 600, 5);
        v = Draw(10, 83);
        ac = v * v / radius;
        mu = ac / kG;
        return mu > 0.1 && mu < 1.4;
      });
      text = GetTextFIS("M_R_V>ac_Fc_mu");
      fill.SetNumber("R", radius, "& m");
      if (DrawAbove(0.5)) fill.SetNumber("V", v, "& m/s");
      else fill.SetNumber("V", v * 3.6, "& km/h");
      ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                             .Next(Figures(ac, 4) + " m/s^2")
                             .Next(Figures(ac * m, 4) + " N")
                             .Next(Figures(mu, 3))
                             .Close();
      break;
    }
    default: {
      m = Draw(2, 50);
      const double omega = Draw(63, 125) / 100;
      p = 2 * pi / omega;
      const double length = PendulumLength(p);
      text = GetTextFIS("w_L_M>T_R_ac_Fc");
      if (DrawAbove(0.5)) {
        fill.SetNumber("W", omega, "& rad/s");
        ctx.ProbSolution = PendulumSolution(m, p, length);
      } else {
        // The turns a minute are printed to four figures: the answers are worked from them.
        const Printed rpm(omega * 30 / pi, 4);
        fill.Set("W", rpm.Text + "& rpm");
        ctx.ProbSolution = PendulumSolution(m, 60 / rpm.Value, length);
      }
      fill.SetNumber("L", length, "& m");
      break;
    }
  }
  ctx.ProbStatement = fill.SetNumber("M", m, "& kg")
                          .SetNumberWithArticle("AAN_M", m, true, "-kg")
                          .SetNumberWithArticle("aan_m", m, false, "-kg")
                          .SetNumber("PER", p, "& s")
                          .Apply(text);
}

}  // namespace din
