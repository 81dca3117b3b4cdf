// Type 3: a body turning uniformly on a circle; from some of angular speed,
// radius, time, linear speed, centripetal acceleration and turns the problem
// asks for the others.
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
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

std::string CircularMotionSolution(int subKind, double w, double r, double t, const std::string& turnsWord) {
  const Turning c = Compute(w, r, t);
  const std::string omega = NumberMarkup(ToHundredths(Ctx().Pi * w / 30)) + "& rad/s";
  const std::string rpm = " = " + NumberMarkup(w) + "& rpm";
  const std::string speed = NumberMarkup(c.V) + "& m/s";
  const std::string an = NumberMarkup(c.An) + "& m/s^2";
  const std::string turns = NumberMarkup(c.N) + "& " + turnsWord;
  AnswerLine line(LabelForm::FixedSpace, "      ");
  switch (subKind) {
    case 0: line.Next(omega).Also(speed).Next(an).Next(turns); break;
    case 1: line.Next(omega).Add(rpm).Next(an); break;
    case 2: line.Next(speed).Next(omega).Add(rpm).Next(turns); break;
    default: line.Next(omega).Add(rpm).Next(NumberMarkup(r) + "& cm").Next(an); break;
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
  std::string speedText = NumberMarkup(c.V) + "& m/s";
  if (DrawAbove(0.7)) speedText = NumberMarkup(ToHundredths(Ctx().Pi * c.W / 30 * c.R / 100 * 3.6)) + "& km/h";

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
  ctx.ProbSolution = CircularMotionSolution(k, c.W, c.R, c.T, turnsWord);
}

}  // namespace cin
