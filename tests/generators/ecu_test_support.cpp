/*
 * Reads the equations module's markup back into expression trees, so tests can check its answers
 * without the generators' code. Plain rewrites style and layout codes into a small plain syntax.
 * The Parser turns that text into shared Node trees by recursive descent. Eval then values a tree
 * in long double, while Exact reduces it to a fraction of polynomials with Rational coefficients.
 * ParseEquation splits a line at its relation sign, Difference brings both sides over one
 * denominator, and RealRoots or RationalRoots solve the numerator for the low degrees the tests
 * meet; Answers and ListedItems read the solution side.
 */
#include "tests/generators/ecu_test_support.h"

#include <cctype>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "core/text/text_util.h"
#include "tests/generators/common/generated_problems.h"

namespace ecu_test {

// The replacements run in order, and the order matters. The four logarithm patterns come first,
// because they match the "_ ", "&+I" and "#NES" codes that later steps strip. "&+I^ ^x&-I" is
// folded to "^x" before the bare italic codes are deleted. For example, "#SQR(x+1#SQR)" becomes
// "sqrt(x+1)", and "#RAD(#RI(3#RI)8#RAD)" becomes "root(3;8)".
std::string Plain(const std::string& markup) {
  std::string s = markup;
  // Logarithms with a written base become logb(base;argument).
  s = std::regex_replace(s, std::regex(R"(log_ _(\d+)_ (\d+))"), "logb($1;$2)");
  s = std::regex_replace(s, std::regex(R"(log_ _(\d+) #NES\(\(\)(.*?)#NES\))"), "logb($1;$2)");
  s = std::regex_replace(s, std::regex(R"(log_ &\+I_x&-I (\d+))"), "logb(x;$1)");
  s = std::regex_replace(s, std::regex(R"(log_ #SPB\(L #T\)\((.*?)#SPB\)_ \(([^()]*)\))"), "logb($1;$2)");
  s = txt::ReplaceAll(s, "&+I^ ^x&-I", "^x");
  for (const char* code : {"&+I", "&-I", "&+B", "&-B"}) s = txt::ReplaceAll(s, code, "");
  s = txt::ReplaceAll(s, "&>=", ">=");
  s = txt::ReplaceAll(s, "&<=", "<=");
  s = txt::ReplaceAll(s, "&aprox", "~");
  s = txt::ReplaceAll(s, "&.", ".");
  s = txt::ReplaceAll(s, "& ", " ");
  s = txt::ReplaceAll(s, "_ ", " ");
  s = txt::ReplaceAll(s, "\xC2\xB7", "*");
  // Stacked fractions and powers get doubled brackets so each part stays grouped:
  // "#COC(n#N)(d#COC)" becomes "((n)/(d))" and "#POT(b#PB)(e#POT)" becomes "((b)^(e))". The root
  // index ends at ";" to fit the parser's "root(index;radicand)".
  const std::pair<const char*, const char*> kCodes[] = {
      {"#COC(", "(("},   {"#N)(", ")/("},  {"#COC)", "))"}, {"#SQR(", "sqrt("}, {"#SQR)", ")"},
      {"#RAD(#RI(", "root("}, {"#RI)", ";"}, {"#RAD)", ")"},  {"#POT(", "(("},    {"#PB)(", ")^("},
      {"#POT)", "))"},   {"#NES(()", "("}, {"#NES)", ")"}};
  for (const auto& [from, to] : kCodes) s = txt::ReplaceAll(s, from, to);
  return s;
}

namespace {

Expr Make(Node::Kind op, std::vector<Expr> args = {}) {
  auto n = std::make_shared<Node>();
  n->Op = op;
  n->Args = std::move(args);
  return n;
}

Expr NumberNode(const Rational& v) {
  auto n = std::make_shared<Node>();
  n->Op = Node::Number;
  n->Value = v;
  return n;
}

// Recursive-descent parser with t_ as the input and i_ as the read position. Precedence rises from
// ExprRule (+, -) to Term (*, / and side-by-side products), then Unary (leading minus), PowerRule
// (^) and Primary. Every binary operator associates to the left.
class Parser {
 public:
  explicit Parser(std::string t) : t_(std::move(t)) {}
  // The whole text must be consumed, so anything the grammar cannot place throws. "2^3^2" stops
  // after "2^3" and fails here, because an exponent is a single primary.
  Expr Whole() {
    Expr e = ExprRule();
    Skip();
    if (i_ != t_.size()) Fail();
    return e;
  }

 private:
  [[noreturn]] void Fail() { throw std::runtime_error("cannot read: " + t_ + " at " + std::to_string(i_)); }
  void Skip() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  char Peek() {
    Skip();
    return i_ < t_.size() ? t_[i_] : '\0';
  }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i_;
    return true;
  }
  // Decides implicit multiplication; a '.' does not start a primary here, so ".5" directly after a
  // term is not read as a product.
  bool StartsPrimary() {
    const char c = Peek();
    return std::isdigit(static_cast<unsigned char>(c)) || std::isalpha(static_cast<unsigned char>(c)) || c == '(';
  }
  Expr ExprRule() {
    Expr e = Term();
    for (;;) {
      if (Eat('+')) e = Make(Node::Add, {e, Term()});
      else if (Eat('-')) e = Make(Node::Sub, {e, Term()});
      else return e;
    }
  }
  // A primary that follows without an operator multiplies at the level of '*'. "2x^2" gives Mul(2,
  // Pow(x, 2)), and "x/2x" gives Mul(Div(x, 2), x) because the loop is left-associative.
  Expr Term() {
    Expr e = Unary();
    for (;;) {
      if (Eat('*')) e = Make(Node::Mul, {e, Unary()});
      else if (Eat('/')) e = Make(Node::Div, {e, Unary()});
      else if (StartsPrimary()) e = Make(Node::Mul, {e, PowerRule()});
      else return e;
    }
  }
  // Minus binds looser than a power: "-x^2" gives Neg(Pow(x, 2)).
  Expr Unary() { return Eat('-') ? Make(Node::Neg, {Unary()}) : PowerRule(); }
  // The exponent is one primary, optionally negated: "x^-2" gives Pow(x, Neg(2)), while in "x^2y"
  // the y is left to Term as a further factor.
  Expr PowerRule() {
    Expr base = Primary();
    if (!Eat('^')) return base;
    Expr exponent = Eat('-') ? Make(Node::Neg, {Primary()}) : Primary();
    return Make(Node::Pow, {base, exponent});
  }
  Expr Closed() {
    Expr e = ExprRule();
    if (!Eat(')')) Fail();
    return e;
  }
  // Names are tried in order with "log" last, since "logb(" also starts with "log". Any other
  // letter becomes a one-letter variable, so "ab" reads as a times b.
  Expr Primary() {
    const char c = Peek();
    if (c == '(') {
      ++i_;
      return Closed();
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return NumberRule();
    if (!std::isalpha(static_cast<unsigned char>(c))) Fail();
    for (const char* name : {"sqrt(", "root(", "logb(", "log"}) {
      const std::string n = name;
      if (t_.compare(i_, n.size(), n) != 0) continue;
      i_ += n.size();
      if (n == "sqrt(") return Make(Node::Sqrt, {Closed()});
      if (n == "root(") {
        // An empty index, as in "root(;x)", means a square root; "root(3;8)" reads index 3 and
        // radicand 8.
        Expr index = Peek() == ';' ? NumberNode(2) : ExprRule();
        if (!Eat(';')) Fail();
        return Make(Node::Root, {index, Closed()});
      }
      if (n == "logb(") {
        Expr base = ExprRule();
        if (!Eat(';')) Fail();
        return Make(Node::LogBase, {base, Closed()});
      }
      // log: a bracket, or numbers and letters written side by side.
      Expr arg = PowerRule();
      while (Peek() != '(' && StartsPrimary()) arg = Make(Node::Mul, {arg, PowerRule()});
      return Make(Node::Log, {arg});
    }
    auto v = std::make_shared<Node>();
    v->Op = Node::Variable;
    v->Name = t_[i_++];
    return v;
  }
  // Decimals become exact fractions. "2.75" gives scale 100 and 275/100; ".5" reads as 5/10, "3."
  // as 3/1, and "1.05" as 105/100, since stoll ignores the leading zero. A digit run too long for
  // int64 makes std::stoll throw std::out_of_range.
  Expr NumberRule() {
    Skip();
    std::string digits;
    while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) digits += t_[i_++];
    const size_t dot = digits.find('.');
    if (dot == std::string::npos) return NumberNode(Rational(std::stoll(digits)));
    const std::string whole = digits.substr(0, dot), frac = digits.substr(dot + 1);
    std::int64_t scale = 1;
    for (size_t k = 0; k < frac.size(); ++k) scale *= 10;
    return NumberNode(Rational(std::stoll(whole.empty() ? "0" : whole) * scale + (frac.empty() ? 0 : std::stoll(frac)),
                               scale));
  }
  std::string t_;
  size_t i_ = 0;
};

// Adds coefficient by coefficient and trims, so cancelling leading terms lower the degree: [1, 2]
// + [0, -2] gives [1].
Poly Add(const Poly& a, const Poly& b) {
  Poly r(std::max(a.size(), b.size()));
  for (size_t k = 0; k < a.size(); ++k) r[k] += a[k];
  for (size_t k = 0; k < b.size(); ++k) r[k] += b[k];
  return Trimmed(r);
}

Poly Scale(const Poly& a, const Rational& c) {
  Poly r = a;
  for (auto& x : r) x *= c;
  return Trimmed(r);
}

// An empty factor is zero; otherwise degrees add, giving a.size() + b.size() - 1 coefficients
// before trimming.
Poly Mul(const Poly& a, const Poly& b) {
  if (a.empty() || b.empty()) return {};
  Poly r(a.size() + b.size() - 1);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
  return Trimmed(r);
}

// Cancels a common constant so the coefficients stay small.
RationalFunction Normal(RationalFunction f) {
  f.Num = Trimmed(f.Num);
  f.Den = Trimmed(f.Den);
  if (f.Den.empty()) throw std::runtime_error("division by zero");
  // Every zero gets the same form, an empty numerator over 1, so equal zeros compare equal.
  if (f.Num.empty()) return {{}, {Rational(1)}};
  // Dividing both parts by the denominator's leading coefficient makes it monic: [2] over [0, 4]
  // becomes [1/2] over [0, 1]. Only this constant is cancelled, never a common polynomial factor.
  const Rational lead = f.Den.back();
  f.Num = Scale(f.Num, Rational(1) / lead);
  f.Den = Scale(f.Den, Rational(1) / lead);
  return f;
}

}  // namespace

Expr Parse(const std::string& plain) { return Parser(plain).Whole(); }

// Splits at the first '=', '<' or '>' outside brackets, reading "<=" or ">=" as one relation. For
// example, "x^2 >= 4" gives Relation ">=", Left from "x^2 " and Right from " 4". A line with no
// relation outside brackets throws.
Equation ParseEquation(const std::string& markup) {
  const std::string s = Plain(markup);
  int depth = 0;
  for (size_t k = 0; k < s.size(); ++k) {
    if (s[k] == '(') ++depth;
    if (s[k] == ')') --depth;
    if (depth != 0 || (s[k] != '=' && s[k] != '<' && s[k] != '>')) continue;
    const bool twoChar = (s[k] == '<' || s[k] == '>') && k + 1 < s.size() && s[k + 1] == '=';
    Equation e;
    e.Relation = s.substr(k, twoChar ? 2 : 1);
    e.Left = Parse(s.substr(0, k));
    e.Right = Parse(s.substr(k + (twoChar ? 2 : 1)));
    return e;
  }
  throw std::runtime_error("no relation in " + s);
}

// A variable missing from values falls back to 'x', so a tree in y evaluates with only x given.
// Pow goes straight to std::pow and raises no domain error. Sqrt and Root reject every negative
// radicand, whatever the index.
long double Eval(const Expr& e, const Values& values) {
  const auto arg = [&](size_t k) { return Eval(e->Args[k], values); };
  switch (e->Op) {
    case Node::Number: return static_cast<long double>(e->Value.Num()) / e->Value.Den();
    case Node::Variable: {
      auto it = values.find(e->Name);
      if (it == values.end()) it = values.find('x');
      if (it == values.end()) throw std::runtime_error("no value for a variable");
      return it->second;
    }
    case Node::Add: return arg(0) + arg(1);
    case Node::Sub: return arg(0) - arg(1);
    case Node::Mul: return arg(0) * arg(1);
    case Node::Div: {
      const long double d = arg(1);
      if (d == 0) throw std::domain_error("division by zero");
      return arg(0) / d;
    }
    case Node::Neg: return -arg(0);
    case Node::Pow: return std::pow(arg(0), arg(1));
    case Node::Sqrt: {
      const long double v = arg(0);
      if (v < 0) throw std::domain_error("root of a negative number");
      return std::sqrt(v);
    }
    case Node::Root: {
      const long double v = arg(1);
      if (v < 0) throw std::domain_error("root of a negative number");
      return std::pow(v, 1 / arg(0));
    }
    case Node::Log: {
      const long double v = arg(0);
      if (v <= 0) throw std::domain_error("logarithm of a number not positive");
      return std::log10(v);
    }
    case Node::LogBase: {
      const long double b = arg(0), v = arg(1);
      if (b <= 0 || b == 1 || v <= 0) throw std::domain_error("logarithm outside its domain");
      return std::log(v) / std::log(b);
    }
  }
  throw std::runtime_error("unknown node");
}

// Every variable counts as the one unknown, numerator [0, 1] over [1]. Sqrt, Root, Log and LogBase
// reach the default and throw, so only sums, products, quotients and whole powers reduce.
RationalFunction Exact(const Expr& e) {
  const auto arg = [&](size_t k) { return Exact(e->Args[k]); };
  switch (e->Op) {
    case Node::Number: return {{e->Value}, {Rational(1)}};
    case Node::Variable: return {{Rational(0), Rational(1)}, {Rational(1)}};
    case Node::Add:
    case Node::Sub: {
      RationalFunction a = arg(0), b = arg(1);
      if (e->Op == Node::Sub) b.Num = Scale(b.Num, Rational(-1));
      if (a.Den == b.Den) return Normal({Add(a.Num, b.Num), a.Den});
      return Normal({Add(Mul(a.Num, b.Den), Mul(b.Num, a.Den)), Mul(a.Den, b.Den)});
    }
    case Node::Mul: {
      const RationalFunction a = arg(0), b = arg(1);
      return Normal({Mul(a.Num, b.Num), Mul(a.Den, b.Den)});
    }
    case Node::Div: {
      const RationalFunction a = arg(0), b = arg(1);
      return Normal({Mul(a.Num, b.Den), Mul(a.Den, b.Num)});
    }
    case Node::Neg: {
      RationalFunction a = arg(0);
      a.Num = Scale(a.Num, Rational(-1));
      return a;
    }
    case Node::Pow: {
      const RationalFunction b = arg(0), x = arg(1);
      // The exponent must reduce to a constant whole number: an empty numerator means 0, and a
      // single integer coefficient gives n.
      if (x.Num.size() > 1 || x.Den.size() != 1 || (x.Num.size() == 1 && !x.Num[0].IsInteger()))
        throw std::runtime_error("power with an exponent that is not a whole number");
      const std::int64_t n = x.Num.empty() ? 0 : x.Num[0].Num();
      if (n < 0) throw std::runtime_error("negative exponent");
      RationalFunction r{{Rational(1)}, {Rational(1)}};
      // Repeated multiplication, normalising at each step: (x+1)^2 gives [1, 2, 1] over [1], and
      // exponent 0 gives 1 over 1.
      for (std::int64_t k = 0; k < n; ++k) r = Normal({Mul(r.Num, b.Num), Mul(r.Den, b.Den)});
      return r;
    }
    default: throw std::runtime_error("not a rational function");
  }
}

// The equation's solutions are roots of this numerator where the denominator does not vanish. For
// "x/2 = 3" the left side is [0, 1/2] over [1] and the right side is [3] over [1]. The numerator
// is [-3, 1/2], with root 6.
RationalFunction Difference(const Equation& e) {
  const RationalFunction l = Exact(e.Left), r = Exact(e.Right);
  return Normal({Add(Mul(l.Num, r.Den), Scale(Mul(r.Num, l.Den), Rational(-1))), Mul(l.Den, r.Den)});
}

Poly Trimmed(Poly p) {
  while (!p.empty() && p.back() == Rational(0)) p.pop_back();
  return p;
}

// Horner's scheme from the highest power: [1, 2, 3] at x = 2 runs ((3)·2 + 2)·2 + 1 = 17.
Rational ValueAt(const Poly& p, const Rational& x) {
  Rational r(0);
  for (size_t k = p.size(); k-- > 0;) r = r * x + p[k];
  return r;
}

long double ValueAt(const Poly& p, long double x) {
  long double r = 0;
  for (size_t k = p.size(); k-- > 0;) r = r * x + p[k].ToDouble();
  return r;
}

// The degree comes from the trimmed size: 2 is linear, 3 is quadratic, and 5 with zero odd
// coefficients is solved as a quadratic in y = x². Any other size, a constant or zero included,
// throws.
std::vector<long double> RealRoots(const Poly& raw) {
  const Poly p = Trimmed(raw);
  const auto v = [&](size_t k) -> long double { return k < p.size() ? p[k].ToDouble() : 0.0L; };
  std::vector<long double> roots;
  const auto quadratic = [](long double a, long double b, long double c) {
    std::vector<long double> r;
    const long double disc = b * b - 4 * a * c;
    if (disc < 0) return r;
    const long double s = std::sqrt(disc);
    r.push_back((-b - s) / (2 * a));
    if (disc > 0) r.push_back((-b + s) / (2 * a));
    if (r.size() == 2 && r[0] > r[1]) std::swap(r[0], r[1]);
    return r;
  };
  if (p.size() == 2) return {-v(0) / v(1)};
  if (p.size() == 3) return quadratic(v(2), v(1), v(0));
  // For x⁴ − 5x² + 4, y is 1 and 4, giving −2, −1, 1, 2 after sorting. A negative y is skipped,
  // and y = 0 adds one root.
  if (p.size() == 5 && p[1] == Rational(0) && p[3] == Rational(0)) {
    for (long double y : quadratic(v(4), v(2), v(0))) {
      if (y < 0) continue;
      if (y == 0) roots.push_back(0);
      else roots.push_back(-std::sqrt(y)), roots.push_back(std::sqrt(y));
    }
    std::sort(roots.begin(), roots.end());
    return roots;
  }
  throw std::runtime_error("polynomial of an unexpected degree");
}

// Exact only: the discriminant's numerator and denominator must both be perfect squares, or it
// throws. For x² − 5x + 6 the discriminant is 1 and the roots are 2 and 3. A double root is
// returned once, and a negative discriminant gives none.
std::vector<Rational> RationalRoots(const Poly& raw) {
  const Poly p = Trimmed(raw);
  if (p.size() == 2) return {-p[0] / p[1]};
  if (p.size() != 3) throw std::runtime_error("polynomial of an unexpected degree");
  const Rational disc = p[1] * p[1] - Rational(4) * p[2] * p[0];
  if (disc < Rational(0)) return {};
  if (!IsPerfectSquare(disc.Num()) || !IsPerfectSquare(disc.Den())) throw std::runtime_error("irrational roots");
  const Rational s(IntegerSqrt(disc.Num()), IntegerSqrt(disc.Den()));
  Rational a = (-p[1] - s) / (Rational(2) * p[2]), b = (-p[1] + s) / (Rational(2) * p[2]);
  if (b < a) std::swap(a, b);
  if (a == b) return {a};
  return {a, b};
}

Expr FindFirst(const Expr& e, Node::Kind kind) {
  if (e->Op == kind) return e;
  for (const Expr& a : e->Args)
    if (Expr f = FindFirst(a, kind)) return f;
  return nullptr;
}

// A matched node is replaced together with its subtree. Every other node is copied, so the input
// tree is left as it was.
Expr ReplaceKind(const Expr& e, Node::Kind kind, char name) {
  if (e->Op == kind) {
    auto v = std::make_shared<Node>();
    v->Op = Node::Variable;
    v->Name = name;
    return v;
  }
  auto copy = std::make_shared<Node>(*e);
  for (Expr& a : copy->Args) a = ReplaceKind(a, kind, name);
  return copy;
}

std::vector<Answer> Answers(const std::string& markup) {
  // A second answer may follow after spaces alone ("x_1 = 2    x_2 = 5").
  const std::string s = std::regex_replace(Plain(markup), std::regex(R"(\s+([a-z]_\d\s*=))"), ";$1");
  std::vector<std::string> pieces;
  std::string current;
  int depth = 0;
  for (char c : s) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && (c == ';' || c == ',')) {
      pieces.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  pieces.push_back(current);
  // One answer: a letter with an optional "_digit", "=", an optional ±, the exact text up to any
  // "~", then optionally an approximation ending in "...". "x = 2sqrt(3) ~ 3.46..." gives Exact
  // "2sqrt(3)" and Approximate "3.46". A ± before the approximation is matched but not kept.
  static const std::regex kPiece(R"(^\s*[a-z](?:_\d)?\s*=\s*(\xC2\xB1)?\s*([^~]*?)\s*(?:~\s*(\xC2\xB1)?\s*([^.]*(?:\.\d+)?)\.\.\.)?\s*$)");
  std::vector<Answer> out;
  for (const std::string& piece : pieces) {
    if (txt::Trim(piece).empty()) continue;
    std::smatch m;
    if (!std::regex_match(piece, m, kPiece)) throw std::runtime_error("cannot read the answer: " + piece);
    out.push_back({m[1].matched, m[2].str(), m[4].str()});
  }
  return out;
}

// Variant k uses seed seedBase + k and 26 items. The statement's entries are paired with the
// solution's by position, so a count mismatch throws rather than misaligning the pairs.
std::vector<ListedItem> ListedItems(int type, int problems, std::uint64_t seedBase) {
  std::vector<ListedItem> out;
  for (int k = 0; k < problems; ++k) {
    const auto p = gen_test::Generate("ANEU_MATE_ECU", type, k, 26, seedBase + static_cast<std::uint64_t>(k));
    const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
    if (given.size() != answers.size()) throw std::runtime_error("a list with unanswered items: " + p.Statement);
    for (size_t i = 0; i < given.size(); ++i)
      out.push_back({given[i].Text, answers[i].Text,
                     "type " + std::to_string(type) + " variant " + std::to_string(k) + ": " + given[i].Text +
                         "  ->  " + answers[i].Text,
                     static_cast<int>(i) + 1, k});
  }
  return out;
}

}  // namespace ecu_test
