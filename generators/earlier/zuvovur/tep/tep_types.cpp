// The earlier work-and-energy module's table: type 6 is the shared
// calorimetry problem's English twin.
#include "generators/common/calorimetry.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::tep {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_TEP", {
      {4, MechanicalEnergy},
      {5, EnergyConservationAndPower},
      {6, common::CalorimetryProblemEnglish},
      {7, Collisions},
      {8, WorkOfVectorForce},
      {9, WorkAndForce},
      {10, SpringEnergy},
  });
}

}  // namespace earlier::tep
