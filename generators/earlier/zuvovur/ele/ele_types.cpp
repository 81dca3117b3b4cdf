#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/earlier_physics.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"

namespace earlier_ele {

std::string ChargeMarkup(double q) {
  using earlier::Sig4;
  if (q < 1e-6) return Sig4(q * 1e9) + "& nC";
  if (q < 0.001) return Sig4(q * 1e6) + "& µC";
  if (q < 1) return Sig4(q * 1000) + "& mC";
  return Sig4(q) + "& C";
}

void RegisterTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_ELE", 3, Electrostatics);
  r.SetOlderRoutine("ATEM_FISI_ELE", 4, CurrentResistanceCapacitance);
  r.SetOlderRoutine("ATEM_FISI_ELE", 5, ElectricPower);
  r.SetOlderRoutine("ATEM_FISI_ELE", 10, MagneticFieldOfCurrents);
  r.SetOlderRoutine("ATEM_FISI_ELE", 11, ChargeInMagneticField);
  r.SetOlderRoutine("ATEM_FISI_ELE", 12, Induction);
  r.SetOlderRoutine("ATEM_FISI_ELE", 15, Capacitors);
}

}  // namespace earlier_ele
