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

// Registers the numbers module's type routines.
void RegisterNumbersModule();
