// Reading definite integrals and exact values back from generated markup, and
// integrating numerically: the integral module's checks compare what the page
// shows with a quadrature of the printed integrand.
#pragma once

#include <functional>
#include <string>

namespace gen_test {

// A number as a bracketed markup text the formula reader takes, to 17 digits.
std::string NumberText(double v);

// A printed constant ("#COC(3&pi#N)(2#COC)", "&+Ie&-I^3 - 1", "2_ ln 3") as a number.
double PrintedConstant(std::string text);

// The parts of a printed definite integral (the integral sign with its limits,
// then the integrand); false when the text holds none.
struct DefiniteIntegralParts {
  std::string Integrand, Lower, Upper;
};
bool ReadDefiniteIntegral(const std::string& markup, DefiniteIntegralParts& parts);

// ∫ f from lo to hi by the tanh-sinh rule: an open rule (never at a limit)
// that copes with a root at a limit; points where f is not finite are left out.
double TanhSinhIntegral(const std::function<double(double)>& f, double lo, double hi);

}  // namespace gen_test
