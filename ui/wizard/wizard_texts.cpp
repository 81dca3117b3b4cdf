// The wizard's captions from its text module, and the texts it keeps for the
// item details.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/common/qt_text.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/common/skin_widgets.h"

// Loads the "WIZ" text module only if no texts are loaded yet. If they are still missing after
// that, it returns and leaves every caption as it was.
void FrmWizard::SetLanguage() {
  if (!texts_.Loaded()) LoadIdioma("WIZ");
  if (!texts_.Loaded()) return;
  // Texts the main window's module holds for the dialogs.
  const std::string cancel = mainTexts_.GetL_win("But_Cancel");
  const std::string answer = mainTexts_.GetL_win("Answer", true);
  const std::string setupSysEdu = mainTexts_.GetL_win("Setup_SysEdu", true);

  // Every label in each collection gets the same string, so an empty collection is simply skipped.
  for (QLabel* l : lblProb_) l->setText(Q(GetL_win("Problem")));
  for (QLabel* l : lblSol_) l->setText(Q(answer));
  setWindowTitle(Q(GetL_win("WizardCaption")));
  labelOA_->setText(Q(GetL_win("ShowAdvancesOptions")));
  labelVI_->setText(Q(GetL_win("ShowWelcomePanel")));
  label3_[0]->setText(Q(cancel));
  // The button copies its caption from the label just set, so this must follow the label's
  // setText. The Back and Next pairs work the same way.
  cmdCancel_->setText(label3_[0]->text());
  // Arrows are added around the fetched text. For example, a "But_Prev" text of "Back" gives "<
  // Back", and Next gives "Next >".
  label3_[1]->setText(Q("< " + GetL_win("But_Prev")));
  cmdBack_->setText(label3_[1]->text());
  label3_[2]->setText(Q(GetL_win("But_Next") + " >"));
  cmdNext_->setText(label3_[2]->text());
  label1_[3]->setText(Q(GetL_win("ThisWizardHelps")));
  label1_[4]->setText(Q(GetL_win("ClickNextOrCancel")));
  image7_->setToolTip(Q(GetL_win("TobelGreeting")));
  label1_[18]->setText(Q(GetL_win("NoSubjectSelec")));
  label1_[1]->setText(Q(setupSysEdu));
  // Only slots 1 to 3 of chkTip_ are captioned here.
  chkTip_[1]->setText(Q(GetL_win("Questions")));
  chkTip_[2]->setText(Q(GetL_win("Exercises")));
  chkTip_[3]->setText(Q(GetL_win("Problems")));
  label1_[30]->setText(Q(GetL_win("WARNING_IF_CHANGE_DOC_TYPE")));
  label1_[16]->setText(Q(GetL_win("Amount")));
  label1_[31]->setText(Q(GetL_win("Problems")));
  label1_[32]->setText(Q(GetL_win("Exercises")));
  label1_[33]->setText(Q(GetL_win("Questions")));
  // Kept in a member as well as shown, so later code can reuse the string without another lookup.
  progressiveDifficultyText_ = GetL_win("ProgreDiff");
  label1_[10]->setText(Q(progressiveDifficultyText_));
  // difficultyTexts_ is filled at indices 1 to 3 only. Slot 0 is not touched here.
  difficultyTexts_[1] = GetL_win("LowDiff");
  difficultyTexts_[2] = GetL_win("MedDiff");
  difficultyTexts_[3] = GetL_win("HighDiff");
  label1_[5]->setText(Q(GetL_win("Prefix")));
  label1_[0]->setText(Q(GetL_win("StartNUMBERat")));
  label1_[9]->setText(Q(GetL_win("Suffix")));
  label1_[14]->setText(Q(GetL_win("ProblemColorHighlight")));
  check1_->setText(Q(GetL_win("ShowPageNUM")));
  // Uses the same "StartNUMBERat" key as label1_[0], so both labels read the same.
  label1_[13]->setText(Q(GetL_win("StartNUMBERat")));
  label1_[11]->setText(Q(GetL_win("PagePOS")));
  label1_[12]->setText(Q(GetL_win("PageALIG")));
  option1_->setText(Q(GetL_win("ANSWERS_NO")));
  option13_->setText(Q(GetL_win("ANSWERS_AFTER")));
  option19_->setText(Q(GetL_win("ANSWERS_END")));
  option5_->setText(Q(GetL_win("ANSWERS_PAGE")));
  option11_->setText(Q(GetL_win("Sort_by_Topics")));
  option12_->setText(Q(GetL_win("Unsorted")));
  label1_[7]->setText(Q(GetL_win("EducationalCenter")));
  label1_[2]->setText(Q(GetL_win("TitleWorkSheet")));
  label1_[15]->setText(Q(GetL_win("AdditionalText")));
  chkPretit_->setText(Q(GetL_win("SetAsDefault")));
  // Both checkboxes copy chkPretit_'s caption, so they must come after it is set.
  chkPosti1_->setText(chkPretit_->text());
  chkPosti2_->setText(chkPretit_->text());
}
