// Heat and temperature problems in eight modes (the variant picks one): the
// heat that warms a metal block, its final temperature from the heat, the
// specific heat of an unknown metal, a hot piece dropped into water, and ice
// or water heated to a final temperature. CalorimetryProblem takes its wording
// from the chemistry texts; CalorimetryProblemEnglish, its twin for the older
// physics modules, has English sentences of its own. Both draw the same values
// in the same order and write the same solution.
#pragma once

namespace common {

void CalorimetryProblem();
void CalorimetryProblemEnglish();

}  // namespace common
