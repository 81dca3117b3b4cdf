// Type 15: a charged capacitor; two of capacitance, voltage, charge and stored
// energy are given and the other two asked, each written with the prefix its
// size chooses. The voltage and the capacitance are printed as drawn, the
// charge and the energy to four figures; the two answers are worked from the
// two givens as printed.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/common/electric_units.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"

namespace earlier::ele {

using kit::AnswerLine;
using common::PrintedCharge;
using common::PrintedEnergy;
using kit::LabelForm;
using kit::LineOpening;
using kit::Printed;

namespace {

// Four figures and the "& V" unit, used both for the voltage given in a statement and for every
// worked voltage answer, so both read the same way.
std::string VoltageText(double u) { return kit::Figures(u, 4) + "& V"; }

// The two questions, each on a line of its own.
std::string Questions(const std::string& a, const std::string& b) {
  // Cases 2 to 5 and the default case end their statements with this; case 1 builds its own
  // lettered block and case 6 asks both things in one sentence.
  return kit::LetteredQuestions("&LF     ").Ask(a).Ask(b).Close();
}

}  // namespace

void Capacitors() {
  const double u = Draw(10, 900, 5);
  const std::string tu = VoltageText(u);
  // cn is the number printed, c the same value in farads and perFarad the factor back from farads
  // to the printed unit; microfarads unless the coin below switches all four together, e.g. cn =
  // 50 gives c = 5e-5 F.
  double cn = Draw(5, 990, 5), c = cn / 1e6, perFarad = 1e6;
  std::string unit = "& µF";
  // The nanofarad branch redraws cn and resets unit, c and perFarad together, so the printed text,
  // the farad value and the lambda below always agree on one unit.
  if (CoinAbove(0.5)) {
    cn = Draw(6, 990, 5);
    unit = "& nF";
    c = cn / 1e9;
    perFarad = 1e9;
  }
  const std::string tc = kit::Number(cn) + unit;
  // q = CU and e = q²/2C, which is CU²/2; e.g. u = 100 V and c = 5e-5 F give q = 5e-3 C and e =
  // 0.25 J.
  const double q = u * c, e = q * q / 2 / c;
  // Text is what the statement shows and Value the number that text stands for; the derived
  // answers use Value so they follow from the figures the reader sees.
  const Printed printedQ = PrintedCharge(q), printedE = PrintedEnergy(e);
  const std::string &tq = printedQ.Text, &te = printedE.Text;
  const double pq = printedQ.Value, pe = printedE.Value;
  // A worked capacitance keeps the drawn unit and the drawn number's three figures.
  const auto capacitance = [&](double farads) { return kit::Figures(farads * perFarad, 3) + unit; };
  ProblemContext& ctx = Ctx();
  // Seven sub-kinds, each giving a different pair of the four quantities; the default branch is
  // the seventh.
  switch (VariantMod(7) + 1) {
    case 1:
      ctx.ProbStatement = kit::LetteredQuestions("&LF")
                              .Ask("Calculate the energy stored in " + ArticleForNumber(cn, false) + tc +
                                       " capacitor when charged to " + tu + ".",
                                   "")
                              .Ask("Find also the charge on the capacitor.")
                              .Close();
      // Capacitance and voltage are given as drawn, so the stored energy and charge answers are
      // just their printed texts.
      ctx.ProbSolution = kAnswers.Line({te, tq});
      break;
    case 2:
      ctx.ProbStatement =
          ArticleForNumber(cn, true) + tc + " capacitor is required to store " + te + " of energy. Find:" +
          Questions("Potential difference to which the capacitor must be charged.", "The charge on the capacitor.");
      // From C and E: U = √(2E/C) and Q = √(2EC), using the energy as printed; e.g. E = 0.25 J and
      // C = 5e-5 F give 100 V and 5e-3 C.
      ctx.ProbSolution = kAnswers.Line({VoltageText(std::sqrt(2 * pe / c)), PrintedCharge(std::sqrt(2 * pe * c)).Text});
      break;
    case 3:
      ctx.ProbStatement = ArticleForNumber(cn, true) + tc + " capacitor is charged to a potential difference of " + tu +
                          "." + Questions("Find the charge on the capacitor.", "Calculate the energy stored.");
      ctx.ProbSolution = kAnswers.Line({tq, te});
      break;
    case 4:
      ctx.ProbStatement = "A capacitor is charged with " + tq + ". If the energy stored is " + te +
                          " find:" + Questions("The voltage.", "The capacitance.");
      // From Q and E: U = 2E/Q and C = Q²/2E, both from printed values; e.g. 0.5 / 5e-3 = 100 V
      // and 2.5e-5 / 0.5 = 5e-5 F.
      ctx.ProbSolution = kAnswers.Line({VoltageText(2 * pe / pq), capacitance(pq * pq / (2 * pe))});
      break;
    case 5:
      ctx.ProbStatement = "When a capacitor is connected across " + ArticleForNumber(u, false) + tu +
                          " supply the charge is " + tq +
                          ". Determine:" + Questions("The capacitance.", "The energy stored.");
      // From U and Q: C = Q/U and E = QU/2; u is used directly because the voltage is printed as
      // drawn.
      ctx.ProbSolution = kAnswers.Line({capacitance(pq / u), PrintedEnergy(pq * u / 2).Text});
      break;
    case 6:
      ctx.ProbStatement = ArticleForNumber(cn, true) + tc + " capacitor is charged with " + tq +
                          ". Find the voltage and the energy stored.&LF";
      // Both answers go on one line joined by a comma, since the statement asks them in a single
      // sentence: U = Q/C and E = Q²/2C.
      ctx.ProbSolution = kAnswers.Single(VoltageText(pq / c) + ",   " + PrintedEnergy(pq * pq / (2 * c)).Text);
      break;
    default:
      ctx.ProbStatement = "A capacitor is connected across " + ArticleForNumber(u, false) + tu +
                          ". If the energy stored is " + te +
                          ". Find:" + Questions("The capacitance.", "The charge on the capacitor.");
      // From U and E: C = 2E/U² and Q = 2E/U, with the energy taken as printed.
      ctx.ProbSolution = kAnswers.Line({capacitance(2 * pe / (u * u)), PrintedCharge(2 * pe / u).Text});
      break;
  }
}

}  // namespace earlier::ele
