/*
 * Registers the earlier dynamics routines in one older-style table, binding type numbers 2 to 7 to
 * their functions.
 */
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::din {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_DIN", {
      {2, MixedDynamics},
      {3, ConnectedBlocks},
      {4, Pressure},
      {5, HydrostaticPressure},
      {6, HydraulicLift},
      {7, Buoyancy},
  });
}

}  // namespace earlier::din
