#include "generators/earlier/roviv/lfd/lfd_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::lfd {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_MATE_LFD", {
      {7, PolynomialFromConditions},
  });
}

}  // namespace earlier::lfd
