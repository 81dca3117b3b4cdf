/*
 * Each call takes one platform::Rnd() draw and compares it with the threshold after narrowing both
 * to float.
 */
#include "generators/common/earlier/coin_flip.h"

#include "platform/random.h"

namespace earlier {

bool CoinAbove(double threshold) {
  return static_cast<float>(platform::Rnd()) > static_cast<float>(threshold);
}

bool CoinNotBelow(double threshold) {
  return static_cast<float>(platform::Rnd()) >= static_cast<float>(threshold);
}

}  // namespace earlier
