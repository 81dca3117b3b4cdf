// Finish, the defaults the wizard keeps for the next time, and the title it
// proposes from the chosen types.
#include <QCheckBox>
#include <QLineEdit>

#include "core/text/education_system.h"
#include "ui/common/layout_helpers.h"
#include "ui/wizard/default_title.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/wizard_defaults.h"

void FrmWizard::Finish() {
  dialogAccepted_ = -1;
  GuardarAjustes();
  SaveTitleDefaults({chkPretit_->isChecked(), BoxText(txtPretit_)},
                    {chkPosti1_->isChecked(), BoxText(txtPosti1_)},
                    {chkPosti2_->isChecked(), BoxText(txtPosti2_)});
  accept();
}

void FrmWizard::GuardarAjustes() {
  SaveWizardDefaults(header_, {ChosenSubject(), SysEdu().SysEduKey, check3_->isChecked(), check2_->isChecked()});
}

std::string FrmWizard::GetDefaultTitle() {
  return DefaultTitle(tree_, {GetL_win("Questions"), GetL_win("Exercises"), GetL_win("Problems")});
}
