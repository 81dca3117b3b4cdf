// Type 15, one capacitor: from two of its capacitance, potential difference,
// charge and stored energy, the other two (or one). One draw serves every
// sub-kind; each quantity is written with a prefix chosen by its size.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/wording.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/common/electric_units.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/kit/unit_prefix.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;
using common::PrintedCharge;
using common::PrintedEnergy;

namespace {

const char* const kKeys[] = {"EnerCond_C_V>U_Q", "EnerCond_C_U>V_Q", "EnerCond_C_V>Q_U2", "EnerCond_Q_U>V_C",
                             "EnerCond_V_Q>C_U", "EnerCond_C_Q>V",   "EnerCond_V_U>C_Q"};

}  // namespace

std::string CapacitorChargeText(double q) { return PrintedCharge(q).Text; }

std::string EnergyText(double u) { return PrintedEnergy(u).Text; }

void CapacitorEnergy() {
  const double v = Draw(10, 900, 5);
  const auto voltageText = [](double volts) { return Figures(volts, 4) + "& V"; };
  const std::string vs = voltageText(v);
  double k = Draw(5, 990, 5), perFarad = 1e6;
  std::string unit = "& µF";
  if (DrawAbove(0.5)) {
    k = Draw(6, 990, 5);
    perFarad = 1e9;
    unit = "& nF";
  }
  const std::string cs = Number(k) + unit;
  const double cap = k / perFarad;
  const double q = v * cap, u = q * q / 2 / cap;
  const Printed charge = PrintedCharge(q), energy = PrintedEnergy(u);
  const std::string &qs = charge.Text, &us = energy.Text;
  const int subKind = VariantSubKind(7);
  // The voltage and the capacitance are printed as drawn, the charge and the
  // energy to four figures: the two quantities a sub-kind asks for are worked
  // from its two givens as printed. A worked capacitance keeps the drawn unit
  // and the drawn number's three figures.
  const double printedQ = charge.Value, printedU = energy.Value;
  const auto capacitanceText = [&](double farads) { return Figures(farads * perFarad, 3) + unit; };
  std::string first, second;
  switch (subKind) {
    case 0: first = us, second = qs; break;  // C, V
    case 1:                                  // C, U
      first = voltageText(std::sqrt(2 * printedU / cap));
      second = CapacitorChargeText(std::sqrt(2 * printedU * cap));
      break;
    case 2: first = qs, second = us; break;  // C, V
    case 3:                                  // Q, U
      first = voltageText(2 * printedU / printedQ);
      second = capacitanceText(printedQ * printedQ / (2 * printedU));
      break;
    case 4:  // V, Q
      first = capacitanceText(printedQ / v);
      second = EnergyText(printedQ * v / 2);
      break;
    case 5:  // C, Q
      first = voltageText(printedQ / cap);
      second = EnergyText(printedQ * printedQ / (2 * cap));
      break;
    default:  // V, U
      first = capacitanceText(2 * printedU / (v * v));
      second = CapacitorChargeText(2 * printedU / v);
      break;
  }
  const auto article = [](const std::string& text, bool capital) { return ArticleForNumber(txt::Val(text), capital); };
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("US", us)
                          .Set("QS", qs)
                          .Set("CS", cs)
                          .Set("VS", vs)
                          .Set("UAAN_CS", article(cs, true) + cs)
                          .Set("AAN_CS", article(cs, false) + cs)
                          .Set("AAN_VS", article(vs, false) + vs)
                          .Apply(GetTextFIS(kKeys[subKind]));
  // Sub-kind 5 answers without labels.
  ctx.ProbSolution = subKind == 5 ? AnswerLine(LabelForm::Space, ",   ", LineOpening::Spaced)
                                        .Unlabelled(first)
                                        .Unlabelled(second)
                                        .Close()
                                  : AnswerLine(LabelForm::Space, ",    ", LineOpening::Spaced)
                                        .Next(first)
                                        .Next(second)
                                        .Close();
}

}  // namespace ele
