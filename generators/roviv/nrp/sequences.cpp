// Four sequences: their first terms from the general term, or the general
// term from the first four terms.
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/sequences.h"

#include <cmath>
#include <vector>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// Each direction has this many sequence kinds. Kind 7 is the default branch of each switch.
constexpr int kKinds = 7;
// Draws of a prime before the sequence gives up (the ranges hold many primes).
constexpr int kPrimeDrawBound = 10000;

const std::string kN = markup::Italic("n");
const std::string kGeneralTerm = markup::Italic("a_n") + " = ";
// This is the alternating sign factor (-1)^n, written after a term.
const std::string kAlternating = " (-1)" + markup::Italic("^n");

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

// This writes b·n + c using only the linear and constant slots of the polynomial markup.
std::string Linear(int b, int c) { return PolynomialMarkup(0, 0, 0, b, c, kN); }

int DrawPrime(int minimum, int maximum) {
  for (int tries = 0; tries < kPrimeDrawBound; ++tries) {
    const int c = Draw(minimum, maximum);
    if (IsPrime(c)) return c;
  }
  // After kPrimeDrawBound draws with no prime, generation fails with an internal GeneratorFailure.
  throw GeneratorFailure(failure::kInternal, "no prime drawn for a sequence");
}

// The term n of a sequence: numerator and denominator.
struct Term {
  // The denominator defaults to 1, so whole terms are returned as {value}.
  long long num = 0, den = 1;
};

Term TermOf(SequenceAsk ask, int kind, const SequenceCoefficients& k, long long n) {
  // The sign is -1 for odd n and +1 for even n. For example, n = 1 gives -1.
  const long long sign = n % 2 == 1 ? -1 : 1;  // (-1)^n
  if (ask == SequenceAsk::Terms) {
    switch (kind) {
      case 1: return {k.b * n + k.c};
      // pow is rounded to a whole number before the multiplication. For example, c = -2, b = 3, n
      // = 2 gives -18.
      case 2: return {k.c * static_cast<long long>(std::llround(std::pow(k.b, n)))};
      case 3: return {k.s * n * n + k.c};
      case 4: return {n + k.b, k.c};
      case 5: return {n * n + k.b, n};
      case 6: return {k.b1 * n + k.c1, k.b2 * n + k.c2};
      default: return {k.b * n + sign};
    }
  }
  // The general-term direction has its own table, which does not follow the kinds of the terms
  // direction. Each case must match the same case in GeneralTermOf.
  switch (kind) {
    case 1: return {k.b * n + k.c};
    case 2: return {(n + k.c) * (n + k.c)};
    case 3: return {n + k.b, k.c};
    case 4: return {n, n + k.b};
    case 5: return {k.b * n + k.c};
    // Kind 6 alternates between -b and +b, starting with -b at n = 1.
    case 6: return {k.b * sign};
    default: return {n * n, k.c};
  }
}

// The text for each kind must describe the same formula that TermOf evaluates for that kind.
std::string GeneralTermOf(SequenceAsk ask, int kind, const SequenceCoefficients& k) {
  if (ask == SequenceAsk::Terms) {
    switch (kind) {
      case 1: return Linear(k.b, k.c);
      case 2: {
        // A coefficient of ±1 is left out, keeping only its sign. For example, c = -1 and b = 2
        // give "-2^n".
        const std::string factor = std::abs(k.c) == 1 ? "" : Number(std::abs(k.c)) + "·";
        return (k.c < 0 ? "-" : "") + factor + Number(k.b) + markup::Italic("^n");
      }
      case 3: return PolynomialMarkup(0, 0, k.s, 0, k.c, kN);
      case 4: return markup::Fraction(Linear(1, k.b), Number(k.c));
      case 5: return markup::Fraction(PolynomialMarkup(0, 0, 1, 0, k.b, kN), kN);
      case 6: return markup::Fraction(Linear(k.b1, k.c1), Linear(k.b2, k.c2));
      default: return Linear(k.b, 0) + " +" + kAlternating;
    }
  }
  switch (kind) {
    case 1: return Linear(k.b, k.c);
    case 2: return "(" + Linear(1, k.c) + ")^2";
    case 3: return markup::Fraction(Linear(1, k.b), Number(k.c));
    case 4: return markup::Fraction(kN, Linear(1, k.b));
    case 5: return Linear(k.b, k.c);
    case 6: return Number(k.b) + " ·" + kAlternating;
    default: return markup::Fraction(" " + kN + "^2", Number(k.c));
  }
}

SequenceCoefficients DrawCoefficients(SequenceAsk ask, int kind) {
  SequenceCoefficients k;
  if (ask == SequenceAsk::Terms) {
    switch (kind) {
      case 1: k.c = Draw(-5, 5); k.b = Draw(-5, 5); break;
      case 2:
        k.c = Draw(-5, 5);
        if (DrawAbove(0.2)) k.c = std::abs(k.c);
        k.b = Draw(2, 5);
        // In kind 2 the factor c is raised by one when it equals the base b.
        if (k.c == k.b) ++k.c;
        break;
      case 3:
        k.c = Draw(-9, 9);
        if (DrawAbove(0.2)) k.c = std::abs(k.c);
        if (DrawAbove(0.6)) k.s = -1;
        break;
      case 4: k.c = Draw(2, 9); k.b = Draw(-6, 6); break;
      case 5: k.b = Draw(-6, 6); break;
      case 6:
        k.b1 = Draw(1, 6); k.c1 = Draw(-6, 6); k.b2 = Draw(1, 6); k.c2 = Draw(1, 6);
        // If b2·c1 = b1·c2, the fraction would reduce to the constant b1/b2, and raising c2 breaks
        // that. For example, 2n+4 over n+2 becomes 2n+4 over n+3. Since b2 and c2 are at least 1,
        // the denominator is never zero for n ≥ 1.
        if (k.b2 * k.c1 == k.b1 * k.c2) ++k.c2;
        break;
      default: k.b = Draw(1, 8); break;
    }
    return k;
  }
  switch (kind) {
    case 1: k.c = static_cast<int>(RandomInRange(-4, 20, 1, false)); k.b = Draw(1, 6); break;
    case 2: k.c = Draw(0, 3); break;
    case 3: k.c = DrawPrime(11, 43); k.b = Draw(1, 6); break;
    case 4: k.b = Draw(1, 6); break;
    // The negative slope makes the terms decrease from around c.
    case 5: k.c = Draw(10, 50); k.b = -Draw(1, 6); break;
    case 6: k.b = Draw(2, 13); break;
    default: k.c = DrawPrime(3, 31); break;
  }
  return k;
}

}  // namespace

ListItem SequenceItem(SequenceAsk ask, int kind, const SequenceCoefficients& k, int count) {
  std::string terms;
  for (int n = 1; n <= count; ++n) {
    const Term t = TermOf(ask, kind, k, n);
    // Terms are written as fractions in lowest form and joined by "&,  ". Whole terms have
    // denominator 1.
    terms += (n > 1 ? "&,  " : "") + FractionMarkup(static_cast<double>(t.num), static_cast<double>(t.den), false);
  }
  const std::string general = kGeneralTerm + GeneralTermOf(ask, kind, k);
  ListItem item;
  item.Given = ask == SequenceAsk::Terms ? general : terms;
  item.Answer = ask == SequenceAsk::Terms ? terms : general;
  return item;
}

void SequenceTerms() {
  // Even variants ask for the terms, and odd variants ask for the general term.
  const SequenceAsk ask = Ctx().ProbVariant % 2 == 0 ? SequenceAsk::Terms : SequenceAsk::GeneralTerm;
  std::string heading;
  int count = 4;
  if (ask == SequenceAsk::Terms) {
    // Only the terms direction draws 3 to 5 terms, and that number fills the heading's N
    // placeholder. The general-term direction always shows four.
    count = Draw(3, 5);
    heading = PlaceholderFiller().SetNumber("N", count).Apply(ListHeading("Hallar_N_terminosSucesion"));
  } else {
    heading = ListHeading("Hallar_TerminoGeneralSucesion");
  }
  std::vector<ListItem> items;
  // Each list holds four distinct kinds out of the seven.
  for (const int kind : DrawDistinctKinds(4, kKinds)) {
    items.push_back(SequenceItem(ask, kind, DrawCoefficients(ask, kind), count));
  }
  WriteList(heading, items, Columns({5, 50}), Columns({10, 50}));
}

}  // namespace nrp
