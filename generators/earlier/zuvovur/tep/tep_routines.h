// The earlier work-and-energy module. Types 8 and 9 (work) are always written
// here: the newer module leaves them empty.
#pragma once

namespace earlier_tep {

void RegisterTypes();

void WorkOfVectorForce();  // type 8
void WorkAndForce();       // type 9

}  // namespace earlier_tep
