// Complete and incomplete second-degree equations whose roots are drawn
// first: whole, rational, or r ± √S over d (some of those without real roots).
#include "generators/roviv/ecu/quadratic_from_roots.h"

#include <cmath>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/quadratic_surds.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"

namespace ecu {

using namespace kit;

// This expands (d1 x - r1)(d2 x - r2). When r2/d2 = -r1/d1, r2 is set to r1 through the reference,
// so the caller's answer uses the new root. For r1 = -3, r2 = 3, d = 1 the result is {1, 6, 9}.
Coefficients FromRoots(I64 r1, I64 d1, I64& r2, I64 d2) {
  if (-r2 * d1 == d2 * r1) r2 = r1;
  return {d1 * d2, -(d1 * r2 + d2 * r1), r1 * r2};
}

std::string QuadraticStatement(int form, int rewrite, const Coefficients& k, const std::string& v) {
  const auto P = [&](I64 a2, I64 a1, I64 a0) { return PolynomialMarkup(0, 0, D(a2), D(a1), D(a0), v); };
  const I64 a = k.A, b = k.B, c = k.C;
  // Forms 1 to 5 give a x² + b x + c = 0, or with rewrite 1 v(a v + b) = -c, or with rewrite 2 c -
  // v(-a v - b) = 0. Forms 6 to 13 move one or two terms across the equals sign. Every form keeps
  // the same roots.
  if (form <= 5) {
    if (rewrite == 1) return v + "_ (" + P(0, a, b) + ") = " + Whole(-c);
    if (rewrite == 2) return Whole(c) + " - " + v + "_ (" + P(0, -a, -b) + ") = 0";
    return P(a, b, c) + " = 0";
  }
  if (form <= 7) return P(a, b, 0) + " = " + Whole(-c);
  if (form <= 9) return P(a, 0, c) + " = " + P(0, -b, 0);
  if (form <= 11) return P(a, 0, 0) + " = " + P(0, -b, -c);
  if (form == 12) return P(0, b, 0) + " = " + P(-a, 0, -c);
  return P(0, b, c) + " = " + P(-a, 0, 0);
}

std::string RationalRootsAnswer(const std::string& v, I64 r1, I64 d1, I64 r2, I64 d2) {
  return v + " = " + Stacked(r1, d1) + ";    " + v + " = " + Stacked(r2, d2);
}

namespace {

// A radicand from 2 to 80 that is not a perfect square.
I64 DrawRadicand() {
  // Each perfect square from 4 to 64 moves up by one, for example 49 to 50. A square plus one is
  // never a square here, so the bump cannot hit another square.
  I64 s = DrawWhole(2, 80);
  for (I64 j = 2; j <= 8; ++j)
    if (s == j * j) ++s;
  return s;
}

// (r ± √S)/d of size below 0.1.
bool Tiny(I64 r, I64 S, I64 d, int sign) {
  // This is true when (r ± √S)/d lies strictly between -1/10 and 1/10. For r = 7, S = 48, d = 1,
  // the minus root is about 0.072.
  return CompareSurd(r, sign, S, d, Rational(-1, 10)) > 0 && CompareSurd(r, sign, S, d, Rational(1, 10)) < 0;
}

}  // namespace

void QuadraticFromRoots(Completeness completeness, RootKind kind) {
  const std::string heading = ListHeading("ResolEcuaciones2g");
  const int variant = Ctx().ProbVariant;
  const bool complete = completeness == Completeness::Complete;
  std::string v;
  int rootForm = 0;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {
      v = UnknownText(0.96);
      // rootForm 0 is a complete equation. rootForm 1 has one root 0, so c = 0. rootForm 2 has
      // opposite roots, so b = 0. The choice is made once per item so retries keep it.
      if (complete) {
        rootForm = 0;
      } else if (kind != RootKind::Irrational) {
        rootForm = (variant + i) % 2 == 0 ? 2 : 1;
        if (DrawAbove(0.95)) rootForm = static_cast<int>(DrawWhole(1, 2));
      } else {
        rootForm = 2;
      }
    }
    bool real = true;
    I64 r1 = 0, r2 = 0, d1 = 1, d2 = 1, S = 0;
    Coefficients k;
    if (rootForm == 0) {
      r1 = DrawWhole(-12, 16);
      // r2 is strictly above r1. A zero r2 is redrawn as positive so that c is not zero.
      r2 = r1 + DrawWhole(1, 12);
      if (r2 == 0) r2 = DrawWhole(1, 12);
      d1 = DrawWhole(2, 16);
      d2 = DrawWhole(2, 16);
      if (kind == RootKind::Whole) d1 = d2 = 1;
      if (kind != RootKind::Irrational) {
        k = FromRoots(r1, d1, r2, d2);
      } else {
        if (DrawAbove(0.5)) d1 = 1;
        d2 = d1;
        S = DrawRadicand();
        // (d x - r)² = S expands to d²x² - 2rd x + r² - S, with roots (r ± √S)/d. Making the
        // constant r² + S gives (d x - r)² = -S, which has no real root.
        k = {d1 * d1, -2 * r1 * d1, r1 * r1 - S};
        if ((variant + i) % 7 == 0 && DrawAbove(0.1)) {
          real = false;
          k.C = r1 * r1 + S;
        }
      }
    } else if (rootForm == 1) {
      r1 = DrawWhole(-15, 15);
      r2 = 0;
      d1 = DrawWhole(2, 15);
      d2 = 1;
      // A positive nonzero root moves to the second place with its divisor, so the zero root is
      // listed first.
      if (r1 > 0) std::swap(r1, r2), std::swap(d1, d2);
      if (kind == RootKind::Whole) d1 = d2 = 1;
      k = {d1 * d2, -(d1 * r2 + d2 * r1), r1 * r2};
    } else {
      r1 = -DrawWhole(1, 16);
      r2 = -r1;
      d1 = DrawWhole(2, 16);
      d2 = d1;
      if (kind == RootKind::Whole) d1 = d2 = 1;
      if (kind != RootKind::Irrational) {
        k = {d1 * d2, -(d1 * r2 + d2 * r1), r1 * r2};
      } else {
        r1 = r2 = 0;
        if (DrawAbove(0.5)) d1 = 1;
        d2 = d1;
        S = DrawRadicand();
        // d²x² - S has the roots ±√S/d, and d²x² + S has no real root.
        k = {d1 * d1, 0, -S};
        if ((variant + i) % 7 == 0 && DrawAbove(0.1)) {
          real = false;
          k.C = S;
        }
      }
    }
    // The coefficients are reduced by their gcd. A draw above 0.98 then scales them by 2 or 3, so
    // some equations keep a common factor.
    const I64 g = IntegerGcd(IntegerGcd(k.A, k.B), k.C);
    k = {k.A / g, k.B / g, k.C / g};
    if (DrawAbove(0.98)) k = {2 * k.A, 2 * k.B, 2 * k.C};
    if (DrawAbove(0.98)) k = {3 * k.A, 3 * k.B, 3 * k.C};
    // A rational list needs at least one root that is not whole.
    if (kind == RootKind::Rational && std::llabs(r1) % d1 == 0 && std::llabs(r2) % d2 == 0) return std::nullopt;
    if (kind == RootKind::Irrational && (Tiny(r1, S, d1, -1) || Tiny(r1, S, d1, 1))) return std::nullopt;
    // An equation with a leading coefficient of ±1 survives only when the draw does not exceed
    // 0.1.
    if (std::llabs(k.A) == 1 && DrawAbove(0.1)) return std::nullopt;
    if (!(std::llabs(k.A) <= 15 && std::llabs(k.B) < 55 && std::llabs(k.C) < 257)) return std::nullopt;

    ListItem item;
    // Two items never have the same coefficients (before the change of sign).
    item.Key = ItemKey({D(k.A), D(k.B), D(k.C)});
    // The callback works on its own copy of k. The sign flip, the form and the rewrite are drawn
    // inside it, so the key stays on the unflipped coefficients.
    item.OnAccept = [=, &v](ListItem& accepted) mutable {
      if (DrawAbove(0.7)) k = {-k.A, -k.B, -k.C};
      int form = static_cast<int>(DrawWhole(1, 13));
      if (DrawAbove(0.6)) form = 1;
      int rewrite = 0;
      if (form <= 5) {
        // Both rewrites need b and c nonzero. The second draw can replace rewrite 1 by rewrite 2.
        if (DrawAbove(0.9) && k.B != 0 && k.C != 0) rewrite = 1;
        if (DrawAbove(0.9) && k.B != 0 && k.C != 0) rewrite = 2;
      }
      accepted.Given = QuadraticStatement(form, rewrite, k, v);
      if (kind != RootKind::Irrational) {
        accepted.Answer = RationalRootsAnswer(v, r1, d1, r2, d2);
      } else if (!real) {
        accepted.Answer = markup::Italic(" " + ModuleText("SinSolucionReal") + ".");
      } else {
        const SurdRoots roots = ReducedSurdRoots(r1, d1, S);
        std::string lower = roots.LowerText, upper = roots.UpperText;
        // When Num is 0, the roots are written as ±√(-C/A) from the final coefficients. A sign
        // flip or scaling leaves -C/A unchanged. For {4, 0, -7} the roots are ±√(7/4).
        if (roots.Num == 0) {
          const std::string f = FractionMarkup(D(-k.C), D(k.A), false);
          lower = "-" + markup::SquareRoot(f);
          upper = markup::SquareRoot(f);
        }
        accepted.Answer = v + " = " + lower + Approximately(roots.LowerValue) + ",    " + v + " = " + upper +
                          Approximately(roots.UpperValue);
      }
    };
    // This is a placeholder that the callback overwrites.
    item.Given = item.Key;
    return item;
  });
  // Irrational answers carry approximations and take a single column.
  if (kind == RootKind::Irrational) WriteList(heading, items, ItalicColumns({5, 35, 65}).Separator("&+I  "),
                                              ColumnSet({10}).Separator(" "));
  else WriteList(heading, items, ItalicColumns({5, 35, 65}).Separator("&+I  "), ColumnSet({10, 40, 70}).Separator(" "));
}

}  // namespace ecu
