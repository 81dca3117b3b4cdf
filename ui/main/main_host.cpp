// The window's side of the document commands: showing a new layout, the
// generating state, caption, pointer, scroll position, the wizard and the
// settings dialog.
#include <QApplication>
#include <QMenuBar>

#include "document/collection.h"
#include "platform/settings_store.h"
#include "ui/common/mouse_wheel.h"
#include "ui/main/context_panel.h"
#include "ui/main/form_main.h"
#include "ui/common/page_canvas.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/settings/frm_setup.h"
#include "ui/wizard/wizard_entry.h"

// A new layout shows its page from the top, without the context panel of a
// problem selected on the layout before.
void FormMain::CollectionLaidOut(int page) {
  DocumentState& d = Doc();
  d.CurrentPage = std::clamp(page, 1, std::max(1, PageCount()));
  picContex_->hide();
  vScroll1_->SetValue(vScroll1_->Minimum());
  tbToolbar1_->setEnabled(true);
  menuBar()->setEnabled(true);
  picture1_->show();
  DrawCurrentPage();
}

void FormMain::EnterGeneratingState() {
  picContex_->hide();
  tbToolbar1_->setEnabled(false);
  menuBar()->setEnabled(false);
  imgLPage2_->hide();
  imgRPage2_->hide();
  picture1_->hide();
}

void FormMain::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void FormMain::SetBusyPointer(bool busy) {
  if (busy == (QApplication::overrideCursor() != nullptr)) return;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

int FormMain::ScrollPosition() { return vScroll1_->Value(); }
void FormMain::SetScrollPosition(int value) { vScroll1_->SetValue(value); }

std::optional<WizardAnswer> FormMain::ShowWizard() {
  std::optional<WizardAnswer> answer = RunCollectionWizard(this);
  ActualizaMenusCheckeados();
  HookMouseWheel(this, [this](int keys, int rotation, int x, int y) { MouseWheel(keys, rotation, x, y); });
  return answer;
}

std::optional<CollectionHeader> FormMain::ShowCollectionProperties() { return RunSettings(false); }

std::optional<CollectionHeader> FormMain::RunSettings(bool appMode) {
  MainWindowOptions options;
  options.ShowEditButtons = ShowEditButtons();
  options.ShowStartWindow = platform::GetSetting("INI_WIN", "SHOW", "1") != "0";
  std::optional<CollectionHeader> answer = RunSettingsDialog(this, appMode, &options);
  if (answer) SetShowEditButtons(options.ShowEditButtons);
  return answer;
}
