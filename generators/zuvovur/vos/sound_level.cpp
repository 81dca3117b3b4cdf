// Type 9: sound intensity and sound level in decibels, fifteen sub-kinds by the
// variant: equal sources heard together, the power through the ear, a point
// source and levels that rise or drop.
#include <cmath>
#include <string>

#include "core/generation/generator_failure.h"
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
#include "generators/zuvovur/vos/vos_routines.h"

namespace vos {

using namespace kit;

namespace {

// The reference intensity. A level L in dB is 10·log10(I / kThreshold).
constexpr double kThreshold = 1e-12;  // W/m², the level 0 dB

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }
// Turns CheckedLog's result into a base-10 logarithm by dividing by ln 10.
double Log10(double x) { return CheckedLog(x) / std::log(10.0); }
// The inverse of Level: 60 dB gives 10^6 · 1e-12 = 1e-6 W/m².
double Intensity(double level) { return std::pow(10.0, level / 10) * kThreshold; }
double Level(double intensity) { return 10 * Log10(intensity / kThreshold); }
// A point source radiating evenly: P / (4πd²).
double PointIntensity(double power, double d) { return power / (((Ctx().Pi * 4) * d) * d); }

// Chooses which name list, if any, supplies the singular and plural names of the sources.
enum class Sources { None, Insects, Instruments };

}  // namespace

// Fifteen sub-kinds draw through shared lambdas. Each builds a finished answer string, and every
// placeholder is then filled from the shared variables.
void SoundLevel() {
  const int s = VariantSubKind(15);
  // All values start at zero, so a placeholder whose value a sub-kind never draws prints zero
  // rather than garbage.
  double n = 0, la = 0, lb = 0, lt = 0, ia = 0, i3 = 0, i4 = 0, l3 = 0, l4 = 0, d = 0, power = 0;
  double area = 0, areaFactor = 1;
  std::string areaUnit, answer;
  Sources sources = Sources::None;

  // The area is drawn in m² as 0.0016 to 0.0024. When cm² is chosen, areaFactor 10000 prints it as
  // 16 to 24 cm², while the power is still worked in m².
  const auto drawArea = [&] {
    area = Draw(16, 24, 1) / 10000;
    areaUnit = "& m^2";
    if (DrawAbove(0.5)) {
      areaUnit = "& cm^2";
      areaFactor = 10000;
    }
  };
  // la and lb are the level changes in decibels, 2.0 to 8.0. l3 and l4 are the starting levels,
  // and i3 and i4 are their intensities.
  const auto drawChanges = [&] {
    la = Draw(20, 80, 1) / 10;
    lb = Draw(20, 80, 1) / 10;
    l3 = Draw(20, 90, 1);
    l4 = Draw(20, 90, 1);
    i3 = Intensity(l3);
    i4 = Intensity(l4);
  };
  const auto drawPointSource = [&] {
    d = Draw(2, 90, 1);
    power = Draw(2, 90, 1);
    ia = PointIntensity(power, d);
  };
  // Adding n equal sources adds 10·log10(n). For example, n = 1000 insects at 40 dB give 70 dB.
  const auto drawInsects = [&] {
    n = Draw(2, 40, 1) * 100;
    la = Draw(25, 70, 1);
    d = Draw(2, 12, 1);  // named in the story only
    lt = 10 * Log10(n) + la;
    sources = Sources::Insects;
  };
  // Here the total is drawn and one source is worked back: n = 10 and lt = 80 give la = 70 dB.
  const auto drawInstruments = [&] {
    n = Draw(2, 40, 1);
    lt = Draw(55, 95, 1);
    la = lt - 10 * Log10(n);
    sources = Sources::Instruments;
  };

  switch (s) {
    case 0:
    case 6:
    case 12:
      n = Draw(2, 40, 1);
      la = s == 6 ? Draw(25, 65, 1) : Draw(30, 75, 1);
      lt = 10 * Log10(n) + la;
      if (s != 0) ia = Intensity(la);  // one person's intensity, shown in sub-kind 6
      // Sub-kind 6 works from ia as printed to three figures, so its answer matches the reader's
      // arithmetic.
      answer = s == 12  ? Figures(n * ia, 3) + " W/m^2"
               : s == 6 ? Figures(Level(n * Printed(ia, 3).Value), 3) + " dB"
                        : Figures(lt, 3) + " dB";
      break;
    case 1:
    case 7:
      drawArea();
      la = Draw(30, 75, 1);
      ia = Intensity(la);
      power = area * ia;
      // Sub-kind 1 prints the intensity and works from it; sub-kind 7 prints the level and answers
      // the exact power.
      answer = Figures(s == 1 ? area * Printed(ia, 3).Value : power, 3) + " W";  // sub-kind 1 prints the intensity
      break;
    case 2:
      drawChanges();
      // Dropping by la decibels divides the intensity by 10^(la/10); for example, 3.0 dB turns
      // 1e-6 into about 5.012e-7 W/m². Part b raises the printed i4 by lb decibels.
      ia = i3 / std::pow(10.0, la / 10);
      answer = QuestionLabel('a', LabelForm::Space) + Figures(Printed(i3, 3).Value / std::pow(10.0, la / 10), 3) +
               " W/m^2      " + QuestionLabel('b', LabelForm::Space) +
               Figures(std::pow(10.0, lb / 10) * Printed(i4, 3).Value, 3) + " W/m^2";
      break;
    case 13:
      drawChanges();
      // The same changes in decibels: l4 rises by lb and l3 drops by la.
      answer = QuestionLabel('a', LabelForm::Space) + Figures(l4 + lb, 3) + " dB      " +
               QuestionLabel('b', LabelForm::Space) + Figures(l3 - la, 3) + " dB";
      break;
    case 3:
    case 9:
      drawInsects();
      answer = s == 3 ? Figures(lt, 3) + " dB" : Figures(Intensity(la) * n, 3) + " W/m^2";
      break;
    case 5:
    case 10:
      drawInstruments();
      if (s == 10) ia = Intensity(la);
      answer = s == 5 ? Figures(la, 3) + " dB" : Figures(ia, 3) + " W/m^2";
      break;
    case 4:
    case 8:
    case 11:
    case 14:
      drawPointSource();
      // For example, 50 W at 5 m gives 50/(4π·25) ≈ 0.1592 W/m². Sub-kind 4 answers the drawn
      // power, which is a whole number of watts.
      if (s == 8 || s == 11) la = Level(ia);
      // Sub-kind 11 prints the level to three figures (to a whole decibel from
      // 100 dB up): the power is worked from it.
      answer = s == 8    ? Figures(la, 3) + " dB"
               : s == 14 ? Figures(ia, 3) + " W/m^2"
               : s == 11 ? Figures(Intensity(Printed(la, 3).Value) * (4 * Ctx().Pi * d * d), 3) + " W"
                         : Number(power) + " W";
      break;
  }

  // The sources' names: one "singular%plural" entry of a list.
  std::string singular, plural;
  // Only insect and instrument stories read a name list. Otherwise both names stay empty.
  if (sources != Sources::None) {
    const std::string entry = GetTextFIS(sources == Sources::Insects ? "Lista_Bichos_sonoros" : "Lista_instrum_music");
    // The entry is split at its first '%'. An entry without one throws instead of printing a
    // broken name.
    const size_t cut = entry.find('%');
    if (cut == std::string::npos)
      throw GeneratorFailure(failure::kInvalidArgument, "a name list entry without its plural: " + entry);
    singular = entry.substr(0, cut);
    plural = entry.substr(cut + 1);
  }

  // The order follows s, so each sub-kind's key sits at its own index.
  static const char* const kKeys[] = {
      "NIS_NpersonasNI_NITOT",  "NIS_Area_oido_InSon_Pot",  "NIS_IN_UP_DW_NIT_Int1_Int2", "NIS_NBichosNI_NITOT",
      "NIS_Fuente_Int_Dis_Pot", "NIS_NInstrNIT_NI",         "NIS_NpersonasInt_NITOT",     "NIS_Area_oido_NInSon_Pot",
      "NIS_Fuente_Pot_Dis_NIT", "NIS_NBichosNI_IntTOT",     "NIS_NInstrNIT_Int",          "NIS_Fuente_NIT_Dis_Pot",
      "NIS_NpersonasNI_IntTOT", "NIS_IN_UP_DW_NIT_NIn1_NIn2", "NIS_Fuente_Pot_Dis_Int"};
  std::string statement = GetTextFIS(kKeys[s]) + "&LF";
  // Sub-kinds 6 to 13 add one more data line to the statement.
  if (s >= 6 && s <= 13) statement += "      " + GetTextFIS("Dato_NI0") + ".&LF";

  ProblemContext& ctx = Ctx();
  // Both INSIN and BUG take the singular name, and both INPLU and BUGS take the plural, so either
  // spelling in a text is filled.
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("D", d, "& m")
                          .SetNumber("POT", power, "& W")
                          .SetNumberWithArticle("AANPOT", power, false, "& W")
                          .Set("INSIN", singular)
                          .Set("INPLU", plural)
                          .SetNumber("N", n)
                          .Set("NIT", Figures(lt, 3) + "& dB")
                          .Set("I1", Figures(ia, 3) + "& W/m^2")
                          .Set("NI1", Figures(la, 3) + "& dB")
                          .Set("BUG", singular)
                          .Set("BUGS", plural)
                          .Set("NI2", Figures(lb, 3) + "& dB")
                          .Set("I3", Figures(i3, 3) + "& W/m^2")
                          .Set("I4", Figures(i4, 3) + "& W/m^2")
                          .Set("A", Figures(areaFactor * area, 3) + areaUnit)
                          .Apply(statement);
  // The answer arrives already whole, with its own a and b labels where it has them, so it goes in
  // unlabelled with no separator.
  ctx.ProbSolution = AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(answer).Close();
}

}  // namespace vos
