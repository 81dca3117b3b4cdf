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
  set(60, ExerciseList("027", NRP_PowerToProduct));
  set(86, ExerciseList("027", [] { NRP_NotableIdentities(0); }));
  set(111, ExerciseList("027", [] { NRP_MixedNumbers(0); }));
  set(112, ExerciseList("027", [] { NRP_MixedNumbers(1); }));
  set(113, ExerciseList("027", [] { NRP_FractionSums(true, false); }));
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
