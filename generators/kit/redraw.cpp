/*
 * Repeats a draw until it succeeds or the bound runs out, then throws GeneratorFailure.
 */
#include "generators/kit/redraw.h"

#include "core/generation/generator_failure.h"

namespace kit {

void RedrawUntil(const std::function<bool()>& attempt, int bound) {
  // A bound of 0 or below throws without calling attempt.
  for (int i = 0; i < bound; ++i)
    if (attempt()) return;
  throw GeneratorFailure(failure::kInternal, "No values met the problem's conditions");
}

}  // namespace kit
