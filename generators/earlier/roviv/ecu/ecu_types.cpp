/*
 * Binds the equations module's types 15, 23 and 59 to their word-problem routines in one older
 * table.
 */
#include "generators/earlier/roviv/ecu/ecu_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::ecu {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_MATE_ECU", {
      {15, LinearWordProblems},
      {23, SystemWordProblems},
      {59, FractionWordProblems},
  });
}

}  // namespace earlier::ecu
