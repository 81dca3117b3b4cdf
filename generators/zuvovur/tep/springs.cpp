// Type 10: Hooke's law and the elastic energy ½kx², turned into kinetic or
// gravitational energy (a spring that launches a stone, pushes or stops a
// body, a stone laid on a spring); ten sub-kinds by the variant. Most redraw
// until the answer lies in a sensible range.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/tep/tep_routines.h"

namespace tep {

using namespace kit;

namespace {

constexpr double g = 9.8;  // m/s²

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// A stiff spring of 1000-2500 N/m, or one time in two a soft one of 200-1000 N/m.
double StiffOrSoft() {
  const double k = Draw(1000, 2500, 10);
  return DrawAbove(0.5) ? Draw(200, 1000, 10) : k;
}

// A light body of 0.1-2 kg, or one time in two a heavy one of 2-15 kg.
double LightOrHeavy() {
  const double m = Draw(1, 20, 1) / 10;
  return DrawAbove(0.5) ? Draw(2, 15, 1) : m;
}


const char* const kKeys[] = {"Elas_Muelle_lanza_piedra_vert",    "Elas_Muelle_estira>F_EP",
                             "Elas_Muelle_pared_m_x_x2>V",        "Elas_Piedra_Sobre_muelle",
                             "Elas_Muelle_pared_m_x>Vequil",      "Elas_Muelle_frena_caja_K_V>X_M",
                             "Elas_caja_muelle_x_ep>K_M",         "Elas_Muelle_K_X_M>VMAX",
                             "Elas_Muelle_K_EP>X",                "Elas_Muelle_frena_obj_K_V_XM_>V0"};

}  // namespace

void Springs() {
  const int s = VariantSubKind(10);
  // x and x2 in cm (x in m in sub-kind 3); the elastic energy of sub-kinds 0
  // and 1 goes only into the solution.
  double k = 0, m = 0, x = 0, x2 = 0, ep = 0, v = 0;
  std::string solution;
  // The speed a spring compressed by x cm gives a body of m kg (or takes from it).
  const auto releaseSpeed = [&] { return std::sqrt(x * k * x / 10000 / m); };
  switch (static_cast<SpringKind>(s)) {
    case SpringKind::LaunchesStoneUp: {
      double h = 0;
      RedrawUntil([&] {
        k = StiffOrSoft();
        m = LightOrHeavy();
        x = Draw(10, 60, 1);
        h = (x / 100) * (x / 100) * (0.5 * k) / m / g;
        return h > 1.5;
      });
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + Figures((x / 100) * (x / 100) * (0.5 * k), 3) +
                 " J     " + QuestionLabel('b', LabelForm::FixedSpace) + Figures(h, 3) + " m.&LF";
      break;
    }
    case SpringKind::ForceAndEnergyOfStretch:
      k = StiffOrSoft();
      x = Draw(10, 60, 1);
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + Figures(x * k / 100, 3) + " N    " +
                 QuestionLabel('b', LabelForm::FixedSpace) + Figures((x / 100) * (x / 100) * (0.5 * k), 3) + " J.&LF";
      break;
    case SpringKind::SpeedBetweenCompressions:
      RedrawUntil([&] {
        k = StiffOrSoft();
        m = LightOrHeavy();
        x2 = Draw(10, 50, 1);
        x = x2 + Draw(10, 40, 1);
        v = std::sqrt((x * x - x2 * x2) * k / 10000 / m);
        return v > 2;
      });
      solution = "&SP=10: " + Figures(v, 3) + " m/s.&LF";
      break;
    case SpringKind::StoneLaidOnSpring:
      // Let go on the free spring, the stone compresses it most by x = 2mg/k.
      RedrawUntil([&] {
        k = Draw(100, 250, 10);
        if (DrawAbove(0.5)) k = Draw(250, 1200, 10);
        m = Draw(1, 200, 1) / 10;
        x = 2 * m * g / k;
        return x > 0.1 && x < 1.5;
      });
      solution = "&SP=10: " + Figures(x, 3) + " m.&LF";
      break;
    case SpringKind::SpeedLeavingSpring:
    case SpringKind::GreatestSpeed:
      RedrawUntil([&] {
        k = StiffOrSoft();
        m = LightOrHeavy();
        x = Draw(4, 50, 1);
        v = releaseSpeed();
        return v > 1;
      });
      solution = "&SP=10: " + Figures(v, 3) + " m/s.&LF";
      break;
    case SpringKind::SpringStopsBox:
      RedrawUntil([&] {
        k = StiffOrSoft();
        m = Draw(1, 20, 1);
        v = Draw(3, 20, 1);
        x = std::sqrt(v * m * v / k) * 100;
        return x > 5 && x < 100;
      });
      solution = "&SP=10: " + Figures(x, 3) + " cm.&LF";
      break;
    case SpringKind::BoxHungOnSpring:
      // k from the energy stored by the stretch, m from kx = mg.
      RedrawUntil([&] {
        x = Draw(2, 50, 1);
        ep = Draw(10, 200, 5);
        k = 2 * ep / (x * x) * 10000;
        m = x * k / 100 / g;
        return k > 10 && k < 2000 && m > 0.5;
      });
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + Figures(k, 3) + " N/m    " +
                 QuestionLabel('b', LabelForm::FixedSpace) + Figures(m, 3) + " kg.&LF";
      break;
    case SpringKind::CompressionFromEnergy:
      RedrawUntil([&] {
        k = StiffOrSoft();
        ep = Draw(10, 200, 5);
        x = std::sqrt(2 * ep / k) * 100;
        return x > 5 && x < 100;
      });
      solution = "&SP=10: " + Figures(x, 3) + " cm.&LF";
      break;
    case SpringKind::SpeedBeforeStopping:
      RedrawUntil([&] {
        k = StiffOrSoft();
        m = LightOrHeavy();
        x = Draw(10, 50, 1);
        v = releaseSpeed();
        return v > 2;
      });
      solution = "&SP=10: " + Figures(v, 3) + " m/s.&LF";
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbSolution = solution;
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("M", m, "& kg")
                          .SetNumberWithArticle("UAAN_M", m, true, "& kg")
                          .SetNumberWithArticle("AAN_M", m, false, "& kg")
                          .SetNumber("K", k, "& N/m")
                          .SetNumber("X", x, "& cm")
                          .SetNumber("X2", x2, "& cm")
                          .SetNumber("EP", ep, "& J")
                          .SetNumber("V", v, "& m/s")
                          .Apply(GetTextFIS(kKeys[s]));
}

}  // namespace tep
