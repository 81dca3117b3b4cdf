// Antiderivatives of power terms and the definite-integral sign.
#pragma once

#include <string>

// The antiderivative of (p/q)(v - r)^(m/n), without a constant, as a term
// that can stand alone or (joined) follow an earlier term of a sum. A zero q
// or n gives the red "*ERROR*"; p = 0 or an exponent that is not whole gives "".
std::string PowerPrimitiveMarkup(double p, double q, double r, double m, double n, bool joined,
                                 const std::string& variable);

// The integral sign with its upper and lower limits, then the integrand.
std::string DefiniteIntegralMarkup(const std::string& integrand, const std::string& lower,
                                   const std::string& upper);
