// A rock dropped into a well: the splash is heard a time T after the release;
// the problem asks for the depth of the water surface. WellEchoProblem takes
// its wording from the physics texts (the kinematics module's accelerated
// motion uses it); WellEchoProblemEnglish, its twin for the older physics
// modules, has the English sentence in the routine. Both draw the same values
// and write the same solution.
#pragma once

namespace common {

void WellEchoProblem();
void WellEchoProblemEnglish();

}  // namespace common
