// The equations module's type table: the routine each type number runs, its
// catalogue kind and its most items. Type 14 has no routine. The placeholders
// declare their type and write nothing, so that re-creation takes the older
// module.
#include <vector>

#include "generators/kit/type_table.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "generators/roviv/ecu/region_graphs.h"

namespace ecu {

namespace {

// Built defaults to true; only rows whose Built is set are passed on to registration.
struct Row {
  kit::TypeEntry Entry;
  bool Built = true;
};

}  // namespace

// The rows are listed in type-number order, and after filtering they are registered under the
// module name passed to RegisterTypeTable.
void RegisterTypes() {
  using namespace kit::table;
  // Builds a row whose entry has a null routine, with the kind and most-items value given; Built
  // is left at its default.
  const auto Placeholder = [](int type, kit::TypeKind kind, int most) { return Row{{type, kind, most, nullptr}}; };
  // Each entry is {type, kind, most items, routine}. Several types share a routine and differ only
  // in its arguments: 2 and 38 are both complete QuadraticFromRoots lists, with rational and whole
  // roots. Lists of irrational roots are capped at 18 items, and Problem rows use kKept.
  const std::vector<Row> table = {
      {{1, List, 27, [] { LinearBrackets(Relation::Equation, Solutions::Any); }}},
      {{2, List, 27, [] { QuadraticFromRoots(Completeness::Complete, RootKind::Rational); }}},
      {{3, List, 27, [] { RadicalEquations(RadicalForm::OneRoot); }}},
      {{4, List, 27, [] { LinearSystems2x2(Solutions::Any); }}},
      {{5, List, 27, [] { LinearSystems3x3(Solutions::Any); }}},
      {{6, List, 24, [] { LinearFractions(Relation::Equation, Solutions::Any); }}},
      {{7, List, 27, [] { LinearFractions(Relation::Inequality, Solutions::Any); }}},
      {{8, List, 27, [] { LinearBrackets(Relation::Inequality, Solutions::Any); }}},
      {{9, List, 21, ConicSystems}},
      {{10, List, 27, ExponentialEquations}},
      {{11, List, 27, [] { QuadraticFromRoots(Completeness::Incomplete, RootKind::Rational); }}},
      {{12, List, 27, [] { Biquadratic(RootKind::Rational); }}},
      {{13, List, 27, LogarithmicEquations}},
      Placeholder(15, Problem, kKept),
      {{16, List, 24, [] { RationalEquations(RootKind::Rational); }}},
      {{17, List, 24, [] { QuadraticFractions(RootKind::Rational); }}},
      {{18, Problem, kKept, InequalityRegion}},
      {{19, Problem, kKept, [] { GraphicalSystems(true); }}},
      {{20, List, 8, RationalInequalities}},
      {{21, List, 20, QuadraticInequalities}},
      Placeholder(22, Problem, kKept),
      Placeholder(23, Problem, kKept),
      {{24, List, 21, RootSystems}},
      Placeholder(25, List, 27),
      Placeholder(26, List, 27),
      {{27, List, 27, OperateSimplify}},
      {{28, List, 20, CheckGivenValues}},
      {{29, List, 27, InequalitySystems}},
      {{30, List, 21, ExponentialSystems}},
      {{31, List, 21, LogarithmSystems}},
      {{32, List, 27, AbsoluteValueInequalities}},
      {{33, Problem, kKept, [] { GraphicalSystems(false); }}},
      {{34, List, 27, [] { LinearBrackets(Relation::Equation, Solutions::Whole); }}},
      {{35, List, 24, [] { LinearFractions(Relation::Equation, Solutions::Whole); }}},
      {{36, List, 27, [] { LinearSystems2x2(Solutions::Whole); }}},
      {{37, List, 27, [] { LinearSystems3x3(Solutions::Whole); }}},
      {{38, List, 27, [] { QuadraticFromRoots(Completeness::Complete, RootKind::Whole); }}},
      {{39, List, 18, [] { QuadraticFromRoots(Completeness::Complete, RootKind::Irrational); }}},
      {{40, List, 27, [] { QuadraticFromRoots(Completeness::Incomplete, RootKind::Whole); }}},
      {{41, List, 18, [] { QuadraticFromRoots(Completeness::Incomplete, RootKind::Irrational); }}},
      {{42, List, 24, [] { QuadraticFractions(RootKind::Whole); }}},
      {{43, List, 18, [] { QuadraticFractions(RootKind::Irrational); }}},
      {{44, List, 27, [] { Biquadratic(RootKind::Whole); }}},
      {{45, List, 18, [] { Biquadratic(RootKind::Irrational); }}},
      {{46, List, 24, [] { RationalEquations(RootKind::Whole); }}},
      {{47, List, 18, [] { RationalEquations(RootKind::Irrational); }}},
      Placeholder(48, Problem, kKept),
      Placeholder(49, Problem, kKept),
      Placeholder(50, Problem, kKept),
      // 51 generates as 10, and 52 as 13; only their catalogue texts differ.
      {{51, List, 27, ExponentialEquations}},
      {{52, List, 27, LogarithmicEquations}},
      {{53, List, 21, ExponentialSystems}},
      {{54, List, 21, LogarithmSystems}},
      {{55, List, 27, [] { ExpLogForms(FormGiven::Exponential); }}},
      {{56, List, 27, [] { ExpLogForms(FormGiven::Logarithmic); }}},
      {{57, List, 27, LogsFromGivenLogs}},
      {{58, List, 27, LogSimplification}},
      Placeholder(59, Problem, kKept),
      {{60, List, 27, [] { RadicalEquations(RadicalForm::TwoRoots); }}},
  };
  std::vector<kit::TypeEntry> built;
  // Entries are copied in table order, so the registered list keeps the order of the type numbers.
  for (const Row& row : table)
    if (row.Built) built.push_back(row.Entry);
  kit::RegisterTypeTable("ANEU_MATE_ECU", built);
}

}  // namespace ecu
