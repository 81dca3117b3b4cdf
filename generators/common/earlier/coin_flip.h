// The coin flip of the earlier generator modules, maths and physics alike:
// one fresh uniform draw of the program's generator, taken and compared in
// single precision with its threshold; the alternative is taken when the draw
// is strictly greater.
#pragma once

namespace earlier {

bool CoinAbove(double threshold);

// The same draw taking the alternative when it is not below the threshold.
bool CoinNotBelow(double threshold);

}  // namespace earlier
