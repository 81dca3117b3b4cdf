#include <gtest/gtest.h>

#include "render/construct_args.h"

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
    EXPECT_EQ(part.found ? std::string(part.whole) : ErrorMarking(open, close), expected) << c.text;
    // The size and the inner text are those of the part, or of the marking in its place.
    EXPECT_EQ(part.size, expected.size()) << c.text;
    EXPECT_EQ(part.inner, expected.substr(open.size(), expected.size() - open.size() - close.size())) << c.text;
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
  for (const auto& c : cases) EXPECT_EQ(ParseColour(c.text), c.expected) << c.text;
}

TEST(ParseNameArgs, SplitsNameAndTwoNumbers) {
  std::string name;
  double a = -1, b = -1;
  ParseNameArgs("REC,20,5.5", name, a, b);
  EXPECT_EQ(name, "REC");
  EXPECT_EQ(a, 20);
  EXPECT_EQ(b, 5.5);
  ParseNameArgs("REC", name, a, b);
  EXPECT_EQ(name, "REC");
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST(ReadMarkupNumber, ReadsAsFarAsANumberGoes) {
  EXPECT_EQ(ReadMarkupNumber(" 12.5:"), 12.5);
  EXPECT_EQ(ReadMarkupNumber("-28:"), -28);
  EXPECT_EQ(ReadMarkupNumber(".5"), 0.5);
  EXPECT_EQ(ReadMarkupNumber("abc"), 0);
  EXPECT_EQ(ReadMarkupNumber("3.4.5"), 3.4);
}
