// The print dialog: its layout in both modes, its initial state, the copies
// box and spinner, the checks of its Print command and the outcome it leaves.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "platform/printer.h"
#include "tests/dialogs/dialog_fixture.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/skin_widgets.h"

namespace {

// Each Open() builds a new dialog over the same choices, destroying the previous one. An outcome
// written by an earlier print stays in choices.
class PrintDialogTest : public DialogTest {
 protected:
  // currentPage is the page the Current choice would print.
  FrmImprimir& Open(int currentPage = 1) {
    dialog = std::make_unique<FrmImprimir>(nullptr, choices, currentPage);
    dialog->show();
    // Processing events lets the layout and visibility settle before the test reads them.
    QApplication::processEvents();
    return *dialog;
  }
  PrintChoices choices;
  std::unique_ptr<FrmImprimir> dialog;
};

// The collection-mode dialog opens at its fixed size, with the buttons in place and all pages, one
// copy and collation chosen.
TEST_F(PrintDialogTest, CollectionModeOpensWithAllPagesOneCollatedCopy) {
  FrmImprimir& d = Open();
  EXPECT_FALSE(d.FolderMode());
  EXPECT_EQ(d.size(), QSize(624, 356));
  EXPECT_EQ(d.windowTitle(), "Print");
  EXPECT_EQ(d.Button(0)->Picture()->pos(), QPoint(311, 309));
  EXPECT_EQ(d.Button(1)->Picture()->pos(), QPoint(471, 309));
  // The caption sits 6 pixels below the top of its button picture.
  EXPECT_EQ(d.Button(0)->CaptionLabel()->y(), 315);
  EXPECT_EQ(d.Button(0)->Caption(), "Print");
  EXPECT_EQ(d.Button(1)->Caption(), "Cancel");
  EXPECT_TRUE(d.Option(PageChoice::All)->isChecked());
  EXPECT_EQ(d.PageBox()->text(), "");
  // The copies box holds a leading space before the 1.
  EXPECT_EQ(d.CopiesBox()->text(), " 1");
  EXPECT_EQ(d.CopiesSpinner()->Value(), 1);
  EXPECT_TRUE(d.Collate()->isChecked());
  // Picture 1 shows collated copies and picture 0 loose ones; only the one for the current tick
  // shows.
  EXPECT_TRUE(d.CollatePicture(1)->isVisible());
  EXPECT_FALSE(d.CollatePicture(0)->isVisible());
  EXPECT_FALSE(d.FileList()->isVisible());
  EXPECT_FALSE(choices.PrintConfirmed);
  // The installed printers and the PDF printer, the current one selected.
  EXPECT_EQ(d.PrinterList()->findText(platform::kPdfPrinterName) >= 0, true);
  EXPECT_EQ(d.PrinterList()->currentText().toStdString(), platform::CurrentPrinterName());
}

// A non-empty ColFolderPath switches the dialog to folder mode, which lists the given files sorted
// and all ticked.
TEST_F(PrintDialogTest, FolderModeListsTheNamesSortedTickedAndReportsTicksPerFile) {
  choices.ColFolderPath = "/home/teacher/class 3B";
  choices.ColFolderFiles = {"c.col", "a.col", "b.col"};
  FrmImprimir& d = Open();
  ASSERT_TRUE(d.FolderMode());
  EXPECT_EQ(d.height(), 600);
  // In folder mode the buttons stay 47 pixels above the taller dialog's bottom.
  EXPECT_EQ(d.Button(0)->Picture()->pos(), QPoint(311, 600 - 47));
  EXPECT_EQ(d.FolderBox()->text().toStdString(), choices.ColFolderPath);
  ASSERT_EQ(d.FileList()->count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.FileList()->item(i)->text().toStdString(), std::string(1, static_cast<char>('a' + i)) + ".col");
    EXPECT_EQ(d.FileList()->item(i)->checkState(), Qt::Checked);
  }
  d.FileList()->item(1)->setCheckState(Qt::Unchecked);  // b.col, slot 3
  // The PDF printer asks for a file, so an answer is queued before Print.
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  dialogs.answers.push_back((folder / "out.pdf").string());
  d.PrintCommand();
  // On failure the messages shown are printed, to tell why Print was refused.
  ASSERT_TRUE(choices.PrintConfirmed) << ::testing::PrintToString(Messages());
  // The flags follow ColFolderFiles' own order (c, a, b), not the sorted display, so unticking
  // b.col clears the third flag.
  EXPECT_EQ(choices.ColFolderSelected, (std::vector<bool>{true, true, false}));

  // Tick none, invert, all.
  Open();
  dialog->Cmd_SEL_Click(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog->FileList()->item(i)->checkState(), Qt::Unchecked);
  dialog->FileList()->item(0)->setCheckState(Qt::Checked);
  dialog->Cmd_SEL_Click(2);
  EXPECT_EQ(dialog->FileList()->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(dialog->FileList()->item(2)->checkState(), Qt::Checked);
  dialog->Cmd_SEL_Click(0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog->FileList()->item(i)->checkState(), Qt::Checked);
}

// Of 600 files only 511 are listed.
TEST_F(PrintDialogTest, AFolderOfSixHundredFilesLists511) {
  for (int i = 0; i < 600; ++i) choices.ColFolderFiles.push_back("f" + std::to_string(1000 + i) + ".col");
  EXPECT_EQ(Open().FileList()->count(), 511);
}

TEST_F(PrintDialogTest, PrintChecksCopiesAndPagesAndStaysOpenAfterAMessage) {
  struct Case {
    PageChoice choice;
    std::string pages, copies;
    int currentPage;
    std::string message;  // "" when confirmed
  } cases[] = {
      {PageChoice::All, "", "0", 1, "The number of copies must be between 1 and 499."},
      {PageChoice::All, "", "500", 1, "The number of copies must be between 1 and 499."},
      {PageChoice::Typed, "1;2", "2", 1, "The pages may hold only digits, commas and dashes, for example 1, 3, 6-9."},
      {PageChoice::Typed, "  ", "2", 1, "Please type the pages to print, for example 1, 3, 6-9."},
      {PageChoice::Current, "", "2", 200,
       "The pages must be numbers from 1 to 199, at most 100 of them or of ranges, for example 1, 3, 6-9."},
      {PageChoice::Typed, "2-3", "499", 1, ""},
      {PageChoice::Even, "", "1", 1, ""},
  };
  // The PDF printer makes every confirmed case ask for a file, which the queued answer supplies.
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pages + " x " + c.copies);
    // Messages are cleared per case so each case compares only its own.
    Messages().clear();
    // A refused case leaves its answer unused, so the queue is cleared after each case to keep it
    // from reaching the next.
    dialogs.answers.push_back((folder / "out.pdf").string());
    FrmImprimir& d = Open(c.currentPage);
    d.PageBox()->setText(QString::fromStdString(c.pages));
    // The option is set after the page text, since typing in the page box switches to Typed by
    // itself.
    d.Option(c.choice)->setChecked(true);
    d.CopiesBox()->setText(QString::fromStdString(c.copies));
    d.PrintCommand();
    EXPECT_EQ(choices.PrintConfirmed, c.message.empty());
    // The dialog stays open exactly when a message was shown.
    EXPECT_EQ(d.isVisible(), !c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(choices.PrintCopies, std::stoi(c.copies));
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
    dialogs.answers.clear();
  }
  // The PDF printer asked where to write; a cancelled question keeps the dialog open.
  EXPECT_EQ(platform::PdfPrinterFile(), folder / "out.pdf");
  // The queue is empty, so the scripted file question is cancelled. Print is not confirmed and the
  // dialog stays open.
  FrmImprimir& d = Open();
  d.PrintCommand();
  EXPECT_FALSE(choices.PrintConfirmed);
  EXPECT_TRUE(d.isVisible());
}

// Typing digits selects Typed even when Odd was chosen. Return runs nothing, and Escape closes as
// a cancel.
TEST_F(PrintDialogTest, TypingPagesSelectsPagesAndEscCancels) {
  FrmImprimir& d = Open();
  d.Option(PageChoice::Odd)->setChecked(true);
  QTest::keyClicks(d.PageBox(), "4");
  EXPECT_TRUE(d.Option(PageChoice::Typed)->isChecked());
  QTest::keyClick(d.PageBox(), Qt::Key_Return);
  EXPECT_TRUE(d.isVisible()) << "Enter runs no command";
  QTest::keyClick(d.PageBox(), Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  EXPECT_FALSE(choices.PrintConfirmed);
}

// The box and spinner mirror each other within 1 to 499; values outside that range never move the
// spinner.
TEST_F(PrintDialogTest, CopiesBoxAndSpinnerKeepInStep) {
  FrmImprimir& d = Open();
  QLineEdit* box = d.CopiesBox();
  box->setFocus();
  box->setText("1");
  // Down at 1 cannot go lower, and Up at 1999 leaves the out-of-range text untouched.
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->text(), "1");
  box->setText("1999");
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(box->text(), "1999");
  box->setText("25");
  EXPECT_EQ(d.CopiesSpinner()->Value(), 25);
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(box->text(), "26");
  QTest::keyClick(box, Qt::Key_A);
  EXPECT_EQ(box->text(), "26") << "letters never reach the box";
  box->setText("");
  EXPECT_EQ(box->text(), "1") << "an emptied box holds 1 at once";
  // 5000 is out of range, so the spinner keeps 1. Finishing the edit writes the spinner's value
  // back into the box.
  box->setText("5000");
  EXPECT_EQ(d.CopiesSpinner()->Value(), 1) << "out of range: the spinner keeps its value";
  emit box->editingFinished();
  EXPECT_EQ(box->text(), "1");
  // Setting the spinner writes its value into the box.
  d.CopiesSpinner()->SetValue(7);
  EXPECT_EQ(box->text(), "7");
}

// Unticking Collate swaps the pictures to loose copies and is reported as PrintCollate false.
TEST_F(PrintDialogTest, CollateUntickedShowsLooseCopiesAndIsReported) {
  FrmImprimir& d = Open();
  d.Collate()->click();
  EXPECT_TRUE(d.CollatePicture(0)->isVisible());
  EXPECT_FALSE(d.CollatePicture(1)->isVisible());
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  dialogs.answers.push_back((folder / "x.pdf").string());
  d.PrintCommand();
  ASSERT_TRUE(choices.PrintConfirmed);
  EXPECT_FALSE(choices.PrintCollate);
}

TEST_F(PrintDialogTest, APickedPrinterStaysCurrentAfterCancelAndIsSelectedNextTime) {
  const std::vector<std::string> names = platform::PrinterNames();
  FrmImprimir& d = Open();
  const int pdf = d.PrinterList()->findText(platform::kPdfPrinterName);
  d.PrinterList()->setCurrentIndex(pdf);
  // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so the test
  // emits it to make the choice count.
  emit d.PrinterList()->activated(pdf);
  // Cancel does not undo the printer picked in the list.
  d.CancelCommand();
  EXPECT_EQ(platform::CurrentPrinterName(), platform::kPdfPrinterName);
  // The next dialog opens with that printer selected.
  EXPECT_EQ(Open().PrinterList()->currentText().toStdString(), platform::kPdfPrinterName);
}

}  // namespace
