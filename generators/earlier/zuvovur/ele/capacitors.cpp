// Type 15: a charged capacitor; two of capacitance, voltage, charge and stored
// energy are given and the other two asked, each written with the prefix its
// size chooses.
#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"

namespace earlier::ele {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;
using kit::LineOpening;

namespace {

std::string EnergyText(double e) {
  if (e >= 1e-6 && e < 0.001) return kit::Figures(e * 1e6, 4) + "& µJ";
  if (e >= 0.001 && e < 1) return kit::Figures(e * 1000, 4) + "& mJ";
  if (e >= 1000 && e < 1e6) return kit::Figures(e / 1000, 4) + "& kJ";
  if (e >= 1e6 && e < 1e9) return kit::Figures(e / 1e6, 4) + "& MJ";
  return kit::Figures(e, 4) + "& J";
}

const std::string kItemA = "&LF     " + markup::Bold("a)") + " ";
const std::string kItemB = "&LF     " + markup::Bold("b)") + " ";

std::string Answers(const std::string& a, const std::string& b) {
  return AnswerLine(LabelForm::Space, ",    ", LineOpening::Spaced).Next(a).Next(b).Close();
}

}  // namespace

void Capacitors() {
  const double u = Draw(10, 900, 5);
  const std::string tu = kit::Figures(u, 4) + "& V";
  double cn = Draw(5, 990, 5), c = cn / 1e6;
  std::string tc = kit::Number(cn) + "& µF";
  if (CoinAbove(0.5)) {
    cn = Draw(6, 990, 5);
    tc = kit::Number(cn) + "& nF";
    c = cn / 1e9;
  }
  const double q = u * c, e = q * q / 2 / c;
  const std::string tq = ChargeMarkup(q), te = EnergyText(e);
  ProblemContext& ctx = Ctx();
  switch (VariantMod(7) + 1) {
    case 1:
      ctx.ProbStatement = markup::Bold("a)") + " Calculate the energy stored in " + ArticleForNumber(cn, false) + tc +
                          " capacitor when charged to " + tu + ".&LF" + markup::Bold("b)") +
                          " Find also the charge on the capacitor.&LF";
      ctx.ProbSolution = Answers(te, tq);
      break;
    case 2:
      ctx.ProbStatement = ArticleForNumber(cn, true) + tc + " capacitor is required to store " + te +
                          " of energy. Find:" + kItemA + "Potential difference to which the capacitor must be "
                          "charged." + kItemB + "The charge on the capacitor.&LF";
      ctx.ProbSolution = Answers(tu, tq);
      break;
    case 3:
      ctx.ProbStatement = ArticleForNumber(cn, true) + tc + " capacitor is charged to a potential difference of " +
                          tu + "." + kItemA + "Find the charge on the capacitor." + kItemB +
                          "Calculate the energy stored.&LF";
      ctx.ProbSolution = Answers(tq, te);
      break;
    case 4:
      ctx.ProbStatement = "A capacitor is charged with " + tq + ". If the energy stored is " + te + " find:" +
                          kItemA + "The voltage." + kItemB + "The capacitance.&LF";
      ctx.ProbSolution = Answers(tu, tc);
      break;
    case 5:
      ctx.ProbStatement = "When a capacitor is connected across " + ArticleForNumber(u, false) + tu +
                          " supply the charge is " + tq + ". Determine:" + kItemA + "The capacitance." + kItemB +
                          "The energy stored.&LF";
      ctx.ProbSolution = Answers(tc, te);
      break;
    case 6:
      ctx.ProbStatement = ArticleForNumber(cn, true) + tc + " capacitor is charged with " + tq +
                          ". Find the voltage and the energy stored.&LF";
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(tu + ",   " + te).Close();
      break;
    default:
      ctx.ProbStatement = "A capacitor is connected across " + ArticleForNumber(u, false) + tu +
                          ". If the energy stored is " + te + ". Find:" + kItemA + "The capacitance." + kItemB +
                          "The charge on the capacitor.&LF";
      ctx.ProbSolution = Answers(tc, tq);
      break;
  }
}

}  // namespace earlier::ele
