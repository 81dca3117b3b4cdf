// Type 1: frequency, wavelength and photon energy of radio waves, light,
// ultraviolet light and gamma rays, eight sub-kinds by the variant. The
// statement is the question, the data sentence with the constants and ".&LF".
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/opt/opt_routines.h"

namespace opt {

using namespace kit;

namespace {

constexpr double kLight = 3e8;          // m/s
constexpr double kPlanck = 6.626e-34;   // J·s
constexpr double kPlanckLight = 1.9878e-25;  // h·c in J·m

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// A visible-light frequency: 3.90e14 to 7.80e14 Hz.
double LightFrequency() { return Draw(390, 780, 1) / 100 * 1e14; }

}  // namespace

void PhotonsAndWaves() {
  const auto kind = static_cast<PhotonKind>(VariantSubKind(8));
  double f = 0, wavelength = 0, energy = 0;
  // The texts a placeholder shows; one the sub-kind does not build shows nothing.
  std::string frequencyText, energyText, wavelengthText;
  const std::string perPhoton = "& " + GetTextFIS("Julios/Foton");
  std::string question, data = "Dato_veloc_luz3E8", answer;

  switch (kind) {
    case PhotonKind::FmWavelength:
      f = Draw(880, 1080, 1) / 10 * 1e6;
      wavelength = kLight / f;
      frequencyText = Figures(f / 1e6, 4) + "& MHz";
      question = "PLOEM_radFM_F>L";
      answer = Figures(wavelength, 4) + " m.&LF";
      break;
    case PhotonKind::FmFrequencyFromEnergy:
      f = Draw(880, 1080, 1) / 10 * 1e6;
      energy = kPlanck * f;
      energyText = Figures(energy, 4) + perPhoton;
      question = "PLOEM_rad_E>F";
      data = "Dato_Planck";
      // The energy is printed to four figures: the frequency is worked from it.
      answer = Figures(Printed(energy, 4).Value / kPlanck / 1e6, 4) + " MHz.&LF";
      break;
    case PhotonKind::AmFrequency:
      f = Draw(540, 1600, 10) * 1000;
      wavelength = kLight / f;
      wavelengthText = Figures(wavelength, 4) + "& m";
      question = "PLOEM_rad_L>F";
      answer = Figures(f, 3) + "& Hz = " + Figures(f / 1000, 3) + "& kHz.&LF";
      break;
    case PhotonKind::LightPhotonEnergy:
      f = LightFrequency();
      energy = kPlanck * f;
      frequencyText = Figures(f, 3) + "& Hz";
      energyText = Figures(energy, 4) + perPhoton;
      question = "POLEM_luz_F>E";
      data = "Dato_Planck";
      answer = Figures(energy, 4) + " J.&LF";
      break;
    case PhotonKind::LightOrUltravioletWavelength:
      f = LightFrequency();
      if (DrawAbove(0.5)) f *= 10;  // ultraviolet
      wavelength = kLight / f;
      frequencyText = Figures(f, 3) + "& Hz";
      question = "PLOEM_ema_F>L";
      answer = Figures(wavelength * 1e9, 4) + "& nm.&LF";
      break;
    case PhotonKind::GammaPhotonEnergy:
      wavelength = Draw(10, 100, 1) * 1e-13;
      energy = kPlanckLight / wavelength;
      wavelengthText = Figures(wavelength, 3) + "& m";
      question = "POLEM_gam_L>E";
      data = "Dato_veLuz_Planck";
      answer = Figures(energy, 4) + perPhoton + ".&LF";
      break;
    case PhotonKind::LightWavelength:
      f = LightFrequency();
      wavelength = kLight / f;
      frequencyText = Figures(f, 3) + "& Hz";
      question = "PLOEM_luz_F>L";
      answer = " " + Figures(wavelength, 3) + " m = " + Figures(wavelength * 1e9, 3) + " nm.&LF";
      break;
    case PhotonKind::LightFrequency:
      f = LightFrequency();
      wavelength = kLight / f;
      wavelengthText = Figures(wavelength, 3) + "& m";
      if (DrawAbove(0.5)) wavelengthText = Figures(wavelength * 1e9, 3) + "& nm";
      question = "PLOEM_luz_L>F";
      // The wavelength is printed to three figures: the frequency is worked from it.
      answer = Figures(kLight / Printed(wavelength, 3).Value, 3) + "& Hz.&LF";
      break;
  }

  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("F", frequencyText)
                          .Set("E", energyText)
                          .Set("L", wavelengthText)
                          .Apply(GetTextFIS(question) + GetTextFIS(data) + ".&LF");
  ctx.ProbSolution = "&SP=10:" + answer;
}

}  // namespace opt
