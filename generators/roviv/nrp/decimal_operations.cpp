// Written arithmetic: products of decimals, exact divisions of decimals and
// whole-number divisions with quotient and remainder, the divisions set out in
// the long-division layout of the notation language.
#include <cmath>

#include "core/generation/notation.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/markup_text.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/services/swaps.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "generators/roviv/nrp/whole_numbers.h"

namespace nrp {

using namespace kit;

namespace {

// Only the Spanish notation puts the dividend first with the divisor in a corner; the others write
// the divisor before a bracket over the dividend.
bool CornerLayout() { return Notation().LanguageCode == "ESP"; }

// A number whose last digit is 0 gets a digit 1..9 added.
void NoTrailingZero(double& x) {
  // Done before the division by 10, so the last decimal is never 0: 4520 becomes, say, 4523, then
  // 452.3.
  if (std::fmod(x, 10) == 0) x += WholeInRange(1, 9);
}

// Twice: on a draw above 0.6, and only while x > 1, x is divided by 10.
void MaybeShift(double& x) {
  // With both shifts 452.3 becomes 4.523.
  for (int k = 0; k < 2; ++k)
    if (DrawAbove(0.6) && x > 1) x /= 10;
}

std::string HeadingWithBreak(const std::string& key) {
  // English notation adds a line break after the heading.
  return ListHeading(key) + (Notation().LanguageCode == "ENG" ? "&LF" : "");
}

const ColumnSet kItalicStatement3 = ItalicColumns({5, 40, 75}).Tall();

}  // namespace

// Four-digit factors, each possibly cut to three digits, get one decimal and then up to two more
// through MaybeShift.
void DecimalProducts() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    double v = WholeInRange(1000, 9999), u = WholeInRange(1000, 9999);
    if (DrawAbove(0.6)) u = Int(u / 10);
    if (DrawAbove(0.6)) v = Int(v / 10);
    if (DrawAbove(0.5)) SwapDouble(u, v);
    NoTrailingZero(u);
    NoTrailingZero(v);
    u /= 10;
    v /= 10;
    MaybeShift(u);
    MaybeShift(v);
    ListItem item;
    item.Given = Number(u) + " &· " + Number(v);
    item.Answer = Decimals(u * v, 7);
    return item;
  });
  WriteList(ListHeading("HallarSiguienteOperaciones"), items, ItalicColumns({5, 29, 53, 76}).Closing("&LF"),
            PlainColumns({10, 27, 44, 61, 78}));
}

// Built backwards from the quotient x and divisor y, so the division is exact; the dividend is
// rounded at 10^-8 to drop floating-point error from x·y.
void DecimalDivisions() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    double x = WholeInRange(1000, 9999), y = WholeInRange(1000, 9999);
    if (DrawAbove(0.6)) y = Int(y / 10);
    if (DrawAbove(0.6)) x = Int(x / 10);
    // The quotient always loses a digit, leaving two or three digits before its decimals are set.
    x = Int(x / 10);
    NoTrailingZero(y);
    NoTrailingZero(x);
    y /= 10;
    x /= 10;
    MaybeShift(y);
    MaybeShift(x);
    const double dividend = RoundAtExponent(x * y, -8);
    // A dividend over 6 characters, a divisor over 4 characters, or a quotient of 1 or less sends
    // the item back for a new draw.
    if (txt::Len(LeadingZeroNumber(dividend)) > 6 || txt::Len(LeadingZeroNumber(y)) > 4 || x <= 1)
      return std::nullopt;
    const std::string D = Number(dividend), d = Number(y);
    ListItem item;
    item.Given = CornerLayout() ? D + "  " + markup::DivisionCorner("  " + d + "    ")
                                : d + "  " + markup::DivisionBracket("  " + D + "    ");
    item.Answer = Number(x);
    return item;
  });
  WriteList(HeadingWithBreak("HallarSiguienteOperaciones"), items, kItalicStatement3,
            PlainColumns({10, 21, 32, 43, 54, 65, 76, 87}));
}

// q is the whole part of D/d and r what is left: D = 1234, d = 7 gives q = 176, r = 2.
ListItem WholeDivisionItem(double D, double d) {
  const double q = Int(D / d), r = D - q * d;
  const std::string dividend = Number(D), divisor = Number(d);
  ListItem item;
  item.Given = CornerLayout() ? "  " + dividend + "  " + markup::DivisionCorner("  " + divisor + "    ")
                              : "  " + divisor + " " + markup::DivisionBracket("  " + dividend + "    ");
  item.Answer = markup::Italic(" " + ModuleText("SimboloCociente") + " = " + GroupedNumberMarkup(q, "") + ",  " +
                               ModuleText("SimboloResto") + " = ") +
                GroupedNumberMarkup(r, "");
  return item;
}

namespace {

// Whole-number divisions with quotient and remainder: the dividend drawn in
// [low, high] and shortened by a digit on two draws above 0.6.
void WholeNumberDivisions(double low, double high, double divisorLow, double divisorHigh) {
  // Only the dividend is shortened, possibly twice; the divisor keeps its range.
  const auto items = DrawDistinctItems(ListItemCount(), [=](int, int) -> std::optional<ListItem> {
    double D = WholeInRange(low, high);
    const double d = WholeInRange(divisorLow, divisorHigh);
    if (DrawAbove(0.6)) D = Int(D / 10);
    if (DrawAbove(0.6)) D = Int(D / 10);
    return WholeDivisionItem(D, d);
  });
  WriteList(HeadingWithBreak("HallarDivisionesCocienteResto"), items, kItalicStatement3,
            PlainColumns({10, 38, 66}).Separator(""));
}

}  // namespace

// Dividends of three to five digits over two-digit divisors.
void DivisionTwoDigitDivisor() { WholeNumberDivisions(10000, 99999, 11, 99); }
// Dividends of two to four digits over one-digit divisors.
void DivisionOneDigitDivisor() { WholeNumberDivisions(1000, 9999, 2, 9); }

void WholeNumberProducts() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    double A = WholeInRange(1000, 9999), B = WholeInRange(100, 999);
    if (DrawAbove(0.6)) B = Int(B / 10);
    if (DrawAbove(0.6)) A = Int(A / 10);
    // The product is taken before the swap, which only changes the order the factors are written
    // in.
    const double P = A * B;
    if (DrawAbove(0.5)) SwapDouble(A, B);
    ListItem item;
    item.Given = Number(B) + " &· " + Number(A);
    item.Answer = GroupedNumberMarkup(P, "");
    return item;
  });
  WriteList(ListHeading("HallarSiguienteOperaciones"), items, ItalicColumns({5, 29, 53, 76}).Closing("&LF"),
            PlainColumns({10, 28, 46, 64, 82}));
}

}  // namespace nrp
