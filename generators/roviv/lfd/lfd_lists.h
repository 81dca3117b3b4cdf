// What the functions module's lists share: the italic x, the stacked "lim",
// the polynomials they write, bounded redraw loops, the number key of an item
// and the column sets of the limit lists.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "generators/kit/list_writer.h"

namespace lfd {

inline const std::string kX = "&+Ix&-I";

// "lim" with "x → to" below it.
std::string LimitOf(const std::string& to);

// a x + b and a x^2 + b x + c in the italic x.
std::string Linear(double a, double b);
std::string Quadratic(double a, double b, double c);

// Redraws until draw() accepts its numbers, at most this many times; false
// when the bound ran out (the list then draws the item again from the start).
constexpr int kRedrawBound = 100000;
template <class Draw>
bool Redraw(Draw draw) {
  for (int pass = 0; pass < kRedrawBound; ++pass)
    if (draw()) return true;
  return false;
}

// The key of an item from its numbers: each as its number text with a leading
// space when it is not negative, joined (" 2-3 5").
std::string NumbersKey(std::initializer_list<double> values);

// The limit lists: two items a line with an empty line between rows, and the
// answers six to a line.
kit::ColumnSet LimitStatementColumns();
kit::ColumnSet LimitAnswerColumns();

// The derivative lists: "y = " before each function (closed by "&-I") and
// "y ' = " before each derivative, at the given column stops.
kit::ColumnSet DerivativeStatementColumns(std::vector<int> stops);
kit::ColumnSet DerivativeAnswerColumns(std::vector<int> stops);

}  // namespace lfd
