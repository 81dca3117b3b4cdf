// A failure inside a generator (a division by zero, a value that is not finite,
// an index out of range ...). Checked helpers throw it; GenerateProblem turns it
// into the program's error markup.
#pragma once

#include <stdexcept>
#include <string>

class GeneratorFailure : public std::runtime_error {
 public:
  GeneratorFailure(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// Failure numbers the program uses.
namespace failure {
constexpr int kOverflow = 6;
constexpr int kIndexOutOfRange = 9;
constexpr int kDivisionByZero = 11;
constexpr int kInvalidArgument = 5;
constexpr int kNotFinite = 6;
constexpr int kInternal = 51;
}  // namespace failure
