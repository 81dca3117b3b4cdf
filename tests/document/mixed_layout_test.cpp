// A collection mixed over the catalogue, with figures, graphs, stock pictures
// standing on their lines and hanging from them, and one problem longer than
// two pages: its pages must come out as they did before layout was made
// faster. The expected pages were recorded from the program as it stood then
// (data/mixed_pictures_layout.txt and data/mixed_pictures_print.txt); with
// OMBRIX_RECORD_PAGES set the test writes them anew instead of comparing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "document/collection_file.h"
#include "document/collection_layout.h"
#include "document/collection_printing.h"
#include "document/page_drawing.h"
#include "document/print_choices.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/qt_canvas.h"
#include "tests/document/page_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(OMBRIX_SOURCE_DIR) / "tests" / "document" / "data";

std::string Whole(double twips) { return std::to_string(std::lround(twips)); }

// Where every item of the layout goes: its page, and the lines after which
// it goes on to the next pages ("12+31,64": starts on page 12 and shows 31
// lines there, lines 31 to 63 on page 13, the rest on page 14).
std::string ItemPages() {
  std::string s;
  for (const LayoutItem& item : Doc().LayoutItems) {
    s += std::to_string(item.Page);
    for (size_t j = 0; j < item.ContinuedAt.size(); ++j)
      s += (j == 0 ? "+" : ",") + std::to_string(item.ContinuedAt[j]);
    s += " ";
  }
  return s;
}

// A page drawn as the main window draws it, at a zoom.
std::unique_ptr<platform::ImageCanvas> DrawnPage(int page, double zoom, PageFrame& frame) {
  auto canvas = platform::ImageCanvas::Create(static_cast<int>(std::lround(kPageWidthPixels * zoom)),
                                              static_cast<int>(std::lround(kPageHeightPixels * zoom)));
  DrawPage(RenderTarget::Screen(*canvas, zoom), page, frame);
  return canvas;
}

// The problem regions of a page drawn at 100 %: mark, top and bottom in twips.
std::string Regions(const PageFrame& frame) {
  std::string s;
  for (const MarkEntry& m : frame.MarkTable)
    s += std::to_string(m.MarkId) + ":" + Whole(m.MarkTop) + "-" + Whole(m.MarkBottom) + " ";
  return s;
}

std::string ScreenBands(const platform::ImageCanvas& c) {
  return BandsText(InkBands(c.WidthPixels(), c.HeightPixels(), [&c](int x, int y) {
    const platform::Colour p = c.PixelAt(x, y);
    return static_cast<int>(((p & 255) * 299 + (p >> 8 & 255) * 587 + (p >> 16 & 255) * 114) / 1000);
  }));
}

// What the pages of the open collection look like at every solution
// placement: the pages of the items, the problem regions of every page, and
// the ink of every page at 100 % (with solutions after each problem also at
// 50 % and 150 %).
std::string PagesReport() {
  std::ostringstream out;
  for (const int placement : {1, 2, 3}) {
    Doc().Header.POSSOL = placement;
    LayOutCollection(1);
    out << "placement " << placement << ": " << Doc().PageCount << " pages\n";
    out << "items " << ItemPages() << "\n";
    for (int page = 1; page <= Doc().PageCount; ++page) {
      PageFrame frame;
      const auto canvas = DrawnPage(page, 1.0, frame);
      out << "page " << page << " regions " << Regions(frame) << "\n";
      out << "page " << page << " ink " << ScreenBands(*canvas) << "\n";
      if (placement != 1) continue;
      for (const double zoom : {0.5, 1.5}) {
        PageFrame zoomed;
        out << "page " << page << " ink at " << zoom * 100 << " % " << ScreenBands(*DrawnPage(page, zoom, zoomed))
            << "\n";
      }
    }
  }
  return out.str();
}

std::string ReadText(const fs::path& path) {
  std::string text;
  platform::ReadWholeFile(path, text);
  return text;
}

// Compares line by line, naming the first line that differs; with
// OMBRIX_RECORD_PAGES set, writes `actual` as the expected text.
void ExpectSameAsRecorded(const std::string& actual, const fs::path& recorded) {
  if (std::getenv("OMBRIX_RECORD_PAGES")) {
    std::ofstream(recorded, std::ios::binary) << actual;
    return;
  }
  const std::string expected = ReadText(recorded);
  ASSERT_FALSE(expected.empty()) << recorded;
  std::istringstream a(actual), e(expected);
  std::string la, le;
  for (int line = 1; std::getline(e, le); ++line) {
    ASSERT_TRUE(std::getline(a, la)) << recorded.filename() << ": line " << line << " missing: " << le;
    ASSERT_EQ(la, le) << recorded.filename() << ": line " << line;
  }
  EXPECT_FALSE(std::getline(a, la)) << recorded.filename() << ": more than recorded: " << la;
}

class MixedLayoutTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(OpenCollection((kData / "mixed_pictures.col").string(), false));
    ASSERT_EQ(ProblemCount(), 51);
  }
};

TEST_F(MixedLayoutTest, PagesKeepTheirBreaksRegionsAndInkAtEveryZoom) {
  const std::string report = PagesReport();
  // The long problem (25) goes on over pages of its own, at every placement.
  EXPECT_NE(report.find("+"), std::string::npos);
  ExpectSameAsRecorded(report, kData / "mixed_pictures_layout.txt");
}

TEST_F(MixedLayoutTest, PrintedPagesKeepTheirText) {
  const fs::path pdf = Folder() / "mixed.pdf";
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile(pdf);
  struct Dialog : RecordingHost {
    void ShowPrintDialog() override {
      PrintDialog().PrintConfirmed = true;
      PrintDialog().PrintCopies = 1;
      PrintDialog().PrintPages = AllPages(Doc().PageCount);
    }
  } dialog;
  ScopedDocumentHost installed(&dialog);
  PrintCommand();
  ASSERT_EQ(PdfPageCount(pdf), Doc().PageCount);
  std::string text;
  for (int page = 1; page <= Doc().PageCount; ++page)
    text += "-- page " + std::to_string(page) + "\n" + PdfPageText(pdf, page);
  ExpectSameAsRecorded(text, kData / "mixed_pictures_print.txt");
}

}  // namespace
