#include "tests/generators/common/answer_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "tests/generators/common/markup_evaluator.h"

namespace gen_test {

std::vector<double> AnswerNumbers(const std::string& solution) {
  const std::string s = std::regex_replace(solution, std::regex(R"(&SP=\d+:|&\+B[a-z]\)&-B|\^\d)"), " ");
  static const std::regex kNumber(R"(-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kNumber); it != std::sregex_iterator(); ++it)
    out.push_back(NumberValue(it->str()));
  return out;
}

void ExpectFigures(double shown, double exact, int figures, const std::string& where) {
  EXPECT_NEAR(shown, exact, std::abs(exact) * 6 * std::pow(10.0, -figures)) << where;
}

}  // namespace gen_test
