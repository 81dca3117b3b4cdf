// First-degree equations and inequalities in x: with brackets, and with
// fractions over a common denominator below 100.
#include "generators/roviv/ecu/linear_equations.h"

#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/text/text_util.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "platform/random.h"

namespace ecu {

using namespace kit;

namespace {

// The four inequality signs, indexed 0 to 3. LinearBrackets picks DrawWhole(1, 4) - 1 and
// LinearFractions truncates Rnd() * 3.999, so both land in that range.
const char* const kRelations[4] = {">", "<", "&>=", "&<="};

// The answer's relation: on which side of the root x* the solutions lie, read
// from the two sides at x* + 1 (never equal there).
std::string AnswerRelation(const std::string& relation, const Rational& left, const Rational& right) {
  // An equation keeps "=", because no side of the root needs to be chosen.
  if (relation == "=") return "=";
  // holds tells whether the given inequality is true at x* + 1. For example, 2x > 4 has x* = 2; at
  // 3 the left side is 6 and the right side is 4, so it holds and the answer is x > 2. If it fails
  // there, the sign turns to the other side.
  const bool holds = (relation == ">" || relation == "&>=") ? right < left : left < right;
  // The strictness of the given sign is kept and only its direction is chosen.
  if (relation == ">" || relation == "<") return holds ? ">" : "<";
  return holds ? "&>=" : "&<=";
}

// The solution "x" relation fraction.
std::string Solution(const std::string& x, const std::string& relation, const Rational& root) {
  return x + relation + " " + Stacked(root.Num(), root.Den());
}

// "-" for a negative factor, the size unless it is 1, then x.
std::string XTerm(I64 k) { return std::string(k < 0 ? "-" : "") + (std::llabs(k) != 1 ? Whole(std::llabs(k)) : "") + "x"; }

// A zero constant is written as " + 0".
std::string Signed(I64 c) { return std::string(c >= 0 ? " + " : " - ") + Whole(std::llabs(c)); }

}  // namespace

// Each form is brought to q x = p. Form 1 gives (AB - DE)x = DF - AC, form 2 gives (AB + DE)x = G
// - AC - DF, and form 3 gives (AB - E)x = F - AC. For example, form 3 with A=2, B=3, C=1, E=1, F=9
// gives p=7 and q=5, so x = 7/5.
std::optional<Rational> BracketsRoot(const BracketsNumbers& n) {
  I64 p = 0, q = 0;
  switch (n.Form) {
    case 1: p = n.D * n.F - n.A * n.C, q = n.A * n.B - n.D * n.E; break;
    case 2: p = n.G - n.A * n.C - n.D * n.F, q = n.A * n.B + n.D * n.E; break;
    default: p = n.F - n.A * n.C, q = n.A * n.B - n.E; break;
  }
  // q is 0 when the x terms cancel, leaving no single root.
  if (q == 0) return std::nullopt;
  return Rational(p, q);
}

ListItem BracketsItem(const BracketsNumbers& n, const std::string& relation) {
  // The caller must have checked BracketsRoot first, since an empty result is dereferenced here.
  const Rational root = *BracketsRoot(n);
  std::string text = Whole(n.A) + "_ (" + XTerm(n.B) + Signed(n.C) + ")";
  // Form 2 joins the two brackets with the sign of D. The other forms write the equals sign, with
  // a leading minus for a negative D.
  if (n.Form == 2) text += n.D >= 0 ? " + " : " - ";
  else text += std::string("  =  ") + (n.D < 0 ? "-" : "");
  // With D equal to 1, as in form 3, the factor and its brackets are left out.
  if (n.D != 1) text += Whole(std::llabs(n.D)) + "_ (";
  text += XTerm(n.E) + Signed(n.F);
  if (n.D != 1) text += ")";
  if (n.Form == 2) text += "  =  " + Whole(n.G);
  // Every "=" in the text becomes the relation, wrapped in the "&-I" and "&+I" codes.
  if (relation != "=") text = txt::ReplaceAll(text, "=", "&-I" + relation + "&+I");

  // The two sides one past the root.
  const Rational x0 = root + 1;
  const Rational first = Rational(n.A) * (Rational(n.C) + Rational(n.B) * x0);
  const Rational second = Rational(n.D) * (Rational(n.F) + Rational(n.E) * x0);
  Rational left = first, right = second;
  // In form 2 both brackets make up the left side, and G stands alone on the right.
  if (n.Form == 2) left = first + second, right = n.G;
  // Form 3 compares with Ex + F without a factor D, whatever D holds.
  if (n.Form == 3) right = Rational(n.F) + Rational(n.E) * x0;

  ListItem item;
  item.Given = text;
  item.Answer = Solution(markup::Italic(" x "), AnswerRelation(relation, left, right), root);
  return item;
}

// The position is taken as a percentage of the group size. With a size of 3, index 1 gives 33 and
// form 1, index 2 gives 66 and form 2, and index 3 gives 100 and form 3. A negative percentage
// also falls through to form 3.
int FractionsForm(double groupIndex, double groupSize) {
  if (groupSize == 0) return 3;
  const double h = Int(100 * groupIndex / groupSize);
  if (h >= 0 && h <= 33) return 1;
  if (h >= 34 && h <= 66) return 2;
  return 3;
}

std::optional<Rational> FractionsRoot(const FractionTerms& t) {
  // L is the least common multiple of the four denominators, found in reals and rounded to a whole
  // number.
  const I64 L = RoundToWhole(RealLcm(RealLcm(RealLcm(D(t.B1), D(t.F1)), D(t.B2)), D(t.F2)));
  if (L == 0) return std::nullopt;
  // Multiplying both sides by L gives k1 + k2(D1x + E1) = k3 + k4(D2x + E2). L / B is exact
  // because L is a multiple of every denominator.
  const I64 k1 = L / t.B1 * t.A1, k2 = L / t.F1 * t.C1, k3 = L / t.B2 * t.A2, k4 = L / t.F2 * t.C2;
  // Collecting the x terms gives (k2 D1 - k4 D2)x = k4 E2 + k3 - k1 - k2 E1.
  const I64 p = k4 * t.E2 + k3 - k1 - k2 * t.E1;
  const I64 q = k2 * t.D1 - k4 * t.D2;
  if (q == 0) return std::nullopt;
  return Rational(p, q);
}

ListItem FractionsItem(const FractionTerms& t, const std::string& relation) {
  // The caller must have checked FractionsRoot first, since an empty result is dereferenced here.
  const Rational root = *FractionsRoot(t);
  const std::string x = markup::Italic("x");
  // Only the size of a numerator goes into the markup; its sign is written in front as "- ".
  const auto constant = [](I64 a, I64 b) { return LinearBinomialMarkup(1, 0, D(std::llabs(a)), D(b), "", -1, false); };
  const auto binomial = [&](I64 c, I64 d, I64 e, I64 f) {
    return LinearBinomialMarkup(D(std::llabs(c)), D(d), D(e), D(f), x, -1, false);
  };
  std::string text, join;
  if (t.A1 != 0) {
    text += std::string(t.A1 < 0 ? "- " : "") + constant(t.A1, t.B1) + " ";
    // The "+ " joiner is set only after a constant has been written, so a positive binomial that
    // starts a side gets no leading plus.
    join = "+ ";
  }
  if (t.C1 != 0) text += (t.C1 < 0 ? "- " : join) + binomial(t.C1, t.D1, t.E1, t.F1) + " ";
  text += relation == "=" ? " =  " : " " + relation + "  ";
  // The joiner is cleared so the right side starts fresh.
  join.clear();
  if (t.A2 != 0) {
    text += std::string(t.A2 < 0 ? "- " : "") + constant(t.A2, t.B2) + " ";
    join = "+ ";
  }
  if (t.C2 != 0) text += (t.C2 < 0 ? "- " : join) + binomial(t.C2, t.D2, t.E2, t.F2);

  const Rational x0 = root + 1;
  // Both sides are evaluated exactly at x* + 1 to choose the answer's direction in AnswerRelation.
  const Rational left = Rational(t.C1) * (Rational(t.D1) * x0 + t.E1) / t.F1 + Rational(t.A1, t.B1);
  const Rational right = Rational(t.C2) * (Rational(t.D2) * x0 + t.E2) / t.F2 + Rational(t.A2, t.B2);

  ListItem item;
  item.Given = text;
  item.Answer = Solution(x + " ", AnswerRelation(relation, left, right), root);
  return item;
}

namespace {

// The solution filter: whole solutions only, or whole solutions kept one draw in five.
bool PassesFilter(Relation relation, Solutions solutions, const Rational& root) {
  if (relation == Relation::Inequality) return true;
  if (solutions == Solutions::Whole) return root.IsInteger();
  // A non-whole root always passes. A whole root passes only when DrawAbove(0.2) is false.
  return !(root.IsInteger() && DrawAbove(0.2));
}

void DrawConstant(I64& a, I64& b) {
  a = DrawWhole(-19, 19);
  // The numerator is drawn in -19 to 19, made non-negative on DrawAbove(0.4), and then reduced
  // with its denominator by their gcd.
  if (DrawAbove(0.4)) a = std::llabs(a);
  b = DrawWhole(2, 10);
  const I64 g = IntegerGcd(a, b);
  a /= g;
  b /= g;
}

void DrawBinomial(I64& c, I64& d, I64& e, I64& f) {
  c = DrawWhole(-8, 8);
  if (DrawAbove(0.7)) c = -std::llabs(c);
  d = DrawWholeOrZero(-8, 8);
  e = DrawWholeOrZero(-9, 9);
  f = DrawWhole(2, 10);
  // When the binomial has only an x term or only a constant, its numerator factor is set to 1
  // before reduction.
  if (d == 0 || e == 0) c = 1;
  const I64 g = IntegerGcd(c, f);
  c /= g;
  f /= g;
  // When the factor reduces to ±1 over 1, the brackets add nothing, so the sign is dropped and the
  // inner numbers are made non-negative. The root is computed afterwards, from these final
  // numbers.
  if (f == 1 && std::llabs(c) == 1) {
    d = std::llabs(d);
    e = std::llabs(e);
    c = 1;
  }
}

std::string Heading(Relation relation) {
  return ListHeading(relation == Relation::Inequality ? "ResolInecuaciones" : "ResolEcuaciones");
}

}  // namespace

void LinearBrackets(Relation relation, Solutions solutions) {
  ProblemContext& ctx = Ctx();
  ctx.ProbSolution.clear();
  // The form starts at 2. On the first attempt of an item it advances with DrawAbove(0.3) through
  // 1, 2, 3 and back to 1 (form % 3 + 1, so 3 becomes 1). Later attempts keep the form.
  int form = 2;
  const auto items = DrawAllItems(ListItemCount(), [&](int, int attempt) -> std::optional<ListItem> {
    if (attempt == 0 && DrawAbove(0.3)) form = form % 3 + 1;
    BracketsNumbers n;
    n.Form = form;
    n.A = DrawWhole(2, 10);
    n.B = DrawWhole(-2, 8);
    n.C = DrawWhole(-12, 12);
    n.D = DrawWhole(2, 10);
    // D's sign is flipped by a coin toss.
    if (platform::Rnd() < 0.5) n.D = -n.D;
    n.E = DrawWhole(-2, 8);
    n.F = DrawWhole(-12, 12);
    if (form == 2) n.G = DrawWhole(-12, 12);
    // Form 3 overrides D with 1 after drawing it, matching BracketsRoot's form 3 equation.
    if (form == 3) n.D = 1;
    const auto root = BracketsRoot(n);
    // A candidate with no root, or one that fails the filter, is dropped by returning nothing.
    if (!root || !PassesFilter(relation, solutions, *root)) return std::nullopt;
    const std::string sign = relation == Relation::Inequality ? kRelations[DrawWhole(1, 4) - 1] : "=";
    return BracketsItem(n, sign);
  });
  const std::string heading = Heading(relation);
  WriteList(heading, items, ColumnSet({5, 50}).Separator("&+I  ").ItemClose("&-I").Closing("&LF"),
            ColumnSet({10, 30, 50, 70}).Separator(""));
}

void LinearFractions(Relation relation, Solutions solutions) {
  ProblemContext& ctx = Ctx();
  ctx.ProbSolution.clear();
  // One form serves the whole list, chosen from the problem's place in its group.
  const int form = FractionsForm(ctx.ProbGroupIndex, ctx.ProbGroupSize);
  const auto items = DrawAllItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    FractionTerms t;
    DrawConstant(t.A1, t.B1);
    DrawBinomial(t.C1, t.D1, t.E1, t.F1);
    DrawConstant(t.A2, t.B2);
    DrawBinomial(t.C2, t.D2, t.E2, t.F2);
    // Form 1 keeps only the left binomial and the right constant. Form 2 drops only the right
    // constant.
    if (form == 1) t.A1 = 0, t.C2 = 0;
    if (form == 2) t.A2 = 0;
    const I64 L = RoundToWhole(RealLcm(RealLcm(RealLcm(D(t.B1), D(t.F1)), D(t.B2)), D(t.F2)));
    // The common denominator must lie in 2 to 99, and each binomial must keep an x term or a
    // constant.
    if (!(L > 1 && L < 100) || (t.D1 == 0 && t.E1 == 0) || (t.D2 == 0 && t.E2 == 0)) return std::nullopt;
    const auto root = FractionsRoot(t);
    if (!root || !PassesFilter(relation, solutions, *root)) return std::nullopt;
    // The answer's numerator and denominator must both stay below 100 in size.
    if (std::llabs(root->Num()) >= 100 || root->Den() >= 100) return std::nullopt;
    std::string sign = "=";
    if (relation == Relation::Inequality) sign = kRelations[static_cast<int>(platform::Rnd() * 3.999)];
    return FractionsItem(t, sign);
  });
  const std::string heading = Heading(relation);
  WriteList(heading, items, ColumnSet({5, 50}).Separator("   ").Tall(), ColumnSet({10, 30, 50, 70}));
}

}  // namespace ecu
