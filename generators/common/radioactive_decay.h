// Radioactive decay of an isotope (27 isotopes, 13 sub-kinds by the variant):
// the decay constant, the mean life, the half-life, the mass left after a time
// or the time a sample takes to decay to a mass. RadioactiveDecayProblem takes
// its wording from the chemistry texts; RadioactiveDecayProblemEnglish, its
// twin for the older modern-physics module, has English sentences of its own.
// Both draw the same values in the same order and write the same solution.
#pragma once

namespace common {

void RadioactiveDecayProblem();
void RadioactiveDecayProblemEnglish();

}  // namespace common
