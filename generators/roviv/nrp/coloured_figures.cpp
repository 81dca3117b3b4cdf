// Fractions shown as figures divided into equal parts, some of them coloured:
// colour the part a fraction gives, or read the fraction a figure shows. The
// figures are the stock pictures "M_FRA_<shape>_<coloured>_<parts>.gif".
#include <array>
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_text.h"
#include "core/services/number_theory.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

const std::array<std::string, 4> kShapes = {"CIR", "PET", "POL", "STA"};
// The proper fractions in lowest terms whose denominator divides 12: as many
// different items as one shape can carry.
constexpr int kFractionsPerShape = 11;

std::string Picture(const std::string& shape, double coloured, double parts, double mm) {
  return markup::Picture("M_FRA_" + shape + "_" + StandardNumberText(coloured) + "_" + StandardNumberText(parts) +
                             ".gif",
                         mm, -mm);
}

// Tries of one item on one shape before the item moves to the next shape: the
// draw reaches some fractions rarely, and a shape may have only those left.
constexpr int kTriesPerShape = 2000;

void ColouredFigureList(bool colourIt) {
  ProblemContext& ctx = Ctx();
  std::array<int, 4> perShape{};
  // The shape s or, when it carries every fraction already, the next one that does not.
  const auto open = [&perShape](int s) {
    for (int k = 0; k < 4 && perShape[static_cast<size_t>(s)] >= kFractionsPerShape; ++k) s = (s + 1) % 4;
    return s;
  };
  int shape = 0;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {
      shape = (i + ctx.ProbVariant) % 4;
      if (DrawAbove(0.5)) shape = static_cast<int>(WholeInRange(1, 4)) - 1;
      shape = open(shape);
    } else if (attempt % kTriesPerShape == 0) {
      shape = open((shape + 1) % 4);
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
    // Keyed by the fraction and the shape: a fraction may come twice on
    // different shapes, never twice on one (its figures would read alike).
    item.Key = StandardNumberText(rn) + "/" + StandardNumberText(rd) + code;
    const std::string fraction = FractionMarkup(num, den, false);
    item.Given = colourIt ? fraction : Picture(code, coloured, parts, 18);
    item.Answer = fraction + " = " + Picture(code, coloured, parts, 15);
    // Type 40: the uncoloured figure beside the fraction, to colour in.
    if (colourIt) item.GivenBlock = " " + Picture(code, 0, parts, 20);
    item.OnAccept = [&perShape, shape](ListItem&) { ++perShape[static_cast<size_t>(shape)]; };
    return item;
  });

  ColumnSet givens = colourIt ? Columns({3, 27, 51, 75})
                                    .Separator(" ")
                                    .ItemClose(" = ")
                                    .Wrap([](const std::string& entry) { return markup::Rows("L", {"", entry}); })
                                    .RowLines(3)
                              : Columns({2, 22, 42, 62, 82}).Separator(" ").RowLines(4);
  ColumnSet answers = Columns({10, 30, 50, 70}).Separator(" ").RowLines(3).Opening(colourIt ? "&LF" : "");
  const std::string heading =
      colourIt ? ListHeading("ColorearFigSegunFraccion") : ListHeading("HallarFraccionColoreada", "&LF&LF");
  WriteList(heading, items, givens, answers);
}

}  // namespace

void ColourFigureByFraction() { ColouredFigureList(true); }
void FractionOfColouredFigure() { ColouredFigureList(false); }

}  // namespace nrp
