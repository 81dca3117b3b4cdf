/*
 * Builds and runs the personalised-collections dialog. BuildControls places and wires widgets at
 * fixed positions, and Form_Load then fills them. It sets the texts, the remembered class list or
 * a default list file from the program folder, a proposed folder with a time-stamped name, and one
 * ticked entry per problem. A 200 ms timer keeps the OK button's state and the two notice lines in
 * step with the path labels and the ticks. OK reads and checks the class list and stores the
 * answer; done stops the timer, drops the answer unless accepted, and saves the list file path,
 * once.
 */
#include "ui/dialogs/class_collections_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <utility>
#include <vector>

#include "document/collection.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "ui/common/qt_text.h"
#include "ui/dialogs/class_list.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/common/skin_widgets.h"

namespace fs = std::filesystem;

namespace {

// The client size; the bottom band of 73 pixels holds the OK and Cancel buttons.
constexpr int kOuterWidth = 704;
constexpr int kOuterHeight = 561;
constexpr int kBandHeight = 73;
const QColor kPathGrey(232, 232, 232);

// The labels are transparent so that the white boxes behind them show through.
QLabel* Caption(QWidget* parent, QRect rect, bool bold = false) {
  auto* l = new QLabel(parent);
  l->setGeometry(rect);
  l->setFont(ScreenFont(10, bold));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setStyleSheet("background: transparent;");
  return l;
}

QPushButton* PlainButton(QWidget* parent, QRect rect) {
  auto* b = new QPushButton(parent);
  b->setGeometry(rect);
  b->setFont(ScreenFont(10));
  // Turning off autoDefault keeps a focused button from becoming the dialog's default button.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

FormMultiColPer::FormMultiColPer(QWidget* parent, std::string place) : SkinDialog(parent), place_(std::move(place)) {
  // BuildControls must run first, because Form_Load fills the widgets it creates.
  BuildControls();
  Form_Load();
}

void FormMultiColPer::BuildControls() {
  SetClientSize(kOuterWidth, kOuterHeight);
  // Four white boxes with grey borders group the steps, the class list, the target folder and the
  // problem list.
  const int tops[] = {9, 159, 232, 305}, heights[] = {151, 74, 74, 166};
  for (int i = 0; i < 4; ++i)
    new ShapeWidget(this, QRect(13, tops[i], 671, heights[i]), QColor(Qt::white), QColor(192, 192, 192));
  label1_[0] = Caption(this, QRect(25, 15, 645, 40));
  for (int i = 1; i <= 4; ++i) label1_[static_cast<size_t>(i)] = Caption(this, QRect(40, 35 + 26 * i, 630, 24));
  label1_[5] = Caption(this, QRect(25, 165, 500, 18), true);
  label1_[5]->setStyleSheet("background: transparent; color: rgb(64,64,64);");
  lblAlumFile_ = new ClickLabel(this);
  lblFolder_ = new QLabel(this);
  for (QLabel* path : {static_cast<QLabel*>(lblAlumFile_), lblFolder_}) {
    path->setFont(ScreenFont(11));
    path->setAutoFillBackground(true);
    path->setStyleSheet("background: rgb(232,232,232);");
    path->setWordWrap(true);
    path->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  lblAlumFile_->setGeometry(25, 185, 523, 38);
  // Double-clicking the class list path opens the same file search as the Search button.
  connect(lblAlumFile_, &ClickLabel::doubleClicked, this, [this] { Command1_Click(); });
  command1_ = PlainButton(this, QRect(557, 185, 111, 27));
  connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  label1_[6] = Caption(this, QRect(25, 238, 500, 18), true);
  lblFolder_->setGeometry(25, 258, 523, 38);
  command2_ = PlainButton(this, QRect(557, 258, 111, 27));
  connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  label1_[8] = Caption(this, QRect(25, 315, 645, 22));
  list1_ = new QListWidget(this);
  list1_->setGeometry(27, 341, 188, 112);
  list1_->setFont(ScreenFont(10));
  list1_->setStyleSheet("QListWidget { background: rgb(232,232,232); }");
  for (int i = 0; i < 2; ++i) {
    QLabel* l = Caption(this, QRect(225, 354 + 18 * i, 448, 19), true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setStyleSheet("background: transparent; color: rgb(128,128,128);");
    notice_[static_cast<size_t>(i)] = l;
  }
  lblSel_ = Caption(this, QRect(235, 408, 200, 18));
  const int lefts[] = {234, 335, 436};
  for (int i = 0; i < 3; ++i) {
    cmdSel_[static_cast<size_t>(i)] = PlainButton(this, QRect(lefts[i], 427, 93, 23));
    // i is captured by value, so each button passes its own index: 0 ticks all, 1 none, 2 inverts.
    connect(cmdSel_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Cmd_SEL_Click(i); });
  }
  // The band starts one pixel outside the left and right edges and at 561 - 73 + 1 = 489, so only
  // its top border shows. Lowering it keeps it behind the buttons.
  auto* band = new ShapeWidget(this, QRect(-1, kOuterHeight - kBandHeight + 1, kOuterWidth + 2, kBandHeight),
                               QColor(226, 234, 255), QColor(64, 64, 144));
  band->lower();
  // The timer swaps OK's face as it enables or disables the button.
  for (size_t i = 0; i < 2; ++i) buttons_[i] = new SkinButton(this, ButtonFace());
  buttons_[0]->Command = [this] { OkCommand(); };
  buttons_[1]->Command = [this] { CancelCommand(); };
  timer1_ = new QTimer(this);
  // The timer starts only at the end of Form_Load, once the list and the labels are filled.
  timer1_->setInterval(kPollMilliseconds);
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void FormMultiColPer::Form_Load() {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(240, 240, 240));
  setPalette(pal);
  texts_.LoadIdioma("PRI");
  SetLanguage();

  // A class list from earlier use comes from the settings. Without one, the default file named by
  // the texts is taken, but only if it exists in the program folder.
  studentListFile_ = platform::GetSetting("Alumnos", "ListFile", "");
  if (studentListFile_.empty()) {
    const std::string name = Text("StudentListDef_FileName");
    std::error_code ec;
    if (!name.empty() && fs::is_regular_file(platform::ProgramFolder() / name, ec))
      studentListFile_ = (platform::ProgramFolder() / name).string();
  }
  lblAlumFile_->setText(Q(studentListFile_));
  // The students' collections must outlive the program: never its temporary folder.
  if (place_.empty()) place_ = platform::UserDocumentsFolder().string();
  // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
  const std::tm now = platform::LocalNow();
  newFolderName_ = TimeStampFolderName(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                                       now.tm_sec);
  lblFolder_->setText(Q((fs::path(place_) / newFolderName_).string()));

  // The buttons sit 44 pixels above the bottom: OK at x 384, Cancel at x 544.
  buttons_[0]->SetHome(kOuterWidth - 320, kOuterHeight - 44);
  buttons_[1]->SetHome(kOuterWidth - 160, kOuterHeight - 44);

  list1_->clear();
  const CollectionHeader& h = Doc().Header;
  // Entries are numbered from PROINI on, with PROPRE before the number and PROSUF after it.
  // Example: PROINI 5, prefix "P" and no suffix give P5, P6 for problems 1 and 2. Every entry
  // starts ticked.
  for (int p = 1; p <= ProblemCount(); ++p) {
    auto* item = new QListWidgetItem(Q(h.PROPRE + std::to_string(p + h.PROINI - 1) + h.PROSUF), list1_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  timer1_->start();
}

void FormMultiColPer::SetLanguage() {
  setWindowTitle(Q(mainTexts_.Get("File_MultiWS", true)));
  // Keys Instruction0 to Instruction4 fill the step lines; Instruction5 goes on label 8, the list
  // hint.
  for (int i = 0; i <= 4; ++i) label1_[static_cast<size_t>(i)]->setText(Q(Text("Instruction" + std::to_string(i))));
  label1_[5]->setText(Q(Text("StudentList")));
  command1_->setText(Q(Text("Search")));
  label1_[6]->setText(Q(Text("TargetFolder")));
  command2_->setText(Q(Text("Change")));
  label1_[8]->setText(Q(Text("Instruction5")));
  lblSel_->setText(Q(Text("Select")));
  cmdSel_[0]->setText(Q(Text("All_prob")));
  cmdSel_[1]->setText(Q(Text("None_prob")));
  cmdSel_[2]->setText(Q(Text("Invert_Sel")));
  buttons_[0]->SetCaption(mainTexts_.Get("But_OK", true));
  buttons_[1]->SetCaption(mainTexts_.Get("But_Cancel", true));
}

void FormMultiColPer::Timer1_Timer() {
  // OK is enabled while both path labels hold text. SetEnabled runs only when that changes, so the
  // face is not set anew on every tick.
  const bool paths = !lblAlumFile_->text().isEmpty() && !lblFolder_->text().isEmpty();
  if (paths != buttons_[0]->Enabled()) buttons_[0]->SetEnabled(paths, paths ? ButtonFace() : GreyButtonFace());
  int ticked = 0;
  for (int i = 0; i < list1_->count(); ++i) ticked += list1_->item(i)->checkState() == Qt::Checked;
  const int n = list1_->count();
  std::string first, second;
  // The n > 0 test keeps an empty list from counting as all ticked; an empty list shows the "none"
  // notice instead. With some but not all entries ticked, both lines are cleared.
  if (ticked == n && n > 0) {
    first = Text("ModifyAllProb1");
    second = Text("ModifyAllProb2");
  } else if (ticked == 0) {
    first = Text("ModifyNoneProb1");
    second = Text("ModifyNoneProb2");
  }
  notice_[0]->setText(Q(first));
  notice_[1]->setText(Q(second));
}

void FormMultiColPer::Command1_Click() {
  const std::string filter =
      Text("TextFiles") + "  (*.txt)|*.txt|" + mainTexts_.Get("AllFiles", true) + "  (*.*)|*.*";
  const std::string file = platform::ShowOpenDialog(filter, mainTexts_.Get("File_Open", true), studentListFile_);
  // An empty answer leaves the list file as it was.
  if (file.empty()) return;
  studentListFile_ = file;
  lblAlumFile_->setText(Q(file));
}

void FormMultiColPer::Command2_Click() {
  const std::optional<CollectionFolder> picked =
      ShowFolderPickerDialog(this, {FolderPick::NewFolderPlace, newFolderName_, place_});
  if (!picked) return;
  const fs::path target = fs::path(picked->Path) / newFolderName_;
  std::error_code ec;
  // If that name already exists at the picked place, the warning shows and the earlier place
  // stays.
  if (fs::exists(target, ec)) return DialogWarning(mainTexts_.Get("TargetFolderAlreadyExits") + "\r\n" + target.string());
  place_ = picked->Path;
  lblFolder_->setText(Q(target.string()));
}

void FormMultiColPer::Cmd_SEL_Click(int index) { SetListTicks(list1_, index); }

void FormMultiColPer::OkCommand() {
  if (!buttons_[0]->Enabled()) return;
  // One flag per problem, in list order, set to true where the entry is ticked.
  std::vector<bool> regenerate(static_cast<size_t>(list1_->count()), false);
  for (int i = 0; i < list1_->count(); ++i)
    regenerate[static_cast<size_t>(i)] = list1_->item(i)->checkState() == Qt::Checked;
  // The label's text decides, since it is the path the user sees.
  studentListFile_ = lblAlumFile_->text().toStdString();
  if (studentListFile_.empty()) return DialogWarning(Text("Error_NoStudentsFile"));
  ClassList list = ReadClassList(studentListFile_);
  if (!list.ErrorKey.empty()) return DialogWarning(Text(list.ErrorKey));
  // More than 101 names bring a question; any answer but Yes keeps the dialog open.
  if (static_cast<int>(list.Names.size()) > kLargeClass) {
    const platform::MsgResult answer =
        platform::ShowMessage(Text("VeryLargeStudentFile") + "\r\n" + Text("DoYouContinue"),
                              platform::MsgButtons::YesNo, platform::MsgIcon::Question);
    if (answer != platform::MsgResult::Yes) return;
  }
  // Names and flags are moved into the answer; list is not used after this.
  answer_ = ClassCollectionsChoices{place_, newFolderName_, std::move(list.Names), std::move(regenerate)};
  accept();
}

void FormMultiColPer::done(int result) {
  // closed_ makes the clean-up run once even if done is called again.
  if (!closed_) {
    closed_ = true;
    timer1_->stop();
    // Any close other than accept, such as Cancel, Esc or the close box, discards an answer set by
    // OkCommand.
    if (result != Accepted) answer_.reset();
    // The path is saved on every close, accepted or not, so a file found through Search is
    // remembered even after Cancel.
    platform::SaveSetting("Alumnos", "ListFile", studentListFile_);
  }
  SkinDialog::done(result);
}
