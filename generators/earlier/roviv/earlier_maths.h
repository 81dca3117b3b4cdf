// The older maths modules: they write the problem types that a newer module
// lists in its catalogue but leaves to them. Their wording is English held in
// the routines; they read no text module.
#pragma once

namespace earlier {

// Installs the older trigonometry, conics, geometry, equations, integral,
// functions and probability routines.
void RegisterEarlierMaths();

}  // namespace earlier
