// A given as an earlier physics statement prints it: the text, and the value
// that text shows. The answers are worked from the value, so that a reader who
// works from the statement gets the printed answers to their last figure.
#pragma once

#include <string>

namespace earlier {

struct PrintedGiven {
  std::string Text;  // the number with n figures and its unit
  double Value;      // what the text shows, back in the base unit
};

// x with n significant figures in the unit 10^power times its base unit: a
// negative power multiplies x by 10^-power (a current in mA, power -3, is
// x * 1000), a positive one divides it by 10^power (an energy in kJ, power 3,
// is x / 1000). The unit text is appended as given ("& mA").
PrintedGiven InUnit(double x, int power, int figures, const std::string& unit);

}  // namespace earlier
