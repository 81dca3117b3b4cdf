/*
 * Builds a grid problem in three stages: eight class numbers (four half-axes, four quadrants) are
 * shuffled into the item slots, coordinates are drawn for the slots and redrawn together until the
 * set passes Acceptable, and the accepted set is then drawn on a saved picture and also written
 * out as a list. Item i carries the same letter in the picture and in the list. Plot modes put the
 * list in the statement and the picture in the solution, and read modes swap the two.
 */
#include "generators/common/plot_on_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/figures/picture_markup.h"
#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/complex_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "platform/figure_canvas.h"
#include "platform/random.h"

namespace common {

using namespace kit;

namespace {

// The letters "abcdefgh", the class numbers 1 to 8 and the two rows of four in the list all assume
// eight items.
constexpr int kItems = 8;
constexpr std::int32_t kItemColour = platform::Rgb(255, 0, 64);
// Pixel position of grid point (0, 0) on the picture that PlotGraph draws.
constexpr double kOriginX = 427.5, kOriginY = 253;

struct Item {
  double x = 0, y = 0;
};

// A whole number from minimum to maximum, never 0.
double NonZero(double minimum, double maximum) { return RandomInRange(minimum, maximum, 1, true); }

// There are 42.5 pixels per unit across, so x = -9 gives 45 and x = 9 gives 810. Rows rise at
// 506/12 pixels per unit, so y = 6 gives 0 and y = -6 gives 506.
double Column(double x) { return kOriginX + 42.5 * x; }
double Row(double y) { return kOriginY - 506.0 / 12 * y; }

// One item of its class: classes 1 to 4 on the half-axes, 5 to 8 in the quadrants.
Item DrawOfClass(int c) {
  // r(maximum) is a whole number from 1 to maximum. Case 1 gives x from 0 to 7, case 2 from -8 to
  // 0, case 3 y from 0 to 4 and case 4 from -5 to 0. The quadrant cases give |x| from 1 to 8 and
  // |y| from 1 to 5.
  const auto r = [](double maximum) { return NonZero(1, maximum); };
  switch (c) {
    case 1: return {r(8) - 1, 0};
    case 2: return {1 - r(9), 0};
    case 3: return {0, r(5) - 1};
    case 4: return {0, 1 - r(6)};
    case 5: return {r(8), r(5)};
    case 6: return {-r(8), r(5)};
    case 7: return {-r(8), -r(5)};
    default: return {r(8), -r(5)};
  }
}

// A set passes only if it reaches x at or beyond both -7 and 7 and y at or beyond both -4 and 4,
// and no two items lie closer than 2 units. With arrows, each item must also be at least 2 units
// from the origin and every two arrows at least 16 degrees apart, so heads and labels stay apart.
bool Acceptable(const std::array<Item, kItems>& items, bool arrows) {
  double xMin = 99, xMax = -99, yMin = 99, yMax = -99;
  for (const Item& it : items) {
    xMin = std::min(xMin, it.x), xMax = std::max(xMax, it.x);
    yMin = std::min(yMin, it.y), yMax = std::max(yMax, it.y);
  }
  if (xMin > -7 || xMax < 7 || yMin > -4 || yMax < 4) return false;
  for (int i = 0; i < kItems; ++i)
    for (int j = i + 1; j < kItems; ++j) {
      const double dx = items[i].x - items[j].x, dy = items[i].y - items[j].y;
      if (dx * dx + dy * dy < 4) return false;
    }
  if (!arrows) return true;
  for (const Item& it : items)
    if (it.x * it.x + it.y * it.y < 4) return false;
  for (int i = 0; i < kItems; ++i)
    for (int j = i + 1; j < kItems; ++j) {
      const Item &a = items[i], &b = items[j];
      const double cosine = (a.x * b.x + a.y * b.y) / std::sqrt(a.x * a.x + a.y * a.y) / std::sqrt(b.x * b.x + b.y * b.y);
      if (ArcCos(cosine) * 180 / Ctx().Pi < 16) return false;
    }
  return true;
}

// The grid with the items drawn, saved; its picture markup.
std::string Picture(const std::array<Item, kItems>& items, bool points, bool vectors, bool complex) {
  PlotGraph(810, 540, 45, 34, -9, 9, -6, 6, 1, 1, true, complex, "X", "Y");
  platform::FigureCanvas& c = platform::PicDIRU();
  c.SetFontName("Arial");
  c.SetFontSize(20);
  // The bold setting found on the canvas is put back at the end, and colour and italics are reset
  // to black and plain.
  const bool boldFound = c.FontBold();
  c.SetFontBold(true);
  c.SetFontItalic(true);
  c.SetForeColor(kItemColour);
  const std::string letters = "abcdefgh";
  for (int i = 0; i < kItems; ++i) {
    const double px = Column(items[i].x), py = Row(items[i].y);
    const std::string letter = letters.substr(static_cast<std::size_t>(i), 1);
    if (points) {
      // A wide black dot under a narrower coloured one gives each point a dark rim.
      c.SetDrawWidth(18);
      c.PSet(px, py, platform::Rgb(0, 0, 0));
      c.SetDrawWidth(10);
      c.PSet(px, py, kItemColour);
      c.SetCurrentX(px + 8), c.SetCurrentY(py - 34);
      std::string upper = letter;
      upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
      c.Print(upper);
      continue;
    }
    c.SetDrawWidth(5);
    c.Line(kOriginX, kOriginY, px, py, kItemColour);
    const double length = std::hypot(px - kOriginX, py - kOriginY);
    // (ux, uy) is a 12-pixel step along the arrow, so the two head strokes end 18 pixels back from
    // the tip and 12 pixels to either side.
    const double ux = 12 * (px - kOriginX) / length, uy = 12 * (py - kOriginY) / length;
    c.LineStep(px, py, -1.5 * ux - uy, ux - 1.5 * uy, kItemColour);
    c.LineStep(px, py, -1.5 * ux + uy, -1.5 * uy - ux, kItemColour);
    // The label offset follows the item's quadrant: above right by default, lower for negative y,
    // and further left for negative x.
    double lx = px + 8, ly = py - 34;
    if (items[i].x >= 0 && items[i].y < 0) lx = px + 8, ly = py + 4;
    if (items[i].x < 0 && items[i].y >= 0) lx = px - 16, ly = py - 34;
    if (items[i].x < 0 && items[i].y < 0) lx = px - 16, ly = py + 11;
    if (vectors) {
      // Letters a, c, e, g have no ascender: their arrow sits lower.
      if (i % 2 == 0) ly += 5;
      c.SetDrawWidth(2);
      c.LineStep(lx + 2, ly + 1, 14, 0, kItemColour);
      c.LineStep(lx + 16, ly + 1, -5, -4, kItemColour);
    }
    c.SetCurrentX(lx), c.SetCurrentY(ly);
    c.Print(letter);
  }
  c.SetFontBold(boldFound);
  c.SetForeColor(platform::Rgb(0, 0, 0));
  c.SetFontItalic(false);
  return PictureMarkup(SaveFigureAsJpeg(), 90, 60) + "&LF";
}

}  // namespace

void PlotOnGrid(GridMode mode) {
  ProblemContext& ctx = Ctx();
  const bool vectors = mode == GridMode::PlotVectors || mode == GridMode::ReadVectors;
  const bool complex = mode == GridMode::PlotComplex || mode == GridMode::ReadComplex;
  const bool points = !vectors && !complex;
  const bool plot = mode == GridMode::PlotPoints || mode == GridMode::PlotVectors || mode == GridMode::PlotComplex;

  // Class numbers 1 to 8 are mixed by 16 random swaps, and a swap of a slot with itself changes
  // nothing. Each slot keeps its class through every redraw.
  std::array<int, kItems> classes{};
  for (int i = 0; i < kItems; ++i) classes[static_cast<std::size_t>(i)] = i + 1;
  for (int s = 0; s < 16; ++s) {
    const auto j = static_cast<std::size_t>(NonZero(1, 8)) - 1, k = static_cast<std::size_t>(NonZero(1, 8)) - 1;
    std::swap(classes[j], classes[k]);
  }

  const char* key = "";
  switch (mode) {
    case GridMode::PlotPoints: key = "RepresentarPuntosXY"; break;
    case GridMode::ReadPoints: key = "IndentifPuntosXY"; break;
    case GridMode::PlotVectors: key = "RepresentarVectoresXY"; break;
    case GridMode::ReadVectors: key = "IdentifVectoresXY"; break;
    case GridMode::PlotComplex: key = "RepresentarComplejosReIm"; break;
    case GridMode::ReadComplex: key = "IdentifComplejosReIm"; break;
  }
  const std::string opening = GetTextMAT(key) + ":&LF";

  std::array<Item, kItems> items{};
  // The arrow rules apply whenever the items are not points.
  RedrawUntil([&] {
    for (int i = 0; i < kItems; ++i) items[static_cast<std::size_t>(i)] = DrawOfClass(classes[static_cast<std::size_t>(i)]);
    return Acceptable(items, !points);
  });
  const std::string picture = Picture(items, points, vectors, complex);

  // Stops are chosen by i % 4, so items 1 to 4 start at 10, 30, 50 and 70, and the breaks after
  // items 4 and 8 make two rows.
  static const char* const kStops[] = {"&SP=70:", "&SP=10:", "&SP=30:", "&SP=50:"};
  std::string list;
  for (int i = 1; i <= kItems; ++i) {
    const Item& it = items[static_cast<std::size_t>(i - 1)];
    const std::string letter(1, static_cast<char>('a' + i - 1));
    list += kStops[i % 4];
    if (points)
      list += markup::Italic(std::string(1, static_cast<char>('A' + i - 1)));
    else if (vectors)
      list += i % 2 == 1 ? markup::LowVectorArrow(markup::Italic(letter)) : markup::VectorArrow(markup::Italic(letter));
    else
      list += markup::Italic(letter);
    if (complex) list += " = " + WriteComplex(it.x, it.y);
    else list += "_ (" + Number(it.x) + ", " + Number(it.y) + ")";
    if (i == 4 || i == 8) list += "&LF";
  }

  if (plot) {
    ctx.ProbStatement = opening + list;
    ctx.ProbSolution = "&SP=10:&LF&SP=10:" + picture;
  } else {
    ctx.ProbStatement = opening + "&SP=10:" + picture + "&LF";
    ctx.ProbSolution = list;
  }
}

}  // namespace common
