/*
 * Generates calorimetry problems in eight modes picked by the problem variant. Modes 1-3 heat a
 * metal and ask for the heat, the final temperature or the specific heat. Mode 4 drops a hot metal
 * into water and asks for the common temperature and the heat the water takes up. Modes 5-8 take
 * ice through melting, or water through boiling, and ask for the heat or the final temperature.
 * DrawHeating draws one mode's values and their heat; both the text-key statement and the English
 * statement use it and write the same answer line through CalorimetrySolution.
 */
#include "generators/common/calorimetry.h"

#include <string>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/services/wording.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/unit_prefix.h"

namespace common {

namespace {

constexpr double kWaterHeat = 4180;    // J/(kg·K)
constexpr double kIceHeat = 2050;      // J/(kg·K)
constexpr double kSteamHeat = 2080;    // J/(kg·K)
constexpr double kFusionHeat = 334000;     // J/kg
constexpr double kVaporHeat = 2260000;     // J/kg

// Name is used by the English statement, NameKey by the text-key one.
struct Metal {
  const char* NameKey;
  const char* Name;
  double SpecificHeat;  // J/(kg·K)
};

// Eight metals, matching DrawHeating's index 0-7 and the eight names CalorimetryProblem fetches.
const Metal kMetals[] = {
    {"N_Ag", "silver", 233}, {"N_Cu", "copper", 385}, {"N_Zn", "zinc", 387}, {"N_Fe", "iron", 450},
    {"N_Pb", "lead", 127},   {"N_Al", "aluminium", 897}, {"N_W", "wolfram", 134}, {"N_Au", "gold", 129},
};

// One problem's values; a value its mode does not draw stays 0.
struct Heating {
  int Mode = 1;     // 1-8
  int Metal = 0;    // index into kMetals
  // Taken from kMetals, except in mode 3, which draws its own value.
  double C = 0;     // specific heat of the metal
  double M = 0, M1 = 0, M2 = 0;  // g
  // Ice modes start below zero, and steam modes end above 100 °C.
  double T0 = 0, TF = 0, T01 = 0, T02 = 0, Tf = 0;  // °C
  double Q = 0;     // J
};

// Shorthand for RandomInRange with its last argument true, used for every draw below.
double RIR(double a, double b, double step) { return RandomInRange(a, b, step, true); }

Heating DrawHeating() {
  Heating h;
  // Draws 1-8 and shifts it to a kMetals index of 0-7.
  h.Metal = static_cast<int>(RIR(1, 8, 1)) - 1;
  h.C = kMetals[h.Metal].SpecificHeat;
  // Variant 0 gives mode 1, variant 7 mode 8, and variant 8 mode 1 again.
  h.Mode = static_cast<int>(Ctx().ProbVariant % 8) + 1;
  switch (h.Mode) {
    case 1:
    case 2:
    case 3:
      h.T0 = RIR(5, 40, 1);
      h.TF = RIR(90, 220, 5);
      h.M = RIR(10, 400, 5);
      if (h.Mode == 3) h.C = RIR(140, 890, 1);
      // Example: 100 g of copper (385) heated from 20 °C to 120 °C takes 0.1 × 385 × 100 = 3850 J,
      // which is shown in kJ.
      h.Q = h.M / 1000 * h.C * (h.TF - h.T0);
      break;
    case 4:
      // The common temperature is the heat-capacity-weighted mean of the two starting
      // temperatures. Values are redrawn until it is at most 100 °C, so the water stays liquid.
      kit::RedrawUntil([&h] {
        h.T01 = RIR(5, 60, 1);
        h.T02 = RIR(90, 250, 5);
        h.M1 = RIR(200, 600, 5);
        h.M2 = RIR(100, 400, 5);
        h.Tf = (h.C * h.M2 * h.T02 + h.M1 * kWaterHeat * h.T01) / (h.C * h.M2 + h.M1 * kWaterHeat);
        return h.Tf <= 100;
      });
      // The heat is what the water takes up from its start to the common temperature.
      h.Q = h.M1 / 1000 * kWaterHeat * (h.Tf - h.T01);
      break;
    case 5:
    case 6:
      // Ice starts below zero. The heat warms it to 0 °C, melts it and then warms the water to TF.
      h.T0 = -RIR(5, 60, 1);
      h.TF = RIR(5, 95, 1);
      h.M = RIR(50, 900, 5);
      h.Q = h.M / 1000 * kFusionHeat + h.M / 1000 * kIceHeat * (-h.T0) + h.M / 1000 * kWaterHeat * h.TF;
      break;
    default:
      h.T0 = RIR(5, 90, 1);
      h.TF = RIR(105, 290, 1);
      h.M = RIR(50, 900, 5);
      // Water is warmed to 100 °C and boiled, and the steam is heated on to TF.
      h.Q = h.M / 1000 * kVaporHeat + h.M / 1000 * kWaterHeat * (100 - h.T0) + h.M / 1000 * kSteamHeat * (h.TF - 100);
      break;
  }
  return h;
}

// The heat in J, or in kJ from 1000 J, to four figures: its text and the value it shows.
kit::Printed Heat(double q) {
  return kit::Printed(kit::UnitPrefixChooser("& J").Range(kit::AtLeast(1000), 3, "& kJ").Choose(q), 4);
}

std::string HeatText(double q) { return Heat(q).Text; }

// The answer of a mode that gives the heat, worked from the heat as printed:
// the final temperature to whole degrees (a reader of the four-figure heat
// can land a degree away from the drawn one), or the specific heat.
double FromPrintedHeat(const Heating& h) {
  // q is the heat as shown to four figures, not the drawn h.Q.
  const double q = Heat(h.Q).Value, m = h.M / 1000;
  switch (h.Mode) {
    // Mode 2 inverts Q = m·c·ΔT for the final temperature.
    case 2: return h.T0 + CheckedDiv(q, m * h.C);
    case 3: return CheckedDiv(q, m * (h.TF - h.T0));
    // Mode 6: h.T0 is negative, so −kIceHeat·T0 adds the heat that brings the ice to 0 °C. What
    // remains after melting warms the water.
    case 6: return CheckedDiv(q - m * (kFusionHeat - kIceHeat * h.T0), m * kWaterHeat);
    // Reached for mode 8, the only other mode CalorimetrySolution sends here. The heat left after
    // warming to 100 °C and boiling raises the steam above 100 °C.
    default: return 100 + CheckedDiv(q - m * (kVaporHeat + kWaterHeat * (100 - h.T0)), m * kSteamHeat);
  }
}

// The specific-heat unit differs between the twins in mode 3's answer only.
std::string CalorimetrySolution(const Heating& h, const std::string& heatUnit) {
  // Every mode's answers are unlabelled; mode 4 gives two.
  kit::AnswerLine line(kit::LabelForm::FixedSpace, ",    ", kit::LineOpening::Spaced);
  switch (h.Mode) {
    case 1:
    case 5:
    case 7: line.Unlabelled(HeatText(h.Q)); break;
    // Temperatures worked back from the printed heat are rounded to whole degrees.
    case 2: line.Unlabelled(kit::Decimals(FromPrintedHeat(h), 0) + " °C"); break;
    case 3: line.Unlabelled(kit::Figures(FromPrintedHeat(h), 4) + heatUnit); break;
    case 4: line.Unlabelled(kit::Figures(h.Tf, 4) + "& °C").Unlabelled(HeatText(h.Q)); break;
    default: line.Unlabelled(kit::Decimals(FromPrintedHeat(h), 0) + "& °C"); break;
  }
  return line.Close(".&LF");
}

// Text keys of each mode's statement, indexed by Mode − 1 and joined with full stops.
const std::vector<std::vector<const char*>> kStatementKeys = {
    {"TER_Calentar_m_T0_TF", "TER_el_Cespec_es", "Hallar_Calor_necesario"},
    {"TER_Calentar_m_T0_Q", "TER_el_Cespec_es", "Hallar_TempFinal"},
    {"TER_Calentar_mDESCONO_T0_TF", "TER_el_Calor_es", "Hallar_Cespecif"},
    {"TER_Pieza_m2_T02", "TER_Pieza_sumerje_H2O_T0", "TER_Cespec_CespeH2O", "Hallar_TF_Q"},
    {"TER_Hielo_m_T0", "TER_LFHielo_CEHielo_CEAgua_es", "Hallar_Calor_para_TF"},
    {"TER_Hielo_m_T0", "TER_LFHielo_CEHielo_CEAgua_es", "Hallar_TempFinal_Qdado"},
    {"TER_Agua_m_T0", "TER_LVAgua_CEAgua_CEVapor_es", "Hallar_Calor_para_TF"},
    {"TER_Agua_m_T0", "TER_LVAgua_CEAgua_CEVapor_es", "Hallar_TempFinal_Qdado"},
};

const char* const kPerKelvin = "& J·kg^-^1·K^-^1";

}  // namespace

void CalorimetryProblem() {
  std::string names[8];
  // All eight names are fetched, but only the drawn metal's name is used.
  for (int i = 0; i < 8; ++i) names[i] = GetTextQUI(kMetals[i].NameKey);
  const Heating h = DrawHeating();

  std::string statement;
  for (const char* key : kStatementKeys[static_cast<size_t>(h.Mode - 1)]) {
    if (!statement.empty()) statement += ". ";
    statement += GetTextQUI(key);
  }
  statement += ".&LF";

  kit::PlaceholderFiller fill;
  // Only modes 1-3 fill T0 and TF. Below, the phase-change modes pass their start and end
  // temperatures through the T01 and T02 slots, while mode 4 passes its own two starting
  // temperatures.
  if (h.Mode <= 3) fill.SetNumber("T0", h.T0, "& °C").SetNumber("TF", h.TF, "& °C");
  const bool phaseChange = h.Mode >= 5;
  fill.Set("SUS", names[h.Metal])
      .Set("CEA", "4180& J/(kg·K)")
      .Set("CEH", "2050& J/(kg·K)")
      .Set("CEV", "2080& J/(kg·K)")
      .Set("LFH", "334& kJ/kg")
      .Set("LVA", "2260& kJ/kg")
      .SetNumber("M", h.M, "& g")
      .SetNumber("M1", h.M1, "& g")
      .SetNumber("M2", h.M2, "& g")
      .SetNumber("T01", phaseChange ? h.T0 : h.T01, "& °C")
      .SetNumber("T02", phaseChange ? h.TF : h.T02, "& °C")
      .Set("CE", kit::Figures(h.C, 4) + "& J/(kg·K)")
      .Set("Q", HeatText(h.Q))
      .SetNumberWithArticle("AAN_M", h.M, true, "-g")
      .SetNumberWithArticle("LAAN_M", h.M, false, "-g")
      .SetNumberWithArticle("AAN_M2", h.M2, true, "-g")
      .EndQuestions();
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = fill.Apply(statement);
  // This version writes the specific-heat unit as J/(kg·K).
  ctx.ProbSolution = CalorimetrySolution(h, " J/(kg·K)");
}

// Same draw and answers as CalorimetryProblem, with each mode's statement written out in English.
void CalorimetryProblemEnglish() {
  const Heating h = DrawHeating();
  const std::string name = kMetals[h.Metal].Name;
  const std::string c = kit::Figures(h.C, 4) + kPerKelvin;
  const std::string water = std::string("4180") + kPerKelvin;
  const std::string fusion = std::string("The latent heat of fusion of ice is 334& kJ/kg, the specific heat of ice is 2050") +
                             kPerKelvin + ", and the specific heat of water is " + water + ". ";
  const std::string vaporization = "The latent heat of vaporization of water is 2260& kJ/kg, the specific heat of water is " +
                                   water + ", and the specific heat of steam is 2080" + kPerKelvin + ". ";
  std::string s;
  switch (h.Mode) {
    case 1:
      s = "We want to heat " + ArticleForNumber(h.M, false) + kit::Number(h.M) + "-g block of " + name + " from " + kit::Number(h.T0) +
          "& °C to " + kit::Number(h.TF) + "& °C. If the specific heat of " + name + " is " + c +
          ", calculate the heat we have to add.&LF";
      break;
    case 2:
      s = ArticleForNumber(h.M, true) + kit::Number(h.M) + "-g piece of " + name + " is at " + kit::Number(h.T0) + "& °C. If " +
          HeatText(h.Q) + " of energy is added to it by heat and the specific heat of " + name + " is " + c +
          ", determine its final temperature.&LF";
      break;
    case 3:
      // Mode 3 states only the rise TF − T0, which is all its answer needs.
      s = "The temperature of " + ArticleForNumber(h.M, false) + kit::Number(h.M) + "-g sample of metal rises by " +
          kit::Number(h.TF - h.T0) + "& °C when it absorbs " + HeatText(h.Q) +
          " of energy by heat. Find the specific heat of the metal.&LF";
      break;
    case 4:
      s = ArticleForNumber(h.M2, true) + kit::Number(h.M2) + "-g piece of " + name + " initially at " + kit::Number(h.T02) +
          "& °C is dropped into a bucket containing " + kit::Number(h.M1) + "& g of water at " + kit::Number(h.T01) +
          "& °C. The specific heat of " + name + " is " + c + " and the specific heat of water is " + water +
          ". Calculate the final temperature of the system and the energy transfer to the water from the metal.&LF";
      break;
    case 5:
      s = ArticleForNumber(h.M, true) + kit::Number(h.M) + "-g bar of ice is initially at " + kit::Number(h.T0) + "& °C. " + fusion +
          "Determine how much energy is required if the final temperature of the system is to reach " + kit::Number(h.TF) +
          "& °C.&LF";
      break;
    case 6:
      s = "We have " + kit::Number(h.M) + "& g of ice at " + kit::Number(h.T0) + "& °C. " + fusion +
          "Find the final temperature of the system if " + HeatText(h.Q) + " of energy is added by heat.&LF";
      break;
    case 7:
      s = "A system of " + kit::Number(h.M) + "& g of water is initially at " + kit::Number(h.T0) + "& °C. " + vaporization +
          "Calculate how much energy is required if the final temperature of the system is to reach " + kit::Number(h.TF) +
          "& °C.&LF";
      break;
    default:
      s = "We have " + kit::Number(h.M) + "& g of water at " + kit::Number(h.T0) + "& °C. " + vaporization +
          "Find the final temperature of the system if " + HeatText(h.Q) + " of energy is added by heat.&LF";
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = s;
  ctx.ProbSolution = CalorimetrySolution(h, kPerKelvin);
}

}  // namespace common
