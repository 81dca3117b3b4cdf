// Type 4, current and resistance: Ohm's law, the charge a current carries in a
// time, the resistance of a wire from its material's resistivity, a battery
// with internal resistance, and the charge of a capacitor.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "generators/common/electric_units.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/data_entry.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/kit/unit_prefix.h"
#include "generators/zuvovur/ele/ele_routines.h"
#include "platform/random.h"

namespace ele {

using namespace kit;

// The current is scaled to the unit that common::CurrentInUnit picks for its size, then printed to
// the given number of figures with that unit.
std::string CurrentText(double i, int figures) {
  const ScaledValue s = common::CurrentInUnit(i);
  return Figures(s.Value, figures) + s.Unit;
}

// A charge under 1 mC is printed in µC, one from 1 mC up to 1 C in mC, and any larger one in C;
// for example, 0.005 C prints as 5 mC.
std::string ChargeText(double q) {
  const ScaledValue s =
      UnitPrefixChooser("& C").Range(Below(0.001), -6, "& µC").Range(From(0.001, 1), -3, "& mC").Choose(q);
  return Figures(s.Value, 4) + s.Unit;
}

void CurrentAndResistance() {
  // "material#resistivity in Ω·m", the resistivity varied by up to 5 %.
  const NamedValue material = SplitNamedValue("Lista_resistiv", GetTextFIS("Lista_resistiv"), '#');
  const double rho = material.Value * Draw(95, 105) / 100;
  // Sub-kinds 8 and 10 work the resistance from this printed value, so the answer agrees with the
  // resistivity shown in the statement.
  const Printed printedRho(rho, 3);  // "%RHO%"
  // Quantities a sub-kind does not use stay 0, because every placeholder below is filled whatever
  // the sub-kind.
  double r = 0, v = 0, i = 0, ri = 0, vt = 0, q = 0, t = 0, l = 0, area = 0, radius = 0, cap = 0;
  std::string key, answer, currentText, chargeText;
  const int subKind = VariantSubKind(15);
  switch (subKind) {
    case 0:
    case 1:
      r = Draw(40, 300, 5);
      v = Draw(100, 250, 10);
      i = v / r;
      key = subKind == 0 ? "Elec_R_I>V" : "Elec_V_R>I";
      // Sub-kind 0 prints the current to three figures: the voltage is worked from it.
      answer = subKind == 0 ? Figures(Printed(i, 3).Value * r, 3) + " V" : Figures(i, 3) + " A";
      break;
    case 2:
      key = "Elec_V_I>R";
      v = Draw(100, 250, 10);
      r = Draw(40, 300, 5);
      i = v / r;
      answer = Figures(v / Printed(i, 3).Value, 3) + " &Omega";  // from the printed current
      break;
    case 3:
    case 11:
      v = Draw(2, 25);
      ri = Draw(4, 60) / 10;
      r = subKind == 3 ? Draw(40, 200) : Draw(20, 90);
      // The emf v drives the current through r and ri together, and the terminal voltage is the
      // part that falls across r: 12 V, 1 Ω and 59 Ω give 0.2 A and 11.8 V.
      i = v / (r + ri);
      vt = r * i;
      if (subKind == 3) {
        key = "Elec_FEM_RI>V";
        currentText = CurrentText(i, 3);
        answer = Figures(vt, 3) + " V";
      } else {
        key = "Elec_FEM_I_R>RI_V";
        // The current is printed to four figures: the terminal voltage is worked from it.
        currentText = CurrentText(i, 4);
        // Sub-kind 11 answers in two labelled parts: the internal resistance as drawn, then the
        // terminal voltage.
        answer = QuestionLabel('a', LabelForm::Space) + Number(ri) + " &Omega,     " +
                 QuestionLabel('b', LabelForm::Space) + Figures(r * Printed(i, 4).Value, 4) + " V";
      }
      break;
    case 4:
      i = Draw(2, 80) / 10;
      // When Rnd() is below 0.6 the time is one minute, otherwise one hour, and the charge is i·60
      // or i·3600 coulombs.
      if (platform::Rnd() < 0.6) {
        key = "Elec_I_T>Q_minuto";
        q = 60 * i;
      } else {
        key = "Elec_I_T>Q_hora";
        q = 3600 * i;
      }
      answer = Figures(q, 3) + " C";
      break;
    case 5:
      key = "Elec_Q_T>I";
      q = 10 * Draw(2, 250, 10);
      // The time is drawn in minutes and held in seconds; the statement prints it back in minutes
      // through TMIN.
      t = 60 * Draw(2, 20);
      i = q / t;
      currentText = CurrentText(i, 3);
      answer = currentText;
      break;
    case 6:
      key = "Elec_Q_I>T";
      q = 10 * Draw(2, 250, 10);
      i = Draw(2, 80) / 10;
      t = q / i;
      answer = Figures(t, 3) + " s";
      break;
    case 7:
      key = "Elec_Q_T_V>R";
      q = 10 * Draw(2, 250, 10);
      t = 60 * Draw(2, 30);
      v = Draw(2, 25);
      i = q / t;
      r = v / i;
      answer = Figures(r, 3) + " &Omega";
      break;
    case 8:
    case 9:
      l = Draw(2, 50);
      area = Draw(2, 25) / 10;
      if (subKind == 8) {
        key = "Elec_L_RHO_A>R";
        // The cross-section is given in mm² and divided by 1e6 to get m²: 10 m of wire with 1.7e-8
        // Ω·m and 0.5 mm² has a resistance of 0.34 Ω.
        r = printedRho.Value * l / (area / 1e6);
        answer = Figures(r, 3) + " &Omega";
      } else {
        // The resistance is printed to three figures: the resistivity is worked from it.
        key = "Elec_L_A_R>RHO";
        r = rho * l / (area / 1e6);
        // The resistivity is ρ = R·A/l, using R at the three figures the statement shows.
        answer = Figures(Printed(r, 3).Value * (area / 1e6) / l, 3) + " &Omega·m";
      }
      break;
    case 10:
      key = "Elec_D_L_RHO>R";
      l = Draw(2, 50);
      // The radius runs from 0.05 to 1.5 mm; the statement prints the diameter, 2·radius, and the
      // area stays in mm².
      radius = Draw(5, 150, 5) / 100;
      area = Ctx().Pi * radius * radius;
      r = printedRho.Value * l / (area / 1e6);
      answer = Figures(r, 3) + " &Omega";
      break;
    default:
      if (subKind == 14) {
        key = "Elec_Q_V>C";
        v = Draw(2, 200);
        cap = Draw(5, 500, 5);
      } else {
        key = subKind == 12 ? "Elec_C_V>Q" : "Elec_C_Q>V";
        v = Draw(2, 185);
        cap = Draw(2, 99);
      }
      // The capacitance is in µF, so the charge in coulombs is v·cap/1e6: 100 V on 50 µF gives
      // 0.005 C.
      q = v * cap / 1e6;
      chargeText = ChargeText(q);
      // Sub-kind 12 answers the charge, 13 the voltage and 14 the capacitance; the other two
      // quantities are given in the statement.
      answer = subKind == 12 ? chargeText : subKind == 13 ? Number(v) + " V" : Number(cap) + "& µF";
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("I1", Figures(i, 3) + "& A")
                          .Set("I1S", currentText)
                          .SetNumber("V", v, "& V")
                          .SetNumber("L", l, "& m")
                          .SetNumber("D", 2 * radius, "& mm")
                          .SetNumber("R", r, "& &Omega")
                          .Set("RE", Figures(r, 3) + "& &Omega")
                          .SetNumber("RI", ri, "& &Omega")
                          .SetNumber("Q", q, "& C")
                          .SetNumber("A", area, "& mm^2")
                          .SetNumber("TMIN", t / 60)
                          .Set("QS", chargeText)
                          .SetNumber("C", cap, "& µF")
                          .SetNumberWithArticle("UAAN_C", cap, true, "& µF")
                          .SetNumberWithArticle("AAN_C", cap, false, "& µF")
                          .SetNumberWithArticle("AAN_V", v, false, "& V")
                          .SetNumberWithArticle("AAN_R", r, false, "& &Omega")
                          .Set("RHO", printedRho.Text + "& &Omega·m")
                          .SetWordWithArticle("AAN_MAT", material.Name, false)
                          .Set("MAT", material.Name)
                          .Apply(GetTextFIS(key));
  // The line has a single unlabelled answer; for sub-kind 11 that answer already carries its own a
  // and b labels.
  ctx.ProbSolution = AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(answer).Close();
}

}  // namespace ele
