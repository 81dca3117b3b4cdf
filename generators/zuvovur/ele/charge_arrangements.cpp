// Type 2, charges at the corners of a figure: two charges and a point above
// their midpoint, three charges at the corners of an equilateral triangle,
// four at the corners of a square; the field at a point or the force on q1.
// The statement shows the stock picture of the arrangement its signs give.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

// Factor turns a printed length into metres, and Text is the unit markup that follows each length
// in the statement.
struct LengthUnit {
  double Factor;  // metres per unit
  std::string Text;
};

// Metres; millimetres in two problems out of ten, centimetres in three (the
// second draw can override the first).
LengthUnit DrawLengthUnit() {
  LengthUnit unit{1, "& m"};
  if (DrawAbove(0.8)) unit = {0.001, "& mm"};
  if (DrawAbove(0.7)) unit = {0.01, "& cm"};
  return unit;
}

// The letter names a charge's sign in picture file names and in the choice of direction; charges
// are drawn 2 to 90 in size, so zero never reaches it.
std::string Sign(double q) { return q > 0 ? "P" : "N"; }

// A charge of 2 to 90 units, negative in half the problems.
double DrawSignedCharge() {
  const double q = Draw(2, 90);
  return DrawAbove(0.5) ? -q : q;
}

}  // namespace

// Charges and lengths are drawn as printed numbers; each SI value is scaled by u once per charge
// and by l once per length, so it agrees with the units in the statement.
void ChargeArrangements() {
  const ChargeUnit charge = DrawChargeUnit();
  const LengthUnit length = DrawLengthUnit();
  const double u = charge.Factor, l = length.Factor;
  const int subKind = VariantSubKind(5);
  double q1 = 0, q2 = 0, q3 = 0, q4 = 0, h = 0, side = 0, value = 0;
  std::string key, picture, direction;
  switch (subKind) {
    case 0: {
      key = "Ele_diq_q1q2rh>E";
      h = Draw(3, 30);
      const double b = Draw(1, 4);
      // The base between the charges is 2h − 2 + 2b, and r runs from each charge to the point h
      // above the midpoint: h = 3 and b = 1 give a side of 6 and r = √18 ≈ 4.24.
      side = 2 * h - 2 + 2 * b;
      const double r = std::sqrt(side * side / 4 + h * h);
      q1 = DrawSignedCharge();
      q2 = DrawAbove(0.5) ? -q1 : q1;
      const std::string letters = Sign(q1) + Sign(q2);
      direction = GetTextFIS(letters == "PP"   ? "Hacia_Arr"
                             : letters == "NN" ? "Hacia_Aba"
                             : letters == "NP" ? "Hacia_Izq"
                                               : "Hacia_Der");
      // With like charges the parts along the base cancel and the parts along h add, so h/r³
      // enters; with unlike charges it is the other way round, so side/r³ enters.
      value = q1 * q2 > 0 ? std::fabs(q1) * 1.7976e10 * h / (r * r * r) * u / (l * l)
                          : std::fabs(q1) * kCoulomb * side / (r * r * r) * u / (l * l);
      picture = "&SP=68:#IMG('F_2Q_" + letters + "A.gif'DXmm=35:DYmm=-24.98:#IMG)&LF&LF&LF&LF";
      break;
    }
    case 1: {
      key = "Ele_diq_q1q2q3r>F1";
      side = 2 * Draw(1, 20);
      q1 = DrawSignedCharge();
      q2 = DrawSignedCharge();
      q3 = DrawAbove(0.5) ? -q2 : q2;
      // pull2 and pull3 say whether q2 or q3 attracts q1; no pull gives up, both give down, only
      // q2 gives left and only q3 gives right.
      const bool pull2 = q1 * q2 < 0, pull3 = q1 * q3 < 0;
      direction = GetTextFIS(!pull2 && !pull3 ? "Hacia_Arr"
                             : pull2 && pull3 ? "Hacia_Aba"
                             : pull2          ? "Hacia_Izq"
                                              : "Hacia_Der");
      // Because |q2| equals |q3|, the two forces on q1 are equal; they are 60° apart when q2 and
      // q3 share a sign, which adds to √3 F, and 120° apart otherwise, which adds to F.
      const double f = q2 * q3 > 0 ? std::sqrt(3.0) : 1;
      value = std::fabs(q1 * q2) * kCoulomb * f / (side * side) * u * u / (l * l);
      picture = "&SP=68:#IMG('F_3QT" + Sign(q1) + Sign(q2) + Sign(q3) + ".gif'DXmm=28:DYmm=-28:#IMG)&LF&LF&LF&LF";
      break;
    }
    case 2:
      key = "Ele_diq_q1q2q3r>Ecen";
      // Three equal charges at the corners leave no field at the centre, so the draw is repeated
      // until at least one sign differs.
      RedrawUntil([&] {
        side = 2 * Draw(1, 20);
        q1 = DrawSignedCharge();
        q2 = DrawAbove(0.5) ? -q1 : q1;
        q3 = DrawAbove(0.5) ? -q2 : q2;
        return !(q1 == q2 && q2 == q3);
      });
      // With one sign differing, the fields of the three corners sum to twice one charge's field;
      // each corner is side/√3 from the centre, giving 3kq/side² each and 6kq/side² in all.
      value = std::fabs(q1) * (kCoulomb * 6) * u / ((side * l) * (side * l));
      picture = "&SP=68:#IMG('F_3QT" + Sign(q1) + Sign(q2) + Sign(q3) + ".gif'DXmm=28:DYmm=-28:#IMG)&LF&LF&LF&LF";
      break;
    case 3: {
      key = "Ele_diq_q1q2q3q4r>F1";
      side = 2 * Draw(1, 20);
      q2 = DrawSignedCharge();
      q3 = q4 = q2;
      q1 = Draw(2, 90) * (q2 > 0 ? -1 : 1);
      picture = q1 > 0 ? "F_4QPNNN.GIF" : "F_4QNPPP.GIF";
      // The two neighbours at distance side pull at right angles, giving √2 F together, and the
      // far corner at side·√2 adds F/2 along the same diagonal: √2 + ½ = (√8 + 1)/2.
      value = std::fabs(q1) * kCoulomb * std::fabs(q2) * u * u / ((side * l) * (side * l)) * (std::sqrt(8.0) + 1) / 2;
      picture = "&SP=68:#IMG('" + picture + "'DXmm=36:DYmm=-27:#IMG)&LF&LF&LF";
      break;
    }
    default: {
      key = "Ele_diq_q1q2q3q4r>Ecen";
      const bool facing = !DrawAbove(0.5);  // one charge against three, or two against two
      side = 2 * Draw(1, 20);
      q1 = DrawSignedCharge();
      q2 = q3 = q4 = q1;
      if (facing) {
        q2 = q3 = q4 = -q1;
        picture = q1 > 0 ? "F_4QPNNN.GIF" : "F_4QNPPP.GIF";
        value = std::fabs(q1) * 3.5952e10 * u / ((side * l) * (side * l));
      } else {
        q3 = -q3;
        q4 = -q4;
        picture = q1 > 0 ? "F_4QPPNN.GIF" : "F_4QNNPP.GIF";
        value = std::sqrt(32.0) * kCoulomb * std::fabs(q1) * u / ((side * l) * (side * l));
      }
      picture = "&SP=68:#IMG('" + picture + "'DXmm=36:DYmm=-27:#IMG)&LF&LF&LF";
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("H", h, length.Text)
                          .SetNumber("R", side, length.Text)
                          .SetNumber("Q1", q1, charge.Text)
                          .SetNumber("Q2", q2, charge.Text)
                          .SetNumber("Q3", q3, charge.Text)
                          .SetNumber("Q4", q4, charge.Text)
                          .Apply(GetTextFIS(key) + picture);
  // Sub-kinds 0, 2 and 4 ask for a field in N/C and the rest for a force in N; only sub-kinds 0
  // and 1 add a direction.
  const bool field = subKind == 0 || subKind == 2 || subKind == 4;
  std::string answer = Figures(value, 4) + (field ? " N/C" : " N");
  if (subKind <= 1) answer += ",  " + direction;
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close();
}

}  // namespace ele
