/*
 * Registers the trigonometry table: type 5 runs SolveTriangle, type 6 HeightsAndDistances.
 */
#include "generators/earlier/roviv/tri/tri_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::tri {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_MATE_TRI", {
      {5, SolveTriangle},
      {6, HeightsAndDistances},
  });
}

}  // namespace earlier::tri
