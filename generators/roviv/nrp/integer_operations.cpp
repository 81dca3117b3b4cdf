// Sums and differences of whole numbers, integers with brackets, combined
// operations with integers, and the generating fractions of decimals.
#include "generators/roviv/nrp/integer_operations.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }
int Sign() { return Draw(-1, 1); }
std::string Op(int s) { return s >= 0 ? " + " : " - "; }
// A number in brackets when negative.
std::string Bracketed(long long v) { return v < 0 ? "(" + Number(v) + ")" : Number(v); }
// A pair in brackets, square ones when its second number is negative.
std::string Pair(const std::string& inside, bool square) {
  return square ? "[ " + inside + " ]" : "( " + inside + " )";
}
const std::string kBy = markup::Bold(" &: ");
// A draw of ±1 replaced: by `other` (always, or on a draw above `keep`).
int NotUnit(int x, int other, double keep = -1) {
  if (std::abs(x) == 1 && (keep < 0 || DrawAbove(keep))) return other;
  return x;
}

void IntegerList(const std::vector<ListItem>& items, ColumnSet givens, const ColumnSet& answers) {
  // The given columns of every list here end in "&LF", and all share one heading.
  WriteList(ListHeading("HallarSiguienteOperaciones"), items, givens.Closing("&LF"), answers);
}

ColumnSet EightAnswers() { return PlainColumns({10, 21, 32, 43, 54, 65, 76, 87}); }

}  // namespace

ListItem IntegerBracketsItem(int form, const std::array<int, 4>& n, const std::array<int, 3>& s) {
  // B opens the bracket in form 4 and C in form 5, so they are shown without round brackets of
  // their own.
  const long long a = n[0], b = n[1], c = n[2], d = n[3];
  const std::string A = Number(a), B = form == 4 ? Number(b) : Bracketed(b), C = form == 5 ? Number(c) : Bracketed(c),
                    D = Bracketed(d);
  ListItem item;
  long long R = 0;
  switch (form) {
    case 1: item.Given = A + Op(s[0]) + B; R = a + s[0] * b; break;
    case 2: item.Given = A + Op(s[0]) + B + Op(s[1]) + C; R = a + s[0] * b + s[1] * c; break;
    case 3: item.Given = A + Op(s[0]) + B + Op(s[1]) + C + Op(s[2]) + D; R = a + s[0] * b + s[1] * c + s[2] * d; break;
    // E.g. a = 3, b = -2, c = -5 with signs -1 and +1 gives 3 - [ -2 + (-5) ] with answer 3 + 7 =
    // 10.
    case 4: item.Given = A + Op(s[0]) + Pair(B + Op(s[1]) + C, c < 0); R = a + s[0] * (b + s[1] * c); break;
    default:
      item.Given = Pair(A + Op(s[0]) + B, b < 0) + Op(s[1]) + Pair(C + Op(s[2]) + D, d < 0);
      R = (a + s[0] * b) + s[1] * (c + s[2] * d);
      break;
  }
  item.Answer = Number(R);
  return item;
}

ListItem GeneratingFractionItem(int kind, const std::string& X, const std::string& A, const std::string& P) {
  const auto val = [](const std::string& t) { return std::stoll(t); };
  long long numerator = 0, denominator = 1;
  ListItem item;
  if (kind == 1) {
    item.Given = X + "&." + A + markup::Arc(P);
    // Kind 1 is X.A with period P: the digits with the period minus the digits without it, over
    // one 9 per period digit and one 0 per A digit; 2.1 with period 3 gives (213 - 21) / 90.
    numerator = val(X + A + P) - val(X + A);
    denominator = val(std::string(P.size(), '9') + std::string(A.size(), '0'));
  } else if (kind == 2) {
    item.Given = X + "&." + markup::Arc(P);
    // Kind 2 has no A: 0 with period 45 gives (45 - 0) / 99.
    numerator = val(X + P) - val(X);
    denominator = val(std::string(P.size(), '9'));
  } else {
    item.Given = X + "&." + A;
    // Kind 3 terminates: 0.25 gives 25 / 100.
    numerator = val(X + A);
    denominator = val("1" + std::string(A.size(), '0'));
  }
  item.Answer = FractionMarkup(static_cast<double>(numerator), static_cast<double>(denominator), false);
  return item;
}

void WholeNumberAddSubtract() {
  const auto items = DrawItemsOfForms(ListItemCount(), TwoFormsInTurn(0.1), [](int form) -> std::optional<ListItem> {
    double u = WholeInRange(1000, 9999), w = WholeInRange(1000, 9999);
    // Each number keeps four digits or, on a draw above 0.6, drops its last.
    if (DrawAbove(0.6)) w = std::floor(w / 10);
    if (DrawAbove(0.6)) u = std::floor(u / 10);
    // The difference shows (w + u) - u, so its answer is the drawn w and never negative; 567 and
    // 1234 give 1801 - 1234 = 567.
    if (form == 2) w = u + w;
    ListItem item;
    item.Given = GroupedNumberMarkup(w, "") + (form == 1 ? " + " : " - ") + GroupedNumberMarkup(u, "");
    item.Answer = GroupedNumberMarkup(form == 1 ? w + u : w - u, "");
    return item;
  });
  IntegerList(items, ItalicColumns({5, 29, 53, 76}), PlainColumns({10, 25, 40, 55, 70, 85}));
}

void IntegerBracketsAddSubtract() {
  const auto items = DrawItemsOfForms(ListItemCount(), FormsInTurn(5, 0), [](int form) -> std::optional<ListItem> {
    const std::array<int, 4> n = {Draw(-15, 15), Draw(-15, 15), Draw(-15, 15), Draw(-15, 15)};
    const std::array<int, 3> s = {Sign(), Sign(), Sign()};
    return IntegerBracketsItem(form, n, s);
  });
  IntegerList(items, ItalicColumns({5, 50}), EightAnswers());
}

void IntegerCombinedOperations() {
  const auto items = DrawItemsOfForms(ListItemCount(), FormsInTurn(10, 0), [](int form) -> std::optional<ListItem> {
    const int s1 = Sign(), s2 = Sign();
    // Divisions are built backwards: a divisor and a quotient U are drawn and the dividend is set
    // to their product, so the answer uses U.
    long long A = 0, B = 0, C = 0, D = 0, R = 0;
    const auto minus2to10 = [] { return -Draw(2, 10); };
    std::string text;
    // Numbers B, C, D in brackets when negative, but for the one that opens a bracket.
    const auto b = [&](bool opens = false) { return opens ? Number(B) : Bracketed(B); };
    const auto c = [&](bool opens = false) { return opens ? Number(C) : Bracketed(C); };
    const auto d = [&] { return Bracketed(D); };
    switch (form) {
      case 1:
        A = Draw(-10, 10);
        B = Draw(-10, 10);
        // At least one factor is made negative, and a ±1 factor becomes -8 or -9.
        if (A > 0 && B > 0) A = -A;
        A = NotUnit(static_cast<int>(A), -8);
        B = NotUnit(static_cast<int>(B), -9);
        text = Number(A) + " &· " + b();
        R = A * B;
        break;
      case 2: {
        B = NotUnit(Draw(-10, 10), -2, 0.2);
        const int U = NotUnit(Draw(-10, 10), 2, 0.2);
        // E.g. B = -3, U = 4 gives -12 : (-3) with answer 4.
        A = B * U;
        text = Number(A) + kBy + b();
        R = U;
        break;
      }
      case 3: {
        A = NotUnit(Draw(-6, 6), -8);
        C = NotUnit(Draw(-8, 8), -2, 0.2);
        const int U = Draw(-6, 6);
        B = C * U;
        // Worked left to right, (A · C · U) : C is A · U.
        text = Number(A) + " &· " + b() + kBy + c();
        R = A * U;
        break;
      }
      case 4:
        A = Draw(-20, 20);
        B = Draw(-10, 10);
        // A ±1 factor is replaced by a draw of -2 to -10.
        if (std::abs(B) == 1) B = minus2to10();
        C = Draw(-10, 10);
        if (std::abs(C) == 1) C = minus2to10();
        text = Number(A) + Op(s1) + b() + " &· " + c();
        R = A + s1 * B * C;
        break;
      case 5: {
        A = Draw(-20, 20);
        C = NotUnit(Draw(-8, 8), -2, 0.2);
        const int U = Draw(-6, 6);
        B = C * U;
        text = Number(A) + Op(s1) + b() + kBy + c();
        R = A + s1 * U;
        break;
      }
      case 6:
        A = Draw(-20, 20);
        B = Draw(-9, 9);
        if (std::abs(B) == 1) B = minus2to10();
        C = Draw(-8, 8);
        D = Draw(-8, 8);
        // C opens the bracket and stays unbracketed; the bracket is square when D is negative.
        text = Number(A) + Op(s1) + b() + " &· " + Pair(c(true) + Op(s2) + d(), D < 0);
        R = A + s1 * B * (C + s2 * D);
        break;
      case 7:
        A = Draw(-9, 9);
        if (std::abs(A) == 1) A = minus2to10();
        B = Draw(-8, 8);
        C = Draw(-8, 8);
        D = Draw(-20, 20);
        text = Number(A) + " &· " + Pair(b(true) + Op(s1) + c(), C < 0) + Op(s2) + d();
        R = A * (B + s1 * C) + s2 * D;
        break;
      case 8: {
        A = Draw(-20, 20);
        C = Draw(-8, 8);
        D = Draw(-8, 8);
        const int U = Draw(-6, 6);
        // B is the bracket times U: C = 3, D = -2 and s2 = -1 give a bracket of 5, and U = 4 gives
        // B = 20 and answer A + s1 · 4.
        B = (C + s2 * D) * U;
        // A zero dividend, or one above 60 in size, is redrawn.
        if (B == 0 || std::llabs(B) > 60) return std::nullopt;
        text = Number(A) + Op(s1) + b() + markup::Bold(" &: ") + Pair(c(true) + Op(s2) + d(), D < 0);
        R = A + s1 * U;
        break;
      }
      case 9:
        A = Draw(-8, 8);
        B = Draw(-8, 8);
        C = Draw(-9, 9);
        if (std::abs(C) == 1) C = minus2to10();
        D = Draw(-20, 20);
        text = Pair(Number(A) + Op(s1) + b(), B < 0) + " &· " + c() + Op(s2) + d();
        R = (A + s1 * B) * C + s2 * D;
        break;
      default: {
        B = Draw(-8, 8);
        C = Draw(-8, 8);
        D = Draw(-20, 20);
        const int U = Draw(-6, 6);
        // The same backward construction, with A as the dividend of the bracket (B ± C).
        A = (B + s1 * C) * U;
        if (A == 0 || std::llabs(A) > 60) return std::nullopt;
        text = Number(A) + markup::Bold(" &: ") + Pair(b(true) + Op(s1) + c(), C < 0) + Op(s2) + d();
        R = U + s2 * D;
        break;
      }
    }
    ListItem item;
    item.Given = text;
    item.Answer = Number(R);
    return item;
  });
  IntegerList(items, ItalicColumns({5, 50}), EightAnswers());
}

void GeneratingFraction() {
  // The kinds in turn: mixed, pure, terminating; a terminating one now and then gives way to a mixed one.
  int m = Draw(1, 3);
  const auto kindOf = [&m](int) {
    // m steps 1, 2, 3, 1 in turn before the swaps; the checks run in order, so a 1 turned into 2
    // can be turned back by the next check.
    m = m % 3 + 1;
    if (DrawAbove(0.9) && m == 1) m = 2;
    if (DrawAbove(0.9) && m == 2) m = 1;
    if (DrawAbove(0.8) && m == 3) m = 1;
    return m;
  };
  const auto items = DrawItemsOfForms(ListItemCount(), kindOf, [](int kind) -> std::optional<ListItem> {
    int k1 = Draw(1, 3), k2 = Draw(1, 3);
    // k0, k1 and k2 are the digit counts for X, A and P; kind 1 keeps X to one digit, kind 2 lets
    // P reach four digits and kind 3 lets A reach four.
    const int k0 = kind == 1 ? 1 : Draw(1, 2);
    if (kind == 2) k2 = Draw(1, 4);
    if (kind == 3) k1 = Draw(1, 4);
    const auto power = [](int k) { return static_cast<int>(std::lround(std::pow(10.0, k))); };
    const std::string X = std::to_string(static_cast<int>(RandomInRange(power(k0 - 1) - 1, power(k0) - 1, 1, false)));
    // A has exactly k1 digits, e.g. 10 to 99 for k1 = 2; P stops one short, 10 to 98, so it is
    // never all nines.
    std::string A = std::to_string(Draw(power(k1 - 1), power(k1) - 1));
    const std::string P = std::to_string(Draw(power(k2 - 1), power(k2) - 2));
    // True for a period such as "33", where every character equals the first.
    const bool oneDigitRepeated = P.find_first_not_of(P[0]) == std::string::npos;
    // When A ends in P's last digit the period could start a place earlier, e.g. 0.2 with period
    // 32 equals 0 with period 23; periods such as 33 are rejected too.
    if (kind == 1 && ((P.size() > 1 && oneDigitRepeated) || A.back() == P.back())) return std::nullopt;
    if (kind == 2) {
      A.clear();
      // With P of one or two digits the two substrings are both the whole of P and match, so kind
      // 2 keeps only periods of three or four digits whose first two differ from their last two.
      if (oneDigitRepeated || P.substr(0, 2) == P.substr(P.size() >= 2 ? P.size() - 2 : 0)) return std::nullopt;
    }
    // X, A and P together hold at most six digits.
    if ((X + A + P).size() > 6) return std::nullopt;
    return GeneratingFractionItem(kind, X, A, P);
  });
  WriteList(ListHeading("HallarFraccionGeneratriz"), items, ItalicColumns({5, 29, 53, 76}).Closing("&LF"),
            PlainColumns({10, 30, 50, 70}));
}

}  // namespace nrp
