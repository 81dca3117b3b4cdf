// Helpers the equations module's generators share: whole-number draws, the
// occasional other letter for the unknown, a list that must be complete, and
// quadratic roots (num ± √D)/den written reduced.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generators/kit/exercise_list.h"

namespace ecu {

using I64 = std::int64_t;

inline double D(I64 v) { return static_cast<double>(v); }

// RandomInRange on the whole-number grid: zero excluded, or allowed.
I64 DrawWhole(I64 minimum, I64 maximum);
I64 DrawWholeOrZero(I64 minimum, I64 maximum);

// A whole number as kit::Number writes it.
std::string Whole(I64 v);
// FractionMarkup(p, q) stacked.
std::string Stacked(I64 p, I64 q);

// b^e for small whole numbers (an overflow is a GeneratorFailure).
I64 PowerOf(I64 b, I64 e);

// The unknown of an item: the italic x, or, when a draw exceeds `above`, one
// of the letters "kmtyzuvwpqn" in italics.
std::string UnknownText(double above);

// A system: its rows aligned by `align` ("L", "C" or "R") inside a right
// brace, each row followed by `afterRow`.
std::string BracedSystem(const std::vector<std::string>& rows, const std::string& align,
                         const std::string& afterRow = "");

// Draws the n items of a list; an item that cannot be drawn within the bound
// is a GeneratorFailure, never a shorter list.
std::vector<kit::ListItem> DrawAllItems(int n, const std::function<std::optional<kit::ListItem>(int, int)>& draw);

// The real roots (num ± √disc)/den of a quadratic whose discriminant is not a
// perfect square: den made positive, then num, den and disc divided by p (p²
// for disc) for p = 7 down to 2, once each, where all three allow it. The
// texts are "num - √disc" and "num + √disc" over den (stacked when den is not
// 1; ±√disc over den when num is 0), the values computed from the reduced root.
struct SurdRoots {
  I64 Num = 0, Den = 1, Disc = 0;
  std::string LowerText, UpperText;
  double LowerValue = 0, UpperValue = 0;
};
SurdRoots ReducedSurdRoots(I64 num, I64 den, I64 disc);

// The answer of a root to eight significant figures, marked as approximate:
// " &aprox " + the value + "...".
std::string Approximately(double value);

}  // namespace ecu
