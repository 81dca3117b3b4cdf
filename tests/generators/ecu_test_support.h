// An independent reading of the equations the equations module prints: the
// markup of an equation becomes a small expression tree that the tests
// evaluate exactly (as a fraction of polynomials in the unknown) or in
// floating point (roots, powers and logarithms), without the generators' code.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/exact_integers.h"

namespace ecu_test {

// The markup turned into plain text: "sqrt(", "root(i;r)", "log ", "logb(b;a)",
// "^", "*", "/", stacked fractions "((n)/(d))", inequality signs ">=" "<=";
// style codes and thin spaces removed.
std::string Plain(const std::string& markup);

struct Node;
using Expr = std::shared_ptr<const Node>;
struct Node {
  enum Kind { Number, Variable, Add, Sub, Mul, Div, Neg, Pow, Sqrt, Root, Log, LogBase } Op;
  Rational Value;
  char Name = 0;
  std::vector<Expr> Args;
};

// Parses a plain expression; throws std::runtime_error on a text it cannot read.
Expr Parse(const std::string& plain);

// An equation or inequality: the two sides and the relation ("=", ">", "<", ">=", "<=").
struct Equation {
  Expr Left, Right;
  std::string Relation{};
};
Equation ParseEquation(const std::string& markup);

// Floating-point value with the variables given (every letter defaults to x's
// value); a root or logarithm outside its domain throws std::domain_error.
using Values = std::map<char, long double>;
long double Eval(const Expr& e, const Values& values);

// A polynomial in the unknown with exact coefficients (index = power).
using Poly = std::vector<Rational>;
// An exact fraction of polynomials; roots and logarithms throw std::runtime_error.
struct RationalFunction {
  Poly Num, Den;
};
RationalFunction Exact(const Expr& e);
// Left side minus right side of an equation, exactly.
RationalFunction Difference(const Equation& e);

Poly Trimmed(Poly p);
Rational ValueAt(const Poly& p, const Rational& x);
long double ValueAt(const Poly& p, long double x);
// The real roots of a polynomial of degree 1 or 2, or of degree 4 with only
// even powers, ascending (a double root once).
std::vector<long double> RealRoots(const Poly& p);
// The rational roots of a polynomial of degree 1 or 2 whose roots are rational.
std::vector<Rational> RationalRoots(const Poly& p);

// The first node of a kind, depth first (nullptr when none).
Expr FindFirst(const Expr& e, Node::Kind kind);
// The same tree with every node of a kind replaced by the variable `name`.
Expr ReplaceKind(const Expr& e, Node::Kind kind, char name);

// One answer "v = value" (or "v = ± value") of a solution line.
struct Answer {
  bool PlusMinus = false;
  std::string Exact;        // plain text of the exact value
  std::string Approximate;  // plain text after "&aprox", "" when none
};
// The answers of a solution entry, split at ";" and ",".
std::vector<Answer> Answers(const std::string& markup);

// The lettered items of `problems` lists of a type of the equations module,
// variants 0, 1, ... with seeds from seedBase, 26 items asked of each.
struct ListedItem {
  std::string Given, Answer, Where;
  int Index;  // 1-based
  int Variant;
};
std::vector<ListedItem> ListedItems(int type, int problems, std::uint64_t seedBase);

}  // namespace ecu_test
