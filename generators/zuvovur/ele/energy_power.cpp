// Type 5, electric power and energy: voltage, current, resistance and power of
// an appliance, the energy it takes in a time in J and kW·h, the cost of that
// energy, and three resistors in series or two in parallel.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

// One kW·h is 1000 W for 3600 s.
constexpr double kJoulesPerKilowattHour = 3.6e6;

struct Current {
  double P, I;
  std::string Text;
};

// A power of 2-99 W and a current of 1.1-5 A, or of 90-990 mA in half the problems.
Current DrawCurrent() {
  // The power is drawn before the current, and the current comes in tenths of an ampere.
  Current c{Draw(2, 99), Draw(11, 50) / 10, ""};
  c.Text = Number(c.I) + "& A";
  // The mA branch keeps the power but replaces the current with 0.09–0.99 A, so 0.45 A is shown as
  // 450 mA.
  if (DrawAbove(0.5)) {
    c.I = Draw(9, 99) / 100;
    c.Text = Number(c.I * 1000) + "& mA";
  }
  return c;
}

}  // namespace

void EnergyPowerResistors() {
  // Everything starts at zero because every placeholder is filled below, whatever the sub-kind,
  // and the ones a sub-kind leaves alone get 0.
  double p = 0, i = 0, v = 0, r = 0, t = 0, e = 0, price = 0, cost = 0, days = 0, r1 = 0, r2 = 0, r3 = 0;
  std::string key, currentText, answer;
  // The voltage and resistance follow from the drawn power and current: 60 W at 2 A gives V = 30 V
  // and R = 15 Ω.
  const auto drawCurrent = [&] {
    const Current c = DrawCurrent();
    p = c.P;
    i = c.I;
    currentText = c.Text;
    v = p / i;
    r = v / i;
  };
  // There are ten sub-kinds: cases 0 to 8 and the default.
  const int subKind = VariantSubKind(10);
  switch (subKind) {
    case 0:
      key = "EnerRes_P_I>V";
      drawCurrent();
      // Only the voltage is asked here, so the resistance drawCurrent worked out is cleared back
      // to 0.
      r = 0;
      answer = Figures(v, 3) + " V";
      break;
    case 1:
      key = "EnerRes_P_I>V_R";
      drawCurrent();
      answer = Figures(v, 3) + " V,     " + Figures(r, 3) + " &Omega";
      break;
    case 2:
      key = "EnerRes_P_V_T>I_R_E";
      p = Draw(2, 39);
      v = Draw(100, 650, 5);
      // Here p is read as kilowatts (the statement's PKW placeholders), hence the factor of 1000:
      // 20 kW at 400 V gives 50 A.
      i = p * 1000 / v;
      r = v / i;
      // The time is drawn as 5–150 minutes in steps of 5 and kept in seconds, so the energy
      // p·1000·t comes out in joules.
      t = Draw(5, 150, 5) * 60;
      e = p * 1000 * t;
      answer = Figures(i, 3) + " A,      " + Figures(r, 3) + " &Omega,     " +
               Figures(e, 3) + " J = " + Figures(e / kJoulesPerKilowattHour, 3) + " kW·h";
      break;
    case 3: {
      key = "EnerRes_V_P_>I_R";
      drawCurrent();
      // The voltage is printed to three figures: the resistance V² / P is worked from it.
      const double printedV = Printed(v, 3).Value;
      // The current is the one given in the statement, repeated as the answer.
      answer = currentText + " ,      " + Figures(printedV * printedV / p, 3) + " &Omega";
      break;
    }
    case 4:
      key = "EnerRes_V_I>P_R";
      // Redraw until the resistance is above 3 Ω: 2.0 A at 3 V gives 1.5 Ω and is rejected.
      RedrawUntil([&] {
        i = Draw(20, 99) / 10;
        v = Draw(3, 45);
        p = v * i;
        r = v / i;
        return r > 3;
      });
      // drawCurrent is not used here, so the current's text is built directly.
      currentText = Number(i) + "& A";
      answer = Number(p) + " W,      " + Figures(r, 3) + " &Omega";
      break;
    case 5:
      RedrawUntil([&] {
        p = Draw(8, 99);
        // The running time is kept in seconds, whether it is drawn in days or in hours.
        if (!DrawAbove(0.5)) {
          t = Draw(2, 30, 2) * 86400;
          key = "EnerRes_P_T_Cost_Dias";
        } else {
          t = Draw(2, 24, 2) * 3600;
          key = "EnerRes_P_T_Cost_Horas";
        }
        // The price of a kW·h is 0.015–0.150.
        price = Draw(15, 150) / 1000;
        cost = RoundAtExponent(p * price * t / kJoulesPerKilowattHour, -3);
        // The cost is rounded to thousandths and must exceed 0.2: 50 W for 10 h at 0.1 gives 50 ×
        // 0.1 × 36000 / 3.6e6 = 0.05 and is redrawn.
        return cost > 0.2;
      });
      answer = Figures(cost, 5) + " &SM";
      break;
    case 6:
      key = "EnerRes_P_T/D_D>E";
      p = Draw(8, 99);
      t = Draw(2, 20) * 3600;
      days = Draw(5, 30);
      // t is the daily running time: 60 W for 4 h a day over 10 days gives 60 × 14400 × 10 =
      // 8.64e6 J = 2.4 kW·h.
      e = t * p * days;
      answer = Figures(e, 4) + " J,   " + Figures(e / kJoulesPerKilowattHour, 4) + " kW·h";
      break;
    case 7:
      key = "EnerRes_P_R>V_I";
      p = Draw(5, 1200, 5);
      r = Draw(50, 2000, 10);
      // From P = V²/R: 100 W in 400 Ω gives V = 200 V and I = 0.5 A, which CurrentText writes in
      // mA.
      v = std::sqrt(r * p);
      i = p / v;
      currentText = CurrentText(i, 4);
      answer = QuestionLabel('a', LabelForm::Space) + Figures(v, 4) + " V,    " + QuestionLabel('b', LabelForm::Space) +
               currentText;
      break;
    case 8:
      key = "EnerRes_3Rserie_V>Vi_Pi";
      r1 = Draw(8, 50);
      // Each resistor is at least 4 Ω larger than the one before, so R1 < R2 < R3.
      r2 = Draw(4, 15) + r1;
      r3 = Draw(4, 15) + r2;
      v = Draw(3, 45);
      // All three resistors carry the one series current; each voltage is i·Rk and each power is
      // i²·Rk.
      i = v / (r2 + r1 + r3);
      answer = QuestionLabel('a', LabelForm::Space) + Figures(i * r1, 3) + " V,  " + Figures(r2 * i, 3) + " V,  " +
               Figures(r3 * i, 3) + " V,     " + QuestionLabel('b', LabelForm::Space) + Figures(i * i * r1, 3) + " W,  " +
               Figures(i * i * r2, 3) + " W,  " + Figures(i * i * r3, 3) + " W";
      break;
    default: {
      key = "EnerRes_2Rparal_I1>Ii_P";
      r1 = Draw(8, 30);
      r2 = Draw(4, 15) + r1;
      r = 1 / (1 / r2 + 1 / r1);
      v = Draw(30, 125);
      p = v * v / r;
      // The statement gives the current through R1 rounded to three figures, and the answers start
      // from that rounded value.
      const Printed i1(v / r1, 3);
      currentText = i1.Text + "& A";
      // The supply's voltage as the printed current through the first resistor gives it.
      const double printedV = i1.Value * r1;
      // The current through R2 is V/R2 and the total power is V²/R, where R is the parallel
      // equivalent worked out above.
      answer = QuestionLabel('a', LabelForm::Space) + Figures(printedV / r2, 3) + " A,     " +
               QuestionLabel('b', LabelForm::Space) + Figures(printedV * printedV / r, 3) + " W";
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  // The text picked by key decides which of these placeholders appear.
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("R", r, "& &Omega")
                          .SetNumber("R1", r1, "& &Omega")
                          .SetNumber("R2", r2, "& &Omega")
                          .SetNumber("R3", r3, "& &Omega")
                          .SetNumber("V", v, "& V")
                          .SetNumber("P", p, "& W")
                          .Set("VE", Figures(v, 3) + "& V")
                          .Set("ICS", currentText)
                          .SetNumber("TMIN", t / 60)
                          .SetNumber("THORA", t / 3600)
                          .SetNumber("TDIAS", t / 86400)
                          .SetNumber("D", days)
                          .Set("CUNI", Figures(price, 3) + "& &SM")
                          .SetNumberWithArticle("UAAN_P", p, true, "& W")
                          .SetNumberWithArticle("UAAN_PKW", p, true, "& kW")
                          .SetNumber("PKW", p, "& kW")
                          .SetNumberWithArticle("AAN_P", p, false, "& W")
                          .Apply(GetTextFIS(key));
  // The whole answer goes on one unlabelled line.
  ctx.ProbSolution = AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(answer).Close();
}

}  // namespace ele
