// Type 15: a charged capacitor; two of capacitance, voltage, charge and stored
// energy are given and the other two asked, each written with the prefix its
// size chooses. The voltage and the capacitance are printed as drawn, the
// charge and the energy to four figures; the two answers are worked from the
// two givens as printed.
#include <cmath>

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

PrintedGiven Energy(double e) {
  if (e >= 1e-6 && e < 0.001) return InUnit(e, -6, 4, "& µJ");
  if (e >= 0.001 && e < 1) return InUnit(e, -3, 4, "& mJ");
  if (e >= 1000 && e < 1e6) return InUnit(e, 3, 4, "& kJ");
  if (e >= 1e6 && e < 1e9) return InUnit(e, 6, 4, "& MJ");
  return InUnit(e, 0, 4, "& J");
}

std::string VoltageText(double u) { return kit::Figures(u, 4) + "& V"; }

const std::string kItemA = "&LF     " + markup::Bold("a)") + " ";
const std::string kItemB = "&LF     " + markup::Bold("b)") + " ";

std::string Answers(const std::string& a, const std::string& b) {
  return AnswerLine(LabelForm::Space, ",    ", LineOpening::Spaced).Next(a).Next(b).Close();
}

}  // namespace

void Capacitors() {
  const double u = Draw(10, 900, 5);
  const std::string tu = VoltageText(u);
  double cn = Draw(5, 990, 5), c = cn / 1e6, perFarad = 1e6;
  std::string unit = "& µF";
  if (CoinAbove(0.5)) {
    cn = Draw(6, 990, 5);
    unit = "& nF";
    c = cn / 1e9;
    perFarad = 1e9;
  }
  const std::string tc = kit::Number(cn) + unit;
  const double q = u * c, e = q * q / 2 / c;
  const PrintedGiven printedQ = Charge(q), printedE = Energy(e);
  const std::string &tq = printedQ.Text, &te = printedE.Text;
  const double pq = printedQ.Value, pe = printedE.Value;
  // A worked capacitance keeps the drawn unit and the drawn number's three figures.
  const auto capacitance = [&](double farads) { return kit::Figures(farads * perFarad, 3) + unit; };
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
      ctx.ProbSolution = Answers(VoltageText(std::sqrt(2 * pe / c)), Charge(std::sqrt(2 * pe * c)).Text);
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
      ctx.ProbSolution = Answers(VoltageText(2 * pe / pq), capacitance(pq * pq / (2 * pe)));
      break;
    case 5:
      ctx.ProbStatement = "When a capacitor is connected across " + ArticleForNumber(u, false) + tu +
                          " supply the charge is " + tq + ". Determine:" + kItemA + "The capacitance." + kItemB +
                          "The energy stored.&LF";
      ctx.ProbSolution = Answers(capacitance(pq / u), Energy(pq * u / 2).Text);
      break;
    case 6:
      ctx.ProbStatement = ArticleForNumber(cn, true) + tc + " capacitor is charged with " + tq +
                          ". Find the voltage and the energy stored.&LF";
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "", LineOpening::Spaced)
                             .Unlabelled(VoltageText(pq / c) + ",   " + Energy(pq * pq / (2 * c)).Text)
                             .Close();
      break;
    default:
      ctx.ProbStatement = "A capacitor is connected across " + ArticleForNumber(u, false) + tu +
                          ". If the energy stored is " + te + ". Find:" + kItemA + "The capacitance." + kItemB +
                          "The charge on the capacitor.&LF";
      ctx.ProbSolution = Answers(capacitance(2 * pe / (u * u)), Charge(2 * pe / u).Text);
      break;
  }
}

}  // namespace earlier::ele
