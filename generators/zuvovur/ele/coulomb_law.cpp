// Type 1, Coulomb's law: the force between two point charges, the distance
// between two equal charges, the field of a charge at a distance, the force
// on a charge in a field along an axis, and the field or the charge from a
// force.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/wording.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

// A force of 20 to 200 N, scaled by ten up or down by four coin tosses.
double DrawForce() {
  double f = Draw(20, 200, 10);
  if (DrawAbove(0.5)) f *= 10;
  if (DrawAbove(0.5)) f /= 10;
  if (DrawAbove(0.5)) f *= 10;
  if (DrawAbove(0.5)) f /= 10;
  return f;
}

// A field of 20 to 200 N/C, ten times that in half the problems.
double DrawField() {
  double e = Draw(20, 200, 10);
  if (DrawAbove(0.5)) e *= 10;
  return e;
}

// The axis a field or force points along, with the sign swapped ("+OX" <-> "-OX").
std::string Reversed(std::string axis) {
  axis[0] = axis[0] == '+' ? '-' : '+';
  return axis;
}

}  // namespace

void CoulombLaw() {
  const ChargeUnit unit = DrawChargeUnit();
  const double u = unit.Factor;
  const int subKind = VariantSubKind(9);
  double q1 = 0, q2 = 0, d = 0, f = 0, e = 0;
  std::string key, answer;
  switch (subKind) {
    case 0:
    case 1: {
      q1 = Draw(5, 20);
      q2 = Draw(5, 20);
      if (q2 == q1) q2 += 2;
      if (subKind == 1) {
        if (DrawAbove(0.5))
          q1 = -q1;
        else
          q2 = -q2;
      }
      d = Draw(4, 35) / 10;
      f = std::fabs(q1) * kCoulomb * std::fabs(q2) / d / d * u * u;
      answer = Figures(f, 4) + " N";
      if (subKind == 0) {
        key = "Ele_bas_Q1Q2d>F";
        break;
      }
      // q1 is on the left: the force on the negative or on the positive charge.
      std::string direction = GetTextFIS("Hacia_Izq");
      if (!DrawAbove(0.5)) {
        key = "Ele_bas_Q1Q2d>FDirNegat";
        if (q1 < 0) direction = GetTextFIS("Hacia_Der");
      } else {
        key = "Ele_bas_Q1Q2d>FDirPosit";
        if (q1 > 0) direction = GetTextFIS("Hacia_Der");
      }
      answer += ",  " + direction;
      break;
    }
    case 2:
      key = "Ele_bas_q1q1F>d";
      q1 = Draw(5, 20);
      d = Draw(4, 35) / 10;
      f = q1 * kCoulomb * q1 / d / d * u * u;
      // The force is printed to three figures: the distance is worked from it.
      answer = Figures(q1 * u * std::sqrt(kCoulomb / Printed(f, 3).Value), 4) + " m";
      break;
    case 3:
      key = "Ele_bas_Qd>E";
      q1 = Draw(5, 20);
      d = Draw(4, 35) / 10;
      e = u * q1 * kCoulomb / d / d;
      answer = Figures(e, 4) + " N/C";
      break;
    case 4:
      key = "Ele_bas_Qd>ESent";
      q1 = Draw(5, 20);
      if (DrawAbove(0.6)) q1 = -q1;
      d = Draw(11, 97);  // cm
      e = std::fabs(q1) * kCoulomb / d / d * u * 100 * 100;
      answer = Figures(e, 4) + " N/C,  " + GetTextFIS(q1 > 0 ? "Desde_Esfera" : "Hacia_Esfera");
      break;
    case 5: {
      q1 = Draw(5, 90);
      if (DrawAbove(0.5)) q1 = -q1;
      e = DrawField();
      f = std::fabs(q1) * e * u;
      const int t = static_cast<int>(Draw(1, 19));
      const std::string field = t <= 4 ? "+OX" : t <= 9 ? "-OX" : t <= 14 ? "+OY" : "-OY";
      key = "Ele_bas_QE>FSent" + field;
      const std::string force = q1 < 0 ? Reversed(field) : field;
      answer = Figures(f, 3) + " N,  " + GetTextFIS("Sentido" + force);
      break;
    }
    case 6:
      key = "Ele_bas_QE>F";
      q1 = Draw(5, 90);
      e = DrawField();
      f = e * q1 * u;
      answer = Figures(f, 3) + " N";
      break;
    case 7:
      key = "Ele_bas_QF>E";
      q1 = Draw(5, 90);
      if (DrawAbove(0.5)) q1 = -q1;
      f = DrawForce();
      e = f / std::fabs(q1 * u);
      answer = Figures(e, 3) + " N/C";
      break;
    default:
      key = "Ele_bas_FE>Q";
      q1 = Draw(5, 90);
      f = DrawForce();
      e = f / (q1 * u);
      answer = Number(q1) + unit.Text;
      break;
  }
  std::string statement = GetTextFIS(key);
  if (subKind <= 4) statement += GetTextFIS("Datos_KCoulomb") + ".&LF";
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("E", Figures(e, 3) + "& N/C")
                          .Set("F", Figures(f, 3) + "& N")
                          .Set("DIS", Figures(d, 3) + "& m")
                          .SetNumber("DIS_CM", d, "& cm")
                          .SetNumber("Q1", q1, unit.Text)
                          .SetNumber("Q2", q2, unit.Text)
                          .SetNumberWithArticle("AAN_Q1", q1, false, unit.Text)
                          .SetNumberWithArticle("AAN_Q2", q2, false, unit.Text)
                          .Apply(statement);
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close();
}

}  // namespace ele
