/*
 * Registers the integral module's older table, mapping types 10, 11 and 12 to their generator
 * functions.
 */
#include "generators/earlier/roviv/int/int_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::intg {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_MATE_INT", {
      {10, AreaWithParameter},
      {11, AntiderivativeFromDerivative},
      {12, AntiderivativeFromSecondDerivative},
  });
}

}  // namespace earlier::intg
