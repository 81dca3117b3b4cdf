// The three older integral types: each draws its values, then writes its
// texts from them.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "core/services/wording.h"
#include "generators/earlier/roviv/int/int_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"

namespace earlier::intg {

namespace {

using kit::markup::Exp;
using kit::markup::Fraction;
using kit::markup::SquareRoot;

// Draws a whole value between the bounds. Zero is excluded unless the caller passes false.
double Whole(double minimum, double maximum, bool nonZero = true) {
  return RandomInRange(minimum, maximum, 1, nonZero);
}

std::string Poly(double c2, double c1, double c0) { return PolynomialMarkup(0, 0, c2, c1, c0, ""); }

// x - a.
std::string Binomial(double a) { return PolynomialMarkup(0, 0, 0, 1, -a, ""); }

// " + 5" or " - 7": the constant of f.
std::string Constant(double c) { return (c < 0 ? " - " : " + ") + kit::Number(std::abs(c)); }

// A zero constant in Constant still prints as " + 0", since only a negative c takes the minus
// sign.
std::string Point(double x, double y) { return "(" + kit::Number(x) + ",& " + kit::Number(y) + ")"; }

const std::string kF = kit::markup::Italic("f_ (x)");
const std::string kF1 = "&+If_ '_ &+I(x)&-I";
const std::string kF2 = "&+If_ ''_ &+I(x)&-I";

// Keeps the statement as it is and builds the answer line as "f(x) = " followed by the given
// expression.
ProblemTexts WithSolution(const std::string& statement, const std::string& f) {
  return {statement, "&SP=10: " + kit::markup::Italic("f_ (x) = ") + f + ".&LF"};
}

}  // namespace

// The area from 0 to p under p·x - x^2 is p^3/6, and under p·x^2 - x^3 it is p^4/12. With p = A/C,
// these give A^3/(6C^3) and A^4/(12C^4). Example A=3, C=2, quadratic: FractionMarkup gets 27 over
// 48, and the answer is 3 over 2.
ProblemTexts AreaParameterTexts(const AreaParameter& p) {
  const std::string P = kit::markup::Italic(std::string(1, p.Letter));
  const std::string area = p.Cubic ? FractionMarkup(std::pow(p.A, 4), 12 * std::pow(p.C, 4), false)
                                   : FractionMarkup(std::pow(p.A, 3), 6 * std::pow(p.C, 3), false);
  const std::string solution = "&SP=10:" + P + " = " + FractionMarkup(p.A, p.C, false) + ".&LF";
  if (!p.Cubic)
    return {"The area between the parabola  " + kit::markup::Italic("y") + "& =& " + P +
                kit::markup::Italic("& x& -& x^2") + "  and the  " + kit::markup::Italic("X") + "  axis is  " + area +
                ".  Find out the value of the parameter  " + P + "  where  " + P + "& >& 0.&LF",
            solution};
  return {"The curve  " + kit::markup::Italic("y") + "& =& " + P + kit::markup::Italic("& x^2& -& x^3") +
              "  cuts the " + kit::markup::Italic("X") + " axis at the points (0, 0)  and  (" + P +
              ",& 0). Find out the value of the parameter  " + P + "  if the area between the curve and the  " +
              kit::markup::Italic("X") + " axis is  " + area + "  and  " + P + "& >& 0.&LF",
          solution};
}

ProblemTexts FirstDerivativeTexts(const Antiderivative& f) {
  const double a = f.A, b = f.B, c = f.C;
  const std::string V = f.Verb, CV = Capitalize(f.Verb);
  // Each kind's point is chosen where the answer is easy to check. Kind 0 uses f(X0) of a·x^2 +
  // b·x + c. Kind 1 uses x = a+1, where ln(1) = 0 leaves c. Kind 2 uses x = a+1, where b/(x-a) is
  // b. Kind 3 uses x = a, where the exponential of x - a contributes 1.
  switch (f.Kind) {
    case 0:
      return WithSolution("The derivative of a function is  " + kF1 + " = " + Poly(0, 2 * a, b) +
                              ".  If the graph of then function passes through the point " +
                              Point(f.X0, a * f.X0 * f.X0 + b * f.X0 + c) + ", " + V +
                              " the expression for the function " + kF + ".&LF",
                          Poly(a, b, c));
    case 1:
      return WithSolution("We have the derivative of a function  " + kF1 + " = " + Fraction("1", Binomial(a)) + ",  " +
                              V + " the expression for the function " + kF + " whose graph passes through the point " +
                              Point(a + 1, c) + ".&LF",
                          "ln(" + Binomial(a) + ")" + Constant(c));
    case 2:
      return WithSolution("We know the derivative  " + kF1 + " = " +
                              Fraction(kit::Number(-b) + (-b < 0 ? "  " : ""), "(" + Binomial(a) + ")^2") +
                              " of a function. " + CV + " the expression for this function " + kF +
                              " if its graph passes through the point " + Point(a + 1, b + c) + ".&LF",
                          Fraction(kit::Number(b) + (b < 0 ? " _ " : ""), Binomial(a)) + Constant(c));
    case 3:
      return WithSolution("The first derivative of a function is  " + kF1 + " = " + Poly(0, 2 * b, 0) + " + " +
                              Exp("_ " + Binomial(a)) + ".  " + CV + " the expression for the function " + kF +
                              " whose graph passes through the point " + Point(a, b * a * a + 1 + c) + ".&LF",
                          Poly(b, 0, 0) + " + " + Exp("_ " + Binomial(a)) + Constant(c));
    // Since AntiderivativeFromDerivative sets B = X0^2 - K·A, the radicand a·K + b at x = K is
    // X0^2, and the root is X0 (X0 ≥ 1). Example a=3, K=2, X0=4: b = 10, root(16) = 4, and the
    // point is (2, 4 + c).
    default: {
      const std::string root = SquareRoot(Poly(0, a, b));
      // An odd a is shown as a over 2·root. An even a is halved and the 2 is dropped; for example,
      // a = -6 gives -3 over the root.
      const bool odd = std::fmod(std::abs(a), 2) == 1;
      return WithSolution("If  " + kF1 + " = " + Fraction(kit::Number(odd ? a : a / 2), (odd ? "2_ " : "") + root) +
                              " is the derivative of a function. " + CV + " the function " + kF +
                              " if its graph passes through the point " + Point(f.K, f.X0 + c) + ".&LF",
                          root + Constant(c));
    }
  }
}

ProblemTexts SecondDerivativeTexts(const Antiderivative& f) {
  const double a = f.A, b = f.B, c = f.C, d = f.D, x0 = f.X0, x1 = f.X1;
  const std::string& V = f.Verb;
  // Each kind states f'' and two conditions, a value of f and a value of f'. Kind 1 uses f' =
  // 3a·x^2 + 2b·x + c of the cubic. Kind 2 adds the exponential of x, so f(0) = c+1 and f'(0) =
  // b+1. The default adds ln x, so f(1) = a+b+c and f'(1) = 2a+b+1.
  switch (f.Kind) {
    case 0:
      return WithSolution("The second derivative of a function is  " + kF2 + " = " + Poly(0, 0, 2 * a) +
                              ".  If the graph of the function passes through the point " +
                              Point(x0, a * x0 * x0 + b * x0 + c) + " and the value of its first derivative is " +
                              kit::Number(2 * a * x1 + b) + " at " + kit::markup::Italic("x") + "& =& " +
                              kit::Number(x1) + ", " + V + " the expression of the function  " + kF + ".&LF",
                          Poly(a, b, c));
    case 1:
      return WithSolution("Consider the second derivative  " + kF2 + " = " + Poly(0, 6 * a, 2 * b) +
                              ".  If the graph of the function passes through the point " +
                              Point(x0, a * x0 * x0 * x0 + b * x0 * x0 + c * x0 + d) + " and at the point " +
                              kit::markup::Italic("x") + "& =& " + kit::Number(x1) +
                              " the value of its first derivative is " + kit::Number(3 * a * x1 * x1 + 2 * b * x1 + c) +
                              ", " + V + " the expression of the function  " + kF + ".&LF",
                          PolynomialMarkup(0, a, b, c, d, ""));
    case 2:
      return WithSolution("We know the second derivative  " + kF2 + " = " + Poly(0, 0, 2 * a) + " + " +
                              Exp("_ " + kit::markup::Italic("x")) +
                              "  of a function. If the graph of this function passes through the point (0,& " +
                              kit::Number(c + 1) + ") and the value of its first derivative is " + kit::Number(b + 1) +
                              " at " + kit::markup::Italic("x") + "& =& 0, " + V + " the expression of  " + kF + ".&LF",
                          Poly(a, b, c) + " + " + Exp("_ " + kit::markup::Italic("x")));
    default:
      return WithSolution("We have the second derivative of a function  " + kF2 + " = " + Poly(0, 0, 2 * a) + " - " +
                              Fraction("1^ ", kit::markup::Italic("x") + "^2") +
                              ".  The graph of the function passes through the point (1,& " + kit::Number(a + b + c) +
                              ") and the value of the first derivative is " + kit::Number(2 * a + b + 1) + " when " +
                              kit::markup::Italic("x") + "& =& 1, " + V + " the expression of  " + kF + ".&LF",
                          Poly(a, b, c) + " + ln_ " + kit::markup::Italic("x"));
  }
}

void AreaWithParameter() {
  AreaParameter p;
  // Odd variants give the cubic. Whole(1, 9) - 1 indexes 0 to 8 of the nine letters.
  p.Cubic = Ctx().ProbVariant % 2 == 1;
  p.Letter = std::string("ahkmnpqrw")[static_cast<size_t>(Whole(1, 9)) - 1];
  // A and C are both drawn nonzero from positive ranges, so p = A/C is positive, as the statement
  // requires.
  p.A = p.Cubic ? Whole(1, 10) : Whole(1, 15);
  p.C = p.Cubic ? Whole(1, 4) : Whole(1, 3);
  WriteProblem(AreaParameterTexts(p));
}

void AntiderivativeFromDerivative() {
  static const char* kVerbs[4] = {"determine", "find out", "calculate", "find out"};
  const int variant = Ctx().ProbVariant;
  Antiderivative f;
  // Verb uses variant % 4 and kind variant % 5. Since 4 and 5 are coprime, all 20 verb and kind
  // pairs occur over 20 consecutive variants.
  f.Verb = kVerbs[variant % 4];
  f.Kind = variant % 5;
  switch (f.Kind) {
    case 0: f.A = Whole(-4, 4), f.B = Whole(-10, 10), f.C = Whole(-20, 20), f.X0 = Whole(-2, 5); break;
    // Kind 1 leaves B and X0 at zero, since its texts use only a and c.
    case 1: f.A = Whole(-4, 4), f.C = Whole(-20, 20); break;
    case 2: f.A = Whole(-4, 4), f.B = Whole(-9, 9), f.C = Whole(-20, 20); break;
    case 3: f.A = Whole(-8, 8), f.B = Whole(-3, 6), f.C = Whole(-20, 20); break;
    default:
      f.A = Whole(-7, 7), f.X0 = Whole(1, 7), f.C = Whole(-20, 20), f.K = Whole(-7, 7);
      // Makes a·K + b equal X0^2, so the root at x = K is whole.
      f.B = f.X0 * f.X0 - f.K * f.A;
      break;
  }
  WriteProblem(FirstDerivativeTexts(f));
}

void AntiderivativeFromSecondDerivative() {
  static const char* kVerbs[3] = {"determine", "calculate", "find out"};
  const int variant = Ctx().ProbVariant;
  Antiderivative f;
  f.Verb = kVerbs[variant % 3];
  // Kinds 2 and 3 both take the default draw, leaving D, X0 and X1 at zero, which their texts do
  // not use.
  f.Kind = variant % 4;
  switch (f.Kind) {
    case 0:
      f.A = Whole(-4, 4), f.B = Whole(-10, 10), f.C = Whole(-20, 20);
      // X0 and X1 may be zero here, unlike the coefficients.
      f.X0 = Whole(-3, 6, false), f.X1 = Whole(-4, 7, false);
      break;
    case 1:
      f.A = Whole(-4, 5), f.B = Whole(-6, 6, false), f.C = Whole(-20, 20, false), f.D = Whole(-20, 20, false);
      f.X0 = Whole(-2, 3, false), f.X1 = Whole(-5, 6, false);
      break;
    default: f.A = Whole(-4, 4), f.B = Whole(-10, 10, false), f.C = Whole(-26, 26, false); break;
  }
  WriteProblem(SecondDerivativeTexts(f));
}

}  // namespace earlier::intg
