/*
 * Lets the user pick either a folder of collection (.COL) files or the place for a new folder, as
 * the request says. The drive combo sets the file system model's root and the tree's root index. A
 * change of the tree's current item updates currentFolder_, and Dir1_Change then updates the file
 * list, its count and the new-folder path label. Because the model fills in as it reads,
 * KeepCurrentInView scrolls back to the current folder after each model change until the user
 * scrolls, clicks, uses the wheel or presses a key. OK stores the folder in the settings, and the
 * next opening starts there.
 */
#include "ui/dialogs/folder_picker.h"

#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListWidget>
#include <QStorageInfo>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/text/text_util.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "ui/common/qt_text.h"
#include "ui/common/skin_frame.h"
#include "ui/common/skin_widgets.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOuterWidth = 769;
constexpr int kOuterHeight = 464;
constexpr int kPanelTop = 53;
constexpr int kPanelWidth = 318;
constexpr int kLeftPanel = 36;
constexpr int kRightPanel = 412;
constexpr int kBandHeight = 73;

// The roots that stand for drives here: the file system's root, the home
// folder and mounted removable media.
std::vector<std::string> Drives() {
  // The file system root comes first and the home folder second. Mounted volumes are added only
  // from the usual removable-media mount points, and only when not listed already.
  std::vector<std::string> roots{"/", QDir::homePath().toStdString()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const std::string root = volume.rootPath().toStdString();
    if ((txt::StartsWith(root, "/media/") || txt::StartsWith(root, "/mnt/") || txt::StartsWith(root, "/run/media/")) &&
        std::find(roots.begin(), roots.end(), root) == roots.end())
      roots.push_back(root);
  }
  return roots;
}

// The drive a folder lies on: the longest root that holds it.
int DriveOf(const std::vector<std::string>& drives, const std::string& folder) {
  // The search starts with entry 0, the file system root, which holds every absolute folder. A
  // longer matching root replaces it. Example: with roots "/", "/home/u" and "/media/x", the
  // folder "/home/u/docs" matches "/" and "/home/u" and gets 1.
  int best = 0;
  for (size_t i = 0; i < drives.size(); ++i) {
    const std::string& root = drives[i];
    // Appending "/" keeps "/home/u" from matching "/home/user2"; the root "/" already ends in one.
    const bool inside = folder == root || txt::StartsWith(folder, root == "/" ? root : root + "/");
    if (inside && root.size() >= drives[static_cast<size_t>(best)].size()) best = static_cast<int>(i);
  }
  return best;
}

// A folder without its trailing separator (the root keeps its one).
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

// Lists the regular files at one folder level whose names end in .COL in any letter case, skipping
// names that start with a dot. An unreadable folder gives an empty or partial list, because the
// loop stops at the first error.
std::vector<std::string> CollectionFilesOf(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !it->is_regular_file(ec)) continue;
    if (txt::Upper(txt::Right(name, 4)) == ".COL") names.push_back(name);
  }
  // A stable sort keeps the directory order for names that are equal in upper case, such as a.col
  // and A.COL.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return txt::Upper(a) < txt::Upper(b); });
  return names;
}

FormBuscaCarpeta::FormBuscaCarpeta(QWidget* parent, FolderPickRequest request)
    : SkinDialog(parent), request_(std::move(request)) {
  BuildControls();
  Form_Load();
}

void FormBuscaCarpeta::BuildControls() {
  // The striped surface is lowered in Form_Load so that the panels and controls paint above it.
  surface_ = new PaintedSurface(this);
  leftPanel_ = new ShapeWidget(this, QRect(), QColor(232, 232, 232), QColor(192, 192, 192));
  rightPanel_ = new ShapeWidget(this, QRect(), QColor(232, 232, 232), QColor(192, 192, 192));
  band_ = new ShapeWidget(this, QRect(), QColor(226, 234, 255), QColor(64, 64, 144));
  drive1_ = new QComboBox(this);
  drive1_->setFont(ScreenFont(10));
  for (const std::string& d : Drives()) drive1_->addItem(Q(d));
  connect(drive1_, &QComboBox::activated, this, [this](int) { Drive1_Change(); });
  model_ = new QFileSystemModel(this);
  // Only folders, without the . and .. entries, so the tree never shows files.
  model_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
  dir1_ = new QTreeView(this);
  dir1_->setModel(model_);
  dir1_->setFont(ScreenFont(10));
  dir1_->setHeaderHidden(true);
  // Column 0 is the name; the size, type and date columns are hidden.
  for (int c = 1; c < model_->columnCount(); ++c) dir1_->hideColumn(c);
  // The tree fills in and sorts as the folders are read: until the user
  // takes the tree in hand, each change brings the current folder into view.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model_, signal, this, [this] { KeepCurrentInView(); });
  connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { KeepCurrentInView(); });
  // Any scroll-bar action by the user stops the following.
  connect(dir1_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { followCurrent_ = false; });
  dir1_->viewport()->installEventFilter(this);
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    currentFolder_ = WithoutTrailingSeparator(model_->filePath(index).toStdString());
    Dir1_Change();
  });
  list1_ = new QListWidget(this);
  list1_->setFont(ScreenFont(10));
  label6_ = new QLabel("0 archivos", this);
  label6_->setFont(ScreenFont(9));
  label6_->setStyleSheet("background: transparent;");
  label1_ = new QLabel("Nueva carpeta en:", this);
  label1_->setFont(ScreenFont(10));
  label1_->setStyleSheet("background: transparent;");
  label2_ = new QLabel("----", this);
  label2_->setFont(ScreenFont(10, true));
  label2_->setStyleSheet("background: transparent;");
  for (size_t i = 0; i < 2; ++i) buttons_[i] = new SkinButton(this, ButtonFace());
  // These captions and the title stay only when the SEF texts are not loaded; otherwise Form_Load
  // replaces them.
  buttons_[0]->SetCaption("Aceptar");
  buttons_[1]->SetCaption("Cancelar");
  buttons_[0]->Command = [this] { OkCommand(); };
  buttons_[1]->Command = [this] { CancelCommand(); };
  setWindowTitle("Seleccionar carpeta de colecciones guardadas");
}

void FormBuscaCarpeta::Form_Load() {
  SetClientSize(kOuterWidth, kOuterHeight);
  const int clientW = kOuterWidth, clientH = kOuterHeight;

  texts_.LoadIdioma("SEF");
  std::string leftTitle, rightTitle;
  if (texts_.Loaded()) {
    buttons_[0]->SetCaption(mainTexts_.Get("But_OK", true));
    buttons_[1]->SetCaption(mainTexts_.Get("But_Cancel", true));
    setWindowTitle(Q(ForCollections() ? texts_.GetL_win("Open_WKS_folder")
                                      : texts_.GetL_win("Select_place_New_Folder") + " " + request_.NewFolderName));
    label6_->setText(Q(texts_.GetL_win("No_WS_files")));
    label1_->setText(Q(texts_.GetL_win("New_folder")));
    leftTitle = texts_.GetL_win("Drive_and_folders");
    if (ForCollections()) rightTitle = texts_.GetL_win("Files");
  }

  // Example: 464 - 150 gives panels 314 pixels high, ending at 367, above the band that starts at
  // 392.
  const int panelHeight = clientH - 150;
  leftPanel_->setGeometry(kLeftPanel, kPanelTop, kPanelWidth, panelHeight);
  rightPanel_->setGeometry(kRightPanel, kPanelTop, kPanelWidth, panelHeight);
  // Controls sit 14 pixels inside the panels, so inset is 36 + 14 = 50.
  const int inset = kLeftPanel + 14;
  drive1_->setGeometry(inset, kPanelTop + 14, 291, 26);
  dir1_->setGeometry(inset, kPanelTop + 48, 291, 220);
  list1_->setGeometry(kRightPanel + 14, kPanelTop + 14, 289, 228);
  label6_->setGeometry(kRightPanel + 14, kPanelTop + 250, 289, 18);
  label1_->hide();
  label2_->hide();
  // Without the file list, the left panel widens to the client width less 36 on each side (697).
  // The tree also shortens by 34 to make room for the two labels with the new folder's full path.
  if (!ForCollections()) {
    rightPanel_->hide();
    list1_->hide();
    label6_->hide();
    leftPanel_->setGeometry(kLeftPanel, kPanelTop, clientW - 2 * kLeftPanel, panelHeight);
    drive1_->setGeometry(inset, kPanelTop + 14, clientW - 2 * inset, 26);
    dir1_->setGeometry(inset, kPanelTop + 48, clientW - 2 * inset, 186);
    label1_->setGeometry(inset, kPanelTop + 240, 670, 20);
    label2_->setGeometry(inset, kPanelTop + 260, 670, 20);
    label1_->show();
    label2_->show();
  }
  // The answer is cleared before the dialog shows, so Answer is nullopt unless OK succeeds.
  answer_.reset();
  // The stripes are painted once the panel geometry is final, because PaintFrames works out the
  // frames from it and draws them into the same image.
  surface_->PaintStripes(clientW, clientH);
  surface_->lower();
  PaintFrames(leftTitle, rightTitle);
  band_->setGeometry(-1, clientH - kBandHeight + 1, clientW + 2, kBandHeight);
  buttons_[0]->SetHome(427, band_->y() + 20);
  buttons_[1]->SetHome(597, band_->y() + 20);

  // Opens where the last accepted folder was; without one, where the caller
  // proposes the new folder's place, else in the program's current folder.
  // A stored folder holding a NUL would be taken cut at it: as good as none.
  std::string start = platform::GetSetting("Colfolder", "path", "");
  if (platform::HoldsNul(start)) start.clear();
  if (start.empty() && !ForCollections()) start = request_.ProposedPlace;
  if (start.empty()) start = QDir::currentPath().toStdString();
  const std::vector<std::string> drives = Drives();
  // The combo is set to the root holding the start folder before Drive1_Change opens that root.
  // OpenFolder then moves on to the start folder itself, if it exists.
  drive1_->setCurrentIndex(DriveOf(drives, start));
  Drive1_Change();
  std::error_code ec;
  if (fs::is_directory(start, ec)) OpenFolder(start);
}

void FormBuscaCarpeta::PaintFrames(const std::string& leftTitle, const std::string& rightTitle) {
  QImage& image = surface_->Image();
  auto frame = [&image](QWidget* panel, const std::string& title) {
    const QRect r = panel->geometry();
    // Each frame reaches 20 pixels left of the panel and 30 above it for the caption tab, and 22
    // right and 20 below. Example: the left panel at 36, 53, 318 by 314 gives a frame at 16, 23,
    // 360 by 364, whose top DrawSkinButton takes down to 22.
    DrawSkinButton(image, r.left() - 20, r.top() - 30, r.width() + 42, r.height() + 50, title, true);
  };
  frame(leftPanel_, leftTitle);
  if (ForCollections()) frame(rightPanel_, rightTitle);
  surface_->update();
}

void FormBuscaCarpeta::Drive1_Change() {
  const std::string drive = drive1_->currentText().toStdString();
  std::error_code ec;
  // An unreadable root hides the tree and disables OK, leaving the earlier root and current folder
  // in place; OkCommand also checks okAvailable_.
  const bool readable = fs::is_directory(drive, ec) && QDir(Q(drive)).isReadable();
  dir1_->setVisible(readable);
  okAvailable_ = readable;
  buttons_[0]->SetEnabled(readable);
  if (!readable) return;
  model_->setRootPath(Q(drive));
  // The root index is the drive's parent, so the drive itself appears as the tree's top entry and
  // can be selected.
  dir1_->setRootIndex(model_->index(Q(drive)).parent());
  OpenFolder(drive);
}

void FormBuscaCarpeta::OpenFolder(const std::string& folder) {
  const QModelIndex index = model_->index(Q(folder));
  // Without a model index, the tree stays as it is, but currentFolder_ and the file list still
  // follow the folder.
  if (index.isValid()) {
    dir1_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    dir1_->expand(index);
  }
  const std::string opened = WithoutTrailingSeparator(folder);
  // setCurrentIndex may already have set currentFolder_ through the currentChanged handler; the
  // comparison keeps Dir1_Change from running twice.
  if (opened != currentFolder_) {
    currentFolder_ = opened;
    Dir1_Change();
  }
  ShowCurrentFolder();
}

// The current folder selected and scrolled into view (its parents opened).
void FormBuscaCarpeta::ShowCurrentFolder() {
  const QModelIndex index = dir1_->currentIndex();
  if (!index.isValid()) return;
  if (!dir1_->selectionModel()->isSelected(index))
    dir1_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  dir1_->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void FormBuscaCarpeta::KeepCurrentInView() {
  // showPending_ folds a burst of model signals into one call. The zero-delay timer runs it after
  // the current signal handlers return.
  if (!followCurrent_ || showPending_) return;
  showPending_ = true;
  QTimer::singleShot(0, this, [this] {
    showPending_ = false;
    // followCurrent_ is checked again because the user may have taken the tree in hand in the
    // meantime.
    if (followCurrent_) ShowCurrentFolder();
  });
}

void FormBuscaCarpeta::showEvent(QShowEvent* event) {
  SkinDialog::showEvent(event);
  KeepCurrentInView();  // the tree has its size only now
}

bool FormBuscaCarpeta::eventFilter(QObject* watched, QEvent* event) {
  // A click or wheel turn on the tree's viewport stops the following; the event still passes on.
  if (watched == dir1_->viewport() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
    followCurrent_ = false;
  return SkinDialog::eventFilter(watched, event);
}

bool FormBuscaCarpeta::KeyPreview(QKeyEvent* event) {
  // Any key that reaches the preview, Esc excepted, stops the following; the key itself is not
  // consumed.
  followCurrent_ = false;
  return SkinDialog::KeyPreview(event);
}

void FormBuscaCarpeta::Dir1_Change() {
  const std::string& f = currentFolder_;
  // Example: the folder "/" and the new name "X" give "//X", shown as "/X".
  label2_->setText(Q(txt::ReplaceAll(f + "/" + request_.NewFolderName, "//", "/")));
  list1_->clear();
  for (const std::string& name : CollectionFilesOf(f)) list1_->addItem(Q(name));
  const int n = list1_->count();
  // Example: three .COL files show "3 " followed by the Files text.
  label6_->setText(Q(n == 0 ? texts_.GetL_win("No_WS_files") : std::to_string(n) + " " + texts_.GetL_win("Files")));
}

void FormBuscaCarpeta::OkCommand() {
  if (!okAvailable_) return;
  answer_.reset();
  CollectionFolder chosen{currentFolder_, {}};
  if (ForCollections()) {
    // Only the first kMaxFiles names go into the answer, even when the list shows more.
    for (int i = 0; i < list1_->count() && i < kMaxFiles; ++i)
      chosen.Files.push_back(list1_->item(i)->text().toStdString());
    if (chosen.Files.empty()) return DialogWarning(texts_.GetL_win("Folder_hasnot_COL"));
  } else {
    std::error_code ec;
    // For a new-folder request, any entry already bearing the new name refuses OK and keeps the
    // dialog open.
    if (fs::exists(fs::path(chosen.Path) / request_.NewFolderName, ec))
      return DialogWarning(mainTexts_.Get("TargetFolderAlreadyExits"));
  }
  // Only an accepted folder is stored.
  platform::SaveSetting("Colfolder", "path", chosen.Path);
  answer_ = std::move(chosen);
  accept();
}

void FormBuscaCarpeta::CancelCommand() {
  answer_.reset();
  reject();
}

std::optional<CollectionFolder> ShowFolderPickerDialog(QWidget* parent, const FolderPickRequest& request) {
  // The dialog runs modally on the stack, and its answer is copied out before the dialog is
  // destroyed.
  FormBuscaCarpeta picker(parent, request);
  picker.exec();
  return picker.Answer();
}
