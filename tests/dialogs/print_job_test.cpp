// Printing through the dialog from the main window's commands to the PDF
// printer: pages, copies and collation of one collection, and each chosen
// collection of a folder printed once.
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>

#include "core/text/shared_texts.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "document/page_drawing.h"
#include "platform/printer.h"
#include "render/render_target.h"
#include "ui/common/page_canvas.h"
#include "ui/main/window_hooks.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/test_support.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/main/main_menus.h"
#include "ui/settings/frm_setup.h"
#include "ui/common/picture_button.h"
#include "ui/common/skin_widgets.h"

namespace {

class PrintJobTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    platform::SetCurrentPrinter(platform::kPdfPrinterName);
  }
  // File > Print with the dialog answered; the text of each printed page.
  std::vector<std::string> Print(const std::string& pages, const std::string& copies, bool collate) {
    const auto pdf = folder / ("print" + std::to_string(++jobs) + ".pdf");
    dialogs.answers.push_back(pdf.string());
    Answer<FrmImprimir>([&](FrmImprimir& d) {
      if (!pages.empty()) d.PageBox()->setText(QString::fromStdString(pages));
      d.CopiesBox()->setText(QString::fromStdString(copies));
      if (d.Collate()->isChecked() != collate) d.Collate()->click();
      d.PrintCommand();
    });
    Window().Menus().mnu_File_Print->trigger();
    std::vector<std::string> texts;
    for (int p = 1; p <= PdfPages(pdf); ++p) texts.push_back(PdfText(pdf, p));
    return texts;
  }
  int jobs = 0;
};

TEST_F(PrintJobTest, PagesCopiesAndCollationMakeThePrintJob) {
  MakeCollection(9);
  ASSERT_GE(Doc().PageCount, 3);
  const std::vector<std::string> page = Print("", "1", true);
  ASSERT_EQ(static_cast<int>(page.size()), Doc().PageCount);
  ASSERT_NE(page[1], page[2]);

  using Pages = std::vector<std::string>;
  EXPECT_EQ(Print("2-3", "2", false), (Pages{page[1], page[1], page[2], page[2]}));
  EXPECT_EQ(Print("3, 2", "2", true), (Pages{page[1], page[2], page[1], page[2]}));
  EXPECT_EQ(Print("1", "3", true), (Pages{page[0], page[0], page[0]}));
  // After printing the window shows its page again and takes commands.
  EXPECT_FALSE(Doc().AppBusy);
  EXPECT_TRUE(Window().menuBar()->isEnabled());
  EXPECT_NE(Window().ToolButton(9)->toolTip().toStdString().find(platform::kPdfPrinterName), std::string::npos);
}

TEST_F(PrintJobTest, TheWindowShowsEachPrintedPageAtItsOwnZoomAndThenItsPageAgain) {
  MakeCollection(9);
  ASSERT_GE(Doc().PageCount, 3);
  FormMain& w = Window();
  w.mnu_setup_zoom_Click(4);  // 150 %
  w.ImgRPage2_Click();
  ASSERT_EQ(Doc().CurrentPage, 2);
  const QSize canvas = w.Canvas()->size();
  struct Shown {
    int page;
    double zoom, windowZoom;
    QSize canvas;
  };
  std::vector<Shown> shown;
  Hooks().DrawPage = [&](const RenderTarget& target, PageFrame& frame) {
    shown.push_back({Doc().CurrentPage, target.PageZoom, w.PageZoom(), w.Canvas()->size()});
    DrawPage(target, Doc().CurrentPage, frame);
  };
  const std::vector<std::string> printed = Print("1, 3", "1", true);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_NE(printed[0].find("Fractions"), std::string::npos);

  ASSERT_EQ(shown.size(), 3u);
  const int pages[] = {1, 3, 2};  // each page as it prints, then the page shown before
  for (size_t k = 0; k < shown.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(shown[k].page, pages[k]);
    EXPECT_DOUBLE_EQ(shown[k].zoom, 1.5);
    EXPECT_DOUBLE_EQ(shown[k].windowZoom, 1.5);
    EXPECT_EQ(shown[k].canvas, canvas);
  }
  EXPECT_EQ(Doc().CurrentPage, 2);
  EXPECT_EQ(Child<QLabel>(&w, "LbPage2")->text(), QString("2 / %1").arg(Doc().PageCount));
  EXPECT_DOUBLE_EQ(w.PageZoom(), 1.5);
}

TEST_F(PrintJobTest, FolderModePrintsEachChosenCollectionOnce) {
  const auto cols = folder / "collections";
  std::filesystem::create_directories(cols);
  Window();
  for (const char* name : {"Beta", "alpha", "Gamma"}) {
    MakeCollection(2);
    Doc().Header.TITULO = std::string("Collection ") + name;
    Doc().Header.POSSOL = 0;  // one page each, the title printed once
    ASSERT_TRUE(SaveCollection((cols / (std::string(name) + ".col")).string()));
  }
  testing_support::WriteFile(cols / "notes.txt", "not a collection");
  testing_support::WriteFile(cols / ".hidden.col", "hidden");
  std::filesystem::create_directories(cols / "folder.col");
  MakeCollection(1);  // the open collection, saved
  ASSERT_TRUE(SaveCollection((folder / "open.col").string()));

  const auto pdf = folder / "folder.pdf";
  dialogs.answers.push_back(pdf.string());
  Answer<FormBuscaCarpeta>([&](FormBuscaCarpeta& picker) {
    picker.OpenFolder(cols.string());
    picker.OkCommand();
  });
  Answer<FrmImprimir>([&](FrmImprimir& d) {
    ASSERT_EQ(d.FileList()->count(), 3);
    EXPECT_EQ(d.FileList()->item(0)->text(), "alpha.col");
    d.FileList()->item(1)->setCheckState(Qt::Unchecked);  // Beta.col
    d.PrintCommand();
  });
  Window().Menus().mnu_File_Print_folder->trigger();

  std::string all;
  for (int p = 1; p <= PdfPages(pdf); ++p) all += PdfText(pdf, p);
  auto count = [&all](const std::string& s) {
    int n = 0;
    for (size_t at = all.find(s); at != std::string::npos; at = all.find(s, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Collection alpha"), 1);
  EXPECT_EQ(count("Collection Gamma"), 1);
  EXPECT_EQ(count("Collection Beta"), 0);
  EXPECT_EQ(PdfPages(pdf), 2);
}

// Outside chosen in the collection's properties: on paper the odd page stands
// at the right and its number at its right edge, the even page's number at its
// left edge (first page number 3, numbers at the top).
TEST_F(PrintJobTest, OutsidePageNumbersPrintOnTheOuterEdges) {
  MakeCollection(6);
  ASSERT_GE(Doc().PageCount, 2);
  for (const bool outside : {true, false}) {
    SCOPED_TRACE(outside ? "outside" : "inside");
    Answer<FrmSetup>([outside](FrmSetup& d) {
      d.List1()->setCurrentRow(2);
      d.TxINIPAG()->setText("3");
      d.Combo1()->setCurrentIndex(0);
      d.Combo2()->setCurrentIndex(outside ? 4 : 3);
      EXPECT_EQ(d.Image4Sketch(0), outside ? 5 : 7) << "the left-hand page of the preview";
      EXPECT_EQ(d.Image4Sketch(1), outside ? 7 : 5) << "the right-hand page of the preview";
      QTest::mouseClick(d.OkButton()->CaptionLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    });
    Window().Menus().mnu_COLEC_Prop->trigger();
    const auto pdf = folder / (outside ? "outside.pdf" : "inside.pdf");
    dialogs.answers.push_back(pdf.string());
    Answer<FrmImprimir>([](FrmImprimir& d) {
      d.PageBox()->setText("1-2");
      d.PrintCommand();
    });
    Window().Menus().mnu_File_Print->trigger();
    ASSERT_EQ(PdfPages(pdf), 2);
    for (int page = 1; page <= 2; ++page) {
      const std::string number = std::to_string(page + 2);
      SCOPED_TRACE(number);
      double width = 0;
      const std::vector<PdfWord> words = PdfWords(pdf, page, width);
      ASSERT_GT(width, 500);
      const PdfWord* found = nullptr;
      for (const PdfWord& w : words)
        if (w.text == number && (!found || w.yMin < found->yMin)) found = &w;
      ASSERT_NE(found, nullptr);
      EXPECT_LT(found->yMin, 80) << "at the head of the page";
      const bool atRight = (page + 2) % 2 == 1 ? outside : !outside;
      if (atRight) {
        EXPECT_GT(found->xMax, width - 60) << "right edge";
      } else {
        EXPECT_LT(found->xMin, 60) << "left edge";
      }
    }
  }
}

// The PDF printer's file: a name typed without an extension gets ".pdf", as
// the dialog's filter says; a name with one is kept.
TEST_F(PrintJobTest, APdfNameWithoutExtensionGetsOne) {
  MakeCollection(2);
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"handout", "handout.pdf"}, {"week.3", "week.3"}, {"Notes.PDF", "Notes.PDF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs.answers.push_back((folder / c.typed).string());
    Answer<FrmImprimir>([](FrmImprimir& d) { d.PrintCommand(); });
    Window().Menus().mnu_File_Print->trigger();
    EXPECT_EQ(platform::PdfPrinterFile(), folder / c.written);
    EXPECT_GE(PdfPages(folder / c.written), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "handout"));
}

// File > Print to a PDF file: a file or a new name takes the document, a link
// staying a link to the file it names; a folder, a pipe or a device at the
// name (a link to one among them) is refused with a message saying why and
// stays as it was. The window never waits on the pipe for a reader.
TEST_F(PrintJobTest, APdfIsWrittenOnlyOverAFileOrANewName) {
  MakeCollection(2);
  for (const testing_support::WriteTarget& c : testing_support::MakeWriteTargets(folder)) {
    SCOPED_TRACE(c.name);
    Messages().clear();
    dialogs.answers.push_back((folder / c.name).string());
    Answer<FrmImprimir>([](FrmImprimir& d) { d.PrintCommand(); });
    testing_support::FinishesWithin(60, [this] { Window().Menus().mnu_File_Print->trigger(); });
    if (!c.written.empty()) {
      EXPECT_TRUE(Messages().empty()) << Messages()[0];
      EXPECT_GE(PdfPages(folder / c.written), 1);
    } else {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0], SharedText("PdfNotWritten") + "\r\n" + (folder / c.name).string() + "\r\n" + c.reason);
    }
    EXPECT_FALSE(Doc().AppBusy);
  }
  testing_support::ExpectWriteTargetsKept(folder);
}

// A collection whose file name is in another encoding (Latin-1 bytes): the
// PDF file is proposed beside it under its name read as the caption reads it,
// and accepting that proposal writes the PDF under the name's own bytes.
TEST_F(PrintJobTest, APdfProposedFromANameInAnotherEncodingKeepsItsBytes) {
  MakeCollection(2);
  Doc().CollectionPath = (folder / "r\xE9sum\xE9.col").string();
  platform::SetPdfPrinterFile({});
  dialogs.requests.clear();
  dialogs.answers.push_back((folder / "résumé.pdf").string());
  Answer<FrmImprimir>([](FrmImprimir& d) { d.PrintCommand(); });
  Window().Menus().mnu_File_Print->trigger();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].folder, folder.string());
  EXPECT_EQ(dialogs.requests[0].proposedName, "résumé.pdf");
  const std::filesystem::path pdf = folder / "r\xE9sum\xE9.pdf";
  EXPECT_EQ(platform::PdfPrinterFile(), pdf);
  EXPECT_GE(PdfPages(pdf), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "résumé.pdf"));
}

}  // namespace
