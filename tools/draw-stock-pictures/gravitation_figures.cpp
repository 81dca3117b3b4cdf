/*
 * Draws three gravitation diagrams: two masses with a point P above their midpoint, three masses
 * at the corners of an equilateral triangle, and four at the corners of a square. Each canvas is
 * sized from a millimetre box at eight pixels per millimetre. Start resets the canvas, font and
 * pen before each drawing. Mass and Label change the fill style and font and then set them back,
 * leaving a transparent fill and a 12-point upright font for later drawing. DrawGravitationFigure
 * picks the diagram by name.
 */
#include "tools/draw-stock-pictures/gravitation_figures.h"

#include <cmath>

namespace stock {

namespace {

constexpr std::int32_t kBlack = platform::Rgb(0, 0, 0);
constexpr std::int32_t kMass = platform::Rgb(60, 60, 60);
// Pixels per millimetre of the box the statement gives the figure.
constexpr double kScale = 8;

void Start(platform::FigureCanvas& c, double widthMm, double heightMm) {
  c.Clear();
  c.SetSize(widthMm * kScale, heightMm * kScale);
  c.SetFontName("DejaVu Serif");
  c.SetFontSize(12);
  c.SetFontBold(false);
  c.SetForeColor(kBlack);
  c.SetDrawWidth(2);
}

// A point mass: a filled disc.
void Mass(platform::FigureCanvas& c, double x, double y) {
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kMass);
  // A radius-9 circle outlined in black and filled with kMass grey.
  c.Circle(x, y, 9, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
}

// An italic letter with a subscript digit ("m" and "1"), its top-left corner at (x, y).
void Label(platform::FigureCanvas& c, const std::string& letter, const std::string& index, double x, double y) {
  c.SetFontItalic(true);
  c.SetFontSize(12);
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(letter);
  // The subscript starts right after the letter's width, 9 pixels lower, in 8-point type.
  const double after = x + c.TextWidth(letter);
  c.SetFontItalic(false);
  if (index.empty()) return;
  c.SetFontSize(8);
  c.SetCurrentX(after);
  c.SetCurrentY(y + 9);
  c.Print(index);
  c.SetFontSize(12);
}

void Dashed(platform::FigureCanvas& c, double x1, double y1, double x2, double y2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // The line is cut into 9-pixel pieces and every other piece is drawn; lines under 9 pixels draw
  // nothing.
  const int dashes = static_cast<int>(length / 9);
  for (int k = 0; k < dashes; k += 2) {
    const double a = static_cast<double>(k) / dashes, b = static_cast<double>(k + 1) / dashes;
    c.Line(x1 + a * (x2 - x1), y1 + a * (y2 - y1), x1 + b * (x2 - x1), y1 + b * (y2 - y1), kBlack);
  }
}

// The centre of a figure: a small cross.
void Centre(platform::FigureCanvas& c, double x, double y) {
  c.Line(x - 5, y - 5, x + 5, y + 5, kBlack);
  c.Line(x - 5, y + 5, x + 5, y - 5, kBlack);
}

void TwoMassesAndPoint(platform::FigureCanvas& c) {
  Start(c, 35, 24.98);  // 280 x 200
  // mid = 140 is halfway between the masses at 50 and 230, and P lies 120 pixels above it, giving
  // the distance marked h.
  const double y = 160, left = 50, right = 230, mid = 140, py = 40;
  c.Line(left, y, right, y, kBlack);
  Mass(c, left, y);
  Mass(c, right, y);
  Dashed(c, left, y, mid, py);
  Dashed(c, right, y, mid, py);
  Dashed(c, mid, y, mid, py);
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kBlack);
  c.Circle(mid, py, 3, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
  Label(c, "P", "", mid + 8, py - 22);
  Label(c, "m", "1", left - 14, y + 12);
  Label(c, "m", "2", right - 6, y + 12);
  Label(c, "h", "", mid + 6, (y + py) / 2 - 8);
  Label(c, "R", "", (mid + right) / 2 - 4, y + 8);
}

void Triangle(platform::FigureCanvas& c) {
  Start(c, 28, 28);  // 224 x 224
  // top = 180 − 150 × sqrt(3)/2 ≈ 50.1. The sides span 37..187 of the 224-pixel width, which
  // leaves equal margins.
  const double side = 150, left = 37, base = 180, top = base - side * std::sqrt(3.0) / 2;
  const double right = left + side, apex = left + side / 2;
  c.Line(left, base, right, base, kBlack);
  c.Line(left, base, apex, top, kBlack);
  c.Line(right, base, apex, top, kBlack);
  Mass(c, apex, top);
  Mass(c, left, base);
  Mass(c, right, base);
  // The cross marks the centroid, one third of the height above the base: 180 − 43.3 ≈ 136.7.
  Centre(c, apex, base - side * std::sqrt(3.0) / 6);
  Label(c, "m", "1", apex + 12, top - 20);
  Label(c, "m", "2", left - 14, base + 12);
  Label(c, "m", "3", right - 8, base + 12);
  Label(c, "R", "", apex - 6, base + 6);
}

void Square(platform::FigureCanvas& c) {
  Start(c, 36, 27);  // 288 x 216
  // The side spans 69..219 of the 288-pixel width, so the square is centred across it; top = 30.
  const double side = 150, left = 69, bottom = 180, right = left + side, top = bottom - side;
  c.Box(left, top, right, bottom, kBlack);
  Mass(c, left, bottom);
  Mass(c, right, bottom);
  Mass(c, right, top);
  Mass(c, left, top);
  // The two dashed diagonals meet at the centre cross.
  Dashed(c, left, bottom, right, top);
  Dashed(c, right, bottom, left, top);
  Centre(c, (left + right) / 2, (top + bottom) / 2);
  Label(c, "m", "1", left - 36, bottom - 2);
  Label(c, "m", "2", right + 14, bottom - 2);
  Label(c, "m", "3", right + 14, top - 14);
  Label(c, "m", "4", left - 36, top - 14);
  Label(c, "R", "", (left + right) / 2 - 4, bottom + 8);
}

}  // namespace

const std::vector<std::string>& GravitationFigureNames() {
  static const std::vector<std::string> kNames = {"F_2M_MMA", "F_3M_TEQ", "F_4M_CUA"};
  return kNames;
}

void DrawGravitationFigure(platform::FigureCanvas& canvas, const std::string& name) {
  // Any name other than the first two draws the square.
  if (name == "F_2M_MMA") TwoMassesAndPoint(canvas);
  else if (name == "F_3M_TEQ") Triangle(canvas);
  else Square(canvas);
}

}  // namespace stock
