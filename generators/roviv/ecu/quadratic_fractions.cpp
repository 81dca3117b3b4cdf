// Equations with algebraic fractions that reduce to a second-degree equation:
// fractions with whole denominators, and fractions with x in the denominators.
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "generators/roviv/ecu/equation_helpers.h"
#include "generators/roviv/ecu/fraction_numbers.h"

namespace ecu {

using namespace kit;

namespace {

// The roots of a x² + b x + c = 0 (a discriminant that is a perfect square
// for whole and rational roots): the smaller first.
struct RootTexts {
  std::string Lower, Upper;
  SurdRoots Surd;
};

RootTexts Roots(RootKind kind, I64 a, I64 b, I64 c, bool wholeAsNumbers) {
  const I64 disc = b * b - 4 * a * c;
  RootTexts r;
  if (kind == RootKind::Irrational) {
    r.Surd = ReducedSurdRoots(-b, 2 * a, disc);
    r.Lower = r.Surd.LowerText;
    r.Upper = r.Surd.UpperText;
    return r;
  }
  const I64 s = IntegerSqrt(disc);
  const Rational first(-b - s, 2 * a), second(-b + s, 2 * a);
  if (kind == RootKind::Whole && wholeAsNumbers) {
    r.Lower = Whole(first.Num());
    r.Upper = Whole(second.Num());
  } else {
    r.Lower = Stacked(-b - s, 2 * a);
    r.Upper = Stacked(-b + s, 2 * a);
  }
  if (a < 0) std::swap(r.Lower, r.Upper);
  return r;
}

// The roots' answer: exact and, for irrational roots, to eight figures.
std::string RootsAnswer(RootKind kind, const std::string& v, const RootTexts& r) {
  if (kind == RootKind::Irrational)
    return v + " = " + r.Lower + Approximately(r.Surd.LowerValue) + ",    " + v + " = " + r.Upper +
           Approximately(r.Surd.UpperValue);
  return v + " = " + r.Lower + ";   " + v + " = " + r.Upper;
}

// The root-kind tests on a x² + b x + c = 0 with a positive discriminant;
// `oneWholeKept` is the chance a rational list keeps an item with one whole root.
bool RootsFit(RootKind kind, I64 a, I64 b, I64 c, double oneWholeKept) {
  const double chance = RootsChance(kind, a, b, c, oneWholeKept);
  return chance > 0 && !(chance < 1 && DrawAbove(chance));
}

std::string Poly(I64 p2, I64 p1, I64 p0, const std::string& v) { return PolynomialMarkup(0, 0, D(p2), D(p1), D(p0), v); }

ColumnSet StatementColumns() { return ColumnSet({5, 50}).Separator("&+I  ").ItemClose("&-I").Tall(); }

ColumnSet AnswerColumns(RootKind kind) {
  return kind == RootKind::Irrational ? ColumnSet({10}) : ColumnSet({10, 40, 70});
}

}  // namespace

void QuadraticFractions(RootKind kind) {
  const std::string heading = ListHeading("ResolEcuaciones");
  const int variant = Ctx().ProbVariant;
  std::string v;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) v = UnknownText(0.94);
    // Numbers that fit but for the lowest terms, which starts the item's draw again.
    const FractionNumbers n = DrawFractionNumbers(kind);
    if (!InLowestTerms(n)) return std::nullopt;
    const CombinedFraction q = Combined(n);
    const I64 e = DrawWhole(-20, 20);
    const std::string g = markup::Fraction(Poly(n.P2, n.P1, n.P0, v), Whole(n.D2));
    ListItem item;
    if ((variant + i) % 2 == 0) {
      const std::string u = markup::Fraction(Poly(q.Q2, q.Q1, q.Q0, v), Whole(q.L));
      item.Given = DrawAbove(0.5) ? u + " = " + g : g + " = " + u;
    } else {
      const std::string w = markup::Fraction(Poly(q.Q2, q.Q1, q.Q0 + e * q.K1, v), Whole(q.L));
      const std::string k = Stacked(std::llabs(e), n.D1);
      const std::string sign = e < 0 ? " - " : " + ";
      item.Given = DrawAbove(0.5) ? w + " = " + g + sign + k : g + sign + k + " = " + w;
    }
    item.Answer = RootsAnswer(kind, v, Roots(kind, n.A, n.B, n.C, false));
    return item;
  });
  WriteList(heading, items, StatementColumns(), AnswerColumns(kind));
}

void RationalEquations(RootKind kind) {
  const std::string heading = ListHeading("ResolEcuaciones");
  const int variant = Ctx().ProbVariant;
  std::string v;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) v = UnknownText(0.94);
    I64 A = DrawWhole(-9, 9);
    if (DrawAbove(0.5) && A < 0) A = -A;
    const I64 B = DrawWholeOrZero(-12, 12), C = DrawWhole(-9, 9);
    I64 Dx = DrawWholeOrZero(-9, 9);
    if (DrawAbove(0.5)) Dx = std::llabs(Dx);
    const I64 E = DrawWhole(-12, 12), F = DrawWhole(-20, 20);
    if (B == -C * A) return std::nullopt;
    // Multiplied by x(x - C): qa x² + qb x + qc = 0.
    const I64 qa = Dx + A - F, qb = E + B - Dx * C + F * C, qc = -C * E;
    if (qa == 0) return std::nullopt;
    const I64 disc = qb * qb - 4 * qa * qc;
    if (disc <= 0 || disc > 9999) return std::nullopt;
    if (!RootsFit(kind, qa, qb, qc, 0.4)) return std::nullopt;

    const auto bin = [&](I64 a, I64 b) { return LinearBinomialMarkup(1, D(a), D(b), 1, v, -1, false); };
    const std::string f1 = markup::Fraction(bin(A, B), bin(1, -C));
    const std::string g1 = markup::Fraction(bin(-A, -B), bin(1, -C));
    const std::string f2 = markup::Fraction(bin(Dx, E), v);
    const std::string g2 = markup::Fraction(bin(-Dx, -E), v);
    ListItem item;
    switch ((variant + i) % 3) {
      case 0: item.Given = f1 + " + " + f2 + " = " + Whole(F); break;
      case 1: item.Given = f1 + " - " + g2 + " = " + Whole(F); break;
      default: item.Given = f2 + (F < 0 ? " + " : " - ") + Whole(std::llabs(F)) + " = " + g1; break;
    }
    item.Answer = RootsAnswer(kind, v, Roots(kind, qa, qb, qc, true));
    return item;
  });
  WriteList(heading, items, StatementColumns(), AnswerColumns(kind));
}

}  // namespace ecu
