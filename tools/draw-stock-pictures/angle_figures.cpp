#include "tools/draw-stock-pictures/angle_figures.h"

#include <cmath>

#include "tools/draw-stock-pictures/drawing.h"

namespace stock {

namespace {

// Three adjacent angles A, B, C at o, from the ray to the right round to
// `span` degrees, cut by rays at `first` and `second` degrees; each arc of its
// radius with its letter beyond it.
void AdjacentAngles(platform::FigureCanvas& c, Point o, double span, double first, double second, double length,
                    const std::vector<double>& radii) {
  const Point start = Along(o, length, 0), end = Along(o, length, span * kPi / 180);
  const Point r1 = Along(o, length, first * kPi / 180), r2 = Along(o, length, second * kPi / 180);
  // On a straight line the ray back to the left runs across the whole picture.
  Segment(c, span == 180 ? Point{o.x - 180, o.y} : o, span == 180 ? Point{o.x + 180, o.y} : start);
  if (span != 180) Segment(c, o, end);
  Segment(c, o, r1);
  Segment(c, o, r2);
  MarkAngle(c, o, start, r1, radii[0], "A", radii[0] + 24);
  MarkAngle(c, o, r1, r2, radii[1], "B", radii[1] + 24);
  MarkAngle(c, o, r2, end, radii[2], "C", radii[2] + 24);
}

}  // namespace

const std::vector<std::string>& AngleFigureNames() {
  static const std::vector<std::string> kNames = {"m_ang_abc180", "m_ang_abc90", "m_trian_recsl", "m_trian_sl",
                                                  "m_pllg_sl"};
  return kNames;
}

void DrawAngleFigure(platform::FigureCanvas& c, const std::string& name) {
  if (name == "m_ang_abc180") {
    // 46 x 23.46 mm: three rays from a point of a straight line.
    Prepare(c, 392, 200);
    AdjacentAngles(c, {196, 178}, 180, 35, 105, 165, {62, 40, 52});
  } else if (name == "m_ang_abc90") {
    // 23 x 21.275 mm: a right angle cut by two rays.
    Prepare(c, 216, 200);
    AdjacentAngles(c, {26, 182}, 90, 28, 62, 172, {96, 66, 96});
    RightAngleMark(c, {26, 182}, 0, kPi / 2, 14);
  } else if (name == "m_trian_recsl") {
    // A right triangle, the right angle bottom left.
    Prepare(c, 392, 200);
    const Point p = {40, 182}, q = {352, 182}, r = {40, 18};
    Polygon(c, {p, q, r});
    RightAngleMark(c, p, 0, kPi / 2, 16);
    MarkAngle(c, q, r, p, 44, "A", 70);
    MarkAngle(c, r, p, q, 34, "B", 58);
  } else if (name == "m_trian_sl") {
    // A triangle with its angles A (bottom left), B (top) and C (bottom right).
    Prepare(c, 392, 200);
    const Point p = {30, 182}, q = {362, 182}, r = {140, 20};
    Polygon(c, {p, q, r});
    MarkAngle(c, p, q, r, 36, "A", 58);
    MarkAngle(c, r, p, q, 30, "B", 52);
    MarkAngle(c, q, r, p, 44, "C", 68);
  } else {
    // A parallelogram with the consecutive angles A and B along its base.
    Prepare(c, 392, 200);
    const Point p = {30, 176}, q = {290, 176}, r = {362, 24}, s = {102, 24};
    Polygon(c, {p, q, r, s});
    MarkAngle(c, p, q, s, 34, "A", 56);
    MarkAngle(c, q, r, p, 30, "B", 52);
  }
}

}  // namespace stock
