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

#include <QImage>
#include <functional>

#include "core/pictures/picture_files.h"
#include "core/pictures/picture_cache.h"
#include "core/text/text_util.h"
#include "document/collection_creation.h"
#include "document/collection_file.h"
#include "document/collection_layout.h"
#include "document/collection_printing.h"
#include "document/layout_items.h"
#include "document/measuring_canvas.h"
#include "document/page_drawing.h"
#include "document/page_size.h"
#include "document/pagination.h"
#include "document/print_choices.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/program_env.h"
#include "platform/qt_canvas.h"
#include "render/render_markup.h"
#include "tests/document/page_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(OMBRIX_SOURCE_DIR) / "tests" / "document" / "data";

std::string Whole(double twips) { return std::to_string(std::lround(twips)); }

// Where every item of the layout goes: its page, and where the next pages
// take it up ("12+2113:41,4310:0": starts on page 12; page 13 goes on in the
// source line that ends at byte 2113 of its markup, from byte 41 of that line
// as laid out, and page 14 in the line that ends at byte 4310, from its start).
std::string ItemPages(const std::vector<LayoutItem>& items = Doc().LayoutItems) {
  std::string s;
  for (const LayoutItem& item : items) {
    s += std::to_string(item.Page);
    for (size_t j = 0; j < item.ResumeAt.size(); ++j) {
      s += j == 0 ? "+" : ",";
      s += item.ResumeAt[j] ? std::to_string(item.ResumeAt[j]->NextSource) + ":" + std::to_string(item.ResumeAt[j]->At)
                            : "?";
    }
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

// The pages of the collection in memory as a layout with nothing kept of
// earlier layouts gives them, and as the last layout gave them.
std::string FreshPages() {
  std::vector<LayoutItem> items = BuildLayoutItems(Doc().Header, Doc().CollectionProblems, CurrentLayoutTexts());
  MeasuringCanvas page(kPageWidthPixels, kPageHeightPixels);
  const int pages = PaginateItems(items, Doc().Header, TitleBlockMarkup(Doc().Header), page, CurrentRenderEnv());
  return std::to_string(pages) + " pages: " + ItemPages(items);
}
std::string LaidOutPages() { return std::to_string(Doc().PageCount) + " pages: " + ItemPages(); }

// The first figure a problem names, drawn by the program into qltemp.
fs::path FirstFigure(int& problem) {
  for (problem = 1; problem <= ProblemCount(); ++problem)
    for (const std::string& name : MarkupPictureNames(Problem(problem).Statement + Problem(problem).Solution))
      if (txt::StartsWith(name, "temp")) return platform::QlTempFolder() / name;
  return {};
}

// A picture forty times as wide as it is high, over a figure or where one is missing.
void WriteStrip(const fs::path& path) {
  QImage strip(400, 10, QImage::Format_RGB32);
  strip.fill(Qt::black);
  ASSERT_TRUE(strip.save(QString::fromStdString(path.string()), "PNG"));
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
  PrintEveryPageToPdf(pdf);
  ASSERT_EQ(PdfPageCount(pdf), Doc().PageCount);
  std::string text;
  for (int page = 1; page <= Doc().PageCount; ++page)
    text += "-- page " + std::to_string(page) + "\n" + PdfPageText(pdf, page);
  ExpectSameAsRecorded(text, kData / "mixed_pictures_print.txt");
}

// A layout goes on from the one before where the pages are sure to come out
// the same: after every kind of change, the pages are those of a layout that
// starts afresh.
TEST_F(MixedLayoutTest, EveryChangeLaysOutAsAFreshLayoutWould) {
  int figureProblem = 0;
  const fs::path figure = FirstFigure(figureProblem);
  ASSERT_FALSE(figure.empty());
  const std::string longProblem = Problem(25).Statement;
  const std::string problem20 = Problem(20).Statement;
  const struct Step {
    const char* what;
    std::function<void()> change;
    bool pagesMove;  // the items' pages differ from before
  } steps[] = {
      {"nothing", [] {}, false},
      {"a problem grows by a few lines", [] { Problem(20).Statement += "&LFone more line&LFand one more&LF&LF&LF"; },
       true},
      {"and is put back", [problem20] { Problem(20).Statement = problem20; }, true},
      {"the problem longer than a page grows",
       [longProblem] {
         std::string more;
         for (int k = 0; k < 30; ++k) more += "a further line of the long problem&LF";
         Problem(25).Statement = longProblem + more;
       },
       true},
      {"a problem deleted", [] { RemoveRecordAt(3); }, true},
      {"a problem inserted",
       [] {
         OpenGapAt(10);
         Problem(10) = Problem(31);
       },
       true},
      {"a problem moved", [] { MoverProblema(40, 2); }, true},
      {"a figure drawn anew as a flat strip", [figure] { WriteStrip(figure); }, true},
      {"a problem names a picture that is not there",
       [] { Problem(5).Statement += "#IMG('later.png'DXmm=40:DYmm=200:#IMG)&LF"; }, true},
      {"the picture comes", [] { WriteStrip(platform::QlTempFolder() / "later.png"); }, true},
      {"the title changed", [] { Doc().Header.TITULO = "Revision for the whole term, every module"; }, false},
      {"solutions on pages of their own", [] { Doc().Header.POSSOL = 3; }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::string before = LaidOutPages();
    step.change();
    LayOutCollection(0);
    EXPECT_EQ(LaidOutPages(), FreshPages());
    if (step.pagesMove) {
      EXPECT_NE(LaidOutPages(), before);
    }
  }
  EXPECT_GT(figureProblem, 0);
}

// Pages are taken from the layout before: after an edit of one problem only
// the pages around it are laid out again, and the items on the pages after
// them (the long problem's continuations included) stay where they were.
TEST_F(MixedLayoutTest, AnEditOfOneProblemLaysOutOnlyThePagesAroundIt) {
  MeasuringCanvas page(kPageWidthPixels, kPageHeightPixels);
  PageMemo memo;
  std::vector<LayoutItem> items;
  const auto layOut = [&] {
    items = BuildLayoutItems(Doc().Header, Doc().CollectionProblems, CurrentLayoutTexts());
    return PaginateItems(items, Doc().Header, TitleBlockMarkup(Doc().Header), page, CurrentRenderEnv(), {}, &memo);
  };
  const int pages = layOut();
  EXPECT_EQ(memo.PagesReused(), 0);
  EXPECT_EQ(layOut(), pages);
  EXPECT_EQ(memo.PagesReused(), pages);

  // Problem 20, in the middle: a digit changed keeps its lines as they were.
  const std::string original = Problem(20).Statement;
  std::string otherDigit = original;
  const size_t digit = otherDigit.find_first_of("0123456789");
  ASSERT_NE(digit, std::string::npos);
  otherDigit[digit] = otherDigit[digit] == '7' ? '8' : '7';
  int pageOf20 = 0;
  for (const LayoutItem& item : items)
    if (item.ProblemIndex == 20) pageOf20 = item.Page;
  ASSERT_GT(pageOf20, 3);
  const struct Step {
    const char* what;
    std::string statement;
    int mostLaidOut;  // pages laid out again
  } steps[] = {
      {"a digit changed", otherDigit, 1},
      {"put back", original, 1},
      {"two lines more", original + "&LFone more line&LFand one more", pages / 2},
      {"put back", original, pages / 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Problem(20).Statement = step.statement;
    const int now = layOut();
    EXPECT_EQ(std::to_string(now) + " pages: " + ItemPages(items), FreshPages());
    EXPECT_LE(now - memo.PagesReused(), step.mostLaidOut);
    EXPECT_GE(memo.PagesReused(), pageOf20 - 1);  // every page before its own
  }

  // Another page header: nothing is taken from before.
  Doc().Header.POSTI2 = "Class:";
  layOut();
  EXPECT_EQ(memo.PagesReused(), 0);
}

}  // namespace
