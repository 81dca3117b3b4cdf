// The wizard window's construction: controls, texts, the header snapshot, the
// education systems, the saved defaults and the first step.
#include "ui/wizard/frm_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "core/text/education_system.h"
#include "core/text/text_util.h"
#include "ui/common/colour_strip.h"
#include "ui/wizard/tree_canvas.h"
#include "ui/wizard/wizard_defaults.h"
#include "ui/common/header_controls.h"
#include "ui/common/layout_helpers.h"
#include "ui/common/skin_widgets.h"

// header_ starts as a copy of Doc().Header. The signals are connected before LoadDefaults runs, so
// setting a control there also runs its handler and can write header_.
FrmWizard::FrmWizard(std::vector<ArbolItem>& tree, QWidget* parent)
    : QDialog(parent), tree_(tree), header_(Doc().Header) {
  setModal(true);
  BuildWindow();
  BuildWelcomeStep();
  BuildSubjectStep();
  BuildKindStep();
  BuildTopicStep();
  BuildNumberingStep();
  BuildSolutionsStep();
  BuildTitlesStep();

  // Navigation.
  connect(label3_[0], &ClickLabel::clicked, this, [this] { CmdCancelClick(); });
  connect(label3_[1], &ClickLabel::clicked, this, [this] { CmdBackClick(); });
  connect(label3_[2], &ClickLabel::clicked, this, [this] { CmdNextClick(); });
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    // While a button is held down, its picture and caption shift 1 px right and down; the caption
    // stays 6 px below the picture top, as at home.
    connect(label3_[k], &ClickLabel::pressed, this, [this, i, k](Qt::MouseButton) {
      image1_[k]->move(buttonHomeLeft_[k] + 1, buttonHomeTop_[k] + 1);
      label3_[k]->move(buttonHomeLeft_[k] + 1, buttonHomeTop_[k] + 7);
    });
    connect(label3_[k], &ClickLabel::released, this, [this, k] {
      image1_[k]->move(buttonHomeLeft_[k], buttonHomeTop_[k]);
      label3_[k]->move(buttonHomeLeft_[k], buttonHomeTop_[k] + 6);
    });
  }
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1Tick(); });
  connect(check2_, &QCheckBox::toggled, this, [this] { CheckClick2(); });
  connect(check3_, &QCheckBox::toggled, this, [this] { CheckClick3(); });
  // Toggling the box runs CheckClick2 or CheckClick3 through its toggled signal.
  connect(labelOA_, &ClickLabel::clicked, this, [this] { check2_->setChecked(!check2_->isChecked()); });
  connect(labelVI_, &ClickLabel::clicked, this, [this] { check3_->setChecked(!check3_->isChecked()); });
  // Only boxes 1 to 4 are connected; chkTip_[0] has no handler here.
  for (int k = 1; k <= 4; ++k)
    connect(chkTip_[static_cast<size_t>(k)], &QCheckBox::toggled, this, [this] { ChkTIPClick(); });
  connect(txTot_, &QLineEdit::textChanged, this, [this] { TxTOTChange(); });

  // Subject step.
  connect(cmbSysEdu_, &QComboBox::currentIndexChanged, this, [this] { CmbSYSEDUClick(); });
  connect(vscroll3_, &QScrollBar::valueChanged, this, [this] { VScroll3Change(); });

  // Topic step.
  connect(treeCanvas_, &TreeCanvas::detailsChanged, this, [this] { AE_ItemEXProyect(); });
  for (int n = 0; n < 2; ++n) {
    const auto k = static_cast<size_t>(n);
    connect(txCan_[k], &QLineEdit::textChanged, this, [this, n] { TxCanChange(n); });
    connect(vscroll2_[k], &QScrollBar::valueChanged, this, [this, n] { VScroll2Change(n); });
    txCan_[k]->installEventFilter(this);
  }

  // Numbering step.
  connect(txProPre_, &QLineEdit::textChanged, this, [this] { header_.PROPRE = BoxText(txProPre_); });
  connect(txProSuf_, &QLineEdit::textChanged, this, [this] { header_.PROSUF = BoxText(txProSuf_); });
  connect(txNumProbIni_, &QLineEdit::textChanged, this,
          [this] { ::NumberBoxChange(txNumProbIni_, header_.PROINI, true); });
  connect(txIniPag_, &QLineEdit::textChanged, this, [this] { ::NumberBoxChange(txIniPag_, header_.PAGINI, false); });
  txNumProbIni_->installEventFilter(this);
  picture2_->OnMouseDown = [this](int x) { Picture2MouseDown(x); };
  connect(check1_, &QCheckBox::toggled, this, [this] { Check1Click(); });
  connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { Combo1Click(); });
  connect(combo2_, &QComboBox::currentIndexChanged, this, [this] { Combo1Click(); });

  // Solutions and order step.
  const std::array<QRadioButton*, 4> placements = {option1_, option13_, option19_, option5_};
  // Toggling fires for the button turned off as well, so only the one turned on runs
  // SolutionClick.
  for (int s = 0; s < 4; ++s)
    connect(placements[static_cast<size_t>(s)], &QRadioButton::toggled, this, [this, s](bool on) {
      if (on) SolutionClick(s);
    });
  connect(option11_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) header_.ORDENA = true;
  });
  connect(option12_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) header_.ORDENA = false;
  });

  // Titles step.
  connect(txtPretit_, &QLineEdit::textChanged, this, [this] { TitleChange(txtPretit_, header_.PRETIT); });
  connect(txTitulo_, &QLineEdit::textChanged, this, [this] { TitleChange(txTitulo_, header_.TITULO); });
  connect(txtPosti1_, &QLineEdit::textChanged, this, [this] { TitleChange(txtPosti1_, header_.POSTI1); });
  connect(txtPosti2_, &QLineEdit::textChanged, this, [this] { TitleChange(txtPosti2_, header_.POSTI2); });
  // The filter sends these boxes' events to this window's eventFilter.
  for (QLineEdit* box : {txtPretit_, txTitulo_, txtPosti1_, txtPosti2_, txCan_[0], txCan_[1]}) box->installEventFilter(this);

  LoadDefaults();
  // The filter sees events of the whole application, so the destructor must remove it before the
  // window is gone.
  qApp->installEventFilter(this);
  timer1_->start();
}

FrmWizard::~FrmWizard() { qApp->removeEventFilter(this); }

// Each key is recorded once, in the order first asked for, and then looked up in the WIZ texts.
std::string FrmWizard::GetL_win(const std::string& key, bool removeAmpersand) {
  if (std::find(keysRead_.begin(), keysRead_.end(), key) == keysRead_.end()) keysRead_.push_back(key);
  return texts_.GetL_win(key, removeAmpersand);
}

void FrmWizard::FillEducationSystems() {
  // The list starts with a none entry built from the MAI text, placed between angle brackets.
  systems_ = EducationSystemChoiceList("<" + mainTexts_.GetL_win("NoneSYSEDU") + ">");
  cmbSysEdu_->clear();
  for (const std::string& item : systems_.Items) cmbSysEdu_->addItem(QString::fromStdString(item));
  cmbSysEdu_->setCurrentIndex(ChosenSystemItem(systems_));
}

// combo1_ holds 0 = head and 1 = foot; combo2_ holds 0-4 = left, centre, right, inside and
// outside. The start is at the foot, centred. pageTexts_ must be set before this runs.
void FrmWizard::FillPagePositionLists() {
  combo1_->clear();
  combo1_->addItem(QString::fromStdString(pageTexts_.Up));
  combo1_->addItem(QString::fromStdString(pageTexts_.Down));
  combo2_->clear();
  for (const std::string* t : {&pageTexts_.Left, &pageTexts_.Centre, &pageTexts_.Right, &pageTexts_.Inside,
                               &pageTexts_.Outside})
    combo2_->addItem(QString::fromStdString(*t));
  combo1_->setCurrentIndex(1);
  combo2_->setCurrentIndex(1);
}

void FrmWizard::DrawCaptionFrames() {
  // Frames are stored by step. Steps 4, 5 and 6 get two frames each, and only the second one of
  // step 4 is drawn inactive.
  const auto frame = [this](int step, QRectF r, const char* key, bool active) {
    frame1_[static_cast<size_t>(step)]->AddCaptionFrame(r, GetL_win(key), active);
  };
  frame(1, QRectF(210, 50, 470, 310), "Wizard", true);
  frame(2, QRectF(44, 12, 675, 409), "SelectingSubject", true);
  frame(3, QRectF(214, 70, 269, 187), "TypesDoc", true);
  frame(4, QRectF(8, 8, 750, 474), "TopicsTypesAmountProb", true);
  frame(4, QRectF(532, 242, 190, 120), "TypesDoc", false);
  frame(5, QRectF(131, 197, 522, 245), "PageNumbering", true);
  frame(6, QRectF(134, 254, 478, 133), "ProblemSorting", true);
  frame(6, QRectF(134, 40, 478, 185), "AnswerPOSITION", true);
  frame(7, QRectF(44, 44, 693, 339), "EduCenterTitlesXtext", true);
  frame(5, QRectF(131, 30, 522, 161), "ProblemNumbering", true);
}

void FrmWizard::LoadDefaults() {
  CollectionHeader& h = header_;
  cmdNext_->setEnabled(false);
  LoadIdioma("WIZ");
  SetLanguage();

  txtPretit_->clear();
  txtPosti1_->clear();
  txtPosti2_->clear();
  h.PRETIT.clear();
  h.POSTI1.clear();
  h.POSTI2.clear();

  // The flag is raised while the list fills, and CmbSYSEDUClick then runs once for the final
  // choice.
  ignoreControlEvents_ = true;
  FillEducationSystems();
  ignoreControlEvents_ = false;
  CmbSYSEDUClick();
  // A count of one means only the none entry is left, so the list and its label are hidden.
  if (cmbSysEdu_->count() == 1) {
    cmbSysEdu_->hide();
    label1_[1]->hide();
  }

  const WizardDefaults d = ReadWizardDefaults();
  ApplyWizardDefaults(d, h);
  (d.Ordena ? option11_ : option12_)->setChecked(true);
  // setChecked on a button that is already checked emits no toggled, so ORDENA is also set
  // directly.
  header_.ORDENA = d.Ordena;
  chkPretit_->setChecked(d.Chkpretit);
  ::SetBoxText(txtPretit_, d.Pretit);
  chkPosti1_->setChecked(d.Chkposti1);
  ::SetBoxText(txtPosti1_, d.Posti1);
  chkPosti2_->setChecked(d.Chkposti2);
  ::SetBoxText(txtPosti2_, d.Posti2);

  // This SolutionOption never returns null. SolutionClick is called directly because toggled may
  // not fire.
  SolutionOption(h.POSSOL)->setChecked(true);
  SolutionClick(h.POSSOL);
  // These are copies because the boxes' change handlers rewrite header_.PROPRE and PROSUF while
  // SetBoxText runs.
  const std::string prefix = h.PROPRE, suffix = h.PROSUF;
  ::SetBoxText(txProPre_, prefix);
  ::SetBoxText(txProSuf_, suffix);

  picture2_->SetPalette(SwatchColours());

  stepEnabled_.fill(true);
  DrawCaptionFrames();
  // The order must match the indexes FillPagePositionLists gives the two lists, and the texts must
  // be set before that call.
  pageTexts_ = {GetL_win("Pos_UP"), GetL_win("Pos_DW"), GetL_win("Alig_L"), GetL_win("Alig_C"),
                GetL_win("Alig_R"), GetL_win("Alig_I"), GetL_win("Alig_E")};
  // Steps 3, 5 and 6 are the advanced steps named by check2_.
  stepEnabled_[3] = stepEnabled_[5] = stepEnabled_[6] = false;

  // Home positions of Cancel, Back and Next. Each caption sits 6 px below its picture, the spacing
  // the press handlers keep.
  buttonHomeLeft_ = {608, 294, 451};
  buttonHomeTop_ = {510, 510, 510};
  for (size_t i = 0; i < 3; ++i) {
    image1_[i]->move(buttonHomeLeft_[i], buttonHomeTop_[i]);
    label3_[i]->setGeometry(buttonHomeLeft_[i], buttonHomeTop_[i] + 6, image1_[i]->width(), label3_[i]->height());
  }

  cmdBack_->setEnabled(false);
  // The problem and page numbers start at 1 whatever the stored defaults hold. The title starts
  // empty even though the boxes were filled above.
  h.PROINI = 1;
  h.PAGINI = 1;
  txIniPag_->setText("1");
  h.TITULO.clear();

  // Showini decides whether the wizard opens on the welcome step or goes straight to step 2. Next
  // is enabled only on the welcome path; on step 2 it stays disabled from the start of this
  // method.
  if (d.Showini) {
    frame1_[1]->show();
    wizardStep_ = 1;
    check3_->setChecked(true);
    cmdNext_->setEnabled(true);
  } else {
    frame1_[1]->hide();
    check3_->setChecked(false);
    frame1_[2]->show();
    wizardStep_ = 2;
  }
  check2_->setChecked(d.Showavan);
  // Called directly because setChecked with an unchanged state emits no toggled.
  CheckClick2();

  // A negative swatch leaves the frame where it is. Swatch 3, for example, puts it at x = 62.
  if (const int swatch = SwatchOf(h.COLRESPRO); swatch >= 0) shape2_->move(20 * swatch + 2, 2);

  // With page numbering on, Check1Click is called directly and the decoded indexes are selected
  // while events are ignored. The flag is then dropped so the single Combo1Click call takes
  // effect.
  ignoreControlEvents_ = true;
  FillPagePositionLists();
  if (h.POSNUMPAG != 0) {
    check1_->setChecked(true);
    Check1Click();
    const PageListIndexes idx = DecodePageCode(h.POSNUMPAG);
    combo1_->setCurrentIndex(idx.Position);
    combo2_->setCurrentIndex(idx.Alignment);
    ignoreControlEvents_ = false;
    Combo1Click();
  }
  ignoreControlEvents_ = false;
  loadedTreeKey_.clear();
  frame2_6_->setVisible(h.POSNUMPAG != 0);
  treeCanvas_->Resize();
  // Runs once at once so the button pictures match their states before the first timer tick.
  Timer1Tick();
}

QLabel* FrmWizard::Label1(int i) const {
  const auto it = label1_.find(i);
  // Numbers absent from the map give null.
  return it == label1_.end() ? nullptr : it->second;
}

QWidget* FrmWizard::Frame1(int i) const { return frame1_[static_cast<size_t>(i)]; }

// Any value other than 0, 2 or 3 selects option13_, so the result is never null.
QRadioButton* FrmWizard::SolutionOption(int possol) const {
  switch (possol) {
    case 0: return option1_;
    case 2: return option19_;
    case 3: return option5_;
    default: return option13_;
  }
}

int FrmWizard::Shape2Left() const { return shape2_->x(); }

void FrmWizard::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) {
    // On activation every stacked override cursor is popped; on deactivation the mouse-wheel hook
    // is released.
    if (isActiveWindow()) {
      while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    } else {
      UnhookMouseWheel();
    }
  }
  QDialog::changeEvent(e);
}
