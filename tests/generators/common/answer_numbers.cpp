/*
 * Pulls the numbers out of a generated answer line and checks shown values against exact ones to
 * given significant figures, reporting `where` on any gtest failure.
 */
#include "tests/generators/common/answer_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <regex>

#include "tests/generators/common/markup_evaluator.h"

namespace gen_test {

std::vector<double> AnswerNumbers(const std::string& solution) {
  // Replacing these markup pieces with a space keeps a unit power such as the 2 of m/s^2 from
  // being read or joined to a neighbouring number.
  const std::string s = std::regex_replace(solution, std::regex(R"(&SP=\d+:|&\+B[a-z]\)&-B|\^\d)"), " ");
  static const std::regex kNumber(R"(-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kNumber); it != std::sregex_iterator(); ++it)
    out.push_back(NumberValue(it->str()));
  return out;
}

void ExpectFigures(double shown, double exact, int figures, const std::string& where) {
  // The allowed gap is 6·10^-figures of the exact value, so at least 0.6 of a last-figure unit:
  // exact 1.0 with 3 figures allows 0.006 against a unit of 0.01.
  EXPECT_NEAR(shown, exact, std::abs(exact) * 6 * std::pow(10.0, -figures)) << where;
}

void ExpectToPrintedFigures(double printed, double worked, int figures, const std::string& where) {
  ASSERT_NE(printed, 0) << where;
  // Place value of the printed number's last figure: 9.81 with 3 figures gives floor(0.99)+1-3 =
  // -2, so 0.01; the 1e-12 keeps a power of ten such as 100 from flooring one too low.
  const double lastFigure = std::pow(10.0, std::floor(std::log10(std::abs(printed)) + 1e-12) + 1 - figures);
  EXPECT_LE(std::abs(printed - worked), lastFigure / 2 * (1 + 1e-9))
      << where << std::setprecision(12) << "\n  printed " << printed << ", worked from the printed givens " << worked;
}

}  // namespace gen_test
