/*
 * Draws one decay problem from the isotope row (ProbVariant mod 27) and the sub-kind (mod 13).
 * DrawDecay picks the share left and the initial mass and works every quantity out from the listed
 * half-life. KeysOf or the English branches choose the three givens and questions. AsPrinted then
 * reworks the answers from the rounded givens, and DecaySolution lays them out in question order.
 * As 13 and 27 share no factor, a pairing of isotope and sub-kind returns only every 351 variants.
 */
#include "generators/common/radioactive_decay.h"

#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"

namespace common {

namespace {

// One table row holds the symbol, the mass number A and the half-life, then the chemistry-text
// keys for unit and name beside the English words that the English twin uses.
struct Isotope {
  const char* Symbol;
  double A;
  double HalfLife;  // in the row's unit, exactly as listed
  const char* UnitKey;
  const char* Unit;
  const char* NameKey;
  const char* Name;
};

// Rows are picked by ProbVariant mod 27, and one symbol can head two rows with different mass
// numbers.
const Isotope kIsotopes[27] = {
    {"U", 235, 7.038e8, "Anyos", "years", "N_U", "uranium"},
    {"Rb", 87, 4.88e10, "Anyos", "years", "N_Rb", "rubidium"},
    {"Ra", 226, 1602, "Anyos", "years", "N_Ra", "radium"},
    {"Sr", 90, 28.9, "Anyos", "years", "N_Sr", "strontium"},
    {"I", 131, 8.02, "Dias", "days", "N_I", "iodine"},
    {"U", 238, 4.468e9, "Anyos", "years", "N_U", "uranium"},
    {"Ca", 41, 1.03e5, "Anyos", "years", "N_Ca", "calcium"},
    {"Th", 229, 7340, "Anyos", "years", "N_Th", "thorium"},
    {"Co", 60, 5.2714, "Anyos", "years", "N_Co", "cobalt"},
    {"Rn", 222, 3.824, "Dias", "days", "N_Rn", "radon"},
    {"K", 40, 1.277e9, "Anyos", "years", "N_K", "potassium"},
    {"C", 14, 5730, "Anyos", "years", "N_C", "carbon"},
    {"Bi", 207, 31.55, "Anyos", "years", "N_Bi", "bismuth"},
    {"Cd", 109, 462.6, "Dias", "days", "N_Cd", "cadmium"},
    {"O", 15, 122, "Segundo", "s", "N_O", "oxygen"},
    {"Be", 8, 1e-16, "Segundo", "s", "N_Be", "beryllium"},
    {"Po", 213, 4e-6, "Segundo", "s", "N_Po", "polonium"},
    {"Al", 28, 2.25, "Minutos", "minutes", "N_Al", "aluminium"},
    {"Pb", 210, 22.3, "Anyos", "years", "N_Pb", "lead"},
    {"Fr", 221, 4.8, "Minutos", "minutes", "N_Fr", "francium"},
    {"Ac", 226, 29.37, "Horas", "hours", "N_Ac", "actinium"},
    {"Cs", 137, 30.07, "Anyos", "years", "N_Cs", "cesium"},
    {"Th", 231, 25.5, "Horas", "hours", "N_Th", "thorium"},
    {"Na", 22, 2.602, "Anyos", "years", "N_Na", "sodium"},
    {"Si", 32, 170, "Anyos", "years", "N_Si", "silicon"},
    {"P", 33, 25.3, "Dias", "days", "N_P", "phosphorus"},
    {"S", 35, 87.32, "Dias", "days", "N_S", "sulfur"},
};

struct Decay {
  int SubKind = 0;           // ProbVariant mod 13
  std::string IsotopeText;   // the nuclide symbol, or name-A
  std::string UnitSuffix;    // "& " + the unit word
  double T = 0, K = 0, Tau = 0, Time = 0;  // in the row's unit
  double M0 = 0, MR = 0, MD = 0;           // g
};

// Steps shared by the twins; the name and unit words are the caller's.
Decay DrawDecay(const Isotope& row, const std::string& name, const std::string& unit) {
  Decay d;
  d.SubKind = static_cast<int>(Ctx().ProbVariant % 13);
  d.IsotopeText = "#SPB(R" + kit::Number(row.A) + "#T)( #SPB)" + row.Symbol;
  // In half of the draws the name and mass number are shown instead, as in carbon-14. This draw
  // comes before the percentage and mass, so the twins draw in the same order.
  if (kit::DrawAbove(0.5)) d.IsotopeText = name + "-" + kit::Number(row.A);
  // percent is the share of the initial mass still left at Time, and Time = -ln(percent/100) / K.
  // So 50 % left gives Time = T, and 25 % gives 2T, which is 11460 years for carbon's 5730.
  const double percent = RandomInRange(15, 90, 1, true);
  d.T = row.HalfLife;
  d.K = std::log(2.0) / d.T;
  d.Tau = 1 / d.K;
  d.Time = -CheckedLog(percent / 100) / d.K;
  d.M0 = RandomInRange(50, 500, 1, true);
  // For example, M0 = 200 g at 25 % gives MR = 50 g left and MD = 150 g decayed.
  d.MR = percent * d.M0 / 100;
  d.MD = d.M0 - d.MR;
  d.UnitSuffix = "& " + unit;
  return d;
}

// Both twins read the row from the same variant, so they pick the same isotope.
const Isotope& Row() { return kIsotopes[Ctx().ProbVariant % 27]; }

// The answers worked from the givens as the statement prints them, each to
// four figures: a reader who starts from the printed time, half-life, mean
// life, decay constant or masses gets the printed answers to their last
// figure. `decayedPrinted`: the statement gives the mass that decays (the
// mass left is the initial mass less it) rather than the mass left.
Decay AsPrinted(const Decay& drawn, bool decayedPrinted) {
  const auto printed = [](double x) { return kit::Printed(x, 4).Value; };
  const double ln2 = std::log(2.0), m0 = printed(drawn.M0);
  const double left = decayedPrinted ? m0 - printed(drawn.MD) : printed(drawn.MR);
  Decay d = drawn;
  const int s = d.SubKind;
  // Even sub-kinds give half-life and time, so the mass left is worked as M0 · 2^(-Time/T).
  // Sub-kinds 3, 7 and 11 give time and masses, so T = ln 2 · Time / ln(M0/left). Sub-kind 5 gives
  // the mean life, 9 the decay constant and 1 the half-life itself.
  if (s % 2 == 0) {
    d.T = printed(drawn.T);
    d.Time = printed(drawn.Time);
    d.MR = m0 * std::pow(2.0, -d.Time / d.T);
  } else if (s == 3 || s == 7 || s == 11) {
    d.Time = printed(drawn.Time);
    d.T = ln2 * d.Time / CheckedLog(m0 / left);
  } else if (s == 5) {
    d.T = ln2 * printed(drawn.Tau);
  } else if (s == 9) {
    d.T = ln2 / printed(drawn.K);
  } else {
    d.T = printed(drawn.T);
  }
  // K and the mean life follow from the half-life in every branch.
  d.K = ln2 / d.T;
  d.Tau = 1 / d.K;
  // Sub-kinds 1, 5 and 9 ask how long M0 takes to fall to the mass left, worked as ln(M0/left) /
  // K.
  if (s % 2 != 0 && s != 3 && s != 7 && s != 11) d.Time = CheckedLog(m0 / left) / d.K;
  return d;
}


// Lays out the three answers in the order each sub-kind asks them. Even sub-kinds give K, mean
// life and mass left; 1 gives K, mean life and time; 3, 7 and 11 give K, mean life and half-life;
// 5 gives half-life, K and time; 9 gives half-life, mean life and time.
std::string DecaySolution(const Decay& d) {
  // The decay constant carries the time unit to the power -1.
  const std::string rate = kit::Figures(d.K, 4) + d.UnitSuffix + "^–^1      ";
  const auto time = [&d](double t) { return kit::Figures(t, 4) + d.UnitSuffix + "      "; };
  const std::string lastTime = kit::Figures(d.Time, 4) + d.UnitSuffix + "&LF";
  kit::AnswerLine line(kit::LabelForm::FixedSpace, "");
  const int s = d.SubKind;
  if (s % 2 == 0) {
    line.Next(rate).Next(time(d.Tau)).Next(kit::Figures(d.MR, 4) + " g&LF");
  } else if (s == 1) {
    line.Next(rate).Next(time(d.Tau)).Next(lastTime);
  } else if (s == 3 || s == 7 || s == 11) {
    line.Next(rate).Next(time(d.Tau)).Next(kit::Figures(d.T, 4) + d.UnitSuffix + "&LF");
  } else if (s == 5) {
    line.Next(time(d.T)).Next(rate).Next(lastTime);
  } else {
    line.Next(time(d.T)).Next(time(d.Tau)).Next(lastTime);
  }
  return line.Close("");
}

struct DecayKeys {
  const char* Statement;
  const char* Questions[3];
};

// Returns the chemistry-text keys of the statement and of the three questions. Sub-kinds 3 and 11
// fall to the default, which gives time and mass left and asks for K, mean life and half-life.
DecayKeys KeysOf(int s) {
  if (s % 2 == 0) return {"EAT_ISOT_T12_es", {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_MR_de_T_M0"}};
  switch (s) {
    case 1: return {"EAT_ISOT_T12_es", {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_Tdesin_MD_M0"}};
    case 7: return {"EAT_ISOT_M0_T_MD_es", {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_T12"}};
    case 5: return {"EAT_ISOT_TAU_es", {"EAT_Hallar_T12", "EAT_Hallar_KKdesint", "EAT_Hallar_Tdesin_MR_M0"}};
    case 9: return {"EAT_ISOT_KKdesint_es", {"EAT_Hallar_T12", "EAT_Hallar_TAU", "EAT_Hallar_Tdesin_MD_M0"}};
    default: return {"EAT_ISOT_M0_T_MR_es", {"EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_T12"}};
  }
}

}  // namespace

void RadioactiveDecayProblem() {
  const Isotope& row = Row();
  const std::string name = GetTextQUI(row.NameKey);
  const std::string unit = GetTextQUI(row.UnitKey);
  const Decay d = DrawDecay(row, name, unit);

  const DecayKeys keys = KeysOf(d.SubKind);
  // The statement texts hold placeholders, and every value is set below whichever of them the
  // sub-kind's texts use.
  std::string statement = GetTextQUI(keys.Statement) + ". " + GetTextQUI("DCH") + ":&LF";
  for (int q = 0; q < 3; ++q)
    statement += "    " + kit::QuestionLabel(static_cast<char>('a' + q), kit::LabelForm::Space) +
                 GetTextQUI(keys.Questions[q]) + ".&LF";
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = kit::PlaceholderFiller()
                          .Set("ISOT", d.IsotopeText)
                          .Set("T12", kit::Figures(d.T, 4))
                          .Set("TAU", kit::Figures(d.Tau, 4))
                          .Set("KK", kit::Figures(d.K, 4))
                          .Set("T", kit::Figures(d.Time, 4))
                          .Set("UT", d.UnitSuffix)
                          .Set("M0", kit::Figures(d.M0, 4) + "& g")
                          .Set("MD", kit::Figures(d.MD, 4) + " g")
                          .Set("MR", kit::Figures(d.MR, 4) + "& g")
                          .EndQuestions()
                          .Apply(statement);
  // Sub-kinds 1, 7 and 9 give the mass that decays, the others the mass left.
  ctx.ProbSolution = DecaySolution(AsPrinted(d, d.SubKind == 1 || d.SubKind == 7 || d.SubKind == 9));
}

void RadioactiveDecayProblemEnglish() {
  const Isotope& row = Row();
  const Decay d = DrawDecay(row, row.Name, row.Unit);
  const std::string& iso = d.IsotopeText;
  const std::string& unit = d.UnitSuffix;
  const auto label = [](char c) { return "  " + kit::QuestionLabel(c, kit::LabelForm::FixedSpace); };
  // Sub-kinds 3, 7 and 11 use one of three wordings, chosen by ProbVariant mod 3.
  static const char* const kVerbs[] = {". Determine: ", ". Calculate: ", ". Find out: "};
  const int s = d.SubKind;
  std::string text;
  // Each branch asks the same three things in the same order as DecaySolution answers them. The
  // English texts always print the mass left, never the mass decayed, so AsPrinted gets false.
  if (s % 2 == 0) {
    text = "The half-life of " + iso + " is " + kit::Figures(d.T, 4) + unit + "." + label('a') + "Find out its decay-constant." +
           label('b') + "Calculate the mean-life." + label('c') + "If we start with " + kit::Figures(d.M0, 4) + "& g of " + iso +
           ", how many grams will remain after " + kit::Figures(d.Time, 4) + unit + "?&LF";
  } else if (s == 1) {
    text = "The isotope " + iso + " has a half-life of " + kit::Figures(d.T, 4) + unit + "." + label('a') +
           "Calculate the decay-constant." + label('b') + "Find out the mean-life." + label('c') + "How long will it take " +
           kit::Figures(d.M0, 4) + "& grams of the isotope to disintegrate to " + kit::Figures(d.MR, 4) + "& grams?&LF";
  } else if (s == 3 || s == 7 || s == 11) {
    text = "Assume we started with " + kit::Figures(d.M0, 4) + "& grams of " + iso + ". After " + kit::Figures(d.Time, 4) + unit + " there are " +
           kit::Figures(d.MR, 4) + "& grams of isotope remaining" + kVerbs[Ctx().ProbVariant % 3] + label('a') + "Decay-constant." +
           label('b') + "Mean-life." + label('c') + "Half-life.&LF";
  } else if (s == 5) {
    text = "The mean-life of " + iso + " is " + kit::Figures(d.Tau, 4) + unit + "." + label('a') + "Determine its half-life." +
           label('b') + "Calculate the decay-constant." + label('c') + "If we have " + kit::Figures(d.M0, 4) +
           "& grams of isotope, how much time will pass before the amount is reduced to " + kit::Figures(d.MR, 4) + "& grams?&LF";
  } else {
    text = "The decay-constant of " + iso + " is " + kit::Figures(d.K, 4) + unit + "^–^1." + label('a') + "Find out its half-life." +
           label('b') + "Calculate the mean-life." + label('c') + "How long will it take " + kit::Figures(d.M0, 4) +
           "& grams of the isotope to disintegrate to " + kit::Figures(d.MR, 4) + "& grams?&LF";
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = text;
  ctx.ProbSolution = DecaySolution(AsPrinted(d, false));
}

}  // namespace common
