// Page numbers, copies and page choice, the PDF printer, folder printing.
#include <gtest/gtest.h>


#include "core/text/shared_texts.h"
#include "document/collection_file.h"
#include "document/collection_layout.h"
#include "document/collection_printing.h"
#include "document/measuring_canvas.h"
#include "render/render_markup.h"
#include "document/page_drawing.h"
#include "platform/files.h"
#include "platform/qt_canvas.h"
#include "tests/document/page_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(PageNumbers, EveryAlignmentAtTheHeadAndTheFoot) {
  const PageMargins m{100, 200, 300, 400};  // top, bottom, left, right
  const double W = 10000, H = 20000, w = 50, h = 30;
  struct Case {
    int code;
    long long number;
    double x, y;
  } cases[] = {
      {1, 6, W - 400 - w, 100},  {2, 6, 300, 100},  {3, 6, 300 + (W - 400 - 300) / 2 - w / 2, 100},
      {4, 6, 300, 100},          {4, 7, W - 400 - w, 100}, {5, 6, W - 400 - w, 100},
      {5, 7, 300, 100},          {9, 6, W - 400 - w, H - 200 - h}, {11, 7, 300 + (W - 700) / 2 - w / 2, H - 200 - h},
      {12, 8, 300, H - 200 - h}, {13, 8, W - 400 - w, H - 200 - h}, {7, 7, 300, 100},  // alignment 7 counts as 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " on " + std::to_string(c.number));
    CollectionHeader header;
    header.POSNUMPAG = c.code;
    const PageNumberSpot spot = PlacePageNumber(header, c.number, W, H, m, w, h);
    EXPECT_DOUBLE_EQ(spot.X, c.x);
    EXPECT_DOUBLE_EQ(spot.Y, c.y);
  }
  CollectionHeader header;
  header.PAGINI = 5;
  EXPECT_EQ(PrintedPageNumber(header, 2), 6);
}

class PrintingTest : public PageTest {
 protected:
  // A three-page collection with the page number at the head, right.
  void ThreePages() {
    GenerateCollection(9, 1, 1);
    for (int i = 1; i <= 9; ++i) {
      std::string s = "Problem text&LF";
      for (int k = 0; k < 9; ++k) s += "more text of the problem&LF";
      Problem(i).Statement = s;
    }
    LayOutCollection(1);
    ASSERT_EQ(Doc().PageCount, 3);
  }
  // The page numbers printed on the recorded sheets (the label is the first text).
  static std::string SheetNumbers(const RecordingJob& job) {
    std::string s;
    for (const std::string& sheet : job.sheets) s += sheet.substr(sheet.size() - 1);
    return s;
  }
};

TEST_F(PrintingTest, CopiesComeOutCollatedOrPageByPageInOneJob) {
  ThreePages();
  struct Case {
    bool collate;
    int copies;
    std::vector<bool> pages;
    std::string sheets;
  } cases[] = {
      {true, 2, {true, true, true}, "123123"},
      {false, 2, {true, true, true}, "112233"},
      {false, 1, {false, true}, "2"},              // pages past the choice are not printed
      {true, 600, {true, false, false}, std::string(499, '1')},  // copies kept to 499
      {false, 1, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheets.substr(0, 6));
    PrintChoices choices;
    choices.PrintCollate = c.collate;
    choices.PrintCopies = c.copies;
    choices.PrintPages = c.pages;
    RecordingJob job;
    PrintChosenPages(job, choices, false);
    EXPECT_EQ(SheetNumbers(job), c.sheets);
  }
}

TEST_F(PrintingTest, ThePrintCommandReturnsToThePageShownBefore) {
  ThreePages();
  Doc().CurrentPage = 2;
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  const fs::path pdf = Folder() / "current.pdf";
  platform::SetPdfPrinterFile(pdf);
  struct Dialog : RecordingHost {
    void ShowPrintDialog() override {
      PrintDialog().PrintConfirmed = true;
      PrintDialog().PrintCopies = 1;
      PrintDialog().PrintPages = {false, true};
    }
  } dialog;
  ScopedDocumentHost installed(&dialog);
  PrintCommand();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_NE(PdfPageText(pdf, 1).find("more text"), std::string::npos);
  EXPECT_EQ(Doc().CurrentPage, 2);
  EXPECT_FALSE(Doc().AppBusy);
}

TEST_F(PrintingTest, ColcheckPrintsEveryProblemOfACollectionToPdf) {
  GenerateCollection(30, 1, 11);
  Doc().Header.PRETIT = "Year 9";
  const fs::path col = Folder() / "thirty.col";
  ASSERT_TRUE(SaveCollection(col.string()));
  LayOutCollection(1);
  const int pages = Doc().PageCount;
  ASSERT_GT(pages, 2);

  const fs::path pdf = Folder() / "thirty.pdf";
  int status = 0;
  const std::string out = RunTool((testing_support::BuiltProgramFolder() / "colcheck").string() + " pdf '" +
                                      col.string() + "' '" + pdf.string() + "'",
                                  status);
  ASSERT_EQ(status, 0) << out;
  ASSERT_EQ(PdfPageCount(pdf), pages);
  for (int p = 1; p <= pages; ++p) {
    const std::string text = PdfPageText(pdf, p);
    EXPECT_NE(text.find("Year 9"), std::string::npos) << p;
    EXPECT_NE(text.find("Fractions and powers"), std::string::npos) << p;
    EXPECT_NE(text.find(std::to_string(p) + "\n"), std::string::npos) << p;  // page number
  }
  for (int i = 1; i <= 30; ++i) {
    // Every problem and its answer on the page the layout gave it.
    const std::string text = PdfPageText(pdf, PageOfProblem(i));
    EXPECT_NE(text.find(std::to_string(i) + ")"), std::string::npos) << i;
  }
  std::string all;
  for (int p = 1; p <= pages; ++p) all += PdfPageText(pdf, p);
  size_t answers = 0;
  for (size_t at = all.find("Answer"); at != std::string::npos; at = all.find("Answer", at + 1)) ++answers;
  EXPECT_EQ(answers, 30u);
  EXPECT_NE(all.find("Check the result with a calculator."), std::string::npos);
  EXPECT_EQ(all.find("Error"), std::string::npos);

  // The first line stands where the screen page has it, 16 mm from the top
  // edge at its top margin, and the text 16 mm from the left edge.
  struct FirstText : MeasuringCanvas {
    FirstText() : MeasuringCanvas(kPageWidthPixels, kPageHeightPixels) {}
    void Print(std::string_view s) override {
      if (!seen && !s.empty()) {
        seen = true;
        x = CurrentX();
        y = CurrentY();
      }
      MeasuringCanvas::Print(s);
    }
    bool seen = false;
    double x = 0, y = 0;
  } screen;
  double size = 12;
  PageFrame frame;
  RenderMarkup(PageMarkup(1), size, RenderTarget::Screen(screen, 1.0), frame);
  ASSERT_TRUE(screen.seen);
  EXPECT_NEAR(frame.Margins.MarginTop, 16 / 25.4 * 1440, 0.01);
  const std::string words = RunTool("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' -", status);
  const size_t at = words.find("<word ");
  ASSERT_NE(at, std::string::npos);
  const double xMin = std::atof(words.c_str() + words.find("xMin=\"", at) + 6) * 20;
  const double yMin = std::atof(words.c_str() + words.find("yMin=\"", at) + 6) * 20;
  EXPECT_NEAR(xMin, screen.x, 10);
  EXPECT_NEAR(yMin, screen.y, 10);
  EXPECT_NEAR(screen.x, 16 / 25.4 * 1440, 5);
  EXPECT_NEAR(screen.y, 16 / 25.4 * 1440, 100);
}

class FolderPrintingTest : public PrintingTest {
 protected:
  void MakeFolder() {
    // Three collections whose first problem names the file, and a broken one.
    for (const char* name : {"a.col", "b.col", "c.col"}) {
      GenerateCollection(3, 0, 0);
      Problem(1).Statement = std::string("From file ") + name + "&LF";
      ASSERT_TRUE(SaveCollection((Folder() / name).string()));
    }
    testing_support::WriteFile(Folder() / "broken.col", "#CABECERA(#PROPARAM(");
  }
};

TEST_F(FolderPrintingTest, UnreadableFilesAreSkippedAndReportedAfterTheJob) {
  MakeFolder();
  GenerateCollection(2, 0, 0);
  Problem(1).Statement = "The collection in memory&LF";
  LayOutCollection(1);
  Doc().CollectionModified = false;
  const fs::path pdf = Folder() / "folder.pdf";
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile(pdf);
  struct Dialogs : RecordingHost {
    fs::path folder;
    std::vector<std::string> progress;
    void ShowFolderPicker() override {
      PrintChoices& c = PrintDialog();
      c.FolderPicked = true;
      c.ColFolderPath = folder.string();
      c.ColFolderFiles = {"a.col", "b.col", "broken.col", "c.col"};
    }
    void ShowPrintDialog() override {
      PrintChoices& c = PrintDialog();
      c.PrintConfirmed = true;
      c.PrintCopies = 1;
      c.PrintPages = {true};
      c.ColFolderSelected = {true, false, true, true};
    }
    void ShowFolderProgress(const std::string& counter, const std::string& file, double) override {
      progress.push_back(counter + "|" + file);
    }
  } dialogs;
  dialogs.folder = Folder();
  ScopedDocumentHost installed(&dialogs);
  Messages().clear();
  PrintFolderCommand();

  ASSERT_EQ(PdfPageCount(pdf), 2);
  EXPECT_NE(PdfPageText(pdf, 1).find("From file a.col"), std::string::npos);
  EXPECT_NE(PdfPageText(pdf, 2).find("From file c.col"), std::string::npos);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], SharedText("FilesNotPrinted") + "\r\nbroken.col");
  EXPECT_EQ(dialogs.progress.front(), "File 1 / 3|Opening ... a.col");
  EXPECT_EQ(dialogs.progress.back(), "File 3 / 3|Printing ... c.col");
  // The last file printed is the open collection, without an undo step.
  EXPECT_EQ(Doc().CollectionPath, (Folder() / "c.col").string());
  EXPECT_FALSE(Doc().Undo.Available);
  EXPECT_FALSE(Doc().AppBusy);
  EXPECT_TRUE(PrintDialog().ColFolderFiles.empty());
}

}  // namespace
