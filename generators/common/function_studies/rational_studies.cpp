// Studies of rational functions: a x/(x^2 + b), (x - r)^2/(x - s),
// (x^2 - b^2)/(x - a), a/(x^2 + b), (a x - d)/(x - c) and k/(x - c).
#include <cmath>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/function_studies/study_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/redraw.h"

namespace common::function_studies {

namespace {

using kit::DrawAbove;

// Shorthand for RootFractionMarkup. Each call below is made for a value of the form p sqrt(q) / r
// in the study; for example, sqrt(b) is RF(1, b, 1).
std::string RF(double p, double q, double r) { return RootFractionMarkup(p, q, r); }
// x - c, in brackets when c is not 0.
std::string Shifted(double c) {
  const std::string text = PM(0, 0, 0, 1, -c);
  return c != 0 ? "(" + text + ")" : text;
}
// kD1 opens a solution line with the first-derivative heading, and kD2 is the second heading that
// follows on the same line.
const std::string kD1 = "&SP=10:" + DerivativeHeading(1, true);
const std::string kD2 = DerivativeHeading(2, true);

}  // namespace

// ---- a x / (x^2 + b) ------------------------------------------------------------

LinearOverQuadratic DrawLinearOverQuadratic() {
  LinearOverQuadratic f;
  f.a = Whole(1, 8, true);
  if (DrawAbove(0.8)) f.a = 1;
  if (DrawAbove(0.6)) f.a = -f.a;
  f.b = Whole(1, 5, true);
  if (DrawAbove(0.8)) f.b = 1;
  return f;
}

GraphWindow WindowOf(const LinearOverQuadratic& f) {
  // X reaches 6 past the inflection points ±sqrt(3 b). M is |f| at the extremes ±sqrt(b), which is
  // |a| sqrt(b) / (2 b).
  const double X = std::floor(std::sqrt(3 * f.b)) + 6;
  const double M = std::fabs(std::sqrt(f.b) * f.a / 2 / f.b);
  // Each later if overrides the earlier one for a smaller M, choosing a finer step and rounding M
  // to it plus one step. Example a = 1, b = 1: M = 0.5, so Y = 0.6 with step 0.1, and x runs from
  // -7 to 7.
  double Y = std::floor(M + 0.7) + 1, step = 1;
  if (M <= 2) Y = std::floor(M / 0.5 + 0.5) * 0.5 + 0.5, step = 0.5;
  if (M <= 1) Y = std::floor(M / 0.2 + 0.2) * 0.2 + 0.2, step = 0.2;
  if (M <= 0.5) Y = std::floor(M / 0.1 + 0.1) * 0.1 + 0.1, step = 0.1;
  GraphWindow w;
  w.XMin = -X, w.XMax = X, w.YMin = -Y, w.YMax = Y, w.YStep = step;
  return w;
}

StudyPieces Study(const LinearOverQuadratic& f, const StudyFlags& flags) {
  const double a = f.a, b = f.b;
  const std::string S = a < 0 ? " " : "";
  // f' = a (b - x^2) / (x^2 + b)^2 is zero at ±sqrt(b), which are R and Rm, where |f| = |a|
  // sqrt(b) / (2 b), which are V and Vm. f'' = 2 a x (x^2 - 3 b) / (x^2 + b)^3 is zero at 0 and at
  // ±sqrt(3 b), which are Q and Qm.
  const std::string D = PM(0, 0, 1, 0, b);
  const std::string R = RF(1, b, 1), Rm = RF(-1, b, 1);
  const std::string V = RF(std::fabs(a), b, 2 * b), Vm = RF(-std::fabs(a), b, 2 * b);
  const std::string Q = RF(1, 3 * b, 1), Qm = RF(-1, 3 * b, 1);
  StudyPieces p;
  p.Function = kFx + markup::Fraction(PM(0, 0, 0, a, 0) + S, D);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) { g.Sweep([&](double x) { return a * x / (x * x + b); }); });

  // f has the sign of a x, so for a > 0 it nears y = 0 from below at -oo and from above at +oo.
  p.HorizontalAsymptotes =
      AsymptoteWithPosition("&SP=10:" + T("AH") + ": " + markup::Italic("y") + " = 0", flags.AsymptotePosition,
                            a > 0 ? "fx_debajo-oo" : "fx_encima-oo", a > 0 ? "fx_encima+oo" : "fx_debajo+oo");
  const std::string outer =
      " " + markup::Brackets("-&oo ,  " + Rm, "&(&)") + " &union " + markup::Brackets(R + " ,  +&oo", "&(&)");
  const std::string inner = " " + markup::Brackets(Rm + " ,  " + R + " ", "&(&)") + ".&LF";
  // For a > 0 the minimum is at -sqrt(b) and the maximum at sqrt(b). For a < 0 the extrema are
  // mirrored, so V and Vm trade places. Both are absolute because f tends to 0 at both ends.
  if (a > 0) {
    p.Monotonicity = "&SP=10:" + T("DecrecienteEn") + outer + ".  " + T("CrecienteEn") + inner;
    p.Extrema = "&SP=10:" + T("MinimoAbs") + " " + markup::Brackets(Rm + " ,  " + Vm) + ".  " + T("MaximoAbs") + " " +
                markup::Brackets(R + " ,  " + V) + ".&LF";
  } else {
    p.Monotonicity = "&SP=10:" + T("CrecienteEn") + outer + ".   " + T("DecrecienteEn") + inner;
    p.Extrema = "&SP=10:" + T("MaximoAbs") + " " + markup::Brackets(Rm + " ,  " + V) + ".  " + T("MinimoAbs") + " " +
                markup::Brackets(R + " ,  " + Vm) + ".&LF";
  }
  // For a > 0, f'' is negative left of -sqrt(3 b) and between 0 and sqrt(3 b), so f is concave
  // down there.
  const std::string K1 = a > 0 ? "ConcavaAbajoEn" : "ConcavaArribaEn", K2 = a > 0 ? "ConcavaArribaEn" : "ConcavaAbajoEn";
  p.Concavity = "&SP=10:" + T(K1) + " " + markup::Brackets("-&oo ,  " + Qm, "&(&)") + " &union " +
                markup::Brackets("0 ,  " + Q, "&(&)") + ".&LF" + "&SP=10:" + T(K2) + " " +
                markup::Brackets(Qm + " ,  0", "&(&)") + " &union " + markup::Brackets(Q + " , +&oo", "&(&)") + ".&LF";
  // The outer inflection values are f(±sqrt(3 b)) = ±a sqrt(3 b) / (4 b).
  p.Inflection = "&SP=10:" + T("PtosInflex") + ": " + markup::Brackets(Qm + " ,  " + RF(-a, 3 * b, 4 * b)) +
                 ",  (0, 0),  " + markup::Brackets(Q + " ,  " + RF(a, 3 * b, 4 * b)) + ".&LF";

  Append("&SP=10:" + DerivativeHeading(1) + markup::Fraction(PM(0, 0, -a, 0, a * b) + S, "(" + D + ")^2") +
         "       " + DerivativeHeading(2) + markup::Fraction(PM(0, 2 * a, 0, -6 * a * b, 0) + S, "(" + D + ")^3") +
         "&LF");
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real.   " + T("Recorrido") + " " +
         markup::Italic("f") + " = " + markup::Brackets(Vm + " ,  " + V, "[]") + ".   " + T("SimetriaOOImpar") +
         ".&LF");
  Append("&SP=10:" + T("CorteOX") + ": (0, 0),  " + T("CorteOY") + ": (0, 0).&LF");
  Append(p.HorizontalAsymptotes);
  if (a > 0)
    Append("&SP=10:" + T("SignoFX") + ": " + T("NegativaEn") + " &(-&oo, 0&).   " + T("PositivaEn") +
           " &(0, +&oo&).&LF");
  else
    Append("&SP=10:" + T("SignoFX") + ": " + T("PositivaEn") + " &(-&oo, 0&),   " + T("NegativaEn") +
           " &(0, +&oo&).&LF");
  Append(p.Monotonicity + p.Extrema + p.Concavity + p.Inflection);
  return p;
}

// ---- (x - r)^2 / (x - s) ----------------------------------------------------------

namespace {

// The y half-height m and step of (x - r)^2/(x - s): its window is -2m..2m.
void SquareOverLinearHeight(const SquareOverLinear& f, double& m, double& step) {
  // Dividing gives (x - r)^2 = (x - s)(x + s - 2 r) + (s - r)^2. The critical points are therefore
  // r and 2 s - r, and the nonzero extreme value is 4 (s - r). M is its size, and the window is -2
  // m to 2 m.
  const double M = 4 * std::fabs(f.s - f.r);
  step = LadderStep(M, 20, 0.2);
  m = step + std::floor(M / step + 0.5) * step;
}

}  // namespace

SquareOverLinear DrawSquareOverLinear(bool zeroAtOrigin) {
  SquareOverLinear f;
  kit::RedrawUntil([&] {
    f.r = Whole(-7, 7, true);
    if (zeroAtOrigin) f.r = 0;
    f.s = Whole(-7, 7, false);
    // The pole may not equal the root. A clash moves s to 1 or -1, on the side away from r, so the
    // second test cannot clash again. Example: zeroAtOrigin with s drawn 0 gives s = 1.
    if (f.s <= 0 && f.s == f.r) f.s = 1;
    if (f.s > 0 && f.s == f.r) f.s = -1;
    double m = 0, step = 0;
    SquareOverLinearHeight(f, m, step);
    // A draw is kept only when the top of the window, 2 m, is at most 50.
    return 2 * m <= 50;
  });
  return f;
}

GraphWindow WindowOf(const SquareOverLinear& f) {
  const double r = f.r, s = f.s;
  double m = 0, step = 0;
  SquareOverLinearHeight(f, m, step);
  GraphWindow w;
  // x covers 6 on each side of both critical points r and 2 s - r, and the range is then stretched
  // to include the origin.
  w.XMin = std::min(r - 6, 2 * s - r - 6);
  w.XMax = std::max(r + 6, 2 * s - r + 6);
  if (w.XMin >= 0) w.XMin = -4;
  if (w.XMax <= 0) w.XMax = 4;
  w.YMin = -2 * m, w.YMax = 2 * m, w.YStep = step;
  return w;
}

StudyPieces Study(const SquareOverLinear& f, const StudyFlags& flags) {
  const double r = f.r, s = f.s;
  const std::string U = Shifted(r), V = PM(0, 0, 0, 1, -s), W = Shifted(s);
  StudyPieces p;
  p.Function = kFx + markup::Fraction(U + "^2", V);
  WriteStudyStatement(p.Function);
  // The oblique asymptote is y = x + s - 2 r. The curve is sampled every 0.5 up to half a unit
  // from the pole, every 0.02 across it, then every 0.5 again.
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) {
    const auto y = [&](double x) { return (x - r) * (x - r) / (x - s); };
    g.VerticalAsymptote(s);
    g.SlantedAsymptote(1, s - 2 * r);
    g.Pass(y, g.Window().XMin, s - 0.5, 0.5);
    g.Pass(y, s - 0.5, s + 0.5, 0.02);
    g.Pass(y, s + 0.5, g.Window().XMax, 0.5);
  });

  // The numerator near s tends to (s - r)^2 > 0, so in both cases f goes to -oo from the left and
  // +oo from the right.
  p.VerticalAsymptotes = "&SP=10:" + T("AV") + ":  " + markup::Italic("x") + " = " + Number(s) + ";  " +
                         LimitFrom(Number(s), true) + "-&oo,  " + LimitFrom(Number(s), false) + "+&oo.&LF";
  // f minus the asymptote is (s - r)^2 / (x - s), which is negative towards -oo and positive
  // towards +oo.
  p.ObliqueAsymptotes =
      AsymptoteWithPosition("&SP=10:" + T("AO") + ":  " + markup::Italic("y") + " = " + PM(0, 0, 0, 1, s - 2 * r),
                            flags.AsymptotePosition, "fx_debajo-oo", "fx_encima+oo");
  std::string sign;
  // With s > r the order is r < s < 2 s - r. f' = (x - r)(x - 2 s + r) / (x - s)^2 is positive
  // outside [r, 2 s - r], so r is a maximum with value 0 and 2 s - r a minimum with value 4 (s -
  // r). Example r = 1, s = 3: maximum (1, 0), minimum (5, 8).
  if (s > r) {
    sign = "&SP=10:" + T("SignoFX") + ": " + T("NegativaEn") + " &(-&oo, " + Number(r) + "&) &union &(" + Number(r) +
           ", " + Number(s) + "&).  " + T("PositivaEn") + " &(" + Number(s) + ", +&oo&).&LF";
    p.Monotonicity = "&SP=10:" + T("CrecienteEn") + " &(-&oo, " + Number(r) + "&) &union &(" + Number(2 * s - r) +
                     ", +&oo&).  " + T("DecrecienteEn") + " &(" + Number(r) + ", " + Number(s) + "&) &union &(" +
                     Number(s) + ", " + Number(2 * s - r) + "&).&LF";
    p.Extrema = "&SP=10:" + T("MaximoRel") + " (" + Number(r) + ", 0).  " + T("MinimoRel") + " (" + Number(2 * s - r) +
                ", " + Number(4 * s - 4 * r) + ").&LF";
  } else {
    // With s < r the order flips to 2 s - r < s < r, and the maximum value 4 (s - r) is negative.
    sign = "&SP=10:" + T("SignoFX") + ": " + T("NegativaEn") + " &(-&oo, " + Number(s) + "&).  " + T("PositivaEn") +
           " &(" + Number(s) + ", " + Number(r) + "&) &union &(" + Number(r) + ", +&oo&).&LF";
    p.Monotonicity = "&SP=10:" + T("CrecienteEn") + " &(-&oo, " + Number(2 * s - r) + "&) &union &(" + Number(r) +
                     ", +&oo&).  " + T("DecrecienteEn") + " &(" + Number(2 * s - r) + ", " + Number(s) +
                     "&) &union &(" + Number(s) + ", " + Number(r) + "&).&LF";
    p.Extrema = "&SP=10:" + T("MaximoRel") + " (" + Number(2 * s - r) + ", " + Number(4 * s - 4 * r) + ").  " +
                T("MinimoRel") + " (" + Number(r) + ", 0).&LF";
  }
  // f'' = 2 (r - s)^2 / (x - s)^3 has the sign of x - s.
  p.Concavity = "&SP=10:" + T("ConcavaAbajoEn") + " &(-&oo, " + Number(s) + "&).  " + T("ConcavaArribaEn") + " &(" +
                Number(s) + ", +&oo&).&LF";

  Append(kD1 + markup::Fraction(PM(0, 0, 1, -2 * s, 2 * r * s - r * r), W + "^2") + "       " + kD2 +
         markup::Fraction(PM(0, 0, 0, 0, 2 * (r - s) * (r - s)), W + "^3") + "&LF");
  const std::string range = s > r ? T("Recorrido") + " " + markup::Italic("f") + " = &(-&oo, 0] &union [" +
                                        Number(4 * s - 4 * r) + ", +&oo&).  "
                                  : T("Recorrido") + " " + markup::Italic("f") + " = &(-&oo, " + Number(4 * s - 4 * r) +
                                        "] &union [0, +&oo&).  ";
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real - {" + Number(s) + "}.  " + range +
         T("NoSimetria") + ".&LF");
  // f(0) = r^2 / (-s), which is written only when the pole is not at 0.
  Append("&SP=10:" + T("CorteOX") + ": (" + Number(r) + ", 0).  " +
         (s != 0 ? T("CorteOY") + ": " + markup::Brackets("0, " + FR(-r * r, s)) + ".&LF" : T("NoCortaOY") + ".&LF"));
  Append(p.VerticalAsymptotes + p.ObliqueAsymptotes + sign);
  Append(p.Monotonicity + p.Extrema + p.Concavity);
  Append("&SP=10:" + T("NoInflexion") + ".&LF");
  return p;
}

// ---- (x^2 - b^2) / (x - a) --------------------------------------------------------

namespace {

// The window of (x^2 - b^2)/(x - a); Y is half the height of the y range.
GraphWindow QuadraticOverLinearWindow(double a, double b, double& Y) {
  // For |a| > b the extrema are at a ± s, with s = sqrt(a^2 - b^2). The x range keeps the far
  // extremum and the far root with 4 to spare, or both roots ±b when a lies between them. M is |f|
  // at the right end plus 6, and it sets the step and Y.
  const double s = std::sqrt(std::fabs(a * a - b * b));
  GraphWindow w;
  if (a > b) {
    w.XMin = std::floor(-b - s - 4), w.XMax = std::floor(a + s + 4);
  } else if (a < -b) {
    w.XMin = std::floor(a - s - 4), w.XMax = std::floor(b + s + 4);
  } else {
    w.XMin = -b - 4, w.XMax = b + 4;
  }
  const double M = std::floor(std::fabs((w.XMax * w.XMax - b * b) / (w.XMax - a))) + 6;
  const double St = M > 25 ? 20 : M > 10 ? 10 : 5;
  Y = std::floor(M / St + 0.5) * St + St;
  w.YMin = -2 * Y, w.YMax = 2 * Y, w.YStep = St;
  return w;
}

}  // namespace

// Example a = 5, b = 3: a^2 - b^2 = 16, s = 4, x runs from -11 to 13, f(13) = 20, M = 26, step 20,
// Y = 40. Then 2Y = 80 > 70, so this pair is drawn again.
QuadraticOverLinear DrawQuadraticOverLinear() {
  QuadraticOverLinear f;
  kit::RedrawUntil([&] {
    f.b = Whole(1, 6, true);
    f.a = Whole(-7, 7, false);
    // |a| = b is refused, because the pole would cancel a root of x^2 - b^2.
    if (std::fabs(f.a) == f.b) return false;
    const bool whole = IsPerfectSquare(std::fabs(f.a * f.a - f.b * f.b));
    // Some draws refuse a non-square a^2 - b^2, so whole extrema come up more often.
    if (DrawAbove(0.3) && !whole) return false;
    double Y = 0;
    QuadraticOverLinearWindow(f.a, f.b, Y);
    return 2 * Y <= 70;
  });
  return f;
}

GraphWindow WindowOf(const QuadraticOverLinear& f) {
  double Y = 0;
  return QuadraticOverLinearWindow(f.a, f.b, Y);
}

StudyPieces Study(const QuadraticOverLinear& f, const StudyFlags& flags) {
  const double a = f.a, b = f.b;
  const bool outside = std::fabs(a) > b;  // two extrema
  const std::string A = Number(a), P = PM(0, 0, 0, 1, -a), Pb = Shifted(a);
  std::string X1, X2, F1, F2;
  if (outside) {
    // x^2 - 2 a x + b^2, the numerator of f', vanishes at a ± sqrt(D). Since f = x + a + D / (x -
    // a), the values there are 2 a ± 2 sqrt(D). A square D gives whole numbers; any other D is
    // written with roots.
    const double D = a * a - b * b;
    if (IsPerfectSquare(D)) {
      const double r = std::round(std::sqrt(D));
      X1 = Number(a + r), X2 = Number(a - r), F1 = Number(2 * a + 2 * r), F2 = Number(2 * a - 2 * r);
    } else {
      X1 = A + " + " + markup::SquareRoot(Number(D)), X2 = A + " - " + markup::SquareRoot(Number(D));
      F1 = Number(2 * a) + " + " + markup::SquareRoot(Number(4 * D)),
      F2 = Number(2 * a) + " - " + markup::SquareRoot(Number(4 * D));
    }
  }
  // -b, b and a in ascending order.
  double p1 = -b, q = b, t = a;
  // The default order assumes a > b. a < -b puts a first, and -b < a < b puts it between the
  // roots.
  if (a < -b) p1 = a, q = -b, t = b;
  else if (a < b) p1 = -b, q = a, t = b;

  StudyPieces p;
  p.Function = kFx + markup::Fraction(PM(0, 0, 1, 0, -b * b), P);
  WriteStudyStatement(p.Function);
  // The oblique asymptote is y = x + a. Samples are 0.01 apart within one unit of the pole and 0.5
  // apart elsewhere.
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) {
    const auto y = [&](double x) { return (x * x - b * b) / (x - a); };
    g.VerticalAsymptote(a);
    g.SlantedAsymptote(1, a);
    g.Pass(y, g.Window().XMin, a - 1, 0.5);
    g.Pass(y, a - 1, a + 1, 0.01);
    g.Pass(y, a + 1, g.Window().XMax, 0.5);
  });

  // The numerator at the pole is a^2 - b^2. Outside, it is positive, so f goes to -oo from the
  // left and +oo from the right; inside, the reverse holds.
  p.VerticalAsymptotes = "&SP=10:" + T("AV") + ":  " + markup::Italic("x") + " = " + A + ";  " + LimitFrom(A, true) +
                         (outside ? "-&oo,  " : "+&oo,  ") + LimitFrom(A, false) + (outside ? "+&oo.&LF" : "-&oo.&LF");
  // f minus (x + a) is (a^2 - b^2) / (x - a), which fixes the side the curve takes at each end.
  p.ObliqueAsymptotes = AsymptoteWithPosition(
      "&SP=10:" + T("AO") + ":  " + markup::Italic("y") + " = " + PM(0, 0, 0, 1, a), flags.AsymptotePosition,
      outside ? "fx_debajo-oo" : "fx_encima-oo", outside ? "fx_encima+oo" : "fx_debajo+oo");
  if (outside) {
    p.Monotonicity = "&SP=10:" + T("CrecienteEn") + " &(-&oo, " + X2 + "] &union [" + X1 + ", +&oo&).&LF" +
                     "&SP=10:" + T("DecrecienteEn") + " &(" + X2 + ", " + A + "&) &union &(" + A + ", " + X1 +
                     "&).&LF";
    p.Extrema = "&SP=10:" + T("MaximoRel") + " (" + X2 + ", " + F2 + ").&LF" + "&SP=10:" + T("MinimoRel") + " (" +
                X1 + ", " + F1 + ").&LF";
  } else {
    // Inside, the numerator of f' has negative discriminant, so f rises on both branches and no
    // extremum is listed.
    p.Monotonicity = "&SP=10:" + T("CrecienteEn") + " &real - {" + A + "}.&LF";
  }
  p.Concavity = "&SP=10:" + T(outside ? "ConcavaAbajoEn" : "ConcavaArribaEn") + " &(-&oo, " + A + "&).  " +
                T(outside ? "ConcavaArribaEn" : "ConcavaAbajoEn") + " &(" + A + ", +&oo&).&LF";

  // f'' = 2 (a^2 - b^2) / (x - a)^3, and its sign left of a gives the concavity chosen above.
  const double f2 = 2 * (a * a - b * b);
  Append(kD1 + markup::Fraction(PM(0, 0, 1, -2 * a, b * b), Pb + "^2") + "        " + kD2 +
         markup::Fraction(PM(0, 0, 0, 0, f2) + (f2 < 0 ? "  " : ""), Pb + "^3") + "&LF");
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real - {" + A + "}.  " + T("Recorrido") +
         (outside ? " " + markup::Italic("f") + " = &(-&oo, " + F2 + "] &union [" + F1 + ", +&oo&).&LF"
                  : " " + markup::Italic("f") + " = &real.&LF"));
  // a = 0 makes f = (x^2 - b^2) / x, which is odd and has no y-intercept; otherwise f(0) = b^2 /
  // a.
  Append("&SP=10:" + T(a != 0 ? "NoSimetria" : "SimetriaOOImpar") + ".&LF");
  Append("&SP=10:" + T("CortesOX") + ": (" + Number(-b) + ", 0),  (" + Number(b) + ", 0).  " +
         (a != 0 ? T("CorteOY") + ": " + markup::Brackets("0, " + FR(b * b, a)) + ".&LF" : T("NoCortaOY") + ".&LF"));
  // The sign line after this follows from f behaving like x at both ends: it is negative before
  // the least of -b, b and a, and changes sign at each of them.
  Append(p.VerticalAsymptotes + p.ObliqueAsymptotes);
  // Every open end with the interval codes, so that the user's interval notation converts both ends.
  Append("&SP=10:" + T("SignoFX") + ": " + T("NegativaEn") + " &(-&oo, " + Number(p1) + "&) &union &(" + Number(q) +
         ", " + Number(t) + "&).  " + T("PositivaEn") + " &(" + Number(p1) + ", " + Number(q) + "&) &union &(" +
         Number(t) + ", +&oo&).&LF");
  Append(p.Monotonicity);
  if (!outside) Append("&SP=10:" + T("NoExtremos") + ".&LF");
  Append(p.Extrema + p.Concavity + "&SP=10:" + T("NoInflexion") + ".&LF");
  return p;
}

// ---- a / (x^2 + b) ---------------------------------------------------------------

ConstantOverQuadratic DrawConstantOverQuadratic() {
  ConstantOverQuadratic f;
  kit::RedrawUntil([&] {
    f.a = Whole(-16, 16, true);
    // a is made positive on some draws. b is often replaced by 3 or 12, where b/3 is a whole
    // square and the inflection x is whole.
    if (DrawAbove(0.3)) f.a = std::fabs(f.a);
    f.b = Whole(1, 12, true);
    if (DrawAbove(0.7)) f.b = 3;
    if (DrawAbove(0.7)) f.b = 12;
    const bool whole = std::fmod(f.a, f.b) == 0;
    // Some draws refuse an a that b does not divide, and every kept draw has |a/b| at least 0.5.
    if (DrawAbove(0.3) && !whole) return false;
    return std::fabs(f.a / f.b) >= 0.5;
  });
  return f;
}

GraphWindow WindowOf(const ConstantOverQuadratic& f) {
  // M = |f(0)| is the height of the single peak. The window reaches one step past it on its side
  // and two steps past 0 on the other. Example a = 12, b = 3: M = 4, step 0.5, Y = 4.5, y from -1
  // to 5, x from -6 to 6.
  const double M = std::fabs(f.a / f.b);
  const double St = M > 10 ? 2 : M > 5 ? 1 : M > 2.5 ? 0.5 : M > 1 ? 0.2 : 0.1;
  const double Y = std::floor(M / St + 0.5) * St + St;
  GraphWindow w;
  w.Width = 980, w.Height = 600;
  // XMax keeps the inflection points ±sqrt(b/3) with 5 to spare.
  w.XMax = std::floor(std::sqrt(f.b / 3)) + 5, w.XMin = -w.XMax;
  w.YStep = St;
  if (f.a > 0)
    w.YMin = -2 * St, w.YMax = Y + St;
  else
    w.YMin = -Y - St, w.YMax = 2 * St;
  return w;
}

StudyPieces Study(const ConstantOverQuadratic& f, const StudyFlags& flags) {
  const double a = f.a, b = f.b;
  const bool up = a > 0;
  // E = f(0) = a/b. f'' = (6 a x^2 - 2 a b) / (x^2 + b)^3 is zero at ±sqrt(b/3), where f = 3 a /
  // (4 b), which is J.
  const std::string D = PM(0, 0, 1, 0, b), E = FR(a, b), J = FR(3 * a, 4 * b);
  // X is written as a whole number when b/3 is a whole square, as with b = 3 or 12, and otherwise
  // as the root of the fraction b/3.
  const std::string X =
      std::fmod(b, 3) == 0 && IsPerfectSquare(b / 3) ? Number(std::sqrt(b / 3)) : markup::SquareRoot(FR(b, 3));
  StudyPieces p;
  p.Function = kFx + markup::Fraction(Number(a) + (a < 0 ? " " : ""), D);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) { g.Sweep([&](double x) { return a / (x * x + b); }); });

  p.HorizontalAsymptotes =
      AsymptoteWithPosition("&SP=10:" + T("AH") + ": " + markup::Italic("y") + " = 0", flags.AsymptotePosition,
                            up ? "fx_encima-oo" : "fx_debajo-oo", up ? "fx_encima+oo" : "fx_debajo+oo");
  // f' = -2 a x / (x^2 + b)^2, so for a > 0 f rises left of 0 and falls right of it, and f(0) is
  // the absolute maximum.
  p.Monotonicity = "&SP=10:" + T(up ? "CrecienteEn" : "DecrecienteEn") + " &(-&oo, 0&).  " +
                   T(up ? "DecrecienteEn" : "CrecienteEn") + " &(0, +&oo&).&LF";
  p.Extrema = "&SP=10:" + T(up ? "MaximoAbs" : "MinimoAbs") + " " + markup::Brackets("0 ,  " + E) + ".&LF";
  p.Concavity = "&SP=10:" + T(up ? "ConcavaArribaEn" : "ConcavaAbajoEn") + " " +
                markup::Brackets("-&oo ,  -" + X, "&(&)") + " &union " + markup::Brackets(X + " ,  +&oo", "&(&)") +
                ".&LF" + "&SP=10:" + T(up ? "ConcavaAbajoEn" : "ConcavaArribaEn") + " " +
                markup::Brackets("-" + X + " ,  " + X, "&(&)") + ".&LF";
  p.Inflection = "&SP=10:" + T("PtosInflex") + ": " + markup::Brackets("-" + X + " ,  " + J) + ",  " +
                 markup::Brackets(X + " ,  " + J) + ".&LF";

  Append(kD1 + markup::Fraction(PM(0, 0, 0, -2 * a, 0) + (up ? "  " : ""), "(" + D + ")^2") + "        " + kD2 +
         markup::Fraction(PM(0, 0, 6 * a, 0, -2 * a * b), "(" + D + ")^3") + "&LF");
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real.  " + T("Recorrido") +
         (up ? " " + markup::Italic("f") + " = " + markup::Brackets("0 ,  " + E, "&(]") + ".  "
             : " " + markup::Italic("f") + " = " + markup::Brackets(E + " ,  0", "[&)") + ".  ") +
         T("SimetriaOYPar") + ".&LF");
  Append("&SP=10:" + T("NoCortaOX") + ".  " + T("CorteOY") + ": " + markup::Brackets("0 ,  " + E) + ".&LF");
  Append(p.HorizontalAsymptotes);
  Append("&SP=10:" + T("SignoFX") + ": " + T(up ? "PositivaEn" : "NegativaEn") + " &real.&LF");
  Append(p.Monotonicity + p.Extrema + p.Concavity + p.Inflection);
  return p;
}

// ---- (a x - d) / (x - c) ----------------------------------------------------------

namespace {

// The window of (a x - d)/(x - c); false when it is too wide to draw.
bool HomographicWindow(const Homographic& f, GraphWindow& w) {
  // The y range is 4 |a| + 4 rounded to the step plus one step, symmetric about 0. The x range is
  // c ± (floor|d/a - c| + 5), which shows the root d/a, stretched to include the origin. False
  // when either x end passes 16. Example a = 2, c = 3, d = -7: root -3.5, x from -8 to 14, step 5,
  // y from -15 to 15.
  const double e = 4 * std::fabs(f.a) + 4;
  const double step = e <= 10 ? 2 : e <= 25 ? 5 : 10;
  w.YMax = std::floor(e / step + 0.5) * step + step, w.YMin = -w.YMax, w.YStep = step;
  const double width = std::floor(std::fabs(f.d / f.a - f.c)) + 5;
  w.XMin = f.c - width, w.XMax = f.c + width;
  if (w.XMin >= 0) w.XMin = -4;
  if (w.XMax <= 0) w.XMax = 4;
  return std::fabs(w.XMin) <= 16 && std::fabs(w.XMax) <= 16;
}

// The one-sided limits at a pole written C: the value from the left and from the right.
std::string PoleLimits(const std::string& C, bool leftPlus) {
  // leftPlus true gives +oo from the left and -oo from the right; false gives the reverse.
  return LimitFrom(C, true) + (leftPlus ? "+&oo,  " : "-&oo,  ") + LimitFrom(C, false) +
         (leftPlus ? "-&oo.&LF" : "+&oo.&LF");
}

// Three passes of a curve with a pole at c: up to half a unit from it, then
// finely across it, then on.
void CurveAroundPole(StudyGraph& g, const std::function<double(double)>& y, double c) {
  g.Pass(y, g.Window().XMin, c - 0.5, 0.5);
  g.Pass(y, c - 0.5, c + 0.5, 0.02);
  g.Pass(y, c + 0.5, g.Window().XMax, 0.5);
}

}  // namespace

Homographic DrawHomographic(bool monic) {
  Homographic f;
  kit::RedrawUntil([&] {
    f.d = Whole(-7, 7, false);
    f.c = Whole(-6, 6, false);
    f.a = Whole(-5, 9, true);
    // Outside the monic case a is never 1, because an a drawn as 1 becomes 2.
    if (monic) f.a = 1;
    else if (f.a == 1) f.a = 2;
    // a c = d is refused, because f' = (d - a c) / (x - c)^2 would vanish and f would reduce to
    // the constant a.
    if (f.a * f.c == f.d) return false;
    GraphWindow w;
    // A window that passes 16 on either side makes the draw repeat.
    return HomographicWindow(f, w);
  });
  return f;
}

GraphWindow WindowOf(const Homographic& f) {
  GraphWindow w;
  HomographicWindow(f, w);
  return w;
}

StudyPieces Study(const Homographic& f, const StudyFlags& flags) {
  const double a = f.a, c = f.c, d = f.d;
  // N1 = d - a c is the numerator of f', and N2 = 2 (a c - d) = -2 N1 is that of f''. The sign of
  // N1 decides the cases below.
  const double N1 = d - a * c, N2 = 2 * (a * c - d);
  const bool rising = N1 > 0;
  const std::string C = Number(c), A = Number(a), Fa = FR(d, a), D = Shifted(c);
  StudyPieces p;
  p.Function = kFx + markup::Fraction(PM(0, 0, 0, a, -d), PM(0, 0, 0, 1, -c));
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) {
    g.VerticalAsymptote(c);
    g.SlantedAsymptote(0, a);
    CurveAroundPole(g, [&](double x) { return (a * x - d) / (x - c); }, c);
  });

  // Near c the numerator tends to a c - d = -N1, so a rising f goes to +oo from the left and -oo
  // from the right.
  p.VerticalAsymptotes = "&SP=10:" + T("AV") + ":  " + markup::Italic("x") + " = " + C + ".  " + PoleLimits(C, rising);
  // f - a = -N1 / (x - c), so for a rising f it is positive towards -oo and negative towards +oo.
  p.HorizontalAsymptotes =
      AsymptoteWithPosition("&SP=10:" + T("AH") + ":  " + markup::Italic("y") + " = " + A, flags.AsymptotePosition,
                            rising ? "fx_encima-oo" : "fx_debajo-oo", rising ? "fx_debajo+oo" : "fx_encima+oo");
  p.Monotonicity = "&SP=10:" + T(rising ? "CrecienteEn" : "DecrecienteEn") + " &real - {" + C + "}.&LF";
  // f'' = N2 / (x - c)^3 with N2 < 0 when f rises, so a rising f is concave up left of c.
  p.Concavity = "&SP=10:" + T(rising ? "ConcavaArribaEn" : "ConcavaAbajoEn") + " &(-&oo, " + C + "&).  " +
                T(rising ? "ConcavaAbajoEn" : "ConcavaArribaEn") + " &(" + C + ", +&oo&).&LF";

  Append(kD1 + markup::Fraction(Number(N1) + (N1 < 0 ? "  " : ""), D + "^2") + "        " + kD2 +
         markup::Fraction(Number(N2) + (N2 < 0 ? "  " : ""), D + "^3") + "&LF");
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real - {" + C + "}.  " + T("Recorrido") + " " +
         markup::Italic("f") + " = &(-&oo, " + A + "&) &union &(" + A + ", +&oo&).  " + T("NoSimetria") + ".&LF");
  // The root is d/a, and f(0) = d/c when c is not 0.
  Append("&SP=10:" + T("CorteOX") + ": " + markup::Brackets(Fa + ", 0") + ".  " +
         (c != 0 ? T("CorteOY") + ": " + markup::Brackets("0, " + FR(d, c)) + ".&LF" : T("NoCortaOY") + ".&LF"));
  Append(p.VerticalAsymptotes + p.HorizontalAsymptotes);
  // The sign: that of a outside the interval between the root and the pole.
  // Every open end with the interval codes.
  const bool rootRight = d / a > c;
  std::string S;
  // f = a (x - d/a) / (x - c). Rising with the root right of c means d - a c > 0 and d/a > c, so a
  // > 0; the four branches are the four pairs of a's sign and the root's side. Example a = 2, c =
  // 3, d = -7: N1 = -13, not rising, root -3.5 on the left, positive outside (-3.5, 3).
  if (rising && rootRight)
    S = T("PositivaEn") + " &(-&oo, " + C + "&) &union " + markup::Brackets(Fa + ", +&oo", "&(&)") + ".  " +
        T("NegativaEn") + " " + markup::Brackets(C + ", " + Fa, "&(&)") + ".&LF";
  else if (rising)
    S = T("NegativaEn") + " " + markup::Brackets("-&oo, " + Fa, "&(&)") + " &union &(" + C + ", +&oo&).  " +
        T("PositivaEn") + " " + markup::Brackets(Fa + ", " + C, "&(&)") + ".&LF";
  else if (!rootRight)
    S = T("PositivaEn") + " " + markup::Brackets("-&oo, " + Fa, "&(&)") + " &union &(" + C + ", +&oo&).  " +
        T("NegativaEn") + " " + markup::Brackets(Fa + ", " + C, "&(&)") + ".&LF";
  else
    S = T("NegativaEn") + " &(-&oo, " + C + "&) &union " + markup::Brackets(Fa + ", +&oo", "&(&)") + ".  " +
        T("PositivaEn") + " " + markup::Brackets(C + ", " + Fa, "&(&)") + ".&LF";
  Append("&SP=10:" + T("SignoFX") + ": " + S);
  Append(p.Monotonicity + p.Concavity);
  // f' has the constant numerator N1 and f'' the constant numerator N2, both nonzero, so there is
  // no extremum and no inflection.
  Append("&SP=10:" + T("NoExtremos") + ". " + T("NoInflexion") + ".&LF");
  return p;
}

// ---- k / (x - c) -------------------------------------------------------------------

Reciprocal DrawReciprocal() {
  Reciprocal f;
  f.k = Whole(-7, 7, true);
  f.c = Whole(-6, 6, false);
  return f;
}

GraphWindow WindowOf(const Reciprocal& f) {
  // e is |f(0)| = |k/c| plus 6, or 20 when the pole is at 0. The y range is e rounded to the step
  // plus one step each way. Example k = 6, c = -2: e = 9, step 2, y from -12 to 12, x from -8 to
  // 4.
  const double e = f.c == 0 ? 20 : std::floor(std::fabs(f.k / f.c)) + 6;
  const double step = e <= 10 ? 2 : 5;
  GraphWindow w;
  w.YMax = std::floor(e / step + 0.5) * step + step, w.YMin = -w.YMax, w.YStep = step;
  w.XMin = f.c - 6, w.XMax = f.c + 6;
  if (w.XMin >= 0) w.XMin = -4;
  if (w.XMax <= 0) w.XMax = 4;
  return w;
}

StudyPieces Study(const Reciprocal& f, const StudyFlags& flags) {
  const double k = f.k, c = f.c;
  const bool positive = k > 0;
  const std::string C = Number(c), D = Shifted(c);
  StudyPieces p;
  p.Function = kFx + markup::Fraction(Number(k) + (k < 0 ? " _ " : ""), PM(0, 0, 0, 1, -c));
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) {
    g.VerticalAsymptote(c);
    CurveAroundPole(g, [&](double x) { return k / (x - c); }, c);
  });

  // For k > 0, f goes to -oo from the left of c and +oo from the right, so leftPlus is !positive.
  p.VerticalAsymptotes =
      "&SP=10:" + T("AV") + ":  " + markup::Italic("x") + " = " + C + ".  " + PoleLimits(C, !positive);
  // f has the sign of k (x - c), so for k > 0 it nears 0 from below at -oo and from above at +oo.
  p.HorizontalAsymptotes =
      AsymptoteWithPosition("&SP=10:" + T("AH") + ": " + markup::Italic("y") + " = 0", flags.AsymptotePosition,
                            positive ? "fx_debajo-oo" : "fx_encima-oo", positive ? "fx_encima+oo" : "fx_debajo+oo");
  p.Monotonicity = "&SP=10:" + T(positive ? "DecrecienteEn" : "CrecienteEn") + " &real - {" + C + "}.&LF";
  p.Concavity = "&SP=10:" + T(positive ? "ConcavaAbajoEn" : "ConcavaArribaEn") + " &(-&oo, " + C + "&).  " +
                T(positive ? "ConcavaArribaEn" : "ConcavaAbajoEn") + " &(" + C + ", +&oo&).&LF";

  // f' = -k / (x - c)^2 and f'' = 2 k / (x - c)^3.
  Append(kD1 + markup::Fraction(Number(-k) + (-k < 0 ? "  " : ""), D + "^2") + "        " + kD2 +
         markup::Fraction(Number(2 * k) + (2 * k < 0 ? "  " : ""), D + "^3") + "&LF");
  // c = 0 gives k/x, which is odd and has no y-intercept.
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real - {" + C + "}.  " + T("Recorrido") + " " +
         markup::Italic("f") + " = &real - {0}.  " + T(c != 0 ? "NoSimetria" : "SimetriaOOImpar") + ".&LF");
  Append("&SP=10:" + T("NoCortaOX") + ".  " +
         (c != 0 ? T("CorteOY") + ": " + markup::Brackets("0, " + FR(-k, c)) + ".&LF" : T("NoCortaOY") + ".&LF"));
  Append(p.VerticalAsymptotes + p.HorizontalAsymptotes);
  // Both open ends of both intervals with the interval codes.
  Append("&SP=10:" + T("SignoFX") + ": " + T(positive ? "NegativaEn" : "PositivaEn") + " &(-&oo, " + C + "&).  " +
         T(positive ? "PositivaEn" : "NegativaEn") + " &(" + C + ", +&oo&).&LF");
  Append(p.Monotonicity + p.Concavity);
  // Neither numerator, -k nor 2 k, can vanish, so there is no extremum and no inflection.
  Append("&SP=10:" + T("NoExtremos") + ". " + T("NoInflexion") + ".&LF");
  return p;
}

}  // namespace common::function_studies
