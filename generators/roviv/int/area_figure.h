// The figure of an area problem: a first curve in red, a second curve (a
// cubic; all zero stands for the x axis) in blue, and the region between them
// over an interval shaded, on grid, axes and tick numbers. One algorithm for
// five kinds of first curve, each with the guard that keeps it defined.
#pragma once

#include <string>

namespace intg {

struct AreaCurves {
  // Cubic: A3 x³ + A2 x² + A1 x + A0. The others from P(x) = P2 x² + P1 x + P0
  // and Q(x) = Q2 x² + Q1 x + Q0: P·√Q (where Q ≥ 0), P/Q (where |Q| > 0.001),
  // P·ln Q (where Q > 0.001), P·e^Q (where Q < 200).
  enum Kind { Cubic, Root, Rational, Log, Exp } First = Cubic;
  double A3 = 0, A2 = 0, A1 = 0, A0 = 0;
  double P2 = 0, P1 = 0, P0 = 0, Q2 = 0, Q1 = 0, Q0 = 0;
  // The second curve B3 x³ + B2 x² + B1 x + B0.
  double B3 = 0, B2 = 0, B1 = 0, B0 = 0;
};

AreaCurves CubicCurves(double a3, double a2, double a1, double a0, double b3 = 0, double b2 = 0, double b1 = 0,
                       double b0 = 0);
AreaCurves QuadraticPairCurves(AreaCurves::Kind kind, double p2, double p1, double p0, double q2, double q1, double q0,
                               double b3 = 0, double b2 = 0, double b1 = 0, double b0 = 0);

// The first curve at x, or nothing where its guard fails.
bool FirstCurveAt(const AreaCurves& c, double x, double& y);

// The plot's y range made whole and widened to multiples of its tick step,
// and the two tick steps.
struct AreaWindow {
  double YMin = 0, YMax = 0, XStep = 1, YStep = 1;
};
AreaWindow AreaFigureWindow(double xMin, double xMax, double yMin, double yMax);

// Draws the figure on the 800 x 640 canvas (the region from xFrom to xTo
// shaded), saves it and gives its picture markup, 68.8 x 55 mm. The caller
// keeps xMin < xMax and yMin < yMax.
std::string AreaFigure(const AreaCurves& curves, double xFrom, double xTo, double xMin, double xMax, double yMin,
                       double yMax);

}  // namespace intg
