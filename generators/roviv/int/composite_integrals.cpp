// Lists of integrals of composite functions: f(u)·u′ with u linear, a power
// of x, ln x, eˣ or sin x, powers of sin, cos and ln times their derivative,
// and the substitutions t = √x and t = eˣ.
#include <cmath>
#include <optional>
#include <vector>

#include "core/services/polynomial_markup.h"
#include "generators/kit/calculus_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;
using namespace kit::markup;

namespace {

// The inner functions and factors the families share (C is the signed constant).
struct Pieces {
  std::string L;   // B x ± |C|
  std::string M;   // B x^D ± |C|
  std::string Lg;  // B ln x ± |C|
  std::string Ex;  // B eˣ ± |C|
  std::string Sx;  // B sin x ± |C|
  std::string Ae;  // A eˣ
  std::string R8;  // eˣ + A
  std::string Pw;  // A x^(D−1)
  std::string Q;   // F² x^(2D), the exponent written digit by digit
};

// Builds every inner function and factor at once, whatever the family needs. C enters through
// SignedTerm, so each text after its first term carries its own sign. L alone goes through
// PolynomialMarkup.
Pieces PiecesOf(const ItemNumbers& v) {
  const std::string x = X(), c = SignedTerm(v.C);
  Pieces p;
  p.L = PolynomialMarkup(0, 0, 0, v.B, v.C, "");
  p.M = Number(v.B) + x + "^" + Number(v.D) + c;
  p.Lg = Number(v.B) + "_ ln_ " + x + c;
  p.Ex = Number(v.B) + Exp("_ " + x) + c;
  p.Sx = Number(v.B) + "&sen_ " + x + c;
  p.Ae = Number(v.A) + Exp("_ " + x);
  p.R8 = Exp("_ " + x) + " + " + Number(v.A);
  p.Pw = Number(v.A) + x + "^" + Number(v.D - 1);
  const int twiceD = static_cast<int>(2 * v.D);
  // Twice D is written as "^" and its last digit, with "^1" before it when it is 10 to 19: F = 2
  // and D = 7 give the coefficient 4 and the exponent "^1^4".
  p.Q = Number(v.F * v.F) + x + (twiceD >= 10 && twiceD <= 19 ? "^1" : "") + "^" + Number(twiceD % 10);
  return p;
}

// The answer of ∫A x^(D−1)(Bx^D + C)^E dx = A(Bx^D + C)^(E+1)/(BD(E + 1)).
std::string PowerAnswer(const ItemNumbers& v, const Pieces& p) {
  // For A = 6, B = 1, D = 3, E = 2: den = 9 and g = Gcd(6, 9) = 3, so the answer is 2(Bx^3 + C)^3
  // over 3. The factor is left out when A/g is 1, and the fraction when den/g is 1.
  const double den = v.B * v.D * (v.E + 1), g = Gcd(v.A, den);
  const std::string u = (v.A / g == 1 ? "" : Number(v.A / g) + "_ ") + "(" + p.M + ")^" + Number(v.E + 1);
  return den / g != 1 ? Fraction(u, Number(den / g)) : u;
}

// The answer of ∫A x^(D−1)(Bx^D + C)^(F/E) dx = AE(Bx^D + C)^((F+E)/E)/(BD(F + E)).
std::string RootAnswer(const ItemNumbers& v, const Pieces& p) {
  // For A = 2, E = 3, F = 1, B = 1, D = 2: sum = 4, num = 6, den = 8 and g = 2, giving 3 times the
  // cube root of (Bx^2 + C)^4, over 4.
  const double sum = v.F + v.E, num = v.A * v.E, den = sum * v.B * v.D, g = Gcd(num, den);
  const int s = static_cast<int>(sum);
  // Sums up to 9 take one digit. Larger ones are written tens and units, "^1^3" for 13, as in Q.
  const std::string exponent = s <= 9 ? "^" + Number(s % 10) : "^" + Number(s / 10) + "^" + Number(s % 10);
  const std::string r = (num / g == 1 ? "" : Number(num / g) + " ") + Root(Number(v.E), "(" + p.M + ")" + exponent);
  return den / g != 1 ? Fraction(r, Number(den / g)) : r;
}

// Families 1 to 3 return before PiecesOf, so their numbers are never read. Every other family
// takes its texts from the Pieces and its coefficients from v.
IntegralItem Antiderivative(int family, const ItemNumbers& v) {
  const std::string x = X(), dx = DX();
  const double A = v.A, B = v.B, D = v.D, E = v.E, F = v.F;
  if (family == 1) return {Integral(Fraction("&sen_ arctan_ " + x, "1 + " + x + "^2") + dx), "-cos_ arctan_ " + x};
  if (family == 2) return {Integral(Fraction(dx, x + "_ (1 + ln^2_ " + x + ")")), "arctan_ ln_ " + x};
  if (family == 3) return {Integral(Fraction(dx, x + "_ " + SquareRoot("1 - ln^2_ " + x))), "arc&sen_ ln_ " + x};
  const Pieces p = PiecesOf(v);
  // g1 and g2 are the coefficients A/F of family 23 (u = F eˣ) and A/(F D) of family 24 (u = F
  // x^D), left empty when they equal 1.
  const std::string g1 = A == F ? "" : Fr(A, F);
  const std::string g2 = F * D == A ? "" : Fr(A, F * D);
  switch (family) {
    case 4: return {Integral(Fraction(Number(A), "1 + (" + p.L + ")^2") + dx), Fr(A, B) + "_ arctan_ (" + p.L + ")"};
    case 5:
      return {Integral(Fraction(Number(A), SquareRoot("1 - (" + p.L + ")^2")) + dx), Fr(A, B) + "_ arc&sen_ (" + p.L + ")"};
    case 6: return {Integral(p.Pw + "_ (" + p.M + ")^" + Number(E) + dx), PowerAnswer(v, p)};
    case 7: return {Integral(p.Pw + "_ " + Exp("_ " + p.M) + dx), Fr(A, B * D) + "_ " + Exp(p.M)};
    // The sine families negate A because sin u integrates to −cos u; family 21 does the same.
    case 8: return {Integral(p.Pw + "_ &sen_ (" + p.M + ")" + dx), Fr(-A, B * D) + "_ cos(" + p.M + ")"};
    case 9: return {Integral(p.Pw + "_ cos_ (" + p.M + ")" + dx), Fr(A, B * D) + "_ &sen(" + p.M + ")"};
    case 10: return {Integral(p.Pw + " " + Root(Number(E), "(" + p.M + ")^" + Number(F)) + dx), RootAnswer(v, p)};
    case 11: return {Integral(Fraction(p.Pw, p.M) + dx), Fr(A, B * D) + "_ ln_ |" + p.M + "|"};
    case 12:
      return {Integral("cos^" + Number(F) + "_ " + x + "_ &sen_ " + x + dx),
              Fraction("-_ cos^" + Number(F + 1) + "_ " + x, Number(F + 1))};
    case 13:
      return {Integral("&sen^" + Number(F) + "_ " + x + "_ cos_ " + x + dx),
              Fraction("&sen^" + Number(F + 1) + "_ " + x, Number(F + 1))};
    case 14: return {Integral(Fraction(Number(A) + Exp("_ " + x), p.Ex) + dx), Fr(A, B) + "_ ln_ |" + p.Ex + "|"};
    case 15:
      return {Integral(Fraction("ln^" + Number(F) + "_ " + x, x) + dx), Fraction("ln^" + Number(F + 1) + "_ " + x, Number(F + 1))};
    case 16: return {Integral(Fraction("&sen_ (" + p.Lg + ")", x) + dx), Fraction("- cos_ (" + p.Lg + ")", Number(B))};
    case 17: return {Integral(Fraction("cos_ (" + p.Lg + ")", x) + dx), Fraction("&sen_ (" + p.Lg + ")", Number(B))};
    case 18: return {Integral(Fraction(Exp("_ " + p.Lg), x) + dx), Fraction(Exp("_ " + p.Lg), Number(B))};
    case 19: return {Integral(Fraction(Number(A) + "cos_ " + x, p.Sx) + dx), Fr(A, B) + "_ ln_ |" + p.Sx + "|"};
    case 20:
      return {Integral(Number(A) + "cos_ " + x + "_ " + Exp("_ " + p.Sx) + dx),
              Fr(A, B) + "_ " + Exp("_ " + p.Sx)};
    case 21: return {Integral(p.Ae + "_ &sen_ (" + p.Ex + ")" + dx), Fr(-A, B) + "_ cos_ (" + p.Ex + ")"};
    case 22: return {Integral(p.Ae + "_ cos_ (" + p.Ex + ")" + dx), Fr(A, B) + "_ &sen_ (" + p.Ex + ")"};
    case 23:
      return {Integral(Fraction(p.Ae, "1 + " + Number(F * F) + Exp("_ 2" + x)) + dx),
              g1 + "_ arctan_ (" + Number(F) + "_ " + Exp("_ " + x + "_ ") + ")"};
    case 24: return {Integral(Fraction(p.Pw, "1 + " + p.Q) + dx), g2 + "_ arctan_ (" + Number(F) + x + "^" + Number(D) + ")"};
    case 25:
      return {Integral(Fraction(p.Pw, SquareRoot("1 - " + p.Q)) + dx),
              g2 + "_ arc&sen_ (" + Number(F) + x + "^" + Number(D) + ")"};
    // With t = √x, dx = 2t dt turns A/(B + √x) into 2A(1 − B/(B + t)), whose integral is 2A t −
    // 2AB ln|B + t|.
    case 26:
      return {Integral(Fraction(Number(A), Number(B) + " + " + SquareRoot(x)) + dx),
              Number(2 * A) + "_ " + SquareRoot(x) + " - " + Number(2 * A * B) + "_ ln_ |" + Number(B) + " + " + SquareRoot(x) + "|"};
    // With t = √x the integrand becomes 2t²/(B² + t²) = 2 − 2B²/(B² + t²), giving 2t − 2B
    // arctan(t/B).
    case 27:
      return {Integral(Fraction(SquareRoot(x), Number(B * B) + " + " + x) + dx),
              "2_ " + SquareRoot(x) + " - " + Number(2 * B) + "_ arctan_ " + Fraction(SquareRoot(x), Number(B))};
    // With t = eˣ + A, e^(3x) dx/√t becomes (t − A)²/√t dt, so the answer is (2/5)t^(5/2) −
    // (4A/3)t^(3/2) + 2A²√t. Family 29 is the same with (t − A).
    case 28:
      return {Integral(Fraction(Exp("3" + x), SquareRoot(p.R8)) + dx),
              Fr(2, 5) + SquareRoot("(" + p.R8 + ")^5") + " - " + Fr(4 * A, 3) + SquareRoot("(" + p.R8 + ")^3") +
                  " + " + Number(2 * A * A) + SquareRoot(p.R8)};
    case 29:
      return {Integral(Fraction(Exp("2" + x), SquareRoot(p.R8)) + dx),
              Fr(2, 3) + SquareRoot("(" + p.R8 + ")^3") + " - " + Number(2 * A) + SquareRoot(p.R8)};
    default: return {Integral(Fraction(Exp(x), SquareRoot(p.R8)) + dx), "2" + SquareRoot(p.R8)};
  }
}

}  // namespace

IntegralItem CompositeItem(int family, const ItemNumbers& v) {
  IntegralItem item = Antiderivative(family, v);
  item.Answer = PlusConstant(item.Answer);
  return item;
}

// Step 7 and item 3 give 21 % 30 + 1 = 22. Steps 7 and 11 share no factor with 30, so 30
// consecutive items meet each family once. Step 5 reaches only families 1, 6, 11, 16, 21 and 26.
int CompositeFamilyFor(int step, int item) { return (step * item) % 30 + 1; }

void CompositeIntegrals(Trig trig) {
  // Static, so the table is built on the first call only. It is indexed by the family number
  // itself.
  static const std::vector<bool> namesTrig = TrigFamilies(30, CompositeItem);
  const std::string heading = ListHeading(kSolveHeading);
  // The step spreads the families over the items; drawn once per list.
  int step = 5;
  // DrawAbove(p) holds with chance 1 − p, so the step ends as 11 with chance 1/2, and as 5 or as 7
  // with 1/4 each.
  if (DrawAbove(0.5)) step = 7;
  if (DrawAbove(0.5)) step = 11;
  const auto items = DrawDistinctItems(ListItemCount(), [trig, step](int i, int) -> std::optional<ListItem> {
    int family = CompositeFamilyFor(step, i);
    // The later draw wins. With chance 0.8 the item is one of families 1 to 3. With chance 0.02 it
    // is any of the 30, and otherwise it is the stepped family.
    if (DrawAbove(0.9)) family = static_cast<int>(WholeInRange(1, 30));
    if (DrawAbove(0.2)) family = static_cast<int>(WholeInRange(1, 3));
    // Rejected before any numbers are drawn when trig is forbidden and the family is marked in the
    // table. TrigAllows below checks the built item as well.
    if (trig == Trig::Forbidden && namesTrig[static_cast<size_t>(family)]) return std::nullopt;
    // Families 1-3 have no numbers: the same item every time.
    const ItemNumbers v = family <= 3 ? ItemNumbers{} : DrawCoprimeNumbers(true);
    const IntegralItem item = CompositeItem(family, v);
    if (!TrigAllows(trig, item)) return std::nullopt;
    return AsListItem(item);
  });
  WriteList(heading, items, Columns({5, 37, 68}), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
