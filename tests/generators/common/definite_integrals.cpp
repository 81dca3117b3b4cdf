/*
 * Turns printed integral markup into numbers for comparison. ReadDefiniteIntegral cuts the limits
 * and integrand out by fixed markup markers, PrintedConstant reads a limit or value through
 * Formula after writing its constants as bracketed numbers, and TanhSinhIntegral integrates a
 * Formula numerically. NumberText is the shared way of putting a double back into formula text.
 */
#include "tests/generators/common/definite_integrals.h"

#include <cmath>
#include <cstdio>

#include "core/text/text_util.h"
#include "tests/generators/common/formula_reader.h"

namespace gen_test {

std::string NumberText(double v) {
  char text[64];
  // Seventeen significant digits are enough to give the same double back; the brackets keep it one
  // factor, so "2&pi" reads as 2 times pi.
  std::snprintf(text, sizeof text, "(%.17g)", v);
  return text;
}

double PrintedConstant(std::string text) {
  text = txt::ReplaceAll(text, "&pi", NumberText(std::acos(-1.0)));
  text = txt::ReplaceAll(text, "&+Ie&-I", NumberText(std::exp(1.0)));
  // The text holds no x, so evaluating at 0 just gives its value.
  return Formula(text)(0);
}

bool ReadDefiniteIntegral(const std::string& markup, DefiniteIntegralParts& parts) {
  static const std::string upperOpen = "#RW1(#SPB(L", upperClose = "#T)( #SPB)#RW1)",
                           lowerOpen = "#RW2(#SPB(L #T)(", lowerClose = "#SPB)#RW2)#RWS)";
  const size_t u0 = markup.find(upperOpen), u1 = markup.find(upperClose), l0 = markup.find(lowerOpen),
               l1 = markup.find(lowerClose);
  if (u0 == std::string::npos || u1 == std::string::npos || l0 == std::string::npos || l1 == std::string::npos)
    return false;
  parts.Upper = markup.substr(u0 + upperOpen.size(), u1 - u0 - upperOpen.size());
  parts.Lower = markup.substr(l0 + lowerOpen.size(), l1 - l0 - lowerOpen.size());
  // The integrand is everything after the lower limit's closing marker.
  parts.Integrand = markup.substr(l1 + lowerClose.size());
  return true;
}

double TanhSinhIntegral(const std::function<double(double)>& f, double lo, double hi) {
  // Nodes t = k/64 for k from -256 to 256 cover t in [-4, 4].
  const double half = (hi - lo) / 2, pi = std::acos(-1.0), step = 1.0 / 64;
  double sum = 0;
  for (int k = -4 * 64; k <= 4 * 64; ++k) {
    const double t = k * step, u = pi / 2 * std::sinh(t);
    // x = mid + half·tanh(u), and this is dx/dt, which falls off fast towards the limits.
    const double weight = half * pi / 2 * std::cosh(t) / (std::cosh(u) * std::cosh(u));
    // The distance to the nearer limit, worked out without cancelling.
    const double near = half * 2 / (std::exp(2 * std::fabs(u)) + 1);
    const double fx = f(t < 0 ? lo + near : hi - near);
    if (std::isfinite(fx)) sum += weight * fx;
  }
  // Equal spacing in t, so the weighted sum times the step is the trapezoid sum.
  return sum * step;
}

}  // namespace gen_test
