// Functions of three pieces, constants and straight lines, with two break
// points: drawn from the formula (the graph, domain, intercepts, continuity
// and monotonicity as the answer), read from the graph, or written from it.
// Fourteen sub-kinds choose which break point is a discontinuity of which
// kind and whether the first piece is a constant or a line; every intercept
// and break point is a whole number.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "generators/common/piecewise_graph.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;
using common::GraphPieceRecord;

namespace {


// The end codes follow their use below: 2 at an excluded end, 1 at the end that holds the break
// point's value at a jump, and 0 where pieces simply join or run off to infinity.
GraphPieceRecord LinePiece(double b, double c, double from, double to, int leftEnd, int rightEnd) {
  GraphPieceRecord p;
  p.NumX1 = b, p.Num0 = c, p.XLeft = from, p.XRight = to, p.LeftEnd = leftEnd, p.RightEnd = rightEnd;
  return p;
}

// A constant moved by d towards (or past) 0, never onto it.
double Moved(double value, double d) {
  // Examples: Moved(3, 1) = 2, Moved(1, 2) = -1 passes over 0, and Moved(-1, 1) would land on 0
  // and gives 1 instead; a value of exactly 0 counts as positive.
  if (value >= 0) {
    const double moved = value - d;
    return moved == 0 ? -1 : moved;
  }
  const double moved = value + d;
  return moved == 0 ? 1 : moved;
}

std::string Interval(const std::string& from, const std::string& to) { return "&(" + from + "&, " + to + "&)"; }

}  // namespace

// Turns the drawn numbers into the pieces, the formula rows, the study texts and the drawing
// window; it draws nothing itself, so the same numbers always give the same function.
LinePiecewise BuildLinePiecewise(const LinePiecewiseNumbers& v) {
  const int sk = v.SubKind;
  // Sub-kinds 6 to 10, 12 and 14 open with a line, and 1 to 5, 11 and 13 open with a constant;
  // with no case applied, the outer pieces meet the middle line, so 1 and 6 are continuous.
  const bool lineFirst = (sk >= 6 && sk <= 10) || sk == 12 || sk == 14;
  // q = |m|·k is positive, the middle line's root r = -q/m lies t right of x0, and x1 is u further
  // on. Example: m = 1, k = 3, t = 1, u = 3 give q = 3, r = -3, x0 = -4, x1 = -1, with the line
  // running from -1 to 2 across the breaks.
  const double m = v.m, q = std::fabs(m) * v.k, x0 = -q / m - v.t, x1 = x0 + v.u, r = -q / m;
  const auto y = [&](double x) { return m * x + q; };
  const double y0 = std::min(y(x0), y(x1)), y1 = std::max(y(x0), y(x1));
  LinePiecewise out;
  out.x0 = x0, out.x1 = x1;
  // The window reaches 5 past each break. LinePiecewiseFunction keeps only draws with x0 - 5 <= -1
  // and x1 + 5 >= 2, and the last step still forces XMin to at most -2.
  out.XMin = x0 - 5;
  out.XMax = x1 + 5;
  // Piece 1 and the constant of piece 3.
  double first = y(x0), last = y(x1), s = 0, c1 = 0;
  // first and last start as the middle line's values at x0 and x1, which keeps those joins
  // continuous. Sub-kind 11 moves the opening constant by d, and 13 and 14 move the closing one,
  // giving a finite jump; s and c1 stay 0 for a constant first piece.
  if (sk == 11) first = Moved(first, v.d);
  if (sk == 13 || sk == 14) last = Moved(last, v.d);
  if (lineFirst) {
    // The first line's slope is opposite in sign to m, and the line passes through (x0, y(x0)).
    // Example: m = 1, x0 = -4, y(x0) = -1 give s = -1 and c1 = -1 - 4 = -5, the line -x - 5, whose
    // root -5 lies left of x0.
    s = m > 0 ? -1 : 1;
    c1 = y(x0) - s * x0;
    // Sub-kind 12 jumps by shifting the first line one unit further from zero, following y(x0)'s
    // sign; in the example, c1 becomes -6 and the root moves left to -6.
    if (sk == 12) c1 += y(x0) < 0 ? -1 : 1;
    // The left edge sits 2 left of the first line's root so that crossing is drawn.
    out.XMin = -c1 / s - 2;
  }
  // End kinds of pieces 1, 2, 3 (left, right) by the break points' kinds.
  int ends[3][2] = {{0, 0}, {0, 0}, {0, 0}};
  // These defaults describe the continuous case; each case rewrites only the texts its sub-kind
  // changes.
  std::string middle = Number(x0) + " &<= " + markup::Italic("x") + " &<= " + Number(x1);
  std::string domain = ModuleText("Dominio") + " " + markup::Italic("f") + " = &real",
              continuity = ModuleText("FXContinua");
  const std::string removable = ModuleText("FXDiscontEvitable") + ": " + kX + " = ";
  const std::string jump = ModuleText("FXDiscontSaltoFINITO") + ": " + kX + " = ";
  // Removable cases open both sides of the point (2 and 2). At a jump, the middle piece keeps the
  // value (end 1) and the outer piece is left open, so the middle condition keeps &<= on that
  // side.
  switch (sk) {
    case 2:
    case 7:
      ends[0][1] = 2, ends[1][0] = 2;
      middle = Number(x0) + " &< " + markup::Italic("x") + " &<= " + Number(x1);
      domain += " - {" + Number(x0) + "}";
      continuity = removable + Number(x0);
      break;
    case 3:
    case 8:
    // Sub-kinds 4 and 9 share the open ends at x1 with 3 and 8 but keep x1 in the domain, because
    // a point of its own is added after the switch.
    case 4:
    case 9:
      ends[1][1] = 2, ends[2][0] = 2;
      middle = Number(x0) + " &<= " + markup::Italic("x") + " &< " + Number(x1);
      if (sk == 3 || sk == 8) domain += " - {" + Number(x1) + "}";
      continuity = removable + Number(x1);
      break;
    case 5:
    case 10:
      ends[0][1] = 2, ends[1][0] = 2, ends[1][1] = 2, ends[2][0] = 2;
      middle = Number(x0) + " &< " + markup::Italic("x") + " &< " + Number(x1);
      domain += " - {" + Number(x0) + "&, " + Number(x1) + "}";
      continuity = removable + Number(x0) + "&,  " + kX + " = " + Number(x1);
      break;
    case 11:
    case 12:
      ends[0][1] = 2, ends[1][0] = 1;
      continuity = jump + Number(x0);
      break;
    case 13:
    case 14:
      ends[1][1] = 1, ends[2][0] = 2;
      continuity = jump + Number(x1);
      break;
    default:
      break;
  }
  // Piece 1 is the line s·x + c1 or the constant first; pieces 2 and 3 are the middle line and the
  // constant last.
  out.Pieces = {LinePiece(lineFirst ? s : 0, lineFirst ? c1 : first, -kUnbounded, x0, ends[0][0], ends[0][1]),
                LinePiece(m, q, x0, x1, ends[1][0], ends[1][1]),
                LinePiece(0, last, x1, kUnbounded, ends[2][0], ends[2][1])};
  // conditions is matched to Pieces by index when the rows are written, so both must grow
  // together.
  std::vector<std::string> conditions = {kX + " < " + Number(x0), middle, kX + " > " + Number(x1)};
  if (sk == 4 || sk == 9) {
    // A value of its own at x1, off the line, above or below the open ends.
    GraphPieceRecord after = out.Pieces[2];
    // The copy taken before Pieces[2] is overwritten becomes the fourth piece, open at x1. The new
    // third piece is the single point x1, both ends filled, with last moved by e (1 to 4) and
    // never 0.
    after.LeftEnd = 2, after.RightEnd = 0;
    out.Pieces[2] = LinePiece(0, Moved(last, v.e), x1, x1, 1, 1);
    out.Pieces.push_back(after);
    conditions = {kX + " < " + Number(x0), middle, kX + " = " + Number(x1), kX + " > " + Number(x1)};
  }
  std::vector<std::string> rows;
  // Quadratic with a zero square term writes each piece as its line or constant.
  for (size_t i = 0; i < out.Pieces.size(); ++i)
    rows.push_back(" " + Quadratic(0, out.Pieces[i].NumX1, out.Pieces[i].Num0) + "&SP=16:" + ModuleText("Si_if") +
                   "  " + conditions[i] + " ");
  out.Formula = PiecewiseFormula(rows);
  out.Domain = domain;
  out.Continuity = continuity;
  // Monotonicity and intercepts.
  const auto rising = [](double slope) { return ModuleText(slope > 0 ? "CrecienteEn" : "DecrecienteEn"); };
  if (lineFirst) {
    out.Monotonicity = rising(s) + " " + Interval("-&oo", Number(x0)) + ".  " + rising(m) + " " + Interval(Number(x0), Number(x1)) +
                       ".  " + ModuleText("ConstanteEn") + " " + Interval(Number(x1), "+&oo");
    // A line first reaches the x-axis at -c1/s, left of x0, besides the middle root r. The
    // constants never cross, since y(x0) and y(x1) have opposite signs and Moved never returns 0.
    out.XIntercepts = ModuleText("CortesOX") + ": (" + Number(-c1 / s) + "&, 0),  (" + Number(r) + "&, 0)";
  } else {
    out.Monotonicity = ModuleText("ConstanteEn") + " " + Interval("-&oo", Number(x0)) + " &union " +
                       Interval(Number(x1), "+&oo") + ".  " + rising(m) + " " + Interval(Number(x0), Number(x1));
    out.XIntercepts = ModuleText("CorteOX") + ": (" + Number(r) + "&, 0)";
  }
  // x = 0 is never a break, so exactly one piece holds it: the last constant when both breaks are
  // negative, and the first piece's value at 0 (c1 or first) when both are positive. Otherwise it
  // is the middle line's q.
  const double atZero = x1 < 0 ? last : x0 > 0 ? (lineFirst ? c1 : first) : q;
  out.YIntercept = ModuleText("CorteOY") + ": (0&, " + Number(atZero) + ")";
  out.YMin = y0 - 2;
  out.YMax = y1 + 2;
  if (out.XMin >= -1) out.XMin = -2;
  return out;
}

// Mode indexes kKeys, so only 0, 1 and 2 are valid. The parabola routine builds the same
// LinePiecewise and uses these texts too.
ProblemTexts LinePiecewiseTexts(int mode, const LinePiecewise& f) {
  static const char* const kKeys[] = {"DibujarFXTRozos_dom_cortejes_cont_cre", "DeGrafFXTRozos>dom_cortejes_cont_cre",
                                      "DeGrafFXTRozos>ExpAnali"};
  // The figure is built from every piece, which is four pieces in sub-kinds 4 and 9; mode 0 shows
  // it only in the solution.
  const std::string figure = common::PiecewiseGraphFigure(static_cast<int>(f.Pieces.size()), f.Pieces, f.XMin, f.XMax,
                                                          f.YMin, f.YMax, 1, 1, false, "X", "Y");
  const std::string study = "&SP=10:" + f.Domain + ".&LF" + "&SP=10:" + f.XIntercepts + ".  " + f.YIntercept +
                            ".&LF" + "&SP=10:" + f.Continuity + ".&LF" + "&SP=10:" + f.Monotonicity + ".&LF";
  ProblemTexts texts;
  texts.Statement = ModuleText(kKeys[mode]) + ".&LF";
  if (mode == 0) {
    texts.Statement += "    " + f.Formula + "&LF";
    texts.Solution = "&SP=10:&LF&SP=10:" + figure + "&LF" + study;
  } else {
    texts.Statement += "&SP=10:&LF&SP=10:" + figure + "&LF";
    texts.Solution = mode == 1 ? study : "&SP=10:" + f.Formula + "&LF";
  }
  return texts;
}

void LinePiecewiseFunction(int mode) {
  LinePiecewiseNumbers v;
  // The sub-kind is fixed before any redraw: variant 0 gives 1, variant 13 gives 14, and variant
  // 14 starts again at 1.
  v.SubKind = Ctx().ProbVariant % 14 + 1;
  RedrawUntil([&] {
    v.m = DrawAbove(0.6) ? 2 : 1;
    if (DrawAbove(0.5)) v.m = -v.m;
    v.k = WholeInRange(1, 7);
    const double q = std::fabs(v.m) * v.k;
    v.t = WholeOrZero(1, 4);
    const double x0 = -q / v.m - v.t;
    v.u = WholeInRange(2, 5);
    const double x1 = x0 + v.u;
    const double y0 = std::min(v.m * x0 + q, v.m * x1 + q), y1 = std::max(v.m * x0 + q, v.m * x1 + q);
    // These checks repeat BuildLinePiecewise's formulas. The middle line must change sign inside
    // [x0, x1], so its root lies between the breaks, and neither break may be 0. The example
    // values -1 and 2 at -4 and -1 pass.
    if (!(y0 < 0 && y1 > 0 && x0 != 0 && x1 != 0)) return false;
    // Breaks on the same side of the y-axis are allowed but are redrawn on some tries.
    if (x0 * x1 > 0 && DrawAbove(0.2)) return false;
    return x0 - 5 <= -1 && x1 + 5 >= 2;
  });
  // Only sub-kinds 11, 13 and 14 read d, and only 4 and 9 read e; sub-kind 12 jumps by a fixed 1.
  if (v.SubKind == 11 || v.SubKind == 13 || v.SubKind == 14) v.d = WholeInRange(1, 2);
  if (v.SubKind == 4 || v.SubKind == 9) v.e = WholeInRange(1, 4);
  const ProblemTexts texts = LinePiecewiseTexts(mode, BuildLinePiecewise(v));
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

}  // namespace lfd
