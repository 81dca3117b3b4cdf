// Every window text that the dialogs read exists in the text modules.
#include <QLineEdit>
#include <QRadioButton>

#include "core/text/missed_keys.h"
#include "platform/printer.h"
#include "tests/dialogs/dialog_fixture.h"
#include "ui/dialogs/class_collections_dialog.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/start_window.h"
#include "ui/dialogs/version_notice.h"

namespace {

class DialogTextsTest : public DialogTest {};

// MissedKeys records each text key that is asked for but absent. The test drives every dialog
// through its message paths and then expects nothing recorded. These include page boxes of "x",
// empty and "0", zero copies, both picker modes, and the start, class, About and notice dialogs.
TEST_F(DialogTextsTest, EveryKeyTheDialogsReadExists) {
  MakeCollection(2);
  MissedKeys().Start();
  PrintChoices choices;
  choices.ColFolderFiles = {"a.col"};
  // With the PDF printer current, the last PrintCommand asks for an output file, which also reads
  // its window texts.
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  {
    FrmImprimir d(nullptr, choices, 1);
    for (const char* pages : {"x", "", "0"}) {
      d.PageBox()->setText(pages);
      d.PrintCommand();
    }
    d.CopiesBox()->setText("0");
    d.PrintCommand();
    d.CopiesBox()->setText("1");
    d.PrintCommand();  // asks for the PDF file
  }
  for (const FolderPick mode : {FolderPick::Collections, FolderPick::NewFolderPlace}) {
    FormBuscaCarpeta picker(nullptr, {mode});
    picker.OpenFolder(folder.string());
    picker.OkCommand();
  }
  {
    FormIniOpt start(nullptr);
    start.ImageOP_Click(0);
  }
  {
    FormMultiColPer d(nullptr, folder.string());
    d.Timer1_Timer();
    d.Command1_Click();
    d.OkCommand();
  }
  {
    FormSplash about(nullptr, true);
    shell.answer = false;
    about.LblWEB_Click();
    about.LlblMAIL_Click();
  }
  {
    // An http address makes OpenAddress refuse it with a message, which reads that message's text.
    VersionNoticeDialog notice(nullptr, {true, "http://x", "2.0.0"});
    notice.OpenAddress();
  }
  EXPECT_EQ(MissedKeys().Missed, std::vector<std::string>{});
  // A message that is empty or starts with CR LF would be one whose leading text came back empty,
  // so every shown message is checked for both.
  for (const std::string& m : Messages()) EXPECT_FALSE(m.empty() || m.rfind("\r\n", 0) == 0) << m;
}

}  // namespace
