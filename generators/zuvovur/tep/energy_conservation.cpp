// Type 5: conservation of mechanical energy (the height a speed reaches, the
// speed after a fall, the energy lost on a slope) and the power that lifts a
// load, six sub-kinds by the variant.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/kit/unit_prefix.h"
#include "generators/zuvovur/tep/tep_routines.h"

namespace tep {

using namespace kit;

namespace {

constexpr double g = 9.8;  // m/s²

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// A power in W, or in kW above 1000 W (1000 W itself stays in watts).
std::string PowerText(double p) {
  const ScaledValue power = UnitPrefixChooser(" W").Range(Over(1000), 3, " kW").Choose(p);
  return Figures(power.Value, 4) + power.Unit;
}

const char* const kKeys[] = {"EcEp2_HombreTrineo",         "EcEp2_PiedraH0H1_t_Powwer", "EcEp2_Caja_dH_V_cte_Power",
                             "EcEp2_CajaBajaColina",       "EcEp2_Piedra_v0_H_Vsuelo",  "EcEp2_MontaRusa_V_H>V2"};

}  // namespace

void EnergyConservation() {
  const int s = VariantSubKind(6);
  double m = 0, v = 0, h = 0, h0 = 0, h1 = 0, t = 0;
  std::string answer;
  PlaceholderFiller own;  // the final speed of sub-kind 5, filled first
  switch (static_cast<ConservationKind>(s)) {
    case ConservationKind::HeightFromSpeed:
      v = Draw(4, 27, 1);
      h = v * v / 2 / g;
      answer = Figures(h, 3) + " m";
      break;
    case ConservationKind::PowerRaisingStone: {
      m = Draw(100, 3000, 10);
      h0 = Draw(3, 15, 1);
      const double d = Draw(10, 70, 1);
      t = Draw(40, 120, 1);
      h1 = h0 + d;
      answer = PowerText((h1 - h0) * (g * m) / t);
      break;
    }
    case ConservationKind::PowerRaisingBox:
      m = Draw(3, 90, 1);
      h = Draw(10, 150, 1);
      t = Draw(40, 120, 1);
      answer = PowerText(g * m * h / t);
      break;
    case ConservationKind::EnergyLostOnSlope: {
      m = Draw(5, 90, 1);
      v = Draw(2, 19, 1);
      const double p = Draw(20, 70, 1);
      const double ec = 0.5 * m * v * v;
      // A whole number of metres, high enough that the energy at the top
      // exceeds the kinetic energy at the bottom by at least p per cent.
      h = std::floor((1 + p / 100) * ec / m / g + 0.5) + 2;
      answer = Figures(g * m * h - ec, 3) + " J";
      break;
    }
    case ConservationKind::SpeedAtGround:
    case ConservationKind::SpeedAtTop: {
      m = Draw(5, 90, 1);
      v = Draw(2, 19, 1);
      h = Draw(5, 49, 1);
      const double energy = g * m * h + 0.5 * m * v * v;
      const double vE = std::sqrt(2 * energy / m);
      if (s == 4) {
        answer = Figures(vE, 3) + " m/s";
      } else {
        // The lower speed is printed to four figures: the speed at the top is
        // worked from it, v² = vE² - 2gh.
        const double printedVE = Printed(vE, 4).Value;
        own.Set("VE", Figures(vE, 4) + "& m/s");
        answer = Figures(std::sqrt(printedVE * printedVE - 2 * g * h), 3) + " m/s";
      }
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("H", h, "& m")
                          .SetNumber("H0", h0, "& m")
                          .SetNumber("H1", h1, "& m")
                          .SetNumber("V", v, "& m/s")
                          .SetNumber("T", t, "& s")
                          .SetNumber("M", m, "& kg")
                          .SetNumberWithArticle("UAAN_M", m, true, "& kg")
                          .Apply(own.Apply(GetTextFIS(kKeys[s])));
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close(".&LF");
}

}  // namespace tep
