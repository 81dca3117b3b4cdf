// The functions module (limits, functions and derivatives): its type routines
// and, for the lists, the builders that write one item from its drawn numbers
// (the routines draw the numbers and call them; the tests call them with the
// numbers of worked examples).
#pragma once

#include <string>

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

// Registers the module's type table.
void RegisterTypes();

}  // namespace lfd
