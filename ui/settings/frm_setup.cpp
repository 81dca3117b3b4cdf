// The settings dialog's frame: the loading order, the category list and page
// switching, the window texts, the keyboard, OK, Cancel and closing.
#include "ui/settings/frm_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <filesystem>

#include "core/text/education_system.h"
#include "core/text/text_util.h"
#include "platform/program_env.h"
#include "ui/common/colour_strip.h"
#include "ui/common/header_controls.h"
#include "ui/common/layout_helpers.h"
#include "ui/common/qt_text.h"
#include "ui/common/skin_widgets.h"

namespace {

// The pages in the list's order: the application's, then the collection's.
constexpr int kAppPages[] = {1, 6, 4, 5, 3, 2, 16, 11, 7, 8, 9, 10, 12, 17, 13, 14, 15};
// The numbers are page codes: PageTitle names them, FillList appends them to each row, and
// List1Click shows the frame with the selected code. The collection's properties list only five of
// the seventeen pages.
constexpr int kCollectionPages[] = {1, 4, 5, 3, 2};

// The program's settings show the defaults of new collections in the header
// fields; the open collection takes only the fields the user changed there.
CollectionHeader ChangedFieldsOnto(CollectionHeader collection, const CollectionHeader& opened,
                                   const CollectionHeader& closed) {
  // A field takes the closing value only when it differs from the value shown at opening. If
  // TITULO was shown as "A" and closed as "A", the collection keeps its own "B"; closed as "C", it
  // becomes "C". Fields not listed below always keep the collection's value.
  const auto take = [](auto& field, const auto& before, const auto& after) {
    if (!(after == before)) field = after;
  };
  take(collection.PAGINI, opened.PAGINI, closed.PAGINI);
  take(collection.POSNUMPAG, opened.POSNUMPAG, closed.POSNUMPAG);
  take(collection.COLRESPRO, opened.COLRESPRO, closed.COLRESPRO);
  take(collection.PROPRE, opened.PROPRE, closed.PROPRE);
  take(collection.PROSUF, opened.PROSUF, closed.PROSUF);
  take(collection.PROINI, opened.PROINI, closed.PROINI);
  take(collection.POSSOL, opened.POSSOL, closed.POSSOL);
  take(collection.PRETIT, opened.PRETIT, closed.PRETIT);
  take(collection.TITULO, opened.TITULO, closed.TITULO);
  take(collection.POSTI1, opened.POSTI1, closed.POSTI1);
  take(collection.POSTI2, opened.POSTI2, closed.POSTI2);
  take(collection.ORDENA, opened.ORDENA, closed.ORDENA);
  return collection;
}

}  // namespace

// Removes every '&', so texts that carry mnemonic marks can serve as window and page titles.
std::string FrmSetup::WithoutAmpersands(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
  return s;
}

FrmSetup::FrmSetup(bool appMode, QWidget* parent, MainWindowOptions options)
    : SkinDialog(parent), appMode_(appMode), options_(options) {
  BuildWindow();
  ConnectHandlers();

  // Set before the list and boxes are filled, so List1Click does nothing until Var_2_Controls
  // clears the flag at the end of loading.
  ignoreControlEvents_ = true;
  hasSystems_ = !EducationSystemFiles().empty();
  // The header as it was when the dialog opened; in the program's settings, OK builds its answer
  // on this copy.
  headerSnapshot_ = Doc().Header;
  header_ = headerSnapshot_;
  list1_->clear();
  collectionOpen_ = CollectionOpen();
  // Without an open collection, the title, first-page and first-problem boxes and their labels are
  // hidden.
  if (!collectionOpen_) {
    for (QWidget* w : std::initializer_list<QWidget*>{label1_[2], txTitulo_, label1_[13], shape1_[19], txIniPag_,
                                                      label1_[0], shape1_[15], txNumProbIni_})
      w->hide();
  }
  texts_.LoadIdioma("WIZ");
  SetLanguage();
  picture2_->SetPalette(SwatchColours());
  list1_->move(6, 6);
  // A strip below the list, one pixel wider than the dialog on each side and 67 high; the buttons
  // sit 15 below its top.
  shape3_->setGeometry(-1, list1_->y() + list1_->height() + 12, width() + 2, 67);
  surface_->PaintStripes(width(), height());
  setWindowTitle(Q(WithoutAmpersands(mainTexts_.Get(appMode_ ? "Setup_SetupApp" : "Worksheet_Setup"))));
  FillList();
  DrawTitleBars();

  // The page-number lists; their selections run nothing while loading.
  pageTexts_ = {GetL_win("Pos_UP"), GetL_win("Pos_DW"), GetL_win("Alig_L"), GetL_win("Alig_C"),
                GetL_win("Alig_R"), GetL_win("Alig_I"), GetL_win("Alig_E")};
  // If the language file did not load, fixed English names are used, in the same order as the keys
  // above.
  if (!texts_.Loaded()) pageTexts_ = {"Top", "Bottom", "Left", "Centre", "Right", "Inner", "Outer"};
  combo1_->clear();
  combo1_->addItems({Q(pageTexts_.Up), Q(pageTexts_.Down)});
  // These are default picks (the second entry of each list) set before the header's values are
  // loaded.
  combo1_->setCurrentIndex(1);
  combo2_->clear();
  combo2_->addItems({Q(pageTexts_.Left), Q(pageTexts_.Centre), Q(pageTexts_.Right), Q(pageTexts_.Inside),
                     Q(pageTexts_.Outside)});
  combo2_->setCurrentIndex(1);
  // The page-number frame shows only when POSNUMPAG is nonzero.
  frame2_6_->setVisible(header_.POSNUMPAG != 0);

  // Cancel ends 20 pixels from the right edge, and OK sits 161 further left; with a width of 600,
  // Cancel's x is 439 and OK's x is 278.
  const int cancelLeft = width() - 141 - 20;
  const int top = shape3_->y() + 15;
  buttons_[0]->SetHome(cancelLeft, top);
  buttons_[1]->SetHome(cancelLeft - 141 - 20, top);

  Var_2_Controls();
  // Taken after loading, so a change that the load makes to header_ through the box handlers does
  // not count as the user's change when OK compares.
  headerShown_ = header_;
  if (list1_->count() > 0) list1_->setCurrentRow(0);
  // Called directly, so a page shows whether or not selecting the row signalled a change; with an
  // empty list it returns at once.
  List1Click();
}

// A collection counts as open only when both its layout items and its problems are nonzero.
bool FrmSetup::CollectionOpen() const { return Doc().LayoutItemCount != 0 && Doc().Header.ProblemCount != 0; }

std::string FrmSetup::PageTitle(int code) {
  switch (code) {
    // With an open collection, the first page also holds the titles, so it takes the longer name.
    case 1: return GetL_win(collectionOpen_ ? "EduCenterTitlesXtext" : "EduCenterXtext");
    case 2: return GetL_win("ProblemSorting");
    case 3: return GetL_win("AnswerPOSITION");
    case 4: return GetL_win("ProblemNumbering");
    case 5: return GetL_win("PageNumbering");
    case 6: return WithoutAmpersands(mainTexts_.Get("Setup_SysEdu"));
    case 7: return GetL_win("ScientificNotation");
    case 8: return GetL_win("IntervalsNotation");
    case 9: return GetL_win("StatisticsNotation");
    case 10: return GetL_win("Currency0");
    case 11: return GetL_win("Multiplic_Division_Sign");
    case 12: return GetL_win("GeomecOptic_Mirror_Signs");
    case 13: return GetL_win("Wizard_Win_Options");
    case 14: return GetL_win("EditingButtons");
    case 15: return GetL_win("StartUp_Win_options");
    case 16: return GetL_win("Decimal_List_Separator");
    case 17: return GetL_win("GeomecOptic_Lens_Signs");
    default: return "";
  }
}

void FrmSetup::FillList() {
  const auto add = [this](int code) {
    char two[3];
    std::snprintf(two, sizeof two, "%02d", code);
    // Each row is the title, 80 spaces, then the two-digit code. Code 6 ends the row with "06",
    // which ListedCodes and List1Click read back from the last two characters.
    list1_->addItem(Q(PageTitle(code) + std::string(80, ' ') + two));
  };
  if (appMode_) {
    for (int code : kAppPages)
      if (code != 6 || hasSystems_) add(code);
  } else {
    for (int code : kCollectionPages) add(code);
  }
}

std::vector<int> FrmSetup::ListedCodes() const {
  std::vector<int> codes;
  for (int i = 0; i < list1_->count(); ++i) {
    // The two leading spaces keep substr from throwing on a row shorter than two characters; atoi
    // gives 0 for text that is not digits.
    const std::string text = "  " + list1_->item(i)->text().toStdString();
    codes.push_back(std::atoi(text.substr(text.size() - 2).c_str()));
  }
  return codes;
}

int FrmSetup::ShownPage() const {
  for (int code = 1; code <= 17; ++code)
    if (!Frame1(code)->isHidden()) return code;
  return 0;
}

QLabel* FrmSetup::Label1(int i) const {
  const auto it = label1_.find(i);
  // Gives nullptr for an index not in the map, where label1_.at in SetLanguage throws.
  return it == label1_.end() ? nullptr : it->second;
}

void FrmSetup::ConnectHandlers() {
  connect(list1_, &QListWidget::currentRowChanged, this, [this] { List1Click(); });
  // The four title boxes store trimmed text; prefix and suffix are stored as typed.
  connect(txtPretit_, &QLineEdit::textChanged, this,
          [this] { header_.PRETIT = txt::Trim(BoxText(txtPretit_)); });
  connect(txTitulo_, &QLineEdit::textChanged, this,
          [this] { header_.TITULO = txt::Trim(BoxText(txTitulo_)); });
  connect(txtPosti1_, &QLineEdit::textChanged, this,
          [this] { header_.POSTI1 = txt::Trim(BoxText(txtPosti1_)); });
  connect(txtPosti2_, &QLineEdit::textChanged, this,
          [this] { header_.POSTI2 = txt::Trim(BoxText(txtPosti2_)); });
  connect(option11_, &QRadioButton::toggled, this, [this](bool on) {
    // Only the switched-on signal acts: switching one radio off also emits toggled.
    if (on) header_.ORDENA = true;
  });
  connect(option12_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) header_.ORDENA = false;
  });
  const std::array<QRadioButton*, 4> solutions = {option1_, option13_, option19_, option5_};
  // The index passed to SolutionClick follows the order of the answer options: none, after each
  // problem, at the end, on a separate page.
  for (int s = 0; s < 4; ++s)
    connect(solutions[static_cast<size_t>(s)], &QRadioButton::toggled, this, [this, s](bool on) {
      if (on) SolutionClick(s);
    });
  connect(txProPre_, &QLineEdit::textChanged, this, [this] { header_.PROPRE = BoxText(txProPre_); });
  connect(txProSuf_, &QLineEdit::textChanged, this, [this] { header_.PROSUF = BoxText(txProSuf_); });
  connect(txNumProbIni_, &QLineEdit::textChanged, this,
          [this] { NumberBoxChange(txNumProbIni_, header_.PROINI, true); });
  connect(txIniPag_, &QLineEdit::textChanged, this, [this] { NumberBoxChange(txIniPag_, header_.PAGINI, false); });
  picture2_->OnMouseDown = [this](int x) { Picture2MouseDown(x); };
  connect(check1_, &QCheckBox::toggled, this, [this] { Check1Click(); });
  // Both lists run the same handler.
  connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { Combo1Click(); });
  connect(combo2_, &QComboBox::currentIndexChanged, this, [this] { Combo1Click(); });
}

void FrmSetup::SetLanguage() {
  if (!texts_.Loaded()) texts_.LoadIdioma("WIZ");
  // If the texts still cannot be loaded, every caption stays as it was.
  if (!texts_.Loaded()) return;
  const std::string answer = WithoutAmpersands(mainTexts_.Get("Answer"));
  for (size_t i = 0; i < 5; ++i) {
    lblProb_[i]->setText(Q(GetL_win("Problem")));
    lblSol_[i]->setText(Q(answer));
  }
  buttons_[0]->SetCaption(mainTexts_.Get("But_Cancel"));
  buttons_[1]->SetCaption(mainTexts_.Get("But_OK"));
  const std::pair<int, const char*> labels[] = {
      {7, "EducationalCenter"}, {2, "TitleWorkSheet"}, {15, "AdditionalText"}, {5, "Prefix"},
      {0, "StartNUMBERat"},     {9, "Suffix"},         {14, "ProblemColorHighlight"}, {13, "StartNUMBERat"},
      {11, "PagePOS"},          {12, "PageALIG"},
  };
  // at() requires every listed index to exist in label1_.
  for (const auto& [index, key] : labels) label1_.at(index)->setText(Q(GetL_win(key)));
  chkPretit_->setText(Q(GetL_win("SetAsDefault")));
  chkPosti1_->setText(chkPretit_->text());
  chkPosti2_->setText(chkPretit_->text());
  option11_->setText(Q(GetL_win("Sort_by_Topics")));
  option12_->setText(Q(GetL_win("Unsorted")));
  option1_->setText(Q(GetL_win("ANSWERS_NO")));
  option13_->setText(Q(GetL_win("ANSWERS_AFTER")));
  option19_->setText(Q(GetL_win("ANSWERS_END")));
  option5_->setText(Q(GetL_win("ANSWERS_PAGE")));
  check1_->setText(Q(GetL_win("ShowPageNUM")));
  OptionPagesLanguage();
}

void FrmSetup::List1Click() {
  if (ignoreControlEvents_ || list1_->currentRow() < 0) return;
  const std::string text = "  " + list1_->currentItem()->text().toStdString();
  const int code = std::atoi(text.substr(text.size() - 2).c_str());
  // Only the frame whose code matches is shown; a code of 0 hides them all.
  for (int i = 1; i <= 17; ++i) Frame1(i)->setVisible(i == code);
}

bool FrmSetup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txNumProbIni_ && !key->text().isEmpty()) {
      // Digits and backspace only.
      const QChar c = key->text().at(0);
      // Printable keys other than digits are swallowed in the first-problem box; backspace and
      // other control keys are not printable and pass.
      if (c.isPrint() && !(c >= '0' && c <= '9')) return true;
    }
    // Returning true consumes the key, so the box does not handle it again.
    if (auto* box = qobject_cast<QLineEdit*>(watched);
        box && TitleRingKey({txtPretit_, txTitulo_, txtPosti1_, txtPosti2_}, box, key))
      return true;
  }
  return SkinDialog::eventFilter(watched, event);
}

void FrmSetup::CmdNextClick() {
  // Another currency needs all three boxes. The check runs where the
  // currency page is listed: in collection mode the currency as loaded is
  // stored again, so a blank stored name cannot block OK.
  if (appMode_ && !CurrencyIsComplete()) {
    DialogWarning(GetL_win("InvalidCurrency"));
    return;
  }
  // The controls are stored first, so the answer sees the final values.
  Controls_2_Var();
  // In the program's settings, only the changed fields go onto the opening snapshot; for the
  // collection's properties, the whole edited header is the answer.
  answer_ = appMode_ ? ChangedFieldsOnto(headerSnapshot_, headerShown_, header_) : header_;
  // -1 marks OK and 0 marks Cancel.
  dialogAccepted_ = -1;
  accept();
}

void FrmSetup::CmdCancelClick() {
  dialogAccepted_ = 0;
  reject();
}

void FrmSetup::Var_2_Controls() {
  LoadTitlesSortingSolutions();
  LoadNumbering();
  LoadOptionPages();
  // Handlers start acting only after all three loads are done.
  ignoreControlEvents_ = false;
}

void FrmSetup::Controls_2_Var() {
  StoreEducationSystem();
  StoreTitlesSortingSolutions();
  StoreNumbering();
  StoreOptionPages();
}

std::optional<CollectionHeader> RunSettingsDialog(QWidget* parent, bool appMode, MainWindowOptions* options) {
  FrmSetup dialog(appMode, parent, options ? *options : MainWindowOptions{});
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  dialog.exec();
  // The options are written back only when the dialog gave an answer.
  if (options && dialog.Answer()) *options = dialog.Options();
  return dialog.Answer();
}
