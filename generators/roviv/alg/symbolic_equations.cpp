// Three matrix equations in letters, each to be solved for X in letters: one
// of seven fixed sets, chosen by the variant, with drawn whole coefficients.
#include <array>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/question_label.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/alg/alg_problems.h"

namespace alg {

using namespace kit;

namespace {

// Holds one item's equation text and its answer text; the answer is stored without the "X  =  "
// that ThreeItems puts in front of it.
struct SymbolicEquation {
  std::string Equation;
  std::string Answer;
};
using EquationSet = std::array<SymbolicEquation, 3>;

// The seven sets, written with the coefficients k and m.
EquationSet SetOf(int s, const std::string& k, const std::string& m) {
  // Cases 1 to 6 are listed and any other s, including the 7 that SymbolicMatrixEquations can
  // pass, gets the last set; k is spliced into sets 1 to 6 and the last, m only into set 5.
  switch (s) {
    case 1:
      return {{{"A X  +  B  =  C", "A_ ^-^1_ (C  -  B)"},
               {"X A  +  " + k + "_ X  =  B", "B (A  +  " + k + "_ I_ )_ ^-^1"},
               {"A B X_ ^-^1  =  C", "C_ ^-^1 A B"}}};
    case 2:
      return {{{"X A  +  " + k + "B  =  C", "(C  -  " + k + "B)_ A_ ^-^1"},
               {"A_ ^-^1 X  +  B  =  C", "A (C  -  B)"},
               {"A X_ ^t  +  B  =  C", "[A_ ^-^1 (C  -  B)]_ ^t"}}};
    case 3:
      return {{{"A B X  =  C", "(A B)_ ^-^1 C"},
               {"X A_ ^-^1  +  B  =  C", "(C  -  B) A"},
               {k + "X_ ^t  +  B  =  C", "(C  -  B)_ ^t / " + k}}};
    case 4:
      return {{{"A X  +  " + k + "X  =  B", "(A  +  " + k + "I)_ ^-^1 B"},
               {"A X_ ^-^1  +  B  =  C", "(C  -  B)_ ^-^1 A"},
               {"X_ ^t A  +  B  =  C", "[(C  -  B) A_ ^-^1]_ ^t"}}};
    case 5:
      return {{{"A X  +  B X  =  C", "(A  +  B)_ ^-^1 C"},
               {k + "X_ ^-^1  +  B  =  C", k + "(C  -  B)_ ^-^1"},
               {m + "X_ ^t  +  A X_ ^t  =  B", "[(" + m + "I  +  A)_ ^-^1 B]_ ^t"}}};
    case 6:
      return {{{"X A + X B  =  C", "C (A  +  B)_ ^-^1"},
               {k + "X_ ^-^1  +  A X_ ^-^1  =  C", "C_ ^-^1_ (" + k + "I  +  A)"},
               {"A B X_ ^t  =  C", "[(A B)_ ^-^1 C]_ ^t"}}};
    default:
      return {{{"A X B  =  C", "A_ ^-^1 C B_ ^-^1"},
               {"A X  +  B C X  =  D", "(A  +  B C)_ ^-^1 D"},
               {"(X  +  " + k + "B)_ ^t  =  C", "C_ ^t  -  " + k + "B"}}};
  }
}

// "a)  " item, "b)  " item, "c)  " item on one line, each in italics.
std::string ThreeItems(const EquationSet& set, bool answers) {
  // The line opens with the "&SP=10:" spacing markup, and each item is a label followed by its
  // text between "&+I" and "&-I", with items after the first preceded by a comma and spaces.
  std::string text = "&SP=10:";
  for (size_t k = 0; k < set.size(); ++k) {
    if (k > 0) text += ",         ";
    // The label letters come from k + 1, so the three entries get the letters for 1, 2 and 3.
    text += QuestionLabel(ItemLetter(static_cast<int>(k) + 1), LabelForm::TwoSpaces) + "&+I" +
            (answers ? "X  =  " + set[k].Answer : set[k].Equation) + "&-I";
  }
  return text + "&LF";
}

}  // namespace

void WriteSymbolicMatrixEquations(int set, double k, double m) {
  ProblemContext& ctx = Ctx();
  // The coefficients are formatted once and the same set feeds both statement and solution, so
  // each answer stays paired with its equation.
  const EquationSet equations = SetOf(set, Number(k), Number(m));
  ctx.ProbStatement = ModuleText("ResolverSimbolicaEcuaMatriz") + ":&LF" + ThreeItems(equations, false);
  ctx.ProbSolution = ThreeItems(equations, true);
}

void SymbolicMatrixEquations() {
  const double k = RandomInRange(2, 9, 1, true);
  const double m = RandomInRange(2, 9, 1, true);
  // The double modulo maps any variant, negative ones too, to 1..7: variant -3 gives -3 % 7 = -3,
  // then 4, then 4 % 7 = 4, then 5, so set 5; variant 6 gives 7, the default set.
  WriteSymbolicMatrixEquations(((Ctx().ProbVariant % 7) + 7) % 7 + 1, k, m);
}

}  // namespace alg
