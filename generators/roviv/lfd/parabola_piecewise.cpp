// Functions of three pieces, a parabola with lines or a constant in any
// order, drawn from the formula or read from the graph. At each break point
// the function is continuous, leaves the point out or jumps; the whole draw
// is made again until every value at a break point is non-zero and the
// window holds the axes and the parabola's roots and vertex.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "generators/common/piecewise_graph.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;
using common::GraphPieceRecord;

namespace {

// These give the small whole offsets used for the breaks, the window margins and the jump steps.
double R12() { return WholeInRange(1, 2); }
double R34() { return WholeInRange(3, 4); }

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
  return text;
}

// The piece's quadratic at x, in nested form.
double ValueOf(const GraphPieceRecord& p, double x) { return (p.NumX2 * x + p.NumX1) * x + p.Num0; }

}  // namespace

// Returns nothing when a break is 0, a value at a break is 0, or the window misses the axes, so
// the caller draws again. The parabola a(x - r1)(x - r2) has its vertex at v and a root d either
// side.
std::optional<LinePiecewise> BuildParabolaPiecewise(const ParabolaPiecewiseNumbers& v) {
  const std::string& K = v.Pattern;
  const double a = v.a, r1 = v.v - v.d, r2 = v.v + v.d, B1 = v.B1, B2 = v.B2;
  const auto Q = [&](double x) { return a * (x - r1) * (x - r2); };
  const auto Qp = [&](double x) { return 2 * a * x - a * (r1 + r2); };
  // A line through (B, w): slope of size 2, or 1 when drawn so or when |w| is
  // odd (its root then whole), negative when it falls.
  struct Line {
    double s = 0, c = 0;
    double operator()(double x) const { return s * x + c; }
  };
  // The slope's size keeps the line's root B - w/slope whole. Example: B = 3, w = -4, size 2, not
  // falling, give slope 2, c = -4 - 6 = -10 and root 5.
  const auto through = [](double B, double w, bool falls, double size) {
    const double magnitude = size == 1 || static_cast<std::int64_t>(std::fabs(w)) % 2 == 1 ? 1 : 2;
    Line l;
    l.s = falls ? -magnitude : magnitude;
    l.c = w - B * l.s;
    return l;
  };
  GraphPieceRecord parabola;
  parabola.NumX2 = a, parabola.NumX1 = -a * (r1 + r2), parabola.Num0 = a * r1 * r2;
  const auto line = [](const Line& l) {
    GraphPieceRecord p;
    p.NumX1 = l.s, p.Num0 = l.c;
    return p;
  };
  const auto constant = [](double z) {
    GraphPieceRecord p;
    p.Num0 = z;
    return p;
  };
  std::vector<GraphPieceRecord> pieces(3);
  // Each pattern first joins its pieces with no gap. A line beside the parabola slopes against the
  // parabola's slope at the join, making a corner, and a second line slopes against the first. In
  // LCQ and QCL the line is sloped so that it reaches 0 inside its own piece. The nine names are
  // every order of Q, L, L and of Q, L, C.
  if (K == "CLQ") {
    const Line L1 = through(B2, Q(B2), Qp(B2) > 0, v.Size1);
    pieces = {constant(L1(B1)), line(L1), parabola};
  } else if (K == "CQL") {
    pieces = {constant(Q(B1)), parabola, line(through(B2, Q(B2), Qp(B2) > 0, v.Size1))};
  } else if (K == "LCQ") {
    pieces = {line(through(B1, Q(B2), Q(B2) < 0, v.Size1)), constant(Q(B2)), parabola};
  } else if (K == "LLQ") {
    const Line L2 = through(B2, Q(B2), Qp(B2) > 0, v.Size2);
    pieces = {line(through(B1, L2(B1), L2.s > 0, v.Size1)), line(L2), parabola};
  } else if (K == "LQC") {
    pieces = {line(through(B1, Q(B1), Qp(B1) > 0, v.Size1)), parabola, constant(Q(B2))};
  } else if (K == "LQL") {
    pieces = {line(through(B1, Q(B1), Qp(B1) > 0, v.Size1)), parabola,
              line(through(B2, Q(B2), Qp(B2) > 0, v.Size2))};
  } else if (K == "QCL") {
    pieces = {parabola, constant(Q(B1)), line(through(B2, Q(B1), Q(B1) > 0, v.Size1))};
  } else if (K == "QLC") {
    const Line L1 = through(B1, Q(B1), Qp(B1) > 0, v.Size1);
    pieces = {parabola, line(L1), constant(L1(B2))};
  } else if (K == "QLL") {
    const Line L1 = through(B1, Q(B1), Qp(B1) > 0, v.Size1);
    pieces = {parabola, line(L1), line(through(B2, L1(B2), L1.s > 0, v.Size2))};
  } else {
    throw GeneratorFailure(failure::kInvalidArgument, "Unknown pattern of pieces");
  }
  pieces[0].XLeft = -kUnbounded, pieces[0].XRight = B1;
  pieces[1].XLeft = B1, pieces[1].XRight = B2;
  pieces[2].XLeft = B2, pieces[2].XRight = kUnbounded;
  // A jump moves the outer piece away: a constant by its step, a line by its
  // slope's size.
  const auto move = [](GraphPieceRecord& p, double step) {
    // Moving a line's intercept by |slope| shifts its root by exactly 1, so the root stays whole.
    // Both kinds move away from 0; a constant at 0 goes down, and a line's intercept of 0 goes up.
    if (p.NumX1 == 0)
      p.Num0 += p.Num0 > 0 ? step : -step;
    else
      p.Num0 += p.Num0 >= 0 ? std::fabs(p.NumX1) : -std::fabs(p.NumX1);
  };
  // 'E' leaves both sides open, so the break leaves the domain. 'S' keeps the middle piece's value
  // (end 1) and moves the outer piece, which is piece 0 at B1 and piece 2 at B2.
  if (v.J1 == 'E') pieces[0].RightEnd = 2, pieces[1].LeftEnd = 2;
  if (v.J1 == 'S') pieces[0].RightEnd = 2, pieces[1].LeftEnd = 1, move(pieces[0], v.Move1);
  if (v.J2 == 'E') pieces[1].RightEnd = 2, pieces[2].LeftEnd = 2;
  if (v.J2 == 'S') pieces[1].RightEnd = 1, pieces[2].LeftEnd = 2, move(pieces[2], v.Move2);
  if (B1 == 0 || B2 == 0) return std::nullopt;
  LinePiecewise out;
  out.x0 = B1, out.x1 = B2, out.XMin = v.XMin, out.XMax = v.XMax;
  const auto root = [](const GraphPieceRecord& p) { return -p.Num0 / p.NumX1; };
  // Only a line as the outer piece has a root; the window is widened to 2 past it, and the check
  // below still caps it at -10 and 16.
  if (K[0] == 'L' && root(pieces[0]) <= out.XMin) out.XMin = root(pieces[0]) - 2;
  if (K[2] == 'L' && root(pieces[2]) >= out.XMax) out.XMax = root(pieces[2]) + 2;
  // The y-range covers both sides of each break, the vertex value, and the parabola one unit
  // outside each root, with a margin of 1.
  const double V[7] = {ValueOf(pieces[0], B1), ValueOf(pieces[1], B1), ValueOf(pieces[1], B2), ValueOf(pieces[2], B2),
                       Q(v.v),                 Q(r1 - 1),              Q(r2 + 1)};
  out.YMax = *std::max_element(V, V + 7) + 1;
  out.YMin = *std::min_element(V, V + 7) - 1;
  if (V[0] == 0 || V[1] == 0 || V[2] == 0 || V[3] == 0) return std::nullopt;
  // The window must hold the origin with room: XMin from -10 to -1, XMax from 2 to 16, YMin at
  // most -1 and YMax at least 2.
  if (out.XMin < -10 || out.XMin > -1 || out.XMax < 2 || out.XMax > 16 || out.YMin > -1 || out.YMax < 2)
    return std::nullopt;
  out.Pieces = pieces;
  // Rows.
  const std::string X = kX;
  // Each side of the middle condition is strict exactly where that end is open.
  const std::vector<std::string> conditions = {
      X + " < " + Number(B1),
      Number(B1) + (pieces[1].LeftEnd == 2 ? " < " : " &<= ") + X + (pieces[1].RightEnd == 2 ? " < " : " &<= ") + Number(B2),
      X + " > " + Number(B2)};
  std::vector<std::string> rows;
  for (int i = 0; i < 3; ++i)
    rows.push_back(" " + Quadratic(pieces[i].NumX2, pieces[i].NumX1, pieces[i].Num0) + "&SP=16:" +
                   ModuleText("Si_if") + "  " + conditions[i] + " ");
  out.Formula = PiecewiseFormula(rows);
  // Domain and continuity.
  out.Domain = ModuleText("Dominio") + " " + markup::Italic("f") + " = &real";
  if (v.J1 == 'E' || v.J2 == 'E') {
    out.Domain += " - {";
    if (v.J1 == 'E') out.Domain += Number(B1);
    if (v.J1 == 'E' && v.J2 == 'E') out.Domain += "&, ";
    if (v.J2 == 'E') out.Domain += Number(B2);
    out.Domain += "}";
  }
  // When both breaks share the kind, gives "B1, x = B2"; the caller's text already writes the
  // first "x = ".
  const auto points = [&](char kind) {
    std::string text;
    if (v.J1 == kind) text += Number(B1);
    if (v.J1 == kind && v.J2 == kind) text += "&,  " + X + " = ";
    if (v.J2 == kind) text += Number(B2);
    return text;
  };
  std::string continuity;
  if (v.J1 == 'E' || v.J2 == 'E') continuity = ModuleText("FXDiscontEvitable") + ": " + X + " = " + points('E');
  if (v.J1 == 'S' || v.J2 == 'S') {
    if (!continuity.empty()) continuity += ".  ";
    continuity += ModuleText("FXDiscontSaltoFINITO") + ": " + X + " = " + points('S');
  }
  out.Continuity = continuity.empty() ? ModuleText("FXContinua") : continuity;
  // Crossings with the axes.
  const GraphPieceRecord& holdsZero = B1 > 0 ? pieces[0] : B2 < 0 ? pieces[2] : pieces[1];
  out.YIntercept = ModuleText("CorteOY") + ": (0&, " + Number(holdsZero.Num0) + ")";
  std::vector<std::string> crossings;
  for (int i = 0; i < 3; ++i) {
    const GraphPieceRecord& p = pieces[i];
    // The caller puts both roots inside the parabola's piece, so both are listed. A line's root
    // counts only inside its own open interval, and constants add nothing since their values at
    // the breaks are non-zero.
    if (K[i] == 'Q') {
      crossings.push_back("(" + Number(r1) + "&, 0),  (" + Number(r2) + "&, 0)");
    } else if (K[i] == 'L') {
      const double x = root(p);
      if ((i == 0 && x < B1) || (i == 1 && x > B1 && x < B2) || (i == 2 && x > B2))
        crossings.push_back("(" + Number(x) + "&, 0)");
    }
  }
  out.XIntercepts = ModuleText("CortesOX") + ": " + Joined(crossings, ",  ");
  // Monotonicity: the pieces from left to right, the parabola split at its vertex.
  const std::string ends[4] = {"-&oo", Number(B1), Number(B2), "+&oo"};
  const auto interval = [](const std::string& from, const std::string& to) { return "&(" + from + "&, " + to + "&)"; };
  std::vector<std::string> rising, falling;
  std::string constantOn;
  for (int i = 0; i < 3; ++i) {
    // The vertex lies between the roots, so it falls inside the parabola's piece; for a > 0 the
    // parabola falls and then rises. At most one piece is a constant, so one ConstanteEn clause is
    // enough.
    if (K[i] == 'Q') {
      const std::string left = interval(ends[i], Number(v.v)), right = interval(Number(v.v), ends[i + 1]);
      (a > 0 ? falling : rising).push_back(left);
      (a > 0 ? rising : falling).push_back(right);
    } else if (K[i] == 'L') {
      (pieces[i].NumX1 > 0 ? rising : falling).push_back(interval(ends[i], ends[i + 1]));
    } else {
      constantOn = ".  " + ModuleText("ConstanteEn") + " " + interval(ends[i], ends[i + 1]);
    }
  }
  out.Monotonicity = ModuleText("CrecienteEn") + " " + Joined(rising, " &union ") + ".  " +
                     ModuleText("DecrecienteEn") + " " + Joined(falling, " &union ") + constantOn;
  return out;
}

void ParabolaPiecewiseFunction(int mode) {
  std::optional<LinePiecewise> built;
  // Each pass that fails an inner check, or that the builder refuses, starts over from a new
  // pattern.
  for (int pass = 0; pass < 100000 && !built; ++pass) {
    ParabolaPiecewiseNumbers v;
    std::string K = "QLL";
    // The pattern starts as QLL or QLC, and three rounds of random swaps reorder it.
    if (DrawAbove(0.6)) K[2] = 'C';
    for (int turn = 0; turn < 3; ++turn) {
      if (DrawAbove(0.5)) std::swap(K[0], K[1]);
      if (DrawAbove(0.5)) std::swap(K[0], K[2]);
      if (DrawAbove(0.5)) std::swap(K[2], K[1]);
    }
    v.Pattern = K;
    // A jump moves a line or a constant, never the parabola.
    const auto junction = [] {
      // Starts continuous, and a later draw can turn an 'E' into 'S'.
      char j = 'C';
      if (DrawAbove(0.4)) j = 'E';
      if (DrawAbove(0.67)) j = 'S';
      return j;
    };
    bool drawn = false;
    for (int tries = 0; tries < 1000 && !drawn; ++tries) {
      v.J1 = junction();
      v.J2 = junction();
      // Rejects a jump whose moved outer piece would be the parabola.
      drawn = !((v.J1 == 'S' && K[0] == 'Q') || (v.J2 == 'S' && K[2] == 'Q'));
    }
    if (!drawn) continue;
    drawn = false;
    for (int tries = 0; tries < 1000 && !drawn; ++tries) {
      v.v = WholeOrZero(-2, 2);
      // When the parabola is first or last, the vertex shifts 1 or 2 away from its outer side; d,
      // the distance to each root, is 1 or 2.
      if (K[0] == 'Q') v.v -= R12();
      if (K[2] == 'Q') v.v += R12();
      v.d = R12();
      const double r1 = v.v - v.d, r2 = v.v + v.d;
      // Draws with neither root at 0, or with the vertex off 0, are thrown back on some tries,
      // favouring a parabola through the origin or symmetric about the y-axis.
      drawn = !((r1 != 0 && r2 != 0 && DrawAbove(0.2)) || (v.v != 0 && DrawAbove(0.5)));
    }
    if (!drawn) continue;
    v.a = DrawAbove(0.5) ? -1 : 1;
    const double r1 = v.v - v.d, r2 = v.v + v.d;
    // Breaks fall 1 or 2 beyond the nearer root and 3 or 4 apart. Example, parabola last with v =
    // 1, d = 1 and the smallest offsets: r1 = 0, r2 = 2, B2 = -1, B1 = -4, and a window from -7 to
    // 5.
    if (K[2] == 'Q') {
      v.B2 = r1 - R12();
      v.B1 = v.B2 - R34();
      v.XMin = v.B1 - R34();
      v.XMax = r2 + R34();
    } else if (K[1] == 'Q') {
      v.B1 = r1 - R12();
      v.B2 = r2 + R12();
      v.XMin = v.B1 - R34();
      v.XMax = v.B2 + R34();
    } else {
      v.B1 = r2 + R12();
      v.B2 = v.B1 + R34();
      v.XMin = r1 - 2;
      v.XMax = v.B2 + R34();
    }
    // Size1 and Size2 are the slope sizes of the first and second line from the left; Move1 and
    // Move2 are the constant steps at B1 and B2.
    v.Size1 = DrawAbove(0.4) ? 1 : 2;
    v.Size2 = DrawAbove(0.4) ? 1 : 2;
    v.Move1 = R12();
    v.Move2 = R12();
    built = BuildParabolaPiecewise(v);
  }
  // Reached only when every pass has failed.
  if (!built) throw GeneratorFailure(failure::kInvalidArgument, "No piecewise function passed its checks");
  const ProblemTexts texts = LinePiecewiseTexts(mode, *built);
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

}  // namespace lfd
