#include "generators/earlier/roviv/earlier_maths.h"

#include "core/generation/module_registry.h"
#include "generators/earlier/roviv/ga2/conics.h"
#include "generators/earlier/roviv/gde/plane_solid_geometry.h"
#include "generators/earlier/roviv/tri/triangles.h"

namespace earlier {

void RegisterEarlierMaths() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_MATE_TRI", 5, tri::SolveTriangle);
  r.SetOlderRoutine("ATEM_MATE_TRI", 6, tri::HeightsAndDistances);
  r.SetOlderRoutine("ATEM_MATE_GA2", 6, ga2::EllipseOrigin);
  r.SetOlderRoutine("ATEM_MATE_GA2", 7, ga2::HyperbolaOrigin);
  r.SetOlderRoutine("ATEM_MATE_GA2", 8, ga2::ParabolaOrigin);
  r.SetOlderRoutine("ATEM_MATE_GA2", 9, ga2::EllipseShifted);
  r.SetOlderRoutine("ATEM_MATE_GA2", 10, ga2::HyperbolaShifted);
  r.SetOlderRoutine("ATEM_MATE_GA2", 11, ga2::ParabolaShifted);
  r.SetOlderRoutine("ATEM_MATE_GDE", 2, gde::ThalesSegments);
  r.SetOlderRoutine("ATEM_MATE_GDE", 3, gde::PolygonAreas);
  r.SetOlderRoutine("ATEM_MATE_GDE", 5, gde::CubeAndPrism);
  r.SetOlderRoutine("ATEM_MATE_GDE", 6, gde::RoundBodies);
  r.SetOlderRoutine("ATEM_MATE_GDE", 8, gde::PlaneFigures);
  r.SetOlderRoutine("ATEM_MATE_GDE", 9, gde::CirclesAndSectors);
  r.SetOlderRoutine("ATEM_MATE_GDE", 10, gde::PrismsAndPyramids);
  r.SetOlderRoutine("ATEM_MATE_GDE", 11, gde::RoundBodiesInverse);
  r.SetOlderRoutine("ATEM_MATE_GDE", 14, gde::SimilarTriangleAreas);
}

}  // namespace earlier
