// The wizard's saved defaults (settings section "Wizard"): what a new
// collection starts with, and whether the welcome and advanced steps show.
#pragma once

#include <optional>
#include <string>

#include "document/collection.h"

struct WizardDefaults {
  bool Ordena = true;        // "Ordena": anything but "N" keeps the tree's order
  std::optional<long> Solpos;  // "Solpos"; nullopt when it does not fit 32 bits
  bool SolposEmpty = false;    // a stored empty text
  std::string Propre;
  std::string Prosuf = ")";
  std::optional<long> PagPos = 11;
  std::optional<long> Procol = 16777215;
  bool Chkpretit = true;
  std::string Pretit;
  bool Chkposti1 = true;
  std::string Posti1;
  bool Chkposti2 = true;
  std::string Posti2;
  bool Showini = true;
  bool Showavan = false;
};

WizardDefaults ReadWizardDefaults();

// Puts the defaults into the header as a new wizard starts: order, solution
// placement (0..3, else 1), prefix, suffix, page-number code and number-box
// colour (0 taken as white). A number that does not fit leaves its field.
void ApplyWizardDefaults(const WizardDefaults& d, CollectionHeader& h);

// Everything the wizard writes back at every close.
struct WizardChoices {
  std::string Subject;    // the chosen subject's name, "" when none
  std::string SysEduKey;  // the chosen education system
  bool ShowWelcome = true;
  bool ShowAdvanced = false;
};
void SaveWizardDefaults(const CollectionHeader& h, const WizardChoices& c);

// The title lines kept as defaults, written on Finish: a ticked box stores
// "S" and its text as typed, a clear box stores "N" and leaves the text.
struct TitleDefault {
  bool Keep = false;
  std::string Text;
};
void SaveTitleDefaults(const TitleDefault& pretit, const TitleDefault& posti1, const TitleDefault& posti2);
