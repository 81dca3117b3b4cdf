/*
 * Turns generated markup into plain expression text by ordered string replacements, then evaluates
 * that text with recursive-descent parsers that share TextScanner's reading position and blank
 * skipping. PlainArithmetic feeds the exact Rational Parser through Evaluate. PlainFunctionText
 * feeds ComplexParser, which computes on complex doubles and in real-only mode flags any step
 * outside the real functions' domains. PowerRootValueOf and NumberValue first rewrite power, root
 * or unit markup into forms PlainFunctionText already reads. Each parser fails with
 * std::runtime_error on any text left unread.
 */
#include "tests/generators/common/markup_evaluator.h"

#include <cctype>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "core/text/text_util.h"

namespace gen_test {

std::string PlainArithmetic(const std::string& markup) {
  std::string s = markup;
  for (const char* code : {"&+I", "&-I", "&+B", "&-B"}) s = txt::ReplaceAll(s, code, "");
  s = txt::ReplaceAll(s, "&·", "*");
  s = txt::ReplaceAll(s, "&:", "/");
  s = txt::ReplaceAll(s, "&.", ".");
  // A digit-group gap goes, so "12_ 345" reads as 12345; a fixed space becomes a plain blank the
  // scanner skips.
  s = txt::ReplaceAll(s, "_ ", "");
  s = txt::ReplaceAll(s, "& ", " ");
  s = txt::ReplaceAll(s, "#NES(()", "(");
  s = txt::ReplaceAll(s, "#NES)", ")");
  // A stacked fraction "#COC(n#N)(d#COC)" becomes "((n)/(d))", keeping both terms bracketed
  // against neighbouring operators.
  s = txt::ReplaceAll(s, "#COC(", "((");
  s = txt::ReplaceAll(s, "#N)(", ")/(");
  s = txt::ReplaceAll(s, "#COC)", "))");
  // A superscript negative exponent becomes "^(-m)" because Power reads a signed exponent only
  // inside brackets.
  s = std::regex_replace(s, std::regex(R"(#SPB\(L-(\d+)#T\)\( #SPB\))"), "^(-$1)");
  return s;
}

namespace {

// Reading a plain expression text: blanks skipped, one character at a time.
class TextScanner {
 protected:
  explicit TextScanner(std::string text) : t_(std::move(text)) {}
  [[noreturn]] void Fail() { throw std::runtime_error("cannot read: " + t_ + " at " + std::to_string(i_)); }
  void Skip() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  bool Eat(char c) {
    Skip();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void ExpectEnd() {
    Skip();
    if (i_ != t_.size()) Fail();
  }
  std::string t_;
  size_t i_ = 0;
};

class Parser : private TextScanner {
 public:
  explicit Parser(std::string text) : TextScanner(std::move(text)) {}

  Rational Parse() {
    Rational v = Expr();
    ExpectEnd();
    return v;
  }

 private:
  // Precedence runs Expr, Term, Unary, Power, Primary from loosest to tightest; + and - associate
  // to the left, so "5-2-1" is 2.
  Rational Expr() {
    Rational v = Term();
    for (;;) {
      if (Eat('+')) v += Term();
      else if (Eat('-')) v -= Term();
      else return v;
    }
  }
  Rational Term() {
    Rational v = Unary();
    for (;;) {
      if (Eat('*')) v *= Unary();
      else if (Eat('/')) v /= Unary();
      else return v;
    }
  }
  // Unary minus sits above Power, so "-2^2" is -(2^2) = -4; it may repeat, so "--3" is 3.
  Rational Unary() { return Eat('-') ? -Unary() : Power(); }
  Rational Power() {
    Rational base = Primary();
    if (!Eat('^')) return base;
    // The exponent is bracketed or an unsigned number, so "2^-1" fails while "2^(-1)" is 1/2; a
    // second "^" is not read here, so "2^3^2" makes Parse fail.
    const Rational e = Eat('(') ? ExprClosed() : Number();
    if (!e.IsInteger()) Fail();
    Rational r(1);
    // Multiplying by the base |e| times keeps the result exact; e = 0 gives 1, and a negative e
    // inverts the product, as in 2^(-3) = 1/8.
    for (std::int64_t k = 0; k < (e.Num() < 0 ? -e.Num() : e.Num()); ++k) r *= base;
    return e.Num() < 0 ? Rational(1) / r : r;
  }
  Rational ExprClosed() {
    Rational v = Expr();
    if (!Eat(')')) Fail();
    return v;
  }
  Rational Primary() {
    if (Eat('(')) return ExprClosed();
    Skip();
    if (t_.compare(i_, 5, "sqrt(") == 0) {
      i_ += 5;
      return ExactRoot(ExprClosed());
    }
    return Number();
  }
  // The root of a fraction whose terms are perfect squares; anything else fails.
  Rational ExactRoot(const Rational& v) {
    // sqrt(9/4) gives 3/2, while sqrt(2) or a negative radicand fails.
    if (v.Num() < 0 || !IsPerfectSquare(v.Num()) || !IsPerfectSquare(v.Den())) Fail();
    return Rational(IntegerSqrt(v.Num()), IntegerSqrt(v.Den()));
  }
  Rational Number() {
    Skip();
    std::int64_t whole = 0, scale = 1;
    bool digits = false, point = false;
    while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || (t_[i_] == '.' && !point))) {
      if (t_[i_] == '.') {
        point = true;
      } else {
        whole = whole * 10 + (t_[i_] - '0');
        if (point) scale *= 10;
        digits = true;
      }
      ++i_;
    }
    if (!digits) Fail();
    // Digits after the point scale the denominator, so "2.50" gives 250/100; a second point ends
    // the number, and a sign is never part of it.
    return Rational(whole, scale);
  }
};

}  // namespace

Rational Evaluate(const std::string& plain) { return Parser(plain).Parse(); }

namespace {

// + - * / ^, brackets, implicit products ("4i", "2sqrt(3)", "3(1+i)"),
// sqrt(), cbrt(), exp(), the functions sin, cos, tan, ln and log (natural)
// with their argument in brackets or, as written in maths, the product that
// follows ("cos 2x", "x sin x"), the constants pi and e, the unit i, variables
// and "@(angle)" (times e^(i angle)), on complex doubles.
class ComplexParser : private TextScanner {
 public:
  // With realOnly set, a step outside the real functions' domains (the root
  // or logarithm of a number out of range, a division by 0) marks the value
  // undefined, even when later steps would bring it back to a real number.
  ComplexParser(std::string text, const std::map<char, Complex>& vars, bool realOnly = false)
      : TextScanner(std::move(text)), vars_(vars), realOnly_(realOnly) {}
  Complex Parse() {
    Complex v = Expr();
    ExpectEnd();
    return v;
  }
  bool Undefined() const { return undefined_; }

 private:
  // The function name at the reading position, or "".
  std::string FunctionName() {
    Skip();
    for (const char* name : {"sin", "cos", "tan", "ln", "log"})
      if (t_.compare(i_, std::char_traits<char>::length(name), name) == 0) return name;
    return "";
  }
  // The argument of a function written without brackets: the product of
  // factors that follows it, up to a sign, a closing bracket or another function.
  Complex Argument() {
    // "sin x cos x" is sin(x)·cos(x) and "cos 2x" is cos(2x); an explicit "*" ends the argument,
    // so "sin x*2" is sin(x)·2.
    Complex v = Power();
    while (StartsPrimary() && FunctionName().empty()) v *= Power();
    return v;
  }
  Complex Apply(const std::string& name, Complex v) {
    if (name == "sin") return std::sin(v);
    if (name == "cos") return std::cos(v);
    if (name == "tan") return std::tan(v);
    // ln and log both reach here and both give the natural logarithm; the argument's real part is
    // checked to be positive.
    Check(v.real() > 0);
    return std::log(v);
  }
  // In the real domain: v is a real number (and meets the condition).
  void Check(bool condition, Complex v = 0) {
    // The flag only ever turns on, so one undefined step marks the whole parse undefined; outside
    // real-only mode nothing is checked.
    if (realOnly_ && (!condition || v.imag() != 0)) undefined_ = true;
  }
  Complex Divide(Complex a, Complex b) {
    Check(b != Complex(0));
    return a / b;
  }
  bool StartsPrimary() {
    Skip();
    if (i_ >= t_.size()) return false;
    const char c = t_[i_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '(' || std::isalpha(static_cast<unsigned char>(c));
  }
  Complex Expr() {
    // A leading minus applies to the first term only, so "-x^2" is -(x^2); a minus straight after
    // "*" or "/" is not read and fails.
    Complex v = Eat('-') ? -Term() : Term();
    for (;;) {
      if (Eat('+')) v += Term();
      else if (Eat('-')) v -= Term();
      else return v;
    }
  }
  Complex Term() {
    Complex v = Power();
    for (;;) {
      // Besides "*" and "/", any primary that follows directly multiplies in, so "2sqrt(3)" is
      // 2·sqrt(3) and "3(1+i)" is 3+3i.
      if (Eat('*')) v *= Power();
      else if (Eat('/')) v = Divide(v, Power());
      else if (StartsPrimary()) v *= Power();
      else return v;
    }
  }
  Complex Power() {
    Complex base = Primary();
    // Postfix "^" and "@" apply left to right, so "2^3^2" is (2^3)^2 = 64.
    for (;;) {
      if (Eat('@')) {
        if (!Eat('(')) Fail();
        const Complex angle = Closed();
        // Only the angle's real part is used: r@(a) is r·(cos a + i sin a).
        base *= std::polar(1.0, angle.real());
      } else if (Eat('^')) {
        // An exponent is bracketed, or a single primary that may be negated, so "10^-7" reads as
        // 10^(-7).
        const Complex e = Eat('(') ? Closed() : (Eat('-') ? -Primary() : Primary());
        const double k = e.real();
        const bool whole = k == std::round(k) && e.imag() == 0;
        // In real-only mode a non-integer exponent needs a real base above 0; the std::pow result
        // is returned at once.
        if (!whole) {
          Check(base.real() > 0, base);
          return std::pow(base, e);
        }
        // Whole exponents beyond 64 in size use std::pow instead of repeated multiplication, with
        // the real overload when the base is real.
        if (std::fabs(k) > 64) {
          if (base.imag() == 0) return std::pow(base.real(), k);
          return std::pow(base, e);
        }
        Complex r = 1;
        for (int j = 0; j < std::abs(static_cast<int>(k)); ++j) r *= base;
        // A negative whole exponent goes through Divide, so 0^(-1) is flagged undefined in
        // real-only mode.
        base = k < 0 ? Divide(1, r) : r;
      } else {
        return base;
      }
    }
  }
  Complex Closed() {
    Complex v = Expr();
    if (!Eat(')')) Fail();
    return v;
  }
  Complex Primary() {
    Skip();
    if (Eat('(')) return Closed();
    if (t_.compare(i_, 5, "sqrt(") == 0) {
      i_ += 5;
      const Complex v = Closed();
      Check(v.real() >= 0, v);
      return std::sqrt(v);
    }
    if (t_.compare(i_, 5, "cbrt(") == 0) {
      i_ += 5;
      const Complex v = Closed();
      // A real radicand uses std::cbrt, so cbrt(-8) is -2 rather than the principal complex root.
      return v.imag() == 0 ? Complex(std::cbrt(v.real())) : std::pow(v, 1.0 / 3);
    }
    if (t_.compare(i_, 4, "exp(") == 0) {
      i_ += 4;
      return std::exp(Closed());
    }
    if (const std::string name = FunctionName(); !name.empty()) {
      i_ += name.size();
      return Apply(name, Eat('(') ? Closed() : Argument());
    }
    // "exp(" was matched above, so a lone "e" is the constant unless a variable named e is given.
    if (i_ < t_.size() && t_[i_] == 'e' && !vars_.count('e')) {
      ++i_;
      return std::exp(1.0);
    }
    if (t_.compare(i_, 2, "pi") == 0) {
      i_ += 2;
      return std::acos(-1.0);
    }
    // The unit i is tested before the variables, so a variable named i is never read.
    if (i_ < t_.size() && t_[i_] == 'i') {
      ++i_;
      return {0, 1};
    }
    // Variables are single characters; vars_ refers to the caller's map, which must outlive the
    // parser.
    if (i_ < t_.size() && vars_.count(t_[i_])) return vars_.at(t_[i_++]);
    const size_t start = i_;
    while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) ++i_;
    if (i_ == start) Fail();
    return std::stod(t_.substr(start, i_ - start));
  }

  const std::map<char, Complex>& vars_;
  bool realOnly_ = false;
  bool undefined_ = false;
};

// The markup of an expression as the plain text the complex parser reads.
std::string PlainFunctionText(const std::string& markup) {
  std::string s = markup;
  // "&E+" is replaced first so that "1&E+5" reads as 1*10^5, since a leftover "+" cannot start a
  // primary; "1&.5&E-7" becomes "1.5*10^-7", which is 1.5e-7.
  s = txt::ReplaceAll(s, "&E+", "*10^");
  s = txt::ReplaceAll(s, "&E", "*10^");
  // A polar form "r#SPB(L #T)(a°#SPB)" becomes "r@(a*pi/180)", turning degrees into radians; an
  // angle in " rad" is kept as written.
  s = txt::ReplaceAll(s, "#SPB(L #T)(", "@(");
  s = txt::ReplaceAll(s, "°#SPB)", "*pi/180)");
  s = txt::ReplaceAll(s, " rad#SPB)", ")");
  s = txt::ReplaceAll(s, "&+B &· &-B", "*");
  s = txt::ReplaceAll(s, "&+B &: &-B", "/");
  s = txt::ReplaceAll(s, "&+I& i&-I", "i");
  s = txt::ReplaceAll(s, "&+Ii&-I", "i");
  for (const char* code : {"&+I", "&-I", "&+B", "&-B"}) s = txt::ReplaceAll(s, code, "");
  s = txt::ReplaceAll(s, "&pi", "pi");
  s = txt::ReplaceAll(s, "&sen", "sin");
  s = txt::ReplaceAll(s, "\xC2\xB7", "*");
  s = txt::ReplaceAll(s, "&·", "*");
  s = txt::ReplaceAll(s, " · ", "*");
  s = txt::ReplaceAll(s, "&.", ".");
  s = txt::ReplaceAll(s, "_ ", "");
  s = txt::ReplaceAll(s, "& ", " ");
  s = txt::ReplaceAll(s, "#NES(()", "(");
  s = txt::ReplaceAll(s, "#NES)", ")");
  s = txt::ReplaceAll(s, "#SQR(", "sqrt(");
  s = txt::ReplaceAll(s, "#SQR)", ")");
  // Only a root with index 3 becomes cbrt; roots with other indices stay as markup, and the parser
  // fails on them.
  s = txt::ReplaceAll(s, "#RAD(#RI(3#RI)", "cbrt(");
  s = txt::ReplaceAll(s, "#RAD)", ")");
  s = txt::ReplaceAll(s, "#EXP(", "exp(");
  s = txt::ReplaceAll(s, "#EXP)", ")");
  // "#POT(b#PB)(e#POT)" becomes "((b)^(e))".
  s = txt::ReplaceAll(s, "#POT(", "((");
  s = txt::ReplaceAll(s, "#PB)(", ")^(");
  s = txt::ReplaceAll(s, "#POT)", "))");
  // A "#" straight after a fraction's opening draws nothing.
  s = txt::ReplaceAll(s, "#COC(#", "#COC(");
  s = txt::ReplaceAll(s, "#COC(", "((");
  s = txt::ReplaceAll(s, "#N)(", ")/(");
  s = txt::ReplaceAll(s, "#COC)", "))");
  return s;
}

}  // namespace

Complex ComplexValueOf(const std::string& markup, const std::map<char, Complex>& variables) {
  return ComplexParser(PlainFunctionText(markup), variables).Parse();
}

std::optional<double> RealValueOf(const std::string& markup, const std::map<char, Complex>& variables) {
  // Real-only mode lets the parser flag intermediate steps: "ln(x)" with x = -1 gives nothing,
  // although std::log would give iπ.
  ComplexParser parser(PlainFunctionText(markup), variables, true);
  const Complex v = parser.Parse();
  // Nothing is also returned when the result has any imaginary part or is not finite.
  if (parser.Undefined() || v.imag() != 0 || !std::isfinite(v.real())) return std::nullopt;
  return v.real();
}

double PowerRootValueOf(const std::string& text, const std::map<char, Complex>& variables) {
  // Two adjacent one-digit superscripts join, so "x^1^2" becomes "x^(12)".
  std::string markup = std::regex_replace(text, std::regex(R"(\^(\d)\^(\d))"), "^($1$2)");
  markup = txt::ReplaceAll(markup, "#NES)·#NES(()", ")*(");
  markup = txt::ReplaceAll(markup, "&+B&:&-B", "/");
  // An empty exponent gets 1 before the power codes are rewritten, so "#POT(b#PB)(#POT)" becomes
  // "(b)^(1)".
  markup = txt::ReplaceAll(markup, "#PB)(#POT)", "#PB)(1#POT)");
  markup = txt::ReplaceAll(markup, "#POT(", "(");
  markup = txt::ReplaceAll(markup, "#PB)(", ")^(");
  markup = txt::ReplaceAll(markup, "#POT)", ")");
  markup = txt::ReplaceAll(markup, "#NES([]", "(");
  markup = txt::ReplaceAll(markup, "#COC(", "((");
  markup = txt::ReplaceAll(markup, "#N)(", ")/(");
  markup = txt::ReplaceAll(markup, "#COC)", "))");
  // Roots "{q|x}" become "((x)^(1/q))" (q = 2 when not written), innermost first.
  markup = std::regex_replace(markup, std::regex(R"(#RAD\(#RI\((\d*)#RI\))"), "{$1|");
  markup = txt::ReplaceAll(markup, "#RAD)", "}");
  // A root without an index gets 2: "#RAD(#RI(#RI)x#RAD)" becomes "{|x}", then "{2|x}".
  markup = txt::ReplaceAll(markup, "{|", "{2|");
  static const std::regex kRoot(R"(\{(\d+)\|([^{}]*)\})");
  // Each pass rewrites only roots whose body holds no braces, so nested roots resolve from the
  // inside out until a pass changes nothing: "{3|{2|8}}" becomes "{3|((8)^(1/2))}", then
  // "((((8)^(1/2)))^(1/3))".
  for (std::string before; before != markup;) {
    before = markup;
    markup = std::regex_replace(markup, kRoot, "(($2)^(1/$1))");
  }
  // The rewritten markup still goes through PlainFunctionText inside ComplexValueOf.
  return ComplexValueOf(markup, variables).real();
}

double SexagesimalSeconds(const std::string& markup) {
  // Fixed spaces become blanks first, so the unit replacements, which expect " min", " h" and "
  // s", can match them.
  std::string s = txt::ReplaceAll(markup, "& ", " ");
  s = txt::ReplaceAll(s, " min", "'");
  s = txt::ReplaceAll(s, " h", "°");
  s = txt::ReplaceAll(s, " s", "\"");
  s = txt::ReplaceAll(s, "&.", ".");
  static const std::regex kPart(R"((\d+(?:\.\d+)?)\s*(°|'|"))");
  double seconds = 0;
  bool any = false;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kPart); it != std::sregex_iterator(); ++it) {
    const double v = std::stod((*it)[1].str());
    const std::string unit = (*it)[2].str();
    // Each number with its sign adds its seconds: 2° 30' 15" is 7200 + 1800 + 15 = 9015.
    seconds += v * (unit == "°" ? 3600 : unit == "'" ? 60 : 1);
    any = true;
  }
  if (!any) throw std::runtime_error("no amount in " + markup);
  // The pattern reads no sign, so a leading minus on the whole text negates the total: "-1 h 30
  // min" is -5400.
  return txt::StartsWith(txt::Trim(s), "-") ? -seconds : seconds;
}

double NumberValue(const std::string& markup) {
  // The unit starts at the first blank that is not a digit-group gap ("_ "),
  // fixed ("& ") or plain, or at a degree sign.
  std::string number = txt::Trim(markup);
  // A blank right after "_" is a digit-group gap and stays; "12_ 345& m" is cut at "& " to "12_
  // 345", which reads as 12345.
  for (size_t i = 0; i < number.size(); ++i) {
    if (number.compare(i, 2, "& ") == 0 || number.compare(i, 2, "°") == 0 ||
        (number[i] == ' ' && (i == 0 || number[i - 1] != '_'))) {
      number.erase(i);
      break;
    }
  }
  // The kept text may still hold markup such as "&." or "&E", which ComplexValueOf reads; a
  // leading minus is taken by the parser's first term.
  return ComplexValueOf(number).real();
}

}  // namespace gen_test
