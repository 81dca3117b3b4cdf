// Domains of functions, answered in interval notation: quotients and roots of
// a quadratic and a few fixed binomials, and logarithms, an exponential and
// quotients by a logarithm, a cosine or a sine. Each function is built around
// a known critical point, so its domain is written from the drawn numbers.
#include <cmath>

#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;
using markup::Fraction;
using markup::SquareRoot;

namespace {

// The polynomials of the domain items in the italic x.
struct DomainPolynomials {
  // S = a x^2 + b x + c; U = d(x + e), zero at x = -e; W = x^2 - e^2; V = x^2 + |e|; Y = e^2 -
  // x^2; L = x + e. Each domain below is read off these zeros.
  std::string S, U, W, V, Y, L;
  explicit DomainPolynomials(const DomainNumbers& v)
      : S(PolynomialMarkup(0, 0, v.a, v.b, v.c, kX)),
        U(PolynomialMarkup(0, 0, 0, v.d, v.d * v.e, kX)),
        W(PolynomialMarkup(0, 0, 1, 0, -v.e * v.e, kX)),
        V(PolynomialMarkup(0, 0, 1, 0, std::fabs(v.e), kX)),
        Y(PolynomialMarkup(0, 0, -1, 0, v.e * v.e, kX)),
        L(PolynomialMarkup(0, 0, 0, 1, v.e, kX)) {}
};


// Interval notation: open ends by the user's brackets, the ends apart by " ,  ".
std::string Open(const std::string& from, const std::string& to) { return "&( " + from + " ,  " + to + " &)"; }
const std::string kUnion = " &union ";
const std::string kReals = "&real";
const std::string kFunctionOfX = markup::Italic("f") + " (" + markup::Italic("x") + ") = ";

ListItem DomainEntry(const std::string& function, const std::string& domain) {
  ListItem item;
  item.Given = kFunctionOfX + function;
  item.Answer = domain;
  return item;
}

// The five numbers, drawn afresh for every pass of an item.
DomainNumbers DrawNumbers() {
  DomainNumbers v;
  v.a = WholeInRange(1, 4);
  v.b = WholeInRange(-9, 9);
  v.c = WholeInRange(-9, 9);
  if (DrawAbove(0.5)) v.a = 0;
  if (DrawAbove(0.5)) v.b = 0;
  // Each of a, b and c is zeroed when its draw exceeds 0.5, and c only while a or b is still
  // nonzero.
  if (DrawAbove(0.5) && (v.a != 0 || v.b != 0)) v.c = 0;
  // If a and b both came out zero, b is redrawn from 1 to 29, so S keeps an x term.
  if (v.a == 0 && v.b == 0) v.b = WholeInRange(1, 29);
  // d is at least 1, so U = d(x + e) grows with x, and U >= 0 exactly when x >= -e. The answers of
  // kinds 4 and 6 and the first logarithm rely on this.
  v.d = WholeInRange(1, 9);
  if (DrawAbove(0.5)) v.d = 1;
  // e may be negative. The answers use -e for U's zero and m = |e| for the zeros -m and m of W and
  // Y.
  v.e = WholeInRange(-6, 6);
  return v;
}

ColumnSet DomainStatementColumns() { return Columns({5, 50}).Separator("&+I  ").ItemClose("&-I").Tall(); }

}  // namespace

ListItem DomainItem(int kind, const DomainNumbers& v) {
  const DomainPolynomials p(v);
  const double e = v.e, m = std::fabs(v.e);
  switch (kind) {
    // U vanishes only at -e, so e = 3 gives the reals minus { -3 }.
    case 1: return DomainEntry(Fraction(p.S, p.U), kReals + " - { " + Number(-e) + " }");
    case 2:
      // x^2 - e^2 >= 0 outside (-m, m); e = -2 gives (-oo, -2] union [2, +oo).
      return DomainEntry(SquareRoot(p.W), "&( -&oo ,  " + Number(-m) + " ]" + kUnion + "[ " + Number(m) + " ,  +&oo &)");
    case 3: return DomainEntry(Fraction(p.S, p.V), kReals);
    case 4: return DomainEntry(SquareRoot(p.U), "[ " + Number(-e) + " ,  +&oo &)");
    case 5: return DomainEntry(Fraction(p.S, p.W), kReals + " - { " + Number(-m) + " ,  " + Number(m) + " }");
    // A root in a denominator must be strictly positive, so the end -e is open here but closed in
    // kind 4.
    case 6: return DomainEntry(Fraction(p.S, SquareRoot(p.U)), Open(Number(-e), "+&oo"));
    case 7: return DomainEntry(Fraction(p.S, SquareRoot(p.W)), Open("-&oo", Number(-m)) + kUnion + Open(Number(m), "+&oo"));
    // e^2 - x^2 > 0 holds strictly inside (-m, m). The default kind, with no division, closes both
    // ends.
    case 8: return DomainEntry(Fraction(p.S, SquareRoot(p.Y)), Open(Number(-m), Number(m)));
    default: return DomainEntry(SquareRoot(p.Y), "[ " + Number(-m) + " ,  " + Number(m) + " ]");
  }
}

ListItem TranscendentalDomainItem(int kind, const DomainNumbers& v) {
  const DomainPolynomials p(v);
  const double e = v.e, m = std::fabs(v.e);
  switch (kind) {
    // The logarithm needs d(x + e) > 0, that is, x > -e.
    case 1: return DomainEntry("log (" + p.U + ")", Open(Number(-e), "+&oo"));
    case 2: return DomainEntry("log (" + p.W + ")", Open("-&oo", Number(-m)) + kUnion + Open(Number(m), "+&oo"));
    case 3: return DomainEntry("log (" + p.V + ")", kReals);
    case 4:
      return DomainEntry(Fraction(p.S, "&-Icos &+Ix&-I"), kReals + " - { (" + markup::Italic("2k") +
                                                              " + 1) &pi/2 },  " + markup::Italic("k") + " &perte" +
                                                              markup::Italic(" Z"));
    case 5: return DomainEntry(markup::Exp(" " + p.S), kReals);
    case 6:
      return DomainEntry(Fraction(p.S, "&-Ilog (" + p.L + ")"),
                         Open(Number(-e), Number(1 - e)) + kUnion + Open(Number(1 - e), "+&oo"));
    default:
      return DomainEntry(Fraction(p.S, "&-I&sen &+Ix&-I"), kReals + " - { " + markup::Italic("k") + " &pi },  " +
                                                               markup::Italic("k") + " &perte" + markup::Italic(" Z"));
  }
}

void DomainList() {
  const std::string heading = ListHeading("HallarDominio");
  ListKinds kinds = ListKinds::CycleWithRandom(9, 9);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) {
    const int kind = kinds.Pick(i, attempt);
    // Each call draws fresh numbers, so a later attempt at the same index gets new values.
    return std::optional<ListItem>(DomainItem(kind, DrawNumbers()));
  });
  WriteList(heading, items, DomainStatementColumns(), Columns({10, 50}));
}

void TranscendentalDomainList(Trig trig) {
  const std::string heading = ListHeading("HallarDominio");
  ListKinds kinds = ListKinds::CycleWithRandom(7, 7);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    const int kind = kinds.Pick(i, attempt);
    // Kinds 4 and 7, cosine and sine, are refused unless trigonometry is allowed. The item is
    // built before the check, so a refused pass still spends its random draws.
    const bool accepted = trig == Trig::Allowed || (kind != 4 && kind != 7);
    ListItem item = TranscendentalDomainItem(kind, DrawNumbers());
    if (!accepted) return std::nullopt;
    return item;
  });
  WriteList(heading, items, DomainStatementColumns(), Columns({10, 50}));
}

}  // namespace lfd
