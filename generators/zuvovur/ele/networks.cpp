// Types 6 and 7, resistor and capacitor networks: one of eight drawn networks
// between the terminals a and b, the voltage between them, and the equivalent
// resistance or capacitance with the current or charge and the voltage of the
// second component.
#include <string>

#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

using namespace kit;

namespace {

// The network pictures, in network order; the capacitor pictures are the
// resistor ones with "F_CON_" for "F_res_".
struct NetworkPicture {
  const char* Name;
  const char* Size;
};
const NetworkPicture kPictures[8] = {
    {"2", "DXmm=40:DYmm=-8.5:"},      {"p11", "DXmm=30:DYmm=-21.975:"}, {"1p11", "DXmm=40:DYmm=-19.4:"},
    {"3", "DXmm=48:DYmm=-7.92:"},     {"p111", "DXmm=22:DYmm=-21.12:"}, {"p21", "DXmm=40:DYmm=-19.4:"},
    {"p22", "DXmm=40:DYmm=-19.4:"},   {"p212", "DXmm=33:DYmm=-20.625:"},
};

struct Components {
  double V = 0;
  double X[6] = {0, 0, 0, 0, 0, 0};  // X[1] to X[5]: R1-R5 or C1-C5; 0 where the network has none
};

// The voltage, then the first three components; the fourth and fifth where the
// network has them, the third set back to 0 where it has only two.
Components DrawComponents(int network) {
  Components c;
  c.V = Draw(5, 50);
  for (int k = 1; k <= 3; ++k) c.X[k] = Draw(2, 30);
  if (network <= 2) c.X[3] = 0;
  if (network >= 7) c.X[4] = Draw(2, 30);
  if (network == 8) c.X[5] = Draw(2, 30);
  return c;
}

// "&+IR_1&-I& =& 12& &Omega,  &+IR_2&-I& =& 7& &Omega &and ..." up to the first missing component.
std::string ValueList(const Components& c, const std::string& letter, const std::string& unit) {
  const auto value = [&](int k) {
    return markup::Italic(letter + "_" + std::to_string(k)) + "& =& " + Number(c.X[k]) + unit;
  };
  std::string list = value(1);
  for (int k = 2; k <= 5 && c.X[k] != 0; ++k)
    list += (k == 5 || c.X[k + 1] == 0 ? " &and " : ",  ") + value(k);
  return list;
}

std::string Statement(const char* first, const char* third, const std::string& listName, const std::string& list,
                      const std::string& picture, double v) {
  return PlaceholderFiller()
      .Set(listName, list)
      .Set("IMG", picture)
      .SetNumber("V", v, "& V")
      .Apply(GetTextFIS(first) + ". " + GetTextFIS("ddp_a_b_es") + " " + GetTextFIS(third));
}

// The solution line: "&SP=10: &+Ba)&-B ..." with five blanks after each comma.
const AnswerStyle kAnswers{LabelForm::Space, ",     ", LineOpening::Spaced};

std::string PictureArgument(const std::string& prefix, int network) {
  const NetworkPicture& p = kPictures[network - 1];
  return "'" + prefix + p.Name + ".gif'" + p.Size;
}

}  // namespace

void ResistorNetwork() {
  const int network = VariantSubKind(8, 1);
  const Components c = DrawComponents(network);
  const double v = c.V, r1 = c.X[1], r2 = c.X[2], r3 = c.X[3], r4 = c.X[4], r5 = c.X[5];
  double req = 0, i2 = 0;
  switch (network) {
    case 1: req = r2 + r1; i2 = v / req; break;
    case 2: req = 1 / (1 / r2 + 1 / r1); i2 = v / r2; break;
    case 3: req = 1 / (1 / r3 + 1 / r2) + r1; i2 = (v - (v / req) * r1) / r2; break;
    case 4: req = r2 + r1 + r3; i2 = v / req; break;
    case 5: req = 1 / (1 / r2 + 1 / r1 + 1 / r3); i2 = v / r2; break;
    case 6: req = 1 / (1 / (r2 + r1) + 1 / r3); i2 = v / (r2 + r1); break;
    case 7: req = 1 / (1 / (r4 + r3) + 1 / (r2 + r1)); i2 = v / (r2 + r1); break;
    default: req = 1 / (1 / (r2 + r1) + 1 / r3 + 1 / (r5 + r4)); i2 = v / (r2 + r1); break;
  }
  const double v2 = i2 * r2;
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = Statement("Para_Circuito_fig_Resist_son", "Hallar_Req_I2_V2", "LRES",
                                ValueList(c, "R", "& &Omega"), PictureArgument("F_res_", network), v);
  ctx.ProbSolution = kAnswers.Line({Figures(req, 4) + " &Omega", Figures(i2, 4) + " A", Figures(v2, 4) + " V"});
}

void CapacitorNetwork() {
  const int network = VariantSubKind(8, 1);
  const Components c = DrawComponents(network);
  const double v = c.V, c1 = c.X[1], c2 = c.X[2], c3 = c.X[3], c4 = c.X[4], c5 = c.X[5];
  const auto series = [](double a, double b) { return 1 / (1 / b + 1 / a); };
  double ceq = 0, q2 = 0;
  switch (network) {
    case 1: ceq = series(c1, c2); q2 = ceq * v; break;
    case 2: ceq = c2 + c1; q2 = c2 * v; break;
    case 3: ceq = series(c1, c3 + c2); q2 = c2 * (ceq * v) / (c3 + c2); break;
    case 4: ceq = 1 / (1 / c2 + 1 / c1 + 1 / c3); q2 = ceq * v; break;
    case 5: ceq = c2 + c1 + c3; q2 = c2 * v; break;
    case 6: ceq = series(c1, c2) + c3; q2 = v * series(c1, c2); break;
    case 7: ceq = series(c3, c4) + series(c1, c2); q2 = v * series(c1, c2); break;
    default: ceq = (series(c1, c2) + c3) + series(c4, c5); q2 = v * series(c1, c2); break;
  }
  const double v2 = q2 / c2;
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = Statement("Para_Circuito_fig_Capac_son", "Hallar_CAPACeq_Q2_V2", "LCON",
                                ValueList(c, "C", "& µF"), PictureArgument("F_CON_", network), v);
  ctx.ProbSolution = kAnswers.Line({Figures(ceq, 4) + " µF", Figures(q2, 4) + " µC", Figures(v2, 4) + " V"});
}

}  // namespace ele
