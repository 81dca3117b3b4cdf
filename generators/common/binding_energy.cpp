/*
 * Generates a nuclear binding-energy problem for one nuclide, picked from a fixed table by the
 * problem variant. From the listed atomic mass it derives the nuclear mass and the mass defect
 * against free protons and neutrons. From the defect it works out the binding energy in MeV and
 * the energy per nucleon. The statement names the nuclide, its proton and neutron counts and its
 * nuclear mass, asks three lettered questions and lists the constants to use. The solution gives
 * the three answers on one answer line.
 */
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/wording.h"
#include "core/text/generator_texts.h"
#include "generators/common/modern_physics_problems.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"

namespace common {

namespace {

// Z is the proton count and A the nucleon count; the neutron count is A − Z.
struct Nuclide {
  const char* Symbol;
  double Z;
  double A;
  double Mass;  // atomic mass in u, as listed
};

// BindingEnergyProblem's row formula spans 0-89, so the table must keep 90 rows. Rows 0 and 1 take
// their own name keys rather than one built from Symbol.
const Nuclide kNuclides[90] = {
    {"H", 1, 2, 2.014101778},
    {"H", 1, 3, 3.0160492675},
    {"He", 2, 3, 3.0160293097},
    {"He", 2, 4, 4.0026032497},
    {"Li", 3, 6, 6.0151223},
    {"Li", 3, 7, 7.016004},
    {"Be", 4, 9, 9.0121821},
    {"B", 5, 10, 10.012937},
    {"B", 5, 11, 11.0093055},
    {"C", 6, 12, 12},
    {"C", 6, 13, 13.00335484},
    {"C", 6, 14, 14.00324199},
    {"N", 7, 14, 14.00307401},
    {"N", 7, 15, 15.0001089},
    {"O", 8, 16, 15.99491462},
    {"O", 8, 17, 16.9991315},
    {"O", 8, 18, 17.9991604},
    {"F", 9, 19, 18.9984032},
    {"Ne", 10, 20, 19.9924402},
    {"Ne", 10, 21, 20.9938467},
    {"Ne", 10, 22, 21.9913855},
    {"Na", 11, 23, 22.9897697},
    {"Mg", 12, 24, 23.9850419},
    {"Mg", 12, 25, 24.985837},
    {"Mg", 12, 26, 25.982593},
    {"Al", 13, 27, 26.9815384},
    {"Si", 14, 28, 27.9769265},
    {"Si", 14, 29, 28.97649472},
    {"Si", 14, 30, 29.97377022},
    {"P", 15, 31, 30.97376151},
    {"S", 16, 32, 31.97207069},
    {"S", 16, 33, 32.9714585},
    {"S", 16, 34, 33.96786683},
    {"S", 16, 36, 35.96708088},
    {"Cl", 17, 35, 34.96885271},
    {"Cl", 17, 37, 36.9659026},
    {"Ar", 18, 36, 35.96754628},
    {"Ar", 18, 38, 37.9627322},
    {"Ar", 18, 40, 39.96238312},
    {"K", 19, 39, 38.9637069},
    {"K", 19, 40, 39.96399867},
    {"K", 19, 41, 40.96182597},
    {"Ca", 20, 40, 39.9625912},
    {"Ca", 20, 42, 41.9586183},
    {"Ca", 20, 43, 42.9587668},
    {"Ca", 20, 44, 43.9554811},
    {"Ca", 20, 46, 45.9536928},
    {"Ca", 20, 48, 47.952534},
    {"Sc", 21, 45, 44.9559102},
    {"Ti", 22, 46, 45.9526295},
    {"Ti", 22, 47, 46.9517638},
    {"Ti", 22, 48, 47.9479471},
    {"Ti", 22, 49, 48.9478708},
    {"Ti", 22, 50, 49.9447921},
    {"V", 23, 50, 49.9471628},
    {"V", 23, 51, 50.9439637},
    {"Cr", 24, 50, 49.9460496},
    {"Cr", 24, 53, 52.9406538},
    {"Mn", 25, 55, 54.9380496},
    {"Fe", 26, 54, 53.9396148},
    {"Fe", 26, 57, 56.9353987},
    {"Co", 27, 59, 58.9332002},
    {"Ni", 28, 58, 57.9353479},
    {"Ni", 28, 60, 59.9307906},
    {"Cu", 29, 63, 62.9296011},
    {"Zn", 30, 64, 63.9291466},
    {"Se", 34, 80, 79.9165218},
    {"Br", 35, 79, 78.9183376},
    {"Sr", 38, 86, 85.9092624},
    {"Zr", 40, 90, 89.9047037},
    {"Mo", 42, 94, 93.9050876},
    {"Ag", 47, 107, 106.905093},
    {"Cd", 48, 112, 111.902757},
    {"Sn", 50, 120, 119.902197},
    {"Sb", 51, 121, 120.903818},
    {"I", 53, 127, 126.904468},
    {"Cs", 55, 133, 132.905447},
    {"Ba", 56, 138, 137.905241},
    {"Pt", 78, 195, 194.964774},
    {"Au", 79, 197, 196.966552},
    {"Hg", 80, 202, 201.970626},
    {"Pb", 82, 208, 207.976636},
    {"Bi", 83, 209, 208.980384},
    {"Po", 84, 209, 208.982416},
    {"Rn", 86, 220, 220.011384},
    {"Fr", 87, 223, 223.019731},
    {"Ra", 88, 226, 226.025403},
    {"Th", 90, 232, 232.03805},
    {"U", 92, 238, 238.050783},
    {"Pu", 94, 238, 238.049553},
};

// The statement prints the proton and neutron masses and the other constants rounded to fewer
// digits; the answers use these full values.
constexpr double kNeutronMass = 1.00866491582;    // u
constexpr double kProtonMass = 1.00727646729;     // u
constexpr double kElectronMass = 0.000548579909;  // u
constexpr double kAtomicMassUnit = 1.66053904e-27;  // kg
constexpr double kLight = 299792458;                // m/s
constexpr double kJoulesPerEv = 1.6021766208e-19;

// One lettered question on its own line, its text looked up by key and closed with a full stop.
std::string Question(char letter, const char* key) {
  return "&SP=10:" + kit::QuestionLabel(letter, kit::LabelForm::FixedSpace) + GetTextQUI(key) + ".&LF";
}

}  // namespace

// The listed masses are atomic masses: the nucleus weighs the electrons less,
// and it is the nucleus whose mass is set against its free protons and neutrons.
void BindingEnergyProblem() {
  // Multiplying by 37, which shares no factor with 90, makes 90 consecutive variants visit every
  // row once and spreads neighbouring variants apart: variant 1 gives row 37, variant 2 row 74,
  // variant 3 row 21. The long long product keeps large variants from overflowing int.
  const int row = static_cast<int>((static_cast<long long>(Ctx().ProbVariant) * 37) % 90);
  const Nuclide& n = kNuclides[row];
  // The first two rows have dedicated name keys; every other row is named by the key built from
  // its symbol.
  const std::string name = GetTextQUI(row == 0 ? "N_D" : row == 1 ? "N_T" : "N_" + std::string(n.Symbol));
  // Subtracting Z electron masses turns the listed atomic mass into the nuclear mass.
  const double nucleus = n.Mass - n.Z * kElectronMass;
  // Mass defect: the free neutrons and protons weigh more than the bound nucleus.
  const double defect = (n.A - n.Z) * kNeutronMass + n.Z * kProtonMass - nucleus;
  // Converts u to kg, multiplies by c² to get joules, then divides by joules per eV and by 10^6 to
  // get MeV. One u works out to about 931.49 MeV, so a defect of 0.03 u gives about 27.9 MeV.
  const double energy = defect * kAtomicMassUnit * kLight * kLight / kJoulesPerEv / 1e6;
  const double perNucleon = energy / n.A;

  // Singular words are used when there is one proton or one neutron.
  std::string protons = " " + GetTextQUI("protones");
  if (n.Z == 1) protons = " " + GetTextQUI("proton");
  std::string neutrons = " " + GetTextQUI("neutrones");
  if (n.A - n.Z == 1) neutrons = " " + GetTextQUI("neutron");

  const std::string head = GetTextQUI("Isotopo_Nom_p_n") + ". " + GetTextQUI("DCH") + ":&LF";
  ProblemContext& ctx = Ctx();
  // The statement shows the nuclear mass, not the listed atomic mass, to nine figures, so the
  // defect can be worked from the printed values.
  ctx.ProbStatement = kit::PlaceholderFiller()
                          .Set("deC", PrefixDe(name, false))
                          .Set("C", name)
                          .Set("P", kit::Number(n.Z) + protons)
                          .Set("N", kit::Number(n.A - n.Z) + neutrons)
                          .SetNumber("A", n.A)
                          .SetNumber("Z", n.Z)
                          .Set("M", kit::Figures(nucleus, 9))
                          .Set("S", n.Symbol)
                          .Apply(head);
  ctx.ProbStatement += Question('a', "DefectoMasa_u") + Question('b', "EnergiaEnlace_MeV") +
                       Question('c', "EnergiaPorNucleon_MeV");
  // Data lines with the particle masses and conversion constants the reader needs, written out
  // digit by digit.
  ctx.ProbStatement += "  " + kit::markup::Italic(GetTextQUI("Datos") + ":") + "&SP=10:" + GetTextQUI("Masa_proton") +
                       ":" + kit::markup::Italic(" m_p") + " = 1&.007_ 276_ 467 u.  " + GetTextQUI("Masa_neutron") +
                       ":" + kit::markup::Italic(" m_n") + " = 1&.008_ 664_ 916 u&LF";
  ctx.ProbStatement += "&SP=10:1 eV = 1&.602_ 176_ 621&E-19 J,   1 u = 1&.660_ 539_ 04&E-27 kg,   " +
                       kit::markup::Italic("c") + " = 299_ 792_ 458 m/s&LF";
  // Answers a, b and c: the defect to seven figures, the binding energy and the energy per nucleon
  // to six.
  ctx.ProbSolution = kit::AnswerLine(kit::LabelForm::FixedSpace, "")
                         .Next(kit::Figures(defect, 7) + " u    ")
                         .Next(kit::Figures(energy, 6) + " MeV      ")
                         .Next(kit::Figures(perNucleon, 6) + " MeV/" + GetTextQUI("nucleon"))
                         .Close("&LF");
}

}  // namespace common
