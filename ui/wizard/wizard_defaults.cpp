/*
 * Reads, applies and writes back the wizard's defaults, which are kept as text in the settings
 * section "Wizard". ReadWizardDefaults turns the stored texts into a WizardDefaults.
 * ApplyWizardDefaults copies that struct into a CollectionHeader, applying range and zero rules on
 * the way. SaveWizardDefaults and SaveTitleDefaults write the header, the wizard's choices and the
 * title lines back. Yes/no values are stored as "S" or "N", and on reading any text other than "N"
 * counts as yes.
 */
#include "ui/wizard/wizard_defaults.h"

#include "platform/settings_store.h"
#include "ui/common/box_number.h"

namespace {

constexpr const char* kSection = "Wizard";

// The fallback goes to the store with the key, so a key that was never saved reads as the fallback
// text.
std::string Get(const char* key, const char* fallback) { return platform::GetSetting(kSection, key, fallback); }
bool Yes(const char* key, const char* fallback) { return Get(key, fallback) != "N"; }
void Put(const char* key, const std::string& value) { platform::SaveSetting(kSection, key, value); }
std::string YesNo(bool on) { return on ? "S" : "N"; }

}  // namespace

WizardDefaults ReadWizardDefaults() {
  WizardDefaults d;
  d.Ordena = Yes("Ordena", "S");
  // An empty stored text is recorded in SolposEmpty, so ApplyWizardDefaults can set placement 1
  // for it instead of leaving the header's field as it was.
  const std::string solpos = Get("Solpos", "3");
  d.SolposEmpty = solpos.empty();
  d.Solpos = ReadNumber32(solpos);
  d.Propre = Get("Propre", "");
  d.Prosuf = Get("Prosuf", ")");
  d.PagPos = ReadNumber32(Get("PagPos", "11"));
  d.Procol = ReadNumber32(Get("Procol", "16777215"));
  d.Chkpretit = Yes("Chkpretit", "S");
  // A title text is read only when its keep box was stored as ticked; otherwise the field stays
  // the empty string.
  if (d.Chkpretit) d.Pretit = Get("Pretit", "");
  d.Chkposti1 = Yes("Chkposti1", "S");
  if (d.Chkposti1) d.Posti1 = Get("Posti1", "");
  d.Chkposti2 = Yes("Chkposti2", "S");
  if (d.Chkposti2) d.Posti2 = Get("Posti2", "");
  d.Showini = Yes("Showini", "S");
  d.Showavan = Yes("Showavan", "N");
  return d;
}

void ApplyWizardDefaults(const WizardDefaults& d, CollectionHeader& h) {
  h.ORDENA = d.Ordena;
  if (d.SolposEmpty) h.POSSOL = 1;
  else if (d.Solpos) h.POSSOL = static_cast<int>(*d.Solpos);
  // Anything outside 0..3 becomes 1. A stored 7 ends as 1, and so does an out-of-range value the
  // header already held when the stored number did not fit.
  if (h.POSSOL < 0 || h.POSSOL > 3) h.POSSOL = 1;
  h.PROPRE = d.Propre;
  h.PROSUF = d.Prosuf;
  if (d.PagPos) h.POSNUMPAG = static_cast<int>(*d.PagPos);
  // A stored 0 is taken as 16777215, the same value the fallback gives.
  if (d.Procol) h.COLRESPRO = *d.Procol == 0 ? 16777215 : static_cast<int>(*d.Procol);
}

void SaveWizardDefaults(const CollectionHeader& h, const WizardChoices& c) {
  Put("Ordena", YesNo(h.ORDENA));
  Put("Solpos", std::to_string(h.POSSOL));
  Put("Propre", h.PROPRE);
  Put("Prosuf", h.PROSUF);
  Put("Pagpos", std::to_string(h.POSNUMPAG));
  Put("Procol", std::to_string(h.COLRESPRO));
  Put("Asignatura", c.Subject);
  // The education system goes to its own section "SYSEDU" under the key "cmbtext", not to
  // "Wizard".
  platform::SaveSetting("SYSEDU", "cmbtext", c.SysEduKey);
  Put("Showini", YesNo(c.ShowWelcome));
  Put("Showavan", YesNo(c.ShowAdvanced));
}

void SaveTitleDefaults(const TitleDefault& pretit, const TitleDefault& posti1, const TitleDefault& posti2) {
  const auto save = [](const char* check, const char* text, const TitleDefault& d) {
    Put(check, YesNo(d.Keep));
    // With the box clear only the "N" is written, so the text saved earlier stays in the store.
    if (d.Keep) Put(text, d.Text);
  };
  save("Chkpretit", "Pretit", pretit);
  save("Chkposti1", "Posti1", posti1);
  save("Chkposti2", "Posti2", posti2);
}
