// The earlier modern-physics module's table: types 2 and 3 are the shared
// radioactivity and photoelectric problems' English twins.
#include "generators/common/photoelectric.h"
#include "generators/common/radioactive_decay.h"
#include "generators/earlier/zuvovur/mod/mod_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::mod {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_MOD", {
      {2, common::RadioactiveDecayProblemEnglish},
      {3, common::PhotoelectricProblemEnglish},
      {4, SpecialRelativity},
  });
}

}  // namespace earlier::mod
