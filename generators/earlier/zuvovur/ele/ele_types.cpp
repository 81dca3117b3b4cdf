/*
 * Registers the module's seven routines under the table name ATEM_FISI_ELE, keyed by the type
 * numbers the header gives them.
 */
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::ele {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_ELE", {
      {3, Electrostatics},
      {4, CurrentResistanceCapacitance},
      {5, ElectricPower},
      {10, MagneticFieldOfCurrents},
      {11, ChargeInMagneticField},
      {12, Induction},
      {15, Capacitors},
  });
}

}  // namespace earlier::ele
