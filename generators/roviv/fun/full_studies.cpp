// Problems that keep a whole study with its graph as they stand.
#include "core/generation/problem_context.h"
#include "generators/roviv/fun/function_studies.h"

namespace fun {

namespace {

// Studies with the graph drawn and the asymptote position included; every other flag keeps its
// default.
StudyFlags FullStudy() {
  StudyFlags flags;
  flags.WithGraph = true;
  flags.AsymptotePosition = true;
  return flags;
}

}  // namespace

void ExponentialBaseFullStudy() { Study(DrawExponentialBase(), FullStudy()); }
void NaturalExponentialFullStudy() { Study(DrawNaturalExponential(), FullStudy()); }
void LogarithmBaseFullStudy() { Study(DrawLogarithmBase(), FullStudy()); }
void ReciprocalFullStudy() { Study(DrawReciprocal(), FullStudy()); }
void LinearTimesExpFullStudy() { Study(DrawLinearTimesExp(), FullStudy()); }
void NaturalLogarithmFullStudy() { Study(DrawNaturalLogarithm(), FullStudy()); }

void RationalFullStudy() {
  // Remainders 0 and 4 give linear over quadratic, 2 and 6 constant over quadratic, 1 and 7 the
  // homographic draw with true and false, and 3 and 8 square over linear. Only remainder 5 reaches
  // the default, quadratic over linear.
  switch (Ctx().ProbVariant % 9) {
    case 0:
    case 4: Study(DrawLinearOverQuadratic(), FullStudy()); break;
    case 1: Study(DrawHomographic(true), FullStudy()); break;
    case 7: Study(DrawHomographic(false), FullStudy()); break;
    case 2:
    case 6: Study(DrawConstantOverQuadratic(), FullStudy()); break;
    case 3: Study(DrawSquareOverLinear(true), FullStudy()); break;
    case 8: Study(DrawSquareOverLinear(false), FullStudy()); break;
    default: Study(DrawQuadraticOverLinear(), FullStudy()); break;
  }
}

}  // namespace fun
