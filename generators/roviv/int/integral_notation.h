// The pieces every integral list writes: the italic variable and differential,
// numbers and reduced fractions, and the constant of integration.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generators/kit/exercise_list.h"
#include "generators/roviv/int/int_items.h"
#include "generators/roviv/int/int_routines.h"

namespace intg {

// The italic variable x, and the differential after a narrow space.
std::string X();
std::string DX();

// A number, and p/q reduced (an integer when it reduces to one), as markup.
std::string Fr(double p, double q);

// " + " or " - " by the sign of v (0 counts as positive), then |v|.
std::string SignedTerm(double v);

// An antiderivative followed by the constant of integration.
std::string PlusConstant(const std::string& antiderivative);

// A built item as a list takes it (its shown integral is its key).
kit::ListItem AsListItem(const IntegralItem& item);

// The quotient a rational list tries, up to `attempts` times, to raise its
// numerator with: T from -5 to 9 and U from -7 to 9 (U from 1 to 9 when both
// come out 0), each try passing with the chance `passChance` gives its pair;
// nothing when no try passes. Drawn in one go from the pairs' chances, which
// gives the first passing try's pair with the chances the tries would.
std::optional<Quotient> DrawQuotient(const std::function<double(const Quotient&)>& passChance, int attempts);

// The primitive T x²/2 + U x of a rational integrand's quotient, "" without one.
std::string QuotientPrimitive(const Quotient& quotient);

// The greatest common divisor of two drawn whole numbers (never negative;
// 0 only when both are 0).
double Gcd(double a, double b);

// True when the list may keep an item: always with trigonometry allowed,
// otherwise only when neither text names a trigonometric function.
bool TrigAllows(Trig trig, const IntegralItem& item);

// Which of the families 1..count name a trigonometric function in their
// integral or answer (the same for all numbers of a family), read from items
// built with sample numbers: a list without trigonometry turns such a family
// down before drawing numbers for it. Index 0 is unused.
std::vector<bool> TrigFamilies(int count, IntegralItem (*build)(int, const ItemNumbers&));

// A, B, C, (D,) E, F of the elementary and composite lists, drawn again while
// A and B share a factor, F = E or E and F share a factor.
ItemNumbers DrawCoprimeNumbers(bool withD);

// The key of the heading every integral list opens with.
inline constexpr const char* kSolveHeading = "ResolverIntegrales";

}  // namespace intg
