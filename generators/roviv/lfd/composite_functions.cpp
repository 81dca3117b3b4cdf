// Two functions with small whole coefficients and two of their compositions,
// written out and simplified.
#include <cstdint>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

const std::string kFofG = "(_ " + markup::Italic("f") + " &comp " + markup::Italic("g )(x)");
const std::string kFofF = "(_ " + markup::Italic("f") + " &comp " + markup::Italic("f )(x)");
const std::string kGofF = "(_ " + markup::Italic("g") + " &comp " + markup::Italic("f )(x)");
const std::string kGofG = "(_ " + markup::Italic("g") + " &comp " + markup::Italic("g )(x)");

// Truncates toward zero; every gcd below is taken on these truncated coefficients.
std::int64_t Whole(double v) { return static_cast<std::int64_t>(v); }

// The coefficients run from x^4 down to the constant, with an empty variable name given to
// PolynomialMarkup.
std::string P(double a4, double a3, double a2, double a1, double a0) {
  return PolynomialMarkup(a4, a3, a2, a1, a0, "");
}
// The linear case u x + v, used for every numerator and denominator below.
std::string P(double u, double v) { return P(0, 0, 0, u, v); }

// (N1 x + N0)/(D1 x + D0) in lowest terms with D1 made positive; a constant
// denominator of 1 or -1 leaves the polynomial.
std::string ReducedQuotient(double N1, double N0, double D1, double D0) {
  // Negating all four keeps the quotient's value and makes the denominator's x coefficient
  // non-negative, so any sign ends up in the numerator.
  if (D1 < 0) N1 = -N1, N0 = -N0, D1 = -D1, D0 = -D0;
  // G divides numerator and denominator alike; (2x + 4)/(0x + 2) gives G = 2.
  const double G = static_cast<double>(
      IntegerGcd(IntegerGcd(IntegerGcd(Whole(N1), Whole(N0)), Whole(D1)), Whole(D0)));
  // A fraction is kept when the denominator has an x term or its reduced constant is not 1 or -1;
  // (6x + 3)/3 has G = 3 and constant 1, so it falls through.
  if (D1 != 0 || (D0 / G != 1 && D0 / G != -1)) return markup::Fraction(P(N1 / G, N0 / G), P(D1 / G, D0 / G));
  // With a constant denominator t of 1 or -1, multiplying by t is the same as dividing by it, so
  // (2x + 4)/2 becomes x + 2.
  const double t = D0 / G;
  return P(t * N1 / G, t * N0 / G);
}

// True when the four numbers share no factor above 1 and a d differs from b c, that is, when (a x
// + b)/(c x + d) is not a constant.
bool LowestTerms(double a, double b, double c, double d) {
  return IntegerGcd(IntegerGcd(IntegerGcd(Whole(a), Whole(b)), Whole(c)), Whole(d)) == 1 && a * d != b * c;
}

}  // namespace

ProblemTexts CompositeFunctionsTexts(Composition kind, const CompositeNumbers& v) {
  const double a = v.a, b = v.b, c = v.c, d = v.d, p = v.p, q = v.q, r = v.r, s = v.s;
  const std::string fIs = ":  " + markup::Italic("f_ (x) =") + " ";
  const std::string square = fIs + P(0, 0, a, 0, b);
  const std::string root = ",    " + markup::Italic("g_ (x) =") + " " + markup::SquareRoot(P(p, q)) + "&LF";
  const std::string gQuotient = markup::Italic("g_ (x) =") + " " + markup::Fraction(P(p, q), P(r, s)) + "&LF";
  // f(f(x)) for f = a x^2 + b: a(a x^2 + b)^2 + b expands to a^3 x^4 + 2a^2 b x^2 + a b^2 + b. Two
  // kinds share it.
  const std::string squareOfSquare = P(a * a * a, 0, 2 * a * a * b, 0, a * b * b + b);

  std::string first, second, f, g, answerA, answerB;
  switch (kind) {
    case Composition::SquareOfRootFG:
      first = kFofG, second = kFofF, f = square, g = root;
      // The square undoes the root, leaving a(p x + q) + b.
      answerA = P(a * p, a * q + b);
      answerB = squareOfSquare;
      break;
    case Composition::QuotientsFG:
      first = kFofG, second = kFofF;
      f = fIs + markup::Fraction(P(a, b), P(c, d)) + ",    ", g = gQuotient;
      // Putting g into f and clearing the inner denominator r x + s gives ((a p + b r) x + a q + b
      // s) / ((c p + d r) x + c q + d s).
      answerA = ReducedQuotient(a * p + b * r, a * q + b * s, c * p + d * r, c * q + d * s);
      // The same substitution with f in itself: ((a^2 + b c) x + a b + b d) / ((a c + c d) x + b c
      // + d^2).
      answerB = ReducedQuotient(a * a + b * c, a * b + b * d, a * c + c * d, b * c + d * d);
      break;
    case Composition::SquareAndQuotientFG:
      // The square f ends without a separator, so g's text gets the comma prefix here; in
      // QuotientsFG f carries it instead.
      first = kFofG, second = kGofG, f = square, g = ",    " + gQuotient;
      // a((p x + q)/(r x + s))^2 + b over the common denominator (r x + s)^2. The numerator is
      // expanded but the square below is not.
      answerA = markup::Fraction(P(0, 0, a * p * p + b * r * r, 2 * a * p * q + 2 * b * r * s, a * q * q + b * s * s),
                                 "(" + P(r, s) + ")^2");
      // g(g) by the same clearing as f(f) above.
      answerB = ReducedQuotient(p * p + q * r, p * q + q * s, p * r + r * s, q * r + s * s);
      break;
    case Composition::LineAndRootGF:
      first = kGofF, second = kFofF, f = fIs + P(a, b), g = root;
      // g(f) = square root of p(a x + b) + q.
      answerA = markup::SquareRoot(P(a * p, b * p + q));
      answerB = P(a * a, a * b + b);
      break;
    case Composition::SquareAndQuotientGF:
      first = kGofF, second = kFofF, f = square, g = ",    " + gQuotient;
      // p(a x^2 + b) + q over r(a x^2 + b) + s, written without reduction.
      answerA = markup::Fraction(P(0, 0, a * p, 0, b * p + q), P(0, 0, a * r, 0, b * r + s));
      answerB = squareOfSquare;
      break;
  }
  ProblemTexts out;
  out.Statement = ModuleText("HallarFXCompuestas") + ":&LF&SP=5:" + QuestionLabel('a', LabelForm::Space) + " " + first +
                  ",    " + QuestionLabel('b', LabelForm::Space) + " " + second + "&LF" +
                  "&SP=5:" + ModuleText("Siendo") + f + g;
  out.Solution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + first + " = " + answerA + ",    " +
                 QuestionLabel('b', LabelForm::Space) + " " + second + " = " + answerB + "&LF";
  return out;
}

namespace {

// A coefficient from lo to hi (never 0), made 1 when the next random number
// exceeds 0.6 if it may be.
double Coefficient(double lo, double hi, bool mayBeOne) {
  const double v = RandomInRange(lo, hi, 1, true);
  return mayBeOne && DrawAbove(0.6) ? 1 : v;
}

void WriteComposition(Composition kind) {
  // Which of f and g are quotients decides whether c, d, r and s are drawn at all; when they are
  // not drawn they are left untouched.
  const bool quotientF = kind == Composition::QuotientsFG;
  const bool quotientG = quotientF || kind == Composition::SquareAndQuotientFG ||
                         kind == Composition::SquareAndQuotientGF;
  CompositeNumbers v;
  Redraw([&] {
    v.a = Coefficient(-9, 9, true);
    v.b = Coefficient(-9, 9, false);
    if (quotientF) {
      v.c = Coefficient(-9, 15, true);
      v.d = Coefficient(-9, 15, false);
    }
    // p may be made 1 only when g is a quotient. In the root and line kinds it stays as drawn.
    v.p = Coefficient(-9, 15, quotientG);
    v.q = Coefficient(-9, 15, false);
    if (quotientG) {
      v.r = Coefficient(-9, 15, true);
      v.s = Coefficient(-9, 15, false);
    }
    // Each quotient must be in lowest terms and non-constant, or the whole set is drawn again.
    if (quotientF && !LowestTerms(v.a, v.b, v.c, v.d)) return false;
    return !quotientG || LowestTerms(v.p, v.q, v.r, v.s);
  });
  const ProblemTexts texts = CompositeFunctionsTexts(kind, v);
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

}  // namespace

void CompositeFunctionsFG() {
  static const Composition kByRemainder[3] = {Composition::SquareAndQuotientFG, Composition::SquareOfRootFG,
                                              Composition::QuotientsFG};
  // ProbVariant 4 leaves remainder 1 and so gives SquareOfRootFG; 0 and 3 give
  // SquareAndQuotientFG.
  WriteComposition(kByRemainder[Ctx().ProbVariant % 3]);
}

void CompositeFunctionsGF() {
  // Even variants get the line and the root; odd ones get the square and the quotient.
  WriteComposition(Ctx().ProbVariant % 2 == 0 ? Composition::LineAndRootGF : Composition::SquareAndQuotientGF);
}

}  // namespace lfd
