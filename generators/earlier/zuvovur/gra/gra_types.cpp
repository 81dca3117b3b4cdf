/*
 * Registers the four gravitation routines in the older table ATEM_FISI_GRA, keyed by type number.
 */
#include "generators/earlier/zuvovur/gra/gra_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::gra {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_GRA", {
      {1, NewtonGravitation},
      {2, FieldOfMasses},
      {3, OrbitalMotion},
      {4, SatelliteOrbit},
  });
}

}  // namespace earlier::gra
