// Page numbers, copies and page choice, the PDF printer, folder printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "core/text/shared_texts.h"
#include "document/collection_file.h"
#include "document/collection_layout.h"
#include "document/collection_printing.h"
#include "document/measuring_canvas.h"
#include "render/render_markup.h"
#include "document/page_drawing.h"
#include "document/page_size.h"
#include "document/undo.h"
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

// Each of the lines "Long line 1." to "Long line n." stands in `text` once, in order.
void ExpectLongLinesOnceInOrder(const std::string& text, int n) {
  size_t at = 0;
  for (int k = 1; k <= n; ++k) {
    const std::string words = "Long line " + std::to_string(k) + ".";
    const size_t found = text.find(words, at);
    ASSERT_NE(found, std::string::npos) << words;
    EXPECT_EQ(text.find(words, found + 1), std::string::npos) << words << " twice";
    at = found;
  }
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
  // Prints a collection file to a PDF file with the collection tool.
  static void ColcheckPdf(const fs::path& col, const fs::path& pdf) {
    int status = 0;
    const std::string out = RunTool((testing_support::BuiltProgramFolder() / "colcheck").string() + " pdf '" +
                                        col.string() + "' '" + pdf.string() + "'",
                                    status);
    ASSERT_EQ(status, 0) << out;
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
  PrintChoices answer;
  answer.PrintPages = {false, true};
  host.print = answer;
  PrintCommand();
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_NE(PdfPageText(pdf, 1).find("more text"), std::string::npos);
  EXPECT_EQ(Doc().CurrentPage, 2);
  EXPECT_FALSE(Doc().AppBusy);
}

// A print to a PDF file that fails midway (past the file-size limit, as on a
// full disk) says why, leaves nothing at a new name, and leaves a PDF already
// at the name whole: the new document takes the name only once it is whole.
TEST_F(PrintingTest, AFailedPdfPrintLeavesTheFileOfItsNameAsItWas) {
  ThreePages();
  const fs::path old = Folder() / "old.pdf";
  PrintEveryPageToPdf(old);
  std::string whole;
  ASSERT_TRUE(platform::ReadWholeFile(old, whole));
  ASSERT_GT(whole.size(), 4096u);
  for (const fs::path& pdf : {old, Folder() / "new.pdf"}) {
    SCOPED_TRACE(pdf.filename().string());
    std::vector<fs::path> before;
    for (const auto& e : fs::directory_iterator(Folder())) before.push_back(e.path());
    std::sort(before.begin(), before.end());
    Messages().clear();
    {
      FileSizeLimit full(4096);
      PrintEveryPageToPdf(pdf);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], SharedText("PdfNotWritten") + "\r\n" + pdf.string() + "\r\nFile too large");
    std::vector<fs::path> after;
    for (const auto& e : fs::directory_iterator(Folder())) after.push_back(e.path());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "no cut file, no temporary file";
    std::string kept;
    ASSERT_TRUE(platform::ReadWholeFile(old, kept));
    EXPECT_TRUE(kept == whole) << "the old PDF was cut to " << kept.size() << " bytes";
    EXPECT_FALSE(Doc().AppBusy);
  }
}

// A dialog that is cancelled (or a folder without collections) ends the
// command: nothing is printed, the page shown, the collection and its undo
// step stay, and the print dialog comes only after a folder with collections.
TEST_F(PrintingTest, CancelledDialogsPrintNothingAndKeepTheCollection) {
  struct Case {
    const char* name;
    bool folderCommand;
    std::optional<CollectionFolder> picked;
    size_t printDialogs;
  };
  const std::optional<CollectionFolder> none;
  const Case cases[] = {
      {"print dialog cancelled", false, none, 1},
      {"folder picker cancelled", true, none, 0},
      {"folder without collections", true, CollectionFolder{Folder().string(), {}}, 0},
      {"folder picked, print dialog cancelled", true, CollectionFolder{Folder().string(), {"a.col"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThreePages();
    Doc().CollectionModified = false;
    SetUNDO("Delete");
    Doc().CurrentPage = 2;
    const std::string first = Problem(1).Statement;
    const fs::path pdf = Folder() / "cancelled.pdf";
    platform::SetCurrentPrinter(platform::kPdfPrinterName);
    platform::SetPdfPrinterFile(pdf);
    host.print = std::nullopt;
    host.pickedFolder = c.picked;
    host.printDialogs.clear();
    host.folderPickersShown = 0;

    if (c.folderCommand) PrintFolderCommand();
    else PrintCommand();

    EXPECT_EQ(host.folderPickersShown, c.folderCommand ? 1 : 0);
    ASSERT_EQ(host.printDialogs.size(), c.printDialogs);
    if (c.printDialogs == 1) {
      EXPECT_EQ(host.printDialogs[0].Path, c.picked ? c.picked->Path : "");
      EXPECT_EQ(host.printDialogs[0].Files.size(), c.picked ? c.picked->Files.size() : 0u);
    }
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(Doc().CurrentPage, 2);
    EXPECT_EQ(Problem(1).Statement, first);
    EXPECT_TRUE(Doc().Undo.Available) << "a cancelled command keeps the undo step";
    EXPECT_FALSE(Doc().AppBusy);
  }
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
  ASSERT_NO_FATAL_FAILURE(ColcheckPdf(col, pdf));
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
  RenderMarkup(PageText(1), size, RenderTarget::Screen(screen, 1.0), frame);
  ASSERT_TRUE(screen.seen);
  EXPECT_NEAR(frame.Margins.MarginTop, 16 / 25.4 * 1440, 0.01);
  int status = 0;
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

// A picture more than half a page high, one taller than a page and a text
// longer than a page: every problem is printed, each long line exactly once,
// the tall ones on a page they start, the rest following.
TEST_F(PrintingTest, ProblemsTallerThanHalfAPageOrLongerThanAPageAreAllPrinted) {
  GenerateCollection(6, 2, 11);
  Problem(2).Statement = "Second #IMG('F_2M_MMA.GIF'DXmm=150:DYmm=130:DIST#IMG) after&LF";
  Problem(4).Statement = "Fourth #IMG('F_2M_MMA.GIF'DXmm=100:DYmm=300:DIST#IMG)&LFline after the cut&LF";
  std::string longText;
  for (int k = 1; k <= 90; ++k) longText += "Long line " + std::to_string(k) + ".&LF";
  Problem(5).Statement = longText;
  LayOutCollection(1);
  const fs::path col = Folder() / "tall.col";
  ASSERT_TRUE(SaveCollection(col.string()));
  const int pages = Doc().PageCount;
  EXPECT_GT(Doc().LayoutItems[4].LastPage(), Doc().LayoutItems[4].Page);  // the long text goes on

  const fs::path pdf = Folder() / "tall.pdf";
  ASSERT_NO_FATAL_FAILURE(ColcheckPdf(col, pdf));
  ASSERT_EQ(PdfPageCount(pdf), pages);
  int status = 0;
  // (Problem 4's picture line is cut: its number and words stay above the cut.)
  for (int i : {1, 2, 3, 4, 5, 6}) {
    const std::string text = PdfPageText(pdf, PageOfProblem(i));
    EXPECT_NE(text.find(std::to_string(i) + ")"), std::string::npos) << i;
  }
  EXPECT_NE(PdfPageText(pdf, PageOfProblem(2)).find("after"), std::string::npos);
  EXPECT_NE(PdfPageText(pdf, PageOfProblem(4) + 1).find("line after the cut"), std::string::npos);
  // The pictures are on the pages of their problems.
  for (int i : {2, 4}) {
    const std::string images = RunTool("pdfimages -list -f " + std::to_string(PageOfProblem(i)) + " -l " +
                                           std::to_string(PageOfProblem(i)) + " '" + pdf.string() + "'",
                                       status);
    EXPECT_NE(images.find("image"), std::string::npos) << i << images;
  }
  std::string all;
  for (int p = 1; p <= pages; ++p) all += PdfPageText(pdf, p);
  ExpectLongLinesOnceInOrder(all, 90);
  // The answers page still lists every answer.
  EXPECT_NE(all.find("Answers"), std::string::npos);

  // The screen shows each page of the long text as the paper does, at any
  // zoom, and a click on its lines finds the problem on every page.
  struct Texts : MeasuringCanvas {
    explicit Texts(int zoom) : MeasuringCanvas(kPageWidthPixels * zoom, kPageHeightPixels * zoom) {}
    void Print(std::string_view s) override {
      text += s;
      MeasuringCanvas::Print(s);
    }
    std::string text;
  };
  const LayoutItem& longItem = Doc().LayoutItems[4];
  for (int p = longItem.Page; p <= longItem.LastPage(); ++p) {
    SCOPED_TRACE(p);
    const std::string paper = PdfPageText(pdf, p);
    for (int zoom : {1, 2}) {
      Texts screen(zoom);
      PageFrame frame;
      DrawPage(RenderTarget::Screen(screen, zoom), p, frame);
      for (int k = 1; k <= 90; ++k) {
        const std::string words = "Long line " + std::to_string(k) + ".";
        EXPECT_EQ(screen.text.find(words) != std::string::npos, paper.find(words) != std::string::npos)
            << words << " at zoom " << zoom;
      }
    }
    EXPECT_EQ(ProblemOfMark(p, 5), 5);
  }
}

// A problem whose line is taller than a page, as a teacher meets it: its
// number and words print above the cut picture, no word stands below the page
// number at the foot, and the problem's region on the screen ends above the
// bottom margin.
TEST_F(PrintingTest, ATallPictureProblemShowsItsNumberAndWordsAboveTheCut) {
  GenerateCollection(3, 2, 11);
  Problem(2).Statement = "Second #IMG('F_2M_MMA.GIF'DXmm=150:DYmm=260:DIST#IMG) after&LF";
  LayOutCollection(1);
  const fs::path col = Folder() / "picture.col", pdf = Folder() / "picture.pdf";
  ASSERT_TRUE(SaveCollection(col.string()));
  ASSERT_NO_FATAL_FAILURE(ColcheckPdf(col, pdf));
  const int page = PageOfProblem(2);
  const std::string text = PdfPageText(pdf, page);
  for (const char* word : {"2)", "Second", "after"}) EXPECT_NE(text.find(word), std::string::npos) << word;
  // The page number is the lowest word; every other word stands above it.
  int status = 0;
  const std::string boxes = RunTool("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                        " '" + pdf.string() + "' -",
                                    status);
  std::vector<std::pair<std::string, double>> tops, bottoms;
  for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
    const double yMin = std::atof(boxes.c_str() + boxes.find("yMin=\"", at) + 6);
    const double yMax = std::atof(boxes.c_str() + boxes.find("yMax=\"", at) + 6);
    const size_t open = boxes.find('>', at) + 1;
    const std::string word = boxes.substr(open, boxes.find('<', open) - open);
    tops.emplace_back(word, yMin);
    bottoms.emplace_back(word, yMax);
  }
  ASSERT_GT(tops.size(), 3u);
  const auto lowest = std::max_element(tops.begin(), tops.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_EQ(lowest->first, std::to_string(page));
  for (size_t k = 0; k < bottoms.size(); ++k)
    if (&tops[k] != &*lowest) { EXPECT_LT(bottoms[k].second, lowest->second) << bottoms[k].first; }

  MeasuringCanvas screen(kPageWidthPixels, kPageHeightPixels);
  PageFrame frame;
  DrawPage(RenderTarget::Screen(screen, 1.0), page, frame);
  ASSERT_GE(frame.MarkCount(), 1);
  for (const MarkEntry& e : frame.MarkTable) EXPECT_LE(e.MarkBottom, frame.PageHeight - frame.Margins.MarginBottom);
}

// A problem that goes on to the next page, as a teacher selects it: its region
// (the band a click inverts) covers every line it shows on the page and stops
// above the page number at the foot, at any zoom.
TEST_F(PrintingTest, AProblemGoingOnToTheNextPageIsSelectedAboveThePageNumber) {
  GenerateCollection(3, 2, 11);
  std::string longText;
  for (int k = 1; k <= 90; ++k) longText += "Long line " + std::to_string(k) + ".&LF";
  Problem(2).Statement = longText;
  LayOutCollection(1);
  const LayoutItem* item = nullptr;
  for (const LayoutItem& i : Doc().LayoutItems)
    if (i.LastPage() > i.Page) item = &i;
  ASSERT_NE(item, nullptr);
  // The text's lowest bottom, and where the last text printed (the page number) starts.
  struct Lines : MeasuringCanvas {
    explicit Lines(int zoom) : MeasuringCanvas(kPageWidthPixels * zoom, kPageHeightPixels * zoom) {}
    void Print(std::string_view s) override {
      textBottom = std::max(textBottom, lastBottom);
      lastTop = CurrentY();
      lastBottom = CurrentY() + TextHeight(s);
      MeasuringCanvas::Print(s);
    }
    double textBottom = 0, lastTop = 0, lastBottom = 0;
  };
  for (int p = item->Page; p < item->LastPage(); ++p)
    for (int zoom : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "page " << p << " at zoom " << zoom);
      Lines screen(zoom);
      PageFrame frame;
      DrawPage(RenderTarget::Screen(screen, zoom), p, frame);
      ASSERT_TRUE(frame.Overflowed);
      ASSERT_GE(frame.MarkCount(), 1);
      const MarkEntry& region = frame.MarkTable.back();
      EXPECT_GE(region.MarkBottom, screen.textBottom);
      EXPECT_LT(region.MarkBottom, screen.lastTop);
    }
}

// Each page of a problem longer than a page reads only its own part of it,
// taking it up where the page before left it: the text drawn for page p holds
// none of the lines of the pages before. Every line is still shown once, in
// order, on the screen at any zoom as on paper; and a word longer than a page
// goes on through its pages from one shared line, each character shown once.
TEST_F(PrintingTest, PagesOfALongProblemReadOnlyTheirOwnLines) {
  GenerateCollection(3, 2, 11);
  std::string longText;
  for (int k = 1; k <= 300; ++k) longText += "Long line " + std::to_string(k) + ".&LF";
  Problem(2).Statement = longText;
  Problem(3).Statement = std::string(20000, 'Z') + "&LF";
  LayOutCollection(1);
  const auto& items = Doc().LayoutItems;
  const auto itemOf = [&items](int problem) {
    return *std::find_if(items.begin(), items.end(), [problem](const LayoutItem& i) { return i.ProblemIndex == problem; });
  };
  const LayoutItem longItem = itemOf(2), wordItem = itemOf(3);
  ASSERT_GE(longItem.ResumeAt.size(), 3u);
  ASSERT_GE(wordItem.ResumeAt.size(), 3u);
  for (size_t j = 1; j < wordItem.ResumeAt.size(); ++j)
    EXPECT_EQ(wordItem.ResumeAt[j]->Line.get(), wordItem.ResumeAt[0]->Line.get());

  struct Texts : MeasuringCanvas {
    explicit Texts(double zoom)
        : MeasuringCanvas(static_cast<int>(kPageWidthPixels * zoom), static_cast<int>(kPageHeightPixels * zoom)) {}
    void Print(std::string_view s) override {
      text += s;
      MeasuringCanvas::Print(s);
    }
    std::string text;
  };
  for (const double zoom : {1.0, 0.5, 2.0}) {
    SCOPED_TRACE(zoom);
    std::string shown;
    size_t zs = 0;
    for (int p = longItem.Page; p <= wordItem.LastPage(); ++p) {
      RegionPart part;
      const std::string markup = PageText(p, &part);
      if (p > longItem.Page && p <= longItem.LastPage()) {
        EXPECT_TRUE(part.Resume) << p;
        // The lines the pages before showed: those of the problem's text
        // before the source line where this page takes it up.
        const RegionResume& takeUp = *longItem.ResumeAt[static_cast<size_t>(p - longItem.Page - 1)];
        const std::string before = longItem.Markup.substr(0, takeUp.NextSource);
        int shownBefore = 0;
        for (int k = 1; k <= 300; ++k) {
          const std::string words = "Long line " + std::to_string(k) + ".";
          if (before.find(words) == std::string::npos) continue;
          ++shownBefore;
          EXPECT_EQ(markup.find(words), std::string::npos) << p << " " << k;
        }
        EXPECT_GT(shownBefore, 0) << p;
      }
      Texts screen(zoom);
      PageFrame frame;
      DrawPage(RenderTarget::Screen(screen, zoom), p, frame);
      shown += screen.text;
      zs += static_cast<size_t>(std::count(screen.text.begin(), screen.text.end(), 'Z'));
    }
    ExpectLongLinesOnceInOrder(shown, 300);
    // The long word too: at any zoom its pages end where the next ones take it up.
    EXPECT_EQ(zs, 20000u);
  }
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
    std::vector<std::string> progress;
    void ShowFolderProgress(const std::string& counter, const std::string& file, double) override {
      progress.push_back(counter + "|" + file);
    }
  } dialogs;
  dialogs.pickedFolder = CollectionFolder{Folder().string(), {"a.col", "b.col", "broken.col", "c.col"}};
  PrintChoices answer;
  answer.PrintPages = {true};
  answer.ColFolderSelected = {true, false, true, true};
  dialogs.print = answer;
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
  ASSERT_EQ(dialogs.printDialogs.size(), 1u);
  EXPECT_EQ(dialogs.printDialogs[0].Path, Folder().string()) << "the print dialog shows the folder picked";
  EXPECT_EQ(dialogs.printDialogs[0].Files.size(), 4u);
}


// The printed pages as they were before printing was made faster: where
// each problem starts, and the ink of the first and last page. Anything done
// to speed printing up must leave all of it as it stands here.
TEST_F(PrintingTest, PrintedPagesKeepTheirBreaksAndInk) {
  struct Case {
    int placement;
    std::string itemPages;  // the page of every layout item (title, problems, solutions)
    std::string firstPage, lastPage;
  } cases[] = {
      {1,
         "1 1 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 8 8 8 9 9 9 10 10 10 11 11 11 12 12 "
         "12 13 13 ",
         "33-41:32-378 57-61:32-51 76-91:32-211 98-113:31-75 130-139:32-260 143-148:32-146 "
         "153-163:31-137 167-172:32-75 189-196:32-122 200-216:32-65 223-238:32-70 245-260:32-69 "
         "267-282:32-70 289-304:32-60 310-325:32-59 332-347:31-198 365-380:31-211 386-402:31-75 "
         "418-428:32-260 432-437:32-146 442-452:31-128 456-461:32-71 547-551:207-207 ",
         "33-41:32-378 57-61:32-51 76-83:32-126 88-102:32-61 109-124:32-61 130-146:32-60 152-168:32-61 "
         "174-190:32-60 196-212:32-63 218-234:31-185 252-267:31-215 273-288:31-75 547-551:205-210 "},
      {3,
         "1 1 1 1 1 1 2 2 2 2 2 2 3 3 3 3 3 3 4 4 4 4 4 4 5 5 5 5 5 5 6 6 6 6 6 6 7 7 7 7 8 "
         "8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 10 ",
         "33-41:32-378 57-61:32-51 76-91:32-211 108-118:32-260 121-126:32-146 144-151:32-122 "
         "155-170:32-65 177-192:32-70 199-214:32-69 221-236:32-70 243-258:32-60 264-280:32-59 "
         "298-313:31-211 329-339:32-260 343-348:32-146 365-372:31-122 377-392:32-61 398-414:32-61 "
         "420-435:32-60 441-457:32-61 463-479:32-60 485-501:32-63 547-551:207-207 ",
         "33-41:32-378 57-61:32-51 76-91:34-63 547-551:205-210 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    GenerateCollection(40, c.placement, 11);
    LayOutCollection(1);
    std::string itemPages;
    for (const LayoutItem& item : Doc().LayoutItems) itemPages += std::to_string(item.Page) + " ";
    const int pages = Doc().PageCount;

    const fs::path pdf = Folder() / ("breaks" + std::to_string(c.placement) + ".pdf");
    PrintEveryPageToPdf(pdf);
    ASSERT_EQ(PdfPageCount(pdf), pages);
    EXPECT_EQ(itemPages, c.itemPages);

    // Every statement is still text in the file, on its problem's page.
    for (int i = 1; i <= 40; ++i) {
      const std::string text = PdfPageText(pdf, PageOfProblem(i));
      const char* words = (i - 1) % 3 == 0 ? "Add the fractions" : (i - 1) % 3 == 1 ? "as a product of equal" : "Work out each";
      EXPECT_NE(text.find(words), std::string::npos) << i;
      EXPECT_NE(text.find(std::to_string(i) + ")"), std::string::npos) << i;
    }

    // Every font is embedded (pdffonts: the emb column, fifth from the end).
    int status = 0;
    std::istringstream fonts(RunTool("pdffonts '" + pdf.string() + "'", status));
    std::string line;
    int fontCount = 0;
    for (int skip = 0; skip < 2 && std::getline(fonts, line); ++skip) {}
    while (std::getline(fonts, line)) {
      std::istringstream cols(line);
      std::vector<std::string> words;
      for (std::string w; cols >> w;) words.push_back(w);
      if (words.size() < 6) continue;
      ++fontCount;
      EXPECT_EQ(words[words.size() - 5], "yes") << line;
    }
    EXPECT_GT(fontCount, 0);

    const std::string first = BandsText(PdfInkBands(pdf, 1)), last = BandsText(PdfInkBands(pdf, pages));
    EXPECT_EQ(first, c.firstPage);
    EXPECT_EQ(last, c.lastPage);
  }
}

}  // namespace
