// The functions module (limits, functions and derivatives): its type routines
// and, for the lists, the builders that write one item from its drawn numbers
// (the routines draw the numbers and call them; the tests call them with the
// numbers of worked examples).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generators/common/piecewise_graph.h"
#include "generators/kit/exercise_list.h"

namespace lfd {

// Whether a list may show trigonometric functions (the domain and derivative
// lists come in two types that differ only in this).
enum class Trig { Allowed, Left };

// ---- Limits ----------------------------------------------------------------
void RationalLimitList();        // type 5
void RootLimitList();            // type 4
void InfinityRootLimitList();    // type 12
void PowerLimitList();           // type 3
void IndeterminateLimitList();   // type 45

// The limit at a of a quotient sharing the factor (x - a) (kinds 1-3; kind 1
// uses A = 0).
kit::ListItem RationalLimitItem(int kind, double a, double A, double B, double C, double E, double F);
// The difference of two fractions at x = A whose common denominator vanishes there.
kit::ListItem FractionDifferenceLimitItem(double A, double B);
// At a: b (x - a) over the root of (x + r^2 - a) minus r (kind 1), upside
// down (kind 2); the root of (x - a)(x - a + r^2) over the root of (x - a) (kind 3).
kit::ListItem RootQuotientLimitItem(int kind, double a, double r, double b);
// At infinity: the root of x^2 + b1 x + c1 minus the root of x^2 + b2 x + c2.
kit::ListItem RootDifferenceLimitItem(double b1, double c1, double b2, double c2);

// The numbers of one power or exponential limit; each kind reads its own.
struct PowerLimitNumbers {
  int Kind = 1;
  double a = 0, b = 0, c = 0, d = 0, h = 0, f = 0, g = 0, k = 0;
  double n = 0, m = 0, p = 0, q = 0, r = 0;
  double b1 = 0, c1 = 0, b2 = 0, c2 = 0;
  bool SwapNumerator = false, SwapDenominator = false;  // kind 6: the terms' order
};
kit::ListItem PowerLimitItem(const PowerLimitNumbers& v);
// The answer e^(P/Q) with the sign on P: "&+Ie&-I" for e itself.
std::string ExpAnswer(double P, double Q);

// The numbers of one limit of an indeterminate form (coefficients a-d, the
// power n, and kinds 13 and 14's point t, root r, shift k and factor m).
struct IndeterminateNumbers {
  int Kind = 1;
  double a = 1, b = 1, c = 1, d = 1, n = 2;
  double t = 0, r = 1, k = 0, m = 1;
  bool Reciprocal = false;  // kinds 13, 14: the quotient upside down
};
kit::ListItem IndeterminateLimitItem(const IndeterminateNumbers& v);

// ---- Extrema and inflection points ------------------------------------------
void ExtremaList();          // type 8
void InflectionPointList();  // type 13

// (a x^2 + b x + c)/(x + d) with its extrema at x1 and x2 (d and c follow).
kit::ListItem ExtremaQuotientItem(double a, double b, double x1, double x2);
// (a x + a b) e^(x + b + 1).
kit::ListItem ExtremaLinearExpItem(double a, double b);
// The root of a (x - h)^2 + g^2 expanded (a < 0).
kit::ListItem ExtremaRootItem(double a, double h, double g);

// r / (q x^2 + 3 q p^2).
kit::ListItem InflectionQuotientItem(double p, double q, double r);
// (A x + B) e^(q x - s) with A = -t q, B = (s + 2) t.
kit::ListItem InflectionLinearExpItem(double t, double q, double s);
// ln(b x^2 + a^2 b).
kit::ListItem InflectionLogItem(double a, double b);
// a3 x^3 + a2 x^2 + a1 x + a0 with its inflection at 2t.
kit::ListItem InflectionCubicItem(double t, double a3, double a1, double a0);

// ---- Compositions -----------------------------------------------------------
void CompositeFunctionsGF();  // type 19
void CompositeFunctionsFG();  // type 20

// Which pair of functions and which compositions a problem has.
enum class Composition {
  SquareOfRootFG,      // type 20: f = a x^2 + b, g = root; f(g), f(f)
  QuotientsFG,         // type 20: both quotients; f(g), f(f)
  SquareAndQuotientFG, // type 20: f = a x^2 + b, g quotient; f(g), g(g)
  LineAndRootGF,       // type 19: f = a x + b, g = root; g(f), f(f)
  SquareAndQuotientGF, // type 19: f = a x^2 + b, g quotient; g(f), f(f)
};
struct CompositeNumbers {
  double a = 1, b = 0, c = 0, d = 0, p = 0, q = 0, r = 0, s = 0;
};
// The statement and solution of a composition problem.
struct ProblemTexts {
  std::string Statement;
  std::string Solution;
};
ProblemTexts CompositeFunctionsTexts(Composition kind, const CompositeNumbers& v);

// ---- Average rates of change, domains, inverses -----------------------------
void AverageRateList();  // type 57

kit::ListItem AverageRateQuadraticItem(double a, double b, double c, double x1, double x2);
kit::ListItem AverageRateRootItem(double u, double v, double m, double x1);
kit::ListItem AverageRateQuotientItem(double a, double b, double c, double d, double x1, double x2);
kit::ListItem AverageRateLineRootItem(double u, double v, double m, double t);

void DomainList();                        // type 9
void TranscendentalDomainList(Trig trig);  // types 18, 46

// The numbers every domain item draws.
struct DomainNumbers {
  double a = 0, b = 0, c = 0, d = 1, e = 1;
};
kit::ListItem DomainItem(int kind, const DomainNumbers& v);
kit::ListItem TranscendentalDomainItem(int kind, const DomainNumbers& v);

void InverseFunctionList();  // type 17

// f from a x + b and u x + w (u with its sign already changed where the kind
// does that) and its inverse.
kit::ListItem InverseFunctionItem(int kind, double a, double b, double u, double w);

// ---- Derivatives --------------------------------------------------------------
void ElementaryDerivativeList(Trig trig);  // types 14, 49

// The numbers of one item of the elementary-functions list: the polynomial
// a[0] + a[1] x + ... + a[4] x^4 that most kinds wrap in a function, the
// linear pair alpha x + beta, and each kind's own A, B, n, k and base b.
struct ElementaryNumbers {
  double a[5] = {0, 0, 0, 0, 0};
  double alpha = 2, beta = 1;
  double A = 2, B = 2, n = 3, k = 5, b = 2;
  double gamma = 3;  // kind 10's numerator
};
// Kinds 1-25 (23, 24 and 25 are kinds 5, 6 and 13).
kit::ListItem ElementaryDerivativeItem(int kind, const ElementaryNumbers& v);
// Whether the item's function is real on some open interval (the logarithm
// and the even roots of the polynomial, its arc sine and arc cosine are not
// always).
bool ElementaryFunctionIsReal(int kind, const ElementaryNumbers& v);

void PowerDerivativeList(Trig trig);  // types 15, 50

// The numbers of one item of the powers-of-functions list: the pair of linear
// functions alpha x + beta and gamma x + delta (kind 9 divides its own pair by
// their common divisor), the power k, and kinds 4-6 and 8, 10's a x^n + b and
// A x^n with B x.
struct PowerDerivativeNumbers {
  double alpha = 2, beta = 1, gamma = 3, delta = -1;
  double k = 2, n = 3, a = 2, b = 1, A = 2, B = 2;
};
kit::ListItem PowerDerivativeItem(int kind, const PowerDerivativeNumbers& v);

void ProductDerivativeList(Trig trig);  // types 1, 47

// The numbers of one item of the products list: the list coefficient k, the
// polynomial A x^4 + B x^3 + C x^2 + D x + E (kind 1), the root index r and
// power s (kind 2), (a x^p + b)(u x^q + v) (kind 5), the power n, kind 12's
// roots m and n, kind 16's base and factor (a, b).
struct ProductNumbers {
  double k = 2;
  double A = 0, B = 0, C = 0, D = 1, E = 1;
  double r = 5, s = 3;
  double a = 1, b = 1, u = 1, v = 1, p = 3, q = 2;
  double n = 3, m = 3;
};
// Kinds 1-29 (27, 28 and 29 are kinds 1, 2 and 5).
kit::ListItem ProductDerivativeItem(int kind, const ProductNumbers& v);

void QuotientDerivativeList(Trig trig);  // types 2, 48

// The numbers of one item of the quotients list as drawn: the list
// coefficient k and constant b, the root index r and power s (kind 1), the
// power n, kind 14 and 15's numerator m, kind 16's denominator p x + q. The
// builder makes k positive, changes signs and divides by the common divisor
// where a kind asks for it.
struct QuotientNumbers {
  double k = 2, b = 1;
  double r = 5, s = 3, n = 3, m = 1, p = 1, q = 1;
};
// Kinds 1-25 (23, 24 and 25 are kinds 10, 14 and 16).
kit::ListItem QuotientDerivativeItem(int kind, const QuotientNumbers& v);

void LogDifferentiationList();  // type 16

// y = f(x)^g(x) of kind 1-7 on A x and B x, with its derivative.
kit::ListItem LogDifferentiationItem(int kind, double A, double B);

void TangentLineList();  // type 6
void NormalLineList();   // type 25

enum class Line { Tangent, Normal };
// The numbers of one item of the tangent and normal lists; each kind reads
// its own (kinds 1, 2: the polynomial A3 x^3 + A2 x^2 + A1 x + A0; 3: (a x + b)/(x + c);
// 4: a x e^(x - b); 5: a x ln|x - b| + c; 6: the root of a x + k^2 - a x0).
struct TangentNumbers {
  int Kind = 1;
  double A3 = 0, A2 = 0, A1 = 0, A0 = 0;
  double a = 0, b = 0, c = 0, k = 0;
  double x0 = 0;
};
// "f(x) = ...,     x0 = ..." and the tangent or normal line there.
kit::ListItem LineAtPointItem(Line line, const TangentNumbers& v);

void ImplicitDerivativeList();  // type 51

// The numbers of one implicit equation; each kind reads its own (kind 1:
// A x^P y^Q + B x^p y^q; 2: x^n y^m + sin(A x y); 3: x^n y + cos(A x y);
// 4, 5: x^n y plus ln or the root of x + y^m; 6: x^n y + A/(1 + B x y)),
// equal to Right.
struct ImplicitNumbers {
  int Kind = 1;
  double A = 1, B = 1, P = 2, Q = 2, p = 1, q = 1, n = 1, m = 1, Right = 1;
};
kit::ListItem ImplicitDerivativeItem(const ImplicitNumbers& v);

void ParallelTangentPoint();  // type 52

// Kind 1: a x^2 + b x + c; 2: the root of a x + k^2 - a x0; 3: q k over that
// root; 4: e^(a x - a x0); 5: ln(a x + 1 - a x0) + c. The point of tangency x0.
struct ParallelTangentNumbers {
  int Kind = 1;
  double x0 = 0, a = 1, b = 0, c = 0, k = 1, q = 1;
};
// The problem with the given line moved by d from the tangent.
ProblemTexts ParallelTangentTexts(const ParallelTangentNumbers& v, double d);

// ---- Piecewise functions ---------------------------------------------------------
// "f (x) = " and a brace before the rows (each row's text as it stands).
std::string PiecewiseBlock(const std::vector<std::string>& rows);
// One row of a piece: the piece, the stop of the condition column, "if" and
// the condition.
std::string PieceRow(const std::string& piece, const std::string& stop, const std::string& condition);

void ContinuityAtPoint();  // type 10

// A function of two pieces meeting at x0 (family 1: a x + b and c x^2 + d x + e;
// 2: s1 x + d and (k x + b)/(x - p); 3: c x^2 + d x + e and e^(x - x0);
// 4: a x + b, the value y0 at x0, c x + d; 5: k/(x - p) and c x^2 + d x + e),
// its numbers final: the outcome (0 continuous, 1 removable discontinuity,
// 2 finite jump, 3 infinite jump) only chooses the relation signs.
struct ContinuityNumbers {
  int Family = 1, Outcome = 0;
  double a = 1, b = 0, c = 1, d = 0, e = 0, k = 1, p = 0, s = 1, s1 = 1, x0 = 0, y0 = 0;
};
ProblemTexts ContinuityAtPointTexts(const ContinuityNumbers& v);

void ContinuityDifferentiability();  // type 11

// The outcome (0 differentiable, 1 corner, 2 finite jump) of the families of
// two pieces (1: s x + n and a x^2 + b x + c; 3: k x^3 + d and a x^2 + b x + c;
// 5: a x^2 + b x + c and k/(x - p); 7: the quadratic and k e^(x - p);
// 9: a x^3 + b x + c and k x/(x - p)), with their final numbers; the formulas
// (2: g times the cube root of x - a; 4: |x - a| + |x - b|; 6: |x - a| - g x;
// 8: the root of |x - a| plus g x; 10: (x^n - a^n)/(x - a); 11: x |x - a| + b).
struct SmoothnessNumbers {
  int Family = 1, Outcome = 0;
  double a = 1, b = 0, c = 0, d = 0, g = 2, k = 1, n = 2, p = 0, s = 0, x0 = 0;
};
ProblemTexts ContinuityDifferentiabilityTexts(const SmoothnessNumbers& v);

void ContinuityParameter();  // type 21

// The parameter letter (1-9 of "ahkmnpqrw") and the numbers of a family
// (1: a x^2 + d x + e and P x + b; 2: the quadratic and k/(P x + b); 3: the
// root of x^2 + P and a x^2 + d x + e; 4: P at x = a, (x^n - a^n)/(c x - a c)
// elsewhere; 5: x^2 + P x + b and P - x^2; 6: a x^2 + P x + c and e^(x - x0) + b);
// Swapped puts the right piece on the left.
struct ParameterNumbers {
  int Family = 1, Letter = 1;
  double P = 0, a = 1, b = 1, c = 1, d = 0, e = 0, k = 1, n = 2, x0 = 1;
  bool Swapped = false;
};
ProblemTexts ContinuityParameterTexts(const ParameterNumbers& v);

void ContinuityTwoParameters();  // type 22

// The letter pair (1-6: a b, h k, p r, m p, u v, p q), the break point x1
// and the width w (x2 = x1 + w), and each family's numbers (1: x^2 + P1 x,
// m x + n, (x + P2)/(x^2 + a); 2: c x^2 + A, P1 x + P2, (x + B)/(x^2 + k);
// 3: c x^2 + n, (x + P1)/(x^2 + P2), D + e^(x - x2); 4: c x^2 + A, the root
// of P1 x + P2, D + e e^(x - x2); 5: x^2 + P1 + e^(x - x1), a x^2 + b x + c,
// (x + B)/(x^2 + P2)). Family 1's P1 is the fraction (x1 m + n - x1^2)/x1.
struct TwoParameterNumbers {
  int Family = 1, Pair = 1;
  double x1 = 1, w = 2, P1 = 0, P2 = 0;
  double a = 1, b = 0, c = 1, e = 1, k = 1, m = 1, n = 0, A = 0, B = 0, D = 0;
};
ProblemTexts ContinuityTwoParametersTexts(const TwoParameterNumbers& v);
// Family 3 from its drawn x1, w, c, n and P2: P1 and D worked out; false when
// the draw is to be made again (P1 too large, D not whole or 0 as the right
// piece's constant, or the two equations one and the same).
bool SettleQuotientFamily(TwoParameterNumbers& v);

void DifferentiabilityParameters();  // type 23

// The letter pair as above, the break point x0 and each family's numbers
// (1: a x^2 + P1 x + P2 and m x + n; 2: h - P x^2 and k/(P x), P in P1;
// 3: x^2 + b x + P1 and -x^2 + P2 x; 4: a x^3 + c x and P1 x + P2;
// 5: m x + P1 e^(x - x0) and a x^2 + P2 x).
struct DifferentiabilityNumbers {
  int Family = 1, Pair = 1;
  double x0 = 1, P1 = 0, P2 = 0, a = 1, b = 0, c = 0, h = 0, k = 0, m = 0, n = 0;
};
ProblemTexts DifferentiabilityParametersTexts(const DifferentiabilityNumbers& v);

// The formula of a function by pieces, "f (x) = " and a brace before the rows.
std::string PiecewiseFormula(const std::vector<std::string>& rows);

void LinePiecewiseFunction(int mode);  // types 59, 62, 64 (modes 0, 1, 2)

// The drawn numbers of a function of a constant or line, the middle line
// m x + q (q = |m| k) from x0 = -q/m - t to x1 = x0 + u and a constant: the
// sub-kind (1-14), and the shifts d (sub-kinds 11, 13, 14) and e (4, 9).
struct LinePiecewiseNumbers {
  int SubKind = 1;
  double m = 1, k = 1, t = 1, u = 2, d = 0, e = 0;
};
// The pieces with their end kinds, the break points, the figure's window and
// the texts of the study.
struct LinePiecewise {
  std::vector<common::GraphPieceRecord> Pieces;
  double x0 = 0, x1 = 0, XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  std::string Formula, Domain, XIntercepts, YIntercept, Continuity, Monotonicity;
};
LinePiecewise BuildLinePiecewise(const LinePiecewiseNumbers& v);
// The problem of a mode (0 from the formula, 1 read from the graph, 2 the
// formula written from the graph), its figure drawn and saved.
ProblemTexts LinePiecewiseTexts(int mode, const LinePiecewise& f);

void ParabolaPiecewiseFunction(int mode);  // types 60, 63 (modes 0, 1)

// The drawn numbers of a function of a parabola a (x - v + d)(x - v - d),
// lines and a constant: the pattern of pieces ("QLC": parabola, line,
// constant), the junction kinds at B1 and B2 ('C' continuous, 'E' a point left
// out, 'S' a jump), the break points and the window's x ends as drawn, each
// line's slope size before its rule (2, or 1), and the steps by which a jump
// moves a constant.
struct ParabolaPiecewiseNumbers {
  std::string Pattern = "QLC";
  char J1 = 'C', J2 = 'C';
  double v = 0, d = 1, a = 1, B1 = 1, B2 = 2, XMin = -2, XMax = 4;
  double Size1 = 2, Size2 = 2, Move1 = 1, Move2 = 1;
};
// The function with its texts, or nothing when it fails the checks (a break
// point at 0, a value 0 at a break point, a window out of its bounds).
std::optional<LinePiecewise> BuildParabolaPiecewise(const ParabolaPiecewiseNumbers& v);

// Registers the module's type table.
void RegisterTypes();

}  // namespace lfd
