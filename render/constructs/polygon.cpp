// "#A3V(" ... "#A9D(": a regular polygon of 3 to 9 sides standing in the line,
// its centre on the line's axis; "#BCV(" and "#BCH(": a hexagon with a circle
// inside. The body holds one joining code per vertex ("S" one line, "D" two
// lines to the vertex's label), after "&EC=" one side code per side ("D" one
// inner line, "T" two; polygons only) and the labels "#R" j "(" ... "#R" j ")".
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/text_util.h"
#include "platform/utf8.h"
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"
#include "render/render_env.h"

namespace {

constexpr int kMaxSides = 9;

// The geometry of one call: vertices clockwise from straight up.
struct Shape {
  int n = 6;
  bool ring = false;
  double H = 0, A = 0, R = 0, ps = 0, pp = 0;
  double step = 0, phase = 0, pi = 0;
  double xl = 0, yt = 0;  // reach left of and above the centre
  double cx = 0, cy = 0;

  double Theta(int j) const { return (j - 1) * step + phase; }
  double X(int j, double r) const { return cx + r * std::sin(Theta(j)); }
  double Y(int j, double r) const { return cy - r * std::cos(Theta(j)); }
  // The vertex's direction in degrees, in 0 to 360.
  double Degrees(int j) const {
    double d = Theta(j) * 180 / pi;
    if (d >= 360) d -= 360;
    if (d < 0) d += 360;
    return d;
  }
};

Shape MakeShape(std::string_view construct, double H, double pi) {
  Shape s;
  const char count = construct.size() > 2 ? construct[2] : '6';
  s.n = count >= '3' && count <= '9' ? count - '0' : 6;  // the rings' "C" counts as 6
  s.ring = construct.compare(0, 2, "#B") == 0;
  const char orientation = construct.size() > 3 ? construct[3] : 'V';
  s.pi = pi;
  s.H = H;
  s.A = 0.574 * H;
  s.R = AtLeast(1.5 * H, 15);
  s.ps = AtLeast(0.0323 * H, 15);
  s.pp = AtLeast(0.05 * H, 15);
  s.step = 2 * pi / s.n;
  if (orientation == 'L' || orientation == 'H') s.phase = s.step / 2;
  if (orientation == 'I') s.phase = -pi / 2;
  if (orientation == 'D') s.phase = pi / 2;
  double left = 0;
  for (int j = 1; j <= s.n; ++j) {
    left = std::min(left, s.R * std::sin(s.Theta(j)));
    s.yt = std::max(s.yt, s.R * std::cos(s.Theta(j)));
  }
  s.xl = -left;
  return s;
}

struct PolygonBody {
  char32_t joining[kMaxSides + 1] = {};
  char32_t side[kMaxSides + 1] = {};
  std::string_view label[kMaxSides + 1];  // views of the construct
};

// The first `count` characters of s (fewer when s is shorter) into codes[1..].
void ReadCodes(std::string_view s, int count, char32_t* codes) {
  size_t i = 0;
  for (int j = 1; j <= count && i < s.size(); ++j) codes[j] = platform::DecodeUtf8At(s, i);
}

// Codes missing from a short body stay empty and draw nothing.
PolygonBody ReadBody(std::string_view construct, int n) {
  PolygonBody p;
  const std::string_view body = TrimSpaces(CutEnds(construct, 5, 5));
  ReadCodes(body, n, p.joining);
  // ASCII characters stand for themselves in UTF-8: the code is found by its bytes.
  const size_t ec = body.find("&EC=");
  if (ec != std::string_view::npos) ReadCodes(body.substr(ec + 4), n, p.side);
  for (int j = 1; j <= n; ++j) {
    const std::string tag = "#R" + std::to_string(j);
    if (txt::Contains(body, tag + "(")) p.label[j] = FindConstructEnd(body, tag + "(", tag + ")").inner;
  }
  return p;
}

struct Stroke {
  double x, y, dx, dy;
};

// The lines joining vertex (vx, vy) in direction `deg` to its label: one for
// "S", two 0.15 × H apart for "D".
std::vector<Stroke> JoiningStrokes(char32_t code, double deg, double vx, double vy, const BoxRecord& label,
                                   const Shape& s) {
  const double H = s.H, pp = s.pp, e = 0.075 * H, f = 0.13 * H, up = label.Axis - label.Below;
  const bool two = code == U'D';
  if (deg <= 1 || deg >= 359) {
    if (!two) return {{vx, vy, 0, up - 0.15 * H}};
    return {{vx - e, vy, 0, up - 0.15 * H}, {vx + e, vy, 0, up - 0.15 * H}};
  }
  if (deg <= 44) {
    if (!two) return {{vx, vy, 0, up - pp}};
    return {{vx - e, vy, 0, up - pp}, {vx + e, vy + f, 0, up - pp - f}};
  }
  if (deg <= 136) {
    if (!two) return {{vx, vy, 0.6 * H, 0}};
    return {{vx, vy - e, 0.6 * H, 0}, {vx, vy + e, 0.6 * H, 0}};
  }
  const double above = label.Above;
  if (deg <= 179) {
    if (!two) return {{vx, vy, 0, 0.6 * H + above + pp}};
    return {{vx - e, vy, 0, 0.6 * H + above + pp}, {vx + e, vy - f, 0, 0.58 * H + above + pp}};
  }
  if (deg <= 181) {
    if (!two) return {{vx, vy, 0, 0.54 * H + above}};
    return {{vx - e, vy, 0, 0.58 * H + above}, {vx + e, vy, 0, 0.58 * H + above}};
  }
  if (deg <= 224) {
    if (!two) return {{vx, vy, 0, 0.45 * H + above + pp}};
    return {{vx - e, vy - f, 0, 0.58 * H + above + pp}, {vx + e, vy, 0, 0.45 * H + above + pp}};
  }
  if (deg <= 316) {
    if (!two) return {{vx, vy, -0.6 * H, 0}};
    return {{vx, vy + e, -0.6 * H, 0}, {vx, vy - e, -0.6 * H, 0}};
  }
  if (!two) return {{vx, vy, 0, up - pp}};
  return {{vx - e, vy + f, 0, up - pp - f}, {vx + e, vy, 0, up - pp}};
}

void MeasurePolygon(RenderState& st, int b, std::string_view construct, const Shape& s, const PolygonBody& p) {
  double leftX = 0, rightX = 0, topX = 0, bottomX = 0;
  for (int j = 1; j <= s.n; ++j) {
    if (p.label[j].empty()) continue;
    const BoxRecord l = MeasureInner(st, b, j, p.label[j]);
    const double deg = s.Degrees(j);
    if (deg <= 44 || deg >= 316) topX = std::max(topX, l.Above + l.Below + 0.3 * s.R);
    else if (deg <= 136) rightX = std::max(rightX, l.Lead + l.Width + 0.5 * s.R);
    else if (deg <= 224) bottomX = std::max(bottomX, l.Above + l.Below + 0.3 * s.R);
    else leftX = std::max(leftX, l.Lead + l.Width + 0.5 * s.R);
  }
  SetBox(st, b, leftX, 2 * s.xl + s.pp + rightX, s.yt - s.A + s.pp + topX, s.A, s.yt + s.A + s.pp + bottomX,
         construct);
}

void DrawLabels(RenderState& st, int b, const Shape& s, const PolygonBody& p) {
  const double limit = std::sqrt(0.501), H = s.H;
  for (int j = 1; j <= s.n; ++j) {
    if (p.label[j].empty()) continue;
    const BoxRecord l = MeasuredInner(st, b, j);
    const double vx = s.X(j, s.R), vy = s.Y(j, s.R), cs = std::cos(s.Theta(j)), sn = std::sin(s.Theta(j));
    double x, y;
    if (std::abs(cs) > limit && cs >= 0) {
      x = vx - 0.3 * H + l.Lead;
      y = vy - 0.45 * H - l.Below;
    } else if (std::abs(cs) <= limit && sn >= 0) {
      x = vx + 0.7 * H + l.Lead;
      y = vy - 0.55 * H;
    } else if (std::abs(cs) <= limit) {
      x = vx - 0.65 * H - l.Width;
      y = vy - 0.55 * H;
    } else {
      x = vx - 0.3 * H + l.Lead;
      y = vy + 0.5 * H + l.Above;
    }
    DrawInner(st, x, y, p.label[j]);
  }
}

void DrawOutline(RenderState& st, const Shape& s, const PolygonBody& p) {
  platform::Canvas& c = st.canvas;
  st.SetPenTwips(c.IsPrinter() ? s.pp : s.ps);
  for (int k = 1; k <= s.n; ++k) {
    const int next = k % s.n + 1;
    c.Line(s.X(k, s.R), s.Y(k, s.R), s.X(next, s.R), s.Y(next, s.R));
  }
  if (s.ring) {
    c.Circle(s.cx, s.cy, 0.62 * s.R, c.ForeColor());
    return;
  }
  double d = 0.18 * s.H;
  if (s.n == 3) d *= 1.6;
  if (s.n == 4) d *= 1.3;
  for (int j = 1; j <= s.n; ++j) {
    const int next = j % s.n + 1;
    const int lines = p.side[j] == U'D' ? 1 : p.side[j] == U'T' ? 2 : 0;
    for (int k = 1; k <= lines; ++k) {
      const double r = s.R - k * d;
      c.Line(s.X(j, r), s.Y(j, r), s.X(next, r), s.Y(next, r));
    }
  }
}

void DrawJoiningLines(RenderState& st, int b, const Shape& s, const PolygonBody& p) {
  platform::Canvas& c = st.canvas;
  st.SetPenTwips(c.IsPrinter() ? 0.8 * s.pp : s.ps);
  for (int j = 1; j <= s.n; ++j) {
    if (p.label[j].empty() || (p.joining[j] != U'S' && p.joining[j] != U'D')) continue;
    const BoxRecord l = MeasuredInner(st, b, j);
    for (const Stroke& k : JoiningStrokes(p.joining[j], s.Degrees(j), s.X(j, s.R), s.Y(j, s.R), l, s))
      c.Line(k.x, k.y, k.x + k.dx, k.y + k.dy);
  }
}

}  // namespace

void DrawPolygon(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  Shape s = MakeShape(construct, TextHeightHp(st), st.env.Pi);
  const PolygonBody p = ReadBody(construct, s.n);
  if (st.Measuring()) {
    MeasurePolygon(st, scope.b, construct, s, p);
    scope.font.Restore();
    return;
  }
  s.cx = scope.x0 + s.xl;
  s.cy = scope.y0 + s.A;
  DrawLabels(st, scope.b, s, p);
  DrawOutline(st, s, p);
  DrawJoiningLines(st, scope.b, s, p);
  c.SetDrawWidth(1);
  c.SetForeColor(0);
  scope.font.Restore();
}
