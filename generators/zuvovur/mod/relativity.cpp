// Type 4: special relativity, five sub-kinds by the variant.
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/mod/mod_routines.h"

namespace mod {

using namespace kit;

namespace {

constexpr double kLight = 3e8;  // m/s


// The speed given in m/s (three times in ten) or as a multiple of c.
std::string SpeedText(const char* inMetresPerSecond, const char* asMultipleOfC) {
  return GetTextFIS(DrawAbove(0.3) ? asMultipleOfC : inMetresPerSecond);
}

}  // namespace

double LorentzRoot(double beta) { return CheckedSqrt(1 - beta * beta); }

void Relativity() {
  const double beta = RandomInRange(52, 99, 1, true) / 100;
  const double l0 = RandomInRange(12, 95, 1, true);
  double m0 = RandomInRange(12, 120, 1, true);
  if (m0 == l0) m0 += 12;
  const double dt0 = RandomInRange(105, 995, 1, true) * 1e-10;

  const double k = LorentzRoot(beta);
  const double dt = dt0 / k;
  const double m = m0 / k;
  const double l = k * l0;
  const double d = beta * kLight * dt;

  const auto kind = static_cast<RelativityKind>(VariantSubKind(5));
  // The speed asked from a length or a mass, as a fraction of c and in m/s:
  // β = √(1 - k²) from the printed ratio k.
  const auto speedAnswer = [](double fraction) {
    return Figures(fraction, 3) + "_ " + markup::Italic("c") + " = " + Figures(fraction * kLight, 3) + "& m/s";
  };
  std::string statement;
  AnswerLine line(LabelForm::FixedSpace, ",    ");
  switch (kind) {
    case RelativityKind::HalfLife:
      statement = GetTextFIS("Relat_Partic_Semivida") + " " + SpeedText("Relat_Veloc_m/s>Semi", "Relat_Veloc_k*c>Semi");
      line.Unlabelled(Figures(dt, 3) + " s").Unlabelled(Figures(d, 3) + " m");
      break;
    case RelativityKind::SpeedFromLength:
      statement = GetTextFIS("Relat_L0_L>V");
      // The moving length is printed to three figures: the speed is worked from it.
      line.Unlabelled(speedAnswer(LorentzRoot(Printed(l, 3).Value / l0)));
      break;
    case RelativityKind::MovingMass:
      statement = GetTextFIS("Relat_nave_m07") + " " + SpeedText("Relat_Veloc_m/s>Masa", "Relat_Veloc_k*c>Masa");
      line.Unlabelled(Figures(m * 1e7, 3) + " kg");
      break;
    case RelativityKind::ContractedLength:
      statement = GetTextFIS("Relat_nave_L0") + " " + SpeedText("Relat_Veloc_m/s>Lon", "Relat_Veloc_k*c>Lon");
      line.Unlabelled(Figures(l, 3) + " m");
      break;
    case RelativityKind::SpeedFromMass:
      statement = GetTextFIS("Relat_Nave_M06_M6>V");
      // The moving mass is printed to three figures: the speed is worked from it.
      line.Unlabelled(speedAnswer(LorentzRoot(m0 / Printed(m * 1e6, 3).Value * 1e6)));
      break;
  }
  statement += GetTextFIS("Dato_veloc_luz3E8") + ".&LF";

  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("DT0", Figures(dt0, 3) + "& s")
                          .Set("VFC", Figures(beta, 3) + "_ " + markup::Italic("c"))
                          .Set("VMS", Figures(beta * kLight, 3) + "& m/s")
                          .Set("L0", Figures(l0, 3) + "& m")
                          .Set("L", Figures(l, 3) + "& m")
                          .Set("M07", Figures(m0 * 1e7, 3) + "& kg")
                          .Set("M06", Figures(m0 * 1e6, 3) + "& kg")
                          .Set("M6", Figures(m * 1e6, 3) + "& kg")
                          .Apply(statement);
  ctx.ProbSolution = line.Close(".&LF");
}

}  // namespace mod
