/*
 * Registers the six conic routines under the table key ATEM_MATE_GA2, each keyed by its type
 * number, 6 to 11.
 */
#include "generators/earlier/roviv/ga2/ga2_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::ga2 {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_MATE_GA2", {
      {6, EllipseOrigin},
      {7, HyperbolaOrigin},
      {8, ParabolaOrigin},
      {9, EllipseShifted},
      {10, HyperbolaShifted},
      {11, ParabolaShifted},
  });
}

}  // namespace earlier::ga2
