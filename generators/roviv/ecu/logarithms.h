// Logarithm exercises: the pieces the generators and the worked examples share.
#pragma once

#include <array>
#include <string>

#include "generators/kit/exercise_list.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// A quantity under a logarithm: a letter (Prime 0) or a prime number.
struct LogQuantity {
  std::string Letter;
  I64 Prime = 0;
};

// c1 log Q1 + c2 log Q2 + c3 log Q3 and its answer, the logarithm of one
// product or quotient of powers (a prime power above 300 stays a power).
kit::ListItem LogSumItem(const std::array<LogQuantity, 3>& q, const std::array<I64, 3>& c);

// The decimal logarithm of base B rounded to four decimals.
double GivenLogarithm(I64 base);
// log of B^e·10^k as a reduced fraction, answered e·G + k.
kit::ListItem GivenLogItem(I64 base, I64 e, I64 k, double given);

// b^x = v and log to base b of v = x (base 10 without a subscript); the
// statement shows the given form.
kit::ListItem ExpLogItem(I64 b, I64 x, FormGiven given);

}  // namespace ecu
