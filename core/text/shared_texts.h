// Window texts that code outside the windows writes into problems and pages:
// set from the main window's text module each time it applies its language.
#pragma once

#include <string>

class WindowTextStore;

struct SharedTextTable {
  std::string ErrInModuleText;   // "Error_in_module"
  std::string ErrNoRoutineText;  // "Error_no_routine"
  std::string SineNameText;      // "sin", without "&"
  std::string AndWordText;       // "and", without "&"
};

SharedTextTable& SharedTexts();

// Fills the table from the main window's store (module "MAI").
void ApplyMainWindowTexts(WindowTextStore& mainWindowTexts);
