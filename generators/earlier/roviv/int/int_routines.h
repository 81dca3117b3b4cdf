// The older integral module: a parameter from the area a curve encloses
// (type 10), and a function from its first (type 11) or second (type 12)
// derivative and conditions at given points.
#pragma once

#include <string>

#include "generators/common/earlier/figure_items.h"

namespace earlier::intg {

// Installs the module's table.
void RegisterTypes();

void AreaWithParameter();                      // type 10
void AntiderivativeFromDerivative();           // type 11
void AntiderivativeFromSecondDerivative();     // type 12

// Type 10: the parameter p = A/c written as the letter.
struct AreaParameter {
  bool Cubic = false;
  char Letter = 'k';
  double A = 6, C = 4;
};
ProblemTexts AreaParameterTexts(const AreaParameter& p);

// Types 11 and 12: the kind, the request verb and the drawn values (X0, X1
// and K where the kind has them).
struct Antiderivative {
  int Kind = 0;
  std::string Verb = "determine";
  double A = 0, B = 0, C = 0, D = 0, X0 = 0, X1 = 0, K = 0;
};
ProblemTexts FirstDerivativeTexts(const Antiderivative& f);
ProblemTexts SecondDerivativeTexts(const Antiderivative& f);

}  // namespace earlier::intg
