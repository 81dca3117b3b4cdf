// Type 4: time dilation of a particle's half-life, length contraction of a
// stick or a starship and the mass of a moving starship, asked forwards or
// backwards. Every number with 3 figures; c = 3E8 m/s.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/mod/mod_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"

namespace earlier::mod {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::Printed;

namespace {

constexpr double kLight = 3E8;

// The speed a reader works from a printed rest value and the printed value it
// shrinks or grows to, as a fraction of c and in m/s, each rounded from the
// worked speed: β = √(1 − (smaller / larger)²).
std::string SpeedFrom(const Printed& smaller, const Printed& larger) {
  const double ratio = smaller.Value / larger.Value, beta = std::sqrt(1 - ratio * ratio);
  return AnswerLine()
      .Unlabelled(kit::Figures(beta, 3) + "_ " + markup::Italic("c") + " = " + kit::Figures(beta * kLight, 3) + "& m/s")
      .Close();
}

}  // namespace

void SpecialRelativity() {
  const double beta = Draw(52, 99, 1) / 100, L0 = Draw(12, 95, 1);
  double X = Draw(12, 120, 1);
  if (X == L0) X += 12;
  const double tau = Draw(105, 995, 1) * 1E-10;
  const double q = std::sqrt(1 - beta * beta), t = tau / q, m = X / q, L = q * L0, d = beta * kLight * t;
  const int k = VariantMod(5);
  std::string speed;
  if (k == 0 || k == 2 || k == 3) {
    const std::string end = k == 0 ? " " : "&LF";
    speed = CoinAbove(0.3) ? kit::Figures(beta, 3) + "_ " + markup::Italic("c") + "." + end
                           : kit::Figures(beta * kLight, 3) + "& m/s." + end;
  }
  ProblemContext& ctx = Ctx();
  switch (k) {
    case 0:
      ctx.ProbStatement = "A subatomic particle has a half-life of " + kit::Figures(tau, 3) + "& s. If its speed is " +
                          speed +
                          "Calculate its half-life and the distance before half decayed when they are measured by "
                          "an observer at rest.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(t, 3) + " s,    " + kit::Figures(d, 3) + " m").Close();
      break;
    case 1: {
      const Printed proper(L0, 3), shrunk(L, 3);
      ctx.ProbStatement = "A stick has a proper length of " + proper.Text +
                          "& m (when it is measured by an observer at rest). At what speed does the stick move if "
                          "its length measured to shrink to " +
                          shrunk.Text + "& m?&LF";
      ctx.ProbSolution = SpeedFrom(shrunk, proper);
      break;
    }
    case 2:
      ctx.ProbStatement = "A starship at rest has a mass of " + kit::Figures(X * 1E7, 3) +
                          "& kg. Find its mass (when it's measured by an observer at rest) if the starship is "
                          "travelling at " +
                          speed;
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(m * 1E7, 3) + " kg").Close();
      break;
    case 3:
      ctx.ProbStatement = "A starship at rest has a length of " + kit::Figures(L0, 3) +
                          "& m. Calculate its length (measured by an observer at rest) if it is travelling at " + speed;
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(L, 3) + " m").Close();
      break;
    default: {
      const Printed rest(X * 1E6, 3), moving(m * 1E6, 3);
      ctx.ProbStatement = "A starship at rest has a mass of " + rest.Text +
                          "& kg. At what speed does the starship move if its mass (measured by an observer at rest) "
                          "is " +
                          moving.Text + "& kg?&LF";
      ctx.ProbSolution = SpeedFrom(rest, moving);
      break;
    }
  }
  ctx.ProbStatement += "&+IData: " + markup::Italic("c") + " = 3&E8& m/s.&LF";
}

}  // namespace earlier::mod
