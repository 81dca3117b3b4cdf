/*
 * Drawing helpers for the stock figures on a FigureCanvas whose y axis grows downward, with angles
 * in radians counted counterclockwise as on paper. Prepare resets the canvas and sets the italic
 * serif font, black colour and line width of two before a figure is drawn. Direction and Along
 * convert between points and angles in that paper convention; every segment, dash and arc is built
 * from straight lines drawn by Segment. MarkAngle joins the pieces into an arc with its letter
 * placed on the bisector.
 */
#include "tools/draw-stock-pictures/drawing.h"

#include <algorithm>
#include <cmath>

namespace stock {

void Prepare(platform::FigureCanvas& c, int width, int height, double fontSize) {
  c.Clear();
  c.SetSize(width, height);
  c.SetFontName("DejaVu Serif");
  c.SetFontSize(fontSize);
  c.SetFontItalic(true);
  c.SetFontBold(false);
  c.SetForeColor(kBlack);
  c.SetDrawWidth(2);
}

// The y difference is reversed so that angles rise upward: from (0, 0) to (0, −10) gives atan2(10,
// 0) = π/2.
double Direction(Point a, Point b) { return std::atan2(a.y - b.y, b.x - a.x); }

Point Along(Point centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
}

void Segment(platform::FigureCanvas& c, Point a, Point b) { c.Line(a.x, a.y, b.x, b.y, kBlack); }

void DashedSegment(platform::FigureCanvas& c, Point a, Point b, double dash) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // The line is cut into pieces of about `dash` length and the even ones are drawn: length 50 with
  // dash 10 gives 5 pieces, drawing 0, 2 and 4. A segment shorter than a dash counts as one piece
  // and is drawn whole.
  const int pieces = std::max(1, static_cast<int>(length / dash));
  for (int i = 0; i < pieces; i += 2) {
    const double t0 = static_cast<double>(i) / pieces, t1 = std::min(1.0, static_cast<double>(i + 1) / pieces);
    Segment(c, {a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0}, {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1});
  }
}

void Polygon(platform::FigureCanvas& c, const std::vector<Point>& corners) {
  for (size_t i = 0; i < corners.size(); ++i) Segment(c, corners[i], corners[(i + 1) % corners.size()]);
}

void EllipseArc(platform::FigureCanvas& c, Point centre, double rx, double ry, double from, double to, bool dashed) {
  while (to < from) to += 2 * kPi;
  // About one step per three pixels of arc length, and never fewer than 8 steps.
  const int steps = std::max(8, static_cast<int>((to - from) * std::max(rx, ry) / 3));
  auto at = [&](double t) { return Point{centre.x + rx * std::cos(t), centre.y - ry * std::sin(t)}; };
  Point last = at(from);
  for (int i = 1; i <= steps; ++i) {
    const Point next = at(from + (to - from) * i / steps);
    // When dashed, steps go in groups of three: 1 and 2 are drawn, 3 to 5 skipped, 6 to 8 drawn,
    // and so on.
    if (!dashed || (i / 3) % 2 == 0) Segment(c, last, next);
    last = next;
  }
}

void Arc(platform::FigureCanvas& c, Point centre, double radius, double from, double to) {
  EllipseArc(c, centre, radius, radius, from, to);
}

void Letter(platform::FigureCanvas& c, const std::string& letter, Point at) {
  c.SetCurrentX(at.x - c.TextWidth(letter) / 2);
  c.SetCurrentY(at.y - c.TextHeight(letter) / 2);
  c.Print(letter);
}

void MarkAngle(platform::FigureCanvas& c, Point vertex, Point from, Point to, double radius, const std::string& letter,
               double letterRadius) {
  // The arc turns counterclockwise from the `from` ray to the `to` ray, so the order of the two
  // points chooses which of the two angles is marked.
  double a = Direction(vertex, from), b = Direction(vertex, to);
  while (b < a) b += 2 * kPi;
  Arc(c, vertex, radius, a, b);
  if (!letter.empty()) Letter(c, letter, Along(vertex, letterRadius, (a + b) / 2));
}

void RightAngleMark(platform::FigureCanvas& c, Point vertex, double u, double v, double size) {
  const Point p = Along(vertex, size, u), q = Along(vertex, size, v);
  // The fourth corner of the parallelogram on the vertex and the two points closes the square
  // mark.
  const Point corner = {p.x + q.x - vertex.x, p.y + q.y - vertex.y};
  Segment(c, p, corner);
  Segment(c, q, corner);
}

}  // namespace stock
