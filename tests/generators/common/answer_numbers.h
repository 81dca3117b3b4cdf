// Reading a physics answer line back: its numbers in order, and checks that
// a number shown with n significant figures is the exact value so rounded.
#pragma once

#include <string>
#include <vector>

namespace gen_test {

// The numbers of a solution line in order: the stop, the bold labels and the
// powers of units ("m/s^2") left out.
std::vector<double> AnswerNumbers(const std::string& solution);

// The value shown with `figures` significant figures lies within a little
// more than half a unit of its last figure of the exact value.
void ExpectFigures(double shown, double exact, int figures, const std::string& where);

// Strictly: an answer printed with `figures` significant figures is the value
// worked out from the printed givens, rounded; within half a unit of the
// printed value's last figure.
void ExpectToPrintedFigures(double printed, double worked, int figures, const std::string& where);

}  // namespace gen_test
