/*
 * Writes the antiderivative of a power term. It reduces p/q and m/n first, then picks one of four
 * whole-exponent cases: logarithm, rising power, reciprocal power or constant. A fractional
 * exponent gives "". The sign always goes in the prefix, and the coefficient is written by its
 * magnitude.
 */
#include "core/services/integral_markup.h"

#include <cmath>

#include "core/services/checked_math.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"

namespace {

// a/b reduced by their common divisor, the sign moved to a.
void Reduce(double& a, double& b) {
  const double g = RealGcd(a, b);
  a = CheckedDiv(a, g);
  b = CheckedDiv(b, g);
  if (b < 0) a = -a, b = -b;
}

// P is never 0 here, since p = 0 returns early. A joined term gets a spaced operator; a leading
// term gets only "- " when negative.
std::string SignPrefix(double P, bool joined) {
  if (joined) return P > 0 ? " + " : " - ";
  return P > 0 ? "" : "- ";
}

// The power's base: the variable followed by the signed shift.
std::string Base(double r, const std::string& v) { return PolynomialMarkup(0, 0, 0, 1, -r, v); }

std::string Power(const std::string& base, double exponent) {
  return "#POT(" + base + "#PB)(" + NumberMarkup(exponent) + "#POT)";
}

}  // namespace

std::string PowerPrimitiveMarkup(double p, double q, double r, double m, double n, bool joined,
                                 const std::string& variable) {
  if (q == 0 || n == 0) return "&FC=Rojo:*ERROR*&FC=Negro:";
  if (p == 0) return "";
  const std::string v = variable.empty() ? "&+Ix&-I" : variable;
  double P = p, Q = q, M = m, N = n;
  Reduce(P, Q);
  Reduce(M, N);

  // Exponent -1 gives (P/Q) ln|v - r|, the shift written as its opposite: r = 2 gives ln|x - 2|.
  if (M == -1 && N == 1) {  // logarithm
    std::string coefficient;
    if (Q != 1) coefficient = "#COC(" + NumberMarkup(std::fabs(P)) + "#N)(" + NumberMarkup(Q) + "#COC) ";
    else if (std::fabs(P) != 1) coefficient = NumberMarkup(std::fabs(P)) + " ";
    std::string shift;
    if (r != 0) shift = (r < 0 ? " + " : " - ") + NumberMarkup(std::fabs(r));
    return SignPrefix(P, joined) + coefficient + "&-Iln|" + v + shift + "|";
  }
  // Exponent M >= 1 rises to E = M + 1, and E joins the denominator before a second reduction: p =
  // 3, q = 1, m = 2 gives E = 3 and P/QE = 1/1, so no coefficient is shown.
  if (N == 1 && M >= 1) {
    const double E = M + 1;
    double QE = Q * E;
    Reduce(P, QE);
    std::string base = Base(r, v);
    if (r != 0) base = "(" + base + ")";
    const bool unit = std::fabs(P) == 1 && QE == 1;
    return SignPrefix(P, joined) + (unit ? "" : FractionMarkup(std::fabs(P), std::fabs(QE), false)) +
           Power(base, E);
  }
  // Exponent M <= -2 gives -(P/Q) / (E (v - r)^E) with E = -M - 1; for m = -2, E = 1 and no power
  // is written.
  if (N == 1 && M <= -2) {
    P = -P;
    const double E = -M - 1;
    double QE = Q * E;
    Reduce(P, QE);
    std::string base = Base(r, v);
    if (r != 0 && (QE != 1 || E != 1)) base = "(" + base + ")";
    if (E != 1) base = Power(base, E);
    return SignPrefix(P, joined) + "#COC(" + NumberMarkup(std::fabs(P)) + "#N)(" +
           (QE != 1 ? NumberMarkup(QE) : "") + base + "#COC)";
  }
  if (M == 0) return SignPrefix(P, joined) + LinearBinomialMarkup(1, std::fabs(P), 0, std::fabs(Q), v, 1, false);
  // Reached only when N is not 1, since every whole exponent is caught above.
  return "";
}

std::string DefiniteIntegralMarkup(const std::string& integrand, const std::string& lower,
                                   const std::string& upper) {
  return "#INT(#INT)#RWS(L#RW1(#SPB(L" + upper + "#T)( #SPB)#RW1)#RW2(#SPB(L #T)(" + lower +
         "#SPB)#RW2)#RWS)" + integrand;
}
