/*
 * Draws a speed of sound and a well depth, then works out the time from the release until the
 * splash is heard. It writes a problem that asks for the depth from that time. Both problem
 * routines share the draw and the solution line and differ only in how the statement is built.
 */
#include "generators/common/well_echo.h"

#include <string>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"

namespace common {

namespace {

struct WellEcho {
  double SoundSpeed;  // m/s
  double Depth;       // m
  double Time;        // s, from the release to the splash heard
};

WellEcho DrawWellEcho() {
  WellEcho w{};
  w.SoundSpeed = RandomInRange(330, 345, 1, true);
  w.Depth = RandomInRange(20, 300, 1, true);
  // The fall time sqrt(2d/g) with g = 9.8 plus the sound's return time d/v. For example, d = 100 m
  // and v = 340 m/s give about 4.518 + 0.294 = 4.812 s.
  w.Time = CheckedSqrt(2 * w.Depth / 9.8) + CheckedDiv(w.Depth, w.SoundSpeed);
  return w;
}

// The answer is the drawn depth, not one worked back from the rounded time.
std::string WellEchoSolution(const WellEcho& w) {
  return kit::AnswerLine(kit::LabelForm::FixedSpace, "", kit::LineOpening::Spaced)
      .Unlabelled(kit::Figures(w.Depth, 4) + " m")
      .Close(".&LF");
}

}  // namespace

void WellEchoProblem() {
  const WellEcho w = DrawWellEcho();
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = kit::PlaceholderFiller()
                          .Set("T", kit::Figures(w.Time, 4))
                          .Set("VS", kit::Figures(w.SoundSpeed, 4) + "& m/s")
                          .Apply(GetTextFIS("Cin_piedra_pozo_eco"));
  ctx.ProbSolution = WellEchoSolution(w);
}

void WellEchoProblemEnglish() {
  const WellEcho w = DrawWellEcho();
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = "A rock is dropped from rest into a well and the sound of the splash reaches us in " +
                      kit::Figures(w.Time, 4) + "& seconds. " +
                      "How far below the top of the well is the surface of the water? The speed of sound in air is " +
                      kit::Figures(w.SoundSpeed, 4) + "& m/s and the gravitational acceleration is 9&.8& m/s^2.&LF";
  ctx.ProbSolution = WellEchoSolution(w);
}

}  // namespace common
