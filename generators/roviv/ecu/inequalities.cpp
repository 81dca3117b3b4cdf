// Inequalities answered in interval notation: rational (type 20), second
// degree (21) and with an absolute value (32); systems of two first-degree
// inequalities (29).
#include "generators/roviv/ecu/inequalities.h"

#include <cstdlib>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "platform/random.h"

namespace ecu {

using namespace kit;

namespace {

// The two less-than signs; every other sign counts as greater-than.
bool Below(const std::string& sign) { return sign == "<" || sign == "&<="; }

// The answer rule of the two-point inequalities: the set lies between the two
// points when the left side minus the right side at a point between them
// satisfies the sign.
bool Between(const Rational& v, const std::string& sign) { return Below(sign) ? v.Sign() < 0 : v.Sign() > 0; }

// Reverses the direction when the sides are swapped. Any sign other than <, > and &<= is taken as
// &>= and gives &<=.
std::string Mirrored(const std::string& sign) {
  if (sign == "<") return ">";
  if (sign == ">") return "<";
  if (sign == "&<=") return "&>=";
  return "&<=";
}

std::string Fraction(const Rational& v) { return Stacked(v.Num(), v.Den()); }

std::string Linear(I64 a, I64 b) { return PolynomialMarkup(0, 0, 0, D(a), D(b), ""); }

// The solution's "x ∈ " before an interval answer.
std::string Membership(const std::string& spaceBefore) { return spaceBefore + markup::Italic("x") + " &perte "; }

}  // namespace

bool IsStrict(const std::string& sign) { return sign == "<" || sign == ">"; }

// Expects r1 < r2 and tests a(x - r1)(x - r2) at their midpoint. With a = -1, r1 = 1, r2 = 4 and
// sign >, the value at 5/2 is 9/4 > 0, which gives the open interval (1, 4). Otherwise the answer
// is the two outer rays, closed at the roots when the sign is not strict.
std::string QuadraticInequalityAnswer(I64 a, I64 r1, I64 r2, const std::string& sign) {
  const Rational m = Rational(r1 + r2, 2);
  const Rational v = Rational(a) * (m - r1) * (m - r2);
  const bool strict = IsStrict(sign);
  if (Between(v, sign))
    return strict ? "&(" + Whole(r1) + ", " + Whole(r2) + "&)" : "[" + Whole(r1) + ", " + Whole(r2) + "]";
  return "&(-&oo, " + Whole(r1) + (strict ? "&) &union &(" : "] &union [") + Whole(r2) + ", +&oo&)";
}

// (A x + C)/(B x + E) is compared with Dv. The pole -E/B never belongs to the set; the root (Dv·E
// - C)/(A - Dv·B) belongs when the sign is not strict. The two points are sorted, and the sign at
// their midpoint picks the middle interval or the outer rays.
std::string RationalInequalityAnswer(I64 A, I64 B, I64 C, I64 E, I64 Dv, const std::string& sign) {
  const Rational pole(-E, B), root(Dv * E - C, A - Dv * B);
  const bool poleFirst = pole < root;
  const Rational first = poleFirst ? pole : root, second = poleFirst ? root : pole;
  const Rational m = (first + second) / 2;
  const Rational v = (Rational(A) * m + C) / (Rational(B) * m + E) - Dv;
  const std::string F1 = Fraction(first), F2 = Fraction(second);
  const bool strict = IsStrict(sign);
  if (Between(v, sign)) {
    // Only the end that is the root can close, so the pole's side stays open.
    const std::string open = strict ? "&(&)" : poleFirst ? "&(]" : "[&)";
    return "#NES(" + open + F1 + " ,  " + F2 + "#NES)";
  }
  // The ray ending at the first point closes only when that point is the root, and likewise the
  // ray from the second. For (x + 2)/(x - 3) > 0 the root -2 comes first and the value at 1/2 is
  // -1, so the answer is (-∞, -2) ∪ (3, +∞).
  const std::string lower = strict || poleFirst ? "&(&)" : "&(]";
  const std::string upper = strict || !poleFirst ? "&(&)" : "[&)";
  return "#NES(" + lower + "-&oo_ ,  " + F1 + "#NES) &union #NES(" + upper + F2 + "_ ,  +&oo#NES)";
}

// For r > 0, -r ≤ p x + q ≤ r gives L and U; dividing by -p when p < 0 keeps L < U. With p = -2, q
// = 5 and r = 3, L = 1 and U = 4. Less-than signs keep the interval between; the others keep the
// outer rays.
std::string AbsoluteValueAnswer(I64 p, I64 q, I64 r, const std::string& sign) {
  const Rational L = p > 0 ? Rational(-r - q, p) : Rational(q - r, -p);
  const Rational U = p > 0 ? Rational(r - q, p) : Rational(q + r, -p);
  const bool strict = IsStrict(sign), less = Below(sign);
  if (L.IsInteger() && U.IsInteger()) {
    if (less) return strict ? "&(" + Whole(L.Num()) + ", " + Whole(U.Num()) + "&)"
                            : "[" + Whole(L.Num()) + ", " + Whole(U.Num()) + "]";
    return "&(-&oo, " + Whole(L.Num()) + (strict ? "&) &union &(" : "] &union [") + Whole(U.Num()) + ", +&oo&)";
  }
  if (less) return std::string(strict ? "#NES(&(&)" : "#NES([]") + Fraction(L) + ", " + Fraction(U) + "#NES)";
  if (strict) return "#NES(&(&)-&oo, " + Fraction(L) + "#NES) &union #NES(&(&)" + Fraction(U) + ", +&oo#NES)";
  return "#NES(&(]-&oo, " + Fraction(L) + "#NES) &union #NES([&)" + Fraction(U) + ", +&oo#NES)";
}

// Answers the systems InequalitySystems builds with p < q. Case 1 is x above p and below q; case 2
// is both above, leaving x beyond q; case 3 is both below, leaving x below p; case 4 is x ≥ p and
// x ≤ p; case 5 is below p and above q, which no x meets.
std::string InequalitySystemAnswer(int caseNumber, const std::string& firstSign, const std::string& secondSign,
                                   I64 p, I64 q) {
  const bool firstEquals = !IsStrict(firstSign), secondEquals = !IsStrict(secondSign);
  switch (caseNumber) {
    case 1:
      return Whole(p) + (firstEquals ? " &<=" : " <") + " " + markup::Italic("x") + " " +
             (secondEquals ? "&<= " : "< ") + Whole(q);
    case 2: return std::string(markup::Italic("x") + " ") + (secondEquals ? "&>= " : "> ") + Whole(q);
    case 3: return std::string(markup::Italic("x") + " ") + (firstEquals ? "&<= " : "< ") + Whole(p);
    case 4: return markup::Italic("x") + " = " + Whole(p);
    default: return ModuleText("SinSolucion");
  }
}

// Builds a x² + b x + c as a(x - r1)(x - r2), with r2 two to seven above r1 and a = ±1 or ±2. It
// redraws until |b| ≤ 30 and |c| ≤ 40; k is added to both sides.
void QuadraticInequalities() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    I64 r1 = 0, r2 = 0, a = 0, b = 0, c = 0, k = 0;
    do {
      r1 = DrawWhole(-7, 9);
      r2 = r1 + DrawWhole(2, 7);
      a = DrawAbove(0.7) ? 2 : 1;
      if (DrawAbove(0.6)) a = -a;
      b = -a * (r1 + r2);
      c = a * r1 * r2;
      k = DrawWholeOrZero(-5, 5);
    } while (std::llabs(b) > 30 || std::llabs(c) > 40);
    static const char* const kSigns[4] = {">", "<", "&>=", "&<="};
    // Maps the draw 1..8 onto the four signs, two values each.
    const std::string sign = kSigns[(DrawWhole(1, 8) - 1) / 2];
    std::string left, right;
    // The four layouts move different terms across the sign. All of them reduce to a x² + b x + c
    // against 0, so one answer fits each.
    switch ((i + variant) % 4) {
      case 0: left = PolynomialMarkup(0, 0, D(a), D(b), D(c + k), ""), right = Whole(k); break;
      case 1: left = PolynomialMarkup(0, 0, D(a), 0, D(c + k), ""), right = Linear(-b, k); break;
      case 2: left = PolynomialMarkup(0, 0, D(a), D(b), 0, ""), right = Whole(-c); break;
      default: left = Linear(b, c + k), right = PolynomialMarkup(0, 0, D(-a), 0, D(k), ""); break;
    }
    ListItem item;
    item.Given = left + " " + sign + " " + right;
    item.Answer = Membership("") + QuadraticInequalityAnswer(a, r1, r2, sign);
    return item;
  });
  WriteList(ListHeading("ResolInecuaciones"), items, Columns({5, 50}).Separator(" ").Closing("&LF"),
            Columns({10, 50}));
}

void RationalInequalities() {
  const int variant = Ctx().ProbVariant;
  // t is shared by all rows: the sign cycles with t + i, and t is redrawn on one row in twenty.
  I64 t = DrawWhole(1, 20);
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    I64 A = DrawWhole(-9, 9), B = DrawWhole(-9, 9), C = DrawWholeOrZero(-16, 20), Dv = DrawWholeOrZero(-9, 9);
    if ((i + variant) % 2 == 0 && DrawAbove(0.2)) Dv = 0;
    if (DrawAbove(0.3)) A = std::llabs(A);
    if (DrawAbove(0.3)) B = std::llabs(B);
    if (DrawAbove(0.5)) A = 1;
    if (DrawAbove(0.3)) B = 1;
    // E = -B·k puts the pole -E/B at the whole number k.
    const I64 k = DrawWholeOrZero(-7, 7), E = -B * k;
    // Rejects a numerator proportional to the denominator, and A = Dv·B, which leaves no root.
    if (B * C == A * E || A - Dv * B == 0) return std::nullopt;
    const Rational root(Dv * E - C, A - Dv * B);
    if (std::llabs(root.Num()) > 50 || root.Den() > 50) return std::nullopt;
    // A fractional root is rejected 98 times in 100; a root above 20 in size is always rejected.
    if (root.Den() != 1 && DrawAbove(0.02)) return std::nullopt;
    if (Rational(20) < root.Abs()) return std::nullopt;
    if (DrawAbove(0.95)) t = DrawWhole(1, 20);
    static const char* const kSigns[4] = {">", "&<=", "<", "&>="};
    const std::string sign = kSigns[(t + i) % 4];
    ListItem item;
    item.Given = markup::Fraction(Linear(A, C), Linear(B, E)) + " " + sign + " " + Whole(Dv);
    item.Answer = Membership("") + RationalInequalityAnswer(A, B, C, E, Dv, sign);
    return item;
  });
  WriteList(ListHeading("ResolInecuaciones"), items, Columns({5, 50}).Separator(" "), Columns({10, 50}));
}

void AbsoluteValueInequalities() {
  const int variant = Ctx().ProbVariant;
  int kind = 1;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    // Drawn only on the first attempt, so redrawn rows keep their kind. Three rows in ten pick it
    // at random, the rest alternate by row; kind 1 takes less-than signs, kind 2 greater-than.
    if (attempt == 0) kind = DrawAbove(0.7) ? static_cast<int>(DrawWhole(1, 2)) : (i + variant) % 2 + 1;
    I64 p = DrawWhole(1, 9);
    if (DrawAbove(0.7)) p = -p;
    I64 q = DrawWhole(1, 20);
    if (DrawAbove(0.5)) q = -q;
    const I64 r = DrawWhole(1, 20);
    const std::string sign = kind == 1 ? (DrawAbove(0.5) ? "&<=" : "<") : (DrawAbove(0.5) ? "&>=" : ">");
    // Both bounds are whole exactly when p divides r + q and r - q.
    const bool whole = (r + q) % p == 0 && (r - q) % p == 0;
    if (!whole && DrawAbove(0.02)) return std::nullopt;
    ListItem item;
    item.Given = "|_ " + Linear(p, q) + "_ | " + sign + " " + Whole(r);
    item.Answer = Membership("") + AbsoluteValueAnswer(p, q, r, sign);
    return item;
  });
  WriteList(ListHeading("ResolInecuaciones"), items, ItalicColumns({5, 35, 65}).Closing("&LF"),
            Columns({10, 50}).Separator(" "));
}

void InequalitySystems() {
  const int variant = Ctx().ProbVariant;
  int caseNumber = 1;
  std::string first, second;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {
      // Drawn only on the first attempt, so rejected rows keep their case and signs. first sets x
      // against p and second sets x against q; the mirrors turn them for cases 2, 3 and 5.
      caseNumber = platform::Rnd() <= 0.7 ? (variant + i) % 5 + 1 : 1;
      first = DrawAbove(0.5) ? "&>=" : ">";
      second = DrawAbove(0.5) ? "&<=" : "<";
      if (caseNumber == 2 || caseNumber == 5) second = Mirrored(second);
      if (caseNumber == 3 || caseNumber == 5) first = Mirrored(first);
      if (caseNumber == 4) first = "&>=", second = "&<=";
    }
    // q lies one to nine above p, except in case 4, where the bounds meet.
    const I64 p = DrawWhole(-9, 9), q = caseNumber == 4 ? p : p + DrawWhole(1, 9);
    const I64 k1 = DrawWhole(1, 12), m1 = DrawWhole(-12, 12), c1 = DrawWhole(-12, 12);
    const I64 k2 = DrawWhole(1, 12), m2 = DrawWhole(-12, 12), c2 = DrawWhole(-12, 12);
    // Rejects two inequalities with the same left side.
    if (k1 + m1 == k2 + m2 && c1 == c2) return std::nullopt;
    // k x + m x + c against m x + k b + c is x against b.
    const auto inequality = [](I64 k, I64 m, I64 c, I64 b, const std::string& sign) {
      const std::string left = Linear(k + m, c), right = Linear(m, k * b + c);
      // Swapping the sides and mirroring the sign shows the same inequality.
      if (DrawAbove(0.5)) return right + " " + Mirrored(sign) + " " + left;
      return left + " " + sign + " " + right;
    };
    std::string upper = inequality(k1, m1, c1, p, first), lower = inequality(k2, m2, c2, q, second);
    if (DrawAbove(0.5)) std::swap(upper, lower);
    ListItem item;
    // The same eight numbers make the same system, whichever way round it is shown.
    item.Key = ItemKey({D(k1 + m1), D(c1), D(m1), D(k1 * p + c1), D(k2 + m2), D(c2), D(m2), D(k2 * q + c2)});
    item.Given = BracedSystem({upper, lower}, "R");
    item.Answer = InequalitySystemAnswer(caseNumber, first, second, p, q);
    return item;
  });
  WriteList(ListHeading("ResolverSistemaInec"), items, Columns({5, 35, 65}).Separator(" ").Tall(),
            Columns({10, 38, 66}).Separator(" "));
}

}  // namespace ecu
