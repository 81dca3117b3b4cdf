/*
 * Builds a lettered list of nuclear reactions, each shown with one participant blanked and
 * answered in full. BuildReaction fills four participant slots from the element table so that mass
 * and atomic numbers balance, EquationText joins the slots into markup, and
 * NuclearReactionsProblem draws each item through DrawDistinctItems, possibly reversing the
 * reaction before blanking. Every item's key is its full equation with the marks still in, and
 * both the shown and the answer text have the marks removed.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/common/modern_physics_problems.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/numbers.h"

namespace common {

namespace {

// Symbol and mass number by atomic number 0-103 (0 is the neutron). A symbol
// from Z = 21 on carries the mark "*": blanked, such a nuclide keeps its
// symbol visible; every mark is taken out before the text is shown.
struct Element {
  // The symbol, with a leading "*" for Z of 21 and above; NuclideText copies it as it is, so the
  // mark stays until Unmarked strips it.
  const char* Symbol;
  double A;
};

// Indexed by atomic number, so kElements[z] is the element with z protons; reactions only reach
// indices up to 101.
const Element kElements[104] = {
    {"n", 1}, {"H", 1}, {"He", 4}, {"Li", 7}, {"Be", 9}, {"B", 11},
    {"C", 12}, {"N", 14}, {"O", 16}, {"F", 19}, {"Ne", 20}, {"Na", 23},
    {"Mg", 24}, {"Al", 27}, {"Si", 28}, {"P", 31}, {"S", 32}, {"Cl", 35},
    {"Ar", 40}, {"K", 39}, {"Ca", 40}, {"*Sc", 45}, {"*Ti", 48}, {"*V", 51},
    {"*Cr", 52}, {"*Mn", 55}, {"*Fe", 56}, {"*Co", 59}, {"*Ni", 59}, {"*Cu", 64},
    {"*Zn", 65}, {"*Ga", 70}, {"*Ge", 73}, {"*As", 75}, {"*Se", 79}, {"*Br", 80},
    {"*Kr", 84}, {"*Rb", 85}, {"*Sr", 88}, {"*Y", 89}, {"*Zr", 91}, {"*Nb", 93},
    {"*Mo", 96}, {"*Tc", 98}, {"*Ru", 101}, {"*Rh", 103}, {"*Pd", 106}, {"*Ag", 108},
    {"*Cd", 112}, {"*In", 115}, {"*Sn", 119}, {"*Sb", 122}, {"*Te", 128}, {"*I", 129},
    {"*Xe", 131}, {"*Cs", 133}, {"*Ba", 137}, {"*La", 139}, {"*Ce", 140}, {"*Pr", 141},
    {"*Nd", 144}, {"*Pm", 145}, {"*Sm", 150}, {"*Eu", 152}, {"*Gd", 157}, {"*Tb", 159},
    {"*Dy", 163}, {"*Ho", 165}, {"*Er", 167}, {"*Tm", 169}, {"*Yb", 173}, {"*Lu", 175},
    {"*Hf", 178}, {"*Ta", 181}, {"*W", 184}, {"*Re", 186}, {"*Os", 190}, {"*Ir", 192},
    {"*Pt", 195}, {"*Au", 197}, {"*Hg", 201}, {"*Tl", 204}, {"*Pb", 207}, {"*Bi", 209},
    {"*Po", 209}, {"*At", 210}, {"*Rn", 222}, {"*Fr", 223}, {"*Ra", 226}, {"*Ac", 227},
    {"*Th", 232}, {"*Pa", 231}, {"*U", 238}, {"*Np", 237}, {"*Pu", 244}, {"*Am", 243},
    {"*Cm", 247}, {"*Bk", 247}, {"*Cf", 251}, {"*Es", 252}, {"*Fm", 257}, {"*Md", 258},
    {"*No", 259}, {"*Lr", 262},
};

// The particles use the same layout as NuclideText, mass number first and atomic number second:
// the neutron has 1 and 0, and the electron has 0 and -1.
const char* const kNeutron = "#SPB(R1#T)(0#SPB)n";
const char* const kProton = "#SPB(R1#T)(1#SPB)H";
const char* const kAlpha = "#SPB(R4#T)(2#SPB)He";
const char* const kElectron = "#SPB(R0#T)(-1#SPB)&beta";
const char* const kGamma = "&gamma";

std::string NuclideText(double a, int z) {
  return "#SPB(R" + kit::Number(a) + "#T)(" + kit::Number(z) + "#SPB)" + kElements[z].Symbol;
}

double MassOf(int z) { return kElements[z].A; }

int Draw(int from, int to) { return static_cast<int>(RandomInRange(from, to, 1, true)); }

// The four participants: R1 + R2 -> P1 + P2 (R2 and P2 may be empty).
struct Reaction {
  std::string Slots[4];
};

// Kinds 1-4 take one nucleus and a captured particle; kinds 5-9 fuse two nuclei and emit one
// particle. Each product is chosen so that mass and atomic numbers balance. For kind 6 with z1 = 2
// (A 4) and z2 = 3 (A 7), a = 11 gives the product with A 10 and Z 4, plus a proton with 1 and 1.
Reaction BuildReaction(int kind) {
  Reaction r;
  std::string* s = r.Slots;
  if (kind <= 4) {
    // Z comes from 2..40 (3..40 for kind 3). So kind 3's product at z + 2 stays within 42, and
    // kind 4's at z - 1 is at least 1.
    const int z = Draw(kind == 3 ? 3 : 2, 40);
    s[0] = NuclideText(MassOf(z), z);
    switch (kind) {
      case 1: s[1] = kNeutron; s[2] = NuclideText(MassOf(z) + 1, z); break;
      case 2: s[1] = kProton; s[2] = NuclideText(MassOf(z) + 1, z + 1); break;
      case 3: s[1] = kAlpha; s[2] = NuclideText(MassOf(z) + 4, z + 2); break;
      default: s[1] = kElectron; s[2] = NuclideText(MassOf(z), z - 1); break;
    }
    return r;
  }
  // Kinds 5-6 draw from 2 and kinds 7-9 from 3, so kind 7's z1 + z2 - 2 is at least 4. The largest
  // product, kind 8's z1 + z2 + 1, is 101 and stays inside the table.
  const int low = kind <= 6 ? 2 : 3;
  const int z1 = Draw(low, 50);
  const int z2 = Draw(low, 50);
  const double a = MassOf(z1) + MassOf(z2);
  s[0] = NuclideText(MassOf(z1), z1);
  s[1] = NuclideText(MassOf(z2), z2);
  switch (kind) {
    case 5: s[2] = NuclideText(a - 1, z1 + z2); s[3] = kNeutron; break;
    case 6: s[2] = NuclideText(a - 1, z1 + z2 - 1); s[3] = kProton; break;
    case 7: s[2] = NuclideText(a - 4, z1 + z2 - 2); s[3] = kAlpha; break;
    case 8: s[2] = NuclideText(a, z1 + z2 + 1); s[3] = kElectron; break;
    default: s[2] = NuclideText(a, z1 + z2); s[3] = kGamma; break;
  }
  return r;
}

// The second reactant and the second product may be empty, and then their "+" is left out.
std::string EquationText(const Reaction& r) {
  std::string text = r.Slots[0];
  if (!r.Slots[1].empty()) text += "   +   " + r.Slots[1];
  text += "   &ars   " + r.Slots[2];
  if (!r.Slots[3].empty()) text += "   +   " + r.Slots[3];
  return text;
}

std::string Unmarked(const std::string& text) { return txt::ReplaceAll(text, "*", ""); }

}  // namespace

void NuclearReactionsProblem() {
  const std::string heading = GetTextFIS("CompletarReacNucleares") + ":&LF";
  const int n = kit::ListItemCount();
  // Holds one kind per item index, sized n + 1 so that index n fits. The kind is set only on
  // attempt 0, so a redrawn item keeps its kind and draws only new nuclides.
  std::vector<int> kinds(static_cast<size_t>(n) + 1, 1);
  const auto items = kit::DrawDistinctItems(n, [&kinds](int i, int attempt) -> std::optional<kit::ListItem> {
    if (attempt == 0) {
      // The kind cycles through 1..9 with the variant and the item, and DrawAbove may replace it
      // with a random kind.
      kinds[static_cast<size_t>(i)] = static_cast<int>((Ctx().ProbVariant + i) % 9) + 1;
      if (kit::DrawAbove(0.9)) kinds[static_cast<size_t>(i)] = Draw(1, 9);
    }
    Reaction r = BuildReaction(kinds[static_cast<size_t>(i)]);
    // Reverses the reaction: the products become the reactants, and an empty second slot moves
    // with its side.
    if (kit::DrawAbove(0.4)) {
      std::swap(r.Slots[0], r.Slots[2]);
      std::swap(r.Slots[1], r.Slots[3]);
    }
    // Taken before the blank is written, so the key and the answer keep the complete reaction.
    const std::string full = EquationText(r);
    const bool left = kit::DrawAbove(0.5);
    // On the chosen side, the second participant is blanked when there is one, otherwise the
    // first.
    std::string& blank = left ? (r.Slots[1].empty() ? r.Slots[0] : r.Slots[1])
                              : (r.Slots[3].empty() ? r.Slots[2] : r.Slots[3]);
    const size_t mark = blank.find('*');
    // For a marked symbol only the two numbers become dots, and the symbol after the "*" stays;
    // any other participant becomes dots entirely.
    blank = mark == std::string::npos ? "......" : "#SPB(R.....#T)(.....#SPB)" + blank.substr(mark + 1);
    kit::ListItem item;
    item.Key = full;
    item.Given = Unmarked(EquationText(r));
    item.Answer = Unmarked(full);
    return item;
  });
  kit::WriteList(heading, items, kit::Columns({3, 52}), kit::Columns({10, 55}));
}

}  // namespace common
