#include "core/generation/problem_context.h"

ProblemContext& Ctx() {
  static ProblemContext context;
  return context;
}
