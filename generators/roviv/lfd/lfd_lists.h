// What the functions module's lists share: the italic x, the stacked "lim",
// the polynomials they write, bounded redraw loops, the number key of an item
// and the column sets of the limit lists.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "generators/kit/exercise_list.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"

namespace lfd {

inline const std::string kX = kit::markup::Italic("x");

// The end of a graph's piece that runs on without bound (-kUnbounded on the left).
constexpr double kUnbounded = 1e99;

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
kit::ColumnSet DerivativeStatementColumns(std::vector<double> stops);
kit::ColumnSet DerivativeAnswerColumns(std::vector<double> stops);

// The linear pair alpha x + beta, gamma x + delta of the derivative lists
// (alpha, gamma from 2 to 9, beta from -4 to 12, delta from -4 to 9), drawn
// until they are not proportional and the four share no divisor; false when
// the bound ran out.
bool DrawLinearPair(double& alpha, double& beta, double& gamma, double& delta);

// The root index r and power s of the r-th root of x^s: no common divisor,
// r > s and r - s from 2 to 9; false when the bound ran out.
bool DrawRootPower(double& r, double& s);

// A whole number from lo to hi, 0 allowed.
double WholeOrZero(double lo, double hi);

// An item of a derivative list: the function shown and its derivative.
kit::ListItem DerivativeItem(const std::string& y, const std::string& dy);

// With trigonometry left out, an item whose function or derivative names a
// trigonometric function is refused.
enum class Trig;
bool RefusedForTrig(Trig trig, const kit::ListItem& item);

// The items of a derivative list: each pass chooses a kind and draws an item
// of it; a repeated function, or, with trigonometry left out, a function or
// derivative that names a trigonometric function, sends the item back to a
// new pass (kind included).
std::vector<kit::ListItem> DrawDerivativeItems(kit::ListKinds& kinds, Trig trig,
                                               const std::function<std::optional<kit::ListItem>(int kind)>& pass);

}  // namespace lfd
