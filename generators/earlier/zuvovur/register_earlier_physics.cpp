// Installs the routines of the earlier physics modules on their older twins.
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/earlier/zuvovur/earlier_physics.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/earlier/zuvovur/mod/mod_routines.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
// Gravitation, optics, energy, springs, oscillations and waves.
#include "generators/earlier/zuvovur/gra/gra_routines.h"
#include "generators/earlier/zuvovur/opt/opt_routines.h"
#include "generators/earlier/zuvovur/tep/energy_routines.h"
#include "generators/earlier/zuvovur/vos/oscillation_routines.h"

namespace earlier {

void RegisterEarlierPhysics() {
  earlier_cin::RegisterTypes();
  earlier_din::RegisterTypes();
  earlier_ele::RegisterTypes();
  earlier_mod::RegisterTypes();
  earlier_tep::RegisterTypes();
  earlier_vos::RegisterTypes();
  // Gravitation, optics, energy, springs, oscillations and waves.
  earlier_gra::RegisterTypes();
  earlier_opt::RegisterTypes();
  earlier_tep::RegisterEnergyTypes();
  earlier_vos::RegisterOscillationTypes();
}

}  // namespace earlier
