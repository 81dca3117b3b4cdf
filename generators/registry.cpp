/*
 * Installs the type routines of every generator module through each module's RegisterTypes, the
 * newer modules first and then the older ones, and does so only once per process.
 * PrepareGenerators runs the program's start-up steps in order: the routines, then the defaults,
 * then the main window's texts. Those texts are loaded into one store, which both sets the window
 * texts and feeds the notation settings.
 */
#include "generators/registry.h"

#include "core/generation/notation.h"
#include "core/generation/notation_settings.h"
#include "core/text/shared_texts.h"
#include "core/text/window_texts.h"
#include "generators/earlier/roviv/ecu/ecu_routines.h"
#include "generators/earlier/roviv/ga2/ga2_routines.h"
#include "generators/earlier/roviv/gde/gde_routines.h"
#include "generators/earlier/roviv/int/int_routines.h"
#include "generators/earlier/roviv/lfd/lfd_routines.h"
#include "generators/earlier/roviv/pes/pes_routines.h"
#include "generators/earlier/roviv/tri/tri_routines.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/earlier/zuvovur/gra/gra_routines.h"
#include "generators/earlier/zuvovur/mod/mod_routines.h"
#include "generators/earlier/zuvovur/opt/opt_routines.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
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
  // A function-local flag makes every later call return at once.
  static bool done = false;
  if (done) return;
  // The flag is set before the calls, so if a registration throws, a later call does not try
  // again.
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
  // The older modules: the routines that answer the newer modules' placeholders.
  earlier::ecu::RegisterTypes();
  earlier::ga2::RegisterTypes();
  earlier::gde::RegisterTypes();
  earlier::intg::RegisterTypes();
  earlier::lfd::RegisterTypes();
  earlier::pes::RegisterTypes();
  earlier::tri::RegisterTypes();
  earlier::cin::RegisterTypes();
  earlier::din::RegisterTypes();
  earlier::ele::RegisterTypes();
  earlier::gra::RegisterTypes();
  earlier::mod::RegisterTypes();
  earlier::opt::RegisterTypes();
  earlier::tep::RegisterTypes();
  earlier::vos::RegisterTypes();
}

void PrepareGenerators() {
  // RegisterAllGenerators runs only once, so a second PrepareGenerators call does not reinstall
  // routines, though the steps after it run again.
  RegisterAllGenerators();
  InitGeneratorDefaults();
  // One store holds the main window's texts, loaded under "MAI", and both of the following calls
  // read it.
  WindowTextStore mainWindowTexts("MAI");
  mainWindowTexts.LoadIdioma("MAI");
  ApplyMainWindowTexts(mainWindowTexts);
  // Reads the store loaded above, so it must come after LoadIdioma.
  LoadNotationSettings(Notation(), mainWindowTexts);
}
