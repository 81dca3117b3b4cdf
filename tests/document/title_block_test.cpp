// The collection's title at the head of every page: however long the
// teacher made it, every word of it stands within the text width, on the same
// lines at every zoom and on paper, over its rule, and the problems after it
// are all there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/text/text_util.h"
#include "document/collection_layout.h"
#include "document/layout_items.h"
#include "document/measuring_canvas.h"
#include "document/page_drawing.h"
#include "document/page_size.h"
#include "tests/document/page_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kRevision =
    "Revision sheet for the end-of-term test in mathematics: fractions, decimals, percentages and ratios, with "
    "worked examples and all answers at the end Z";

// The first n characters of the revision sentence, repeated as often as needed.
std::string TitleOf(size_t n) {
  std::string s;
  while (s.size() < n) s += kRevision + " ";
  return s.substr(0, n);
}

// A page measured with the program's fonts that records what it prints and
// the lines it draws.
class RecordingPage : public MeasuringCanvas {
 public:
  struct Printed {
    double x, y, width, height;
    std::string text;
    platform::FontState font;
  };
  struct Drawn {
    double x1, y1, x2, y2;
  };

  explicit RecordingPage(double zoom)
      : MeasuringCanvas(static_cast<int>(std::lround(kPageWidthPixels * zoom)),
                        static_cast<int>(std::lround(kPageHeightPixels * zoom))) {}
  void Print(std::string_view s) override {
    printed.push_back({CurrentX(), CurrentY(), TextWidth(s), TextHeight(s), std::string(s), Font()});
    MeasuringCanvas::Print(s);
  }
  void Line(double x1, double y1, double x2, double y2, platform::Colour) override {
    lines.push_back({x1, y1, x2, y2});
  }
  using Canvas::Line;

  std::vector<Printed> printed;
  std::vector<Drawn> lines;
};

bool InTitle(const RecordingPage::Printed& p) { return p.font.Name == "Arial" && p.font.Bold; }

// The title's lines as a page shows them, top to bottom (a dash stands a
// little higher than the letters beside it); drawn dashes read as the
// hyphens the teacher typed.
std::vector<std::string> TitleLines(const RecordingPage& page) {
  std::vector<std::string> lines;
  double row = -1e9;
  for (const RecordingPage::Printed& p : page.printed) {
    if (!InTitle(p)) continue;
    if (p.y > row + p.height / 2) {
      lines.emplace_back();
      row = p.y;
    }
    lines.back() += p.text;
  }
  for (std::string& line : lines) line = txt::ReplaceAll(line, "\xE2\x80\x93", "-");
  return lines;
}

// The characters of a text in order, without its blanks and line ends.
std::string Characters(const std::string& text) { return txt::ReplaceAll(txt::ReplaceAll(text, "&LF", ""), " ", ""); }

std::string Joined(const std::vector<std::string>& lines, const std::string& between = "|") {
  std::string s;
  for (const std::string& line : lines) s += line + between;
  return s;
}

// What the page prints outside the title, in order.
std::string OtherText(const RecordingPage& page) {
  std::string s;
  for (const RecordingPage::Printed& p : page.printed)
    if (!InTitle(p)) s += p.text;
  return s;
}

// The text of a PDF page with each run of blanks made one blank.
std::string PdfWords(const fs::path& pdf, int page) {
  std::string text = txt::ReplaceAll(PdfPageText(pdf, page), "\n", " ");
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return txt::ReplaceAll(out, "\xE2\x80\x93", "-");
}

// Draws page p at 100 % on `page`: it shows a region for every problem the
// layout gave it, in order, and no other.
void ExpectTheProblemsOfThePageDrawn(int p, RecordingPage& page, PageFrame& frame) {
  DrawPage(RenderTarget::Screen(page, 1.0), p, frame);
  std::vector<long> onPage, drawn;
  for (size_t k = 0; k < Doc().LayoutItems.size(); ++k)
    if (Doc().LayoutItems[k].OnPage(p)) onPage.push_back(static_cast<long>(k) + 1);
  for (const MarkEntry& m : frame.MarkTable) drawn.push_back(m.MarkId);
  EXPECT_EQ(drawn, onPage);
}

class TitleBlockTest : public PageTest {};

// Titles the title box accepts and longer ones a file may hold, a word longer
// than the line and a title holding a line end.
TEST_F(TitleBlockTest, EveryWordOfTheTitleStandsWithinTheTextWidthOverItsRule) {
  const struct {
    const char* name;
    std::string title;
  } cases[] = {
      {"60 characters", TitleOf(60)},
      {"95 characters", TitleOf(95)},
      {"150 characters", TitleOf(150)},
      {"400 characters", TitleOf(400)},
      {"one word wider than the line", "Revision " + std::string(150, 'W') + " end"},
      {"a line end", "Revision sheet, term 2&LFFractions, decimals and percentages"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GenerateCollection(4, 1, 11);
    Doc().Header.TITULO = c.title;
    LayOutCollection(1);
    ASSERT_GE(Doc().PageCount, 1);
    std::vector<long> onPageOne;
    for (size_t k = 0; k < Doc().LayoutItems.size(); ++k)
      if (Doc().LayoutItems[k].Page == 1) onPageOne.push_back(static_cast<long>(k) + 1);
    ASSERT_FALSE(onPageOne.empty());

    std::vector<std::string> atFirstZoom;
    for (const double zoom : {1.0, 0.75, 1.5}) {
      SCOPED_TRACE(zoom);
      RecordingPage page(zoom);
      PageFrame frame;
      DrawPage(RenderTarget::Screen(page, zoom), 1, frame);
      const std::vector<std::string> lines = TitleLines(page);
      EXPECT_EQ(Characters(Joined(lines, "")), Characters(c.title));
      if (atFirstZoom.empty()) atFirstZoom = lines;
      EXPECT_EQ(Joined(lines), Joined(atFirstZoom)) << "the title breaks alike at every zoom";

      const double left = frame.Margins.MarginLeft, right = frame.PageWidth - frame.Margins.MarginRight;
      double titleLeft = 1e9, titleRight = 0, titleBottom = 0;
      for (const RecordingPage::Printed& p : page.printed) {
        if (!InTitle(p)) continue;
        titleLeft = std::min(titleLeft, p.x);
        titleRight = std::max(titleRight, p.x + p.width);
        titleBottom = std::max(titleBottom, p.y + p.height);
      }
      EXPECT_GE(titleLeft, left - 0.5);
      EXPECT_LE(titleRight, right + 0.5);
      EXPECT_EQ(OtherText(page).find("ERROR"), std::string::npos);
      // The rule runs across the text width under the title's last line,
      // above everything after the title.
      const auto rule = std::find_if(page.lines.begin(), page.lines.end(), [&](const RecordingPage::Drawn& l) {
        return l.y1 == l.y2 && l.x2 - l.x1 > 0.9 * (right - left) && l.y1 >= titleBottom;
      });
      ASSERT_NE(rule, page.lines.end());
      for (const RecordingPage::Printed& p : page.printed)
        if (!InTitle(p) && p.y > titleBottom) {
          EXPECT_GT(p.y, rule->y1) << p.text;
        }
      // Nothing after the title is lost: the name line under it and every
      // problem the layout put on the page.
      std::vector<long> drawn;
      for (const MarkEntry& m : frame.MarkTable) drawn.push_back(m.MarkId);
      EXPECT_EQ(drawn, onPageOne);
      EXPECT_FALSE(frame.Overflowed);
      EXPECT_NE(OtherText(page).find("Name:"), std::string::npos);
    }

    // Paper: the same lines, within the text width (16 mm from each edge of
    // the sheet, read back at 50 dpi).
    const fs::path pdf = testing_support::FreshFolder("title") / "title.pdf";
    PrintEveryPageToPdf(pdf);
    const std::string paper = PdfWords(pdf, 1);
    for (const std::string& line : atFirstZoom)
      EXPECT_NE(paper.find(std::string(txt::Trim(line))), std::string::npos) << line << " in " << paper;
    const std::vector<InkBand> ink = PdfInkBands(pdf, 1);
    ASSERT_FALSE(ink.empty());
    const double textRight = (kPageWidthPixels * platform::ScreenTwipsPerPixelX() - kSixteenMm) / 1440 * 50;
    for (const InkBand& band : ink) EXPECT_LE(band.right, textRight + 1) << BandsText(ink);
  }
  // A title that fits on its line is written as it always was.
  GenerateCollection(1, 1, 11);
  Doc().Header.TITULO = TitleOf(60);
  EXPECT_EQ(TitleBlockMarkup(Doc().Header),
            "#DOL(&+B&FN=Arial:&FS=12:" + TitleOf(60) +
                "&SP=98: #DOL)&FN=Times New Roman:&-B&LF&LF&-B&FN=Arial:&FS=10:Name:&FN=Times New Roman:&LF&FS=12:&LF");
}

// A title broken over lines ends as a title of one line does: its rule stands
// as far under its last line, and what follows the rule as far under it, with
// a line above the title and without one, on the screen at any zoom and on
// paper.
TEST_F(TitleBlockTest, TheRuleAndTheSpaceUnderItAreThoseOfATitleOfOneLine) {
  // The rule's distance under the top of the title's last line and the
  // distance from the rule to the top of the first text under it.
  struct Ending {
    size_t lines = 0;
    double ruleUnderLastLine = 0, spaceUnderRule = 0, firstLineTop = 0;
  };
  // zoom 0: on paper.
  const auto endingOf = [&](const std::string& title, double zoom) {
    Doc().Header.TITULO = title;
    LayOutCollection(1);
    RecordingPage page(zoom > 0 ? zoom : 1.0);
    PageFrame frame;
    DrawPage(zoom > 0 ? RenderTarget::Screen(page, zoom) : RenderTarget::Paper(page), 1, frame);
    Ending e;
    e.lines = TitleLines(page).size();
    double lastTop = 0, firstTop = 1e9;
    for (const RecordingPage::Printed& p : page.printed)
      if (InTitle(p)) {
        lastTop = std::max(lastTop, p.y);
        firstTop = std::min(firstTop, p.y);
      }
    const auto rule = std::find_if(page.lines.begin(), page.lines.end(), [&](const RecordingPage::Drawn& l) {
      return l.y1 == l.y2 && l.x2 - l.x1 > frame.PageWidth / 2 && l.y1 > lastTop;
    });
    EXPECT_NE(rule, page.lines.end());
    if (rule == page.lines.end()) return e;
    double below = 1e9;
    for (const RecordingPage::Printed& p : page.printed)
      if (p.y > rule->y1) below = std::min(below, p.y);
    e.ruleUnderLastLine = rule->y1 - lastTop;
    e.spaceUnderRule = below - rule->y1;
    e.firstLineTop = firstTop;
    return e;
  };
  for (const char* above : {"Worked example", ""}) {
    for (const double zoom : {1.0, 1.5, 0.0}) {
      SCOPED_TRACE(std::string("line above the title: \"") + above + "\", zoom " + std::to_string(zoom));
      GenerateCollection(3, 1, 11);
      Doc().Header.PRETIT = above;
      const Ending one = endingOf(TitleOf(60), zoom);
      ASSERT_EQ(one.lines, 1u);
      const struct {
        size_t length, lines;
      } cases[] = {{150, 2}, {440, 6}};
      for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const Ending broken = endingOf(TitleOf(c.length), zoom);
        EXPECT_EQ(broken.lines, c.lines);
        EXPECT_NEAR(broken.spaceUnderRule, one.spaceUnderRule, 0.5);
        EXPECT_NEAR(broken.ruleUnderLastLine, one.ruleUnderLastLine, 0.5);
        // Its first line starts where a title of one line does, but for the
        // rule's margin above the text.
        EXPECT_NEAR(broken.firstLineTop, one.firstLineTop, 20 * std::max(zoom, 1.0));
      }
    }
  }
}

// A text of the header that holds a line end and a mark line (as a class
// list or a file may give it) is shown as text: it opens no problem region,
// so every problem is drawn on the page the layout gave it.
TEST_F(TitleBlockTest, AMarkLineInAHeaderTextTakesNoProblemOffItsPage) {
  const std::string marked = "Name:&LF#MARK=002 and a class";
  for (std::string CollectionHeader::*field :
       {&CollectionHeader::PRETIT, &CollectionHeader::TITULO, &CollectionHeader::POSTI1, &CollectionHeader::POSTI2}) {
    GenerateCollection(12, 1, 11);
    Doc().Header.*field = marked;
    SCOPED_TRACE(TitleBlockMarkup(Doc().Header));
    LayOutCollection(1);
    for (int p = 1; p <= Doc().PageCount; ++p) {
      SCOPED_TRACE(p);
      RecordingPage page(1.0);
      PageFrame frame;
      ExpectTheProblemsOfThePageDrawn(p, page, frame);
      EXPECT_FALSE(frame.Overflowed);
    }
  }
}

// A broken title keeps its notation codes as the teacher wrote them, as a
// title of one line does: the page replaces them as it draws the title, once,
// and every word stands in its place, also where a line ends in the middle of
// a code's value.
TEST_F(TitleBlockTest, ABrokenTitleKeepsItsNotationCodesForThePageToReplace) {
  Notation().DecimalMark = ",";
  std::string prices, shown;
  for (int k = 0; k < 8; ++k) {
    prices += "Pay 3&.50 &NPM or &SM 2&.75 for the set; ";
    shown += "Pay 3,50 dollars or $ 2,75 for the set; ";
  }
  struct Case {
    std::string title, shown;
  };
  std::vector<Case> cases = {{prices, shown}};
  // A word wider than the line, broken between characters near the value.
  for (size_t before = 80; before <= 100; before += 2)
    cases.push_back({std::string(before, 'W') + "&NPM" + std::string(60, 'W'),
                     std::string(before, 'W') + "dollars" + std::string(60, 'W')});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    GenerateCollection(2, 1, 11);
    Doc().Header.TITULO = c.title;
    LayOutCollection(1);
    const std::string markup = TitleBlockMarkup(Doc().Header);
    EXPECT_EQ(markup.find("dollars"), std::string::npos) << markup;
    RecordingPage page(1.0);
    PageFrame frame;
    DrawPage(RenderTarget::Screen(page, 1.0), 1, frame);
    const std::vector<std::string> lines = TitleLines(page);
    EXPECT_GE(lines.size(), 2u);
    EXPECT_EQ(Characters(Joined(lines, "")), Characters(c.shown)) << Joined(lines);
    double titleRight = 0;
    for (const RecordingPage::Printed& p : page.printed)
      if (InTitle(p)) titleRight = std::max(titleRight, p.x + p.width);
    EXPECT_LE(titleRight, frame.PageWidth - frame.Margins.MarginRight + 0.5);
  }
}

// A symbol or a construct takes the rest of its line back to the font the
// line started in, on a title's line as on any: the page's font, before the
// title's own. Each line of a broken title is measured so, as the page draws
// it: every line stands within the text width over the rule, and the page
// breaks none of them again.
TEST_F(TitleBlockTest, ATitleHoldingSymbolsIsBrokenAsThePageDrawsIt) {
  const struct {
    const char* name;
    std::string title;
  } cases[] = {
      {"a symbol in the first line", "Sheet &alfa " + TitleOf(320)},
      {"a fraction in the first line", "Take #COC(1#N)(2#COC) of " + TitleOf(320)},
      {"a symbol on every line", txt::ReplaceAll(TitleOf(400), " and ", " &pi and ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GenerateCollection(2, 1, 11);
    Doc().Header.TITULO = c.title;
    LayOutCollection(1);
    const std::string markup = TitleBlockMarkup(Doc().Header);
    size_t written = 0;
    for (size_t at = markup.find("&FN=Arial:&FS=12:"); at != std::string::npos;
         at = markup.find("&FN=Arial:&FS=12:", at + 1))
      ++written;
    ASSERT_GE(written, 3u) << markup;
    for (const double zoom : {1.0, 1.5}) {
      SCOPED_TRACE(zoom);
      RecordingPage page(zoom);
      PageFrame frame;
      DrawPage(RenderTarget::Screen(page, zoom), 1, frame);
      const double left = frame.Margins.MarginLeft, right = frame.PageWidth - frame.Margins.MarginRight;
      const auto rule = std::find_if(page.lines.begin(), page.lines.end(), [&](const RecordingPage::Drawn& l) {
        return l.y1 == l.y2 && l.x2 - l.x1 > 0.9 * (right - left);
      });
      ASSERT_NE(rule, page.lines.end());
      // The title is the bold text above the rule, in whatever font; each of
      // its rows starts where its first does (less a character's width).
      std::vector<RecordingPage::Printed> title;
      for (const RecordingPage::Printed& p : page.printed)
        if (p.font.Bold && p.y < rule->y1) title.push_back(p);
      ASSERT_FALSE(title.empty());
      size_t rows = 0;
      double titleRight = 0;
      for (const RecordingPage::Printed& p : title) {
        // (The last row, under the rule's mark, stands a hair further right.)
        if (p.x < title.front().x + p.height / 10) ++rows;
        titleRight = std::max(titleRight, p.x + p.width);
      }
      EXPECT_EQ(rows, written);
      EXPECT_LE(titleRight, right + 0.5);
    }
  }
}

// A title taller than a page, and megabytes of one (line ends, constructs
// left open, no blank) that a damaged file may hold: the title keeps to the
// text width and to its share of the page, every problem is laid out and
// shown on the pages it was given, and its lines are only as many as a page
// can show.
TEST_F(TitleBlockTest, ATitleTallerThanAPageLeavesEveryProblemOnItsPage) {
  std::string junk;
  for (int k = 0; junk.size() < 3'000'000; ++k) junk += k % 1000 == 0 ? "&LF" : "#COC(xyz#SQR(";
  const struct {
    const char* name;
    std::string title;
  } cases[] = {{"taller than a page", TitleOf(12000)}, {"megabytes", junk}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GenerateCollection(12, 1, 11);
    Doc().Header.TITULO = c.title;
    testing_support::FinishesWithin(120, [] { LayOutCollection(1); });
    EXPECT_LT(TitleBlockMarkup(Doc().Header).size(), 100'000u);
    for (const LayoutItem& item : Doc().LayoutItems) EXPECT_GT(item.Page, 0);
    for (int p = 1; p <= Doc().PageCount; ++p) {
      SCOPED_TRACE(p);
      RecordingPage page(1.0);
      PageFrame frame;
      ExpectTheProblemsOfThePageDrawn(p, page, frame);
      double titleRight = 0;
      for (const RecordingPage::Printed& printed : page.printed)
        if (InTitle(printed)) titleRight = std::max(titleRight, printed.x + printed.width);
      EXPECT_LE(titleRight, frame.PageWidth - frame.Margins.MarginRight + 0.5);
      // The title keeps to the upper half of the page.
      const PageMargins& m = frame.Margins;
      const double half = m.MarginTop + (frame.PageHeight - m.MarginBottom - m.MarginTop) / 2;
      ASSERT_FALSE(frame.MarkTable.empty());
      EXPECT_LE(frame.MarkTable.front().MarkTop, half + 400);
    }
  }
}

}  // namespace
