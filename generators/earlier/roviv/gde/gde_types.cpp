/*
 * Registers the nine geometry routines under the table key ATEM_MATE_GDE, each keyed by its type
 * number; this table has no entry for types 1, 4, 7, 12 or 13.
 */
#include "generators/earlier/roviv/gde/gde_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::gde {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_MATE_GDE", {
      {2, ThalesSegments},
      {3, PolygonAreas},
      {5, CubeAndPrism},
      {6, RoundBodies},
      {8, PlaneFigures},
      {9, CirclesAndSectors},
      {10, PrismsAndPyramids},
      {11, RoundBodiesInverse},
      {14, SimilarTriangleAreas},
  });
}

}  // namespace earlier::gde
