// A reading of a formula in x from generated markup, to evaluate it at any x:
// a module's maths checks compare what the page shows (an integrand and its
// antiderivative, a function and its derivative) by numbers, never by calling
// the code that wrote them.
//
// It reads sums, differences, products written side by side, stacked
// fractions, one-character superscripts (digit after digit for longer
// exponents), powers with markup exponents (a narrow space may stand before
// "^"), square and n-th roots (a blank index is 2), e to a power, absolute
// values (bars or stretchy bars), the functions sin ("&sen" as well), cos,
// tan, ln, arcsin, arccos and arctan with or without brackets (an argument
// without brackets runs to the next sign or function name), powers of a
// function ("tan^2_ x"), the italic variable x, and an integral sign around an
// integrand whose "dx" counts as a factor 1. Style codes, narrow spaces and a
// lone "#" are passed over.
#pragma once

#include <memory>
#include <string>

namespace gen_test {

class Formula {
 public:
  // Throws std::runtime_error when the markup holds something it cannot read.
  explicit Formula(const std::string& markup);
  // The value at x: not a number where the formula is not real there.
  double operator()(double x) const;

  struct Node;

 private:
  std::shared_ptr<const Node> root_;
};

}  // namespace gen_test
