// The page-range grammar, the page choices and the copies box's number.
#include <gtest/gtest.h>

#include "ui/dialogs/page_choice.h"

namespace {

// The pages flagged, as "1,3,6".
std::string Flagged(const PageFlags& f) {
  // Builds the 1-based numbers of the set flags, joined by commas: flags {true,false,true} give
  // "1,3".
  std::string s;
  for (size_t i = 0; i < f.Pages.size(); ++i)
    if (f.Pages[i]) s += (s.empty() ? "" : ",") + std::to_string(i + 1);
  return s;
}

// Pieces(3) gives "1,2,3", and Pieces(2, ",") gives "1,2," with the tail added after the last
// number.
std::string Pieces(int n, const std::string& tail = "") {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + (i < n ? "," : "");
  return s + tail;
}

TEST(PageRanges, TypedTextsNameTheirPagesOrFailWithTheirKey) {
  struct Case {
    std::string text, key, pages;
  } cases[] = {
      {"1, 3, 6-9", "", "1,3,6,7,8,9"},
      {" 1 0 ", "", "10"},  // spaces go before anything is read
      {"9-6", "", "6,7,8,9"},
      {"-4", "", "4"},
      {"007", "", "7"},
      {"1-2-3", "", "1,2"},
      {"5--3", "", "3,4,5"},
      {",,5,,", "", "5"},
      {",", "", ""},  // no piece: passes with nothing flagged
      {"1-199", "", Pieces(199)},
      {"4-", "BadPageInterval", ""},
      {"-", "BadPageInterval", ""},
      {"0", "BadPageInterval", ""},
      {"200", "BadPageInterval", ""},
      {"1-200", "BadPageInterval", ""},
      {"99999999999999999999", "BadPageInterval", ""},
      {"1;2", "BadCHARPageInterval", ""},
      {"a", "BadCHARPageInterval", ""},
      {"1.5", "BadCHARPageInterval", ""},
      {"1\t2", "BadCHARPageInterval", ""},
      {"", "MissingPagesIntervals", ""},
      {"   ", "MissingPagesIntervals", ""},
      {Pieces(100), "", Pieces(100)},
      {Pieces(100, ","), "", Pieces(100)},
      {Pieces(101), "BadPageInterval", ""},
  };
  // The trace puts the case's text into every failure message.
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    // The last two arguments are 1 and 3. Typed pages still pass up to 199, as "1-199" shows,
    // while 200 fails.
    const PageFlags f = ChoosePages(PageChoice::Typed, c.text, 1, 3);
    EXPECT_EQ(f.ErrorKey, c.key);
    EXPECT_EQ(Flagged(f), c.pages);
  }
}

// All, Odd and Even flag pages through the whole kMaxPrintablePages range, and Current flags just
// its own page.
TEST(PageRanges, AllOddEvenCoverEveryPageTheCurrentPageOnlyItself) {
  const PageFlags all = ChoosePages(PageChoice::All, "", 1, 3);
  ASSERT_EQ(all.Pages.size(), static_cast<size_t>(kMaxPrintablePages));
  // Indices 198 and 499 are pages 199 and 500, so All reaches well past the typed limit of 199.
  EXPECT_TRUE(all.Pages[0] && all.Pages[198] && all.Pages[499]);
  const PageFlags odd = ChoosePages(PageChoice::Odd, "", 1, 3);
  const PageFlags even = ChoosePages(PageChoice::Even, "", 1, 3);
  // Parity is checked on both sides of the 199 and 200 boundary and at page 500.
  for (int p : {1, 2, 199, 200, 201, 500}) {
    EXPECT_EQ(odd.Pages[static_cast<size_t>(p - 1)], p % 2 == 1) << p;
    EXPECT_EQ(even.Pages[static_cast<size_t>(p - 1)], p % 2 == 0) << p;
  }
  // Current ignores the typed text.
  EXPECT_EQ(Flagged(ChoosePages(PageChoice::Current, "junk", 7, 9)), "7");
  // A current page of 200 fails when the last argument is 150, and page 0 fails always.
  EXPECT_EQ(ChoosePages(PageChoice::Current, "", 200, 150).ErrorKey, "BadPageInterval");
  EXPECT_EQ(ChoosePages(PageChoice::Current, "", 0, 150).ErrorKey, "BadPageInterval");
}

// A collection longer than the dialog's usual limits: every page can be named
// and all, odd and even reach its last page.
TEST(PageRanges, LongCollectionsCanNameAndPrintEveryPage) {
  // With 250 as the last argument the typed limit rises to 250, so 248-250 pass and 251 does not.
  EXPECT_EQ(Flagged(ChoosePages(PageChoice::Typed, "248-250", 1, 250)), "248,249,250");
  EXPECT_EQ(ChoosePages(PageChoice::Typed, "251", 1, 250).ErrorKey, "BadPageInterval");
  EXPECT_EQ(Flagged(ChoosePages(PageChoice::Current, "", 220, 250)), "220");
  // All is sized to 620 flags here, the full length of the collection.
  const PageFlags all = ChoosePages(PageChoice::All, "", 1, 620);
  ASSERT_EQ(all.Pages.size(), 620u);
  EXPECT_TRUE(all.Pages[619]);
  // Page 620 is even, so Even reaches the last page.
  EXPECT_TRUE(ChoosePages(PageChoice::Even, "", 1, 620).Pages[619]);
}

// CopiesInBox drops spaces ("4 99" becomes 499), gives 0 for an empty or non-digit box, and caps a
// long number at 99999.
TEST(PageRanges, CopiesAreTheWholeNumberInTheBox) {
  EXPECT_EQ(CopiesInBox(" 1"), 1);
  EXPECT_EQ(CopiesInBox("4 99"), 499);
  EXPECT_EQ(CopiesInBox(""), 0);
  EXPECT_EQ(CopiesInBox("x"), 0);
  EXPECT_EQ(CopiesInBox("123456789012"), 99999);
}

}  // namespace
