// Divisors, multiples and primes of numbers held in doubles. RealGcd, RealLcm
// clear Ctx().ServiceError at entry and set 1 on a failure; IsPrime sets 5 for
// a bad argument.
#pragma once

// Greatest common divisor of |a| and |b|; 1 when either exceeds 10^10 or both
// are 0; the other's magnitude when one is 0. Failure (a value that is not
// finite, or a remainder chain that does not end): 0 and ServiceError 1.
double RealGcd(double a, double b);

// a * b / g after Euclid on the signed values: the least common multiple for
// positive whole numbers. b = 0 or a value that is not finite: 0, ServiceError 1.
double RealLcm(double a, double b);

// x is a prime; x must be whole with 0 < x <= 10^9, otherwise ServiceError 5
// and false.
bool IsPrime(double x);

// The plane a x + b y + c z + d = 0 with its coefficients divided by their
// common divisor and its first non-zero coefficient of x, y, z made positive.
// All of a, b, c zero: copied unchanged.
void ReduceCoefficients4(double a, double b, double c, double d, double& ra, double& rb, double& rc,
                         double& rd);
