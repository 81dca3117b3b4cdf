// Type 8, the work of a force F(x, y) with quadratic components along the
// line y = kx or the parabola y = kx^2 (the exact line integral); type 9, one
// question relating work, force and distance.
#include <cmath>

#include "core/services/polynomial_markup.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::tep {

namespace markup = kit::markup;

using kit::AnswerLine;

namespace {

// One component a·x² + b·y² + d·x + e·y + f: of y² and x one term stays, of y
// and the constant one, and x² on seven draws in ten.
struct Component {
  // Coefficients of x², y², x, y and the constant, in the order the struct comment lists them.
  double a, b, d, e, f;
  // Each of the first two coins zeroes one member of its pair, leaving at most one of y² and x and
  // at most one of y and the constant. The third coin may zero a on its own.
  void ThinOut() {
    if (CoinAbove(0.5)) b = 0;
    else d = 0;
    if (CoinAbove(0.5)) e = 0;
    else f = 0;
    if (CoinAbove(0.7)) a = 0;
  }
  std::string Markup() const { return QuadraticXYMarkup(a, b, 0, d, e, f); }
};

// Zero-initialised, then a and b are drawn from 1 to 3 and d, e and f from −5 to 5, so a linear or
// constant term may already be zero before thinning.
Component DrawComponent() {
  Component c{};
  c.a = Draw(1, 3, 1);
  c.b = Draw(1, 3, 1);
  c.d = Draw(-5, 5, 1);
  c.e = Draw(-5, 5, 1);
  c.f = Draw(-5, 5, 1);
  return c;
}

// Three parallel lists read with the same ObjectIndex. A and B carry an article for use inside a
// sentence; C is bare, for use after a leading "A " and after "the ".
const char* const kObjectsA[] = {"a ballpen", "a fork", "a drinking glass", "a knife", "a spoon", "a cellular telephone"};
const char* const kObjectsB[] = {"a crate", "a box", "a laundry basket", "a piano", "a ball", "a cellular telephone"};
const char* const kObjectsC[] = {"crate", "box", "laundry basket", "piano", "ball", "cellular telephone"};


// Draws 1 to 6 and shifts it to 0 to 5, one index for each entry of the six-item lists.
int ObjectIndex() { return static_cast<int>(Draw(1, 6, 1)) - 1; }

}  // namespace

// The magnitude decides the unit, so −2500 J also prints in kJ, while a million joules and above
// stay in J.
std::string WorkMarkup(double w) {
  if (std::fabs(w) >= 1000 && std::fabs(w) < 1000000) return kit::Figures(w / 1000, 5) + " kJ";
  return kit::Figures(w, 5) + " J";
}

// Builds one line-integral problem. The two force components and the path are drawn, the exact
// work is integrated in closed form, and everything is redrawn until the endpoints and the work
// are small enough to print.
void WorkOfVectorForce() {
  // Chosen once outside the redraw, so the path shape stays fixed while the numbers are redrawn.
  const bool parabola = VariantMod(2) == 1;
  std::string force, path, pointA, pointB, work;
  kit::RedrawUntil([&] {
    Component fx = DrawComponent(), fy = DrawComponent();
    fx.ThinOut();
    fy.ThinOut();
    force = markup::Italic(markup::VectorArrow("F")) + "& =& (" + fx.Markup() + ")" + markup::LowVectorArrow("i") +
            "& +& (" + fy.Markup() + ")" + markup::LowVectorArrow("j");
    // The factor k runs 1 to 6, and B lies 1 to 4 units to the right of A, so the integral runs
    // over increasing x.
    const double k = Draw(1, 6, 1), xA = Draw(0, 5, 1), xB = xA + Draw(1, 4, 1);
    path = "&+Iy& =& " + (k == 1 ? std::string() : kit::Number(k)) + (parabola ? "x^2&-I" : "x&-I");
    double yA = 0, yB = 0, w = 0;
    // span(n) is the bound difference xB^n − xA^n used with each antiderivative term x^n/n.
    const auto span = [&](double n) { return std::pow(xB, n) - std::pow(xA, n); };
    if (!parabola) {
      yA = xA * k;
      yB = xB * k;
      // On y = kx, dy = k dx, so Fx + k·Fy is a polynomial in x. Its x² coefficient a + b·k² +
      // k·a_y + b_y·k³ integrates to span(3)/3, and so on for the other powers. With Fx = x²
      // alone, k = 2, A at x = 0 and B at x = 1, this gives 1/3 J.
      w = span(3) * (fx.a + fx.b * k * k + fy.a * k + fy.b * k * k * k) / 3 +
          span(2) * (fx.d + fx.e * k + fy.d * k + fy.e * k * k) / 2 + span(1) * (fx.f + fy.f * k);
    } else {
      yA = xA * xA * k;
      yB = xB * xB * k;
      // On y = kx², dy = 2kx dx, so Fy contributes 2kx·Fy. For example, its y² term b_y·k²x⁴
      // becomes 2k³b_y·x⁵, whose integral is the span(6)·b_y·k³/3 term.
      w = span(6) * fy.b * k * k * k / 3 + span(5) * fx.b * k * k / 5 + span(4) * (fy.a * k + fy.e * k * k) / 2 +
          span(3) * (fx.a + fx.e * k + 2 * fy.d * k) / 3 + span(2) * (fx.d + 2 * fy.f * k) / 2 + span(1) * fx.f;
    }
    pointA = markup::Italic("A") + "(" + kit::Number(xA) + ",& " + kit::Number(yA) + ")";
    pointB = markup::Italic("B") + "(" + kit::Number(xB) + ",& " + kit::Number(yB) + ")";
    work = WorkMarkup(w);
    // Redraws everything while either endpoint's y exceeds 99 in magnitude or the work exceeds
    // 500000 J.
    return std::fabs(yA) <= 99 && std::fabs(yB) <= 99 && std::fabs(w) <= 500000;
  });
  ProblemContext& ctx = Ctx();
  if (!parabola)
    ctx.ProbStatement = "A particle moves along the straight line " + path + " under the action of the force  " +
                        force + ",  where the force is given in newtons and the position coordinates in metres. " +
                        "Find the work done by the force in carrying the particle from the point " + pointA +
                        " to the point " + pointB + ".&LF";
  else
    ctx.ProbStatement = "We have a force given by the vector  " + force +
                        "  where the force is given in newtons and the position coordinates in metres. " +
                        "Calculate the work done by the force in moving a particle from the point " + pointA +
                        " to the point " + pointB + " along the parabolic path " + path + ".&LF";
  // The answer is the work string from the last, accepted draw.
  ctx.ProbSolution = AnswerLine().Unlabelled(work).Close();
}

// Six one-step problems built on W = F·d, each solving for the missing quantity and printing it to
// 4 figures.
void WorkAndForce() {
  ProblemContext& ctx = Ctx();
  switch (VariantMod(6)) {
    case 0: {
      const double d = Draw(10, 99, 1), w = Draw(1000, 20000, 500);
      ctx.ProbStatement = "A box is pushed " + kit::Number(d) + "& m by a man. The amount of work done was " +
                          kit::Number(w) + "& J.  How much force is exerted on the box?&LF";
      // Force is W/d; d = 20 m and W = 5000 J give 250 N.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(w / d, 4) + " N").Close();
      break;
    }
    case 1: {
      const double d = Draw(109, 999, 1) / 10, f = Draw(20, 900, 5);
      ctx.ProbStatement = "Find the gain in kinetic energy of a cart that has an unbalanced force of " +
                          kit::Number(f) + "& N acting through a distance of " + kit::Number(d) + "& m.&LF";
      // By the work-energy theorem, the unbalanced force's work F·d equals the kinetic energy
      // gained. Here d runs from 10.9 to 99.9 m.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(f * d, 4) + " J").Close();
      break;
    }
    case 2: {
      const double f = Draw(20, 900, 5), w = Draw(1000, 20000, 500);
      ctx.ProbStatement = "A man is able to exert " + kit::Number(f) +
                          "& N of force while moving a box. The work done on "
                          "the box is " +
                          kit::Number(w) + "& J. How far was the box moved?&LF";
      // Distance is W/F; 4000 J at 200 N gives 20 m.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(w / f, 4) + " m").Close();
      break;
    }
    case 3: {
      const double d = Draw(11, 990, 1) / 10, f = Draw(8, 90, 1);
      const int j = ObjectIndex();
      ctx.ProbStatement = "Find the work done by a force of " + kit::Number(f) + "& N  pushing " + kObjectsA[j] + " " +
                          kit::Number(d) + "& m.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(f * d, 4) + " J").Close();
      break;
    }
    case 4: {
      const double d = Draw(12, 99, 1) / 10, w = Draw(500, 9500, 100);
      const int j = ObjectIndex();
      ctx.ProbStatement = "What force is needed to move " + std::string(kObjectsB[j]) + " " + kit::Number(d) +
                          "& m if " + kit::Number(w) + "& J of work are accomplished?&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(w / d, 4) + " N").Close();
      break;
    }
    default: {
      double f = 0, w = 0;
      kit::RedrawUntil([&] {
        f = Draw(20, 500, 5);
        w = Draw(1000, 20000, 500);
        // Keeps only distances of at least 10 m; 500 N and 4000 J give 8 m, so that draw is
        // repeated.
        return w / f >= 10;
      });
      // One draw is reused three times so the same object is named throughout the statement.
      const std::string object = kObjectsC[ObjectIndex()];
      ctx.ProbStatement = "A " + object + " is pushed by a man with a force of " + kit::Number(f) +
                          "& N. The work done on the " + object + " is " + kit::Number(w) + "& J. How far was the " +
                          object + " moved?&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(w / f, 4) + " m").Close();
      break;
    }
  }
}

}  // namespace earlier::tep
