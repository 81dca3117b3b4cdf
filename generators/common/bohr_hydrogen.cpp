/*
 * Generates a Bohr-model hydrogen problem in one of two forms, chosen by the parity of the
 * variant. Both forms draw a final level and a higher initial level. The photon energy is the
 * difference of the two levels' energies, and the frequency and wavelength follow from it. Form 0
 * asks three lettered questions, answered by the ground-level energy in eV, the final level's
 * energy and the wavelength. Form 1 asks for the energy, frequency and wavelength of one line of a
 * named series.
 */
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/common/modern_physics_problems.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"

namespace common {

namespace {

constexpr double kGroundEnergy = 2.1799e-18;  // J, the magnitude of the ground level's energy
constexpr double kPlanck = 6.6261e-34;        // J·s
constexpr double kLight = 3e8;                // m/s
constexpr double kCharge = 1.6022e-19;        // J per eV

// The series a line belongs to, by its final level 1-5.
const char* const kSeries[] = {"", "Lyman", "Balmer", "Paschen", "Brackett", "Pfund"};

// Energy of level n in joules: negative, and rising toward 0 as n grows; n = 2 gives about
// −5.45e-19 J.
double Level(double n) { return -kGroundEnergy / (n * n); }


}  // namespace

void BohrHydrogenProblem() {
  const int s = static_cast<int>(Ctx().ProbVariant % 2);
  double nf = s == 0 ? RandomInRange(2, 4, 1, true) : RandomInRange(1, 5, 1, true);
  // When this draw holds, the final level becomes 1, whatever was drawn above.
  if (kit::DrawAbove(s == 0 ? 0.85 : 0.8)) nf = 1;
  // The initial level lies above the final one by a drawn step of 1 to 5, which makes the photon
  // energy below positive.
  const double ni = nf + RandomInRange(1, 5, 1, true);
  // Worked example: nf 2 and ni 3 give 2.1799e-18 × (1/4 − 1/9) ≈ 3.028e-19 J, about 4.569e14 Hz
  // and about 656.6 nm.
  const double photon = Level(ni) - Level(nf);
  const double frequency = photon / kPlanck;
  const double wavelength = kLight / frequency;

  std::string statement;
  if (s == 0) {
    const auto q = [](char c, const char* key) {
      return "   " + kit::QuestionLabel(c, kit::LabelForm::FixedSpace) + GetTextQUI(key) + ".&LF";
    };
    statement = GetTextQUI("Th_Bohr_EspectroH") + ". " + GetTextQUI("DCH") + ":&LF" + q('a', "EI_hidrog_n0_eV") +
                q('b', "Ener_e_hidrog_n") + q('c', "Ener_Lfot_nf_n0");
  } else {
    statement = GetTextQUI("Th_Serie_Espectro") + ". " + GetTextQUI("Th_Bohr_EspectroH") + ". " +
                GetTextQUI("Ener_L_frec_n_linea_espec") + ".&LF";
  }
  // The data line prints the same h, c and eV values the answers are computed with, so the answers
  // follow from the stated data.
  statement += "&+I" + GetTextQUI("Datos") + ": " + kit::markup::Italic("h") + " = " + kit::Figures(kPlanck, 5) +
               "& J·s,   " + kit::markup::Italic("c") + " = 3&E8& m/s,   1 eV = " + kit::Figures(kCharge, 5) +
               "& J.&LF";

  ProblemContext& ctx = Ctx();
  // nf lies in 1-5 by the ranges drawn above, so it indexes a named series in kSeries.
  ctx.ProbStatement = kit::PlaceholderFiller()
                          .SetNumber("NF", nf)
                          .SetNumber("N0", ni)
                          .SetNumber("NL", ni - nf)
                          .Set("NS", kSeries[static_cast<int>(nf)])
                          .Apply(statement);
  if (s == 0) {
    // Form 0 answers: the magnitude of the ground-level energy in eV (about 13.61), the final
    // level's energy in J and in eV, and the wavelength in nm.
    ctx.ProbSolution = kit::AnswerLine(kit::LabelForm::FixedSpace, ",   ")
                           .Next(kit::Figures(kGroundEnergy / kCharge, 4) + "& eV")
                           .Next(kit::Figures(Level(nf), 4) + "& J = " + kit::Figures(Level(nf) / kCharge, 4) + "& eV")
                           .Next(kit::Figures(wavelength * 1e9, 4) + "& nm")
                           .Close(".&LF");
  } else {
    // Form 1 gives its three answers without letters.
    ctx.ProbSolution = kit::AnswerLine(kit::LabelForm::FixedSpace, ",   ", kit::LineOpening::Spaced)
                           .Unlabelled(kit::Figures(photon / kCharge, 4) + "& eV")
                           .Unlabelled(kit::Figures(frequency, 4) + "& Hz")
                           .Unlabelled(kit::Figures(wavelength * 1e9, 4) + "& nm")
                           .Close(".&LF");
  }
}

}  // namespace common
