/*
 * Draws the stock geometry pictures, each a plane figure or a solid, in pixel coordinates with y
 * growing downward. A static table maps each file name to a drawing function, and a second table
 * gives each name its box in millimetres. DrawGeometryFigure turns the box into pixels at ten per
 * millimetre, prepares the canvas at that size and calls the drawer stored under the same name.
 * The two tables must hold exactly the same names, because a name with no drawer makes the lookup
 * with at throw std::out_of_range. Lettered figures use fixed coordinates and ignore the size
 * passed in, while unlettered ones place their points from the width and height.
 */
#include "tools/draw-stock-pictures/geometry_figures.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/draw-stock-pictures/drawing.h"

namespace stock {

namespace {

using Canvas = platform::FigureCanvas;

Point Mid(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
// t = 0 gives a and t = 1 gives b, so values between 0 and 1 land on the segment ab.
Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Lettered figures (w x h pixels).
void TriangleWithAltitude(Canvas& c, double, double) {
  // The fixed coordinates fit the 46 x 30.94 mm box, which is 460 x 309 pixels. D shares A's x of
  // 150 and lies on BC's line y = 262, so AD is the altitude from A.
  const Point B{40, 262}, C{420, 262}, A{150, 52}, D{150, 262};
  Polygon(c, {A, B, C});
  DashedSegment(c, A, D);
  RightAngleMark(c, D, 0, kPi / 2, 14);
  Letter(c, "A", {150, 28});
  Letter(c, "B", {22, 282});
  Letter(c, "C", {440, 282});
  Letter(c, "D", {150, 290});
}

void TwoRightTriangles(Canvas& c, double, double) {
  // B, D and C share y = 232 and A stands straight above B, so both triangles ABD and ABC have
  // their right angle at B.
  const Point B{50, 232}, D{180, 232}, C{335, 232}, A{50, 42};
  Segment(c, A, B);
  Segment(c, B, C);
  Segment(c, A, D);
  Segment(c, A, C);
  RightAngleMark(c, B, 0, kPi / 2, 14);
  Letter(c, "A", {50, 20});
  Letter(c, "B", {30, 250});
  Letter(c, "D", {180, 254});
  Letter(c, "C", {352, 250});
}

void Rhomboid(Canvas& c, double, double) {
  // DC spans 40..370 and AB spans 130..460, both 330 long and horizontal, so ABCD is a
  // parallelogram. foot lies on DC straight above A, so A-foot is its height.
  const Point D{40, 40}, C{370, 40}, A{130, 168}, B{460, 168}, foot{130, 40};
  Polygon(c, {A, B, C, D});
  Segment(c, A, C);
  Segment(c, B, D);
  DashedSegment(c, A, foot);
  RightAngleMark(c, foot, 0, -kPi / 2, 12);
  Letter(c, "D", {24, 24});
  Letter(c, "C", {388, 24});
  Letter(c, "A", {116, 188});
  Letter(c, "B", {476, 188});
}

void Rhombus(Canvas& c, double, double) {
  // Each side runs 170 across and 97 up or down, so all four are equal. The diagonals AC (x = 210)
  // and BD (y = 135) cross at right angles at (210, 135).
  const Point B{40, 135}, D{380, 135}, A{210, 38}, C{210, 232};
  Polygon(c, {A, B, C, D});
  Segment(c, B, D);
  Segment(c, A, C);
  Letter(c, "A", {210, 16});
  Letter(c, "B", {20, 135});
  Letter(c, "C", {210, 254});
  Letter(c, "D", {400, 135});
}

void RightTrapezoidLettered(Canvas& c, double, double) {
  // AD is the only slanted side: B stands straight above C, and AB and DC are both horizontal,
  // which puts right angles at C and B.
  const Point D{36, 184}, C{384, 184}, B{384, 40}, A{176, 40};
  Polygon(c, {A, B, C, D});
  RightAngleMark(c, C, kPi, kPi / 2, 14);
  RightAngleMark(c, B, kPi, -kPi / 2, 14);
  Letter(c, "A", {176, 20});
  Letter(c, "B", {402, 22});
  Letter(c, "C", {402, 200});
  Letter(c, "D", {20, 200});
}

void Parallels(Canvas& c, double, double) {
  const Point A{22, 198}, upper{300, 26}, lower{300, 198};
  // B and C sit at 45% and 92% of the way along the upper ray from A, and D and E at the same
  // fractions along the lower ray. Equal fractions make BD and CE parallel.
  const Point B = Lerp(A, upper, 0.45), C = Lerp(A, upper, 0.92), D = Lerp(A, lower, 0.45), E = Lerp(A, lower, 0.92);
  Segment(c, A, Lerp(A, upper, 1.0));
  Segment(c, A, lower);
  Segment(c, B, D);
  Segment(c, C, E);
  Letter(c, "A", {14, 214});
  Letter(c, "B", {B.x - 14, B.y - 16});
  Letter(c, "C", {C.x - 14, C.y - 16});
  Letter(c, "D", {D.x, 216});
  Letter(c, "E", {E.x, 216});
}

void SimilarTriangles(Canvas& c, double, double) {
  const Point A{24, 186}, B{210, 186}, C{80, 36};
  Polygon(c, {A, B, C});
  Letter(c, "A", {14, 204});
  Letter(c, "B", {222, 204});
  Letter(c, "C", {80, 16});
  const double k = 0.55;
  const Point o{262, 186};
  // DEF is ABC scaled by k = 0.55, with corner A moved to o. For example, E = (262 + 186 × 0.55,
  // 186) = (364.3, 186) and F = (262 + 56 × 0.55, 186 − 150 × 0.55) = (292.8, 103.5).
  const Point D = o, E{o.x + (B.x - A.x) * k, o.y}, F{o.x + (C.x - A.x) * k, o.y - (A.y - C.y) * k};
  Polygon(c, {D, E, F});
  Letter(c, "D", {D.x - 10, 204});
  Letter(c, "E", {E.x + 10, 204});
  Letter(c, "F", {F.x, F.y - 20});
}

// Unlettered plane figures.
void Square(Canvas& c, double w, double h) { Polygon(c, {{20, 20}, {w - 20, 20}, {w - 20, h - 20}, {20, h - 20}}); }

void Rectangle(Canvas& c, double w, double h) {
  // Inset 20 pixels at the sides and 30 at top and bottom; the dashed diagonal joins bottom-left a
  // to top-right e.
  const Point a{20, h - 30}, b{w - 20, h - 30}, d{20, 30}, e{w - 20, 30};
  Polygon(c, {a, b, e, d});
  DashedSegment(c, a, e);
}

void Parallelogram(Canvas& c, double w, double h) {
  // Both the bottom edge a-b and the top edge d-e span w − 100, the top shifted 60 pixels right.
  // foot is straight below d, so d-foot is the height.
  const Point a{20, h - 30}, b{w - 80, h - 30}, e{w - 20, 30}, d{80, 30}, foot{80, h - 30};
  Polygon(c, {a, b, e, d});
  DashedSegment(c, d, foot);
  RightAngleMark(c, foot, 0, kPi / 2, 12);
}

void ScaleneTriangle(Canvas& c, double w, double h) {
  // The apex stands at 36% of the width, off the base's midpoint, so the two slanted sides differ.
  // Its dashed drop to foot on the base is the altitude.
  const Point a{16, h - 24}, b{w - 16, h - 24}, top{w * 0.36, 24}, foot{w * 0.36, h - 24};
  Polygon(c, {a, b, top});
  DashedSegment(c, top, foot);
  RightAngleMark(c, foot, 0, kPi / 2, 12);
}

void Trapezoid(Canvas& c, double w, double h) {
  // The bottom spans 16..w−16 and the top 70..w−60, both horizontal. foot lies straight below d,
  // so d-foot is the height.
  const Point a{16, h - 30}, b{w - 16, h - 30}, e{w - 60, 30}, d{70, 30}, foot{70, h - 30};
  Polygon(c, {a, b, e, d});
  DashedSegment(c, d, foot);
  RightAngleMark(c, foot, 0, kPi / 2, 12);
}

void RightTrapezoid(Canvas& c, double w, double h) {
  // a and d share x = 20, so the left leg is vertical and both of its corners get right-angle
  // marks.
  const Point a{20, h - 30}, b{w - 20, h - 30}, e{w - 100, 30}, d{20, 30};
  Polygon(c, {a, b, e, d});
  RightAngleMark(c, a, 0, kPi / 2, 14);
  RightAngleMark(c, d, 0, -kPi / 2, 14);
}

// Corners lie on a circle of radius min(w, h)/2 − 14 around the centre, at equal angle steps from
// start. With apothem, a dashed line runs from the centre to the midpoint of the side between the
// last corner and corner 0; otherwise a dashed radius goes to corner 0. sides must be at least 1,
// since corners[0] is read in both branches.
void RegularPolygon(Canvas& c, double w, double h, int sides, double start, bool apothem) {
  const Point o{w / 2, h / 2};
  const double r = std::min(w, h) / 2 - 14;
  std::vector<Point> corners;
  for (int i = 0; i < sides; ++i) corners.push_back(Along(o, r, start + 2 * kPi * i / sides));
  Polygon(c, corners);
  if (apothem) {
    const Point foot = Mid(corners[sides - 1], corners[0]);
    DashedSegment(c, o, foot);
    RightAngleMark(c, foot, Direction(foot, corners[0]), Direction(foot, o), 10);
  } else {
    DashedSegment(c, o, corners[0]);
  }
}

// With start = pi/8 − pi/2, corners 0 and 7 sit pi/8 either side of the −pi/2 direction. The
// apothem therefore goes to the midpoint of the side centred on that direction.
void Octagon(Canvas& c, double w, double h) { RegularPolygon(c, w, h, 8, kPi / 8 - kPi / 2, true); }
void Hexagon(Canvas& c, double w, double h) { RegularPolygon(c, w, h, 6, 0, false); }

void RhombusWithDiagonals(Canvas& c, double w, double h) {
  // The corners are the midpoints of a box inset 14 pixels; the two dashed diagonals cross at the
  // centre.
  const Point top{w / 2, 14}, bottom{w / 2, h - 14}, left{14, h / 2}, right{w - 14, h / 2};
  Polygon(c, {top, right, bottom, left});
  DashedSegment(c, top, bottom);
  DashedSegment(c, left, right);
}

void Equilateral(Canvas& c, double w, double h) {
  // side is the largest that fits both w − 30 across and h − 30 up, where the height is side ×
  // sqrt(0.75). For example, the 22.8 x 20.976 mm box gives 228 x 210 pixels, so side = min(198,
  // 180 / 0.866 ≈ 207.8) = 198.
  const double side = std::min(w - 30, (h - 30) / std::sqrt(0.75));
  const Point a{(w - side) / 2, h - 20}, b{(w + side) / 2, h - 20}, top{w / 2, h - 20 - side * std::sqrt(0.75)};
  Polygon(c, {a, b, top});
  DashedSegment(c, top, {w / 2, h - 20});
  RightAngleMark(c, {w / 2, h - 20}, 0, kPi / 2, 12);
}

void Isosceles(Canvas& c, double w, double h) {
  // The apex stands above the base's midpoint, so the dashed altitude meets the base at its
  // middle.
  const Point a{20, h - 20}, b{w - 20, h - 20}, top{w / 2, 20};
  Polygon(c, {a, b, top});
  DashedSegment(c, top, {w / 2, h - 20});
  RightAngleMark(c, {w / 2, h - 20}, 0, kPi / 2, 12);
}

void CircleWithRadius(Canvas& c, double w, double h) {
  const Point o{w / 2, h / 2};
  // A full circle comes from Arc over 0..2pi, a radius-3 circle marks the centre, and the radius
  // is drawn at angle pi/6.
  const double r = std::min(w, h) / 2 - 14;
  Arc(c, o, r, 0, 2 * kPi);
  c.Circle(o.x, o.y, 3, kBlack);
  Segment(c, o, Along(o, r, kPi / 6));
}

void Sector(Canvas& c, double w, double h) {
  // The centre sits at 62% of the height. The sector spans pi/6..5pi/6, symmetric about pi/2, and
  // the radius-26 arc marks its angle.
  const Point o{w / 2, h * 0.62};
  const double r = std::min(w, h) * 0.5 - 14, from = kPi / 6, to = 5 * kPi / 6;
  Arc(c, o, r, from, to);
  Segment(c, o, Along(o, r, from));
  Segment(c, o, Along(o, r, to));
  Arc(c, o, 26, from, to);
}

void CircularTrapezoid(Canvas& c, double w, double h) {
  const Point o{w / 2, h - 14};
  // The centre sits 14 pixels above the bottom, R = min(w/2, h) − 16 and r = 0.45 R. For example,
  // 240 x 210 pixels gives R = 104 and r = 46.8. The dashed segments continue the side radii
  // inward to the centre.
  const double R = std::min(w / 2, h) - 16, r = R * 0.45, from = kPi / 5, to = 4 * kPi / 5;
  Arc(c, o, R, from, to);
  Arc(c, o, r, from, to);
  Segment(c, Along(o, r, from), Along(o, R, from));
  Segment(c, Along(o, r, to), Along(o, R, to));
  DashedSegment(c, o, Along(o, r, from), 6);
  DashedSegment(c, o, Along(o, r, to), 6);
  Arc(c, o, 22, from, to);
}

void Annulus(Canvas& c, double w, double h) {
  const Point o{w / 2, h / 2};
  // The inner radius is half the outer one, and each circle gets its own dashed radius at a
  // different angle so the two don't overlap.
  const double R = std::min(w, h) / 2 - 12, r = R * 0.5;
  Arc(c, o, R, 0, 2 * kPi);
  Arc(c, o, r, 0, 2 * kPi);
  DashedSegment(c, o, Along(o, R, kPi / 5), 6);
  DashedSegment(c, o, Along(o, r, 7 * kPi / 6), 6);
}

// Solids in oblique view: the hidden edges dashed.
void Prism(Canvas& c, Point front, double fw, double fh, Point depth, bool spaceDiagonal) {
  // front is the top-left corner of the front face, which is fw x fh. back moves a point depth.x
  // right and depth.y toward smaller y. Every edge meeting back(a) is dashed, and with
  // spaceDiagonal so is the diagonal from a to back(e).
  const Point a{front.x, front.y + fh}, b{front.x + fw, front.y + fh}, e{front.x + fw, front.y}, d = front;
  auto back = [&](Point p) { return Point{p.x + depth.x, p.y - depth.y}; };
  Polygon(c, {a, b, e, d});
  Segment(c, d, back(d));
  Segment(c, e, back(e));
  Segment(c, b, back(b));
  Segment(c, back(d), back(e));
  Segment(c, back(e), back(b));
  DashedSegment(c, a, back(a), 6);
  DashedSegment(c, back(a), back(d), 6);
  DashedSegment(c, back(a), back(b), 6);
  if (spaceDiagonal) DashedSegment(c, a, back(e), 6);
}

void Cube(Canvas& c, double w, double h) {
  // The front face has side 0.62 × min(w, h). The depth takes what is left of each dimension after
  // 14-pixel margins, so the back face reaches x = w − 14 and y = 14.
  const double side = std::min(w, h) * 0.62;
  Prism(c, {14, h - 14 - side}, side, side, {w - 28 - side, h - 28 - side}, false);
}

void RectangularPrism(Canvas& c, double w, double h) {
  // The front width is 0.55 w; the depth is the remaining width minus margins, and it rises 0.8 of
  // that. Subtracting that rise from the front height keeps the top at y = 14 and the bottom at h
  // − 14.
  const double fw = w * 0.55, depth = w - 28 - fw;
  Prism(c, {14, 14 + depth * 0.8}, fw, h - 28 - depth * 0.8, {depth, depth * 0.8}, true);
}

void SquarePyramid(Canvas& c, double w, double h) {
  // a-b and d-e both span 0.7 w − 14, so the base is a parallelogram in oblique view. centre is
  // the middle of diagonal a-e, and the apex stands straight above it at y = 18.
  const Point a{14, h - 20}, b{w * 0.70, h - 20}, e{w - 14, h - 62}, d{w * 0.30, h - 62};
  const Point centre = Mid(a, e), apex{centre.x, 18};
  Segment(c, a, b);
  Segment(c, b, e);
  DashedSegment(c, e, d, 6);
  DashedSegment(c, d, a, 6);
  Segment(c, apex, a);
  Segment(c, apex, b);
  Segment(c, apex, e);
  DashedSegment(c, apex, d, 6);
  DashedSegment(c, apex, centre, 6);
  Segment(c, apex, Mid(a, b));
  DashedSegment(c, centre, Mid(a, b), 6);
}

void Cylinder(Canvas& c, double w, double h) {
  // Each ellipse has ry = 0.28 rx. The top ellipse is drawn whole; the bottom one is split into
  // its pi..2pi and 0..pi halves, and only the 0..pi half is passed the extra true flag.
  const double rx = w / 2 - 14, ry = rx * 0.28;
  const Point top{w / 2, 14 + ry}, bottom{w / 2, h - 14 - ry};
  EllipseArc(c, top, rx, ry, 0, 2 * kPi);
  EllipseArc(c, bottom, rx, ry, kPi, 2 * kPi);
  EllipseArc(c, bottom, rx, ry, 0, kPi, true);
  Segment(c, {top.x - rx, top.y}, {bottom.x - rx, bottom.y});
  Segment(c, {top.x + rx, top.y}, {bottom.x + rx, bottom.y});
  Segment(c, top, {top.x + rx, top.y});
  DashedSegment(c, top, bottom, 6);
}

void Cone(Canvas& c, double w, double h) {
  // The base ellipse is split as in Cylinder. The mark at the base centre sits between the drawn
  // radius and the dashed axis up to the apex.
  const double rx = w / 2 - 14, ry = rx * 0.28;
  const Point base{w / 2, h - 14 - ry}, apex{w / 2, 14};
  EllipseArc(c, base, rx, ry, kPi, 2 * kPi);
  EllipseArc(c, base, rx, ry, 0, kPi, true);
  Segment(c, apex, {base.x - rx, base.y});
  Segment(c, apex, {base.x + rx, base.y});
  DashedSegment(c, apex, base, 6);
  Segment(c, base, {base.x + rx, base.y});
  RightAngleMark(c, base, 0, kPi / 2, 10);
}

void Sphere(Canvas& c, double w, double h) {
  const Point o{w / 2, h / 2};
  // The equator is an ellipse with ry = 0.3 r, split into halves as in Cylinder, and the radius
  // runs from the centre at angle pi/4.
  const double r = std::min(w, h) / 2 - 12;
  Arc(c, o, r, 0, 2 * kPi);
  EllipseArc(c, o, r, r * 0.3, kPi, 2 * kPi);
  EllipseArc(c, o, r, r * 0.3, 0, kPi, true);
  c.Circle(o.x, o.y, 3, kBlack);
  Segment(c, o, Along(o, r, kPi / 4));
}

using Drawer = std::function<void(Canvas&, double, double)>;

// The table is built once on first call. Keys match the File names in GeometryFigures exactly,
// case and extension included.
const std::map<std::string, Drawer>& Drawers() {
  static const std::map<std::string, Drawer> kDrawers = {
      {"m_trigo_tria_hch.gif", TriangleWithAltitude},
      {"m_trigo_tria_hhc.gif", TwoRightTriangles},
      {"m_trigo_romde.gif", Rhomboid},
      {"m_trigo_rombo.gif", Rhombus},
      {"m_trigo_trape.gif", RightTrapezoidLettered},
      {"M_TALES.GIF", Parallels},
      {"m_seme2trian.gif", SimilarTriangles},
      {"m_CUADRADO.GIF", Square},
      {"m_RECTANGU.GIF", Rectangle},
      {"m_PARALELO.GIF", Parallelogram},
      {"m_TRI_ESCA.GIF", ScaleneTriangle},
      {"m_TRAPECIO.GIF", Trapezoid},
      {"m_TRAPEREC.GIF", RightTrapezoid},
      {"m_OCTAGONO.GIF", Octagon},
      {"m_ROMBO.GIF", RhombusWithDiagonals},
      {"m_HEXAGONO.GIF", Hexagon},
      {"m_TRI_EQUI.GIF", Equilateral},
      {"m_TRI_ISOS.GIF", Isosceles},
      {"m_CIRCULO.GIF", CircleWithRadius},
      {"m_SECTOR.GIF", Sector},
      {"m_TRAPECIR.GIF", CircularTrapezoid},
      {"m_CORONA.GIF", Annulus},
      {"m_CUBO.GIF", Cube},
      {"m_ORTOEDRO.GIF", RectangularPrism},
      {"m_PIRAMIDE.GIF", SquarePyramid},
      {"m_CILINDRO.GIF", Cylinder},
      {"m_CONO.GIF", Cone},
      {"m_ESFERA.GIF", Sphere},
  };
  return kDrawers;
}

}  // namespace

// Boxes are in millimetres. DrawGeometryFigure multiplies by ten and rounds, so 30.94 mm becomes
// 309 pixels and 26.825 mm becomes 268.
const std::vector<GeometryFigure>& GeometryFigures() {
  static const std::vector<GeometryFigure> kFigures = {
      {"m_trigo_tria_hch.gif", 46, 30.94}, {"m_trigo_tria_hhc.gif", 37, 26.825}, {"m_trigo_romde.gif", 49, 20.59},
      {"m_trigo_rombo.gif", 42, 26.985},   {"m_trigo_trape.gif", 42, 22.019},    {"M_TALES.GIF", 31.36, 22.8},
      {"m_seme2trian.gif", 40, 21.6},      {"m_CUADRADO.GIF", 21.056, 20.992},   {"m_RECTANGU.GIF", 28, 20.8},
      {"m_PARALELO.GIF", 29.52, 20.8},     {"m_TRI_ESCA.GIF", 23.2, 21.112},     {"m_TRAPECIO.GIF", 24, 21.06},
      {"m_TRAPEREC.GIF", 24, 21},          {"m_OCTAGONO.GIF", 19.314, 21.75},    {"m_ROMBO.GIF", 13.8, 21.72},
      {"m_HEXAGONO.GIF", 21.72, 21.18},    {"m_TRI_EQUI.GIF", 22.8, 20.976},     {"m_TRI_ISOS.GIF", 22, 21.065},
      {"m_CIRCULO.GIF", 21.808, 21.866},   {"m_SECTOR.GIF", 21, 21},             {"m_TRAPECIR.GIF", 24, 21},
      {"m_CORONA.GIF", 20.9, 20.845},      {"m_CUBO.GIF", 20.898, 21.006},       {"m_ORTOEDRO.GIF", 15.876, 20.952},
      {"m_PIRAMIDE.GIF", 20.304, 21.006},  {"m_CILINDRO.GIF", 17.766, 20.952},   {"m_CONO.GIF", 19.215, 20.916},
      {"m_ESFERA.GIF", 21.147, 20.976},
  };
  return kFigures;
}

void DrawGeometryFigure(Canvas& c, const GeometryFigure& f) {
  // std::lround takes each size to the nearest whole pixel; for example, 19.314 × 10 = 193.14
  // becomes 193.
  const int w = static_cast<int>(std::lround(f.WidthMm * 10)), h = static_cast<int>(std::lround(f.HeightMm * 10));
  Prepare(c, w, h, 20);
  // The rounded integers reach the drawer as its width and height. at throws std::out_of_range for
  // a File with no drawer.
  Drawers().at(f.File)(c, w, h);
}

}  // namespace stock
