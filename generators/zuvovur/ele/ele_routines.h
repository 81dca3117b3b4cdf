// The electricity and magnetism module. Each routine draws its values and
// writes the statement and the solution.
#pragma once

#include <string>

namespace ele {

void RegisterTypes();

void CoulombLaw();             // type 1
void ChargeArrangements();     // type 2
void PotentialDifference();    // type 3
void CurrentAndResistance();   // type 4
void EnergyPowerResistors();   // type 5
void ResistorNetwork();        // type 6
void CapacitorNetwork();       // type 7
void KirchhoffOneLoop();       // type 8
void StraightWireMagnetism();  // type 10
void ChargedParticleInField(); // type 11
void ElectromagneticInduction();  // type 12
void KirchhoffTwoLoops();      // type 13
void KirchhoffThreeLoops();    // type 14
void CapacitorEnergy();        // type 15
void Transformers();           // type 18

// The unit the charges of types 1-3 are written in: µC, then mC in three
// problems out of ten, then C in two out of ten (the second draw can override
// the first). The physics uses the shown whole number times Factor coulombs.
struct ChargeUnit {
  double Factor;
  std::string Text;  // "& µC", "& mC" or "& C"
};
ChargeUnit DrawChargeUnit();

// RandomInRange with the non-zero flag, as every draw of the module makes it.
double Draw(double minimum, double maximum, double step = 1);

// A current with its unit: below 1 A in mA, else in A, to `figures` figures.
std::string CurrentText(double amperes, int figures);
// A charge with its unit, to four figures: below 1e-3 C in µC, below 1 C in mC, else in C.
std::string ChargeText(double coulombs);

// A capacitor's charge to four figures in nC, µC, mC or C, and its energy in
// µJ, mJ, J, kJ or MJ (below 1 µJ, from 1 J to below 1 kJ and from 1e9 J up in J).
std::string CapacitorChargeText(double coulombs);
std::string EnergyText(double joules);

// A radius in metres written to three figures in cm from 2 cm to below 1 m,
// in mm above 2 mm and below 2 cm, else in m.
std::string RadiusText(double metres);

// Coulomb's constant in N·m²/C², as the answers use it.
inline constexpr double kCoulomb = 8.988e9;

}  // namespace ele
