#include "ui/wizard/wizard_entry.h"

#include "ui/wizard/frm_wizard.h"

bool RunCollectionWizard(QWidget* parent, std::vector<ArbolItem>& tree) {
  FrmWizard wizard(tree, parent);
  wizard.exec();
  return wizard.DialogAccepted() == -1;
}
