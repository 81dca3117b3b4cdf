// Type 3: a body turning uniformly on a circle; from some of angular speed,
// radius, time, linear speed, centripetal acceleration and turns the problem
// asks for the others.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

using namespace kit;

namespace {

double ToHundredths(double x) { return RoundAtExponent(x, -3); }

struct Turning {
  double W, R, T;  // rpm, cm, s
  double V, An, N;  // m/s, m/s^2, turns (rounded to 0.01)
};

Turning Compute(double w, double r, double t) {
  const double pi = Ctx().Pi;
  Turning c{w, r, t, 0, 0, 0};
  c.V = ToHundredths(pi * w / 30 * r / 100);
  c.An = ToHundredths(c.V * c.V / r * 100);
  c.N = ToHundredths(w / 60 * t);
  return c;
}

const char* const kKeys[] = {"W_R_T>An_Vue", "V_R>W_An", "An_R_T>W_V_Vue", "Vue_T_V>W_R_An"};

}  // namespace

std::string CircularMotionSolution(int subKind, double w, double r, double t, double speed,
                                   const std::string& turnsWord) {
  const double pi = Ctx().Pi;
  const Turning c = Compute(w, r, t);
  const auto omega = [](double radiansPerSecond) { return Decimals(radiansPerSecond, 2) + "& rad/s"; };
  const auto metresPerSecond = [](double v) { return Decimals(v, 2) + "& m/s"; };
  const auto an = [](double a) { return Decimals(a, 2) + "& m/s^2"; };
  const auto turns = [&](double n) { return Decimals(n, 2) + "& " + turnsWord; };
  // The turns a minute, which the worked angular speed gives to the whole rpm.
  const std::string rpm = " = " + Number(w) + "& rpm";
  AnswerLine line(LabelForm::FixedSpace, "      ");
  switch (subKind) {
    case 0: line.Next(omega(pi * w / 30)).Also(metresPerSecond(c.V)).Next(an(c.An)).Next(turns(c.N)); break;
    case 1:  // v and R: ω = v / R, an = v² / R
      line.Next(omega(speed / (r / 100))).Add(rpm).Next(an(speed * speed / r * 100));
      break;
    case 2: {  // an and R: v = √(an R), ω = v / R, N = ω T / 2π
      const double v = std::sqrt(c.An * r / 100), angular = v / (r / 100);
      line.Next(metresPerSecond(v)).Next(omega(angular)).Add(rpm).Next(turns(angular * t / (2 * pi)));
      break;
    }
    default: {  // N turns in T and v: ω = 2πN / T, R = v / ω, an = v ω
      const double angular = 2 * pi * c.N / t;
      const std::string radius = Decimals(speed / angular * 100, 0) + "& cm";  // whole cm
      line.Next(omega(angular)).Add(rpm).Next(radius).Next(an(speed * angular));
      break;
    }
  }
  return line.Close();
}

void CircularMotion() {
  Turning c{};
  RedrawUntil([&c] {
    const double w = RandomInRange(60, 900, 1, true);
    double r = RandomInRange(20, 600, 5, true);
    if (r == 100) r = RandomInRange(20, 600, 5, true);
    const double t = RandomInRange(3, 65, 1, true);
    c = Compute(w, r, t);
    return c.An < 1000;
  });
  std::string speedText = Number(c.V) + "& m/s";
  double printedSpeed = c.V;  // in m/s
  if (DrawAbove(0.7)) {
    const double kilometresPerHour = ToHundredths(Ctx().Pi * c.W / 30 * c.R / 100 * 3.6);
    speedText = Number(kilometresPerHour) + "& km/h";
    printedSpeed = kilometresPerHour / 3.6;
  }

  const std::string object = GetTextFIS("Obj_Gira");
  const std::string turnsWord = GetTextFIS("Vueltas");
  const int k = VariantSubKind(4);
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetCapitalized("UOBJ", object)
                          .Set("OBJ", object)
                          .SetNumber("W", c.W, "& rpm")
                          .SetNumber("T", c.T, "& s")
                          .SetNumber("R", c.R, "& cm")
                          .Set("V", speedText)
                          .SetNumber("AN", c.An, "& m/s^2")
                          .SetNumber("VUE", c.N)
                          .Apply(GetTextFIS(kKeys[k]));
  ctx.ProbSolution = CircularMotionSolution(k, c.W, c.R, c.T, printedSpeed, turnsWord);
}

}  // namespace cin
