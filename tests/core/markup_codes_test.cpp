// The markup code reader: what element starts at a byte and where it ends,
// at the end of a text too, and the symbol codes found in table order.
#include <gtest/gtest.h>

#include <string>

#include "core/text/markup_codes.h"

namespace {

using K = MarkupElement::Kind;

TEST(MarkupCodes, EachElementEndsWhereItsCodeEnds) {
  const struct {
    std::string text;
    K kind;
    size_t last;
    std::string argument = "";
  } cases[] = {
      {"abc", K::Character, 0},
      {"\xC3\xB1x", K::Character, 1},       // a two-byte character
      {"\xE2\x80\x93", K::Character, 2},    // a three-byte one
      {"\xFFx", K::Character, 0},           // a byte that starts no character takes itself
      {"&+Ix", K::Style, 2},
      {"&-S", K::Style, 2},
      {"&+X", K::LoneAmpersand, 0},         // no such style
      {"&+", K::LoneAmpersand, 0},          // cut at the end
      {"&FS=14:ab", K::Argument, 6, "14"},
      {"&SP=50:", K::Argument, 6, "50"},
      {"&LC:", K::Argument, 3},             // no argument before the ":"
      {"&BC=255 and no colon", K::LineEnd, 19},
      {"&F", K::LoneAmpersand, 0},
      {"&Fix", K::Symbol, 2},               // "&Fi", not a code with an argument
      {"&alfa2", K::Symbol, 4},
      {"&<=3", K::Symbol, 2},
      {"&al", K::LoneAmpersand, 0},         // shorter than every code it begins
      {"& x", K::AmpersandPair, 1},
      {"&&", K::AmpersandPair, 1},
      {"&_", K::AmpersandPair, 1},
      {"&E-12x", K::PowerOfTen, 4},
      {"&E", K::PowerOfTen, 1},
      {"&", K::LoneAmpersand, 0},
      {std::string("&\0Q", 3), K::LoneAmpersand, 0},
      {"&x", K::LoneAmpersand, 0},
      {"##", K::DoubledSign, 1},
      {"#COC(", K::Hash, 0},
      {"#", K::Hash, 0},
      {"__", K::DoubledSign, 1},
      {"^^x", K::DoubledSign, 1},
      {"_x", K::Script, 1},
      {"^\xC3\xB1", K::Script, 2},          // it raises a whole character
      {"_", K::Script, 0},                  // at the end it takes itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const MarkupElement e = ReadMarkupElement(c.text, 0);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.last, c.last);
    EXPECT_EQ(e.argument, c.argument);
    EXPECT_EQ(e.symbol != nullptr, c.kind == K::Symbol);
  }
  // Read inside a longer line, the element ends at the same place.
  const std::string line = "x = &alfa_1 &FS=9:y";
  EXPECT_EQ(ReadMarkupElement(line, 4).last, 8u);
  EXPECT_EQ(ReadMarkupElement(line, 9).last, 10u);
  EXPECT_EQ(ReadMarkupElement(line, 12).kind, K::Argument);
  EXPECT_EQ(ReadMarkupElement(line, 12).last, 17u);
}

// Every code of the table, followed by more letters, finds the first entry
// the text starts with: "&vacio" is written twice and the first counts, and
// "&alrd" is not taken for "&ald".
TEST(MarkupCodes, SymbolCodesAreFoundInTableOrder) {
  const auto& table = SymbolTable();
  for (const SymbolEntry& entry : table) {
    for (const std::string& after : {std::string(), std::string("x"), std::string("s1")}) {
      const std::string text = std::string(entry.Code) + after;
      SCOPED_TRACE(text);
      const SymbolEntry* first = nullptr;
      for (const SymbolEntry& e : table)
        if (text.compare(0, e.Code.size(), e.Code) == 0) {
          first = &e;
          break;
        }
      EXPECT_EQ(FindSymbolCode(text), first);
      const MarkupElement read = ReadMarkupElement(text, 0);
      ASSERT_EQ(read.kind, K::Symbol);
      EXPECT_EQ(read.symbol, first);
      EXPECT_EQ(read.last, first->Code.size() - 1);
    }
  }
  EXPECT_EQ(FindSymbolCode("&vacio")->Character, 198u);
  EXPECT_EQ(FindSymbolCode("&alrd")->Character, 219u);
  EXPECT_EQ(FindSymbolCode("alfa"), nullptr);  // the text must start at the "&"
  EXPECT_EQ(FindSymbolCode("&"), nullptr);
  EXPECT_EQ(FindSymbolCode(""), nullptr);
}

}  // namespace
