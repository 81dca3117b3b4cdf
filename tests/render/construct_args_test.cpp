/*
 * Tests the helpers that read the arguments of the markup constructs. It covers finding where a
 * tagged construct ends, with nesting counted or the red error marking put in its place, and
 * checks that the single pass telling which constructs are left open agrees with that search. It
 * also covers reading colours, a name with two numbers, and a leading number.
 */
#include <gtest/gtest.h>

#include <random>

#include "render/construct_args.h"
#include "render/construct_dispatch.h"

TEST(FindConstructEnd, MatchesNestedTagsOrGivesTheErrorMarking) {
  const struct {
    const char* text;
    const char* open;
    const char* close;
    const char* expected;
  } cases[] = {
      {"#COC(a#COC(b#N)(c#COC)#N)(d#COC)x", "#COC(", "#N)", "#COC(a#COC(b#N)(c#COC)#N)"},
      {"#SQR(x", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
      {"#SQR(a#SQR(b#SQR)", "#SQR(", "#SQR)", "#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)"},
      {"x#POT(a#PB)(2#POT)y", "#POT(", "#POT)", "#POT(a#PB)(2#POT)"},
      {"#RW1(a#RW1)#RW2(b#RW2)", "#RW2(", "#RW2)", "#RW2(b#RW2)"},
      {"no tag", "#NES(", "#NES)", "#NES(&FC=Rojo:*ERROR*&FC=Negro:#NES)"},
  };
  for (const auto& c : cases) {
    const ConstructPart part = FindConstructEnd(c.text, c.open, c.close);
    const std::string open = c.open, close = c.close, expected = c.expected;
    // When no end is found, the expected text is the error marking built from the two tags, as in
    // the "#SQR(x" case.
    EXPECT_EQ(part.found ? std::string(part.whole) : ErrorMarking(open, close), expected) << c.text;
    // The size and the inner text are those of the part, or of the marking in its place.
    EXPECT_EQ(part.size, expected.size()) << c.text;
    // The inner text is the expected text less both tags: "#POT(a#PB)(2#POT)" loses "#POT(" and
    // "#POT)" and leaves "a#PB)(2".
    EXPECT_EQ(part.inner, expected.substr(open.size(), expected.size() - open.size() - close.size())) << c.text;
  }
}

// The one pass that tells the constructs left open gives, at every opening
// tag, what a search from that tag finds: texts of tags of several kinds,
// separators, blanks and "##", open, closed and crossed at random.
TEST(FindConstructEnd, UnclosedConstructsAgreeWithTheSearchAtEveryOpeningTag) {
  const char* const pieces[] = {"#NES(", "#NES)", "#SPB(", "#SPB)", "#ATX(", "#ATX)", "#T)(", "#A3V(", "#A3V)",
                                "#COC(", "#N)(",  "#COC)", "##",    "#",     "x",     " ",     "#NES",  ")"};
  // The fixed seed makes all 500 rounds the same on every run, so a failure can be repeated.
  std::mt19937 random(69);
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const int count = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    // One round in three starts at 0; the rest start at a random offset inside the text.
    const size_t from = random() % 3 == 0 ? 0 : random() % text.size();
    UnclosedConstructs unclosed(text, from);
    for (size_t at = from; at < text.size(); ++at) {
      const std::string_view open = std::string_view(text).substr(at, 5);
      // Only the five characters that name a drawable construct count as opening tags; near the
      // text's end the view is shorter than five.
      if (!FindConstruct(open).draw) continue;
      const bool found = FindConstructEnd(std::string_view(text).substr(at), open, ClosingTag(open)).found;
      // Unclosed(at) must hold exactly when the search from that tag finds no end.
      ASSERT_EQ(unclosed.Unclosed(at), !found) << text << " at " << at;
    }
  }
}

TEST(ParseColour, TriplesNumbersAndNames) {
  const struct {
    const char* text;
    platform::Colour expected;
  } cases[] = {
      {"255;128;0", 33023}, {"naranja", 33023},   {" Orange ", 33023},    {"255;0", 255},
      {"16777215", 16777215}, {"-1", 0},          {"VIOLET", 0},          {"Violeta", platform::Rgb(128, 0, 255)},
      {"rojo", 255},        {"Negro", 0},         {"300;0;0", 255},       {"99999999", 16777215},
      {"0;-5;0", 0},        {"12.5", 12},         {"gris", platform::Rgb(192, 192, 192)}, {"", 0},
  };
  // The numbers are red in the low byte: "255;128;0" gives 255 + 128 × 256 = 33023. Out-of-range
  // parts are clamped ("300;0;0" gives 255), and "12.5" drops its fraction.
  for (const auto& c : cases) EXPECT_EQ(ParseColour(c.text), c.expected) << c.text;
}

TEST(ParseNameArgs, SplitsNameAndTwoNumbers) {
  std::string name;
  double a = -1, b = -1;
  ParseNameArgs("REC,20,5.5", name, a, b);
  EXPECT_EQ(name, "REC");
  EXPECT_EQ(a, 20);
  EXPECT_EQ(b, 5.5);
  // A bare name sets both numbers back to 0 rather than keeping the earlier 20 and 5.5.
  ParseNameArgs("REC", name, a, b);
  EXPECT_EQ(name, "REC");
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST(ReadMarkupNumber, ReadsAsFarAsANumberGoes) {
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number, so "3.4.5" gives 3.4 and "abc" gives 0.
  EXPECT_EQ(ReadMarkupNumber(" 12.5:"), 12.5);
  EXPECT_EQ(ReadMarkupNumber("-28:"), -28);
  EXPECT_EQ(ReadMarkupNumber(".5"), 0.5);
  EXPECT_EQ(ReadMarkupNumber("abc"), 0);
  EXPECT_EQ(ReadMarkupNumber("3.4.5"), 3.4);
}
