// Type 15, one capacitor: from two of its capacitance, potential difference,
// charge and stored energy, the other two (or one). One draw serves every
// sub-kind; each quantity is written with a prefix chosen by its size.
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/wording.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/sub_kind.h"
#include "generators/kit/unit_prefix.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

const char* const kKeys[] = {"EnerCond_C_V>U_Q", "EnerCond_C_U>V_Q", "EnerCond_C_V>Q_U2", "EnerCond_Q_U>V_C",
                             "EnerCond_V_Q>C_U", "EnerCond_C_Q>V",   "EnerCond_V_U>C_Q"};

std::string Written(const ScaledValue& s) { return SignificantMarkup(s.Value, 4) + s.Unit; }

}  // namespace

std::string CapacitorChargeText(double q) {
  return Written(UnitPrefixChooser("& C")
                     .Range(Below(1e-6), -9, "& nC")
                     .Range(From(1e-6, 0.001), -6, "& µC")
                     .Range(From(0.001, 1), -3, "& mC")
                     .Choose(q));
}

std::string EnergyText(double u) {
  return Written(UnitPrefixChooser("& J")
                     .Range(From(1e-6, 0.001), -6, "& µJ")
                     .Range(From(0.001, 1), -3, "& mJ")
                     .Range(From(1000, 1e6), 3, "& kJ")
                     .Range(From(1e6, 1e9), 6, "& MJ")
                     .Choose(u));
}

void CapacitorEnergy() {
  const double v = Draw(10, 900, 5);
  const std::string vs = SignificantMarkup(v, 4) + "& V";
  double k = Draw(5, 990, 5);
  std::string cs = NumberMarkup(k) + "& µF";
  double cap = k / 1e6;
  if (DrawAbove(0.5)) {
    k = Draw(6, 990, 5);
    cs = NumberMarkup(k) + "& nF";
    cap = k / 1e9;
  }
  const double q = v * cap;
  const std::string qs = CapacitorChargeText(q);
  const std::string us = EnergyText(q * q / 2 / cap);
  const int subKind = VariantSubKind(7);
  const std::string pairs[7][2] = {{us, qs}, {vs, qs}, {qs, us}, {vs, cs}, {cs, us}, {vs, us}, {cs, qs}};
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
  ctx.ProbSolution = subKind == 5 ? AnswerLine(LabelForm::Space, ",   ", LineOpening::Spaced).Unlabelled(vs).Unlabelled(us).Close()
                                  : AnswerLine(LabelForm::Space, ",    ", LineOpening::Spaced)
                                        .Next(pairs[subKind][0])
                                        .Next(pairs[subKind][1])
                                        .Close();
}

}  // namespace ele
