// The numbers module's type table: the routine each type number runs, its
// catalogue kind and its most items.
#include "generators/common/metric_conversions.h"
#include "generators/common/number_exercises.h"
#include "generators/common/true_false.h"
#include "generators/common/unit_conversions.h"
#include "generators/kit/type_table.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

// Hands the module name and one row per type to the kit's table: the type number, the catalogue
// kind, the most items and the routine to run. Lambdas bind an enum argument, so one generator
// serves several types. For example, Intervals serves types 68 to 71, one IntervalGiven value
// each, all of them lists of at most 12 items.
void RegisterTypes() {
  using kit::TypeKind;
  // Short names that keep the rows aligned: List for the exercise lists, Problem for the single
  // problems 39 and 88 to 91, and Question for type 142 alone.
  constexpr TypeKind List = TypeKind::Exercise, Problem = TypeKind::Problem, Question = TypeKind::Question;
  using common::NotationGiven;
  using common::TemperatureScales;
  // The most items of the five Problem rows, which give no item count of their own.
  constexpr int kNone = kit::kNoMaximum;
  // Rows call either the module's own generators from nrp_routines.h or the generators in
  // namespace common for rounding, scientific notation, unit and temperature conversions, and
  // true-or-false questions. The common rows allow 8, 10, 16 or 17 items, except types 99 to 102,
  // which allow 27. ComplexEquations runs as type 59 (RootFigures::Without, 27 items) and as type
  // 103 (RootFigures::With, capped at 3 items).
  kit::RegisterTypeTable("ANEU_MATE_NRP", {
      {1, List, 27, DivisionTwoDigitDivisor},
      {2, List, 27, DecimalDivisions},
      {8, List, 27, [] { FractionSums(FractionDenominators::Unlike, FractionForm::Fractions); }},
      {9, List, 27, FractionCombinedOperations},
      {15, List, 27, DecimalProducts},
      {21, List, 27, [] { LcmGcd(Multiple::Gcd); }},
      {27, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Sum); }},
      {28, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Difference); }},
      {29, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Product); }},
      {30, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Quotient); }},
      {33, List, 27, ComplexSumsDifferences},
      {34, List, 27, ComplexProductsQuotients},
      {35, List, 27, [] { ComplexForms(ComplexGiven::Binomial); }},
      {36, List, 27, PolarProductsQuotients},
      {37, List, 27, ComplexPowers},
      {38, List, 27, ComplexRoots},
      {39, Problem, kNone, ComplexParameter},
      {40, List, 27, ColourFigureByFraction},
      {41, List, 27, FractionOfColouredFigure},
      {42, List, 8, common::RoundWholeNumbers},
      {59, List, 27, [] { ComplexEquations(RootFigures::Without); }},
      {60, List, 27, PowerToProduct},
      {61, List, 8, common::ConvMass},
      {62, List, 8, common::ConvLength},
      {63, List, 8, common::ConvArea},
      {64, List, 8, common::ConvVolume},
      {65, List, 8, common::ConvCapacity},
      {66, List, 8, common::ConvVolumeCapacity},
      {67, List, 8, common::ConvLandArea},
      {68, List, 12, [] { Intervals(IntervalGiven::Interval); }},
      {69, List, 12, [] { Intervals(IntervalGiven::Inequality); }},
      {70, List, 12, [] { Intervals(IntervalGiven::Graph); }},
      {71, List, 12, [] { Intervals(IntervalGiven::Mixed); }},
      {72, List, 10, common::RoundDecimals},
      {73, List, 10, [] { common::SciNotationExercise(NotationGiven::Ordinary); }},
      {74, List, 10, [] { common::SciNotationExercise(NotationGiven::Scientific); }},
      {86, List, 27, [] { NotableIdentities(Identity::Factor); }},
      {88, Problem, kNone, [] { ArithmeticProgression(ProgressionAsk::NthTerm); }},
      {89, Problem, kNone, [] { ArithmeticProgression(ProgressionAsk::SumOfTerms); }},
      {90, Problem, kNone, [] { GeometricProgression(ProgressionAsk::NthTerm); }},
      {91, Problem, kNone, [] { GeometricProgression(ProgressionAsk::SumOfTerms); }},
      {99, List, 27, [] { common::ConvTemperature(TemperatureScales::CelsiusFahrenheit); }},
      {100, List, 27, [] { common::ConvTemperature(TemperatureScales::WithKelvin); }},
      {101, List, 27, common::ConvImperialLength},
      {102, List, 27, common::ConvImperialMass},
      {103, List, 3, [] { ComplexEquations(RootFigures::With); }},
      {111, List, 27, [] { MixedNumbers(MixedGiven::Improper); }},
      {112, List, 27, [] { MixedNumbers(MixedGiven::Mixed); }},
      {113, List, 27, [] { FractionSums(FractionDenominators::Like, FractionForm::Fractions); }},
      {116, List, 27, [] { ComplexForms(ComplexGiven::Polar); }},
      {117, List, 16, common::ConvTime},
      {120, List, 27, [] { LcmGcd(Multiple::Lcm); }},
      {121, List, 27, [] { RadicalPowerForms(RadicalGiven::Radicals); }},
      {122, List, 27, [] { RadicalPowerForms(RadicalGiven::Powers); }},
      {125, List, 27, [] { RadicalFactors(RadicalFactorMove::BringIn); }},
      {126, List, 27, [] { RadicalFactors(RadicalFactorMove::TakeOut); }},
      {129, List, 27, FractionProductsQuotients},
      {130, List, 27, [] { NotableIdentities(Identity::Expand); }},
      // 131 and 133 (and 132 and 134) generate alike; only their catalogue texts differ.
      {131, List, 27, [] { PowerSumsDifferences(PowerExponents::Whole); }},
      {132, List, 27, [] { PowerSumsDifferences(PowerExponents::Negative); }},
      {133, List, 27, [] { PowerSumsDifferences(PowerExponents::Whole); }},
      {134, List, 27, [] { PowerSumsDifferences(PowerExponents::Negative); }},
      {141, List, 27, [] { FractionSums(FractionDenominators::Unlike, FractionForm::MixedNumbers); }},
      {142, Question, 17, [] { common::TrueFalseQuestions("ANEU_MATE_NRP:", "<MAT>"); }},
  });
}

}  // namespace nrp
