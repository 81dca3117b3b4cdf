/*
 * Runs the wizard modally; only a Finish, marked by -1, yields the header and tree.
 */
#include "ui/wizard/wizard_entry.h"

#include "ui/wizard/frm_wizard.h"

std::optional<WizardAnswer> RunCollectionWizard(QWidget* parent) {
  WizardAnswer answer;
  FrmWizard wizard(answer.Tree, parent);
  wizard.exec();
  if (wizard.DialogAccepted() != -1) return std::nullopt;
  answer.Header = wizard.Header();
  return answer;
}
