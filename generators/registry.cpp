#include "generators/registry.h"

#include "core/generation/notation.h"
#include "core/generation/notation_settings.h"
#include "core/text/shared_texts.h"
#include "core/text/window_texts.h"
#include "generators/earlier/roviv/earlier_maths.h"
#include "generators/earlier/zuvovur/earlier_physics.h"
#include "generators/roviv/alg/alg_routines.h"
#include "generators/roviv/ga2/ga2_routines.h"
#include "generators/roviv/ga3/ga3_routines.h"
#include "generators/roviv/gde/gde_routines.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "generators/roviv/int/int_routines.h"
#include "generators/roviv/lfd/lfd_routines.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "generators/roviv/pes/pes_routines.h"
#include "generators/roviv/tri/tri_routines.h"
#include "generators/zuvovur/cin/cin_routines.h"
#include "generators/zuvovur/din/din_routines.h"
#include "generators/zuvovur/ele/ele_routines.h"
#include "generators/zuvovur/gra/gra_routines.h"
#include "generators/zuvovur/mod/mod_routines.h"
#include "generators/zuvovur/opt/opt_routines.h"
#include "generators/zuvovur/tep/tep_routines.h"
#include "generators/zuvovur/vos/vos_routines.h"

void RegisterAllGenerators() {
  static bool done = false;
  if (done) return;
  done = true;
  // Each module folder adds its registration call here as its routines land.
  alg::RegisterTypes();
  ga2::RegisterTypes();
  ga3::RegisterTypes();
  gde::RegisterTypes();
  intg::RegisterTypes();
  lfd::RegisterTypes();
  nrp::RegisterTypes();
  ecu::RegisterTypes();
  pes::RegisterTypes();
  tri::RegisterTypes();
  cin::RegisterTypes();
  din::RegisterTypes();
  ele::RegisterTypes();
  gra::RegisterTypes();
  mod::RegisterTypes();
  opt::RegisterTypes();
  tep::RegisterTypes();
  vos::RegisterTypes();
  earlier::RegisterEarlierMaths();
  earlier::RegisterEarlierPhysics();
}

void PrepareGenerators() {
  RegisterAllGenerators();
  InitGeneratorDefaults();
  WindowTextStore mainWindowTexts("MAI");
  mainWindowTexts.LoadIdioma("MAI");
  ApplyMainWindowTexts(mainWindowTexts);
  LoadNotationSettings(Notation(), mainWindowTexts);
}
