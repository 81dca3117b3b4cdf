// The binomial and normal distribution functions the probability lists (and
// the older normal-distribution problems) work their answers with.
#pragma once

namespace common {

// 1 × 2 × ... × m for m up to n (the factorial of n's whole part); 1 below 1.
double Factorial(double n);
// P(X = k) for X binomial with n trials and success probability p; 0 outside 0..n.
double BinomialProbability(double n, double p, double k);
// P(X <= k); exactly 1 when k >= n.
double BinomialCumulative(double n, double p, double k);
// P(X >= k); exactly 1 when k <= 0.
double BinomialUpperTail(double n, double p, double k);
// Φ(z) for the standard normal distribution: a series below |z| = 4.71, a
// fitted tail formula to |z| = 30, 0 and 1 beyond.
double NormalCumulative(double z);

}  // namespace common
