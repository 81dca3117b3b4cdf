// Type 4: kinetic, potential and mechanical energy of one body, seven
// sub-kinds by the variant.
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/tep/tep_routines.h"

namespace tep {

using namespace kit;

namespace {

constexpr double g = 9.8;  // m/s²

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// Indexed by the sub-kind number, so the order must follow EnergyKind's: key 0 is kinetic energy
// from mass and speed, key 6 is the mechanical energy.
const char* const kKeys[] = {"EcEp1_M_V>Ec", "EcEp1_EC_M>V", "EcEp1_EC_V>M", "EcEp1_M_H>EP",
                             "EcEp1_EP_H>M", "EcEp1_M_EP>H", "EcEp1_M_V_H>EMEC"};

}  // namespace

void KineticPotentialEnergy() {
  const int s = VariantSubKind(7);
  const auto kind = static_cast<EnergyKind>(s);
  // A value the sub-kind does not set stays 0; the asked energy of sub-kinds 0
  // and 3 goes only into the solution.
  double m = 0, v = 0, h = 0, ec = 0, ep = 0;
  std::string answer;
  switch (kind) {
    case EnergyKind::KineticFromMassSpeed:
      m = Draw(500, 2900, 5);
      v = Draw(5, 80, 1);
      // m = 1000 kg, v = 20 m/s gives 200000 J.
      answer = Figures(0.5 * m * v * v, 4) + " J";
      break;
    case EnergyKind::SpeedFromKinetic:
      m = Draw(4, 96, 1);
      v = Draw(5, 80, 1);
      // The energy goes into the statement and the drawn speed is the answer, so the answer comes
      // out exact.
      ec = 0.5 * m * v * v;
      answer = Number(v) + " m/s";
      break;
    case EnergyKind::MassFromKinetic:
      m = Draw(500, 2900, 5);
      v = Draw(5, 80, 1);
      ec = 0.5 * m * v * v;
      // The energy is printed to four figures: the mass is worked from it.
      answer = Figures(2 * Printed(ec, 4).Value / (v * v), 4) + " kg";
      break;
    case EnergyKind::PotentialFromMassHeight:
      m = Draw(5, 290, 5);
      h = Draw(5, 80, 1);
      // g·m·h; m = 10 kg, h = 5 m gives 490 J.
      answer = Figures(g * m * h, 4) + " J";
      break;
    case EnergyKind::MassFromPotential:
      m = Draw(5, 290, 5);
      h = Draw(5, 80, 1);
      // The drawn mass is answered as it is, while the statement shows ep to four figures.
      ep = g * m * h;
      answer = Number(m) + " kg";
      break;
    case EnergyKind::HeightFromPotential:
      m = Draw(5, 290, 5);
      h = Draw(5, 80, 1);
      ep = g * m * h;
      answer = Number(h) + " m";
      break;
    case EnergyKind::MechanicalEnergy:
      m = Draw(5, 90, 1);
      h = Draw(5, 80, 1);
      v = Draw(5, 80, 1);
      ec = 0.5 * m * v * v;
      // The mechanical energy is the sum of both; m = 10 kg, h = 5 m, v = 10 m/s give 490 + 500 =
      // 990 J.
      ep = g * m * h;
      answer = Figures(ep + ec, 4) + " J";
      break;
  }
  ProblemContext& ctx = Ctx();
  // Every placeholder is set for each sub-kind; the text fetched for the key decides which ones
  // appear, and those a sub-kind leaves unset show 0.
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumberWithArticle("AAN_M", m, false, "& kg")
                          .SetNumber("M", m, "& kg")
                          .SetNumber("V", v, "& m/s")
                          .SetNumber("H", h, "& m")
                          .Set("EC", Figures(ec, 4) + "& J")
                          .Set("EP", Figures(ep, 4) + "& J")
                          .Apply(GetTextFIS(kKeys[s]));
  // Every sub-kind answers with one unlabelled value, closed by ".&LF".
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close(".&LF");
}

}  // namespace tep
