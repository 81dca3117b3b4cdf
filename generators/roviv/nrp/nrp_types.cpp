// The numbers module's type table: the routine each type number runs, its
// catalogue kind and its most items.
#include "generators/kit/type_table.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

void RegisterTypes() {
  using kit::TypeKind;
  constexpr TypeKind List = TypeKind::Exercise, Problem = TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_MATE_NRP", {
      {1, List, 27, DivisionTwoDigitDivisor},
      {2, List, 27, DecimalDivisions},
      {5, List, 27, SingleRoot},
      // 6 and 135 (and 7 and 137) generate alike; only their catalogue texts differ.
      {6, List, 27, SinglePowerProducts},
      {7, List, 12, PositiveExponentProducts},
      {8, List, 27, [] { FractionSums(FractionDenominators::Unlike, FractionForm::Fractions); }},
      {9, List, 27, FractionCombinedOperations},
      {15, List, 27, DecimalProducts},
      {16, List, 27, PolynomialSums},
      {17, List, 27, PolynomialProducts},
      {18, List, 27, RuffiniFactoring},
      {19, List, 27, PolynomialDivision},
      {20, Problem, kNone, RuffiniParameter},
      {21, List, 27, [] { LcmGcd(Multiple::Gcd); }},
      {23, List, 27, RationaliseSquareRoots},
      {24, List, 27, RationaliseNthRoots},
      {25, List, 27, SquareRootSums},
      {27, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Sum); }},
      {28, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Difference); }},
      {29, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Product); }},
      {30, List, 27, [] { SexagesimalArithmetic(Sexagesimal::Quotient); }},
      {31, List, 27, ComplementarySupplementary},
      {32, Problem, kNone, AnglesInFigures},
      {33, List, 27, ComplexSumsDifferences},
      {34, List, 27, ComplexProductsQuotients},
      {35, List, 27, [] { ComplexForms(ComplexGiven::Binomial); }},
      {36, List, 27, PolarProductsQuotients},
      {37, List, 27, ComplexPowers},
      {38, List, 27, ComplexRoots},
      {39, Problem, kNone, ComplexParameter},
      {40, List, 27, ColourFigureByFraction},
      {41, List, 27, FractionOfColouredFigure},
      {43, List, 27, ProductToPower},
      {48, List, 10, PercentageOfQuantity},
      {52, List, 10, PowersOfTenDecomposition},
      {59, List, 27, [] { ComplexEquations(RootFigures::Without); }},
      {60, List, 27, PowerToProduct},
      {68, List, 12, [] { Intervals(IntervalGiven::Interval); }},
      {69, List, 12, [] { Intervals(IntervalGiven::Inequality); }},
      {70, List, 12, [] { Intervals(IntervalGiven::Graph); }},
      {71, List, 12, [] { Intervals(IntervalGiven::Mixed); }},
      {75, List, 10, ScientificSums},
      {76, List, 10, ScientificProductsQuotients},
      {77, List, 27, RuffiniDivision},
      {78, List, 27, RationaliseBinomial},
      {85, List, 27, BinomialPowers},
      {86, List, 27, [] { NotableIdentities(Identity::Factor); }},
      {87, Problem, kNone, SequenceTerms},
      {88, Problem, kNone, [] { ArithmeticProgression(ProgressionAsk::NthTerm); }},
      {89, Problem, kNone, [] { ArithmeticProgression(ProgressionAsk::SumOfTerms); }},
      {90, Problem, kNone, [] { GeometricProgression(ProgressionAsk::NthTerm); }},
      {91, Problem, kNone, [] { GeometricProgression(ProgressionAsk::SumOfTerms); }},
      {92, Problem, kNone, GeometricInfiniteSum},
      // 95 and 136 (and 96 and 138) generate alike; only their catalogue texts differ.
      {95, List, 27, SinglePowerProductsQuotients},
      {96, List, 12, PositiveExponentProductsQuotients},
      {103, List, 3, [] { ComplexEquations(RootFigures::With); }},
      {111, List, 27, [] { MixedNumbers(MixedGiven::Improper); }},
      {112, List, 27, [] { MixedNumbers(MixedGiven::Mixed); }},
      {113, List, 27, [] { FractionSums(FractionDenominators::Like, FractionForm::Fractions); }},
      {116, List, 27, [] { ComplexForms(ComplexGiven::Polar); }},
      {120, List, 27, [] { LcmGcd(Multiple::Lcm); }},
      {121, List, 27, [] { RadicalPowerForms(RadicalGiven::Radicals); }},
      {122, List, 27, [] { RadicalPowerForms(RadicalGiven::Powers); }},
      {123, List, 27, CubeRootSums},
      {125, List, 27, [] { RadicalFactors(RadicalFactorMove::BringIn); }},
      {126, List, 27, [] { RadicalFactors(RadicalFactorMove::TakeOut); }},
      {127, List, 27, ProportionMissingTerm},
      {129, List, 27, FractionProductsQuotients},
      {130, List, 27, [] { NotableIdentities(Identity::Expand); }},
      // 131 and 133 (and 132 and 134) generate alike; only their catalogue texts differ.
      {131, List, 27, [] { PowerSumsDifferences(PowerExponents::Whole); }},
      {132, List, 27, [] { PowerSumsDifferences(PowerExponents::Negative); }},
      {133, List, 27, [] { PowerSumsDifferences(PowerExponents::Whole); }},
      {134, List, 27, [] { PowerSumsDifferences(PowerExponents::Negative); }},
      {135, List, 27, SinglePowerProducts},
      {136, List, 27, SinglePowerProductsQuotients},
      {137, List, 12, PositiveExponentProducts},
      {138, List, 12, PositiveExponentProductsQuotients},
      {141, List, 27, [] { FractionSums(FractionDenominators::Unlike, FractionForm::MixedNumbers); }},
  });
}

}  // namespace nrp
