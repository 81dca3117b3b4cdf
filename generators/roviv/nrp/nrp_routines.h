// The list generators of the numbers module. Each writes one lettered
// exercise list into ProbStatement and ProbSolution; the type table
// (nrp_types.cpp) has declared the type and its maximum item count before.
#pragma once

namespace nrp {

enum class Multiple { Lcm, Gcd };
enum class PowerExponents { Whole, Negative };
enum class RadicalGiven { Radicals, Powers };
enum class FractionDenominators { Unlike, Like };
enum class FractionForm { Fractions, MixedNumbers };
enum class MixedGiven { Improper, Mixed };
enum class RadicalFactorMove { TakeOut, BringIn };
enum class Identity { Factor, Expand };
enum class ComplexGiven { Binomial, Polar };
enum class IntervalGiven { Interval, Inequality, Graph, Mixed };
enum class Sexagesimal { Sum, Difference, Product, Quotient };
enum class RootFigures { Without, With };
enum class ProgressionAsk { NthTerm, SumOfTerms };

void FractionCombinedOperations();                                      // type 9
void FractionProductsQuotients();                                       // type 129
void LcmGcd(Multiple kind);
void PowerSumsDifferences(PowerExponents exponents);
void RadicalPowerForms(RadicalGiven given);
void DecimalProducts();                                                 // type 15
void DecimalDivisions();                                                // type 2
void DivisionTwoDigitDivisor();                                         // type 1
void FractionSums(FractionDenominators denominators, FractionForm form);
void MixedNumbers(MixedGiven given);
void PowerToProduct();                                                  // type 60
void RadicalFactors(RadicalFactorMove move);
void NotableIdentities(Identity mode);
void ComplexForms(ComplexGiven given);
void ComplexSumsDifferences();                                          // type 33
void ComplexProductsQuotients();                                        // type 34
void PolarProductsQuotients();                                          // type 36
void ComplexPowers();                                                   // type 37
void ComplexRoots();                                                    // type 38
void ComplexParameter();                                                // type 39, a single problem
void ColourFigureByFraction();                                          // type 40
void FractionOfColouredFigure();                                        // type 41
void Intervals(IntervalGiven given);
void SexagesimalArithmetic(Sexagesimal operation);
void ComplexEquations(RootFigures figures);
void ArithmeticProgression(ProgressionAsk ask);
void GeometricProgression(ProgressionAsk ask);
void ScientificSums();                                                  // type 75
void ScientificProductsQuotients();                                     // type 76
void SequenceTerms();                                                   // type 87, a problem of four items
void GeometricInfiniteSum();                                            // type 92, a problem of four items
void ProportionMissingTerm();                                           // type 127
void PercentageOfQuantity();                                            // type 48
void AnglesInFigures();                                                 // type 32, a single problem
void ComplementarySupplementary();                                      // type 31
void SinglePowerProductsQuotients();                                    // types 95 and 136
void PositiveExponentProductsQuotients();                               // types 96 and 138
void ProductToPower();                                                  // type 43
void PowersOfTenDecomposition();                                        // type 52
void RationaliseSquareRoots();                                          // type 23
void RationaliseNthRoots();                                             // type 24
void RationaliseBinomial();                                             // type 78
void SquareRootSums();                                                  // type 25
void CubeRootSums();                                                    // type 123
void SinglePowerProducts();                                             // types 6 and 135
void PositiveExponentProducts();                                        // types 7 and 137
void SingleRoot();                                                      // type 5
void PolynomialSums();                                                  // type 16
void PolynomialProducts();                                              // type 17
void PolynomialDivision();                                              // type 19
void BinomialPowers();                                                  // type 85
void RuffiniDivision();                                                 // type 77
void RuffiniFactoring();                                                // type 18
void RuffiniParameter();                                                // type 20, a single problem
void MonomialSums();                                                    // type 79
void MonomialProducts();                                                // type 80
void MonomialDivision();                                                // type 81
void MonomialPowers();                                                  // type 82
void MonomialCoefficientDegree();                                       // type 83
void CommonFactor();                                                    // type 84
void SimplifyAlgebraicFractions();                                      // type 26
void AlgebraicFractionProducts();                                       // type 3
void AlgebraicFractionSums();                                           // type 4
void DivisionOneDigitDivisor();                                         // type 97
void WholeNumberProducts();                                             // type 13
void MissingFactor();                                                   // type 98
void MentalSquareRoots();                                               // type 54
void SquareRootWithRemainder();                                         // type 55
void DivisorsPrimeComposite();                                          // type 53
void PrimeFactorisation();                                              // type 56
void DecimalAddSubtract();                                              // type 14
void RepeatingDecimalSums();                                            // type 124
void WholeNumberAddSubtract();                                          // type 12
void IntegerBracketsAddSubtract();                                      // type 10
void IntegerCombinedOperations();                                       // type 11
void GeneratingFraction();                                              // type 22
void CommonDenominator();                                               // type 114
void OrderFractions();                                                  // type 58
void SimplifyFractions();                                               // type 57
void MixedNumberFromFigures();                                          // type 115
void RationalsOnNumberLine();                                           // type 105
void FractionsFromNumberLine();                                         // type 106
void RealsOnNumberLine();                                               // type 104

// Registers the numbers module's type table.
void RegisterTypes();

}  // namespace nrp
