/*
 * Turns the generators' markup into plain text and works it out as a number for the maths tests.
 * Plain rewrites markup codes into symbols, Sides splits an equation at its single "=", and
 * Evaluate runs a recursive-descent Reader over the plain text with a map from angle names to
 * values in radians. The Reader goes Sum, Product, Unary, Atom, with function calls reading an
 * Argument. A degree sign after a number or bracket converts to radians, adjacent atoms multiply,
 * and any unreadable text throws runtime_error with the position.
 */
#include "tests/generators/tri_test_support.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace tri_test {

namespace {

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // The next search starts after the inserted text, so a replacement that contains what it
  // replaces, such as "(" to "((", is not rewritten again.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

const long double kPi = 3.14159265358979323846264338327950288L;

// A recursive-descent reader over the plain text.
class Reader {
 public:
  // The Reader keeps references to the text and the angle map, so both must outlive it; Evaluate
  // builds it as a temporary.
  Reader(const std::string& text, const Angles& angles) : t_(text), angles_(angles) {}

  // The whole text must be consumed, so a stray ")" fails instead of being ignored.
  long double All() {
    const long double v = Sum();
    Blanks();
    if (i_ != t_.size()) Fail("text left over");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at " + std::to_string(i_) + " in: " + t_);
  }
  void Blanks() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  bool At(const std::string& s) {
    Blanks();
    return t_.compare(i_, s.size(), s) == 0;
  }
  bool Take(const std::string& s) {
    if (!At(s)) return false;
    i_ += s.size();
    return true;
  }
  static const std::vector<std::string>& Functions() {
    // "cosec" comes before "cos" so the first match takes the longer name rather than reading
    // "cos" and leaving "ec".
    static const std::vector<std::string> f = {"cosec", "cos", "cot", "sin", "sec", "tan"};
    return f;
  }
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> n = {"θ", "α", "β", "x", "t", "a", "b"};
    return n;
  }
  bool AtNumber() {
    Blanks();
    return i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.');
  }
  bool AtName() {
    for (const auto& n : Names())
      if (At(n)) {
        // A letter name stands alone ("t" but not the start of "tan").
        const size_t end = i_ + n.size();
        // A one-letter name followed by a letter is refused, so the "t" of "tan" is read as a
        // function rather than as the angle t.
        if (n.size() == 1 && end < t_.size() && std::isalpha(static_cast<unsigned char>(t_[end]))) return false;
        return true;
      }
    return false;
  }
  bool AtFunction() {
    for (const auto& f : Functions())
      if (At(f)) return true;
    return false;
  }
  // Product uses this to multiply side-by-side terms such as "2cos x" or "2√(3)". A minus sign is
  // not an atom, so "a - b" still subtracts.
  bool AtAtom() { return AtNumber() || AtName() || AtFunction() || At("π") || At("√") || At("(") || At("rad"); }

  long double Number() {
    Blanks();
    const size_t start = i_;
    while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) ++i_;
    return std::stold(t_.substr(start, i_ - start));
  }
  long double Name() {
    for (const auto& n : Names())
      if (Take(n)) {
        const auto found = angles_.find(n);
        if (found == angles_.end()) Fail("no value for " + n);
        return found->second;
      }
    Fail("no angle name");
  }
  long double Degrees(long double v) { return Take("°") ? v * kPi / 180 : v; }

  long double Sum() {
    long double v = 0;
    // A leading minus negates only the first product: "-2x + 1" reads as −(2x) + 1.
    if (Take("-")) v = -Product();
    else {
      Take("+");
      v = Product();
    }
    for (;;) {
      if (Take("+")) v += Product();
      else if (Take("-")) v -= Product();
      else return v;
    }
  }
  long double Product() {
    long double v = Unary();
    for (;;) {
      if (Take("*")) v *= Unary();
      else if (Take("/")) v /= Unary();
      else if (AtAtom()) v *= Unary();
      else return v;
    }
  }
  long double Unary() {
    if (Take("-")) return -Unary();
    long double v = Atom();
    // The exponent is a bare number and binds tighter than the minus, so "-2^2" gives −4.
    if (Take("^")) v = std::pow(v, Number());
    return v;
  }
  // A function's argument: a bracket, or a number and an angle name ("2x", "45°").
  long double Argument() {
    // A bracketed argument such as "(45° + x)" is read whole by Atom.
    if (At("(")) return Atom();
    long double v = 1;
    bool any = false;
    // "2x" gives 2·x, "2π" gives 2π, and "45°" converts to radians through Degrees.
    if (AtNumber()) v = Number(), any = true;
    if (AtName()) v *= Name(), any = true;
    else if (Take("π")) v *= kPi, any = true;
    if (!any) Fail("no argument");
    return Degrees(v);
  }
  long double Atom() {
    if (AtNumber()) return Degrees(Number());
    if (AtName()) return Name();
    if (Take("π")) return kPi;
    // "rad" is worth 1, so "π/2 rad" reads as (π/2)·1 by side-by-side multiplication.
    if (Take("rad")) return 1;
    if (Take("√")) {
      if (!At("(")) Fail("root without bracket");
      return std::sqrt(Atom());
    }
    if (Take("(")) {
      const long double v = Sum();
      if (!Take(")")) Fail("bracket not closed");
      // A degree sign after the closing bracket converts the whole bracket.
      return Degrees(v);
    }
    for (const auto& f : Functions()) {
      if (!Take(f)) continue;
      long double power = 1;
      // A power written right after the name applies to the ratio's value, so "cos^2 2x" is (cos
      // 2x)².
      if (Take("^")) power = Number();
      const long double x = Argument();
      long double v = 0;
      if (f == "sin") v = std::sin(x);
      else if (f == "cos") v = std::cos(x);
      else if (f == "tan") v = std::tan(x);
      else if (f == "sec") v = 1 / std::cos(x);
      else if (f == "cosec") v = 1 / std::sin(x);
      else v = 1 / std::tan(x);
      return std::pow(v, power);
    }
    Fail("cannot read");
  }

  const std::string& t_;
  const Angles& angles_;
  size_t i_ = 0;
};

}  // namespace

std::string Plain(const std::string& markup) {
  // The codes are applied in table order. The italic and bold switches vanish, "#COC(2#N)(3#COC)"
  // becomes "((2)/(3))", the roots become "√(", and the middle dot becomes "*".
  static const std::pair<const char*, const char*> kCodes[] = {
      {"&+I", ""},      {"&-I", ""},     {"&+B", ""},      {"&-B", ""},     {"&sen", "sin"},   {"&theta", "θ"},
      {"&alfa", "α"},   {"&beta", "β"},  {"&pi", "π"},     {"&.", "."},     {"& ", " "},       {"_ ", " "},
      {"^ ", " "},     {"#COC(", "(("}, {"#N)(", ")/("}, {"#COC)", "))"},   {"#NES(()", "("},
      {"#NES)", ")"},   {"#SQR(", "√("}, {"#SQR)", ")"},   {"#RAD(", "√("}, {"#RAD)", ")"},    {"·", "*"},
  };
  std::string s = markup;
  for (const auto& [from, to] : kCodes) s = ReplaceAll(s, from, to);
  return s;
}

long double Evaluate(const std::string& plain, const Angles& angles) { return Reader(plain, angles).All(); }

std::pair<std::string, std::string> Sides(const std::string& plain) {
  const size_t at = plain.find('=');
  // An equation with no "=" or more than one "=" throws, so a chained equality cannot be split by
  // mistake.
  if (at == std::string::npos || plain.find('=', at + 1) != std::string::npos)
    throw std::runtime_error("not one equation: " + plain);
  return {plain.substr(0, at), plain.substr(at + 1)};
}

}  // namespace tri_test
