// Drawing helpers the stock pictures share: points, segments (solid or
// dashed), arcs, ellipses, angle and right-angle marks, letters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr std::int32_t kBlack = platform::Rgb(0, 0, 0);

struct Point {
  double x, y;
};

// A fresh white canvas of the size, black pen of two pixels, italic serif letters.
void Prepare(platform::FigureCanvas& c, int width, int height, double fontSize = 18);

// The direction from a to b in radians, counter-clockwise from the right
// (the picture's y grows downwards).
double Direction(Point a, Point b);
Point Along(Point centre, double radius, double angle);

void Segment(platform::FigureCanvas& c, Point a, Point b);
void DashedSegment(platform::FigureCanvas& c, Point a, Point b, double dash = 8);
void Polygon(platform::FigureCanvas& c, const std::vector<Point>& corners);
// An arc about the centre from angle `from` counter-clockwise to angle `to`.
void Arc(platform::FigureCanvas& c, Point centre, double radius, double from, double to);
// Half axes rx, ry; from `from` to `to` radians (counter-clockwise), dashed or not.
void EllipseArc(platform::FigureCanvas& c, Point centre, double rx, double ry, double from, double to,
                bool dashed = false);
// The text centred at a point.
void Letter(platform::FigureCanvas& c, const std::string& letter, Point at);
// An angle at the vertex from the ray towards `from` counter-clockwise to the
// ray towards `to`: its arc, and its letter on the bisector beyond the arc.
void MarkAngle(platform::FigureCanvas& c, Point vertex, Point from, Point to, double radius, const std::string& letter,
               double letterRadius);
// The small square of a right angle between the rays along u and v (radians).
void RightAngleMark(platform::FigureCanvas& c, Point vertex, double u, double v, double size);

}  // namespace stock
