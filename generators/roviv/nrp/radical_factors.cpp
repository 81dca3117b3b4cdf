// Radicals whose radicand is a product of powers of up to four bases: factors
// taken out of the radical, or brought into it.
#include <array>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "generators/common/exercise_list.h"
#include "generators/roviv/nrp/nrp_generators.h"

namespace {

using Exponents = std::array<int, 4>;
using Bases = std::array<std::string, 4>;

std::string Term(const std::string& base, int exponent) {
  return exponent == 1 ? base : "#POT(" + base + "#PB)(" + NumberMarkup(exponent) + "#POT)";
}

// Positive exponents above the line, negative ones below it.
std::string ProductText(const Bases& bases, const Exponents& x) {
  std::string numerator, denominator;
  for (int k = 0; k < 4; ++k) {
    if (x[k] > 0) numerator += (numerator.empty() ? "" : "·") + Term(bases[k], x[k]);
    if (x[k] < 0) denominator += (denominator.empty() ? "" : "·") + Term(bases[k], -x[k]);
  }
  if (numerator.empty()) numerator = "1";
  return denominator.empty() ? numerator : "#COC(" + numerator + "#N)(" + denominator + "#COC)";
}

std::string Radical(int index, const std::string& product) {
  return index > 2 ? "#RAD(#RI(" + NumberMarkup(index) + "#RI)" + product + "#RAD)" : "#SQR(" + product + "#SQR)";
}

int Whole(double lo, double hi) { return static_cast<int>(WholeInRange(lo, hi)); }

std::optional<ListItem> DrawItem(bool extract) {
  Bases bases{"2", "3", "5", "7"};
  if (DrawAbove(0.8)) {
    bases[3] = "&+It&-I";
    if (DrawAbove(0.6)) {
      bases[2] = "&+Iz&-I";
      if (DrawAbove(0.5)) {
        bases[1] = "&+Iy&-I";
        if (DrawAbove(0.4)) bases[0] = "&+Ix&-I";
      }
    }
  }
  int n = Whole(2, 5);
  if (DrawAbove(0.6)) n = 2;
  Exponents inner{}, outer{}, full{};
  int innerCount = 0, outerCount = 0;
  for (int k = 0; k < 4; ++k) {
    int& a = inner[k];
    int& b = outer[k];
    a = n == 2 ? 1 : Whole(1, n - 1);
    b = Whole(1, 4);
    if (DrawAbove(0.6)) a = 0;
    if (DrawAbove(0.6)) b = 0;
    if (DrawAbove(0.6)) a = -a, b = -b;
    if (!extract) {
      if (DrawAbove(0.6)) b = -b;
      if (DrawAbove(0.6)) a = -a;
    }
    full[k] = n * b + a;
    innerCount += a != 0;
    outerCount += b != 0;
  }
  if (innerCount < 2 || outerCount < 2) return std::nullopt;
  const std::string whole = Radical(n, ProductText(bases, full));
  const std::string reduced = ProductText(bases, outer) + "·" + Radical(n, ProductText(bases, inner));
  ListItem item;
  item.Key = whole;
  item.Given = extract ? whole : reduced;
  item.Answer = extract ? reduced : whole;
  return item;
}

}  // namespace

void NRP_RadicalFactors(int mode) {
  ProblemContext& ctx = Ctx();
  const bool extract = mode == -1;
  ctx.ProbStatement = ListHeading(extract ? "Extraer_fact_radic" : "Introducir_fact_radic");
  const auto items = DrawDistinctItems(ListItemCount(), [extract](int, int) { return DrawItem(extract); });
  static const ColumnSet kFour = ColumnSet({5, 28, 51, 74}).LineEnd("&LF&LF");
  static const ColumnSet kThree = ColumnSet({5, 37, 69}).LineEnd("&LF&LF");
  static const ColumnSet kAnswersThree = ColumnSet({10, 40, 70}).Label("&-I&+B").LineEnd("&LF&LF");
  static const ColumnSet kAnswersFour = ColumnSet({10, 32, 54, 76}).Label("&-I&+B").LineEnd("&LF&LF");
  ctx.ProbStatement += ListEntries(extract ? kFour : kThree, Givens(items));
  ctx.ProbSolution += ListEntries(extract ? kAnswersThree : kAnswersFour, Answers(items));
}
