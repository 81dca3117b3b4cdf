/*
 * Reads a formula in generated page markup as a function of x. Plain rewrites the markup codes
 * into a small text of brackets, operators and function names; Parser reads that by recursive
 * descent into a tree of shared Nodes; Formula keeps the root and evaluates it per x. Evaluation
 * is in long double, and any undefined or non-finite value comes out as NaN rather than an
 * exception. Only text that cannot be read throws, when the Formula is built.
 */
#include "tests/generators/common/formula_reader.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/text/text_util.h"

namespace gen_test {

// A tree node whose kind chooses how `a`, `b`, `value` and `name` are read; Function and Negate
// use only `a`, Number only `value`.
struct Formula::Node {
  enum class Kind { Number, Variable, Negate, Add, Subtract, Multiply, Divide, Power, Function, Root } kind;
  long double value = 0;
  std::string name;  // of a function
  std::shared_ptr<const Node> a, b;

  // Values outside a function's real domain give NaN instead of raising or going complex.
  long double Eval(long double x) const {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    switch (kind) {
      case Kind::Number: return value;
      case Kind::Variable: return x;
      case Kind::Negate: return -a->Eval(x);
      case Kind::Add: return a->Eval(x) + b->Eval(x);
      case Kind::Subtract: return a->Eval(x) - b->Eval(x);
      case Kind::Multiply: return a->Eval(x) * b->Eval(x);
      case Kind::Divide: {
        const long double d = b->Eval(x);
        // Division by zero gives NaN, not an infinity.
        return d == 0 ? nan : a->Eval(x) / d;
      }
      case Kind::Power: {
        const long double base = a->Eval(x), e = b->Eval(x);
        // A negative base only takes an integer power: (-8)^2 = 64, (-8)^0.5 is NaN.
        if (base < 0 && e != std::floor(e)) return nan;
        return std::pow(base, e);
      }
      case Kind::Root: {  // a: the index, b: the radicand
        const long double n = a->Eval(x), r = b->Eval(x);
        if (r >= 0) return std::pow(r, 1 / n);
        // Only an odd integer index takes a real root of a negative radicand: index 3 of -8 gives
        // -2, index 2 gives NaN.
        const bool odd = std::fmod(std::fabs(n), 2.0L) == 1;
        return odd ? -std::pow(-r, 1 / n) : nan;
      }
      case Kind::Function: {
        const long double v = a->Eval(x);
        if (name == "sin") return std::sin(v);
        if (name == "cos") return std::cos(v);
        if (name == "tan") return std::tan(v);
        if (name == "cot") return 1 / std::tan(v);
        if (name == "ln") return v > 0 ? std::log(v) : nan;
        if (name == "exp") return std::exp(v);
        if (name == "sqrt") return v >= 0 ? std::sqrt(v) : nan;
        if (name == "abs") return std::fabs(v);
        if (name == "arcsin") return std::fabs(v) <= 1 ? std::asin(v) : nan;
        if (name == "arccos") return std::fabs(v) <= 1 ? std::acos(v) : nan;
        if (name == "arctan") return std::atan(v);
        return nan;
      }
    }
    return nan;
  }
};

namespace {

using Node = Formula::Node;
using NodePtr = std::shared_ptr<const Node>;

NodePtr Make(Node::Kind kind, NodePtr a = nullptr, NodePtr b = nullptr) {
  auto n = std::make_shared<Node>();
  n->kind = kind;
  n->a = std::move(a);
  n->b = std::move(b);
  return n;
}

NodePtr Number(long double v) {
  auto n = std::make_shared<Node>();
  n->kind = Node::Kind::Number;
  n->value = v;
  return n;
}

NodePtr Apply(const std::string& name, NodePtr argument) {
  auto n = std::make_shared<Node>();
  n->kind = Node::Kind::Function;
  n->name = name;
  n->a = std::move(argument);
  return n;
}

// The markup turned into a plain text of the reader's own: "(" and ")" for
// every grouping, "/" for a fraction, "^" before a superscript character or a
// bracketed exponent, "root(" index "," radicand ")", "abs(", "exp(", "sqrt(".
std::string Plain(const std::string& markup) {
  std::string s = markup;
  for (const char* code : {"&+I", "&-I", "&+B", "&-B"}) s = txt::ReplaceAll(s, code, "");
  s = txt::ReplaceAll(s, "&sen", "sin");
  s = txt::ReplaceAll(s, "&.", ".");
  s = txt::ReplaceAll(s, "& ", " ");
  s = txt::ReplaceAll(s, "_ ", " ");
  s = txt::ReplaceAll(s, "–", "-");  // an en dash written as a minus sign
  s = txt::ReplaceAll(s, "·", "*");
  s = txt::ReplaceAll(s, "#INT(", "(");
  s = txt::ReplaceAll(s, "#INT)", ")");
  // The differential becomes a factor of 1, so the integrand's value is unchanged.
  s = txt::ReplaceAll(s, "dx", "1");
  // A fraction #COC(a#N)(b#COC) becomes ((a)/(b)), so each part is grouped before the division.
  s = txt::ReplaceAll(s, "#COC(", "((");
  s = txt::ReplaceAll(s, "#N)(", ")/(");
  s = txt::ReplaceAll(s, "#COC)", "))");
  s = txt::ReplaceAll(s, "#SQR(", "sqrt(");
  s = txt::ReplaceAll(s, "#SQR)", ")");
  // A root becomes root(index,radicand); an empty index is read as 2 by the parser.
  s = txt::ReplaceAll(s, "#RAD(#RI(", "root(");
  s = txt::ReplaceAll(s, "#RI)", ",");
  s = txt::ReplaceAll(s, "#RAD)", ")");
  s = txt::ReplaceAll(s, "#EXP(", "exp(");
  s = txt::ReplaceAll(s, "#EXP)", ")");
  // A power becomes ((base)^(exponent)).
  s = txt::ReplaceAll(s, "#POT(", "((");
  s = txt::ReplaceAll(s, "#PB)(", ")^(");
  s = txt::ReplaceAll(s, "#POT)", "))");
  s = txt::ReplaceAll(s, "#NES(||", "abs(");
  s = txt::ReplaceAll(s, "#NES(()", "(");
  s = txt::ReplaceAll(s, "#NES)", ")");
  // Runs last, after each code that begins with "#" has been turned into text.
  s = txt::ReplaceAll(s, "#", "");  // a lone "#" draws nothing
  return s;
}

const char* const kFunctions[] = {"arcsin", "arccos", "arctan", "sqrt", "root", "sin",
                                  "cos",    "tan",    "cot",    "exp",    "abs",  "ln"};

// Precedence from loosest: Sum, Product (explicit and implied multiplication), Powered, Primary;
// `i_` is the read position, shared by all of them.
class Parser {
 public:
  explicit Parser(std::string text) : t_(std::move(text)) {}

  // The whole text must be read, else Fail throws.
  NodePtr Parse() {
    NodePtr n = Sum();
    Skip();
    if (i_ != t_.size()) Fail();
    return n;
  }

 private:
  [[noreturn]] void Fail() const { throw std::runtime_error("cannot read: " + t_ + " at " + std::to_string(i_)); }
  void Skip() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  bool Peek(char c) {
    Skip();
    return i_ < t_.size() && t_[i_] == c;
  }
  bool Eat(char c) {
    if (!Peek(c)) return false;
    ++i_;
    return true;
  }
  // The function name at the reading place, or "".
  std::string FunctionAhead() {
    Skip();
    for (const char* f : kFunctions)
      if (t_.compare(i_, std::char_traits<char>::length(f), f) == 0) return f;
    return "";
  }
  // Whether a factor starts here (a closing bar of an open absolute value does not).
  bool FactorAhead() {
    Skip();
    if (i_ >= t_.size()) return false;
    const char c = t_[i_];
    if (c == '|') return bars_ == 0;
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '(' || c == 'x' || !FunctionAhead().empty();
  }

  NodePtr Sum() {
    // A leading minus covers only the first product: "-x^2" is -(x^2).
    NodePtr n = Eat('-') ? Make(Node::Kind::Negate, Product()) : Product();
    for (;;) {
      if (Eat('+'))
        n = Make(Node::Kind::Add, n, Product());
      else if (Eat('-'))
        n = Make(Node::Kind::Subtract, n, Product());
      else
        return n;
    }
  }
  // Implied multiplication binds like * and / and from the left, so "1/2x" is (1/2)·x.
  NodePtr Product() {
    NodePtr n = Powered();
    for (;;) {
      if (Eat('*'))
        n = Make(Node::Kind::Multiply, n, Powered());
      else if (Eat('/'))
        n = Make(Node::Kind::Divide, n, Powered());
      else if (FactorAhead())
        n = Make(Node::Kind::Multiply, n, Powered());
      else
        return n;
    }
  }
  // A superscript: a bracketed exponent, or characters each after its own "^".
  NodePtr Exponent() {
    if (Eat('(')) return Closed();
    std::string digits;
    do {
      if (i_ >= t_.size() || !std::isdigit(static_cast<unsigned char>(t_[i_]))) Fail();
      digits += t_[i_++];
    } while (i_ + 1 < t_.size() && t_[i_] == '^' && std::isdigit(static_cast<unsigned char>(t_[i_ + 1])) && ++i_);
    return Number(std::stold(digits));
  }
  NodePtr Powered() {
    NodePtr base = Primary();
    // Peek skips spaces; repeated powers group from the left, (a^b)^c.
    while (Peek('^')) {  // "(x + 1)_ ^2": a narrow space may stand before the power
      ++i_;
      base = Make(Node::Kind::Power, base, Exponent());
    }
    return base;
  }
  NodePtr Closed() {
    NodePtr n = Sum();
    if (!Eat(')')) Fail();
    return n;
  }
  // The argument of a function written without brackets: a function applied
  // in turn, or the factors up to the next sign or function name.
  NodePtr BareArgument() {
    if (!FunctionAhead().empty()) return Primary();
    NodePtr n = Powered();
    while (FactorAhead() && FunctionAhead().empty()) n = Make(Node::Kind::Multiply, n, Powered());
    return n;
  }
  NodePtr Primary() {
    Skip();
    if (Eat('(')) return Closed();
    if (Eat('|')) {
      ++bars_;
      NodePtr inner = Sum();
      --bars_;
      if (!Eat('|')) Fail();
      return Apply("abs", inner);
    }
    const std::string f = FunctionAhead();
    if (!f.empty()) {
      i_ += f.size();
      if (f == "root") {
        if (!Eat('(')) Fail();
        // An index is read unless a comma follows at once.
        NodePtr index = Peek(',') ? Number(2) : Sum();  // an empty index is a square root
        if (!Eat(',')) Fail();
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Root;
        n->a = index;
        n->b = Closed();
        return n;
      }
      if (f == "sqrt" || f == "exp" || f == "abs") {
        if (!Eat('(')) Fail();
        return Apply(f, Closed());
      }
      // sin^2 x: the power of the function's value.
      NodePtr power;
      // The "^" must follow the name directly, before any argument.
      if (i_ < t_.size() && t_[i_] == '^') {
        ++i_;
        power = Exponent();
      }
      NodePtr value = Apply(f, BareArgument());
      // sin^2 x is (sin x)^2, not sin(x^2).
      return power ? Make(Node::Kind::Power, value, power) : value;
    }
    if (i_ < t_.size() && t_[i_] == 'x') {
      ++i_;
      return Make(Node::Kind::Variable);
    }
    const size_t start = i_;
    while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) ++i_;
    if (i_ == start) Fail();
    return Number(std::stold(t_.substr(start, i_ - start)));
  }

  std::string t_;
  size_t i_ = 0;
  int bars_ = 0;  // absolute values opened by a bar and not yet closed
};

}  // namespace

// The markup is rewritten and parsed once here; unreadable text throws std::runtime_error.
Formula::Formula(const std::string& markup) : root_(Parser(Plain(markup)).Parse()) {}

double Formula::operator()(double x) const {
  const double v = static_cast<double>(root_->Eval(x));
  // Infinities become NaN too, so a caller tests one case only, as TanhSinhIntegral does with
  // isfinite.
  return std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace gen_test
