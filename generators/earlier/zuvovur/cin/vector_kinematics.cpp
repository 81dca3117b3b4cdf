// Type 4: plane motion given by polynomial vectors of time. From r(t) the
// velocity, acceleration, mean vectors and speed are asked, or r(t) is found
// back from v(t) or a(t) with the initial values printed.
#include <cmath>

#include "core/services/matrix_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/question_label.h"

namespace earlier::cin {

namespace markup = kit::markup;

namespace {

const std::string kTime = markup::Italic("t");

// Prints c3·t³ + c2·t² + c1·t + c0 with t as the variable.
std::string P(double c3, double c2, double c1, double c0) { return PolynomialMarkup(0, c3, c2, c1, c0, kTime); }

// Callers pass either two numbers with empty texts or zeros with text components. The third
// component is always 0 with empty text, so only i and j appear.
std::string Plane(double x, double y, const std::string& tx, const std::string& ty) {
  return UnitVectorMarkup(x, y, 0, tx, ty, "");
}

// One coordinate c3·t³ + c2·t² + c1·t + c0 with whole coefficients.
struct Cubic {
  // Coefficients of t³, t², t and the constant term.
  double c3 = 0, c2 = 0, c1 = 0, c0 = 0;
  // Position component at t in Horner form.
  double At(double t) const { return ((c3 * t + c2) * t + c1) * t + c0; }
  // Derivative of At: the velocity component at t.
  double Speed(double t) const { return (3 * c3 * t + 2 * c2) * t + c1; }
  // Mean velocity (At(t2) − At(t1))/(t2 − t1) with the division done by hand, so c0 drops out.
  // With c3 = 1, c1 = 2, t1 = 1 and t2 = 3 this gives 13 + 2 = 15, and (33 − 3)/2 = 15 agrees.
  double Mean(double t1, double t2) const { return c3 * (t2 * t2 + t2 * t1 + t1 * t1) + c2 * (t2 + t1) + c1; }
  // Mean acceleration (Speed(t2) − Speed(t1))/(t2 − t1) worked out symbolically; the linear term
  // drops out.
  double MeanAcceleration(double t1, double t2) const { return (t2 + t1) * 3 * c3 + 2 * c2; }
};

// The quadratic and linear terms after the cubic one: when the cubic term is
// there, one of the two goes.
void ThinOut(Cubic& c) {
  c.c2 = Draw(-9, 9, 1);
  c.c1 = Draw(-9, 9, 1);
  // With a cubic term at most one of c2 and c1 survives: a coin may clear c2, and a kept c2 clears
  // c1. A coordinate without a cubic term keeps both.
  if (CoinAbove(0.5) && c.c3 != 0) c.c2 = 0;
  if (c.c3 != 0 && c.c2 != 0) c.c1 = 0;
}

}  // namespace

void VectorKinematics() {
  Cubic x, y;
  x.c3 = Draw(1, 4, 1);
  y.c3 = Draw(1, 4, 1);
  // Exactly one of the two coordinates loses its cubic coefficient.
  if (CoinAbove(0.5)) x.c3 = 0;
  else y.c3 = 0;
  ThinOut(x);
  ThinOut(y);
  x.c0 = Draw(-19, 19, 1);
  y.c0 = Draw(-19, 19, 1);
  const double t1 = Draw(1, 4, 1);
  // t2 is t1 moved on by a further draw, giving the interval for the mean vectors.
  const double t2 = t1 + Draw(1, 4, 1);

  const std::string rText = markup::LowVectorArrow(markup::Bold(markup::Italic("r"))) + "(" + markup::Italic("t") +
                            ")& =& " +
                            Plane(0, 0, "(" + P(x.c3, x.c2, x.c1, x.c0) + ")", "(" + P(y.c3, y.c2, y.c1, y.c0) + ")");
  // v(t) is r(t) differentiated term by term, so the same Cubic serves both directions of the
  // problem.
  const std::string vText =
      markup::LowVectorArrow(markup::Bold(markup::Italic("v"))) + "(" + markup::Italic("t") + ")& =& " +
      Plane(0, 0, "(" + P(0, 3 * x.c3, 2 * x.c2, x.c1) + ")", "(" + P(0, 3 * y.c3, 2 * y.c2, y.c1) + ")");
  // Acceleration components are 6·c3·t + 2·c2.
  std::string tx = P(0, 0, 6 * x.c3, 2 * x.c2), ty = P(0, 0, 6 * y.c3, 2 * y.c2);
  // Brackets a component only when both of its terms are present.
  if (x.c3 != 0 && x.c2 != 0) tx = "(" + tx + ")";
  if (y.c3 != 0 && y.c2 != 0) ty = "(" + ty + ")";
  double jNumber = 0;
  // When y has no cubic term and a negative c2, its acceleration is the constant 2·c2. That
  // constant goes to Plane as the j number and its text is cleared. A non-negative constant stays
  // as text.
  if (y.c3 == 0 && y.c2 < 0) {
    ty.clear();
    jNumber = 2 * y.c2;
  }
  const std::string aText = markup::LowVectorArrow(markup::Bold(markup::Italic("a"))) + "(" + markup::Italic("t") +
                            ")& =& " + Plane(0, jNumber, tx, ty);
  const std::string vmText = markup::LowVectorArrow(markup::Bold(markup::Italic("v"))) + "_m& =& " +
                             Plane(x.Mean(t1, t2), y.Mean(t1, t2), "", "") + "& & m/s";
  const std::string amText = markup::LowVectorArrow(markup::Bold(markup::Italic("a"))) + "_m& =& " +
                             Plane(x.MeanAcceleration(t1, t2), y.MeanAcceleration(t1, t2), "", "") + "& & m/s^2";
  // r(0) = c0 and v(0) = c1 in each coordinate; these are the initial values printed in the
  // inverse cases.
  const std::string r0Text = Plane(x.c0, y.c0, "", "") + "& & m";
  const std::string v0Text = Plane(x.c1, y.c1, "", "") + "& & m/s";
  // Magnitude of v(t1), answer c of case 1.
  const double speed = Rounded(std::sqrt(std::pow(x.Speed(t1), 2) + std::pow(y.Speed(t1), 2)), -2);
  // Magnitude of r(t1), answer c of the last case.
  const double distance = Rounded(std::sqrt(std::pow(x.At(t1), 2) + std::pow(y.At(t1), 2)), -2);

  const auto answers = [](const std::string& a, const std::string& b, const std::string& c) {
    const auto label = [](char letter) { return kit::QuestionLabel(letter, kit::LabelForm::FixedSpace); };
    // Answer a sits on one line, and b and c share the next.
    return "&SP=10:" + label('a') + a + "&LF&SP=10:" + label('b') + b + "        " + label('c') + c + "&LF";
  };
  ProblemContext& ctx = Ctx();
  // Four variants: from r, ask for mean velocity or speed; from v with r0, find r; from a with v0
  // and r0, find v and r.
  switch (VariantMod(4)) {
    case 0:
      ctx.ProbStatement = "<1> The position vector of a particle is  " + rText + "  in SI units.  Calculate:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("The& instantaneous velocity vector.")
                              .Ask("The& instantaneous acceleration vector.")
                              .Ask("The& mean velocity vector for the time interval from " + kit::Number(t1) +
                                   "& s to  " + kit::Number(t2) + "& s.")
                              .Close();
      ctx.ProbSolution = answers(vText, aText, vmText);
      break;
    case 1:
      ctx.ProbStatement = "<2> An object moves with the position given by  " + rText + "  in SI units.  Find:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("Its& instantaneous velocity vector.")
                              .Ask("Its& instantaneous acceleration vector.")
                              .Ask("The& magnitude of the velocity at the instant " + markup::Italic("t") + "& =& " +
                                   kit::Number(t1) + "& s.")
                              .Close();
      ctx.ProbSolution = answers(vText, aText, kit::Number(speed) + "& m/s");
      break;
    case 2:
      ctx.ProbStatement = "<3> A certain particle moves with a velocity given by  " + vText +
                          "  in SI units.  Determine:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("The& instantaneous position vector if its initial position is " + r0Text + ".")
                              .Ask("The& instantaneous acceleration vector.")
                              .Ask("The& mean acceleration vector over the interval from " + kit::Number(t1) +
                                   "& s to  " + kit::Number(t2) + "& s.")
                              .Close();
      ctx.ProbSolution = answers(rText, aText, amText);
      break;
    default:
      ctx.ProbStatement = "<4> The acceleration of a body is " + aText + "  in SI units.  If its initial velocity is " +
                          v0Text + "  and its position is " + r0Text + ",  calculate:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("Its& instantaneous velocity vector.")
                              .Ask("Its& instantaneous position vector.")
                              .Ask("The magnitude of the position vector at the instant " + kit::Number(t1) + "& s.")
                              .Close();
      ctx.ProbSolution = answers(vText, rText, kit::Number(distance) + "& m");
      break;
  }
}

}  // namespace earlier::cin
