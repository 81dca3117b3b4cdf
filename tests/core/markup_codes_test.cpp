// The markup code reader: what element starts at a byte and where it ends,
// at the end of a text too, the symbol codes found in table order, and the
// codes with an argument told by what they set.
#include <gtest/gtest.h>

#include <map>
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

// Every byte value, read by the inline test and by the dispatch behind it,
// starts what the rules of markup say: "&" a code, a pair or a dropped "&",
// "#" a tag or "##", "_" and "^" a script or the doubled sign, any other ASCII
// byte itself alone, and a byte from 0x80 on a character (alone or before
// ASCII, a byte that starts no whole character takes itself).
TEST(MarkupCodes, EveryByteStartsWhatTheRulesSay) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    for (const std::string& text : {std::string(1, c), std::string(1, c) + "x", std::string(2, c)}) {
      SCOPED_TRACE(testing::Message() << "byte " << b << ", " << text.size() << " bytes");
      const MarkupElement inlineRead = ReadMarkupElement(text, 0);
      const MarkupElement dispatched = ReadCodeOrWideCharacter(text, 0);
      EXPECT_EQ(inlineRead.kind, dispatched.kind);
      EXPECT_EQ(inlineRead.last, dispatched.last);
      const bool doubled = text.size() == 2 && text[1] == c;
      if (c == '&') {
        EXPECT_EQ(inlineRead.kind, doubled ? K::AmpersandPair : K::LoneAmpersand);
      } else if (c == '#') {
        EXPECT_EQ(inlineRead.kind, doubled ? K::DoubledSign : K::Hash);
        EXPECT_EQ(inlineRead.last, doubled ? 1u : 0u);
      } else if (c == '_' || c == '^') {
        EXPECT_EQ(inlineRead.kind, doubled ? K::DoubledSign : K::Script);
        EXPECT_EQ(inlineRead.last, text.size() - 1);
      } else if (b < 0x80 || !doubled) {
        EXPECT_EQ(inlineRead.kind, K::Character);
        EXPECT_EQ(inlineRead.last, 0u);
      } else {
        EXPECT_EQ(inlineRead.kind, K::Character);
      }
    }
  }
}

// Every pair of bytes after an "&" is a code with an argument exactly when it
// is one of the seven, and the reader says which: the renderer acts on that
// alone. Without its ":" the code ends the line and still says which it is.
TEST(MarkupCodes, ArgumentCodesAreReadWithWhatTheySet) {
  using A = ArgumentCode;
  const std::map<std::string, A> codes = {{"FS", A::FontSize},   {"FN", A::FontName},  {"FC", A::ForeColour},
                                          {"FF", A::FilledBox},  {"BC", A::BoxColour}, {"LC", A::LineColour},
                                          {"SP", A::Tab}};
  for (int second = 0; second < 256; ++second) {
    for (int third = 0; third < 256; ++third) {
      const std::string pair{static_cast<char>(second), static_cast<char>(third)};
      const std::string text = "&" + pair + "=7:x";
      const MarkupElement e = ReadMarkupElement(text, 0);
      const auto found = codes.find(pair);
      if (found == codes.end()) {
        if (e.kind == K::Argument || e.kind == K::LineEnd) ADD_FAILURE() << "taken for a code: " << text;
        continue;
      }
      SCOPED_TRACE(text);
      EXPECT_EQ(e.kind, K::Argument);
      EXPECT_EQ(e.code, found->second);
      EXPECT_EQ(e.last, 5u);
      EXPECT_EQ(e.argument, "7");
      const std::string open = "&" + pair + "=7";
      const MarkupElement cut = ReadMarkupElement(open, 0);
      EXPECT_EQ(cut.kind, K::LineEnd);
      EXPECT_EQ(cut.code, found->second);
      EXPECT_EQ(cut.last, open.size() - 1);
    }
  }
}

}  // namespace
