/*
 * Draws function and conic graphs on one 200-pixel frame covering −5..5 units each way at 20
 * pixels per unit. A static map, built on first use, ties each picture code to a Figure: one or
 * more parametric paths plus dashed asymptote segments in units. GraphFigureNames lists the codes
 * in the map's sorted order. DrawGraphFigure looks a code up, draws grid, axes and asymptotes,
 * then samples each path, breaking the curve where a point is undefined, outside a 7-unit window,
 * or at a large jump.
 */
#include "tools/draw-stock-pictures/graph_figures.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "tools/draw-stock-pictures/drawing.h"

namespace stock {

namespace {

constexpr int kSize = 200;
constexpr double kUnit = 20;  // pixels per unit: -5..5 across
constexpr std::int32_t kGrid = platform::Rgb(215, 215, 215);
constexpr std::int32_t kCurve = platform::Rgb(0, 70, 200);
constexpr std::int32_t kDash = platform::Rgb(90, 90, 90);

// Units map to pixels with y flipped: (0, 0) is pixel (100, 100) and (5, 5) is pixel (200, 0).
double Px(double x) { return kSize / 2.0 + x * kUnit; }
double Py(double y) { return kSize / 2.0 - y * kUnit; }

// A curve as a parametric path t -> (x, y) over t0..t1; nothing where it is undefined.
struct Path {
  std::function<std::optional<Point>(double)> at;
  // The default range runs half a unit past the visible −5..5, so curves reach the frame's edge.
  double t0 = -5.5, t1 = 5.5;
};

struct Figure {
  std::vector<Path> paths;
  std::vector<std::pair<Point, Point>> asymptotes;  // in units
};

// Non-finite values, such as NAN outside a domain or the infinity of 2/x at 0, become no point,
// which breaks the curve there.
Path Graph(std::function<double(double)> f) {
  return {[f](double x) -> std::optional<Point> {
            const double y = f(x);
            if (!std::isfinite(y)) return std::nullopt;
            return Point{x, y};
          },
          -5.5, 5.5};
}

Path Ellipse(double cx, double cy, double rx, double ry) {
  // t runs to 2pi + 0.01 so the last sample passes the first point and the loop closes.
  return {[=](double t) -> std::optional<Point> { return Point{cx + rx * std::cos(t), cy + ry * std::sin(t)}; }, 0,
          2 * kPi + 0.01};
}

// x as a function of y.
Path Sideways(std::function<double(double)> g) {
  return {[g](double y) -> std::optional<Point> { return Point{g(y), y}; }, -5.5, 5.5};
}

const std::map<std::string, Figure>& Figures() {
  // The immediately invoked lambda fills the map once; later calls return the same object.
  static const std::map<std::string, Figure> figures = [] {
    std::map<std::string, Figure> m;
    const auto line = [&](const char* code, double slope, double q) { m[code] = {{Graph([=](double x) { return slope * x + q; })}, {}}; };
    line("M_RP45_0", 1, 0);
    line("M_RP63_P", 2.5, 2);
    line("M_RP27_P", 0.5, 2);
    line("M_R000_P", 0, 2.5);
    line("M_R000_N", 0, -2.5);
    line("M_RN45_0", -1, 0);
    line("M_RN63_P", -2.5, 2);
    line("M_RN27_P", -0.5, 2);
    line("M_RN63_N", -2.5, -2);
    line("M_RN27_N", -0.5, -2);
    line("M_RP63_N", 2.5, -2);
    line("M_RP27_N", 0.5, -2);
    // The cubic is evaluated in Horner form; a3 = 0 gives the quadratics.
    const auto poly = [&](const char* code, double a3, double a2, double a1, double a0) {
      m[code] = {{Graph([=](double x) { return ((a3 * x + a2) * x + a1) * x + a0; })}, {}};
    };
    poly("M_2PP00", 0, 0.4, 0, 0);
    poly("M_2PN00", 0, -0.4, 0, 0);
    poly("M_2PH00", 0, 2, 0, 0);
    poly("M_2PL00", 0, -2, 0, 0);
    poly("M_2PP0N", 0, 0.5, 0, -3);
    poly("M_2PN0P", 0, -0.5, 0, 3);
    poly("M_2PP0P", 0, 0.5, 0, 1);
    poly("M_2PN0N", 0, -0.5, 0, -1);
    poly("M_2PPP0", 0, 0.5, 1.5, 0);   // vertex left of the y axis
    poly("M_2PPN0", 0, 0.5, -1.5, 0);  // vertex right
    poly("M_2PNP0", 0, -0.5, 1.5, 0);  // vertex right
    poly("M_2PNN0", 0, -0.5, -1.5, 0); // vertex left
    poly("M_3PP000", 0.15, 0, 0, 0);
    poly("M_3PN000", -0.15, 0, 0, 0);
    poly("M_3PP00P", 0.15, 0, 0, 2);
    poly("M_3PP00N", 0.15, 0, 0, -2);
    poly("M_3PN00P", -0.15, 0, 0, 2);
    poly("M_3PN00N", -0.15, 0, 0, -2);
    poly("M_3PPN00", 0.2, -0.6, 0, 0);  // double root at 0, third root right
    poly("M_3PPP00", 0.2, 0.6, 0, 0);   // third root left
    poly("M_3PNP00", -0.2, 0.6, 0, 0);  // third root right
    poly("M_3PNN00", -0.2, -0.6, 0, 0); // third root left
    poly("M_3PP0N0", 0.1, 0, -0.9, 0);  // three roots, rising ends
    poly("M_3PN0P0", -0.1, 0, 0.9, 0);  // three roots, falling ends
    const auto fn = [&](const char* code, std::function<double(double)> f, std::vector<std::pair<Point, Point>> dashes = {}) {
      m[code] = {{Graph(std::move(f))}, std::move(dashes)};
    };
    // Vertical asymptotes at x = 2 and x = −2 run from y = −6 to 6, past the visible frame, for
    // the shifted hyperbolas.
    const std::pair<Point, Point> right{{2, -6}, {2, 6}}, left{{-2, -6}, {-2, 6}};
    fn("M_FXPSQR", [](double x) { return x >= 0 ? 1.5 * std::sqrt(x) : NAN; });
    fn("M_FXNSQR", [](double x) { return x >= 0 ? -1.5 * std::sqrt(x) : NAN; });
    fn("M_FXPHY0", [](double x) { return 2 / x; });
    fn("M_FXNHY0", [](double x) { return -2 / x; });
    fn("M_FXPHYR", [](double x) { return 2 / (x - 2); }, {right});
    fn("M_FXPHYL", [](double x) { return 2 / (x + 2); }, {left});
    fn("M_FXNHYR", [](double x) { return -2 / (x - 2); }, {right});
    fn("M_FXNHYL", [](double x) { return -2 / (x + 2); }, {left});
    fn("M_FXPLOG", [](double x) { return x > 0 ? 1.5 * std::log(x) : NAN; });
    fn("M_FXEXPP", [](double x) { return std::pow(2, x); });
    fn("M_FXEXPN", [](double x) { return std::pow(2, -x); });
    fn("M_FXPCUR", [](double x) { return 1.5 * std::cbrt(x); });
    m["M_CNC00"] = {{Ellipse(0, 0, 3, 3)}, {}};
    m["M_CNEX00"] = {{Ellipse(0, 0, 4, 2)}, {}};
    m["M_CNEY00"] = {{Ellipse(0, 0, 2, 4)}, {}};
    m["M_CNPXP"] = {{Sideways([](double y) { return 0.4 * y * y; })}, {}};
    m["M_CNPXN"] = {{Sideways([](double y) { return -0.4 * y * y; })}, {}};
    // x = ±sqrt(4 + y²) is the hyperbola x² − y² = 4, and y = ±sqrt(4 + x²) is y² − x² = 4; both
    // have asymptotes y = x and y = −x.
    const std::vector<std::pair<Point, Point>> diagonals = {{{-6, -6}, {6, 6}}, {{-6, 6}, {6, -6}}};
    m["M_CNHX"] = {{Sideways([](double y) { return std::sqrt(4 + y * y); }),
                    Sideways([](double y) { return -std::sqrt(4 + y * y); })},
                   diagonals};
    m["M_CNHY"] = {{Graph([](double x) { return std::sqrt(4 + x * x); }), Graph([](double x) { return -std::sqrt(4 + x * x); })},
                   diagonals};
    m["M_CNC0P"] = {{Ellipse(0, 2, 2, 2)}, {}};
    m["M_CNC0N"] = {{Ellipse(0, -2, 2, 2)}, {}};
    m["M_CNCP0"] = {{Ellipse(2, 0, 2, 2)}, {}};
    m["M_CNCN0"] = {{Ellipse(-2, 0, 2, 2)}, {}};
    return m;
  }();
  return figures;
}

// The pixel length is cut into 6-pixel pieces and every other piece is drawn, so a segment shorter
// than 6 pixels draws nothing.
void Dashed(platform::FigureCanvas& c, Point a, Point b) {
  const double length = std::hypot(Px(b.x) - Px(a.x), Py(b.y) - Py(a.y));
  const int pieces = static_cast<int>(length / 6);
  for (int i = 0; i < pieces; i += 2) {
    const double s = static_cast<double>(i) / pieces, e = static_cast<double>(i + 1) / pieces;
    c.Line(Px(a.x + (b.x - a.x) * s), Py(a.y + (b.y - a.y) * s), Px(a.x + (b.x - a.x) * e),
           Py(a.y + (b.y - a.y) * e), kDash);
  }
}

// The tip is (x, y) and (dx, dy) is the unit direction of the axis; each stroke goes 7 pixels back
// and 4 to one side.
void Arrow(platform::FigureCanvas& c, double x, double y, double dx, double dy) {
  c.Line(x, y, x - 7 * dx + 4 * dy, y - 7 * dy - 4 * dx, kBlack);
  c.Line(x, y, x - 7 * dx - 4 * dy, y - 7 * dy + 4 * dx, kBlack);
}

}  // namespace

std::vector<std::string> GraphFigureNames() {
  std::vector<std::string> names;
  for (const auto& entry : Figures()) names.push_back(entry.first);
  return names;
}

void DrawGraphFigure(platform::FigureCanvas& c, const std::string& code) {
  Prepare(c, kSize, kSize);
  const Figure& figure = Figures().at(code);
  c.SetDrawWidth(1);
  // Grid lines sit at each whole unit from −5 to 5, 11 each way; i = ±5 lands on pixel 0 or 200,
  // at the frame's edge.
  for (int i = -5; i <= 5; ++i) {
    c.Line(Px(i), 0, Px(i), kSize, kGrid);
    c.Line(0, Py(i), kSize, Py(i), kGrid);
  }
  c.SetDrawWidth(2);
  c.Line(2, Py(0), kSize - 3, Py(0), kBlack);
  c.Line(Px(0), kSize - 2, Px(0), 3, kBlack);
  Arrow(c, kSize - 3, Py(0), 1, 0);
  Arrow(c, Px(0), 3, 0, -1);
  // Asymptotes are drawn before the curve, so the thick curve covers them where they meet.
  for (const auto& [a, b] : figure.asymptotes) Dashed(c, a, b);
  c.SetDrawWidth(4);
  for (const Path& path : figure.paths) {
    std::optional<Point> last;
    // 3000 steps over the default 11 units is about 0.0037 units per step.
    const int steps = 3000;
    for (int i = 0; i <= steps; ++i) {
      const double t = path.t0 + (path.t1 - path.t0) * i / steps;
      const std::optional<Point> p = path.at(t);
      const bool inside = p && std::fabs(p->y) < 7 && std::fabs(p->x) < 7;
      // Only consecutive kept points are joined. A y-jump of 60 pixels (3 units) or more, as
      // across x = 0 for 2/x, leaves a gap instead of a vertical line.
      if (inside && last && std::fabs(Py(p->y) - Py(last->y)) < 60)
        c.Line(Px(last->x), Py(last->y), Px(p->x), Py(p->y), kCurve);
      // An outside or undefined point clears last, so the next point starts a new piece.
      last = inside ? p : std::nullopt;
    }
  }
  c.SetDrawWidth(2);
  c.Box(0, 0, kSize - 1, kSize - 1, kBlack);
}

}  // namespace stock
