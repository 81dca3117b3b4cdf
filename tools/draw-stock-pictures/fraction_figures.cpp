#include "tools/draw-stock-pictures/fraction_figures.h"

#include <algorithm>
#include <cmath>

namespace stock {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCentre = kFigureSize / 2.0;
constexpr double kRadius = kFigureSize / 2.0 - 6;

// The angle of a point clockwise from the top, in [0, 2 pi).
double ClockwiseAngle(double dx, double dy) {
  double a = std::atan2(dx, -dy);
  if (a < 0) a += 2 * kPi;
  return a;
}

// How far the shape reaches in a direction off radians away from the middle
// of its part (0 at the middle, pi / parts at the part's borders).
double Reach(const std::string& shape, int parts, double off) {
  const double half = kPi / parts;
  if (shape == "CIR") return kRadius;
  if (shape == "POL") return kRadius * std::cos(half) / std::cos(off);  // the part's side faces its middle
  if (shape == "PET") {
    // A rounded petal along the middle of the part, pinched at the borders.
    const double t = off / half;
    return kRadius * (0.18 + 0.82 * std::sqrt(std::max(0.0, 1 - t * t)));
  }
  // STA: straight edges from the point at the middle of the part (T) to the
  // notches at its borders (V); the ray at angle off meets the edge T-V.
  const double inner = kRadius * (parts == 12 ? 0.62 : 0.45);
  const double tx = kRadius, ty = 0, vx = inner * std::cos(half), vy = inner * std::sin(half);
  const double ex = vx - tx, ey = vy - ty;
  return (tx * ey - ty * ex) / (std::cos(off) * ey - std::sin(off) * ex);
}

}  // namespace

const std::vector<std::string>& FractionShapes() {
  static const std::vector<std::string> kShapes = {"CIR", "PET", "POL", "STA"};
  return kShapes;
}

int PartAt(const std::string& shape, int parts, double x, double y) {
  const double dx = x - kCentre, dy = y - kCentre;
  const double r = std::hypot(dx, dy);
  const double a = ClockwiseAngle(dx, dy);
  // A circle has a border at the top; the other shapes the middle of a part
  // (a petal, the side of a polygon, a point of a star).
  const double width = 2 * kPi / parts;
  const double shifted = std::fmod(a + (shape == "CIR" ? 0 : width / 2), 2 * kPi);
  const int part = static_cast<int>(shifted / width) % parts;
  const double off = std::fabs(std::fmod(shifted, width) - width / 2);
  if (r > Reach(shape, parts, off)) return -1;
  return part;
}

void DrawFractionFigure(platform::FigureCanvas& canvas, const std::string& shape, int parts, int coloured) {
  canvas.Clear();
  canvas.SetSize(kFigureSize, kFigureSize);
  canvas.SetDrawWidth(1);
  std::vector<int> label(static_cast<size_t>(kFigureSize * kFigureSize));
  const auto at = [&](int x, int y) -> int& { return label[static_cast<size_t>(y * kFigureSize + x)]; };
  for (int y = 0; y < kFigureSize; ++y)
    for (int x = 0; x < kFigureSize; ++x) at(x, y) = PartAt(shape, parts, x + 0.5, y + 0.5);

  // A pixel within two pixels of another part (or of the outside) is border,
  // so that the lines stay visible when the picture is printed small.
  const auto border = [&](int x, int y) {
    const int own = at(x, y);
    if (own < 0) return false;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= kFigureSize || ny >= kFigureSize || at(nx, ny) != own) return true;
      }
    return false;
  };
  constexpr std::int32_t kWhite = platform::Rgb(255, 255, 255);
  for (int y = 0; y < kFigureSize; ++y) {
    // Runs of one colour along the row, drawn as lines.
    int runStart = 0;
    std::int32_t runColour = -1;
    for (int x = 0; x <= kFigureSize; ++x) {
      std::int32_t colour = kWhite;
      if (x < kFigureSize) {
        const int part = at(x, y);
        if (part >= 0) colour = border(x, y) ? 0 : part < coloured ? kPartColour : kWhite;
      }
      if (x == kFigureSize || colour != runColour) {
        if (runColour >= 0 && runColour != kWhite) {
          for (int px = runStart; px < x; ++px) canvas.PSet(px, y, runColour);
        }
        runStart = x;
        runColour = colour;
      }
    }
  }
}

std::string FractionFigureName(const std::string& shape, int coloured, int parts) {
  return "M_FRA_" + shape + "_" + std::to_string(coloured) + "_" + std::to_string(parts);
}

}  // namespace stock
