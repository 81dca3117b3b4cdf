// Logarithm exercises: a sum of multiples of logarithms written as one
// logarithm, logarithms worked out from a given one, and powers rewritten as
// logarithms and back.
#include "generators/roviv/ecu/logarithms.h"

#include <cmath>
#include <cstdlib>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"

namespace ecu {

using namespace kit;

namespace {

// A letter quantity (Prime 0) shows its letter and a prime quantity shows the prime's number.
std::string QuantityText(const LogQuantity& q) { return q.Prime == 0 ? q.Letter : Whole(q.Prime); }

// The factor of the answer: a letter with its exponent, a prime power worked
// out, or kept as a power above 300.
std::string Factor(const LogQuantity& q, I64 c) {
  // The exponent is |c| because the sign of c only decides the side of the quotient in LogSumItem.
  // For prime 7 and c = -3, 7³ = 343 exceeds 300 and stays "7^3"; for prime 5 and c = 2 the text
  // is "25".
  const I64 e = std::llabs(c);
  if (q.Prime == 0) return q.Letter + "^" + std::to_string(e);
  if (PowerOf(q.Prime, e) > 300) return Whole(q.Prime) + "^" + std::to_string(e);
  return Whole(PowerOf(q.Prime, e));
}

std::string SignedTerm(I64 c) { return c > 0 ? " + " + Whole(c) : " - " + Whole(-c); }

const std::array<int, 4> kStatementStops = {5, 27, 49, 71};
const std::array<int, 4> kAnswerStops = {10, 31, 52, 73};

ColumnSet FourColumns(const std::array<int, 4>& stops) { return ColumnSet({stops.begin(), stops.end()}).Separator(" "); }

}  // namespace

// Terms with a positive coefficient join the numerator and the others join the denominator, with
// "·" between them. For c = {2, -3, 4} and quantities a, 7, p, the answer is log of a^2·p^4 over
// 7^3. With no positive term the numerator is "1". With no negative term the answer is a plain log
// of the product.
ListItem LogSumItem(const std::array<LogQuantity, 3>& q, const std::array<I64, 3>& c) {
  ListItem item;
  item.Given = Whole(c[0]) + "log_ " + QuantityText(q[0]) + SignedTerm(c[1]) + "log_ " + QuantityText(q[1]) +
               SignedTerm(c[2]) + "log_ " + QuantityText(q[2]);
  std::string numerator, denominator;
  for (int k = 0; k < 3; ++k) {
    std::string& side = c[k] > 0 ? numerator : denominator;
    side += (side.empty() ? "" : "·") + Factor(q[k], c[k]);
  }
  if (numerator.empty()) numerator = "1";
  item.Answer = denominator.empty() ? "log(" + numerator + ")" : "log_ " + markup::Fraction(numerator, denominator);
  return item;
}

// The base-10 logarithm is taken as a ratio of logarithms. The rounded value is shown in the
// heading and also multiplied into every answer, so answers agree with the printed value.
double GivenLogarithm(I64 base) { return RoundAtExponent(CheckedLog(D(base)) / CheckedLog(10), -5); }

// The signs of e and k put base^|e| and 10^|k| above or below the bar. For base 2, e = -3, k = 2
// the statement is log of 100 over 8 and the answer is -3·G + 2. k = 0 multiplies the numerator by
// 1. Answers of size 1 or more get five figures and smaller ones four.
ListItem GivenLogItem(I64 base, I64 e, I64 k, double given) {
  const I64 power = PowerOf(base, std::llabs(e)), ten = PowerOf(10, std::llabs(k));
  I64 numerator = 1, denominator = 1;
  (e > 0 ? numerator : denominator) *= power;
  (k >= 0 ? numerator : denominator) *= ten;
  const double m = given * D(e) + D(k);
  ListItem item;
  item.Key = Whole(base) + "^" + Whole(e) + "*10^" + Whole(k);
  item.Given = "log_ " + Stacked(numerator, denominator);
  item.Answer = Figures(m, std::fabs(m) >= 1 ? 5 : 4);
  return item;
}

// For b = 2, x = 5 the pair is "2^5 = 32" and the base-2 log of 32 = 5. Base 10 drops the
// subscript. `given` picks which of the two is the statement; the other becomes the answer.
ListItem ExpLogItem(I64 b, I64 x, FormGiven given) {
  const I64 v = PowerOf(b, x);
  const std::string exponential = Whole(b) + "^" + Whole(x) + " = " + Whole(v);
  const std::string logarithm =
      (b == 10 ? "log_ " : "log_ _" + Whole(b) + "_ ") + Whole(v) + " = " + Whole(x);
  ListItem item;
  item.Key = Whole(b) + "^" + Whole(x);
  item.Given = given == FormGiven::Exponential ? exponential : logarithm;
  item.Answer = given == FormGiven::Exponential ? logarithm : exponential;
  return item;
}

void LogSimplification() {
  const std::string heading = ListHeading("Simplif_log");
  // A letter of `letters`, made a prime instead when a draw exceeds 0.4.
  const auto quantity = [](const char* letters, I64 count) {
    LogQuantity q;
    q.Letter = std::string(1, letters[DrawWhole(1, count) - 1]);
    if (DrawAbove(0.4)) {
      I64 b = 0;
      // Draws from 2 to 31 until one is prime. When a draw exceeds 0.1, a value above 13 is
      // replaced by 2 to 7, which leans toward small primes. After 100000 tries it gives up with a
      // GeneratorFailure.
      for (int tries = 0;; ++tries) {
        if (tries > 100000) throw GeneratorFailure(failure::kInternal, "No prime found within the draw bound");
        b = DrawWhole(2, 31);
        if (DrawAbove(0.1) && b > 13) b = DrawWhole(2, 7);
        if (IsPrime(D(b))) break;
      }
      q.Prime = b;
    }
    return q;
  };
  const auto coefficient = [] {
    const I64 c = DrawWhole(2, 9);
    return DrawAbove(0.5) ? -c : c;
  };
  const auto items = DrawAllItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    std::array<LogQuantity, 3> q;
    std::array<I64, 3> c{};
    // The three letter pools (abcd, xyzt, pqruvw) share no letter, so no two terms can name the
    // same letter.
    q[0] = quantity("abcd", 4);
    c[0] = coefficient();
    q[1] = quantity("xyzt", 4);
    c[1] = coefficient();
    if (q[0].Prime != 0 && q[1].Prime != 0) {
      // One prime to each side of the quotient, and two different primes.
      c[1] = -std::llabs(c[1]) * (c[0] > 0 ? 1 : -1);
      if (q[0].Prime == q[1].Prime) return std::nullopt;
    }
    // The third quantity is always a letter.
    q[2].Letter = std::string(1, "pqruvw"[DrawWhole(1, 6) - 1]);
    c[2] = coefficient();
    return LogSumItem(q, c);
  });
  WriteList(heading, items, ColumnSet({5, 50}).Separator(" "), FourColumns(kAnswerStops));
}

void LogsFromGivenLogs() {
  const I64 t = DrawWhole(1, 6);
  // Base 2 for t from 1 to 3, 3 for t = 4, and 5 for t = 5 or 6.
  const I64 base = t <= 3 ? 2 : t == 4 ? 3 : 5;
  const double given = GivenLogarithm(base);
  const std::string heading = PlaceholderFiller()
                                  .Set("LOG", "log_ " + Whole(base) + "& =& " + Number(given))
                                  .Apply(ListHeading("Hallar_log_de_log_dado"));
  const auto items = DrawAllItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    I64 e = DrawWhole(2, 6);
    if (DrawAbove(0.6)) e = -e;
    // k runs from 0 to 4 before its sign may flip.
    I64 k = DrawWhole(2, 6) - 2;
    if (DrawAbove(0.7)) k = -k;
    // Powers above 128 are redrawn. Every base-2 power up to 2⁶ passes, base 3 stops at 3⁴ = 81,
    // and base 5 allows only 25 and 125.
    if (PowerOf(base, std::llabs(e)) > 128) return std::nullopt;
    return GivenLogItem(base, e, k, given);
  });
  WriteList(heading, items, FourColumns(kStatementStops), FourColumns(kAnswerStops));
}

void ExpLogForms(FormGiven given) {
  const std::string heading = ListHeading(given == FormGiven::Exponential ? "Exp_a_log" : "Log_a_exp");
  const auto items = DrawAllItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    const I64 b = DrawWhole(2, 10), x = DrawWhole(2, 9);
    const I64 v = PowerOf(b, x);
    // Bases below 10 keep values up to 1000, while base 10 reaches 10⁴. For example, 3⁷ = 2187 is
    // redrawn.
    if ((v > 1000 && b < 10) || v > 10000) return std::nullopt;
    return ExpLogItem(b, x, given);
  });
  WriteList(heading, items, FourColumns(kStatementStops), FourColumns(kAnswerStops));
}

}  // namespace ecu
