/*
 * Maps type 3 to SphericalMirrors and type 4 to ThinLenses in one older-table registration.
 */
#include "generators/earlier/zuvovur/opt/opt_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::opt {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_OPT", {
      {3, SphericalMirrors},
      {4, ThinLenses},
  });
}

}  // namespace earlier::opt
