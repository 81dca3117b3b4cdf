// Polynomials, monomials and linear expressions as markup.
#pragma once

#include <array>
#include <string>

// The shared arrays that the polynomial generators fill before calling
// PolyArrayMarkup and FactorsFromRootsMarkup.
struct PolynomialArrays {
  // Indices 9 down to 0: coefficients of the powers 9 to 0 (PolyArrayMarkup);
  // indices 1..n: a list of roots (FactorsFromRootsMarkup). The polynomial
  // generators use indices up to 18 as well.
  std::array<double, 19> PolyValues{};
  // A non-empty entry stands in for the coefficient of that power.
  std::array<std::string, 10> PolyTermTexts{};
};

PolynomialArrays& PolyArrays();

// a v^4 + b v^3 + c v^2 + d v + e; variable "" means the italic x.
std::string PolynomialMarkup(double a, double b, double c, double d, double e, const std::string& variable);

// The polynomial of degree 9 or less in PolyArrays(), variable written as given.
std::string PolyArrayMarkup(const std::string& variable);

// The product of (v - r) over the roots PolyValues[1..n], repeated roots
// collected with a power and a zero root first. More than 18 roots or more than
// 9 distinct ones is a GeneratorFailure.
std::string FactorsFromRootsMarkup(int n, const std::string& variable);

// k (a v + b) / d; order -1 writes the variable term first, 1 the constant
// first; forceFraction shows the denominator even when it is 1.
std::string LinearBinomialMarkup(double k, double a, double b, double d, const std::string& variable, int order,
                                 bool forceFraction);

// A monomial in up to three letters after a ready-made coefficient text such
// as "3", "-1", " + 1" or " - 2"; reverse writes the letters in reverse order.
std::string TermMarkup(const std::string& coefficient, double e1, double e2, double e3, bool reverse,
                       const std::string& l1, const std::string& l2, const std::string& l3);

// A x^2 + B y^2 + C xy + D x + E y + F.
std::string QuadraticXYMarkup(double A, double B, double C, double D, double E, double F);
