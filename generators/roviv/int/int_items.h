// One item of each integral list built from given numbers: the integral the
// statement shows and the answer the solution prints after the item's letter
// (the constant of integration included). The lists draw the numbers; these
// build the texts, so each family can be checked on numbers of one's choice.
#pragma once

#include <functional>
#include <string>

#include "generators/roviv/int/area_figure.h"

namespace intg {

struct IntegralItem {
  std::string Given;
  std::string Answer;
};

// The whole numbers an item of the elementary and composite lists draws.
struct ItemNumbers {
  double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

// Elementary integrals, families 1-20 (family 9 takes its coefficients as changed).
IntegralItem ElementaryItem(int family, const ItemNumbers& v);
// Integrals of composite functions, families 1-30.
IntegralItem CompositeItem(int family, const ItemNumbers& v);
// The family a composite list asks for at item i with step K, before its random overrides.
int CompositeFamilyFor(int step, int item);

// (a x + b)/(p² x² + q²): the item, and whether the list takes such numbers
// (no coefficient ±1 before ln or arctan; not all four even, nor all multiples
// of 3, 5 or 7).
IntegralItem LnArctanItem(double a, double b, double p, double q);
bool LnArctanNumbersAllowed(double a, double b, double p, double q);
// The sub-kind of item i: 1 both terms, 2 logarithm only, 3 arctangent only.
int LnArctanSubKindFor(int variant, int item);

// Square roots of k² − x², x² + k², x² − k², families 1-9.
IntegralItem SquareRootItem(int family, double k);
int SquareRootFamilyFor(int variant, int item);

// (C x + D)/(x² − 2A x + A² + B²).
IntegralItem CompletedSquareItem(double A, double B, double C, double D);

// A quotient T x + U that makes a rational integrand improper; none when both are 0.
struct Quotient {
  double T = 0, U = 0;
};

// (R x + S)/((x − P)(x − Q)) (kind 1) or (R x + S)/(x − P)² (kind 2), plus the quotient.
IntegralItem RealRootItem(int kind, double P, double Q, double R, double S, const Quotient& quotient = {});

// Integrals by parts: templates 1-6 (A for template 6), families 1-15 and the
// cyclic families 1-12.
IntegralItem ByPartsElementaryItem(int form, double A);
int ByPartsElementaryFormFor(int variant, int item);
IntegralItem ByPartsItem(int family, double A, double B, double C, double D);
IntegralItem CyclicByPartsItem(int family, double A);

// Partial fractions over a monic cubic: kind 1 roots P, Q, R; kind 2 P and the
// double root Q; kind 3 the triple root R; kind 4 P and x² + Q². The remainder
// numerator N2 x² + N1 x + N0, plus the quotient.
struct CubicNumbers {
  int Kind = 1;
  double P = 0, Q = 0, R = 0;
  double N2 = 0, N1 = 0, N0 = 0;
};
IntegralItem PartialFractionItem(const CubicNumbers& v, const Quotient& quotient = {});
// Whether the list takes the numbers: the common conditions and the kind's.
// A condition that holds only with some probability asks `above(p)` for a
// fresh uniform draw exceeding p (the list passes kit::DrawAbove).
bool PartialFractionNumbersAllowed(const CubicNumbers& v, const std::function<bool(double)>& above);

// Linear first-order equations, families 0-9: the numbers a family draws (k
// of families 1, 4 and 5 is A), the item with the list's derivative notation
// (y' or dy/dx) and its answer "y = ...", and the family of item i.
struct LinearNumbers {
  double A = 0, B = 0, C = 0;
};
extern const std::string kPrimeNotation;
extern const std::string kLeibnizNotation;
IntegralItem LinearItem(int family, const LinearNumbers& v, const std::string& derivative);
LinearNumbers DrawLinearNumbers(int family);
int LinearFamilyFor(int variant, int item);

// Separable equations, families 0-10, from their numbers a, b, c; the answer
// is the whole solution line (y = ..., y² = ...).
IntegralItem SeparableItem(int family, double a, double b, double c);
int SeparableFamilyFor(int variant, int item);

// Exact equations from the potential c0 f1(x) f2(y) + c3 f3(x) + c4 f4(y):
// each factor a power x^P (P from 2) or exp, sin, cos or tan of K x; slots 3
// and 4 may be empty. The equation M dx + N dy = 0 as Given, Φ = C as Answer.
struct ExactSlot {
  enum Template { Empty, Power, Exponential, Sine, Cosine, Tangent } Kind = Empty;
  double P = 2, K = 1;
};
struct ExactNumbers {
  ExactSlot Slot[4];
  double C0 = 1, C3 = 0, C4 = 0;
};
IntegralItem ExactItem(const ExactNumbers& v);

// Homogeneous equations, families 0-5 (k is family 0's exponent), the family
// of item i, and whether a family takes the numbers (0 and 4 want no common factor).
IntegralItem HomogeneousItem(int family, double a, double b, double k);
int HomogeneousFamilyFor(int variant, int item);
bool HomogeneousNumbersAllowed(int family, double a, double b, double k);

// y'' + p y' + q y = 0 from its characteristic roots: r1 and r2 real (beta 0),
// or r1 ± beta i (r2 = r1); the equation as Given, the general solution as Answer.
IntegralItem ConstantCoefficientItem(double r1, double r2, double beta);
// The root pattern of item i: 0 distinct real, 1 double, 2 complex, 3 zero and
// real, 4 purely imaginary.
int ConstantCoefficientPatternFor(int variant, int item);

// Definite integrals, families 1-11: the integral (sign, limits, integrand)
// as Given and the value with its " u^2" as Answer, from the family's numbers
// (family 1: c, a, b, lo, hi; 2: k; 3: k, m; 4: a, b; 5: p, q, r, lo, hi;
// 6: a, b, h; 7, 8, 10: a, b; 9: a, b, h and s; 11: a, b, h, s and c).
struct DefiniteNumbers {
  double A = 0, B = 0, C = 0, H = 0, K = 0, M = 0, P = 0, Q = 0, R = 0, S = 0, Lo = 0, Hi = 0;
};
IntegralItem DefiniteItem(int family, const DefiniteNumbers& v);
// Whether the family takes the numbers (families 5-9 and 11 have conditions;
// 9 and 11 work out s and c themselves), and the family of item i.
bool DefiniteNumbersAllowed(int family, DefiniteNumbers& v);
int DefiniteFamilyFor(int variant, int item);

// Volumes of revolution about the x axis, variants 0-12: the statement key,
// the curve and limits for its placeholders %F%, %A%, %B% (the circle and
// ellipse have no limits), and the whole solution line.
struct VolumeNumbers {
  double A = 0, B = 0, C = 0, D = 0, H = 0, M = 0, R = 0, Lo = 0, Hi = 0;
};
struct VolumeProblem {
  std::string Key, Curve, Lower, Upper, Solution;
};
VolumeProblem VolumeOfRevolution(int variant, const VolumeNumbers& v);

// Areas between a curve and the x axis, elementary kinds 1-6, from the
// kind's numbers (a x² + B x + C with roots R1 < R2 and sign S for kinds 1, 3
// and 5; k for 2 and 4 with the pole Cpole; e^(M x + Nexp) for 6), the limits
// X1 < X2 and the plot window: the function, the exact area (and its
// rounding for kinds 4 and 6), the crossings the solution lists, the curves
// of the figure, the integral line and the answer line.
struct AxisAreaNumbers {
  int Kind = 1;
  double A = 0, B = 0, C = 0, K = 0, Cpole = 0, R1 = 0, R2 = 0, S = 1, M = 0, Nexp = 0, X1 = 0, X2 = 0;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
struct AxisAreaProblem {
  std::string Function, Exact, Approx;
  // The crossing line's key and the crossings written after it.
  std::string CrossingKey = "NoCortaOX", CrossingPoints;
  bool NamedAnswer = true;
  // The figure: its curves, the shaded interval and the plot window.
  AreaCurves Curves;
  double XFrom = 0, XTo = 0, XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  std::string IntegralLine, AnswerLine;
};
AxisAreaProblem ElementaryAxisArea(const AxisAreaNumbers& v);
// The solution head of an area with the x axis: the crossing line, the
// figure (drawn and saved now) and the integral line.
std::string AxisAreaSolutionHead(const AxisAreaProblem& p);

// Areas between a curve and the x axis, advanced kinds 1-6: (a x + b)/(x − c),
// (a x + b) e^(x − c), (a x + b) ln(x − c) and k/(x² + m²) between the limits
// X1 < X2 (kind 1 also with the steps W, D), a x² + b x + c between its roots
// R1 < R2, a x³ − a m² x between −m and m.
struct AdvancedAxisNumbers {
  int Kind = 1;
  double A = 0, B = 0, C = 0, W = 0, D = 0, R1 = 0, R2 = 0, K = 0, M = 0, X1 = 0, X2 = 0;
};
AxisAreaProblem AdvancedAxisArea(const AdvancedAxisNumbers& v);

// Areas between two curves, families 1-10, from the family's numbers: the
// two curves (the secant of family 2 only with the graph), the values of %A%
// and %B%, the points where the curves meet, the set-up lines, the area line,
// the figure's curves and window, and whether the family takes the numbers.
struct BetweenCurvesNumbers {
  int Family = 1;
  double A = 0, B = 0, C = 0, D = 0, H = 0, K = 0, M = 0, N = 0, P = 0, Q = 0, R1 = 0, R2 = 0, U = 0, V = 0, W = 0;
};
struct BetweenCurvesProblem {
  int Family = 1;
  std::string Key, First, Second, Secant, Points, SetUp, AreaLine;
  double A = 0, B = 0;
  AreaCurves Curves;
  double XFrom = 0, XTo = 0, XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  bool Swappable = false, Accepted = true;
};
BetweenCurvesProblem BetweenCurves(const BetweenCurvesNumbers& v);

}  // namespace intg
