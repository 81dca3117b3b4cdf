// Type 3, potential difference: the energy an ion gains through a potential
// difference (in J and eV), the potential difference from the work done on a
// charge or from an electron's energy, the potential difference that gives an
// electron an acceleration over a distance, the force on a particle between two
// plates, and the speed a particle reaches from rest.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/data_entry.h"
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

constexpr double kElementaryCharge = 1.602e-19;  // C
constexpr double kAlphaCharge = 3.204e-19;       // C
constexpr double kElectronMass = 9.109e-31;      // kg
constexpr double kProtonMass = 1.673e-27;        // kg
constexpr double kAlphaMass = 6.645e-27;         // kg

// 5 V to 200 V in steps of 5, ten times that in half the problems.
double DrawPotentialDifference() {
  double dv = Draw(5, 200, 5);
  if (DrawAbove(0.5)) dv *= 10;
  return dv;
}

}  // namespace

void PotentialDifference() {
  const ChargeUnit unit = DrawChargeUnit();
  const int subKind = VariantSubKind(6);
  double dv = 0, w = 0, a = 0, d = 0, f = 0, v = 0, q = 0, z = 0;
  std::string key, atom, answer;
  switch (subKind) {
    case 0: {
      // "name/charge number of its ion"
      const NamedValue ion = SplitNamedValue("LAtomo_carga", GetTextFIS("LAtomo_carga"), '/');
      atom = ion.Name;
      z = ion.Value;
      key = "Ele_vw_QdV>dEc";
      dv = DrawPotentialDifference();
      answer = Figures(z * kElementaryCharge * dv, 3) + " J = " + Figures(z * dv, 3) + " eV";
      break;
    }
    case 1:
      key = "Ele_vw_QW>dV";
      q = Draw(5, 95);
      dv = DrawPotentialDifference();
      w = dv * q * unit.Factor;
      // The work is printed to three figures: the potential difference is worked from it.
      answer = Figures(Printed(w, 3).Value / (q * unit.Factor), 3) + " V";
      break;
    case 2:
      key = "Ele_vw_QdEc>dV";
      dv = DrawPotentialDifference();
      w = dv * kElementaryCharge;
      answer = Figures(Printed(w, 3).Value / kElementaryCharge, 3) + " V";  // from the printed energy
      break;
    case 3:
      key = "Ele_vw_QMaD>dV";
      d = Draw(5, 200, 5) / 100;
      a = Draw(11, 99) * 1e13 / 2;
      dv = a * kElectronMass * d / kElementaryCharge;
      answer = Figures(dv, 3) + " V";
      break;
    case 4: {
      const bool alpha = Draw(1, 9) >= 7;
      key = alpha ? "Ele_vw_QdVD>FAlfa" : "Ele_vw_QdVD>FElecProt";
      const double charge = alpha ? kAlphaCharge : kElementaryCharge;
      d = Draw(5, 200, 5) / 100;
      dv = DrawPotentialDifference();
      f = dv * charge / d;
      answer = Figures(f, 3) + " N";
      break;
    }
    default: {
      const int s = static_cast<int>(Draw(1, 9));
      key = s <= 3 ? "Ele_vw_QMDV>VelElec" : s <= 6 ? "Ele_vw_QMDV>VelProt" : "Ele_vw_QMDV>VelAlfa";
      const double charge = s <= 6 ? kElementaryCharge : kAlphaCharge;
      const double mass = s <= 3 ? kElectronMass : s <= 6 ? kProtonMass : kAlphaMass;
      RedrawUntil([&] {
        dv = Draw(5, 200, 5);
        if (DrawAbove(0.5)) dv *= 10;
        if (DrawAbove(0.5)) dv /= 10;
        v = std::sqrt(2 * charge * dv / mass);
        return v < 3e7;
      });
      answer = Figures(v, 3) + " m/s";
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("NATOM", atom)
                          .Set("ZE", "+" + Number(z) + markup::Italic("e"))
                          .Set("DV", Figures(dv, 3) + "& V")
                          .Set("A", Figures(a, 3) + "& m/s^2")
                          .Set("W", Figures(w, 3) + "& J")
                          .Set("DIS_M", Figures(d, 3) + "& m")
                          .SetNumber("Q", q, unit.Text)
                          .SetNumberWithArticle("AAN_Q", q, false, unit.Text)
                          .Apply(GetTextFIS(key));
  ctx.ProbSolution = AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(answer).Close();
}

}  // namespace ele
