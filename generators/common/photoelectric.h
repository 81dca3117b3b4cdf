// The photoelectric effect and the de Broglie wavelength of the emitted
// electrons (35 metal slots, six sub-kinds by the variant).
// PhotoelectricProblem takes its wording from the chemistry texts;
// PhotoelectricProblemEnglish, its twin for the older modern-physics module,
// has English sentences of its own. Both draw the same values in the same
// order and write the same solution.
#pragma once

namespace common {

void PhotoelectricProblem();
void PhotoelectricProblemEnglish();

}  // namespace common
