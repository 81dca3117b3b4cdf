/*
 * Registers the five probability generators in one older table named "ATEM_MATE_PES", each keyed
 * by its type number.
 */
#include "generators/earlier/roviv/pes/pes_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::pes {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_MATE_PES", {
      {4, NormalDistribution},
      {15, CoinProbability},
      {16, DiceProbability},
      {17, MarbleProbability},
      {18, CardProbability},
  });
}

}  // namespace earlier::pes
