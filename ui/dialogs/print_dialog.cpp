/*
 * Builds and runs the print dialog over a PrintChoices it writes back into. The constructor
 * creates every control, then Form_Load sets sizes, defaults and the printer list. When the
 * choices name collection folder files, a file panel is added whose ticks become
 * ColFolderSelected. The copies box and the spinner mirror each other, and syncingCopies_ stops
 * the spinner from rewriting the box while the box drives it. PrintCommand checks the copies, then
 * the pages through ChoosePages, and asks for a PDF file when the PDF printer is current. Only
 * after that does it store copies and pages, set PrintConfirmed and accept.
 */
#include "ui/dialogs/print_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/file_commands.h"
#include "platform/printer.h"
#include "ui/common/qt_text.h"
#include "ui/common/skin_frame.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/skin_widgets.h"

namespace {

constexpr int kClientWidth = 624;
constexpr int kClientHeight = 356;
// Outer height, window frame included, of the dialog in folder mode; Form_Load subtracts the frame
// to get the client height.
constexpr int kFolderModeOuterHeight = 600;
constexpr int kBandHeight = 66;
// Files past this many are not listed, so they can never be selected for printing.
constexpr int kMaxListedFiles = 511;
// Highest copy count the spinner holds; typed numbers above it leave the spinner where it is.
constexpr int kMaxSpinner = 1999;

const QRect kPrinterPanel(33, 29, 556, 41);
const QRect kPagesPanel(33, 114, 556, 127);
const QRect kFilePanel(33, 284, 556, 200);

}  // namespace

FrmImprimir::FrmImprimir(QWidget* parent, PrintChoices& choices, int currentPage)
    : SkinDialog(parent), choices_(choices), currentPage_(currentPage), folderMode_(choices.ColFolderCount() > 0) {
  BuildControls();
  // Form_Load uses every widget BuildControls creates, so this order is required.
  Form_Load();
}

void FrmImprimir::BuildControls() {
  setFont(ScreenFont(10));
  surface_ = new PaintedSurface(this);
  shapes_[0] = new ShapeWidget(this, kPrinterPanel, QColor(Qt::white), QColor(Qt::white), 0);
  shapes_[1] = new ShapeWidget(this, kPagesPanel, QColor(Qt::white), QColor(160, 160, 160));
  shapes_[2] = new ShapeWidget(this, kFilePanel, QColor(232, 232, 232), QColor(160, 160, 160));
  band_ = new ShapeWidget(this, QRect(0, kClientHeight - kBandHeight, kClientWidth, kBandHeight),
                          QColor(226, 234, 255), QColor(64, 64, 144));

  combo1_ = new QComboBox(this);
  combo1_->setEditable(false);
  combo1_->setGeometry(40, 35, 540, 24);
  connect(combo1_, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

  const struct {
    PageChoice choice;
    QRect rect;
    const char* caption;
  } options[] = {
      {PageChoice::All, {40, 123, 158, 20}, "All pages"},      {PageChoice::Current, {40, 150, 135, 18}, "Current page"},
      {PageChoice::Odd, {174, 150, 135, 18}, "ODD pages"},     {PageChoice::Even, {309, 150, 135, 18}, "EVEN pages"},
      {PageChoice::Typed, {40, 175, 92, 20}, "Pages:"},
  };
  for (const auto& o : options) {
    auto* b = new QRadioButton(o.caption, this);
    b->setGeometry(o.rect);
    b->setStyleSheet("background: white;");
    // options_ is indexed by PageChoice value, and SelectedChoice casts the index back, so each
    // button must sit in its own choice's slot.
    options_[static_cast<size_t>(o.choice)] = b;
  }
  label1_ = new QLabel("Number of copies:", this);
  label1_->setGeometry(260, 125, 183, 20);
  label1_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  text1_ = new QLineEdit(this);
  text1_->setGeometry(449, 123, 48, 23);
  // Four characters let up to 9999 be typed; Text1_Normalise brings the box back to the spinner's
  // value.
  text1_->setMaxLength(4);
  vScroll1_ = new ReversedScrollBar(Qt::Vertical, this, 1, 1);
  vScroll1_->Bar()->setGeometry(498, 122, 19, 24);
  vScroll1_->SetRange(kMaxSpinner, 1);
  vScroll1_->SetShown(true);
  chkCollate_ = new QCheckBox("Collate", this);
  chkCollate_->setGeometry(452, 154, 116, 22);
  chkCollate_->setStyleSheet("background: white;");
  text2_ = new QLineEdit(this);
  text2_->setGeometry(131, 172, 265, 25);
  text2_->setFont(ScreenFont(11));
  label5_ = new QLabel("Type page numbers and/or page ranges separated by commas. For example, type 1, 3, 6-9", this);
  label5_->setGeometry(40, 199, 369, 30);
  label5_->setWordWrap(true);
  label5_->setFont(ScreenFont(9));
  label5_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgCollate_[0] = new QLabel(this);
  imgCollate_[0]->setGeometry(437, 187, 111, 34);
  imgCollate_[0]->setPixmap(DialogPicture("ImgCOLLATE0"));
  imgCollate_[1] = new QLabel(this);
  imgCollate_[1]->setGeometry(437, 187, 93, 43);
  imgCollate_[1]->setPixmap(DialogPicture("ImgCOLLATE1"));

  lblFolder_ = new QLabel("Folder:", this);
  txtPath_ = new QLineEdit(this);
  txtPath_->setReadOnly(true);
  list1_ = new QListWidget(this);
  lblSel_ = new QLabel("Select:", this);
  lblSel_->setStyleSheet("background: transparent;");
  lblFolder_->setStyleSheet("background: transparent;");
  const char* selCaptions[] = {"All", "None", "Inverse"};
  for (int i = 0; i < 3; ++i) {
    cmdSel_[static_cast<size_t>(i)] = new QPushButton(selCaptions[i], this);
    cmdSel_[static_cast<size_t>(i)]->setAutoDefault(false);
    connect(cmdSel_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Cmd_SEL_Click(i); });
  }
  // The file panel stays hidden until PlaceFilePanel shows it in folder mode.
  for (QWidget* w : std::initializer_list<QWidget*>{shapes_[2], lblFolder_, txtPath_, list1_, lblSel_, cmdSel_[0],
                                                    cmdSel_[1], cmdSel_[2]})
    w->hide();

  buttons_[0] = new SkinButton(this, ButtonFace());
  buttons_[1] = new SkinButton(this, ButtonFace());
  buttons_[0]->SetCaption("Print");
  buttons_[1]->SetCaption("Cancel");
  buttons_[0]->Command = [this] { PrintCommand(); };
  buttons_[1]->Command = [this] { CancelCommand(); };

  text1_->installEventFilter(this);
  connect(text1_, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(text1_, &QLineEdit::editingFinished, this, [this] { Text1_Normalise(); });
  vScroll1_->Changed = [this](int value) { VScroll1_Change(value); };
  // Typing any page text selects the typed-pages option.
  connect(text2_, &QLineEdit::textChanged, this, [this] { options_[static_cast<size_t>(PageChoice::Typed)]->setChecked(true); });
  connect(chkCollate_, &QCheckBox::clicked, this, [this] { ChkCOLLATE_Click(); });
}

FrmImprimir::~FrmImprimir() {
  // The copies box reports editingFinished when it loses the focus while the
  // children are destroyed, after this dialog's own part is gone: no handler
  // of the dialog may run then.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void FrmImprimir::Form_Load() {
  int clientHeight = kClientHeight;
  // Frame size is frame geometry minus client geometry; a 30-pixel frame leaves a 570-pixel client
  // area.
  if (folderMode_) clientHeight = kFolderModeOuterHeight - (frameGeometry().height() - geometry().height());
  SetClientSize(kClientWidth, clientHeight);
  surface_->PaintStripes(kClientWidth, clientHeight);
  surface_->lower();

  // Cleared so that any way of closing other than a complete PrintCommand leaves printing
  // unconfirmed.
  choices_.PrintConfirmed = false;
  texts_.LoadIdioma("PRI");
  SetLanguage();
  // The flag keeps VScroll1_Change from writing the box. The box is then set to " 1", whose change
  // handler reads 1 and sets the spinner to the same value.
  syncingCopies_ = true;
  vScroll1_->SetValue(1);
  syncingCopies_ = false;
  text1_->setText(" 1");
  options_[static_cast<size_t>(PageChoice::All)]->setChecked(true);
  chkCollate_->setChecked(true);
  // Shows the collate picture matching the ticked box.
  ChkCOLLATE_Click();
  combo1_->clear();
  if (folderMode_) {
    PlaceFilePanel();
    FillFileList();
  }
  band_->setGeometry(0, clientHeight - kBandHeight, kClientWidth, kBandHeight);
  PaintFrames();
  buttons_[0]->SetHome(kClientWidth - 313, clientHeight - 47);
  buttons_[1]->SetHome(471, clientHeight - 47);
  FillPrinterList();
}

void FrmImprimir::SetLanguage() {
  if (!texts_.Loaded()) texts_.LoadIdioma("PRI");
  // Without the texts, the English captions set in BuildControls stay.
  if (!texts_.Loaded()) return;
  std::string caption = mainTexts_.Get("File_Print", true);
  setWindowTitle(Q(caption.empty() ? "Print" : caption));
  options_[static_cast<size_t>(PageChoice::All)]->setText(Q(Text("AllPages")));
  options_[static_cast<size_t>(PageChoice::Typed)]->setText(Q(Text("Pages") + ":"));
  options_[static_cast<size_t>(PageChoice::Current)]->setText(Q(Text("CurrentPage")));
  options_[static_cast<size_t>(PageChoice::Odd)]->setText(Q(Text("OddPages")));
  options_[static_cast<size_t>(PageChoice::Even)]->setText(Q(Text("EvenPages")));
  label5_->setText(Q(Text("Write_INTERVAL_COMMA")));
  // A caption label marks no access key: the "&" would only show.
  buttons_[0]->SetCaption(mainTexts_.Get("File_Print", true));
  buttons_[1]->SetCaption(mainTexts_.Get("But_Cancel", true));
  label1_->setText(Q(Text("NumberCopies")));
  chkCollate_->setText(Q(Text("Collate")));
  lblFolder_->setText(Q(Text("Folder")));
  lblSel_->setText(Q(Text("Select")));
  cmdSel_[0]->setText(Q(Text("All_prob")));
  cmdSel_[1]->setText(Q(Text("None_prob")));
  cmdSel_[2]->setText(Q(Text("Invert_Sel")));
}

void FrmImprimir::PlaceFilePanel() {
  const QRect panel = kFilePanel;
  shapes_[2]->setGeometry(panel);
  // With kFilePanel, the list sits at 48, 319 and is 526 by 140: inset 15 on each side and 35 from
  // the top.
  list1_->setGeometry(panel.left() + 15, panel.top() + 35, panel.width() - 30, panel.height() - 60);
  txtPath_->setGeometry(list1_->x() + 64, panel.top() + 7, panel.width() - 95, 26);
  lblFolder_->setGeometry(list1_->x(), panel.top() + 9, 74, 20);
  const int selTop = panel.top() + panel.height() - 30;
  const int lefts[] = {140, 250, 360};
  for (int i = 0; i < 3; ++i) cmdSel_[static_cast<size_t>(i)]->setGeometry(lefts[i], selTop, 93, 23);
  lblSel_->setGeometry(panel.left() + 15, selTop + 2, 106, 20);
  for (QWidget* w : std::initializer_list<QWidget*>{shapes_[2], lblFolder_, txtPath_, list1_, lblSel_, cmdSel_[0],
                                                    cmdSel_[1], cmdSel_[2]})
    w->show();
}

void FrmImprimir::FillFileList() {
  txtPath_->setText(Q(choices_.ColFolderPath));
  list1_->clear();
  // The list shows the names in the order they are printed; each entry
  // stands for its own slot of the file names.
  for (size_t slot : FolderListOrder(choices_.ColFolderFiles, kMaxListedFiles)) {
    auto* item = new QListWidgetItem(Q(choices_.ColFolderFiles[slot]), list1_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The slot is stored one-based; PrintCommand subtracts one to reach its place in
    // ColFolderSelected.
    item->setData(Qt::UserRole, static_cast<int>(slot) + 1);
    item->setCheckState(Qt::Checked);
  }
}

void FrmImprimir::PaintFrames() {
  QImage& image = surface_->Image();
  auto frame = [&image](const QRect& panel, const std::string& title) {
    // Each frame reaches 20 pixels left of and 25 above its panel and is 42 larger both ways; the
    // printer frame is 13, 4, 598 by 83.
    DrawSkinButton(image, panel.left() - 20, panel.top() - 25, panel.width() + 42, panel.height() + 42, title, true);
  };
  frame(kPrinterPanel, Text("Printer"));
  frame(kPagesPanel, Text("Pages"));
  if (folderMode_) frame(kFilePanel, Text("Files"));
  surface_->update();
}

void FrmImprimir::FillPrinterList() {
  const std::vector<std::string> names = platform::PrinterNames();
  if (names.empty()) {
    combo1_->hide();
    // With no printer the combo is hidden and no printer is set.
    return;
  }
  for (const std::string& n : names) combo1_->addItem(Q(n));
  const std::string current = platform::CurrentPrinterName();
  for (int i = 0; i < combo1_->count(); ++i) {
    if (combo1_->itemText(i).toStdString() != current) continue;
    combo1_->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so the choice is applied here directly.
    Combo1_Click();
    return;
  }
  // When no name matches, the combo shows nothing.
  combo1_->setCurrentIndex(-1);
}

void FrmImprimir::Combo1_Click() {
  // The choice takes effect at once and outlives the dialog.
  platform::SetCurrentPrinter(combo1_->currentText().toStdString());
}

void FrmImprimir::showEvent(QShowEvent* event) {
  SkinDialog::showEvent(event);
  // Only the first show selects All pages again; later shows keep the user's choice.
  if (activated_) return;
  activated_ = true;
  options_[static_cast<size_t>(PageChoice::All)]->setChecked(true);
}

bool FrmImprimir::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape goes on to the dialog's own handling, and every other key is judged by Text1_KeyDown.
    if (key->key() != Qt::Key_Escape) return Text1_KeyDown(key);
  }
  return SkinDialog::eventFilter(watched, event);
}

bool FrmImprimir::Text1_KeyDown(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    const int number = CopiesInBox(text1_->text().toStdString());
    // Up and Down step by one, and Text1_Normalise pulls a step outside 1 to 1999 back: Down on
    // "1" writes "0", then "1" again.
    text1_->setText(QString::number(key == Qt::Key_Up ? number + 1 : number - 1));
    Text1_Normalise();
    return true;
  }
  const bool allowed = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Delete ||
                       key == Qt::Key_Backspace || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Tab ||
                       key == Qt::Key_Backtab;
  // Only arrows, Delete, Backspace, digits and Tab keys reach the box; letters, even with a
  // modifier, are consumed.
  return !allowed;  // a consumed key never reaches the box
}

void FrmImprimir::Text1_Change() {
  // A blank box becomes "1" at once.
  if (txt::Trim(text1_->text().toStdString()).empty()) {
    text1_->setText("1");
    return;  // the new text runs this handler again
  }
  const int number = CopiesInBox(text1_->text().toStdString());
  // Only numbers the spinner can hold move it, so "2500" leaves it unchanged. The guard keeps
  // VScroll1_Change from rewriting the box under the user's typing.
  if (number >= 1 && number <= kMaxSpinner) {
    syncingCopies_ = true;
    vScroll1_->SetValue(number);
    syncingCopies_ = false;
  }
}

void FrmImprimir::Text1_Normalise() {
  const int number = CopiesInBox(text1_->text().toStdString());
  // Here the spinner is set without the guard, so VScroll1_Change writes the box too. The last
  // line writes the spinner's value anyway, turning "0" or "2500" back into the previous count and
  // " 12" into "12".
  if (number >= 1 && number <= kMaxSpinner) vScroll1_->SetValue(number);
  syncingCopies_ = false;
  text1_->setText(QString::number(vScroll1_->Value()));
}

void FrmImprimir::VScroll1_Change(int value) {
  if (syncingCopies_) return;  // the box itself set the spinner
  text1_->setText(QString::number(value));
}

void FrmImprimir::ChkCOLLATE_Click() {
  const bool collate = chkCollate_->isChecked();
  imgCollate_[1]->setVisible(collate);
  // Both pictures share one spot, and only the one matching the box is shown.
  imgCollate_[0]->setVisible(!collate);
}

// The button index (0 All, 1 None, 2 Inverse, by caption) goes to SetListTicks with the file list.
void FrmImprimir::Cmd_SEL_Click(int index) { SetListTicks(list1_, index); }

PageChoice FrmImprimir::SelectedChoice() const {
  for (size_t i = 0; i < options_.size(); ++i)
    if (options_[i]->isChecked()) return static_cast<PageChoice>(i);
  // With no option checked, the choice counts as all pages.
  return PageChoice::All;
}

bool FrmImprimir::AskPdfFile() {
  const std::filesystem::path previous = platform::PdfPrinterFile();
  // A previous PDF file's folder and name come first. Otherwise the collection's folder and stem
  // are used, so ".../songs.col" proposes "songs.pdf"; with no collection the name is
  // "Ombrix.pdf".
  std::string folder = previous.empty() ? std::string() : previous.parent_path().string();
  std::string proposed = previous.empty() ? std::string() : previous.filename().string();
  const std::string& collection = Doc().CollectionPath;
  if (folder.empty() && !collection.empty()) folder = std::filesystem::path(collection).parent_path().string();
  if (proposed.empty())
    proposed = collection.empty() ? "Ombrix.pdf" : std::filesystem::path(collection).stem().string() + ".pdf";
  const std::string file = AskSavePath(Text("PdfFiles") + "  (*.pdf)|*.pdf", Text("SavePdfAs"), folder, proposed);
  // A cancelled save leaves the PDF printer's file unchanged and stops the print.
  if (file.empty()) return false;
  platform::SetPdfPrinterFile(file);
  return true;
}

void FrmImprimir::PrintCommand() {
  // Collate and the file ticks are stored before the checks, so a warning that stops the print
  // still keeps them.
  choices_.PrintCollate = chkCollate_->isChecked();
  if (folderMode_) {
    // Everything is set to false first, so unlisted files stay unselected.
    choices_.ColFolderSelected.assign(static_cast<size_t>(choices_.ColFolderCount()), false);
    for (int i = 0; i < list1_->count(); ++i) {
      const int k = list1_->item(i)->data(Qt::UserRole).toInt();
      choices_.ColFolderSelected[static_cast<size_t>(k - 1)] = list1_->item(i)->checkState() == Qt::Checked;
    }
  }
  const int copies = CopiesInBox(text1_->text().toStdString());
  // A warning returns without closing, so the entry can be corrected; copies and pages are written
  // only after every check passes.
  if (copies < 1 || copies > kMaxCopies) return DialogWarning(Text("TooMuchCopies"));
  PageFlags flags = ChoosePages(SelectedChoice(), text2_->text().toStdString(), currentPage_, Doc().PageCount);
  if (!flags.ErrorKey.empty()) return DialogWarning(Text(flags.ErrorKey));
  if (platform::CurrentPrinterName() == platform::kPdfPrinterName && !AskPdfFile()) return;
  choices_.PrintCopies = copies;
  choices_.PrintPages = std::move(flags.Pages);
  // Printing is confirmed only here; Form_Load and CancelCommand clear it.
  choices_.PrintConfirmed = true;
  accept();
}

void FrmImprimir::CancelCommand() {
  choices_.PrintConfirmed = false;
  reject();
}
