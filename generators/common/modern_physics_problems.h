// Problems of the modern-physics module that have no older twin: the Bohr
// model of hydrogen and its spectral lines, the binding energy of a nucleus,
// and the list of nuclear reactions to complete. Their wording comes from the
// chemistry texts (the reactions' heading from the physics texts).
#pragma once

namespace common {

// Levels (even variants) or a spectral line (odd variants).
void BohrHydrogenProblem();
// The mass defect, binding energy and energy per nucleon of one of 90
// nuclides; the variant picks the nuclide, 90 consecutive variants each once.
void BindingEnergyProblem();
// A lettered list of nuclear reactions, each with one participant blanked.
void NuclearReactionsProblem();

}  // namespace common
