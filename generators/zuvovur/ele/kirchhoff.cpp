// Types 8, 13 and 14, Kirchhoff's laws: a drawn circuit of resistors and
// batteries (one loop, two loops or six branch currents), the lists of its
// resistances and emfs, and its branch currents, two voltages and one power.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

// Indexed by mode, which starts at 1, so entry 0 is empty.
const char* const kPictures[10] = {"",
                                   "'F_KIR_1.gif'DXmm=66:DYmm=-32.879:",
                                   "'F_KIR_2.gif'DXmm=66:DYmm=-29.838:",
                                   "'F_KIR_3.gif'DXmm=66:DYmm=-30.663:",
                                   "'F_KIR_4.gif'DXmm=66:DYmm=-31.9:",
                                   "'F_KIR_5.gif'DXmm=66:DYmm=-28.875:",
                                   "'F_KIR_6.gif'DXmm=66:DYmm=-28.875:",
                                   "'F_KIR_7.gif'DXmm=66:DYmm=-32.45:",
                                   "'F_KIR_8.gif'DXmm=52.8:DYmm=-33.44:",
                                   "'F_KIR_9.gif'DXmm=50.795:DYmm=-33.44:"};

// R has one more slot than resistors so that ResistorList can read R[k + 1] at k = 6 and find 0.
struct Circuit {
  double R[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // R[1] to R[6]; R[7] stays 0
  double E[4] = {0, 0, 0, 0};              // E[1] to E[3]
  double I[7] = {0, 0, 0, 0, 0, 0, 0};     // I[0] the one-loop current, I[1] to I[6]
};

// One attempt: all nine values drawn, the mode's currents if its circuit can
// be solved; whether the attempt is accepted.
bool Attempt(int mode, Circuit& c) {
  // Resetting the circuit keeps currents and values from a rejected attempt out of the next one.
  c = Circuit{};
  c.R[1] = Draw(2, 12);
  c.R[2] = Draw(2, 12);
  for (int k = 3; k <= 6; ++k) c.R[k] = Draw(1, 12);
  c.E[3] = Draw(5, 50);
  c.E[2] = Draw(5, 45);
  c.E[1] = Draw(5, 45);
  const double r1 = c.R[1], r2 = c.R[2], r3 = c.R[3], r4 = c.R[4], r5 = c.R[5], r6 = c.R[6];
  const double e1 = c.E[1], e2 = c.E[2], e3 = c.E[3];
  double* i = c.I;
  // The determinant shared by the three-resistor, two-battery circuits of modes 3 to 5.
  const double d3 = r1 * r3 + r1 * r2 + r2 * r3;
  bool accepted = true;
  // Requiring every current to be at least 0.1 A keeps each one flowing in the drawn direction and
  // not vanishingly small.
  const auto allAbove = [&](int n) {
    for (int k = 1; k <= n; ++k)
      if (i[k] < 0.1) return false;
    return true;
  };
  switch (mode) {
    case 1:
      // The batteries oppose each other: 30 V against 10 V through 10 Ω gives 2 A; anything below
      // 0.1 A, negative included, is redrawn.
      i[0] = (e1 - e2) / (r1 + r2 + r3);
      accepted = i[0] >= 0.1;
      break;
    // The batteries add, so the current is always positive and the attempt is always accepted.
    case 2: i[0] = (e1 + e2) / (r1 + r2 + r3); break;
    case 3:
      // Example: all resistors 2 Ω, E1 = 10 V, E2 = 4 V give d3 = 12, I3 = 28/12 ≈ 2.333 A, I2 ≈
      // 0.333 A and I1 ≈ 2.667 A, so the attempt is accepted.
      i[3] = (e1 * r2 + e2 * r1) / d3;
      i[2] = (i[3] * r3 - e2) / r2;
      i[1] = i[3] + i[2];
      accepted = allAbove(3);
      break;
    case 4:
      i[3] = ((e1 - e2) * r2 - e2 * r1) / d3;
      i[2] = (i[3] * r3 + e2) / r2;
      i[1] = i[3] + i[2];
      accepted = allAbove(3);
      break;
    case 5:
      i[3] = (e1 * r2 + e2 * r1) / d3;
      i[2] = (e2 - i[3] * r3) / r2;
      i[1] = i[3] - i[2];
      accepted = allAbove(3);
      break;
    case 6:
      i[2] = (e1 * r3 + e2 * r3 + e2 * r1) / (r1 * r3 + r1 * r2 + r1 * r4 + r2 * r3 + r3 * r4);
      i[3] = (i[2] * r4 + i[2] * r2 - e2) / r3;
      i[1] = i[3] + i[2];
      accepted = allAbove(3);
      break;
    case 7:
      i[2] = ((r1 + r4) * (e2 - e3) + (e1 - e3) * r3) /
             (r1 * r3 + r1 * r2 + r1 * r5 + r2 * r3 + r2 * r4 + r3 * r4 + r3 * r5 + r4 * r5);
      i[3] = ((r2 + r5) * i[2] + e3 - e2) / r3;
      i[1] = i[3] + i[2];
      accepted = allAbove(3);
      break;
    case 8: {
      const double s = r1 + r2 + r3, t = r6 + r3;
      const double n = e1 * r5 * t + (r3 - r5) * r3 * e2 - s * e2 * t;
      const double det = s * r5 * t + s * r4 * t - r3 * r3 * r5 - r3 * r3 * r4 + r3 * r4 * r5 + r4 * r5 * r6;
      // A singular system is rejected and redrawn rather than divided by zero.
      if (det == 0) return false;
      i[4] = n / det;
      i[6] = (r5 * e2 - i[4] * r3 * r5 - r3 * e2 - i[4] * r3 * r4) / r5 / t;
      i[5] = (i[4] * r4 + e2) / r5;
      i[2] = i[6] + i[5];
      i[1] = i[5] + i[4];
      i[3] = i[6] + i[1];
      accepted = allAbove(6);
      break;
    }
    default: {
      const double aa = (r5 + r6) * (r1 + r2) + (r1 + r2 + r4 + r5 + r6) * r3 + (r5 + r6) * r4;
      const double b = (r1 + r2 + r3 + r4) * r5 + r3 * r4;
      const double cc = r3 * r5 + r3 * r4 + r4 * r5;
      const double d = cc + r4 * r6;
      const double f = (r1 + r2 + r3 + r4) * e2 + e1 * r3;
      const double g = r3 * e3 + r4 * e2;
      // The coefficients form two equations, b·I2 + aa·I6 = f and cc·I2 + d·I6 = g, which are
      // solved by Cramer's rule; the other currents then follow from loop and node relations.
      const double det = b * d - cc * aa;
      if (det == 0 || d == 0) return false;
      i[2] = (f * d - g * aa) / det;
      i[6] = (g - cc * i[2]) / d;
      i[5] = i[6] + i[2];
      i[3] = (i[5] * r5 + i[6] * r6 - e2) / r3;
      i[1] = i[6] + i[3];
      i[4] = i[2] + i[1];
      break;
    }
  }
  // The elements the circuit lacks.
  const int resistors = mode <= 5 ? 3 : mode == 6 ? 4 : mode == 7 ? 5 : 6;
  // Resistors the mode's circuit lacks were still drawn, so they are cleared; this makes the
  // printed lists stop at the last real one.
  for (int k = resistors + 1; k <= 6; ++k) c.R[k] = 0;
  // Only modes 7 and 9 have a third battery.
  if (mode != 7 && mode != 9) c.E[3] = 0;
  return accepted;
}

std::string ResistorList(const Circuit& c) {
  std::string list;
  // The list stops at the first zero resistance, and "and" goes before the last one, found because
  // the next slot is zero.
  for (int k = 1; k <= 6 && c.R[k] != 0; ++k) {
    if (k > 1) list += c.R[k + 1] == 0 ? "  &and  " : ",  ";
    list += markup::Italic("R_" + std::to_string(k)) + "& =& " + Number(c.R[k]) + "& &Omega";
  }
  return list;
}

std::string EmfList(const Circuit& c) {
  if (c.E[3] == 0)
    return "&epsilon_1& =& " + Number(c.E[1]) + "& V  &and  &epsilon_2& =& " + Number(c.E[2]) + "& V.";
  return "&epsilon_1& =& " + Number(c.E[1]) + "& V, &epsilon_2& =& " + Number(c.E[2]) +
         "& V &and &epsilon_3& =& " + Number(c.E[3]) + "& V.";
}

std::string Current(int k, double i) {
  return markup::Italic("I") + "_" + std::to_string(k) + " = " + Figures(i, 4) + " A";
}

// The circuit of the mode, its statement and its solution; `type` is 8, 13 or 14.
void Kirchhoff(int type, int mode) {
  Circuit c;
  // Attempt redraws everything on each try, until the mode's circuit is accepted.
  RedrawUntil([&] { return Attempt(mode, c); });
  // The voltages across R1 and R2 use the loop current for type 8. For type 13, R2 uses I2, but
  // for type 14 it uses I1. The answers print their absolute values.
  const double v1 = (type == 8 ? c.I[0] : c.I[1]) * c.R[1];
  const double v2 = (type == 8 ? c.I[0] : type == 13 ? c.I[2] : c.I[1]) * c.R[2];
  const double p1 = v1 * v1 / c.R[1];
  std::string solution;
  if (type == 8) {
    solution =
        "&SP=10: " + QuestionLabel('a', LabelForm::Space) + markup::Italic("I") + " = " + Figures(c.I[0], 4) + " A&LF";
  } else {
    solution = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + Current(1, c.I[1]) + ",    " + Current(2, c.I[2]) +
               ",    " + Current(3, c.I[3]) + "&LF";
    if (type == 14)
      solution += "&SP=10:     " + Current(4, c.I[4]) + ",    " + Current(5, c.I[5]) + ",    " + Current(6, c.I[6]) +
                  "&LF";
  }
  solution += "&SP=10: " + QuestionLabel('b', LabelForm::Space) + Figures(std::fabs(v1), 4) + " V,    " +
              QuestionLabel('c', LabelForm::Space) + Figures(std::fabs(v2), 4) + " V,    " +
              QuestionLabel('d', LabelForm::Space) + Figures(p1, 4) + " W&LF";
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("LRES", ResistorList(c))
                          .Set("LFEM", EmfList(c))
                          .Set("IMG", kPictures[mode])
                          .Apply(GetTextFIS("Para_Circuito_fig_Resist_son") + ". " + GetTextFIS("Fem_baterias_son") +
                                 " " + GetTextFIS(type == 8 ? "Hallar_Kirchoff1" : "Hallar_Kirchoff2"));
  ctx.ProbSolution = solution;
}

}  // namespace

// In Attempt, modes 1 and 2 give the one-loop current I[0], modes 3 to 7 give I[1] to I[3], and
// modes 8 and 9 give I[1] to I[6].
void KirchhoffOneLoop() { Kirchhoff(8, VariantSubKind(2, 1)); }
void KirchhoffTwoLoops() { Kirchhoff(13, VariantSubKind(5, 3)); }
void KirchhoffThreeLoops() { Kirchhoff(14, VariantSubKind(2, 8)); }

}  // namespace ele
