// Studies of polynomials and roots: the line (and the constant), the
// parabola, the cubic k (x - r1)^2 (x - r2) and the square root of a x - a r.
#include <cmath>
#include <limits>

#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/function_studies/study_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/redraw.h"

namespace common::function_studies {

namespace {

using kit::DrawAbove;


}  // namespace

// ---- m x + n -----------------------------------------------------------------------

Linear DrawLinear(bool throughOrigin, bool constant) {
  Linear f;
  f.m = Whole(1, 3, true);
  if (DrawAbove(0.5)) f.m = -f.m;
  if (constant) f.m = 0;
  f.n = Whole(-8, 8, true);
  if (throughOrigin) f.n = 0;
  // When both flags hold, or the draws give m = 0 and n = 0, n is drawn again from -5 to 7 in
  // place of the line y = 0.
  if (f.m == 0 && f.n == 0) f.n = Whole(-5, 7, true);
  return f;
}

GraphWindow WindowOf(const Linear& f) {
  // The y range is |n| + 3 on either side of 0, so the intercept (0, n) lies inside it. h is that
  // half height, and it picks the grid step.
  const double low = -std::fabs(f.n) - 3, high = std::fabs(f.n) + 3, h = (high - low) / 2;
  const double step = h <= 5 ? 1 : h <= 10 ? 2 : 5;
  GraphWindow w;
  w.Width = 640;
  // Both ends are floored to a multiple of the step and widened by one step. Example n = 4: low
  // -7, high 7, h = 7, step 2, so YMin = -10 and YMax = 8.
  w.YMin = std::floor(low / step) * step - step, w.YMax = std::floor(high / step) * step + step, w.YStep = step;
  if (f.m == 0) {
    w.XMin = -10, w.XMax = 10;
  } else {
    // The x range reaches 4 past the root's distance from 0. Example n = 4, m = -3: |n/m| = 1.33,
    // so x runs from -5 to 5.
    w.XMax = std::floor(std::fabs(f.n / f.m)) + 4, w.XMin = -w.XMax;
  }
  return w;
}

// Writes the statement and starts the solution with the graph. Each later Append adds a line after
// those, so the order of the calls is the order of the text. Only Function and Monotonicity are
// filled in the returned pieces.
StudyPieces Study(const Linear& f, const StudyFlags& flags) {
  const double m = f.m, n = f.n;
  // Fr is the root -n/m as a fraction. It stays empty when m = 0, because a constant has no root
  // and the branches that use Fr are then not taken.
  const std::string Fr = m != 0 ? FR(-n, m) : "";
  StudyPieces p;
  p.Function = kFx + PM(0, 0, 0, m, n);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) { g.Sweep([&](double x) { return m * x + n; }); });
  p.Monotonicity = "&SP=10:" + T(m > 0 ? "CrecienteEn" : m < 0 ? "DecrecienteEn" : "ConstanteEn") + " &real.&LF";

  Append("&SP=10:" + DerivativeHeading(1) + Number(m) + "     " + DerivativeHeading(2) + "0&LF");
  const std::string range =
      m != 0 ? " " + markup::Italic("f") + " = &real.  " : " " + markup::Italic("f") + " = {" + Number(n) + "}.  ";
  // A constant is even, a line through the origin is odd, and any other line is neither.
  const std::string symmetry = m == 0 ? "SimetriaOYPar" : n == 0 ? "SimetriaOOImpar" : "NoSimetria";
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real.  " + T("Recorrido") + range + T(symmetry) +
         ".&LF");
  const std::string xAxis =
      m != 0 ? T("CorteOX") + ": " + markup::Brackets(Fr + " ,  0") + ".  " : T("NoCortaOX") + ".  ";
  Append("&SP=10:" + xAxis + T("CorteOY") + ": (0, " + Number(n) + ").&LF");
  std::string sign;
  if (m == 0) {
    sign = T(n > 0 ? "PositivaEn" : "NegativaEn") + " &real.&LF";
  } else {
    // For m > 0 the line is below the axis left of the root and above it to the right; m < 0 swaps
    // the two words.
    sign = T(m > 0 ? "NegativaEn" : "PositivaEn") + " " + markup::Brackets("-&oo ,  " + Fr, "&(&)") + ".  " +
           T(m > 0 ? "PositivaEn" : "NegativaEn") + " " + markup::Brackets(Fr + " ,  +&oo", "&(&)") + ".&LF";
  }
  Append("&SP=10:" + T("SignoFX") + ": " + sign);
  Append(p.Monotonicity);
  Append("&SP=10:" + T("NoExtremos") + ". " + T("NoInflexion") + ".&LF");
  return p;
}

// ---- (A x - p)(x - q), written expanded -----------------------------------------------

Quadratic DrawQuadratic() {
  Quadratic f;
  f.A = Whole(-3, 3, true);
  if (DrawAbove(0.5)) f.A = 1;
  f.p = Whole(-6, 6, false);
  f.q = Whole(-6, 6, false);
  return f;
}

GraphWindow WindowOf(const Quadratic& f) {
  // Expanding (A x - p)(x - q) gives B = -A q - p and K = p q, and the vertex follows from these.
  const double A = f.A, B = -A * f.q - f.p, K = f.p * f.q;
  const double xV = -B / (2 * A), yV = (4 * A * K - B * B) / (4 * A);
  const auto y = [&](double x) { return (A * x + B) * x + K; };
  // The roots p/A and q lie symmetric about the vertex. Extending d, the floored distance from
  // vertex to q, by 2 on each side of the rounded vertex m covers both roots; the window is then
  // stretched to contain x = 0.
  const double d = std::floor(std::fabs(xV - f.q)), m = std::floor(xV + 0.5);
  GraphWindow w;
  w.Width = 640;
  w.XMin = m - d - 2, w.XMax = m + d + 2;
  if (w.XMin >= 0) w.XMin = -1;
  if (w.XMax <= 0) w.XMax = 1;
  // E1 and E2 are the values at the window ends plus 2, and they bound the open side of the
  // parabola. The vertex with a margin of 2 bounds the other side.
  const double E1 = y(w.XMin) + 2, E2 = y(w.XMax) + 2;
  double yMin, yMax;
  if (A > 0)
    yMin = std::floor(yV) - 2, yMax = std::max(E1, E2);
  else
    yMax = std::floor(yV) + 2, yMin = std::min(E1, E2);
  const double H = (yMax - yMin) / 2;
  // The step falls through the ladder, each later if overriding the earlier one for a smaller H.
  // Example A = 1, p = 2, q = -2: B = 0, K = -4, vertex (0, -4), x from -4 to 4, y(±4) + 2 = 14,
  // so y runs from -6 to 14, H = 10, step 2, YMin -8 and YMax 16.
  double step = 25;
  if (H <= 50) step = 10;
  if (H <= 25) step = 5;
  if (H <= 10) step = 2;
  if (H <= 5) step = 1;
  if (H <= 2.5) step = 0.5;
  if (H <= 1) step = 0.1;
  w.YMin = std::floor(yMin / step) * step - step, w.YMax = step + std::floor(yMax / step) * step, w.YStep = step;
  return w;
}

StudyPieces Study(const Quadratic& f, const StudyFlags& flags) {
  const double A = f.A, p1 = f.p, q = f.q, B = -A * q - p1, K = p1 * q;
  const bool up = A > 0;
  // R1 is the root p/A and R2 the root q. XV and YV are the vertex, with YV = (4 A K - B^2) / (4
  // A).
  const std::string R1 = FR(p1, A), R2 = Number(q), XV = FR(-B, 2 * A), YV = FR(4 * A * K - B * B, 4 * A);
  StudyPieces p;
  p.Function = kFx + PM(0, 0, A, B, K);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) { g.Sweep([&](double x) { return (A * x + B) * x + K; }); });

  p.Monotonicity = "&SP=10:" + T(up ? "DecrecienteEn" : "CrecienteEn") + " " + markup::Brackets("-&oo, " + XV, "&(&)") +
                   ".  " + T(up ? "CrecienteEn" : "DecrecienteEn") + " " + markup::Brackets(XV + ", +&oo", "&(&)") +
                   ".&LF";
  p.Extrema = "&SP=10:" + T("Vertice") + " (" + T(up ? "MinimoAbs" : "MaximoAbs") + ") " +
              markup::Brackets(XV + ", " + YV) + ".&LF";
  p.Concavity = "&SP=10:" + T(up ? "ConcavaArribaEn" : "ConcavaAbajoEn") + " &real.&LF";

  Append("&SP=10:" + DerivativeHeading(1) + PM(0, 0, 0, 2 * A, B) + "     " + DerivativeHeading(2) + Number(2 * A) +
         "&LF");
  const std::string range =
      up ? T("Recorrido") + " " + markup::Italic("f") + " = " + markup::Brackets(YV + ", +&oo", "[&)") + ".  "
         : T("Recorrido") + " " + markup::Italic("f") + " = " + markup::Brackets("-&oo, " + YV, "&(]") + ".  ";
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real.  " + range +
         T(B == 0 ? "SimetriaOYPar" : "NoSimetria") + ".&LF");
  // S1 is the sign outside the roots, positive when the parabola opens upwards; S2 is the sign
  // between them.
  const std::string S1 = up ? "PositivaEn" : "NegativaEn", S2 = up ? "NegativaEn" : "PositivaEn";
  const double root1 = p1 / A;
  std::string intercepts, sign;
  // Comparing the roots picks the order of the intercepts and of the sign intervals. Equal roots
  // give one touching point, where the sign is the same on both sides.
  if (root1 < q) {
    intercepts = T("CortesOX") + ": " + markup::Brackets(R1 + ", 0") + ",  (" + R2 + ", 0).&LF";
    sign = T(S1) + " " + markup::Brackets("-&oo, " + R1, "&(&)") + " &union &(" + R2 + ", +&oo&).  " + T(S2) + " " +
           markup::Brackets(R1 + ", " + R2, "&(&)") + ".&LF";
  } else if (root1 > q) {
    intercepts = T("CortesOX") + ": (" + R2 + ", 0),  " + markup::Brackets(R1 + ", 0") + ".&LF";
    sign = T(S1) + " &(-&oo, " + R2 + "&) &union " + markup::Brackets(R1 + ", +&oo", "&(&)") + ".  " + T(S2) + " " +
           markup::Brackets(R2 + ", " + R1, "&(&)") + ".&LF";
  } else {
    intercepts = T("CorteOX") + ": (" + R2 + ", 0).&LF";
    sign = T(S1) + " &real - {" + R2 + "}.&LF";
  }
  Append("&SP=10:" + T("CorteOY") + ": (0, " + Number(K) + ").  " + intercepts);
  Append("&SP=10:" + T("SignoFX") + ": " + sign);
  Append(p.Monotonicity + p.Extrema + p.Concavity);
  Append("&SP=10:" + T("NoInflexion") + ".&LF");
  return p;
}

// ---- k (x - r1)^2 (x - r2) ----------------------------------------------------------

namespace {

// The half height Y of the cubic's window (-2Y..2Y) and its step.
void CubicHeight(const FactoredCubic& f, double& Y, double& St) {
  // f has its other extremum at x = (r1 + 2 r2)/3, with value 4 k gap^3 / 27. M is that height
  // plus 4, or |f(0)| plus 4 if the y-intercept is higher, and M sets the step. Example r1 = 0, r2
  // = 4: gap -4, M = 9.48 + 4 = 13.48, step 10, Y = 20, window -40 to 40.
  const double gap = f.r1 - f.r2;
  double M = std::fabs(4 * f.k * gap * gap * gap / 27) + 4;
  const double atZero = std::fabs(f.k * f.r1 * f.r1 * f.r2);
  if (atZero > M) M = atZero + 4;
  St = M > 50 ? 50 : M > 25 ? 20 : M > 10 ? 10 : 5;
  Y = std::floor(M / St + 0.5) * St + St;
}

}  // namespace

FactoredCubic DrawFactoredCubic() {
  FactoredCubic f;
  // A draw is kept only when the roots are at least 4 apart, |f(0)| = |r1^2 r2| is at most 60 and
  // the window's top 2Y is at most 80. Either root may be set to 0 on a draw, which puts that root
  // at the origin.
  kit::RedrawUntil([&] {
    f.k = DrawAbove(0.7) ? -1 : 1;
    f.r1 = Whole(-6, 6, false);
    f.r2 = Whole(-6, 6, false);
    if (DrawAbove(0.7)) f.r1 = 0;
    if (DrawAbove(0.7)) f.r2 = 0;
    double Y = 0, St = 0;
    CubicHeight(f, Y, St);
    return std::fabs(f.r1 - f.r2) >= 4 && std::fabs(f.r1 * f.r1 * f.r2) <= 60 && 2 * Y <= 80;
  });
  return f;
}

GraphWindow WindowOf(const FactoredCubic& f) {
  double Y = 0, St = 0;
  CubicHeight(f, Y, St);
  GraphWindow w;
  // The x range runs 3 past both roots, and the y range is -2Y to 2Y from CubicHeight.
  w.XMin = std::min(f.r1, f.r2) - 3, w.XMax = std::max(f.r1, f.r2) + 3;
  w.YMin = -2 * Y, w.YMax = 2 * Y, w.YStep = St;
  return w;
}

StudyPieces Study(const FactoredCubic& f, const StudyFlags& flags) {
  const double k = f.k, r1 = f.r1, r2 = f.r2, gap = r1 - r2;
  const bool up = k > 0, doubleRight = r1 > r2;
  const auto Q = [&](double r) { return r != 0 ? "(" + PM(0, 0, 0, 1, -r) + ")" : PM(0, 0, 0, 1, 0); };
  const std::string R1 = Number(r1), R2 = Number(r2);
  // U and W are the other extremum (r1 + 2 r2)/3 and its value 4 k gap^3 / 27. V and H are the
  // inflection point (2 r1 + r2)/3, halfway between r1 and U, and its value 2 k gap^3 / 27.
  const std::string U = FR(r1 + 2 * r2, 3), W = FR(4 * k * gap * gap * gap, 27), V = FR(2 * r1 + r2, 3),
                    H = FR(2 * k * gap * gap * gap, 27);
  StudyPieces p;
  p.Function = "&SP=10:" + kFx + (k < 0 ? "-" : "") + Q(r1) + "^2_ " + Q(r2);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) {
    g.Sweep([&](double x) { return k * (x - r1) * (x - r1) * (x - r2); });
  });

  const std::string M1 = up ? "CrecienteEn" : "DecrecienteEn", M2 = up ? "DecrecienteEn" : "CrecienteEn";
  // The extremum at U is a maximum when the curve rises to it.
  const bool maxAtU = up == doubleRight;
  const std::string E1 = maxAtU ? "MaximoRel" : "MinimoRel", E2 = maxAtU ? "MinimoRel" : "MaximoRel";
  // doubleRight means r2 < U < r1, so the extremum at U comes before the double root; otherwise r1
  // comes first. Example k = 1, r1 = 3, r2 = -3: f rises to U = -1, falls to 3, then rises, so U
  // is a maximum with value 4 × 216 / 27 = 32.
  if (doubleRight) {
    p.Monotonicity = "&SP=10:" + T(M1) + " " + markup::Brackets("-&oo ,  " + U, "&(&)") + " &union &(" + R1 +
                     ", +&oo&). " + T(M2) + " " + markup::Brackets(U + " ,  " + R1, "&(&)") + ".&LF";
    p.Extrema = "&SP=10:" + T(E1) + " " + markup::Brackets(U + " ,  " + W) + ".  " + T(E2) + " (" + R1 + ", 0).&LF";
  } else {
    p.Monotonicity = "&SP=10:" + T(M1) + " &(-&oo, " + R1 + "&) &union " + markup::Brackets(U + " ,  +&oo", "&(&)") +
                     ". " + T(M2) + " " + markup::Brackets(R1 + " ,  " + U, "&(&)") + ".&LF";
    p.Extrema = "&SP=10:" + T(E2) + " (" + R1 + ", 0).  " + T(E1) + " " + markup::Brackets(U + " ,  " + W) + ".&LF";
  }
  p.Concavity = "&SP=10:" + T(up ? "ConcavaAbajoEn" : "ConcavaArribaEn") + " " +
                markup::Brackets("-&oo ,  " + V, "&(&)") + ".  " + T(up ? "ConcavaArribaEn" : "ConcavaAbajoEn") + " " +
                markup::Brackets(V + " ,  +&oo", "&(&)") + ".&LF";
  p.Inflection = "&SP=10:" + T("PtoInflex") + " " + markup::Brackets(V + " ,  " + H) + ".&LF";

  // f'(x) = k (x - r1)(3 x - r1 - 2 r2) is shown expanded, and f'' = 6 k x - 4 k r1 - 2 k r2.
  Append("&SP=10:" + DerivativeHeading(1) + PM(0, 0, 3 * k, -4 * k * r1 - 2 * k * r2, k * r1 * r1 + 2 * k * r1 * r2) +
         ",   " + DerivativeHeading(2) + PM(0, 0, 0, 6 * k, -4 * k * r1 - 2 * k * r2) + ".&LF");
  Append("&SP=10:" + T("Dominio") + " " + markup::Italic("f") + " = &real.   " + T("Recorrido") + " " +
         markup::Italic("f") + " = &real.   " + T("NoSimetria") + ".&LF");
  // The double root r1 is listed twice, in ascending order together with r2.
  const std::string z = doubleRight ? "(" + R2 + ", 0),  (" + R1 + ", 0),  (" + R1 + ", 0)"
                                    : "(" + R1 + ", 0),  (" + R1 + ", 0),  (" + R2 + ", 0)";
  Append("&SP=10:" + T("CortesOX") + ": " + z + ".&LF");
  Append("&SP=10:" + T("CorteOY") + ": (0, " + Number(-k * r1 * r1 * r2) + ").&LF");
  // Every open end with the interval codes.
  const std::string S1 = up ? "NegativaEn" : "PositivaEn", S2 = up ? "PositivaEn" : "NegativaEn";
  // The sign changes only at r2, since the squared factor keeps its sign through r1.
  if (doubleRight)
    Append("&SP=10:" + T("SignoFX") + ": " + T(S1) + " &(-&oo, " + R2 + "&). " + T(S2) + " &(" + R2 + ", " + R1 +
           "&) &union &(" + R1 + ", +&oo&).&LF");
  else
    Append("&SP=10:" + T("SignoFX") + ": " + T(S1) + " &(-&oo, " + R1 + "&) &union &(" + R1 + ", " + R2 + "&). " +
           T(S2) + " &(" + R2 + ", +&oo&).&LF");
  Append(p.Monotonicity + p.Extrema + p.Concavity + p.Inflection);
  return p;
}

// ---- The square root of a x - a r ------------------------------------------------------

SquareRoot DrawSquareRoot() {
  SquareRoot f;
  DrawSlopeAndPoint(f.a, f.r);
  return f;
}

GraphWindow WindowOf(const SquareRoot& f) {
  GraphWindow w;
  DefinedSideRange(f.a, f.r, w);
  const double end = f.a > 0 ? w.XMax : w.XMin;
  // The top of the window is the root's value at the far end of the defined side, floored, plus 1.
  // A y range under 7 uses half-unit steps. Example a = 1, r = 0 with that end at 9: sqrt(9) = 3,
  // so y runs from -1 to 4 in steps of 0.5.
  w.YMin = -1, w.YMax = std::floor(std::sqrt(f.a * end - f.a * f.r)) + 1;
  w.YStep = w.YMax - w.YMin < 7 ? 0.5 : 1;
  return w;
}

StudyPieces Study(const SquareRoot& f, const StudyFlags& flags) {
  const double a = f.a, r = f.r, c = -a * r;
  const std::string R = Number(r), L = PM(0, 0, 0, a, c);
  // L is bracketed before it is cubed, unless it is plain x (a = 1, c = 0).
  const std::string Lb = c == 0 && a == 1 ? L : "(" + L + ")";
  // f' = a / (2 sqrt(L)) and f'' = -a^2 / (4 sqrt(L^3)). g1 and g2 cancel each numerator's common
  // factor with its 2 or 4, and a denominator factor of 1 is dropped. Example a = 2 gives
  // 1/sqrt(L) and -1/sqrt(L^3); a = 3 keeps 3/(2 sqrt(L)) and -9/(4 sqrt(L^3)).
  const double g1 = std::fabs(RealGcd(a, 2)), g2 = std::fabs(RealGcd(a * a, 4));
  const std::string H1 = g1 == 1 ? "2_ " : "", H2 = 4 / g2 != 1 ? Number(4 / g2) + "_ " : "";
  StudyPieces p;
  p.Function = kFx + markup::SquareRoot(L);
  WriteStudyStatement(p.Function);
  StartSolution(flags, WindowOf(f), [&](StudyGraph& g) {
    // Outside the domain the curve gets kNaN. The extra pass from r - 0.5 to r + 0.5 in steps of
    // 0.1 samples the steep start at (r, 0) more closely.
    const auto y = [&](double x) { return a * x + c >= 0 ? std::sqrt(a * x + c) : kNaN; };
    g.Sweep(y);
    g.Pass(y, r - 0.5, r + 0.5, 0.1);
  });

  p.Monotonicity = a > 0 ? "&SP=10:" + T("CrecienteEn") + " &(" + R + ", +&oo&).&LF"
                         : "&SP=10:" + T("DecrecienteEn") + " &(-&oo, " + R + "&).&LF";
  p.Extrema = "&SP=10:" + T("MinimoAbs") + " (" + R + ", 0).&LF";
  p.Concavity = "&SP=10:" + T("ConcavaAbajoEn") + " " + (a > 0 ? "&(" + R + ", +&oo&).&LF" : "&(-&oo, " + R + "&).&LF");

  Append("&SP=10:" + DerivativeHeading(1) + markup::Fraction(Number(a / g1), H1 + markup::SquareRoot(L)) + "       " +
         DerivativeHeading(2) + markup::Fraction(Number(-a * a / g2), H2 + markup::SquareRoot(Lb + "^3")) + "&LF");
  Append("&SP=10:" + T("Dominio") +
         (a > 0 ? " " + markup::Italic("f") + " = [" + R + ", +&oo&).&LF"
                : " " + markup::Italic("f") + " = &(-&oo, " + R + "].&LF"));
  Append("&SP=10:" + T("Recorrido") + " " + markup::Italic("f") + " = [0, +&oo&).&LF");
  Append("&SP=10:" + T("NoSimetria") + ".&LF");
  Append("&SP=10:" + T("CorteOX") + ": (" + R + ", 0).&LF");
  // f(0) = √c, simplified (2√5 for 20).
  Append(c < 0 ? "&SP=10:" + T("NoCortaOY") + ".&LF"
               : "&SP=10:" + T("CorteOY") + ": (0, " + SimplifiedRootMarkup(1, c) + ").&LF");
  // The open end at r with the interval codes.
  Append("&SP=10:" + T("SignoFX") + ": " + T("PositivaEn") + " " +
         (a > 0 ? "&(" + R + ", +&oo&).&LF" : "&(-&oo, " + R + "&).&LF"));
  Append(p.Monotonicity + p.Extrema + p.Concavity);
  Append("&SP=10:" + T("NoInflexion") + ".&LF");
  return p;
}

}  // namespace common::function_studies
