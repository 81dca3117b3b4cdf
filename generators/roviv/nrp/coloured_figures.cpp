// Fractions shown as figures divided into equal parts, some of them coloured:
// colour the part a fraction gives, or read the fraction a figure shows. The
// figures are the stock pictures "M_FRA_<shape>_<coloured>_<parts>.gif".
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_text.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"
#include "generators/common/exercise_list.h"
#include "generators/roviv/nrp/nrp_generators.h"

namespace {

const std::array<std::string, 4> kShapes = {"CIR", "PET", "POL", "STA"};
// The proper fractions in lowest terms whose denominator divides 12: as many
// different items as one shape can carry.
constexpr int kFractionsPerShape = 11;

std::string Picture(const std::string& shape, double coloured, double parts, int mm) {
  const std::string size = std::to_string(mm);
  return "#IMG('M_FRA_" + shape + "_" + StandardNumberText(coloured) + "_" + StandardNumberText(parts) +
         ".gif'DXmm=" + size + ":DYmm=-" + size + ":#IMG)";
}

void ColouredFigureList(bool colourIt) {
  ProblemContext& ctx = Ctx();
  const int n = std::clamp<int>(ctx.ProbItemCount, 2, 26);
  std::array<int, 4> perShape{};
  std::set<std::string> keys;
  std::vector<std::string> blankFigures;  // type 40: the uncoloured figure of each item
  int shape = 0;
  const auto items = DrawDistinctItems(n, [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {
      shape = (i + ctx.ProbVariant) % 4;
      if (DrawAbove(0.5)) shape = static_cast<int>(WholeInRange(1, 4)) - 1;
      // A shape that carries every fraction already hands the item to the next one.
      while (perShape[static_cast<size_t>(shape)] >= kFractionsPerShape) shape = (shape + 1) % 4;
    }
    const double k = WholeInRange(1, 3);
    const double parts = k == 1 ? 4 : k == 2 ? 6 : 12;
    const double num = WholeInRange(1, 28), den = WholeInRange(1, 12);
    if (num >= den) return std::nullopt;
    const double g = RealGcd(num, den);
    const double rn = num / g, rd = den / g;
    if (std::fmod(parts, rd) != 0) return std::nullopt;
    const double coloured = parts * rn / rd;
    const std::string code = kShapes[static_cast<size_t>(shape)];
    ListItem item;
    item.Key = StandardNumberText(rn) + "/" + StandardNumberText(rd) + code;
    if (!keys.insert(item.Key).second) return std::nullopt;
    const std::string fraction = FractionMarkup(num, den, false);
    item.Given = colourIt ? fraction : Picture(code, coloured, parts, 18);
    item.Answer = fraction + " = " + Picture(code, coloured, parts, 15);
    blankFigures.push_back(Picture(code, 0, parts, 20));
    ++perShape[static_cast<size_t>(shape)];
    return item;
  });

  std::string statement, solution = colourIt ? "&LF" : "";
  if (colourIt) {
    static const int kStops[] = {75, 3, 27, 51};
    const int count = static_cast<int>(items.size());
    for (int i = 1; i <= count; ++i) {
      const size_t at = static_cast<size_t>(i - 1);
      statement += "&SP=" + std::to_string(kStops[i % 4]) + ":#RWS(L#RW1(#RW1)#RW2(&+B" + ItemLetter(i) + ")&-B " +
                   items[at].Given + " = #RW2)#RWS) " + blankFigures[at];
      if (i % 4 == 0 || i == count) statement += "&LF&LF&LF";
    }
  } else {
    statement = ListEntries(ColumnSet({2, 22, 42, 62, 82}).Separator(" ").LineEnd("&LF&LF&LF&LF"), Givens(items));
  }
  solution += ListEntries(ColumnSet({10, 30, 50, 70}).Separator(" ").LineEnd("&LF&LF&LF"), Answers(items));
  ctx.ProbStatement = colourIt ? ListHeading("ColorearFigSegunFraccion") : ListHeading("HallarFraccionColoreada", "&LF&LF");
  ctx.ProbStatement += statement;
  ctx.ProbSolution += solution;
}

}  // namespace

void NRP_ColourFigureByFraction() { ColouredFigureList(true); }
void NRP_FractionOfColouredFigure() { ColouredFigureList(false); }
