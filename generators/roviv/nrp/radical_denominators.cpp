// Rationalising denominators with square roots, n-th roots and binomials, and
// sums of square roots and of cube roots of one prime.
#include "generators/roviv/nrp/radical_denominators.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// This bounds the tries of the prime draw in RootSums; running out of tries throws a
// GeneratorFailure.
constexpr int kPrimeDrawBound = 10000;

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }
long long Gcd(long long a, long long b) { return IntegerGcd(a, b); }
bool Prime(long long x) { return IsPrime(static_cast<double>(x)); }

// A coefficient before a root: nothing for 1, else the number and a thin gap.
std::string Coefficient(long long x) { return x == 1 ? "" : Number(x) + "_ "; }

// The q-th root of x^e (the exponent left out when 1).
std::string RootOfPower(int q, long long x, int e) {
  // The radicand is x alone when e is 1, otherwise x^e.
  return markup::Root(Number(q), Number(x) + (e > 1 ? "^" + Number(e) : ""));
}

// r = c²·w with c the largest of 5, 4, 3, 2 whose square divides r (else 1).
void SquareFactor(int r, int& c, int& w) {
  c = 1;
  // The first of 5, 4, 3, 2 whose square divides r wins. For example, r = 50 gives c = 5, w = 2,
  // and r = 12 gives c = 2, w = 3.
  for (int f : {5, 4, 3, 2})
    if (r % (f * f) == 0) {
      c = f;
      break;
    }
  w = r / (c * c);
}

// The form of item i: running through the three from the variant on, now and then drawn.
int CycledForm(int i) {
  // Item i of variant 0 gets form i % 3 + 1. When DrawAbove(0.9) holds, the form is drawn afresh
  // instead.
  int form = (i + Ctx().ProbVariant) % 3 + 1;
  if (DrawAbove(0.9)) form = Draw(1, 3);
  return form;
}

// formOf picks the form of each item and draw builds it from that form. The draws in this file
// return nullopt for the numbers they reject.
void RadicalList(const std::function<int(int)>& formOf, const std::function<std::optional<ListItem>(int)>& draw,
                 const ColumnSet& givens, const ColumnSet& answers, const std::string& key) {
  const std::string heading = ListHeading(key);
  WriteList(heading, DrawItemsOfForms(ListItemCount(), formOf, draw), givens, answers);
}

void RationalisingList(const std::function<int(int)>& formOf, const std::function<std::optional<ListItem>(int)>& draw) {
  RadicalList(formOf, draw, Columns({5, 29, 53, 76}).Separator(" ").Tall(), PlainColumns({10, 32, 54, 76}).Tall(),
              "RacionalizarRadic");
}

}  // namespace

// Form 1: k/√r becomes k√r/r; k = 3, r = 5 give 3√5/5. Form 2: g cancels, so 6/√10 with g = 2
// becomes 3√10/5. Form 3: √k/√r becomes √(rk)/r. The callers keep gcd(k, r) = 1 and r prime, so
// these answers need no further reduction.
ListItem RationaliseSquareRootItem(int form, int k, int r, int g) {
  ListItem item;
  switch (form) {
    case 1:
      item.Given = markup::Fraction(Number(k), markup::SquareRoot(Number(r)));
      item.Answer = markup::Fraction(Coefficient(k) + markup::SquareRoot(Number(r)), Number(r));
      break;
    case 2:
      item.Given = markup::Fraction(Number(g * k), markup::SquareRoot(Number(g * r)));
      item.Answer = markup::Fraction(Coefficient(k) + markup::SquareRoot(Number(g * r)), Number(r));
      break;
    default:
      item.Given = markup::Fraction(markup::SquareRoot(Number(k)), markup::SquareRoot(Number(r)));
      item.Answer = markup::Fraction(markup::SquareRoot(Number(r * k)), Number(r));
      break;
  }
  return item;
}

ListItem RationaliseNthRootItem(int k, int r, int q, int m, int g) {
  // The fraction is multiplied by the q-th root of (g·r)^(q - m). This makes the denominator g·r,
  // and g then cancels against the g·k above. d reduces the index and the exponent of the new
  // root.
  const int d = static_cast<int>(Gcd(q, q - m));
  ListItem item;
  item.Given = markup::Fraction(Number(g * k), RootOfPower(q, g * r, m));
  // For example, k = 3, r = 2, q = 3, m = 1, g = 1 give 3/∛2, answered 3∛(2^2)/2.
  item.Answer = markup::Fraction((k == 1 ? "" : Number(k) + " ") + RootOfPower(q / d, g * r, (q - m) / d), Number(r));
  return item;
}

std::optional<ListItem> RationaliseBinomialItem(int form, int k, int r, int t) {
  // l is the denominator after multiplying by the conjugate: (√r + t)(√r − t) = r − t².
  long long l = static_cast<long long>(r) - static_cast<long long>(t) * t;
  if (l == 0) return std::nullopt;
  int c = 1, w = r;
  SquareFactor(r, c, w);
  ListItem item;
  std::string answer;
  // Form 1: k/(√r + t) = (k·c√w − k·t)/l, with √r written as c√w. For example, k = 2, r = 3, t = 1
  // give l = 2, u = v = 2, G = 2, answered √3 − 1.
  if (form <= 2) {
    item.Given = markup::Fraction(Number(k), markup::SquareRoot(Number(r)) + (form == 1 ? " + " : " - ") + Number(t));
    long long u = static_cast<long long>(k) * c, v = static_cast<long long>(k) * t;
    const long long G = Gcd(Gcd(u, v), l);
    u /= G;
    v /= G;
    l /= G;
    std::string sign = form == 1 ? " - " : " + ";
    // A negative l is made positive by negating the root term and flipping the sign before v, so v
    // stays positive.
    if (l < 0) {
      u = -u;
      l = -l;
      sign = sign == " - " ? " + " : " - ";
    }
    answer = (u < 0 ? "-" : "") + Coefficient(std::llabs(u)) + markup::SquareRoot(Number(w)) + sign + Number(v);
  } else {
    // Form 3: √r/(√r − t) = (r + t·c√w)/l. For example, r = 5, t = 2 give l = 1, answered 5 + 2√5.
    item.Given = markup::Fraction(markup::SquareRoot(Number(r)), markup::SquareRoot(Number(r)) + " - " + Number(t));
    long long whole = r, u = static_cast<long long>(t) * c;
    const long long G = Gcd(Gcd(whole, u), l);
    whole /= G;
    u /= G;
    l /= G;
    if (l < 0) {
      whole = -whole;
      u = -u;
      l = -l;
    }
    answer = Number(whole) + (u >= 0 ? " + " : " - ") + Coefficient(std::llabs(u)) + markup::SquareRoot(Number(w));
  }
  // The denominator is shown only when it is not 1.
  item.Answer = l == 1 ? answer : markup::Fraction(answer, Number(l));
  return item;
}

ListItem RootSumItem(bool cube, int p, const std::array<int, 4>& c, const std::array<int, 4>& a) {
  const auto root = [cube](const std::string& x) { return cube ? markup::Root("3", x) : markup::SquareRoot(x); };
  // Each radicand is p·m² for square roots, or p·m³ for cube roots, so its root is m times the
  // root of p.
  const auto radicand = [&](int m) { return Number(static_cast<long long>(p) * m * m * (cube ? m : 1)); };
  ListItem item;
  item.Given = (c[0] == 1 ? "" : Number(c[0])) + root(radicand(a[0]));
  // S collects c_j·a_j, the coefficient of the root of p in the simplified sum. For example, √2 +
  // 3√18 gives S = 1 + 9 = 10, answered 10√2.
  long long S = static_cast<long long>(c[0]) * a[0];
  for (size_t j = 1; j < 4; ++j) {
    // Zero coefficients drop their terms; this is how RootSums leaves out the third and fourth
    // terms.
    if (c[j] == 0) continue;
    item.Given += (c[j] > 0 ? " + " : " - ") + (std::abs(c[j]) == 1 ? "" : Number(std::abs(c[j]))) + root(radicand(a[j]));
    S += static_cast<long long>(c[j]) * a[j];
  }
  // A sum of 0 is answered "0", and a coefficient of ±1 shows the bare root.
  item.Answer = S == 0 ? "0" : (S < 0 ? "-_ " : "") + (std::llabs(S) == 1 ? "" : Number(std::llabs(S))) + root(Number(p));
  return item;
}

void RationaliseSquareRoots() {
  RationalisingList(CycledForm, [](int form) -> std::optional<ListItem> {
    // Form 3 puts k under a root, so k starts at 2 there.
    const int k = Draw(1, 20) + (form == 3 ? 1 : 0), r = Draw(2, 15);
    const int g = form == 2 ? Draw(2, 5) : 1;
    // gcd(k, r) = 1 and a prime r keep the answer in lowest terms.
    if (Gcd(k, r) != 1 || !Prime(r)) return std::nullopt;
    // A square g·r or a square g would let the given simplify before it is rationalised.
    if (form == 2 && (IsPerfectSquare(static_cast<std::int64_t>(g) * r) || IsPerfectSquare(std::int64_t{g})))
      return std::nullopt;
    if (form == 3 && (IsPerfectSquare(static_cast<std::int64_t>(r) * k) || IsPerfectSquare(std::int64_t{k})))
      return std::nullopt;
    return RationaliseSquareRootItem(form, k, r, g);
  });
}

void RationaliseNthRoots() {
  // The two forms alternate (without and with a factor g), each now and then drawn.
  int form = Draw(1, 2);
  const auto next = [&form](int) {
    // The form alternates 1, 2, 1, … unless one of the two draws overrides it; the later draw, to
    // 1, wins.
    form = form % 2 + 1;
    if (DrawAbove(0.7)) form = 2;
    if (DrawAbove(0.8)) form = 1;
    return form;
  };
  RationalisingList(next, [](int withFactor) -> std::optional<ListItem> {
    const int k = Draw(1, 40), r = Draw(2, 40), q = Draw(3, 9), m = Draw(1, q);
    const int g = withFactor == 2 ? Draw(2, 5) : 1;
    // These coprimality conditions let g cancel cleanly and leave k over r in lowest terms. The
    // next check keeps g·k and g·r at most 99.
    if (Gcd(k, r) != 1 || !Prime(r) || Gcd(q, m) != 1 || Gcd(k, g) != 1 || Gcd(r, g) != 1) return std::nullopt;
    if (g * k > 99 || g * r > 99 || q / Gcd(q, q - m) == 1) return std::nullopt;
    return RationaliseNthRootItem(k, r, q, m, g);
  });
}

void RationaliseBinomial() {
  RationalisingList(CycledForm, [](int form) -> std::optional<ListItem> {
    // Form 3 has no k, so it is set to 0 and not used.
    const int k = form <= 2 ? Draw(1, 20) : 0, r = Draw(2, 50), t = form <= 2 ? Draw(1, 9) : Draw(2, 9);
    // A non-square r makes √r irrational and keeps l from being 0.
    if (IsPerfectSquare(std::int64_t{r})) return std::nullopt;
    return RationaliseBinomialItem(form, k, r, t);
  });
}

namespace {

void RootSums(bool cube) {
  // Two, three or four terms in turn, four less often.
  int t = Draw(1, 3);
  const auto terms = [&t](int) {
    // t cycles 1, 2, 3 for two, three and four terms: t = 1 zeroes c[2] and c[3], and t = 2 zeroes
    // c[3].
    t = t % 3 + 1;
    if (DrawAbove(0.9)) t = Draw(1, 3);
    for (int again = 0; again < 2; ++again)
      if (t == 3 && DrawAbove(0.3)) t = Draw(1, 3);
    return t;
  };
  const int most = cube ? 9 : 6;
  RadicalList(
      terms,
      [cube, most](int t) -> std::optional<ListItem> {
        int p = 0;
        // p starts at 0, which is not prime, so at least one draw from 2..7 is made.
        for (int tries = 0; tries < kPrimeDrawBound && !Prime(p); ++tries) p = Draw(2, 7);
        if (!Prime(p)) throw GeneratorFailure(failure::kInternal, "no prime drawn");
        // c[0] is drawn at least 1, so the first term is written without a sign; the other
        // coefficients may be 0 or negative.
        std::array<int, 4> c = {Draw(1, most), Draw(-most, most), Draw(-most, most), Draw(-most, most)};
        std::array<int, 4> a = {Draw(1, cube ? 6 : 5), Draw(1, cube ? 6 : 5), Draw(1, 6), Draw(1, 6)};
        for (int& m : a)
          if (DrawAbove(0.9)) m += Draw(1, 5);
        if (DrawAbove(0.2)) a[0] = 1;
        // Equal multipliers would repeat a radicand.
        for (size_t x = 0; x < 4; ++x)
          for (size_t y = x + 1; y < 4; ++y)
            if (a[x] == a[y]) return std::nullopt;
        if (t == 1) c[2] = c[3] = 0;
        if (t == 2) c[3] = 0;
        // Cube radicands m³·p are kept at most 1000.
        if (cube)
          for (int m : a)
            if (static_cast<long long>(m) * m * m * p > 1000) return std::nullopt;
        return RootSumItem(cube, p, c, a);
      },
      Columns({5, 50}).Tall(), Columns({10, 30, 50, 70}).AfterItalics().Tall(), "HallarSiguienteOperaciones");
}

}  // namespace

void SquareRootSums() { RootSums(false); }
void CubeRootSums() { RootSums(true); }

}  // namespace nrp
