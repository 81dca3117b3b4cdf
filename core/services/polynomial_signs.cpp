#include "core/services/polynomial_signs.h"

#include <cstddef>
#include <cstdint>

#include "core/services/exact_integers.h"

namespace {

// Coefficients from the constant term up, without zero leading ones (the
// zero polynomial is empty).
using Poly = std::vector<Rational>;

void Trim(Poly& p) {
  while (!p.empty() && p.back().Sign() == 0) p.pop_back();
}

int Degree(const Poly& p) { return static_cast<int>(p.size()) - 1; }

Poly Derivative(const Poly& p) {
  Poly d;
  for (size_t k = 1; k < p.size(); ++k) d.push_back(p[k] * Rational(static_cast<std::int64_t>(k)));
  return d;
}

Poly Difference(Poly a, const Poly& b) {
  if (a.size() < b.size()) a.resize(b.size());
  for (size_t k = 0; k < b.size(); ++k) a[k] -= b[k];
  Trim(a);
  return a;
}

// p divided by a positive number so that its leading coefficient is 1 or -1:
// its signs everywhere stay as they were.
Poly Scaled(Poly p) {
  if (p.empty()) return p;
  const Rational lead = p.back().Abs();
  for (Rational& c : p) c /= lead;
  return p;
}

// a = quotient * b + remainder, the remainder of lower degree than b (b not zero).
void Divide(Poly a, const Poly& b, Poly& quotient, Poly& remainder) {
  Trim(a);
  quotient.assign(a.size() >= b.size() ? a.size() - b.size() + 1 : 0, Rational(0));
  while (!a.empty() && Degree(a) >= Degree(b)) {
    const size_t shift = a.size() - b.size();
    const Rational factor = a.back() / b.back();
    quotient[shift] = factor;
    for (size_t k = 0; k < b.size(); ++k) a[shift + k] -= factor * b[k];
    a.pop_back();  // its coefficient is now exactly 0
    Trim(a);
  }
  Trim(quotient);
  remainder = a;
}

Poly Quotient(const Poly& a, const Poly& b) {
  Poly q, r;
  Divide(a, b, q, r);
  return q;
}

// The greatest common divisor, with leading coefficient 1.
Poly Gcd(Poly a, Poly b) {
  while (!b.empty()) {
    Poly q, r;
    Divide(a, b, q, r);
    a = b;
    b = r;
  }
  if (a.empty()) return a;
  const Rational lead = a.back();
  for (Rational& c : a) c /= lead;
  return a;
}

// How many different real roots p has (Sturm's theorem: the sign changes of
// the chain p, p', -rem(...) at minus infinity less those at plus infinity).
int DistinctRealRoots(const Poly& p) {
  if (Degree(p) < 1) return 0;
  std::vector<Poly> chain = {Scaled(p), Scaled(Derivative(p))};
  for (;;) {
    Poly q, r;
    Divide(chain[chain.size() - 2], chain.back(), q, r);
    if (r.empty()) break;
    for (Rational& c : r) c = -c;
    chain.push_back(Scaled(r));
  }
  const auto changes = [&](bool towardsPlus) {
    int count = 0, last = 0;
    for (const Poly& s : chain) {
      const int sign = (towardsPlus || Degree(s) % 2 == 0) ? s.back().Sign() : -s.back().Sign();
      if (last != 0 && sign != last) ++count;
      last = sign;
    }
    return count;
  };
  return changes(false) - changes(true);
}

}  // namespace

bool PositiveSomewhere(const std::vector<double>& coefficients) {
  Poly p;
  for (double c : coefficients) p.push_back(Rational::FromWhole(c));
  Trim(p);
  if (p.empty()) return false;
  if (Degree(p) == 0) return p[0].Sign() > 0;
  if (Degree(p) % 2 == 1 || p.back().Sign() > 0) return true;
  // Falling on both sides, p rises above 0 exactly where it changes sign: at
  // a real root of odd multiplicity. The square-free factors (Yun) a_1, a_2,
  // ... hold the roots of multiplicity 1, 2, ...
  const Poly dp = Derivative(p), common = Gcd(p, dp);
  Poly b = Quotient(p, common), d = Difference(Quotient(dp, common), Derivative(b));
  for (int multiplicity = 1; Degree(b) > 0; ++multiplicity) {
    const Poly a = Gcd(b, d);
    if (multiplicity % 2 == 1 && DistinctRealRoots(a) > 0) return true;
    b = Quotient(b, a);
    d = Difference(Quotient(d, a), Derivative(b));
  }
  return false;
}
