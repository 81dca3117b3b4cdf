/*
 * Pairs module codes and problem type numbers with the older trigonometry, conics, geometry,
 * equations, probability, integral and functions routines by calls on the registry returned by
 * Registry(). Only the type numbers listed here are bound for each module.
 */
#include "generators/earlier/roviv/earlier_maths.h"

#include "core/generation/module_registry.h"
#include "generators/earlier/roviv/ecu/word_problems.h"
#include "generators/earlier/roviv/ga2/conics.h"
#include "generators/earlier/roviv/gde/plane_solid_geometry.h"
#include "generators/earlier/roviv/intg/integral_problems.h"
#include "generators/earlier/roviv/lfd/polynomial_conditions.h"
#include "generators/earlier/roviv/pes/probability.h"
#include "generators/earlier/roviv/tri/triangles.h"

namespace earlier {

void RegisterEarlierMaths() {
  // Each call names a module code, a type number within that module and the routine. The numbers
  // need not be consecutive; geometry, for example, binds 2, 3, 5, 6, 8 to 11 and 14.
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
  // The equations module's types 15, 23 and 59 are the same three routines that its own
  // RegisterTypes table lists.
  r.SetOlderRoutine("ATEM_MATE_ECU", 15, ecu::LinearWordProblems);
  r.SetOlderRoutine("ATEM_MATE_ECU", 23, ecu::SystemWordProblems);
  r.SetOlderRoutine("ATEM_MATE_ECU", 59, ecu::FractionWordProblems);
  // Probability binds type 4, then 15 to 18.
  r.SetOlderRoutine("ATEM_MATE_PES", 4, pes::NormalDistribution);
  r.SetOlderRoutine("ATEM_MATE_PES", 15, pes::CoinProbability);
  r.SetOlderRoutine("ATEM_MATE_PES", 16, pes::DiceProbability);
  r.SetOlderRoutine("ATEM_MATE_PES", 17, pes::MarbleProbability);
  r.SetOlderRoutine("ATEM_MATE_PES", 18, pes::CardProbability);
  r.SetOlderRoutine("ATEM_MATE_INT", 10, intg::AreaWithParameter);
  r.SetOlderRoutine("ATEM_MATE_INT", 11, intg::AntiderivativeFromDerivative);
  r.SetOlderRoutine("ATEM_MATE_INT", 12, intg::AntiderivativeFromSecondDerivative);
  r.SetOlderRoutine("ATEM_MATE_LFD", 7, lfd::PolynomialFromConditions);
}

}  // namespace earlier
