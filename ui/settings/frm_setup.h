// The settings dialog: the program's settings (application mode) or the open
// collection's properties (collection mode). A category list on the left
// chooses one of seventeen pages; the pages of titles, sorting, solutions and
// numbering edit the dialog's own copy of the collection header, which OK
// hands back as its answer. The open collection is never touched.
#pragma once

#include <QPixmap>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/text/education_system.h"
#include "core/text/window_texts.h"
#include "document/collection.h"
#include "ui/common/page_number_code.h"
#include "ui/dialogs/dialog_parts.h"

class ColourStrip;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class ShapeWidget;

// The main window's options that the dialog shows and sets on OK.
struct MainWindowOptions {
  bool ShowEditButtons = false;
  bool ShowStartWindow = true;
};

class FrmSetup : public SkinDialog {
  Q_OBJECT

 public:
  // appMode: the program's settings; otherwise the collection's properties.
  FrmSetup(bool appMode, QWidget* parent = nullptr, MainWindowOptions options = {});
  const MainWindowOptions& Options() const { return options_; }

  // -1 after OK, 0 otherwise.
  int DialogAccepted() const { return dialogAccepted_; }
  // The header as the controls have set it so far.
  const CollectionHeader& Header() const { return header_; }
  // After OK, the header the open collection is to take: in collection mode the
  // edited header; in application mode the collection's header with only the
  // fields changed in the dialog. Nothing otherwise.
  const std::optional<CollectionHeader>& Answer() const { return answer_; }
  bool AppMode() const { return appMode_; }

  void SetLanguage();
  void Var_2_Controls();
  void Controls_2_Var();

  // The pages in the list's order (two-digit codes) and the page shown.
  std::vector<int> ListedCodes() const;
  int ShownPage() const;

  // Controls, for the tests and the main window's tests.
  QListWidget* List1() const { return list1_; }
  QWidget* Frame1(int code) const { return frame1_[static_cast<size_t>(code)]; }
  SkinButton* OkButton() const { return buttons_[1]; }
  SkinButton* CancelButton() const { return buttons_[0]; }
  QLabel* Label1(int i) const;
  QLineEdit* TxtPRETIT() const { return txtPretit_; }
  QLineEdit* TxTITULO() const { return txTitulo_; }
  QLineEdit* TxtPOSTI1() const { return txtPosti1_; }
  QLineEdit* TxtPOSTI2() const { return txtPosti2_; }
  QCheckBox* ChkPRETIT() const { return chkPretit_; }
  QCheckBox* ChkPOSTI1() const { return chkPosti1_; }
  QCheckBox* ChkPOSTI2() const { return chkPosti2_; }
  QRadioButton* Option11() const { return option11_; }
  QRadioButton* Option12() const { return option12_; }
  // The option of a solution placement 0..3.
  QRadioButton* SolutionOption(int possol) const;
  QLabel* Image2() const { return image2_; }
  QLabel* LblProb(int i) const { return lblProb_[static_cast<size_t>(i)]; }
  QLabel* LblSol(int i) const { return lblSol_[static_cast<size_t>(i)]; }
  QLineEdit* TxProPre() const { return txProPre_; }
  QLineEdit* TxProSuf() const { return txProSuf_; }
  QLineEdit* TxNumProbINI() const { return txNumProbIni_; }
  ColourStrip* Picture2() const { return picture2_; }
  int Shape2Left() const;
  QCheckBox* Check1() const { return check1_; }
  QWidget* Frame2_6() const { return frame2_6_; }
  QLineEdit* TxINIPAG() const { return txIniPag_; }
  QComboBox* Combo1() const { return combo1_; }
  QComboBox* Combo2() const { return combo2_; }
  QComboBox* CmbSYSEDU() const { return cmbSysEdu_; }
  QLabel* Image4(int i) const { return image4_[static_cast<size_t>(i)]; }
  // The page miniature the preview place shows (5..10), 0 when none.
  int Image4Sketch(int i) const { return image4Sketch_[static_cast<size_t>(i)]; }

 protected:
  void CancelCommand() override { CmdCancelClick(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout: the window, its list, band and buttons, and pages 01-06.
  void BuildWindow();
  void BuildTitlesPage();
  void BuildSortingPage();
  void BuildSolutionsPage();
  void BuildProblemNumberingPage();
  void BuildPageNumberingPage();
  void BuildEducationSystemPage();
  void BuildOptionPages();
  void OptionPagesLanguage();
  void DrawTitleBars();
  void FillList();
  void ConnectHandlers();

  // Handlers.
  void List1Click();
  void CmdNextClick();
  void CmdCancelClick();
  void SolutionClick(int possol);
  void Picture2MouseDown(int x);
  void Check1Click();
  void Combo1Click();

  // The sections of Var_2_Controls and Controls_2_Var for pages 01-05.
  void LoadTitlesSortingSolutions();
  void LoadNumbering();
  void StoreTitlesSortingSolutions();
  void StoreNumbering();
  void LoadOptionPages();
  void StoreOptionPages();
  void StoreEducationSystem();
  // False when another currency is chosen with a blank box.
  bool CurrencyIsComplete() const;

  std::string GetL_win(const std::string& key) { return texts_.GetL_win(key, false); }
  static std::string WithoutAmpersands(std::string s);
  bool CollectionOpen() const;
  std::string PageTitle(int code);

  bool appMode_;
  int dialogAccepted_ = 0;
  bool ignoreControlEvents_ = true;
  bool collectionOpen_ = false;
  bool hasSystems_ = false;  // the program folder holds "*.sed" files
  CollectionHeader headerSnapshot_;  // the collection's header when the dialog opened
  CollectionHeader headerShown_;     // the header as the loaded controls set it
  CollectionHeader header_;          // the header the controls edit
  std::optional<CollectionHeader> answer_;
  WindowTextStore texts_{"WIZ"};
  MainWindowTexts mainTexts_;
  PagePositionTexts pageTexts_;

  PaintedSurface* surface_ = nullptr;
  QListWidget* list1_ = nullptr;
  ShapeWidget* shape3_ = nullptr;
  std::array<SkinButton*, 2> buttons_{};
  std::array<PaintedSurface*, 18> frame1_{};
  std::map<int, QRect> pageBoxes_;
  std::map<int, QLabel*> label1_;
  std::map<int, ShapeWidget*> shape1_;

  QLineEdit* txtPretit_ = nullptr;
  QLineEdit* txTitulo_ = nullptr;
  QLineEdit* txtPosti1_ = nullptr;
  QLineEdit* txtPosti2_ = nullptr;
  QCheckBox* chkPretit_ = nullptr;
  QCheckBox* chkPosti1_ = nullptr;
  QCheckBox* chkPosti2_ = nullptr;
  QRadioButton* option11_ = nullptr;
  QRadioButton* option12_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option13_ = nullptr;
  QRadioButton* option19_ = nullptr;
  QRadioButton* option5_ = nullptr;
  QLabel* image2_ = nullptr;
  QPixmap img1h_, img2h_;
  std::array<QLabel*, 5> lblProb_{};
  std::array<QLabel*, 5> lblSol_{};
  QLineEdit* txProPre_ = nullptr;
  QLineEdit* txProSuf_ = nullptr;
  QLineEdit* txNumProbIni_ = nullptr;
  ColourStrip* picture2_ = nullptr;
  ShapeWidget* shape2_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QWidget* frame2_6_ = nullptr;
  QLineEdit* txIniPag_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QComboBox* combo2_ = nullptr;
  std::array<QLabel*, 2> image4_{};
  std::array<int, 2> image4Sketch_{};
  std::array<QPixmap, 11> sketches_{};
  QComboBox* cmbSysEdu_ = nullptr;

  EducationSystemChoices systems_;
  MainWindowOptions options_;
  QRadioButton *sciCross_ = nullptr, *sciDot_ = nullptr;
  QRadioButton *intervalParens_ = nullptr, *intervalReversed_ = nullptr;
  QRadioButton *freqF_ = nullptr, *freqN_ = nullptr, *devSigma_ = nullptr, *devS_ = nullptr;
  QRadioButton *euro_ = nullptr, *dollar_ = nullptr, *otherCurrency_ = nullptr;
  QLineEdit *txtMonSimb_ = nullptr, *txtMonSing_ = nullptr, *txtMonPlur_ = nullptr;
  QRadioButton *productDot_ = nullptr, *productCross_ = nullptr;
  QRadioButton *divisionColon_ = nullptr, *divisionObelus_ = nullptr, *divisionSlash_ = nullptr;
  // The plus options of the sign groups, elements 1-4 as in memory.
  std::array<QRadioButton*, 5> mirrorPlus_{}, lensPlus_{};
  QCheckBox *check2_ = nullptr, *check3_ = nullptr, *chkVerBotEdic_ = nullptr, *chkShowIniWin_ = nullptr;
  QRadioButton *dotComma_ = nullptr, *dotSemicolon_ = nullptr, *commaSemicolon_ = nullptr;
};

// Shows the dialog modally in the given mode; its answer after OK (see
// FrmSetup::Answer), nullopt when cancelled. `options` (when given) are shown
// and take the choices of OK.
std::optional<CollectionHeader> RunSettingsDialog(QWidget* parent, bool appMode, MainWindowOptions* options = nullptr);
