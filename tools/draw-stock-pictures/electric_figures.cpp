#include "tools/draw-stock-pictures/electric_figures.h"

#include <cmath>

namespace stock {

namespace {

constexpr std::int32_t kBlack = platform::Rgb(0, 0, 0);
constexpr std::int32_t kWhite = platform::Rgb(255, 255, 255);
constexpr std::int32_t kPositive = platform::Rgb(210, 30, 30);
constexpr std::int32_t kNegative = platform::Rgb(30, 60, 200);
constexpr std::int32_t kGrey = platform::Rgb(110, 110, 110);
constexpr double kChargeRadius = 14;

void Start(platform::FigureCanvas& c, int width, int height) {
  c.Clear();
  c.SetSize(width, height);
  c.SetFontName("DejaVu Sans");
  c.SetFontSize(13);
  c.SetFontItalic(true);
  c.SetFontBold(false);
  c.SetForeColor(kBlack);
  c.SetDrawWidth(2);
  c.SetFillStyle(platform::FillStyle::Transparent);
}

void Text(platform::FigureCanvas& c, const std::string& text, double centreX, double centreY) {
  c.SetCurrentX(centreX - c.TextWidth(text) / 2);
  c.SetCurrentY(centreY - c.TextHeight(text) / 2);
  c.Print(text);
}

// A letter with a subscript digit ("q" and "1"), centred about (x, y).
void Labelled(platform::FigureCanvas& c, const std::string& letter, int index, double x, double y) {
  // Index 0: the letter alone.
  const std::string digit = index == 0 ? "" : std::to_string(index);
  c.SetFontSize(13);
  c.SetFontItalic(true);
  const double letterWidth = c.TextWidth(letter);
  c.SetFontSize(9);
  c.SetFontItalic(false);
  const double digitWidth = c.TextWidth(digit);
  const double left = x - (letterWidth + digitWidth) / 2;
  c.SetFontSize(13);
  c.SetFontItalic(true);
  c.SetCurrentX(left);
  c.SetCurrentY(y - c.TextHeight(letter) / 2);
  c.Print(letter);
  c.SetFontSize(9);
  c.SetFontItalic(false);
  c.SetCurrentX(left + letterWidth);
  c.SetCurrentY(y);
  c.Print(digit);
  c.SetFontSize(13);
  c.SetFontItalic(true);
}

// A charge: a filled disc with its white sign.
void Charge(platform::FigureCanvas& c, double x, double y, bool positive) {
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(positive ? kPositive : kNegative);
  c.Circle(x, y, kChargeRadius, positive ? kPositive : kNegative);
  c.SetFillStyle(platform::FillStyle::Transparent);
  c.SetDrawWidth(3);
  c.Line(x - 7, y, x + 7, y, kWhite);
  if (positive) c.Line(x, y - 7, x, y + 7, kWhite);
  c.SetDrawWidth(2);
}

// A dashed segment.
void Dashed(platform::FigureCanvas& c, double x1, double y1, double x2, double y2, std::int32_t colour) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const int dashes = static_cast<int>(length / 8);
  for (int k = 0; k < dashes; k += 2) {
    const double a = static_cast<double>(k) / dashes, b = static_cast<double>(k + 1) / dashes;
    c.Line(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b, colour);
  }
}

// A small cross marking a point.
void Mark(platform::FigureCanvas& c, double x, double y) {
  c.Line(x - 5, y - 5, x + 5, y + 5, kBlack);
  c.Line(x - 5, y + 5, x + 5, y - 5, kBlack);
}

bool Positive(const std::string& signs, size_t k) { return signs[k] == 'P'; }

// Two charges R apart, P at height h above their midpoint.
void DrawTwoCharges(platform::FigureCanvas& c, const std::string& signs) {
  Start(c, 350, 250);
  const double y = 200, x1 = 49, x2 = 301, px = 175, py = 45;
  Dashed(c, x1, y, px, py, kGrey);
  Dashed(c, x2, y, px, py, kGrey);
  Dashed(c, px, y, px, py, kGrey);
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kBlack);
  c.Circle(px, py, 4, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
  Text(c, "P", px + 16, py - 12);
  Text(c, "h", px + 12, (y + py) / 2);
  Charge(c, x1, y, Positive(signs, 0));
  Charge(c, x2, y, Positive(signs, 1));
  Labelled(c, "q", 1, x1, y - 30);
  Labelled(c, "q", 2, x2, y - 30);
  // The distance R below the charges.
  c.SetDrawWidth(1);
  c.Line(x1, y + 28, x2, y + 28, kBlack);
  c.Line(x1, y + 22, x1, y + 34, kBlack);
  c.Line(x2, y + 22, x2, y + 34, kBlack);
  c.SetDrawWidth(2);
  Text(c, "R", px, y + 40);
}

// An equilateral triangle of side R: q1 at the top, q2 bottom left, q3 bottom right.
void DrawTriangle(platform::FigureCanvas& c, const std::string& signs) {
  Start(c, 280, 280);
  const double top = 50, side = 190, height = side * std::sqrt(3.0) / 2;
  const double x1 = 140, y1 = top, x2 = 140 - side / 2, y2 = top + height, x3 = 140 + side / 2, y3 = y2;
  c.Line(x1, y1, x2, y2, kBlack);
  c.Line(x2, y2, x3, y3, kBlack);
  c.Line(x3, y3, x1, y1, kBlack);
  Mark(c, 140, top + height * 2 / 3);
  Charge(c, x1, y1, Positive(signs, 0));
  Charge(c, x2, y2, Positive(signs, 1));
  Charge(c, x3, y3, Positive(signs, 2));
  Labelled(c, "q", 1, x1 + 32, y1 - 10);
  Labelled(c, "q", 2, x2, y2 + 30);
  Labelled(c, "q", 3, x3, y3 + 30);
  Text(c, "R", (x1 + x2) / 2 - 16, (y1 + y2) / 2 - 8);
}

// A square of side R: q1 bottom left, q2 bottom right, q3 top right, q4 top left.
void DrawSquare(platform::FigureCanvas& c, const std::string& signs) {
  Start(c, 360, 270);
  const double left = 95, right = 265, top = 50, bottom = 220;
  c.Box(left, top, right, bottom, kBlack);
  Mark(c, (left + right) / 2, (top + bottom) / 2);
  Charge(c, left, bottom, Positive(signs, 0));
  Charge(c, right, bottom, Positive(signs, 1));
  Charge(c, right, top, Positive(signs, 2));
  Charge(c, left, top, Positive(signs, 3));
  Labelled(c, "q", 1, left - 36, bottom);
  Labelled(c, "q", 2, right + 36, bottom);
  Labelled(c, "q", 3, right + 36, top);
  Labelled(c, "q", 4, left - 36, top);
  Text(c, "R", (left + right) / 2, bottom + 28);
}

// A network: components in series before a block of parallel branches, each
// branch components in series. Component numbers are the labels' subscripts.
struct Network {
  const char* Name;
  int Width, Height;
  std::vector<int> Lead;
  std::vector<std::vector<int>> Branches;
};

const std::vector<Network>& Networks() {
  static const std::vector<Network> kNetworks = {
      {"2", 400, 85, {1, 2}, {}},
      {"p11", 300, 220, {}, {{1}, {2}}},
      {"1p11", 400, 194, {1}, {{2}, {3}}},
      {"3", 480, 79, {1, 2, 3}, {}},
      {"p111", 220, 211, {}, {{1}, {2}, {3}}},
      {"p21", 400, 194, {}, {{1, 2}, {3}}},
      {"p22", 400, 194, {}, {{1, 2}, {3, 4}}},
      {"p212", 330, 206, {}, {{1, 2}, {3}, {4, 5}}},
  };
  return kNetworks;
}

constexpr double kResistorLength = 46, kResistorHeight = 16, kPlateGap = 8, kPlateHeight = 26;

// One component centred on (x, y) of a horizontal wire; the wire reaches its two ends.
void Component(platform::FigureCanvas& c, bool capacitor, int index, double x, double y) {
  if (capacitor) {
    c.SetDrawWidth(3);
    c.Line(x - kPlateGap / 2, y - kPlateHeight / 2, x - kPlateGap / 2, y + kPlateHeight / 2, kBlack);
    c.Line(x + kPlateGap / 2, y - kPlateHeight / 2, x + kPlateGap / 2, y + kPlateHeight / 2, kBlack);
    c.SetDrawWidth(2);
    Labelled(c, "C", index, x, y - kPlateHeight / 2 - 11);
  } else {
    c.Box(x - kResistorLength / 2, y - kResistorHeight / 2, x + kResistorLength / 2, y + kResistorHeight / 2, kBlack);
    Labelled(c, "R", index, x, y - kResistorHeight / 2 - 11);
  }
}

double HalfLength(bool capacitor) { return capacitor ? kPlateGap / 2 : kResistorLength / 2; }

// Components in series along a wire from x1 to x2 at height y, evenly spaced.
void Series(platform::FigureCanvas& c, bool capacitor, const std::vector<int>& parts, double x1, double x2, double y) {
  const double step = (x2 - x1) / parts.size();
  double from = x1;
  for (size_t k = 0; k < parts.size(); ++k) {
    const double centre = x1 + step * (k + 0.5);
    c.Line(from, y, centre - HalfLength(capacitor), y, kBlack);
    Component(c, capacitor, parts[k], centre, y);
    from = centre + HalfLength(capacitor);
  }
  c.Line(from, y, x2, y, kBlack);
}

void Terminal(platform::FigureCanvas& c, const std::string& name, double x, double y) {
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kWhite);
  c.Circle(x, y, 4, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
  Text(c, name, x, y + 16);
}

void DrawNetwork(platform::FigureCanvas& c, const Network& n, bool capacitor) {
  Start(c, n.Width, n.Height);
  const double a = 10, b = n.Width - 10;
  const double topRow = 38, bottomRow = n.Height - 22;
  // The terminals' line: the middle of a series chain, or midway between the
  // top and bottom branches of a block.
  const double middle = n.Branches.empty() ? n.Height / 2.0 + 4 : (topRow + bottomRow) / 2;
  if (n.Branches.empty()) {
    Series(c, capacitor, n.Lead, a + 4, b - 4, middle);
  } else {
    // The lead before the block, then the block between two vertical buses.
    const double leadEnd = n.Lead.empty() ? a + 30 : a + 4 + 100 * n.Lead.size();
    if (!n.Lead.empty()) Series(c, capacitor, n.Lead, a + 4, leadEnd, middle);
    else c.Line(a + 4, middle, leadEnd, middle, kBlack);
    const double busRight = b - 30;
    const size_t rows = n.Branches.size();
    for (size_t r = 0; r < rows; ++r) {
      const double y = topRow + (bottomRow - topRow) * r / (rows - 1);
      Series(c, capacitor, n.Branches[r], leadEnd, busRight, y);
    }
    c.Line(leadEnd, topRow, leadEnd, bottomRow, kBlack);
    c.Line(busRight, topRow, busRight, bottomRow, kBlack);
    c.Line(busRight, middle, b - 4, middle, kBlack);
  }
  Terminal(c, "a", a, middle);
  Terminal(c, "b", b, middle);
}

}  // namespace

std::vector<std::string> ChargeFigureNames() {
  std::vector<std::string> names;
  for (const char* s : {"PP", "NN", "NP", "PN"}) names.push_back(std::string("F_2Q_") + s + "A.gif");
  for (const char* s : {"PPP", "PPN", "PNP", "PNN", "NPP", "NPN", "NNP", "NNN"})
    names.push_back(std::string("F_3QT") + s + ".gif");
  for (const char* s : {"PNNN", "NPPP", "PPNN", "NNPP"}) names.push_back(std::string("F_4Q") + s + ".gif");
  return names;
}

void DrawChargeFigure(platform::FigureCanvas& canvas, const std::string& name) {
  if (name.rfind("F_2Q_", 0) == 0)
    DrawTwoCharges(canvas, name.substr(5, 2));
  else if (name.rfind("F_3QT", 0) == 0)
    DrawTriangle(canvas, name.substr(5, 3));
  else
    DrawSquare(canvas, name.substr(4, 4));
}

std::vector<std::string> NetworkFigureNames() {
  std::vector<std::string> names;
  for (const char* prefix : {"F_res_", "F_CON_"})
    for (const Network& n : Networks()) names.push_back(prefix + std::string(n.Name) + ".gif");
  return names;
}

void DrawNetworkFigure(platform::FigureCanvas& canvas, const std::string& name) {
  const bool capacitor = name.rfind("F_CON_", 0) == 0;
  const std::string network = name.substr(6, name.size() - 6 - 4);
  for (const Network& n : Networks())
    if (network == n.Name) DrawNetwork(canvas, n, capacitor);
}

}  // namespace stock

namespace stock {

namespace {

// One element of a circuit branch: a resistor, a battery (pushing current
// towards the segment's end when Forward, towards its start otherwise) or a
// current arrow (pointing towards the segment's end when Forward).
enum class Part { Resistor, Battery, Current };
struct Element {
  Part Kind;
  int Index;
  bool Forward = true;
};

struct Point {
  double X, Y;
};

// A branch: a polyline of wire, its elements spread evenly along one straight
// segment of it (from point Segment to point Segment + 1).
struct Branch {
  std::vector<Point> Path;
  size_t Segment;
  std::vector<Element> Elements;
};

constexpr double kPlusPlate = 26, kMinusPlate = 14, kBatteryGap = 8;

void Subscripted(platform::FigureCanvas& c, const std::string& letter, int index, double x, double y) {
  Labelled(c, letter, index, x, y);
}

void DrawElement(platform::FigureCanvas& c, const Element& e, Point at, Point along) {
  const bool horizontal = std::fabs(along.X) > std::fabs(along.Y);
  const Point across = {-along.Y, along.X};
  // Labels above a horizontal wire, to the right of a vertical one.
  const Point label = horizontal ? Point{at.X, at.Y - 26} : Point{at.X + 30, at.Y};
  switch (e.Kind) {
    case Part::Resistor: {
      const double hl = kResistorLength / 2, hw = kResistorHeight / 2;
      c.SetFillStyle(platform::FillStyle::Solid);
      c.SetFillColor(kWhite);
      if (horizontal)
        c.Box(at.X - hl, at.Y - hw, at.X + hl, at.Y + hw, kBlack);
      else
        c.Box(at.X - hw, at.Y - hl, at.X + hw, at.Y + hl, kBlack);
      c.SetFillStyle(platform::FillStyle::Transparent);
      Subscripted(c, "R", e.Index, label.X, label.Y);
      break;
    }
    case Part::Battery: {
      // Wire cut, then the long (+) plate on the side the battery pushes to.
      const double g = kBatteryGap / 2;
      c.SetFillStyle(platform::FillStyle::Solid);
      c.SetFillColor(kWhite);
      c.Box(at.X - g - 1, at.Y - g - 1, at.X + g + 1, at.Y + g + 1, kWhite);
      c.SetFillStyle(platform::FillStyle::Transparent);
      const double s = e.Forward ? 1 : -1;
      const Point plus = {at.X + along.X * g * s, at.Y + along.Y * g * s};
      const Point minus = {at.X - along.X * g * s, at.Y - along.Y * g * s};
      c.SetDrawWidth(2);
      c.Line(plus.X - across.X * kPlusPlate / 2, plus.Y - across.Y * kPlusPlate / 2, plus.X + across.X * kPlusPlate / 2,
             plus.Y + across.Y * kPlusPlate / 2, kBlack);
      c.SetDrawWidth(5);
      c.Line(minus.X - across.X * kMinusPlate / 2, minus.Y - across.Y * kMinusPlate / 2,
             minus.X + across.X * kMinusPlate / 2, minus.Y + across.Y * kMinusPlate / 2, kBlack);
      c.SetDrawWidth(2);
      c.SetFontSize(10);
      c.SetFontItalic(false);
      const Point plusMark = {plus.X + along.X * 8 * s + across.X * 14, plus.Y + along.Y * 8 * s + across.Y * 14};
      Text(c, "+", plusMark.X, plusMark.Y);
      c.SetFontSize(13);
      c.SetFontItalic(true);
      Subscripted(c, "ε", e.Index, label.X, label.Y);
      break;
    }
    case Part::Current: {
      const double s = e.Forward ? 1 : -1;
      const Point tip = {at.X + along.X * 8 * s, at.Y + along.Y * 8 * s};
      const Point back = {at.X - along.X * 8 * s, at.Y - along.Y * 8 * s};
      for (double w = -6; w <= 6; w += 0.5)
        c.Line(back.X + across.X * w, back.Y + across.Y * w, tip.X, tip.Y, kGrey);
      const Point where = horizontal ? Point{at.X, at.Y + 20} : Point{at.X - 24, at.Y};
      Subscripted(c, "I", e.Index, where.X, where.Y);
      break;
    }
  }
}

void DrawBranch(platform::FigureCanvas& c, const Branch& b) {
  for (size_t k = 0; k + 1 < b.Path.size(); ++k)
    c.Line(b.Path[k].X, b.Path[k].Y, b.Path[k + 1].X, b.Path[k + 1].Y, kBlack);
  const Point from = b.Path[b.Segment], to = b.Path[b.Segment + 1];
  const double length = std::hypot(to.X - from.X, to.Y - from.Y);
  const Point along = {(to.X - from.X) / length, (to.Y - from.Y) / length};
  const size_t n = b.Elements.size();
  // Clear of the nodes at the segment's ends.
  const double margin = 14 / length;
  for (size_t k = 0; k < n; ++k) {
    const double f = margin + (1 - 2 * margin) * (k + 0.5) / n;
    DrawElement(c, b.Elements[k], {from.X + (to.X - from.X) * f, from.Y + (to.Y - from.Y) * f}, along);
  }
}

void Node(platform::FigureCanvas& c, Point p) {
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kBlack);
  c.Circle(p.X, p.Y, 4, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
}

Element R(int k) { return {Part::Resistor, k, true}; }
// A battery pushing up (towards smaller y) or down, on a vertical segment drawn upwards.
Element E(int k, bool forward) { return {Part::Battery, k, forward}; }
Element I(int k, bool forward) { return {Part::Current, k, forward}; }

struct Circuit {
  int Width, Height;
  std::vector<Branch> Branches;
  std::vector<Point> Nodes;
};

// One loop, clockwise: up the left side, along the top, down the right side.
Circuit OneLoop(bool aiding, int height) {
  const double l = 60, r = 600, t = 60, b = height - 50;
  Circuit c{660, height, {}, {}};
  c.Branches.push_back({{{l, b}, {l, t}}, 0, {E(1, true)}});
  c.Branches.push_back({{{l, t}, {r, t}}, 0, {R(1), I(0, true), R(2)}});
  // ε2 drawn on the right side going down: against the loop (pushing up) or with it.
  c.Branches.push_back({{{r, t}, {r, b}}, 0, {E(2, aiding)}});
  c.Branches.push_back({{{r, b}, {l, b}}, 0, {R(3)}});
  return c;
}

// Three vertical branches between a top and a bottom rail; each branch's
// elements listed from the bottom up, its segment drawn upwards.
Circuit ThreeBranches(int height, std::vector<Element> left, std::vector<Element> middle,
                      std::vector<Element> right) {
  const double t = 40, b = height - 40, xl = 80, xm = 330, xr = 580;
  Circuit c{660, height, {}, {}};
  c.Branches.push_back({{{xl, b}, {xl, t}}, 0, std::move(left)});
  c.Branches.push_back({{{xm, b}, {xm, t}}, 0, std::move(middle)});
  c.Branches.push_back({{{xr, b}, {xr, t}}, 0, std::move(right)});
  c.Branches.push_back({{{xl, t}, {xr, t}}, 0, {}});
  c.Branches.push_back({{{xl, b}, {xr, b}}, 0, {}});
  c.Nodes = {{xm, t}, {xm, b}};
  return c;
}

// Four nodes: top, left, right and centre, joined by six branches (the three
// spokes of the centre and three outer paths). Each branch runs from its first
// node to its second; its elements sit on one straight stretch.
struct FourNodeBranches {
  std::vector<Element> LeftTop, TopRight, RightLeft, TopCentre, LeftCentre, CentreRight;
};
Circuit FourNodes(int width, const FourNodeBranches& e) {
  const double h = 334, xl = 40, xr = width - 40, xm = width / 2.0, yt = 36, ym = 190, yb = h - 34;
  Circuit c{width, static_cast<int>(h), {}, {}};
  c.Branches.push_back({{{xl, ym}, {xl, yt}, {xm, yt}}, 1, e.LeftTop});
  c.Branches.push_back({{{xm, yt}, {xr, yt}, {xr, ym}}, 0, e.TopRight});
  c.Branches.push_back({{{xr, ym}, {xr, yb}, {xl, yb}, {xl, ym}}, 1, e.RightLeft});
  c.Branches.push_back({{{xm, yt}, {xm, ym}}, 0, e.TopCentre});
  c.Branches.push_back({{{xl, ym}, {xm, ym}}, 0, e.LeftCentre});
  c.Branches.push_back({{{xm, ym}, {xr, ym}}, 0, e.CentreRight});
  c.Nodes = {{xm, yt}, {xl, ym}, {xr, ym}, {xm, ym}};
  return c;
}

Circuit KirchhoffCircuit(int mode) {
  // In the three-branch circuits "true" points up (the segments run upwards);
  // a current down its branch is I(k, false).
  switch (mode) {
    case 1: return OneLoop(false, 329);
    case 2: return OneLoop(true, 298);
    case 3: return ThreeBranches(307, {E(1, true), R(1), I(1, true)}, {R(3), I(3, false)}, {R(2), E(2, true), I(2, false)});
    case 4: return ThreeBranches(319, {E(1, true), R(1), I(1, true)}, {R(3), E(2, true), I(3, false)}, {R(2), I(2, false)});
    case 5: return ThreeBranches(289, {E(1, true), R(1), I(1, true)}, {R(3), I(3, false)}, {E(2, true), R(2), I(2, true)});
    case 6:
      return ThreeBranches(289, {E(1, true), R(1), I(1, true)}, {R(3), I(3, false)},
                           {R(4), E(2, false), R(2), I(2, false)});
    case 7:
      return ThreeBranches(325, {E(1, true), R(4), R(1), I(1, true)}, {R(3), E(2, true), I(3, false)},
                           {R(5), E(3, true), R(2), I(2, false)});
    case 8:
      // Top X, left W, right Z, centre Y: I2 W->X, I6 X->Z, I3 Z->W, I5 X->Y, I4 W->Y, I1 Y->Z.
      return FourNodes(528, {{E(2, true), I(2, true)},
                             {R(6), I(6, true)},
                             {R(3), I(3, true)},
                             {R(5), I(5, true)},
                             {R(4), I(4, true)},
                             {R(1), E(1, true), R(2), I(1, true)}});
    default:
      // Top A, left D, right C, centre B: I5 D->A, I2 A->C, I4 C->D, I6 A->B, I3 D->B, I1 B->C.
      return FourNodes(508, {{R(5), I(5, true)},
                             {E(3, true), I(2, true)},
                             {R(4), I(4, true)},
                             {R(6), E(2, true), I(6, true)},
                             {R(3), I(3, true)},
                             {R(1), E(1, true), R(2), I(1, true)}});
  }
}

}  // namespace

std::vector<std::string> KirchhoffFigureNames() {
  std::vector<std::string> names;
  for (int mode = 1; mode <= 9; ++mode) names.push_back("F_KIR_" + std::to_string(mode) + ".gif");
  return names;
}

void DrawKirchhoffFigure(platform::FigureCanvas& canvas, const std::string& name) {
  const Circuit circuit = KirchhoffCircuit(std::stoi(name.substr(6)));
  Start(canvas, circuit.Width, circuit.Height);
  for (const Branch& b : circuit.Branches) DrawBranch(canvas, b);
  for (const Point& p : circuit.Nodes) Node(canvas, p);
}

}  // namespace stock
