// The numbers module's type table: the routine each type number runs. A thin
// routine declares its catalogue fields (kind and most items, which hold in
// both modes) and, when generating, hands over to its list generator.
#include <functional>

#include "core/generation/module_registry.h"
#include "core/generation/type_declaration.h"
#include "generators/roviv/nrp/nrp_generators.h"

namespace {

const char* const kModule = "ANEU_MATE_NRP";

// An exercise list ("2") of at most `maxItems` items.
TypeRoutine ExerciseList(const char* maxItems, std::function<void()> generate) {
  return [maxItems, generate = std::move(generate)] {
    if (DeclareType("2", maxItems)) return;
    generate();
  };
}

// A problem ("3") that declares no most items: its catalogue record carries
// what the type before it left.
TypeRoutine SingleProblem(std::function<void()> generate) {
  return [generate = std::move(generate)] {
    if (DeclareType("3")) return;
    generate();
  };
}

}  // namespace

void RegisterNumbersModule() {
  ModuleRegistry& r = Registry();
  const auto set = [&r](int type, TypeRoutine routine) { r.SetNewerRoutine(kModule, type, std::move(routine)); };

  set(1, ExerciseList("027", NRP_DivisionTwoDigitDivisor));
  set(2, ExerciseList("027", NRP_DecimalDivisions));
  set(8, ExerciseList("027", [] { NRP_FractionSums(false, false); }));
  set(9, ExerciseList("027", NRP_FractionCombinedOperations));
  set(15, ExerciseList("027", NRP_DecimalProducts));
  set(21, ExerciseList("027", [] { NRP_LcmGcd("mcd"); }));
  for (int operation = 0; operation <= 3; ++operation)
    set(27 + operation, ExerciseList("027", [operation] { NRP_SexagesimalArithmetic(operation); }));
  set(33, ExerciseList("027", NRP_ComplexSumsDifferences));
  set(34, ExerciseList("027", NRP_ComplexProductsQuotients));
  set(35, ExerciseList("027", [] { NRP_ComplexForms(1); }));
  set(36, ExerciseList("027", NRP_PolarProductsQuotients));
  set(37, ExerciseList("027", NRP_ComplexPowers));
  set(38, ExerciseList("027", NRP_ComplexRoots));
  set(39, SingleProblem(NRP_ComplexParameter));
  set(40, ExerciseList("027", NRP_ColourFigureByFraction));
  set(41, ExerciseList("027", NRP_FractionOfColouredFigure));
  set(59, ExerciseList("027", [] { NRP_ComplexEquations(0); }));
  set(60, ExerciseList("027", NRP_PowerToProduct));
  set(68, ExerciseList("012", [] { NRP_Intervals("INT"); }));
  set(69, ExerciseList("012", [] { NRP_Intervals("DES"); }));
  set(70, ExerciseList("012", [] { NRP_Intervals("GRA"); }));
  set(71, ExerciseList("012", [] { NRP_Intervals("MIX"); }));
  set(86, ExerciseList("027", [] { NRP_NotableIdentities(0); }));
  set(88, SingleProblem([] { NRP_ArithmeticProgression(0); }));
  set(89, SingleProblem([] { NRP_ArithmeticProgression(-1); }));
  set(90, SingleProblem([] { NRP_GeometricProgression(0); }));
  set(91, SingleProblem([] { NRP_GeometricProgression(-1); }));
  set(103, ExerciseList("003", [] { NRP_ComplexEquations(-1); }));
  set(111, ExerciseList("027", [] { NRP_MixedNumbers(0); }));
  set(112, ExerciseList("027", [] { NRP_MixedNumbers(1); }));
  set(113, ExerciseList("027", [] { NRP_FractionSums(true, false); }));
  set(116, ExerciseList("027", [] { NRP_ComplexForms(2); }));
  set(120, ExerciseList("027", [] { NRP_LcmGcd("mcm"); }));
  set(121, ExerciseList("027", [] { NRP_RadicalPowerForms(-1); }));
  set(122, ExerciseList("027", [] { NRP_RadicalPowerForms(0); }));
  set(125, ExerciseList("027", [] { NRP_RadicalFactors(0); }));
  set(126, ExerciseList("027", [] { NRP_RadicalFactors(-1); }));
  set(129, ExerciseList("027", NRP_FractionProductsQuotients));
  set(130, ExerciseList("027", [] { NRP_NotableIdentities(-1); }));
  // 131 and 133 (and 132 and 134) generate alike; only their catalogue texts differ.
  for (int type : {131, 133}) set(type, ExerciseList("027", [] { NRP_PowerSumsDifferences(1); }));
  for (int type : {132, 134}) set(type, ExerciseList("027", [] { NRP_PowerSumsDifferences(2); }));
  set(141, ExerciseList("027", [] { NRP_FractionSums(false, true); }));
}
