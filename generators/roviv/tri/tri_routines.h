// The trigonometry module's generators. The lists write one lettered exercise
// list into ProbStatement and ProbSolution; the single problems (types 1 and 2)
// write a statement and a one-line answer. The type table (tri_types.cpp) has
// declared the type and its maximum item count before.
#pragma once

namespace tri {

void OtherRatiosFromOneRatio();  // type 1
void CompoundAngleRatios();      // type 2
void IdentityTemplates();        // type 3
void EquationTemplates();        // types 4 and 10
void NotableAngleValues();       // type 9

// Registers the trigonometry module's type table.
void RegisterTypes();

}  // namespace tri
