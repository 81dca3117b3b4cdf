/*
 * Draws the dynamics and electrostatics pictures in canvas pixels with y growing downward,
 * building arcs, springs, ellipses and parabolas out of short straight chords. PhysicsFigureNames
 * lists the file names, and DrawPhysicsFigure sends each name to one figure function by exact,
 * case-sensitive comparison. Every figure function starts with Prepare, which clears and sizes the
 * canvas and sets the font and pen, and then combines the shared helpers: Hatched, Arc, Arrow,
 * Label, BlockOnSlope, Incline, Pulley and Block. Prepare does not set the fill style, so a figure
 * sets it itself before it calls Box or Circle.
 */
#include "tools/draw-stock-pictures/physics_figures.h"

#include <cmath>

namespace stock {

namespace {

// Used to turn degrees into radians (degrees * kPi / 180) and to make full turns.
constexpr double kPi = 3.14159265358979323846;
constexpr std::int32_t kBlack = platform::Rgb(0, 0, 0);
// Grey for helper lines: dashed axes, radii and the reference arm of an angle.
constexpr std::int32_t kGrey = platform::Rgb(150, 150, 150);

// A position in canvas pixels, with y growing downward.
struct Point {
  double x, y;
};

void Segment(platform::FigureCanvas& c, Point a, Point b, std::int32_t colour = kBlack) {
  c.Line(a.x, a.y, b.x, b.y, colour);
}

void Polygon(platform::FigureCanvas& c, const std::vector<Point>& corners) {
  // The modulo index joins the last corner back to the first. Only lines are drawn, so the fill
  // style has no effect here.
  for (size_t i = 0; i < corners.size(); ++i) Segment(c, corners[i], corners[(i + 1) % corners.size()]);
}

// A hatched fixed surface along a segment, the hatches on the side of `normal`.
void Hatched(platform::FigureCanvas& c, Point a, Point b, Point normal) {
  Segment(c, a, b);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // There is one hatch every 14 px of length. The 175-px ceiling in HangingSpring gives n = 12,
  // which makes 13 hatches with both ends included.
  const int n = static_cast<int>(length / 14);
  for (int i = 0; i <= n; ++i) {
    const Point p = {a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n};
    // Each hatch goes 10 px along the normal and 8 px back against the segment's direction, so the
    // hatches all lean toward a.
    Segment(c, p, {p.x + normal.x * 10 - (b.x - a.x) / length * 8, p.y + normal.y * 10 - (b.y - a.y) / length * 8});
  }
}

// An arc about the centre between two angles (radians, counter-clockwise, y down).
void Arc(platform::FigureCanvas& c, Point centre, double radius, double from, double to) {
  // The arc is always 24 chords, whatever its radius or span.
  const int steps = 24;
  // Subtracting the sine turns the counter-clockwise angle into y-down screen coordinates: 0
  // points right, π/2 points up and −π/2 points straight down.
  Point last = {centre.x + radius * std::cos(from), centre.y - radius * std::sin(from)};
  for (int i = 1; i <= steps; ++i) {
    const double a = from + (to - from) * i / steps;
    const Point next = {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
    Segment(c, last, next);
    last = next;
  }
}

void Arrow(platform::FigureCanvas& c, Point from, Point to) {
  Segment(c, from, to);
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  // The two head strokes run 14 px back from the tip, at ±0.45 rad on either side of the shaft.
  for (double side : {-0.45, 0.45})
    Segment(c, to, {to.x - 14 * std::cos(a + side), to.y - 14 * std::sin(a + side)});
}

void Label(platform::FigureCanvas& c, const std::string& text, Point at) {
  // Centres the text on the point, both across and up and down.
  c.SetCurrentX(at.x - c.TextWidth(text) / 2);
  c.SetCurrentY(at.y - c.TextHeight(text) / 2);
  c.Print(text);
}

// A block of width w and height h standing on a slope rising at `angle` from
// the point `foot` (its lower left corner on the slope).
std::vector<Point> BlockOnSlope(Point foot, double angle, double w, double h) {
  // u is the unit vector up the slope and n the unit normal pointing away from the surface; at
  // 27°, n ≈ (−0.45, −0.89). Callers rely on the corner order: index 1 is the up-slope corner on
  // the surface, and 0 and 2 are opposite corners.
  const Point u = {std::cos(angle), -std::sin(angle)}, n = {-std::sin(angle), -std::cos(angle)};
  return {foot, {foot.x + u.x * w, foot.y + u.y * w}, {foot.x + u.x * w + n.x * h, foot.y + u.y * w + n.y * h},
          {foot.x + n.x * h, foot.y + n.y * h}};
}

// A right-angled incline rising to the right at `degrees`, its angle marked.
void Incline(platform::FigureCanvas& c, Point bottom, double base, double degrees) {
  const double a = degrees * kPi / 180;
  // The upright side is base·tan(angle) high. SlidingBlock's 410-px base at 27° gives about 209
  // px, so its top lands near y = 5 on the 240-px canvas.
  const Point right = {bottom.x + base, bottom.y}, top = {right.x, bottom.y - base * std::tan(a)};
  Polygon(c, {bottom, right, top});
  // The ground runs 20 px past each end of the base, with its hatches pointing down.
  Hatched(c, {bottom.x - 20, bottom.y}, {right.x + 20, right.y}, {0, 1});
  Arc(c, bottom, 46, 0, a);
  // The θ label sits on the bisector at radius 64, outside the 46-px arc.
  Label(c, "θ", {bottom.x + 64 * std::cos(a / 2), bottom.y - 64 * std::sin(a / 2)});
}

void Prepare(platform::FigureCanvas& c, int width, int height) {
  // The canvas is cleared before it is resized. The font, colour and pen width are reset here for
  // each figure.
  c.Clear();
  c.SetSize(width, height);
  c.SetFontName("DejaVu Serif");
  c.SetFontSize(16);
  c.SetFontItalic(true);
  c.SetFontBold(false);
  c.SetForeColor(kBlack);
  c.SetDrawWidth(2);
}

void HangingSpring(platform::FigureCanvas& c) {
  Prepare(c, 235, 280);  // 23.52 x 28 mm
  // A normal of (0, −1) puts the hatches above the ceiling line.
  Hatched(c, {30, 22}, {205, 22}, {0, -1});
  const double x = 117;
  Segment(c, {x, 22}, {x, 50});
  const int coils = 9;
  Point last = {x, 50};
  for (int i = 0; i < coils * 2; ++i) {
    // The 18 strokes swing 24 px to either side of the axis and step down 150/18 ≈ 8.3 px each,
    // from y ≈ 54.2 to 195.8. The half-step offset puts the first turn just below the hook at 50.
    const Point next = {x + (i % 2 == 0 ? 24 : -24), 50 + (i + 0.5) * 150.0 / (coils * 2)};
    Segment(c, last, next);
    last = next;
  }
  // The last stroke goes back to the axis at 200, and a short stem leads to the 72 × 52 box whose
  // top is at 210.
  Segment(c, last, {x, 200});
  Segment(c, {x, 200}, {x, 210});
  c.SetFillStyle(platform::FillStyle::Transparent);
  c.Box(x - 36, 210, x + 36, 262, kBlack);
  Label(c, "m", {x, 236});
}

void ConicalPendulum(platform::FigureCanvas& c) {
  Prepare(c, 275, 280);  // 27.52 x 28 mm
  const Point fixed = {137, 26}, centre = {137, 220};
  Hatched(c, {77, 26}, {197, 26}, {0, -1});
  // The dashed vertical axis and the dashed circle the bob runs on (an ellipse in perspective).
  for (double y = fixed.y; y < centre.y; y += 16) Segment(c, {fixed.x, y}, {fixed.x, std::min(y + 8, centre.y)}, kGrey);
  // Only the even chords of the 48 are drawn, which gives the circle 24 dashes.
  const double rx = 100, ry = 26;
  for (int i = 0; i < 48; i += 2) {
    const double a = 2 * kPi * i / 48, b = 2 * kPi * (i + 1) / 48;
    Segment(c, {centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)},
            {centre.x + rx * std::cos(b), centre.y + ry * std::sin(b)});
  }
  // The bob sits at the ellipse's right end (angle 0), so the thread, the grey radius and the
  // dashed axis form the triangle that the L and r labels name.
  const Point bob = {centre.x + rx, centre.y};
  Segment(c, fixed, bob);
  Segment(c, centre, bob, kGrey);
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kBlack);
  c.Circle(bob.x, bob.y, 11, kBlack);
  Label(c, "r", {centre.x + rx / 2, centre.y + 14});
  Label(c, "L", {(fixed.x + bob.x) / 2 + 16, (fixed.y + bob.y) / 2 - 8});
}

void SlidingBlock(platform::FigureCanvas& c) {
  Prepare(c, 497, 240);  // 49.74 x 24 mm
  const double degrees = 27, a = degrees * kPi / 180;
  const Point bottom = {40, 214};
  Incline(c, bottom, 410, degrees);
  const double along = 300;
  // The block's foot is 300 px up the slope from the bottom corner.
  const Point foot = {bottom.x + along * std::cos(a), bottom.y - along * std::sin(a)};
  c.SetFillStyle(platform::FillStyle::Transparent);
  Polygon(c, BlockOnSlope(foot, a, 64, 40));
  // Sliding down: an arrow down the slope above the block.
  const Point n = {-std::sin(a), -std::cos(a)};
  // The arrow starts 56 px off the slope, above the block, nudged 14 px left and 7 px down. Its
  // 90-px shaft points along (−cos a, +sin a), which is down the slope.
  const Point start = {foot.x - 14 + n.x * 56, foot.y + 7 + n.y * 56};
  Arrow(c, start, {start.x - 90 * std::cos(a), start.y + 90 * std::sin(a)});
}

void PushedBlock(platform::FigureCanvas& c, bool banked) {
  Prepare(c, 456, 220);  // 45.6 x 22 mm
  if (!banked) {
    const double degrees = 25, a = degrees * kPi / 180;
    const Point bottom = {30, 198};
    Incline(c, bottom, 390, degrees);
    const double along = 120;
    const Point foot = {bottom.x + along * std::cos(a), bottom.y - along * std::sin(a)};
    Polygon(c, BlockOnSlope(foot, a, 64, 40));
    // Pushed up the slope: an arrow along it, ahead of the block.
    const Point n = {-std::sin(a), -std::cos(a)};
    // The arrow starts 70 px up the slope from the foot, 6 px past the 64-px block, and 20 px off
    // the surface. F is written 60 px along the shaft and 22 px further out.
    const Point start = {foot.x + 70 * std::cos(a) + n.x * 20, foot.y - 70 * std::sin(a) + n.y * 20};
    Arrow(c, start, {start.x + 100 * std::cos(a), start.y - 100 * std::sin(a)});
    Label(c, "F", {start.x + 60 * std::cos(a) + n.x * 22, start.y - 60 * std::sin(a) + n.y * 22});
    // Returning here means the road drawing below runs only when banked is true.
    return;
  }
  // A car seen from behind on a road banked at the angle, the curve's centre to the left.
  const double degrees = 16, a = degrees * kPi / 180;
  // The high end is 376 px to the right and 376·tan 16° ≈ 108 px up, at y ≈ 82.
  const Point low = {40, 190}, high = {416, 190 - 376 * std::tan(a)};
  Segment(c, low, high);
  Hatched(c, {20, 205}, {436, 205}, {0, 1});
  Segment(c, low, {low.x, 205});
  // Both ends of the road drop to the hatched ground at y = 205.
  Segment(c, high, {high.x, 205});
  // This is the grey horizontal arm of the angle. The arc has radius 96 and the θ label sits at
  // radius 118.
  Segment(c, low, {low.x + 130, low.y}, kGrey);
  Arc(c, low, 96, 0, a);
  Label(c, "θ", {low.x + 118 * std::cos(a / 2), low.y - 118 * std::sin(a / 2)});
  // The car: a body and a cabin, tilted with the road, and two wheels.
  const Point u = {std::cos(a), -std::sin(a)}, n = {-std::sin(a), -std::cos(a)};
  // at(along, up) maps road coordinates, measured along the road from low and perpendicular to it,
  // onto the canvas, so the car tilts with the road.
  const auto at = [&](double along, double up) {
    return Point{low.x + u.x * along + n.x * up, low.y + u.y * along + n.y * up};
  };
  // The body is 120 px long and 36 px high and starts 14 px above the road. The cabin above it
  // narrows from 84 px to 60 px.
  Polygon(c, {at(180, 14), at(300, 14), at(300, 50), at(180, 50)});
  Polygon(c, {at(198, 50), at(282, 50), at(270, 80), at(210, 80)});
  for (double w : {196.0, 284.0}) {
    // The wheel centres are 7 px off the road, and each wheel has radius 8.
    const Point p = at(w, 7);
    c.SetFillStyle(platform::FillStyle::Solid);
    c.SetFillColor(kBlack);
    c.Circle(p.x, p.y, 8, kBlack);
  }
}

// A pulley: a wheel on its axle.
void Pulley(platform::FigureCanvas& c, Point centre, double radius) {
  c.SetFillStyle(platform::FillStyle::Transparent);
  c.Circle(centre.x, centre.y, radius, kBlack);
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kBlack);
  c.Circle(centre.x, centre.y, 3, kBlack);
  // Leaves the fill transparent, so boxes and circles the caller draws afterwards come out as
  // outlines.
  c.SetFillStyle(platform::FillStyle::Transparent);
}

// A block with its mass label, centred at the point.
void Block(platform::FigureCanvas& c, Point centre, double w, double h, const std::string& label) {
  c.SetFillStyle(platform::FillStyle::Transparent);
  // An outlined w × h box centred on the point; the label is centred the same way.
  c.Box(centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2, kBlack);
  Label(c, label, centre);
}

void Atwood(platform::FigureCanvas& c) {
  Prepare(c, 193, 280);  // 19.25 x 28 mm
  Hatched(c, {46, 18}, {146, 18}, {0, -1});
  const Point axle = {96, 64};
  Segment(c, {96, 18}, axle);
  Pulley(c, axle, 34);
  Segment(c, {62, 64}, {62, 190});
  // The cords hang at x = 96 ∓ 34, tangent to the wheel's two sides. m1's top, at 214 − 48/2 =
  // 190, meets the end of the first cord, and m2's top, at 166 − 52/2 = 140, meets the second.
  Segment(c, {130, 64}, {130, 140});
  Block(c, {62, 214}, 50, 48, "m1");
  Block(c, {130, 166}, 50, 52, "m2");
}

// A pulley at the table's right edge and the hanging block under it.
void TableEdgePulley(platform::FigureCanvas& c, Point edge, double hangTo, const std::string& label) {
  // The axle is 16 px right of and 16 px above the table corner, with an 8-px bracket between
  // them. The 16-px wheel's top is therefore at edge.y − 32 and its right side at edge.x + 32.
  const Point axle = {edge.x + 16, edge.y - 16};
  Segment(c, {edge.x, edge.y}, {edge.x + 8, edge.y - 8});
  Pulley(c, axle, 16);
  // The cord ends at hangTo − 22, which is the top of the 44-px block centred at hangTo.
  Segment(c, {axle.x + 16, axle.y}, {axle.x + 16, hangTo - 22});
  Block(c, {axle.x + 16, hangTo}, 40, 44, label);
}

void TableTwoBlocks(platform::FigureCanvas& c) {
  Prepare(c, 335, 220);  // 33.46 x 22 mm
  const double top = 90;
  Segment(c, {20, top}, {250, top});
  Segment(c, {40, top}, {40, 212});
  Segment(c, {230, top}, {230, 212});
  // The block's centre is 26 px above the table and it is 52 px high, so it rests on the table
  // top.
  Block(c, {120, top - 26}, 70, 52, "m1");
  // y = 58 is the top of the wheel (axle at 74, radius 16), and the cord ends at the wheel's top
  // point, x = 266.
  Segment(c, {155, top - 32}, {266, top - 32});
  TableEdgePulley(c, {250, top}, 170, "m2");
}

void InclineTwoBlocks(platform::FigureCanvas& c) {
  Prepare(c, 456, 220);  // 45.6 x 22 mm
  const double degrees = 26, a = degrees * kPi / 180;
  // The top is at 206 − 280·tan 26° ≈ 69.
  const Point bottom = {20, 206}, right = {300, 206}, top = {300, 206 - 280 * std::tan(a)};
  Polygon(c, {bottom, right, top});
  Hatched(c, {10, 206}, {446, 206}, {0, 1});
  Arc(c, bottom, 46, 0, a);
  Label(c, "θ", {bottom.x + 64 * std::cos(a / 2), bottom.y - 64 * std::sin(a / 2)});
  const double along = 150;
  const Point foot = {bottom.x + along * std::cos(a), bottom.y - along * std::sin(a)};
  const auto block = BlockOnSlope(foot, a, 60, 38);
  Polygon(c, block);
  // The midpoint of the diagonal from corner 0 to corner 2 is the block's centre.
  Label(c, "m1", {(block[0].x + block[2].x) / 2, (block[0].y + block[2].y) / 2});
  // The cord from the block's upper side along the slope to the pulley at the top.
  const double radius = 16;
  const Point n = {-std::sin(a), -std::cos(a)};
  // The cord leaves from the middle of the block's up-slope face: corner 1 plus half of the 38-px
  // height along n.
  const Point from = {block[1].x + n.x * 19, block[1].y + n.y * 19};
  const Point axle = {top.x + 8, top.y - 20};
  // axle + n·radius is where a line parallel to the slope touches the wheel, so the cord meets the
  // wheel tangentially.
  Segment(c, from, {axle.x + n.x * radius, axle.y + n.y * radius});
  Segment(c, top, axle);
  Pulley(c, axle, radius);
  // The cord runs down the wheel's right side to y = 128, the top of the 44-px block centred at
  // 150.
  Segment(c, {axle.x + radius, axle.y}, {axle.x + radius, 128});
  Block(c, {axle.x + radius, 150}, 44, 44, "m2");
}

void TableThreeBlocks(platform::FigureCanvas& c) {
  Prepare(c, 429, 220);  // 42.93 x 22 mm
  const double top = 80, left = 110, right = 320;
  Segment(c, {left, top}, {right, top});
  Segment(c, {left + 20, top}, {left + 20, 212});
  Segment(c, {right - 20, top}, {right - 20, 212});
  Block(c, {215, top - 24}, 70, 48, "m2");
  Segment(c, {left - 16, top - 32}, {180, top - 32});
  // m2 spans x = 180..250. The two cords at y = 48 leave its sides and run to the tops of the
  // wheels at x = 94 and x = 336.
  Segment(c, {250, top - 32}, {right + 16, top - 32});
  // The left pulley and hanging block (mirror of the right one).
  const Point axleL = {left - 16, top - 16};
  Segment(c, {left, top}, {left - 8, top - 8});
  Pulley(c, axleL, 16);
  Segment(c, {axleL.x - 16, axleL.y}, {axleL.x - 16, 118});
  // The cord ends at 118, which is 140 − 22, the top of the 44-px block.
  Block(c, {axleL.x - 16, 140}, 40, 44, "m1");
  TableEdgePulley(c, {right, top}, 170, "m3");
}

// A charged sphere (a small circle with its sign) at the end of a thread.
void Sphere(platform::FigureCanvas& c, Point at, const std::string& sign) {
  c.SetFillStyle(platform::FillStyle::Transparent);
  c.Circle(at.x, at.y, 14, kBlack);
  Label(c, sign, at);
}

void TwoSpheres(platform::FigureCanvas& c) {
  Prepare(c, 180, 200);  // 17.95 x 20 mm
  const Point top = {90, 20};
  Hatched(c, {40, 20}, {140, 20}, {0, -1});
  const double half = 26 * kPi / 180, length = 150;
  const Point left = {top.x - length * std::sin(half), top.y + length * std::cos(half)};
  // Each thread is 150 px long and 26° off the vertical, which puts the left sphere at about (24,
  // 155).
  const Point right = {top.x + length * std::sin(half), top.y + length * std::cos(half)};
  Segment(c, top, left);
  Segment(c, top, right);
  // The dashed vertical is made of 7-px dashes with 7-px gaps.
  for (double y = top.y; y < top.y + 140; y += 14) Segment(c, {top.x, y}, {top.x, y + 7}, kGrey);
  // The arc spans from 26° either side of straight down, the 52° between the two threads.
  Arc(c, top, 40, -kPi / 2 - half, -kPi / 2 + half);
  Sphere(c, left, "+");
  Sphere(c, right, "+");
}

void SphereInField(platform::FigureCanvas& c) {
  Prepare(c, 200, 181);  // 20 x 18.1 mm
  const Point top = {70, 16};
  Hatched(c, {30, 16}, {110, 16}, {0, -1});
  const double angle = 28 * kPi / 180, length = 130;
  const Point bob = {top.x + length * std::sin(angle), top.y + length * std::cos(angle)};
  for (double y = top.y; y < top.y + 130; y += 14) Segment(c, {top.x, y}, {top.x, y + 7}, kGrey);
  Segment(c, top, bob);
  // The arc runs from the vertical to the thread, which hangs 28° to the right.
  Arc(c, top, 40, -kPi / 2, -kPi / 2 + angle);
  Sphere(c, bob, "+");
  // The field: horizontal arrows to the right.
  for (double y : {60.0, 100.0, 160.0}) Arrow(c, {120, y}, {190, y});
  Label(c, "E", {160, 48});
}

void Deflection(platform::FigureCanvas& c, bool positive) {
  Prepare(c, 300, 151);  // 30 x 15.075 mm
  // The upper plate positive, the lower negative; a positive particle bends down, a negative one up.
  c.SetFillStyle(platform::FillStyle::Transparent);
  c.Box(80, 14, 280, 24, kBlack);
  // Each plate is a 200 × 10 box: the upper one covers y = 14..24 and the lower one y = 126..136.
  c.Box(80, 126, 280, 136, kBlack);
  for (double x = 100; x < 280; x += 36) {
    Label(c, "+", {x, 8});
    Label(c, "-", {x, 144});
  }
  const double y0 = 75;
  // The incoming path runs at y = 75, midway between the plates. Its first 40 px carry the arrow,
  // and the dot drawn last marks its start at x = 10.
  Segment(c, {10, y0}, {80, y0});
  Arrow(c, {10, y0}, {50, y0});
  Point last = {80, y0};
  for (int i = 1; i <= 20; ++i) {
    // Past the plates' left edge the path follows dy = 40·(i/20)² in 20 chords over 190 px. It
    // ends 40 px off the axis at x = 270, at y = 115 or 35, still between the plates' inner faces
    // at 24 and 126.
    const double x = 80 + 190.0 * i / 20, dy = 40 * std::pow(i / 20.0, 2);
    const Point next = {x, positive ? y0 + dy : y0 - dy};
    Segment(c, last, next);
    last = next;
  }
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kBlack);
  c.Circle(10, y0, 5, kBlack);
}

}  // namespace

const std::vector<std::string>& PhysicsFigureNames() {
  // The 13 names are built once. The program's main loop draws and saves them in this order.
  static const std::vector<std::string> kNames = {"F_DIN_HOOKE.GIF", "F_DIN_PENCON.GIF", "f_din_pis.GIF",
                                                  "f_din_pii.GIF", "f_din_peral.GIF", "F_DIN_ATWOOD.GIF",
                                                  "F_DIN_ME2M.GIF", "F_DIN_pis2M.GIF", "F_DIN_ME3M.GIF",
                                                  "F_2car_rep_inc.gif", "F_car_inc.gif", "F_DESV_p.GIF", "F_DESV_n.GIF"};
  return kNames;
}

void DrawPhysicsFigure(platform::FigureCanvas& c, const std::string& name) {
  // A name matching none of these comparisons draws the banked-road car. "f_din_peral.GIF" from
  // the list has no branch of its own and lands there too.
  if (name == "F_DIN_HOOKE.GIF") HangingSpring(c);
  else if (name == "F_DIN_PENCON.GIF") ConicalPendulum(c);
  else if (name == "f_din_pis.GIF") SlidingBlock(c);
  else if (name == "f_din_pii.GIF") PushedBlock(c, false);
  else if (name == "F_DIN_ATWOOD.GIF") Atwood(c);
  else if (name == "F_DIN_ME2M.GIF") TableTwoBlocks(c);
  else if (name == "F_DIN_pis2M.GIF") InclineTwoBlocks(c);
  else if (name == "F_DIN_ME3M.GIF") TableThreeBlocks(c);
  else if (name == "F_2car_rep_inc.gif") TwoSpheres(c);
  else if (name == "F_car_inc.gif") SphereInField(c);
  else if (name == "F_DESV_p.GIF") Deflection(c, true);
  else if (name == "F_DESV_n.GIF") Deflection(c, false);
  else PushedBlock(c, true);
}

}  // namespace stock
