// The unit-prefix chooser: the prefix (n, µ, m, none, k, M ...) a physics
// answer takes by the size of its value, and the value scaled to it, with the
// thresholds each problem type gives. Every physics module chooses prefixes
// through it; none writes its own. Its routines land with the first physics
// module.
#pragma once

namespace kit {}  // namespace kit
