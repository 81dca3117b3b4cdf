// The collection wizard: a modal window of seven steps (welcome, subject,
// document kinds, topics and types with amounts, numbering, solutions and
// order, titles) that edits the collection's header in place and leaves the
// chosen types in the selection tree for the New command.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/text/window_texts.h"
#include "core/text/education_system.h"
#include "document/collection.h"
#include "document/selection_tree.h"
#include "ui/common/page_number_code.h"
#include "ui/wizard/selection_tree_load.h"
#include "ui/wizard/subject_list.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class ClickLabel;
class ShapeWidget;
class StepPanel;
class TreeCanvas;
class ColourStrip;

class FrmWizard : public QDialog {
  Q_OBJECT

 public:
  // The wizard edits its own copy of the collection header, starting from
  // Doc().Header, and fills `tree` (root first); the document is left alone.
  FrmWizard(std::vector<ArbolItem>& tree, QWidget* parent = nullptr);
  ~FrmWizard() override;

  // -1 after Finish, 0 otherwise.
  int DialogAccepted() const { return dialogAccepted_; }
  // The header as the steps have set it so far.
  const CollectionHeader& Header() const { return header_; }
  // The number of problems the ticked types add up to (RECUENTA).
  int ChosenTotal() const { return chosenTotal_; }

  // Window texts of the wizard's module ("WIZ").
  std::string GetL_win(const std::string& key, bool removeAmpersand = false);
  void LoadIdioma(const std::string& code) { texts_.LoadIdioma(code); }
  void SetLanguage();

  // Steps and navigation.
  void CmdNextClick();
  void CmdBackClick();
  void CmdCancelClick();
  void Timer1Tick();
  void RECUENTA();
  void MouseWheel(int buttons, int rotation, int x, int y);
  int WizardStep() const { return wizardStep_; }
  bool StepEnabled(int step) const { return stepEnabled_[static_cast<size_t>(step)]; }
  bool NextEnabled() const;
  bool BackEnabled() const;
  std::string NextCaption() const;
  bool WheelHooked() const { return wheelHooked_; }

  // Finish and the saved defaults.
  void GuardarAjustes();
  std::string GetDefaultTitle();

  // Subject step.
  void Recopilar_Asignaturas();
  void CmbSYSEDUClick();
  void ImageASIGClick(int n);
  int SubjectCount() const { return subjectCount_; }
  std::string ChosenSubject() const;

  // Topic step.
  void LoadTOLISTBOX_BUILT_CODE();
  void AE_ItemEXProyect();
  TreeCanvas* Tree() const { return treeCanvas_; }
  const std::vector<std::string>& CatalogueLines() const { return list1_; }

  // Numbering step.
  void Combo1Click();
  void Picture2MouseDown(int x);

  // Every key looked up so far (tests check them against the text module).
  const std::vector<std::string>& KeysRead() const { return keysRead_; }

  // Controls, by the names the tests drive them with.
  QCheckBox* Check2() const { return check2_; }
  QCheckBox* Check3() const { return check3_; }
  QCheckBox* ChkTIP(int i) const { return chkTip_[static_cast<size_t>(i)]; }
  QLineEdit* TxCan(int i) const { return txCan_[static_cast<size_t>(i)]; }
  QScrollBar* VScroll2(int i) const { return vscroll2_[static_cast<size_t>(i)]; }
  QLineEdit* TxTOT() const { return txTot_; }
  QLineEdit* TxNumProbINI() const { return txNumProbIni_; }
  QLineEdit* TxINIPAG() const { return txIniPag_; }
  QLineEdit* TxProPre() const { return txProPre_; }
  QLineEdit* TxProSuf() const { return txProSuf_; }
  QCheckBox* Check1() const { return check1_; }
  QComboBox* Combo1() const { return combo1_; }
  QComboBox* Combo2() const { return combo2_; }
  QWidget* Frame2_6() const { return frame2_6_; }
  QLabel* Image4(int i) const { return image4_[static_cast<size_t>(i)]; }
  int Shape2Left() const;
  QRadioButton* SolutionOption(int possol) const;
  QRadioButton* Option11() const { return option11_; }
  QRadioButton* Option12() const { return option12_; }
  QLineEdit* TxTITULO() const { return txTitulo_; }
  QLineEdit* TxtPRETIT() const { return txtPretit_; }
  QLineEdit* TxtPOSTI1() const { return txtPosti1_; }
  QLineEdit* TxtPOSTI2() const { return txtPosti2_; }
  QCheckBox* ChkPRETIT() const { return chkPretit_; }
  QCheckBox* ChkPOSTI1() const { return chkPosti1_; }
  QCheckBox* ChkPOSTI2() const { return chkPosti2_; }
  QComboBox* CmbSYSEDU() const { return cmbSysEdu_; }
  QLabel* Label1(int i) const;
  QWidget* Frame1(int i) const;
  ClickLabel* Label3(int i) const { return label3_[static_cast<size_t>(i)]; }
  QLabel* LblProb(int i) const { return lblProb_[static_cast<size_t>(i)]; }
  QLabel* LblSol(int i) const { return lblSol_[static_cast<size_t>(i)]; }
  QScrollBar* VScroll3() const { return vscroll3_; }
  int GridTop() const;
  QWidget* SubjectButton(int n) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void changeEvent(QEvent* e) override;

 private:
  // Construction (one file per concern).
  void BuildWindow();
  void BuildWelcomeStep();
  void BuildSubjectStep();
  void BuildKindStep();
  void BuildTopicStep();
  void BuildNumberingStep();
  void BuildSolutionsStep();
  void BuildTitlesStep();
  void LoadDefaults();
  void DrawCaptionFrames();
  void FillEducationSystems();
  void FillPagePositionLists();

  // Navigation helpers.
  void ShowStep(int step);
  void EnterStep(int step, bool byNext);
  void CheckClick2();
  void CheckClick3();
  void ChkTIPClick();
  void TxTOTChange();
  bool HandleKey(QKeyEvent* e);
  void HookMouseWheel();
  void UnhookMouseWheel();
  void Finish();
  DocumentKinds Kinds() const;
  void SetBlack();

  // Subject step helpers.
  void VScroll3Change();
  void ImageASIGDblClick(int n);

  // Item details.
  void TxCanChange(int n);
  void VScroll2Change(int n);
  void SetBoxText(int n, int value);

  // Numbering and solutions.
  void Check1Click();
  void SolutionClick(int possol);
  void TitleChange(QLineEdit* box, std::string& field);
  bool TitleKey(QLineEdit* box, QKeyEvent* e);

  std::vector<ArbolItem>& tree_;
  WindowTextStore texts_{"WIZ"};
  WindowTextStore mainTexts_{"MAI"};
  std::vector<std::string> keysRead_;
  CollectionHeader header_;
  int chosenTotal_ = 0;
  int dialogAccepted_ = 0;
  bool defaultsSaved_ = false;
  bool ignoreControlEvents_ = false;
  bool wheelHooked_ = false;
  bool closing_ = false;
  int wizardStep_ = 1;
  std::array<bool, 8> stepEnabled_{};
  std::string loadedTreeKey_;
  std::array<int, 3> buttonHomeLeft_{};
  std::array<int, 3> buttonHomeTop_{};
  PagePositionTexts pageTexts_;
  std::string progressiveDifficultyText_;
  std::array<std::string, 4> difficultyTexts_;

  // Subjects.
  EducationSystemChoices systems_;
  std::vector<std::string> lstAsig_;
  int lstAsigIndex_ = -1;
  int subjectCount_ = 0;
  std::vector<std::string> list1_;  // the catalogue lines of the chosen subject

  // Window level.
  std::array<StepPanel*, 8> frame1_{};  // the step panels, by step
  QLabel* imageRaya_ = nullptr;  // the strip under the panels
  std::array<QLabel*, 4> image1_{};  // the pictures of the three buttons under label3_; [3] the greyed face
  std::array<ClickLabel*, 3> label3_{};  // the captions over them: Cancel, Back, Next
  QPushButton* cmdBack_ = nullptr;
  QPushButton* cmdNext_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QCheckBox* check2_ = nullptr;  // show the advanced steps (3, 5 and 6)
  QCheckBox* check3_ = nullptr;  // show the welcome step
  ClickLabel* labelOA_ = nullptr;
  ClickLabel* labelVI_ = nullptr;
  QTimer* timer1_ = nullptr;        // every 50 ms: the button pictures follow the buttons' states
  std::map<int, QLabel*> label1_;  // the steps' text labels, by their number in the design

  // Step 1.
  QLabel* image3_ = nullptr;  // the welcome picture on the left
  QLabel* image7_ = nullptr;  // the greeting picture

  // Step 2.
  QFrame* picContAsig_ = nullptr;
  QWidget* picAsig_ = nullptr;
  std::vector<ClickLabel*> imageAsig_;  // index 1..33 (0 unused)
  QPixmap subjectTemplate_;
  ShapeWidget* shaSelec_ = nullptr;
  QScrollBar* vscroll3_ = nullptr;  // scrolls the subject buttons by rows
  QComboBox* cmbSysEdu_ = nullptr;

  // Step 3.
  std::array<QCheckBox*, 5> chkTip_{};

  // Step 4.
  TreeCanvas* treeCanvas_ = nullptr;
  std::array<QLineEdit*, 2> txCan_{};
  std::array<QScrollBar*, 2> vscroll2_{};  // the amount spinners beside txCan_
  std::array<ShapeWidget*, 2> amountShapes_{};
  QLineEdit* txTot_ = nullptr;
  QLabel* imageProgre_ = nullptr;
  std::array<QLabel*, 4> imgDif_{};

  // Step 5.
  QLineEdit* txProPre_ = nullptr;
  QLineEdit* txNumProbIni_ = nullptr;
  QLineEdit* txProSuf_ = nullptr;
  ColourStrip* picture2_ = nullptr;  // the number box colours
  ShapeWidget* shape2_ = nullptr;    // the frame around the chosen colour
  QCheckBox* check1_ = nullptr;      // print page numbers
  QWidget* frame2_6_ = nullptr;      // the page-number choices
  QLineEdit* txIniPag_ = nullptr;
  QComboBox* combo1_ = nullptr;  // page number at the head or the foot
  QComboBox* combo2_ = nullptr;  // its alignment
  std::array<QLabel*, 2> image4_{};  // the page sketches of the choice
  std::array<QPixmap, 11> sketches_;  // Image5(5)..Image5(10)

  // Step 6.
  std::array<QWidget*, 2> picture4_{};  // [0] the order choices, [1] the solution placements
  // Solution placement: none, after each problem, together at the end, on a separate page.
  QRadioButton* option1_ = nullptr;
  QRadioButton* option13_ = nullptr;
  QRadioButton* option19_ = nullptr;
  QRadioButton* option5_ = nullptr;
  QRadioButton* option11_ = nullptr;  // keep the chosen order
  QRadioButton* option12_ = nullptr;  // shuffle
  QLabel* image2_ = nullptr;          // the sketch of the placement
  std::array<QLabel*, 5> lblProb_{};
  std::array<QLabel*, 5> lblSol_{};
  QPixmap img1h_, img2h_;

  // Step 7.
  QLineEdit* txtPretit_ = nullptr;
  QLineEdit* txTitulo_ = nullptr;
  QLineEdit* txtPosti1_ = nullptr;
  QLineEdit* txtPosti2_ = nullptr;
  QCheckBox* chkPretit_ = nullptr;
  QCheckBox* chkPosti1_ = nullptr;
  QCheckBox* chkPosti2_ = nullptr;
};
