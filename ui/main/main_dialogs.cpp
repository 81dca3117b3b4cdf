// The window's side of the print, folder and class commands (the print
// dialog, the folder picker, the personalised-collections dialog, the print
// button's tooltip, the folder progress) and the start, splash and About
// windows and the new-version notice.
#include <QLabel>
#include <QMenuBar>

#include "document/collection.h"
#include "document/document_host.h"
#include "ui/dialogs/class_collections_dialog.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/start_window.h"
#include "ui/dialogs/version_notice.h"
#include "ui/main/form_main.h"
#include "ui/common/picture_button.h"

// The choices are prefilled with the folder's path and files, and the dialog writes into them.
// They are returned only when the print was confirmed; otherwise the result is nullopt.
std::optional<PrintChoices> FormMain::ShowPrintDialog(const CollectionFolder& folder) {
  PrintChoices choices;
  choices.ColFolderPath = folder.Path;
  choices.ColFolderFiles = folder.Files;
  FrmImprimir dialog(this, choices, Doc().CurrentPage);
  dialog.exec();
  if (!choices.PrintConfirmed) return std::nullopt;
  return choices;
}

std::optional<CollectionFolder> FormMain::ShowFolderPicker() {
  std::optional<CollectionFolder> folder = ShowFolderPickerDialog(this, {FolderPick::Collections});
  // A picked folder becomes the starting place that the class-collections dialog opens with.
  if (folder) colFolderPath_ = folder->Path;
  return folder;
}

std::optional<ClassCollectionsChoices> FormMain::ShowClassCollectionsDialog() {
  FormMultiColPer dialog(this, colFolderPath_);
  dialog.exec();
  // The dialog's place is stored unconditionally, before its answer is looked at.
  colFolderPath_ = dialog.Place();
  return dialog.Answer();
}

void FormMain::SetPrintTooltip(const std::string& text) {
  // Marks the tooltip as set, so that PrinterTooltipDue does not later overwrite this text with
  // the default printer's name.
  printerTooltipSet_ = true;
  picToolB_[Toolbar::Print]->setToolTip(QString::fromStdString(text));
}

void FormMain::SetCommandsEnabled(bool enabled) {
  tbToolbar1_->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
  imgLPage2_->setEnabled(enabled);
  imgRPage2_->setEnabled(enabled);
}

void FormMain::ShowFolderProgress(const std::string& counter, const std::string& file, double fraction) {
  // The panel is found by its object name and created on first use as a child of the desk, so
  // repeated calls reuse one label. HideFolderProgress finds it the same way.
  auto* panel = desk_->findChild<QLabel*>("folderProgress");
  if (!panel) {
    panel = new QLabel(desk_);
    panel->setObjectName("folderProgress");
    panel->setStyleSheet("background: rgb(226,234,255); border: 1px solid rgb(64,64,144); padding: 6px;");
  }
  // Rounds to the nearest percent: a fraction of 0.426 gives 42.6 + 0.5 = 43.1, which is cast to
  // 43.
  const int percent = static_cast<int>(fraction * 100 + 0.5);
  panel->setText(QString::fromStdString(counter + "\n" + file + "\n" + std::to_string(percent) + " %"));
  panel->adjustSize();
  // Centred horizontally on the desk, 40 pixels from its top. The position is recomputed on each
  // call because adjustSize changes the width with the text.
  panel->move((desk_->width() - panel->width()) / 2, 40);
  panel->show();
  panel->raise();
}

void FormMain::HideFolderProgress() {
  if (auto* panel = desk_->findChild<QLabel*>("folderProgress")) panel->hide();
}

std::string FormMain::RunStartWindow() {
  FormIniOpt window(this);
  window.exec();
  // The start window's own answer decides whether it shows next time, and the Settings item
  // mirrors it. The handled flag keeps Timer6_Timer from showing the window again.
  showStartWindow_ = window.ShowStartWindow();
  startWindowHandled_ = true;
  menus_.mnu_setup_WIN_INI->setChecked(showStartWindow_);
  return window.StartCommand();
}

void FormMain::ShowSplashWindow() {
  FormSplash splash(this, false);
  splash.exec();
}

void FormMain::ShowAboutWindow() {
  FormSplash about(this, true);
  about.exec();
}

void FormMain::ShowVersionNoticeWindow(const std::string& version, const std::string& address) {
  ::ShowVersionNotice(this, {true, address, version});
}
