// Fractions placed on a drawn number line, and fractions read from one.
#include <array>
#include <cmath>
#include <numeric>

#include "core/services/fraction_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "generators/roviv/nrp/number_line_figures.h"

namespace nrp {

using namespace kit;

namespace {

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

// The picture at 18 mm high, or 40 mm wide when that is narrower.
std::string LinePicture(const SavedFigure& figure) {
  double dx = RoundAtExponent(figure.Width * 18 / figure.Height, -2), dy = 18;
  if (dx > 40) {
    dx = 40;
    dy = RoundAtExponent(figure.Height * 40 / figure.Width, -2);
  }
  return " " + markup::Picture(figure.Name, dx, dy);
}

// The label above an empty line, the picture beside them.
ColumnSet PictureCells(std::vector<double> stops) {
  return Columns(std::move(stops)).Separator("").Wrap([](const std::string& label) {
    return markup::Rows("L", {label, ""});
  });
}

// A reduced fraction below 4 in size, denominators 2-6, negative three times in ten.
void NumberLineFractions(bool placeIt) {
  const std::string heading = ListHeading(placeIt ? "RepresentarNumRacionales" : "IdentifGraficaFracciones");
  const auto items = DrawDistinctItems(ListItemCount(), [placeIt](int, int) -> std::optional<ListItem> {
    const int D = Draw(2, 6);
    int N = Draw(1, 4 * D);
    if (DrawAbove(0.5)) N = Draw(1, 2 * D);
    if (std::gcd(N, D) != 1) return std::nullopt;
    if (DrawAbove(0.7)) N = -N;
    const std::string fraction = FractionMarkup(N, D, false);
    ListItem item;
    item.Key = fraction;
    // The number line is drawn only for the item the list takes.
    item.OnAccept = [placeIt, N, D, fraction](ListItem& accepted) {
      const std::string picture = LinePicture(DrawFractionLine(N, D, placeIt));
      (placeIt ? accepted.AnswerBlock : accepted.GivenBlock) = picture;
      (placeIt ? accepted.Given : accepted.Answer) = fraction;
    };
    return item;
  });
  const ColumnSet fractions = placeIt ? Columns({5, 18, 31, 44, 57, 70, 83}) : Columns({10, 23, 36, 49, 62, 75, 88});
  const ColumnSet pictures = placeIt ? PictureCells({10, 40, 70}) : PictureCells({4, 37, 70});
  WriteList(heading, items, placeIt ? fractions : pictures, placeIt ? pictures : fractions);
}

}  // namespace

void RealsOnNumberLine() {
  // The roots in the order of their draw, each with its construction picture.
  static const std::array<int, 11> kRoots = {2, 5, 10, 17, 26, 8, 13, 20, 29, 18, 34};
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const int n = kRoots[static_cast<size_t>(Draw(1, 11) - 1)];
    ListItem item;
    item.Given = markup::SquareRoot(std::to_string(n));
    item.AnswerBlock = markup::Picture("M_RAIZ" + std::to_string(n) + ".gif", 42.25, -26);
    return item;
  });
  // The pictures hang below their row: every row, the last too, ends with
  // three line ends to leave room for them.
  WriteList(ListHeading("RepresentarNumReales"), items, Columns({10, 24, 38, 52, 66, 80}),
            Columns({10, 40, 70})
                .Separator(" ")
                .Wrap([](const std::string& label) { return markup::Rows("L", {"", "", label}); })
                .RowLines(3));
}

void RationalsOnNumberLine() { NumberLineFractions(true); }
void FractionsFromNumberLine() { NumberLineFractions(false); }

}  // namespace nrp
