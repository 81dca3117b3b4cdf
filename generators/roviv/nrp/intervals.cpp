// Intervals of the real line, given as interval notation, as an inequality or
// as a drawing on a number line, and asked in the other two ways.
#include <algorithm>
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/common/exercise_list.h"
#include "generators/roviv/nrp/nrp_generators.h"
#include "generators/roviv/nrp/number_line_figures.h"

namespace {

constexpr double kInfinity = 1e99;
const std::string kX = "&+Ix&-I";

struct IntervalTexts {
  std::string Inequality;  // H
  std::string Interval;    // I, with plain round brackets
};

// The texts of form 1..8 with ends L and M (an infinite end is not read).
IntervalTexts FormTexts(int form, double L, double M) {
  const std::string l = NumberMarkup(L), m = form >= 7 ? "" : NumberMarkup(M);
  switch (form) {
    case 1: return {l + " < " + kX + " < " + m, "(_ " + l + ", " + m + "_ )"};
    case 2: return {l + " &<= " + kX + " < " + m, "[_ " + l + ", " + m + "_ )"};
    case 3: return {l + " < " + kX + " &<= " + m, "(_ " + l + ", " + m + "_ ]"};
    case 4: return {l + " &<= " + kX + " &<= " + m, "[_ " + l + ", " + m + "_ ]"};
    case 5: return {kX + " < " + m, "(_ -&oo, " + m + "_ )"};
    case 6: return {kX + " &<= " + m, "(_ -&oo, " + m + "_ ]"};
    case 7: return {kX + " > " + l, "(_ " + l + ", +&oo_ )"};
    default: return {kX + " &>= " + l, "[_ " + l + ", +&oo_ )"};
  }
}

std::string PictureMarkup(const SavedFigure& figure) {
  double dy = 18, dx = RoundAtExponent(figure.Width * 18 / figure.Height, -2);
  if (dx > 36) {
    dx = 36;
    dy = RoundAtExponent(figure.Height * 36 / figure.Width, -2);
  }
  return "#IMG('" + figure.Name + "'DXmm=" + StandardNumberText(dx) + ":DYmm=" + StandardNumberText(dy) + ":#IMG)";
}

}  // namespace

void NRP_Intervals(const std::string& kindArgument) {
  ProblemContext& ctx = Ctx();
  const std::string kind = txt::Upper(txt::Trim(kindArgument));
  static const char* const kHeadings[][2] = {{"INT", "Intervalos_dado_INT"},
                                             {"DES", "Intervalos_dado_DES"},
                                             {"GRA", "Intervalos_dado_GRA"},
                                             {"MIX", "Intervalos_dado_MIX"}};
  std::string headingKey = "Intervalos_dado_MIX";
  for (const auto& h : kHeadings)
    if (kind == h[0]) headingKey = h[1];
  ctx.ProbStatement = ListHeading(headingKey);

  std::vector<std::string> givens, answers;
  std::vector<std::string> taken;
  const int n = ListItemCount();
  for (int i = 1; i <= n; ++i) {
    int form = 1 + (i + ctx.ProbVariant) % 8;
    if (DrawAbove(0.7)) form = static_cast<int>(RandomInRange(1, 8, 1, false));
    std::string itemKind = kind;
    if (kind == "MIX") {
      const int a = DrawAbove(0.9) ? static_cast<int>(RandomInRange(1, 5, 1, false)) : 0;
      itemKind = std::vector<std::string>{"INT", "DES", "GRA"}[(i + ctx.ProbVariant + a) % 3];
    }
    // New ends while the interval repeats an earlier one (form and kind stay).
    double L = 0, M = 0;
    IntervalTexts texts;
    bool fresh = false;
    for (int attempt = 0; attempt < kItemDrawBound && !fresh; ++attempt) {
      L = WholeInRange(-9, 12);
      M = L + WholeInRange(1, 12);
      if (form == 5 || form == 6) L = -kInfinity;
      if (form == 7 || form == 8) M = kInfinity;
      texts = FormTexts(form, L, M);
      fresh = std::find(taken.begin(), taken.end(), texts.Interval) == taken.end();
    }
    if (!fresh) break;
    taken.push_back(texts.Interval);

    static const char* const kBrackets[][2] = {{"(", ")"}, {"[", ")"}, {"(", "]"}, {"[", "]"},
                                               {"(", ")"}, {"(", "]"}, {"(", ")"}, {"[", ")"}};
    const std::string picture = PictureMarkup(DrawInterval(kBrackets[form - 1][0], L, M, kBrackets[form - 1][1]));
    const std::string interval = txt::ReplaceAll(txt::ReplaceAll(texts.Interval, "(", "&("), ")", "&)");
    const std::string set = "{_ " + kX + " &perte &real / " + texts.Inequality + "_ }";
    if (itemKind == "INT") {
      givens.push_back(interval);
      answers.push_back(set + " &SP=40:" + picture);
    } else if (itemKind == "DES") {
      givens.push_back(set);
      answers.push_back(interval + " &SP=40:" + picture);
    } else {
      givens.push_back(picture);
      answers.push_back(set + " &SP=40:" + interval);
    }
  }
  ctx.ProbStatement += ListEntries(ColumnSet({10, 45}).Label("&-I&+B").Separator(" "), givens);
  ctx.ProbSolution += ListEntries(ColumnSet({10}).Label("&-I&+B").Separator(" "), answers);
}
