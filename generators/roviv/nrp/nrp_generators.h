// The list generators of the numbers module. Each writes one lettered
// exercise list into ProbStatement and ProbSolution; the type routine that
// calls it has declared the type (and its maximum item count) before.
#pragma once

#include <string>

void NRP_FractionCombinedOperations();             // type 9
void NRP_FractionProductsQuotients();              // type 129
void NRP_LcmGcd(const std::string& kind);          // "mcm" or "mcd"
void NRP_PowerSumsDifferences(int mode);           // 1 whole powers, 2 negative exponents
void NRP_RadicalPowerForms(int direction);         // -1 radicals given, 0 powers given
void NRP_DecimalProducts();                        // type 15
void NRP_DecimalDivisions();                       // type 2
void NRP_DivisionTwoDigitDivisor();                // type 1
void NRP_FractionSums(bool likeDenominators, bool mixedNumbers);
void NRP_MixedNumbers(int direction);              // 0 improper given, 1 mixed given
void NRP_PowerToProduct();                         // type 60
void NRP_RadicalFactors(int mode);                 // -1 take out, 0 bring in
void NRP_NotableIdentities(int mode);              // 0 factor, -1 expand
void NRP_ComplexForms(int mode);                   // 1 binomial given, 2 polar given
void NRP_ComplexSumsDifferences();                 // type 33
void NRP_ComplexProductsQuotients();               // type 34
void NRP_PolarProductsQuotients();                 // type 36
void NRP_ComplexPowers();                          // type 37
void NRP_ComplexRoots();                           // type 38
void NRP_ComplexParameter();                       // type 39, a single problem
void NRP_ColourFigureByFraction();                 // type 40
void NRP_FractionOfColouredFigure();               // type 41
void NRP_Intervals(const std::string& kind);       // "INT", "DES", "GRA" given, or "MIX"
void NRP_SexagesimalArithmetic(int operation);     // 0 sum, 1 difference, 2 product, 3 quotient
void NRP_ComplexEquations(int figures);            // -1 with the roots drawn, 0 without
void NRP_ArithmeticProgression(int flag);          // -1 sum of n terms, 0 n-th term
void NRP_GeometricProgression(int flag);           // -1 sum of n terms, 0 n-th term

// Registers the numbers module's type routines.
void RegisterNumbersModule();
