/*
 * Builds one photoelectric-effect problem, in either the chemistry texts' wording or fixed English
 * sentences, and writes its statement and solution into the problem context. The variant picks a
 * metal slot and one of six sub-kinds; DrawPhoto works out every quantity from the metal's work
 * function and a drawn photon wavelength. AsPrinted then reworks those quantities from the rounded
 * givens that the sub-kind prints, and PhotoSolution formats three answers from the result. Both
 * entry points call SlotMetal and DrawPhoto in the same order, so one variant gives the same
 * numbers in both wordings.
 */
#include "generators/common/photoelectric.h"

#include <string>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"

namespace common {

namespace {

// SI values. DataLine prints these same figures, so the answers match what a student can compute
// from the data line.
constexpr double kPlanck = 6.6261e-34;   // J·s
constexpr double kCharge = 1.6022e-19;   // C, J per eV
constexpr double kLight = 3e8;           // m/s
constexpr double kElectronMass = 9.109e-31;  // kg

// WorkFunction is in eV. NameKey is looked up in the chemistry texts, and Name is the English word
// used as it stands.
struct Metal {
  double WorkFunction;  // eV
  const char* NameKey;
  const char* Name;
};

const Metal kAl{4.08, "N_Al", "aluminium"}, kC{5.0, "N_C", "carbon"}, kBe{4.98, "N_Be", "beryllium"},
    kHg{4.48, "N_Hg", "mercury"}, kCd{4.08, "N_Cd", "cadmium"}, kCa{2.87, "N_Ca", "calcium"},
    kMg{3.66, "N_Mg", "magnesium"}, kNa{2.36, "N_Na", "sodium"}, kCs{2.14, "N_Cs", "cesium"},
    kK{2.29, "N_K", "potassium"}, kAu{5.1, "N_Au", "gold"}, kCo{5.0, "N_Co", "cobalt"}, kCu{4.7, "N_Cu", "copper"},
    kPt{5.93, "N_Pt", "platinum"}, kFe{4.81, "N_Fe", "iron"}, kPb{4.14, "N_Pb", "lead"}, kNi{5.35, "N_Ni", "nickel"},
    kSe{5.9, "N_Se", "selenium"}, kZn{4.3, "N_Zn", "zinc"}, kNb{4.3, "N_Nb", "niobium"};

// The 35 slots the variant picks from; some metals fill several.
const Metal* const kSlots[35] = {&kAl, &kC,  &kBe, &kHg, &kCd, &kCa, &kMg, &kNa, &kCs, &kK,  &kAu, &kCo,
                                 &kCu, &kPt, &kFe, &kPb, &kNi, &kSe, &kZn, &kNb, &kNa, &kAl, &kBe, &kCa,
                                 &kCs, &kK,  &kAu, &kCu, &kNa, &kZn, &kCs, &kK,  &kAu, &kZn, &kNa};

// One problem's quantities. Lambda0 and Lambda are kept as whole nanometres, so every later value
// is worked from the rounded wavelengths.
struct Photo {
  int SubKind = 0;
  double W0 = 0;            // eV
  double F0 = 0;            // Hz
  double Lambda0 = 0;       // nm, whole
  double Lambda = 0;        // nm, whole
  double F = 0;             // Hz
  double Ek = 0;            // eV
  double V = 0;             // m/s
  double LambdaDB = 0;      // nm
};

// The metal and the sub-kind both come from ProbVariant, taken modulo 35 and 6. Because 35 and 6
// share no factor, 210 consecutive variants pair each slot with each sub-kind exactly once.
const Metal& SlotMetal() { return *kSlots[Ctx().ProbVariant % 35]; }

Photo DrawPhoto(const Metal& metal) {
  Photo p;
  p.SubKind = static_cast<int>(Ctx().ProbVariant % 6);
  p.W0 = metal.WorkFunction;
  // The threshold frequency is W0 converted to joules and divided by h. For sodium (2.36 eV) this
  // gives about 5.707e14 Hz.
  p.F0 = p.W0 * kCharge / kPlanck;
  // Converts the threshold wavelength to nanometres and rounds it to a whole number. For sodium,
  // 3e8 / 5.707e14 m is about 525.7 nm, which rounds to 526.
  p.Lambda0 = Int(kLight / p.F0 / 1e-9 + 0.5);
  // The incident wavelength is drawn between half and nine tenths of the threshold, 263 to 473 nm
  // for sodium. Staying below the threshold keeps the photon energy above W0, so Ek is positive
  // and the square root below has a positive argument.
  p.Lambda = RandomInRange(Int(0.5 * p.Lambda0), Int(0.9 * p.Lambda0), 1, true);
  p.F = kLight / (p.Lambda * 1e-9);
  p.Ek = (p.F - p.F0) * kPlanck / kCharge;
  p.V = CheckedSqrt(2 * p.Ek * kCharge / kElectronMass);
  // The de Broglie wavelength h / (m v), converted to nanometres.
  p.LambdaDB = kPlanck / kElectronMass / p.V * 1e9;
  return p;
}

// The answers worked from the givens as the statement prints them: the whole
// wavelengths, the kinetic energy (or stopping potential) to two decimals, the
// work function in joules and the speed to three figures. The work function
// in eV and the constants are printed as they are used. Sub-kind 0 gives its
// values as drawn.
Photo AsPrinted(const Photo& drawn) {
  const double hc = kPlanck * kLight;
  // Rounds Ek to two decimals before converting it to joules. For example, 1.234 eV becomes
  // Int(123.9) / 100 = 1.23 eV.
  const double ek = Int(drawn.Ek * 100 + 0.5) / 100 * kCharge;  // J, from its two printed decimals
  double w0 = drawn.W0 * kCharge, kinetic = ek;                  // J
  // Each case rebuilds the quantities that its statement prints instead of giving them as drawn.
  // Sub-kinds 1 and 3 take W0 from the printed threshold wavelength, sub-kind 2 from the joules
  // printed to three figures, and sub-kind 5 from the photon energy minus the printed Ek. Sub-kind
  // 4 takes the kinetic energy from the speed printed to three figures.
  switch (drawn.SubKind) {
    case 1: w0 = hc / (drawn.Lambda0 * 1e-9); break;
    case 2: w0 = kit::Printed(w0, 3).Value; break;
    case 3:
      w0 = hc / (drawn.Lambda0 * 1e-9);
      kinetic = hc / (drawn.Lambda * 1e-9) - w0;
      break;
    case 4: {
      const double v = kit::Printed(drawn.V, 3).Value;
      kinetic = kElectronMass * v * v / 2;
      break;
    }
    case 5: w0 = hc / (drawn.Lambda * 1e-9) - ek; break;
    default: return drawn;
  }
  // Recomputes every dependent quantity from w0 and kinetic alone, so the answers agree with each
  // other as well as with the printed givens.
  Photo p = drawn;
  p.W0 = w0 / kCharge;
  p.F0 = w0 / kPlanck;
  p.Lambda0 = hc / w0 / 1e-9;
  p.F = (w0 + kinetic) / kPlanck;
  p.Lambda = kLight / p.F / 1e-9;
  p.Ek = kinetic / kCharge;
  p.V = CheckedSqrt(2 * kinetic / kElectronMass);
  p.LambdaDB = kPlanck / kElectronMass / p.V * 1e9;
  return p;
}

// The number forms of the statement and the solution.

std::string DataLine(const std::string& word) {
  return "&+I" + word + ": " + kit::markup::Italic("h") + " = " + kit::Figures(kPlanck, 5) + "& J·s,   " +
         kit::markup::Italic("c") + " = 3&E8& m/s,   " + kit::markup::Italic("m_e") + " = " +
         kit::Figures(kElectronMass, 4) + "& kg,   1 eV = " + kit::Figures(kCharge, 5) + "& J.&LF";
}

// The answers follow the order of the three questions in row SubKind of kKeys, so each case here
// must be kept in step with that row.
std::string PhotoSolution(const Photo& drawn) {
  const Photo p = AsPrinted(drawn);
  const std::string l0 = kit::BinaryDecimals(p.Lambda0, 0) + "& nm", l = kit::BinaryDecimals(p.Lambda, 0) + "& nm";
  const std::string ek = kit::BinaryDecimals(p.Ek, 2) + "& eV", f0 = kit::Figures(p.F0, 3) + "& Hz", v = kit::Figures(p.V, 3) + "& m/s";
  const std::string db = kit::Figures(p.LambdaDB, 4) + "& nm";
  kit::AnswerLine line(kit::LabelForm::FixedSpace, ",   ");
  switch (p.SubKind) {
    case 0: line.Next(l0).Next(ek).Next(v); break;
    case 1: {
      // The photon energy in eV is h times F, divided by the electron charge.
      const std::string photon = kit::BinaryDecimals(p.F * kPlanck / kCharge, 2) + "& eV";
      line.Next(l).Next(photon).Next(kit::BinaryDecimals(p.W0, 2) + "& eV");
      break;
    }
    case 2: line.Next(l0).Next(l).Next(db); break;
    case 3: line.Next(f0).Next(v).Next(db); break;
    case 4: line.Next(l0).Next(f0).Next(l); break;
    // Sub-kind 5 gives the work function in joules to three figures, the same form that sub-kind
    // 2's statement prints.
    default: line.Next(l0).Next(kit::Figures(p.W0 * kCharge, 3) + "& J").Next(db); break;
  }
  return line.Close(".&LF");
}

// One row per sub-kind. The first two keys are the given sentences, and the last three are
// questions a to c.
const char* const kKeys[6][5] = {
    {"EAT_ELE_W0_eV_es", "EAT_Londa_es", "Hallar_LONDAmax", "Hallar_Ecin_FotoElec_eV", "Hallar_Veloc_FotoElec"},
    {"EAT_ELE_Ecin_es", "EAT_LONDAmax_es", "Hallar_LONDAindic", "Hallar_Ener_FotonIncid_eV", "Hallar_W0_eV"},
    {"EAT_W0_J_es", "EAT_DDP_frenado_es", "Hallar_LONDAmax", "Hallar_LONDAindic", "Hallar_LONDA_DeBroglie"},
    {"EAT_Londa_ELE_es", "EAT_LONDAmax_es", "Hallar_FrecuUmbral", "Hallar_Veloc_FotoElec", "Hallar_LONDA_DeBroglie"},
    {"EAT_Veloc_Elec_es", "EAT_ELE_W0_eV_es", "Hallar_LONDAmax", "Hallar_FrecuUmbral", "Hallar_LONDAindic"},
    {"EAT_Londa_ELE_es", "EAT_Ecin_es", "Hallar_LONDAmax", "Hallar_W0_J", "Hallar_LONDA_DeBroglie"},
};

}  // namespace

void PhotoelectricProblem() {
  const Metal& metal = SlotMetal();
  const std::string name = GetTextQUI(metal.NameKey);
  const Photo p = DrawPhoto(metal);
  const char* const* keys = kKeys[p.SubKind];
  // The two given sentences come first, then the lead-in, three lettered questions and the data
  // line. Placeholders are filled only after all the text is joined.
  std::string statement = GetTextQUI(keys[0]) + ". " + GetTextQUI(keys[1]) + ". " + GetTextQUI("DCH") + ":&LF";
  for (int q = 0; q < 3; ++q)
    statement += "   " + kit::QuestionLabel(static_cast<char>('a' + q), kit::LabelForm::Space) + GetTextQUI(keys[2 + q]) +
                 ".&LF";
  statement += DataLine(GetTextQUI("Datos"));
  ProblemContext& ctx = Ctx();
  // The filler gets every value whatever the sub-kind, so the texts of any row can use any
  // placeholder.
  ctx.ProbStatement = kit::PlaceholderFiller()
                          .Set("EL", name)
                          .Set("W0EV", kit::Number(p.W0) + "& eV")
                          .Set("W0J", kit::Figures(p.W0 * kCharge, 3) + "& J")
                          .Set("L", kit::BinaryDecimals(p.Lambda, 0) + "& nm")
                          .Set("ECEV", kit::BinaryDecimals(p.Ek, 2) + "& eV")
                          .Set("L0", kit::BinaryDecimals(p.Lambda0, 0) + "& nm")
                          .Set("DDPF", kit::BinaryDecimals(p.Ek, 2) + "& V")
                          .Set("VEL", kit::Figures(p.V, 3) + "& m/s")
                          .EndQuestions()
                          .Apply(statement);
  // PhotoSolution is given the drawn values and applies AsPrinted itself.
  ctx.ProbSolution = PhotoSolution(p);
}

// Calls SlotMetal and DrawPhoto in the same order as PhotoelectricProblem, so the random draws and
// the solution are the same. Only the sentences differ.
void PhotoelectricProblemEnglish() {
  const Metal& metal = SlotMetal();
  const Photo p = DrawPhoto(metal);
  const std::string m = metal.Name;
  const std::string w0 = kit::Number(p.W0) + "& eV", l = kit::BinaryDecimals(p.Lambda, 0) + "& nm", l0 = kit::BinaryDecimals(p.Lambda0, 0) + "& nm";
  const std::string ek = kit::BinaryDecimals(p.Ek, 2) + "& eV";
  // Formats one lettered question line: an indent, the letter label, the text and a line break.
  const auto q = [](char c, const std::string& text) {
    return "   " + kit::QuestionLabel(c, kit::LabelForm::FixedSpace) + text + ".&LF";
  };
  std::string s;
  switch (p.SubKind) {
    case 0:
      s = "The work function of " + m + " is " + w0 + ". If we expose the " + m + " to photons with a wavelength of " + l +
          ", calculate:&LF" + q('a', "Maximum threshold wavelength (in nm) of photons to produce photoelectric effect") +
          q('b', "Maximum kinetic energy (in eV) of the electrons that are emitted") +
          q('c', "Maximum speed (in m/s) of those electrons");
      break;
    case 1:
      s = "We want to expose " + m +
          " to an electromagnetic radiation to emit electrons (photoelectric effect) with a maximum kinetic energy of " +
          ek + ". If the maximum threshold wavelength of " + m + " is " + l0 + ", determine:&LF" +
          q('a', "Wavelength (in nm) of the incident photons") + q('b', "Energy (in eV) of each incident photon") +
          q('c', "Work function (in eV) of the " + m);
      break;
    case 2:
      s = "The work function of " + m + " is " + kit::Figures(p.W0 * kCharge, 3) + "& J. When " + m +
          " is exposed to electromagnetic radiation the emitted electrons have a maximum kinetic energy of " + ek +
          ". Find out:&LF" + q('a', "Maximum threshold wavelength (in nm) of " + m) +
          q('b', "Wavelength (in nm) of the incident photons") +
          q('c', "The De Broglie wavelength of the electrons that are emitted");
      break;
    case 3:
      s = "A sheet of " + m + " is exposed to photons with a wavelength of " + l + ". The maximum threshold wavelength of " +
          m + " to eject electrons is " + l0 + ". Calculate:&LF" + q('a', "Minimum threshold frequency (in Hz)") +
          q('b', "Maximum speed (in m/s) of the electrons that are emitted") +
          q('c', "The De Broglie wavelength of those electrons");
      break;
    case 4:
      s = "A sample of " + m + " is exposed to an electromagnetic radiation and the emitted electrons have a maximum speed of " +
          kit::Figures(p.V, 3) + "& m/s. If the work function of " + m + " is " + w0 + ", determine:&LF" +
          q('a', "Maximum threshold wavelength in nm") + q('b', "Minimum threshold frequency in Hz") +
          q('c', "Wavelength (in nm) of the incident photons");
      break;
    default:
      s = "We expose a sheet of " + m + " to light with a wavelength of " + l +
          ". The emitted electrons have a maximum kinetic energy of " + ek + ". Find out:&LF" +
          q('a', "Maximum threshold wavelength of photons to eject electrons") +
          q('b', "Work function (in Joules) of the " + m) +
          q('c', "The De Broglie wavelength of the electrons that are emitted");
      break;
  }
  // The data line is joined after the sentences here, because the English statement has no
  // placeholders to fill.
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = s + DataLine("Data");
  ctx.ProbSolution = PhotoSolution(p);
}

}  // namespace common
