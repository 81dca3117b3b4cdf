// The physics answer-line writer: the solution line of a physics problem, a
// magnitude's symbol, "=", its value and its unit, in the forms the physics
// modules share. Every physics module writes its answers through it; none
// writes its own. Its routines land with the first physics module.
#pragma once

namespace kit {}  // namespace kit
