// Helpers of the numbers-module tests: generating a problem of a type, cutting
// a list into its lettered entries, and an exact reading of the arithmetic the
// entries show.
#pragma once

#include <complex>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/services/exact_integers.h"

namespace nrp_test {

struct Problem {
  std::string Statement;
  std::string Solution;
  bool RoutineFound = true;
  std::vector<std::string> MissedKeys;
};

// Re-creates one problem of the numbers module with the random generator seeded.
Problem Generate(int type, int variant, int items, std::uint64_t seed);

struct Entry {
  char Letter;
  // Without the column stop, the label, the row's line end, the spaces around
  // it and the italics of a wholly italic item.
  std::string Text;
};
// The lettered entries of a list ("&SP=p:" ... "a)&-B" text ...).
std::vector<Entry> Entries(const std::string& list);

// The markup of an arithmetic expression turned into plain text: fractions
// "((n)/(d))", products "*", quotients "/", bracket constructs "(" ")", negative
// exponents "^(-m)", decimal points "."; style codes and number-group gaps removed.
std::string PlainArithmetic(const std::string& markup);

// The exact value of a plain arithmetic text (+ - * / ^, brackets, decimals).
// Throws std::runtime_error on a text it cannot read.
Rational Evaluate(const std::string& plain);

// The value of a markup expression.
inline Rational ValueOf(const std::string& markup) { return Evaluate(PlainArithmetic(markup)); }

// The complex value of a markup expression: binomial forms (an italic i),
// polar forms (a modulus with the argument in degrees or radians below it),
// square roots, stacked fractions, powers, products written side by side,
// and single-letter variables (italic) given their values.
using Complex = std::complex<double>;
Complex ComplexValueOf(const std::string& markup, const std::map<char, Complex>& variables = {});

// An amount written in degrees (or hours), minutes and seconds, in seconds.
double SexagesimalSeconds(const std::string& markup);

}  // namespace nrp_test
