/*
 * Draws the eight earlier gravitation and spring pictures. Each picture routine first calls Start,
 * which clears the canvas to a size given in millimetres at ten pixels each, then places shapes at
 * fixed pixel coordinates with the shared drawing helpers. Disc and the satellite body switch the
 * fill to solid and back to transparent, so later outlines stay unfilled. DrawEarlierPhysicsFigure
 * picks the routine by file name, and any name it does not match draws the arriving crate.
 */
#include "tools/draw-stock-pictures/earlier_physics_figures.h"

#include <cmath>

#include "tools/draw-stock-pictures/drawing.h"

namespace stock {

namespace {

constexpr std::int32_t kGrey = platform::Rgb(110, 110, 110);

// A canvas for a box of w x h mm at ten pixels a millimetre.
void Start(platform::FigureCanvas& c, double w, double h) { Prepare(c, std::lround(w * 10), std::lround(h * 10), 14); }

// Filled with the given colour and outlined in black. Resetting the fill afterwards keeps later
// circles and boxes hollow.
void Disc(platform::FigureCanvas& c, Point centre, double radius, std::int32_t fill) {
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(fill);
  c.Circle(centre.x, centre.y, radius, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
}

// Two bodies on a dashed line and the point P between them, nearer the small one.
void TwoBodies(platform::FigureCanvas& c, const std::string& big, const std::string& small) {
  // 48 x 15.36 mm gives 480 x 154 pixels, since 153.6 rounds up.
  Start(c, 48, 15.36);
  const Point a = {60, 77}, b = {420, 77}, p = {330, 77};
  // The dashes start 46 px right of the big disc's centre (radius 44) and stop 18 px before the
  // small one (radius 16), so they never cross the discs.
  DashedSegment(c, {a.x + 46, a.y}, {b.x - 18, b.y});
  Disc(c, a, 44, platform::Rgb(170, 200, 235));
  Disc(c, b, 16, platform::Rgb(215, 215, 215));
  Disc(c, p, 4, kBlack);
  Letter(c, "P", {p.x, p.y - 22});
  // 77 + 62 = 139 is not over 150, so the label sits at y = 139.
  Letter(c, big, {a.x, a.y + 62 > 150 ? 140 : a.y + 62});
  Letter(c, small, {b.x, b.y + 34});
}

// Axes through O, the two masses and the point C: on the axes ("trans") or
// both on one line above the x axis ("cis").
void MassesAndPoint(platform::FigureCanvas& c, bool onAxes) {
  // 500 x 241 pixels.
  Start(c, 50, 24.125);
  const Point o = {60, 200};
  const double right = 330, top = 70;
  Segment(c, {20, o.y}, {480, o.y});
  Segment(c, {o.x, 236}, {o.x, 12});
  // Two short strokes at each axis end form the arrowheads.
  Segment(c, {480, o.y}, {468, o.y - 6});
  Segment(c, {480, o.y}, {468, o.y + 6});
  Segment(c, {o.x, 12}, {o.x - 6, 24});
  Segment(c, {o.x, 12}, {o.x + 6, 24});
  Letter(c, "x", {470, o.y + 20});
  Letter(c, "y", {o.x + 18, 16});
  Letter(c, "O", {o.x - 16, o.y + 18});
  // With onAxes ("trans"), A is on the x axis at (330, 200), B is on the y axis at (60, 70) and C
  // is at the corner (330, 70). Otherwise A is at (60, 70), B is at (330, 70) and C is on the x
  // axis at (330, 200).
  const Point a = onAxes ? Point{right, o.y} : Point{o.x, top};
  const Point b = onAxes ? Point{o.x, top} : Point{right, top};
  const Point pc = onAxes ? Point{right, top} : Point{right, o.y};
  // These dashes are drawn in both layouts, so they join the same three points either way.
  DashedSegment(c, {right, top}, {right, o.y});
  DashedSegment(c, {o.x, top}, {right, top});
  Disc(c, a, 11, platform::Rgb(90, 90, 90));
  Disc(c, b, 11, platform::Rgb(90, 90, 90));
  Disc(c, pc, 4, kBlack);
  Letter(c, "A", {a.x + (onAxes ? 0 : -26), a.y + (onAxes ? 24 : -20)});
  Letter(c, "B", {b.x + (onAxes ? -26 : 0), b.y + (onAxes ? 0 : -24)});
  Letter(c, "C", {pc.x + 22, pc.y + (onAxes ? -16 : 20)});
}

void SatelliteOrbit(platform::FigureCanvas& c) {
  Start(c, 20, 20);
  const Point centre = {100, 100};
  Arc(c, centre, 82, 0, 2 * kPi);
  Disc(c, centre, 34, platform::Rgb(170, 200, 235));
  const Point s = Along(centre, 82, kPi / 4);
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kGrey);
  // A 16 x 12 body, with two panel strokes drawn after it.
  c.Box(s.x - 8, s.y - 6, s.x + 8, s.y + 6, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
  Segment(c, {s.x - 20, s.y - 2}, {s.x - 8, s.y});
  Segment(c, {s.x + 8, s.y}, {s.x + 20, s.y + 2});
  DashedSegment(c, centre, s, 6);
  Letter(c, "r", {centre.x + 14, centre.y - 62});
}

// A zigzag spring from a to b with n turns and half-width w.
void Spring(platform::FigureCanvas& c, Point a, Point b, int n, double w) {
  // a and b must differ, because the length divides both unit vectors.
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const Point u = {(b.x - a.x) / length, (b.y - a.y) / length}, v = {-u.y, u.x};
  // A straight lead of 8% at each end, with the zigzag in between. For the launcher's 70 px spring
  // with n = 6, the lead is 5.6 and the step is (70 - 11.2) / 12 = 4.9.
  const double lead = length * 0.08;
  Point last = {a.x + u.x * lead, a.y + u.y * lead};
  Segment(c, a, last);
  const double step = (length - 2 * lead) / (2 * n);
  for (int i = 0; i < 2 * n; ++i) {
    // Each vertex sits in the middle of its step, alternating +w and -w across the axis.
    const double along = lead + step * (i + 0.5), side = i % 2 == 0 ? w : -w;
    const Point next = {a.x + u.x * along + v.x * side, a.y + u.y * along + v.y * side};
    Segment(c, last, next);
    last = next;
  }
  const Point end = {b.x - u.x * lead, b.y - u.y * lead};
  Segment(c, last, end);
  Segment(c, end, b);
}

// Ground along y from x1 to x2, hatched below.
void Ground(platform::FigureCanvas& c, double x1, double x2, double y) {
  Segment(c, {x1, y}, {x2, y});
  // A 10 px diagonal down and to the left every 16 px, starting 10 px in.
  for (double x = x1 + 10; x <= x2; x += 16) Segment(c, {x, y}, {x - 10, y + 10});
}

// A wall at x from y1 to y2, hatched on its left.
void Wall(platform::FigureCanvas& c, double x, double y1, double y2) {
  Segment(c, {x, y1}, {x, y2});
  // The same hatch stepped down the wall; each stroke runs down and to the left.
  for (double y = y1 + 10; y <= y2; y += 16) Segment(c, {x, y}, {x - 10, y + 10});
}

void Arrow(platform::FigureCanvas& c, Point from, Point to) {
  Segment(c, from, to);
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  // Two 12 px strokes, turned ±0.45 rad off the reversed direction, form the head.
  for (double side : {-0.45, 0.45}) Segment(c, to, {to.x - 12 * std::cos(a + side), to.y - 12 * std::sin(a + side)});
}

void LaunchingSpring(platform::FigureCanvas& c) {
  // 250 x 213 pixels, since 212.5 rounds up.
  Start(c, 25, 21.25);
  Ground(c, 30, 220, 190);
  Spring(c, {125, 190}, {125, 120}, 6, 22);
  Segment(c, {95, 120}, {155, 120});
  // The disc's bottom at y = 119 rests on the plate at 120.
  Disc(c, {125, 104}, 15, kGrey);
  Arrow(c, {170, 110}, {170, 30});
}

void SpringOnTable(platform::FigureCanvas& c, bool crateArriving) {
  Start(c, 40, 14.4);
  Wall(c, 40, 20, 124);
  Ground(c, 40, 380, 124);
  if (crateArriving) {
    // The spring ends in a plate at x = 190 and the crate stands apart at 260, with the arrow
    // showing it moving left.
    Spring(c, {40, 92}, {190, 92}, 7, 16);
    Segment(c, {190, 74}, {190, 110});
    c.Box(260, 64, 330, 124, kBlack);
    Letter(c, "m", {295, 94});
    Arrow(c, {300, 44}, {240, 44});
  } else {
    // The longer spring reaches the box's left side at x = 230.
    Spring(c, {40, 92}, {230, 92}, 8, 16);
    c.Box(230, 64, 300, 124, kBlack);
    Letter(c, "m", {265, 94});
  }
}

}  // namespace

const std::vector<std::string>& EarlierPhysicsFigureNames() {
  static const std::vector<std::string> kNames = {"F_tie-lun.gif",    "F_pla1-sat1.gif",  "F_m1m2trans.GIF",
                                                  "F_m1m2cis.GIF",    "F_tie-sat.gif",    "F_TPE_RES_MU.GIF",
                                                  "F_TPE_RES_HL.GIF", "F_TPE_RES_HFSR.GIF"};
  return kNames;
}

void DrawEarlierPhysicsFigure(platform::FigureCanvas& c, const std::string& name) {
  // Any unmatched name falls through to the last branch, the arriving crate.
  if (name == "F_tie-lun.gif") TwoBodies(c, "Earth", "Moon");
  else if (name == "F_pla1-sat1.gif") TwoBodies(c, "planet", "satellite");
  else if (name == "F_m1m2trans.GIF") MassesAndPoint(c, true);
  else if (name == "F_m1m2cis.GIF") MassesAndPoint(c, false);
  else if (name == "F_tie-sat.gif") SatelliteOrbit(c);
  else if (name == "F_TPE_RES_MU.GIF") LaunchingSpring(c);
  else if (name == "F_TPE_RES_HL.GIF") SpringOnTable(c, false);
  else SpringOnTable(c, true);
}

}  // namespace stock
