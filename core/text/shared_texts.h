// Window texts that code outside the windows writes into problems and pages:
// set from the main window's text module each time it applies its language.
#pragma once

#include <map>
#include <string>
#include <vector>

class WindowTextStore;

// A window text that code outside the windows reads by its key.
struct SharedTextKey {
  const char* Key;
  bool RemoveAmpersand;  // taken without its accelerator marks
};

struct SharedTextTable {
  std::string ErrInModuleText;   // "Error_in_module"
  std::string ErrNoRoutineText;  // "Error_no_routine"
  std::string SineNameText;      // "sin", without "&"
  std::string AndWordText;       // "and", without "&"
  // Every key of SharedTextKeys(), upper-cased, with its text.
  std::map<std::string, std::string> ByKey;
};

SharedTextTable& SharedTexts();

// The keys the table holds beside the named fields (messages, undo captions,
// file dialog texts of the collection document).
const std::vector<SharedTextKey>& SharedTextKeys();

// The text of a key of SharedTextKeys() ("" before the texts were applied or
// for a key the table does not hold); the key is matched without regard to case.
std::string SharedText(const std::string& key);

// Fills the table from the main window's store (module "MAI").
void ApplyMainWindowTexts(WindowTextStore& mainWindowTexts);
