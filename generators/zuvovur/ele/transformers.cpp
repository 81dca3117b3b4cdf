// Type 18, ideal transformers: from the turns or their ratio, one voltage and
// one current, the other voltage, the other current or the secondary turns.
// Sub-kind 0 steps up; the others step down by a whole ratio.
#include <string>

#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

// 110-160 V, or 215-250 V in half the problems.
double DrawMainsVoltage() {
  double v = 5 * Draw(22, 32);
  if (DrawAbove(0.5)) v = 5 * Draw(43, 50);
  return v;
}

}  // namespace

// Each sub-kind sets only the values it uses; the rest stay 0 but are still handed to every
// placeholder below.
void Transformers() {
  double vp = 0, vs = 0, np = 0, ns = 0, ip = 0, is = 0, k = 0;
  std::string key, answer;
  switch (VariantSubKind(4)) {
    case 0: {
      key = "Mag_tr_NPNsVpIp>VsIs";
      // Step-up case: for example, vp = 100 V and g = 3 give vs = 300 V, and is = 0.5 A gives ip =
      // 1.5 A, so the power stays equal on both sides.
      vp = 5 * Draw(14, 30);
      const double g = Draw(2, 20);
      np = 10 * Draw(8, 25);
      is = Draw(25, 95) / 100;
      ns = np * g;
      vs = g * vp;
      ip = is * g;
      answer = Number(vs) + " V,    " + Figures(is, 4) + " A";
      break;
    }
    case 1:
      key = "Mag_tr_NP/NsVpIs>VsIp";
      vs = DrawMainsVoltage();
      // Here k is Np/Ns, so for example vs = 120 V and k = 4 give vp = 480 V, and ip = 0.5 A gives
      // is = 2 A.
      k = Draw(2, 20);
      ip = Draw(25, 95) / 100;
      vp = k * vs;
      is = k * ip;
      answer = Number(vs) + " V,    " + Figures(ip, 4) + " A";
      break;
    case 2:
      key = "Mag_tr_NPVpVsIs>NsIp";
      vp = DrawMainsVoltage();
      k = Draw(8, 20);
      ns = 10 * Draw(8, 25);
      ip = Draw(25, 95) / 100;
      // Building np from ns keeps the turns ratio exactly k, while vp/k may be fractional: for
      // example, 125 V / 8 = 15.625 V.
      np = ns * k;
      vs = vp / k;
      is = k * ip;
      answer = QuestionLabel('a', LabelForm::Space) + Number(ns) + " " + GetTextFIS("NEspiras_vueltas") + ",    " +
               Figures(ip, 4) + " A";
      break;
    default:
      key = "Mag_tr_Np/NsVp>Vs";
      vs = DrawMainsVoltage();
      k = Draw(8, 20);
      vp = k * vs;
      // Printed with `Number` because every mains draw is a multiple of 5 V.
      answer = Number(vs) + " V";
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("R_NPNS", Number(k) + ":1")
                          .SetNumber("NP", np)
                          .SetNumber("NS", ns)
                          .SetNumber("VP", vp, "& V")
                          .Set("VS", Figures(vs, 4) + "& V")
                          .SetNumberWithArticle("AAN_VP", vp, false, "& V")
                          .SetTextWithArticle("AAN_VS", vs, false, Figures(vs, 4) + "& V")
                          .Set("IP", Figures(ip, 4) + "& A")
                          .Set("IS", Figures(is, 4) + "& A")
                          .Apply(GetTextFIS(key));
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close("&LF");
}

}  // namespace ele
