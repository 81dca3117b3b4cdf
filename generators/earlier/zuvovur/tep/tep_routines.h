// The earlier work-and-energy module. Types 8 and 9 (work) are always written
// here: the newer module leaves them empty.
#pragma once

#include <string>

namespace earlier_tep {

void RegisterTypes();

void WorkOfVectorForce();  // type 8
void WorkAndForce();       // type 9

// A work in joules with 5 figures, in kJ from 1000 J up to a million.
std::string WorkMarkup(double joules);

}  // namespace earlier_tep
