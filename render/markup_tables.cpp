/*
 * Maps a text height to a size class, looks up operator shifts by class and operator, and sets the
 * context's Pi at start-up.
 */
#include "render/markup_tables.h"

#include <cmath>

#include "core/generation/problem_context.h"

namespace {

// Rows: size class 1..3; columns: "+", en dash, "=". Kept as single precision.
constexpr float kShift[3][3] = {{0.072f, -0.012f, 0.07f}, {0.07f, 0.0f, 0.07f}, {0.072f, -0.012f, 0.07f}};

}  // namespace

double OperatorShift(int sizeClass, int op) {
  // Out-of-range indices give 0, no shift.
  if (sizeClass < 1 || sizeClass > 3 || op < 1 || op > 3) return 0;
  return kShift[sizeClass - 1][op - 1];
}

// Bounds are exclusive: a height of 120 gives class 2.
int SizeClassOf(double textHeight) { return textHeight < 120 ? 1 : textHeight < 300 ? 2 : 3; }

void InitMarkupTables() { Ctx().Pi = 4.0 * std::atan(1.0); }
