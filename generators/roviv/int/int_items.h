// One item of each integral list built from given numbers: the integral the
// statement shows and the answer the solution prints after the item's letter
// (the constant of integration included). The lists draw the numbers; these
// build the texts, so each family can be checked on numbers of one's choice.
#pragma once

#include <functional>
#include <string>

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

}  // namespace intg
