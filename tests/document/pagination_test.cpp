// Pagination: every item gets a page, with the fixed-metrics canvas (pages
// worked out from what one page holds) and with the program's fonts.
#include <gtest/gtest.h>

#include "document/collection_layout.h"
#include "document/layout_items.h"
#include "document/measuring_canvas.h"
#include "document/page_drawing.h"
#include "document/page_size.h"
#include "document/pagination.h"
#include "render/render_markup.h"
#include "tests/document/page_fixture.h"

namespace {

RenderEnv Env() {
  RenderEnv env;
  SetNotationDefaults(env.Notation);
  return env;
}

// The screen page at 100 % with fixed metrics.
RecordingCanvas ScreenPage() {
  return RecordingCanvas(kPageWidthPixels * 15.0, kPageHeightPixels * 15.0);
}

std::vector<LayoutItem> Items(int n, const std::string& body, int firstSolution = 0) {
  std::vector<LayoutItem> items;
  for (int k = 1; k <= n; ++k)
    items.push_back({MarkLine(k) + body, 0, firstSolution && k >= firstSolution ? -k : k});
  return items;
}

// How many copies of `body` one page holds after the header's title block,
// with the page's end: the most items whose page text renders whole (found
// by rendering, not by pagination).
int ItemsPerPage(const std::string& body, const CollectionHeader& h) {
  RecordingCanvas page = ScreenPage();
  std::string text;
  for (int k = 1; k <= 400; ++k) {
    text += MarkLine(k) + body;
    double size = 12;
    PageFrame frame;
    const std::string title = TitleBlockMarkup(h);
    RenderMarkup(PageText(h, title, {text}), size, RenderTarget::Screen(page, 1.0), frame, Env());
    if (frame.Overflowed) return k - 1;
  }
  return 400;
}

void ExpectPages(const std::vector<LayoutItem>& items, const std::vector<int>& pages) {
  ASSERT_EQ(items.size(), pages.size());
  for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k].Page, pages[k]) << "item " << k + 1;
}

// Where the pages after an item's first take it up: the byte of its markup
// just past the source line each goes on in, and the byte of that line
// (without its mark) the page starts from.
std::vector<std::pair<size_t, size_t>> TakeUps(const LayoutItem& item) {
  std::vector<std::pair<size_t, size_t>> out;
  for (const auto& resume : item.ResumeAt) {
    if (!resume) {
      ADD_FAILURE() << "a page goes on without where it takes up";
      continue;
    }
    out.emplace_back(resume->NextSource, resume->At);
  }
  return out;
}

struct PaginationCase {
  const char* name;
  std::string body;
  int count;
  int pageNumberCode;
};

TEST(Pagination, EqualItemsFillEveryPageToWhatItHolds) {
  // Small items: more than 49 fit on a page, and a trial that fits whole goes
  // on with the next items on the same page.
  const PaginationCase cases[] = {
      {"plain lines", "Problem text on one line.&LF", 130, 0},
      {"two lines, number at the head", "First line&LFsecond line&LF", 70, 3},
      {"tiny text, number at the foot", "&FS=3:x&LF", 300, 11},
      {"fractions", "#COC(1#N)(2#COC) + #COC(3#N)(4#COC)&LF", 90, 9},
  };
  for (const PaginationCase& c : cases) {
    SCOPED_TRACE(c.name);
    CollectionHeader h;
    h.TITULO = "Title";
    h.POSNUMPAG = c.pageNumberCode;
    const int perPage = ItemsPerPage(c.body, h);
    ASSERT_GT(perPage, 0);
    auto items = Items(c.count, c.body);
    RecordingCanvas page = ScreenPage();
    const int pages = PaginateItems(items, h, TitleBlockMarkup(h), page, Env());
    std::vector<int> expected;
    for (int k = 0; k < c.count; ++k) expected.push_back(k / perPage + 1);
    ExpectPages(items, expected);
    EXPECT_EQ(pages, expected.back());
  }
  CollectionHeader h;
  EXPECT_GT(ItemsPerPage("&FS=3:x&LF", h), kItemsPerTrial);
}

// An item longer than a page starts a page of its own and goes on over the
// next pages, each showing as many of its lines as an empty page holds; the
// items after it follow its end. Nothing is left out.
TEST(Pagination, AnItemLongerThanAPageGoesOnOverTheNextPages) {
  const std::string line = "a line of a very long problem&LF";
  std::string tall;
  for (int k = 0; k < 120; ++k) tall += line;
  // The lines an empty page holds: one-line items fill it but for the empty
  // line that ends the text.
  const int held = ItemsPerPage(line, CollectionHeader{}) + 1;
  ASSERT_GT(held, 20);
  ASSERT_LT(held, 60);
  const int pagesOfTall = (120 + held - 1) / held;
  // Page k + 1 takes the item up at the end of its line k·held, the whole
  // line shown: just past that line's "&LF" in the markup.
  const size_t lineBytes = line.size(), shownBytes = line.size() - 3;
  std::vector<std::pair<size_t, size_t>> continued;
  for (int k = 1; k < pagesOfTall; ++k)
    continued.emplace_back(MarkLine(3).size() + static_cast<size_t>(k * held) * lineBytes, shownBytes);

  std::vector<LayoutItem> items = Items(5, "short&LF");
  items[2].Markup = MarkLine(3) + tall;
  RecordingCanvas page = ScreenPage();
  const int tail = 120 - (pagesOfTall - 1) * held;
  const int after = tail + 2 + 1 <= held ? 1 + pagesOfTall : 2 + pagesOfTall;  // items 4 and 5 after the tail
  EXPECT_EQ(PaginateItems(items, CollectionHeader{}, "", page, Env()), after);
  ExpectPages(items, {1, 1, 2, after, after});
  EXPECT_EQ(TakeUps(items[2]), continued);  // each page goes on from where the one before stopped
  EXPECT_EQ(items[2].LastPage(), 1 + pagesOfTall);
  for (size_t k : {0u, 1u, 3u, 4u}) EXPECT_TRUE(items[k].ResumeAt.empty()) << k;

  // Longer than a page right at the start: each starts a page after the
  // previous one's end.
  items = Items(3, tall);
  EXPECT_EQ(PaginateItems(items, CollectionHeader{}, "", page, Env()), 3 * pagesOfTall);
  ExpectPages(items, {1, 1 + pagesOfTall, 1 + 2 * pagesOfTall});
  for (const LayoutItem& item : items) EXPECT_EQ(TakeUps(item), continued);

  // A title taller than a page keeps to half the page: the items share the
  // other half, none left out.
  CollectionHeader h;
  h.POSTI1 = tall;
  items = Items(2, "short&LF");
  EXPECT_EQ(PaginateItems(items, h, TitleBlockMarkup(h), page, Env()), 1);
  ExpectPages(items, {1, 1});
}

// A picture hanging below its line has no height in the line; an item that
// ends with one near the foot of the page goes to the next page whole, and
// fits there. Whether the picture can be read does not matter.
TEST(Pagination, AHangingPictureNearThePageEndMovesItsItemToTheNextPage) {
  const int perPage = ItemsPerPage("line&LF", CollectionHeader{});
  ASSERT_GT(perPage, 20);
  const std::string figures[] = {"#IMG('missing.gif'DXmm=40:DYmm=-60:#IMG)",
                                 "#IMG('m_fra_cir_1_4.gif'DXmm=40:DYmm=-60:#IMG)"};
  for (const std::string& figure : figures) {
    SCOPED_TRACE(figure);
    struct Case {
      int fillers, figurePage;
    } cases[] = {{perPage - 1, 2}, {perPage - 3, 2}, {perPage / 2, 1}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.fillers);
      std::vector<LayoutItem> items = Items(c.fillers + 2, "line&LF");
      items[static_cast<size_t>(c.fillers)].Markup = MarkLine(c.fillers + 1) + "Figure: " + figure + "&LF";
      RecordingCanvas page = ScreenPage();
      PaginateItems(items, CollectionHeader{}, "", page, Env());
      for (int k = 0; k < c.fillers; ++k) EXPECT_EQ(items[static_cast<size_t>(k)].Page, 1) << k;
      EXPECT_EQ(items[static_cast<size_t>(c.fillers)].Page, c.figurePage);
      // The page that holds the figure draws it whole above the bottom margin.
      std::string text;
      for (const LayoutItem& item : items)
        if (item.Page == c.figurePage) text += item.Markup;
      double size = 12;
      PageFrame frame;
      RenderMarkup(PageText(CollectionHeader{}, "", {text}), size, RenderTarget::Screen(page, 1.0), frame, Env());
      EXPECT_FALSE(frame.Overflowed);
    }
  }
}

TEST(Pagination, SolutionsOnASeparatePageStartAPageOfTheirOwn) {
  CollectionHeader h;
  h.POSSOL = 3;
  const int perPage = ItemsPerPage("line&LF", h);
  struct Case {
    int problems, solutions;
  } cases[] = {{3, 2}, {perPage, 1}, {perPage + 1, perPage + 1}, {4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problems);
    auto items = Items(c.problems + c.solutions, "line&LF", c.problems + 1);
    RecordingCanvas page = ScreenPage();
    const int pages = PaginateItems(items, h, TitleBlockMarkup(h), page, Env());
    const int problemPages = (c.problems - 1) / perPage + 1;
    std::vector<int> expected;
    for (int k = 0; k < c.problems; ++k) expected.push_back(k / perPage + 1);
    for (int k = 0; k < c.solutions; ++k) expected.push_back(problemPages + 1 + k / perPage);
    ExpectPages(items, expected);
    EXPECT_EQ(pages, expected.back());
  }
}

TEST(Pagination, PageOfAProblemIsWhereItsOwnItemStands) {
  std::vector<LayoutItem> items = {{"", 1, 1}, {"", 2, 2}, {"", 3, -1}, {"", 3, 3}};
  struct Case {
    int problem, current, expected;
  } cases[] = {{1, 1, 1}, {-1, 1, 1}, {3, 1, 3}, {0, 2, 2}, {0, 7, 1}, {9, 2, 1}};
  for (const Case& c : cases) EXPECT_EQ(PageOfProblem(items, 3, c.current, c.problem), c.expected) << c.problem;
}

class CollectionPagination : public PageTest {};

// Every page holds what fits and no more: its items render without running
// out of room (unless one item stands alone), and the next item would not fit.
void ExpectFullPages(platform::Canvas& page) {
  const DocumentState& d = Doc();
  const RenderTarget target = RenderTarget::Screen(page, 1.0);
  PageFrame frame;
  for (int p = 1; p <= d.PageCount; ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    double size = 12;
    RenderMarkup(PageText(p), size, target, frame);
    int onPage = 0, next = -1;
    for (size_t k = 0; k < d.LayoutItems.size(); ++k) {
      if (d.LayoutItems[k].Page == p) ++onPage;
      if (d.LayoutItems[k].Page == p + 1 && next < 0) next = static_cast<int>(k);
    }
    ASSERT_GT(onPage, 0);
    if (onPage > 1) { EXPECT_FALSE(frame.Overflowed); }
    const bool newPass = next >= 0 && d.LayoutItems[static_cast<size_t>(next)].ProblemIndex < 0 &&
                         d.LayoutItems[static_cast<size_t>(next - 1)].ProblemIndex > 0;
    if (next < 0 || newPass) continue;
    std::string items;
    for (const LayoutItem& item : d.LayoutItems)
      if (item.Page == p) items += item.Markup;
    const std::string title = TitleBlockMarkup(d.Header);
    RenderMarkup(PageText(d.Header, title, {items, d.LayoutItems[static_cast<size_t>(next)].Markup}), size, target,
                 frame, CurrentRenderEnv());
    EXPECT_TRUE(frame.Overflowed);
  }
}

TEST_F(CollectionPagination, RealFontsPlaceEveryProblemAndSolution) {
  for (int placement : {0, 1, 2, 3}) {
    SCOPED_TRACE(placement);
    GenerateCollection(60, placement);
    const DocumentState& d = Doc();
    ASSERT_EQ(d.LayoutItemCount, static_cast<int>(d.LayoutItems.size()));
    ASSERT_GE(d.LayoutItemCount, 60);
    int previous = 1;
    for (const LayoutItem& item : d.LayoutItems) {
      EXPECT_GE(item.Page, previous);
      EXPECT_LE(item.Page, d.PageCount);
      previous = item.Page;
    }
    EXPECT_EQ(d.LayoutItems.back().Page, d.PageCount);
    EXPECT_GT(d.PageCount, 2);
    if (placement == 3) {
      const auto first = std::find_if(d.LayoutItems.begin(), d.LayoutItems.end(),
                                      [](const LayoutItem& i) { return i.ProblemIndex < 0; });
      ASSERT_NE(first, d.LayoutItems.end());
      EXPECT_EQ(first->Page, (first - 1)->Page + 1);
      EXPECT_NE(first->Markup.find("Answers"), std::string::npos);
    }
    for (int i = 1; i <= 60; ++i) {
      const int page = PageOfProblem(i);
      EXPECT_NE(PageText(page).find(":&FF=REC,20,5.5:" + std::to_string(i) + ") &BC"), std::string::npos) << i;
    }
    MeasuringCanvas page(kPageWidthPixels, kPageHeightPixels);
    ExpectFullPages(page);
  }
}

TEST_F(CollectionPagination, EveryRebuildMakesTheItemTableAnewAndKeepsThePageShown) {
  GenerateCollection(40, 2);
  const int items = Doc().LayoutItemCount;
  Doc().CurrentPage = 2;
  Doc().Header.POSSOL = 0;
  Doc().CollectionModified = false;
  LayOutCollection(0);
  EXPECT_EQ(Doc().LayoutItemCount, 40);
  EXPECT_LT(Doc().LayoutItemCount, items);
  EXPECT_EQ(Doc().LayoutItems.size(), 40u);
  EXPECT_EQ(Doc().CurrentPage, 2);
  EXPECT_TRUE(Doc().CollectionModified);
  EXPECT_FALSE(Doc().AppBusy);
  // A page that no longer exists gives way to the first.
  Doc().CurrentPage = 40;
  LayOutCollection(0);
  EXPECT_EQ(Doc().CurrentPage, 1);
  LayOutCollection(40);
  EXPECT_EQ(Doc().CurrentPage, PageOfProblem(40));
  EXPECT_GT(Doc().CurrentPage, 1);
}

TEST_F(CollectionPagination, MarksPastTheThousandthItemFindTheirProblem) {
  GenerateCollection(500, 1);
  DocumentState& d = Doc();
  // Two items per problem: long solutions.
  for (int i = 1; i <= 500; ++i) Problem(i).Solution = std::string(600, 'x') + "&LF";
  LayOutCollection(0);
  ASSERT_EQ(d.LayoutItemCount, 1000);
  const int last = d.LayoutItems.back().Page;
  EXPECT_EQ(d.PageCount, last);
  EXPECT_EQ(d.LayoutItems.back().Markup.rfind("#MARK=000", 0), 0u);
  EXPECT_EQ(ProblemOfMark(last, 0), 500);
  EXPECT_EQ(ProblemOfMark(d.LayoutItems[0].Page, 1), 1);
  EXPECT_EQ(ProblemOfMark(last, 1), 0);
}

}  // namespace
