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
  s = txt::ReplaceAll(s, "_ ", "");
  s = txt::ReplaceAll(s, "& ", " ");
  s = txt::ReplaceAll(s, "#NES(()", "(");
  s = txt::ReplaceAll(s, "#NES)", ")");
  s = txt::ReplaceAll(s, "#COC(", "((");
  s = txt::ReplaceAll(s, "#N)(", ")/(");
  s = txt::ReplaceAll(s, "#COC)", "))");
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
  Rational Unary() { return Eat('-') ? -Unary() : Power(); }
  Rational Power() {
    Rational base = Primary();
    if (!Eat('^')) return base;
    const Rational e = Eat('(') ? ExprClosed() : Number();
    if (!e.IsInteger()) Fail();
    Rational r(1);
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
    return Number();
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
    return Rational(whole, scale);
  }
};

}  // namespace

Rational Evaluate(const std::string& plain) { return Parser(plain).Parse(); }

namespace {

// + - * / ^, brackets, implicit products ("4i", "2sqrt(3)", "3(1+i)"),
// sqrt(), the constant pi, the unit i, variables and "@(angle)" (times
// e^(i angle)), on complex doubles.
class ComplexParser : private TextScanner {
 public:
  ComplexParser(std::string text, const std::map<char, Complex>& vars) : TextScanner(std::move(text)), vars_(vars) {}
  Complex Parse() {
    Complex v = Expr();
    ExpectEnd();
    return v;
  }

 private:
  bool StartsPrimary() {
    Skip();
    if (i_ >= t_.size()) return false;
    const char c = t_[i_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '(' || std::isalpha(static_cast<unsigned char>(c));
  }
  Complex Expr() {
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
      if (Eat('*')) v *= Power();
      else if (Eat('/')) v /= Power();
      else if (StartsPrimary()) v *= Power();
      else return v;
    }
  }
  Complex Power() {
    Complex base = Primary();
    for (;;) {
      if (Eat('@')) {
        if (!Eat('(')) Fail();
        const Complex angle = Closed();
        base *= std::polar(1.0, angle.real());
      } else if (Eat('^')) {
        const Complex e = Eat('(') ? Closed() : (Eat('-') ? -Primary() : Primary());
        const double k = e.real();
        if (k != std::round(k) || e.imag() != 0) return std::pow(base, e);
        Complex r = 1;
        for (int j = 0; j < std::abs(static_cast<int>(k)); ++j) r *= base;
        base = k < 0 ? Complex(1) / r : r;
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
      return std::sqrt(Closed());
    }
    if (t_.compare(i_, 2, "pi") == 0) {
      i_ += 2;
      return std::acos(-1.0);
    }
    if (i_ < t_.size() && t_[i_] == 'i') {
      ++i_;
      return {0, 1};
    }
    if (i_ < t_.size() && vars_.count(t_[i_])) return vars_.at(t_[i_++]);
    const size_t start = i_;
    while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) ++i_;
    if (i_ == start) Fail();
    return std::stod(t_.substr(start, i_ - start));
  }

  const std::map<char, Complex>& vars_;
};

}  // namespace

Complex ComplexValueOf(const std::string& markup, const std::map<char, Complex>& variables) {
  std::string s = markup;
  s = txt::ReplaceAll(s, "&E+", "*10^");
  s = txt::ReplaceAll(s, "&E", "*10^");
  s = txt::ReplaceAll(s, "#SPB(L #T)(", "@(");
  s = txt::ReplaceAll(s, "°#SPB)", "*pi/180)");
  s = txt::ReplaceAll(s, " rad#SPB)", ")");
  s = txt::ReplaceAll(s, "&+B &· &-B", "*");
  s = txt::ReplaceAll(s, "&+B &: &-B", "/");
  s = txt::ReplaceAll(s, "&+I& i&-I", "i");
  s = txt::ReplaceAll(s, "&+Ii&-I", "i");
  for (const char* code : {"&+I", "&-I", "&+B", "&-B"}) s = txt::ReplaceAll(s, code, "");
  s = txt::ReplaceAll(s, "&pi", "pi");
  s = txt::ReplaceAll(s, "&·", "*");
  s = txt::ReplaceAll(s, " · ", "*");
  s = txt::ReplaceAll(s, "&.", ".");
  s = txt::ReplaceAll(s, "_ ", "");
  s = txt::ReplaceAll(s, "& ", " ");
  s = txt::ReplaceAll(s, "#NES(()", "(");
  s = txt::ReplaceAll(s, "#NES)", ")");
  s = txt::ReplaceAll(s, "#SQR(", "sqrt(");
  s = txt::ReplaceAll(s, "#SQR)", ")");
  s = txt::ReplaceAll(s, "#COC(", "((");
  s = txt::ReplaceAll(s, "#N)(", ")/(");
  s = txt::ReplaceAll(s, "#COC)", "))");
  return ComplexParser(s, variables).Parse();
}

double RealValueOf(const std::string& text, const std::map<char, Complex>& variables) {
  std::string markup = std::regex_replace(text, std::regex(R"(\^(\d)\^(\d))"), "^($1$2)");
  markup = txt::ReplaceAll(markup, "#NES)·#NES(()", ")*(");
  markup = txt::ReplaceAll(markup, "&+B&:&-B", "/");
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
  markup = txt::ReplaceAll(markup, "{|", "{2|");
  static const std::regex kRoot(R"(\{(\d+)\|([^{}]*)\})");
  for (std::string before; before != markup;) {
    before = markup;
    markup = std::regex_replace(markup, kRoot, "(($2)^(1/$1))");
  }
  return ComplexValueOf(markup, variables).real();
}

double SexagesimalSeconds(const std::string& markup) {
  std::string s = txt::ReplaceAll(markup, "& ", " ");
  s = txt::ReplaceAll(s, " min", "'");
  s = txt::ReplaceAll(s, " h", "°");
  s = txt::ReplaceAll(s, " s", "\"");
  static const std::regex kPart(R"((\d+)\s*(°|'|"))");
  double seconds = 0;
  bool any = false;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kPart); it != std::sregex_iterator(); ++it) {
    const double v = std::stod((*it)[1].str());
    const std::string unit = (*it)[2].str();
    seconds += v * (unit == "°" ? 3600 : unit == "'" ? 60 : 1);
    any = true;
  }
  if (!any) throw std::runtime_error("no amount in " + markup);
  return txt::StartsWith(txt::Trim(s), "-") ? -seconds : seconds;
}

double NumberValue(const std::string& markup) {
  // The unit starts at the first blank that is not a digit-group gap ("_ "),
  // fixed ("& ") or plain, or at a degree sign.
  std::string number = txt::Trim(markup);
  for (size_t i = 0; i < number.size(); ++i) {
    if (number.compare(i, 2, "& ") == 0 || number.compare(i, 2, "°") == 0 ||
        (number[i] == ' ' && (i == 0 || number[i - 1] != '_'))) {
      number.erase(i);
      break;
    }
  }
  return ComplexValueOf(number).real();
}

}  // namespace gen_test
