#include "core/generation/problem_context.h"

#include "core/text/missed_keys.h"

ProblemContext& Ctx() {
  static ProblemContext context;
  return context;
}

namespace {

// From the program's start, a generator text lookup that misses its key
// clears ProbRoutineFound.
[[maybe_unused]] const bool kObservingTexts =
    (ObserveGeneratorTextMisses([] { Ctx().ProbRoutineFound = false; }), true);

}  // namespace
