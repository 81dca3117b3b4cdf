// A true-or-false exercise from a bank of statements held in a generator text
// module: the first statement of the bank and others drawn from it, shuffled
// and lettered; the solution lists the letters of the true ones. New banks
// need no code: a module calls TrueFalseQuestions for one of its types.
//
// Keys, for module text "ANEU_MATE_NRP:" and type 142: Q_NRP_142_NQ (the number
// of banks) and Q_NRP_142_1, Q_NRP_142_2 ... (the banks). A bank is an optional
// heading "#ENU(heading#ENU)", then statements joined by "$$"; "#V#" opens a
// true statement; the first statement always counts as true. Without a
// heading the set takes the module's "VF_Cuestiones".
#pragma once

#include <string>

namespace common {

// moduleText ends with the topic code and one character ("ANEU_MATE_NRP:");
// subjectTag "<MAT>", "<FIS>" or "<QUI>" names the text module.
void TrueFalseQuestions(const std::string& moduleText, const std::string& subjectTag);

}  // namespace common
