// Numbered items of markup and the title block.
#include <gtest/gtest.h>

#include "document/layout_items.h"

namespace {

// The singular labels each solution; the plural heads the solutions collected at the end, as
// "Answers:".
const LayoutTexts kTexts{"Answer", "Answers"};
// Problem 1's number box: the background from Header's colour, then "No 1)", then the background
// goes back to Blanco.
const std::string kBox1 = "&BC= 192; 128; 64:&FF=REC,20,5.5:No 1) &BC=Blanco:&FF=REC,20,5.5:";
const std::string kBox2 = "&BC= 192; 128; 64:&FF=REC,20,5.5:No 2) &BC=Blanco:&FF=REC,20,5.5:";

// COLRESPRO packs 192, 128 and 64 with the lowest byte first, which comes back as "&BC= 192; 128;
// 64:" in kBox1 and kBox2. PROPRE, PROINI and PROSUF make "No 1)".
CollectionHeader Header(int placement, int problems = 2) {
  CollectionHeader h;
  h.ProblemCount = problems;
  h.COLRESPRO = 192 + 256 * 128 + 65536 * 64;
  h.PROPRE = "No ";
  h.PROSUF = ")";
  h.PROINI = 1;
  h.POSSOL = placement;
  return h;
}

std::vector<ProblemRecord> Problems(std::vector<std::pair<std::string, std::string>> texts) {
  std::vector<ProblemRecord> out;
  for (auto& [s, a] : texts) {
    ProblemRecord r;
    r.Statement = s;
    r.Solution = a;
    out.push_back(r);
  }
  return out;
}

struct Expected {
  std::string markup;
  int problem;
};

// ASSERT_EQ stops on a size mismatch before any indexing. The trace numbers items from 1. Page
// stays 0 because no pagination has run.
void ExpectItems(const std::vector<LayoutItem>& items, const std::vector<Expected>& expected) {
  ASSERT_EQ(items.size(), expected.size());
  for (size_t k = 0; k < items.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(items[k].Markup, expected[k].markup);
    EXPECT_EQ(items[k].ProblemIndex, expected[k].problem);
    EXPECT_EQ(items[k].Page, 0);
  }
}

TEST(LayoutItems, EachSolutionPlacementWritesItsItems) {
  const auto problems = Problems({{"Add 1 and 2.&LF", "3&LF"}, {"Halve 8.&LF", ""}});
  auto build = [&](int placement) { return BuildLayoutItems(Header(placement), problems, kTexts); };
  const std::string head1 = "#MARK=001&+B" + kBox1 + "&-B& Add 1 and 2.&LF";
  // Placement 0 leaves solutions out. Each item is its statement with one extra "&LF".
  ExpectItems(build(0), {{head1 + "&LF", 1}, {"#MARK=002&+B" + kBox2 + "&-B& Halve 8.&LF&LF", 2}});
  // Placement 1 appends the labelled solution to its problem's item. The empty solution of problem
  // 2 still gets its label and a line end.
  ExpectItems(build(1), {{head1 + "&+IAnswer&-I:& 3&LF&LF", 1},
                         {"#MARK=002&+B" + kBox2 + "&-B& Halve 8.&LF&+IAnswer&-I:& &LF", 2}});
  // Collected at the end: the empty solution adds nothing; the heading stands
  // before the first collected solution; the solution keeps its number box.
  const std::vector<Expected> collected = {{head1 + "&LF", 1},
                                           {"#MARK=002&+B" + kBox2 + "&-B& Halve 8.&LF&LF", 2},
                                           {"#MARK=003&+BAnswers:&-B&LF &+B" + kBox1 + "&-B& 3&LF", -1}};
  // Placements 2 and 3 build the same items. The pagination tests show 3 starting the solutions on
  // a page of their own.
  ExpectItems(build(2), collected);
  ExpectItems(build(3), collected);
  // Values the dialogs never write count as the nearest placement.
  ExpectItems(build(7), collected);
  // A negative placement is compared by markup only, and matches placement 0.
  const auto none = build(0), negative = build(-2);
  ASSERT_EQ(negative.size(), none.size());
  for (size_t k = 0; k < none.size(); ++k) EXPECT_EQ(negative[k].Markup, none[k].Markup);
}

TEST(LayoutItems, AProblemAndSolutionShareAnItemUpTo512CharactersEach) {
  const std::string shortHead = "#MARK=001&+B" + kBox1 + "&-B& ";
  // fill is the statement length that makes mark, box and statement exactly kMaxSharedItemChars.
  // One character more in the statement, or a 513-character solution, splits the item in two.
  const size_t fill = kMaxSharedItemChars - shortHead.size();
  struct Case {
    size_t statement, solution;
    size_t items;
  } cases[] = {{fill, 512, 1}, {fill + 1, 512, 2}, {fill, 513, 2}, {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.statement) + "/" + std::to_string(c.solution));
    const auto items =
        BuildLayoutItems(Header(1, 1), Problems({{std::string(c.statement, 's'), std::string(c.solution, 'a')}}), kTexts);
    ASSERT_EQ(items.size(), c.items);
    if (c.items == 2) {
      EXPECT_EQ(items[0].Markup, shortHead + std::string(c.statement, 's') + "&LF");
      // After a split, the solution gets the next mark, no number box, and ProblemIndex -1.
      EXPECT_EQ(items[1].Markup, "#MARK=002&+IAnswer&-I:& " + std::string(c.solution, 'a') + "&LF");
      EXPECT_EQ(items[1].ProblemIndex, -1);
    }
  }
}

TEST(LayoutItems, NumbersStartAtTheFirstNumberAndMarksKeepThreeDigits) {
  CollectionHeader h = Header(0, 3);
  h.PROINI = 5;
  h.PROPRE = "";
  h.PROSUF = "";
  h.COLRESPRO = 255;
  const auto items = BuildLayoutItems(h, Problems({{"a&LF", ""}, {"b&LF", ""}, {"c&LF", ""}}), kTexts);
  // PROINI 5 numbers the boxes 5, 6 and 7, yet the first mark stays 001. With COLRESPRO 255 the
  // box colour reads "255; 0; 0".
  for (int k = 0; k < 3; ++k)
    EXPECT_NE(items[k].Markup.find(":&FF=REC,20,5.5:" + std::to_string(5 + k) + " &BC=Blanco:"), std::string::npos);
  EXPECT_EQ(items[0].Markup.rfind("#MARK=001&+B&BC= 255; 0; 0:", 0), 0u);
  EXPECT_EQ(MarkLine(999), "#MARK=999");
  // Marks wrap at a thousand: 1000 gives 000 and 1001 gives 001.
  EXPECT_EQ(MarkLine(1000), "#MARK=000");
  EXPECT_EQ(MarkLine(1001), "#MARK=001");
}

TEST(LayoutItems, ProblemTextsNeverOpenAMarkRegionAndEveryItemEndsItsLine) {
  const auto items = BuildLayoutItems(Header(2, 1), Problems({{"One&LF#MARK=123 two&LF", "no line end"}}), kTexts);
  ASSERT_EQ(items.size(), 2u);
  // Searching from position 1 skips the item's own mark, so a "#MARK=" found there would have come
  // from the statement.
  EXPECT_EQ(items[0].Markup.find("#MARK=", 1), std::string::npos);
  // The last 14 characters are the 11 of "no line end" plus the added "&LF".
  EXPECT_EQ(items[1].Markup.substr(items[1].Markup.size() - 14), "no line end&LF");
}

TEST(LayoutItems, TitleBlockFromTheTitlesThatAreSet) {
  CollectionHeader h;
  // With no title set, the title block is empty.
  EXPECT_EQ(TitleBlockMarkup(h), "");
  h.PRETIT = "Pre";
  h.TITULO = "Title";
  h.POSTI1 = "P1";
  h.POSTI2 = "P2";
  EXPECT_EQ(TitleBlockMarkup(h),
            "&-B&FN=Arial:&FS=10:Pre&FN=Times New Roman:&LF&LF"
            "#DOL(&+B&FN=Arial:&FS=12:Title&SP=98: #DOL)&FN=Times New Roman:&-B&LF"
            "&LF&-B&FN=Arial:&FS=10:P1&FN=Times New Roman:&LF"
            "&-B&FN=Arial:&FS=10:P2&FN=Times New Roman:&LF&FS=12:&LF");
  h = CollectionHeader{};
  h.POSTI2 = "Only";
  // Only POSTI2 set: its line and the closing "&FS=12:&LF" remain, with nothing from the other
  // titles.
  EXPECT_EQ(TitleBlockMarkup(h), "&-B&FN=Arial:&FS=10:Only&FN=Times New Roman:&LF&FS=12:&LF");
}

TEST(LayoutItems, PageNumberCodesOutsideTheirRangeAreClamped) {
  struct Case {
    int code;
    bool shown, foot;
    int alignment;
  } cases[] = {{0, false, false, 0}, {-3, false, false, 0}, {1, true, false, 1}, {3, true, false, 3},
               {5, true, false, 5},  {6, true, false, 5},   {8, true, true, 1},  {11, true, true, 3},
               {13, true, true, 5},  {14, true, true, 5},   {99, true, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CollectionHeader h;
    h.POSNUMPAG = c.code;
    const PageNumberCode p = PageNumberPlacement(h);
    EXPECT_EQ(p.Shown, c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(p.AtFoot, c.foot);
    EXPECT_EQ(p.Alignment, c.alignment);
  }
}

// Some statements leave their last line open; the answer after each problem
// still starts a line of its own instead of running into (or over) it.
TEST(LayoutItems, TheAnswerAfterAProblemStartsItsOwnLine) {
  // "Open line" ends without "&LF", so one is inserted before the label. "Closed line&LF" does not
  // get a second one.
  const auto items = BuildLayoutItems(Header(1, 2), Problems({{"Open line", "5"}, {"Closed line&LF", "6"}}), kTexts);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Markup, "#MARK=001&+B" + kBox1 + "&-B& Open line&LF&+IAnswer&-I:& 5&LF");
  EXPECT_EQ(items[1].Markup, "#MARK=002&+B" + kBox2 + "&-B& Closed line&LF&+IAnswer&-I:& 6&LF");
}

}  // namespace
