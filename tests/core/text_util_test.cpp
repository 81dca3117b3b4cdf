#include <gtest/gtest.h>

#include "core/text/cp1252.h"
#include "core/text/text_util.h"

namespace {

TEST(TextUtil, CharacterCounting) {
  const std::string s = "a×ñb";
  EXPECT_EQ(txt::Len(s), 4u);
  EXPECT_EQ(txt::Mid(s, 2, 2), "×ñ");
  EXPECT_EQ(txt::Mid(s, 9, 2), "");
  EXPECT_EQ(txt::Left(s, 10), s);
  EXPECT_EQ(txt::Right(s, 2), "ñb");
  EXPECT_EQ(txt::FitWidth("ñ", 3), "ñ  ");
  EXPECT_EQ(txt::FitWidth("ññññ", 2), "ññ");
  EXPECT_EQ(txt::Upper("áñz×ÿ"), "ÁÑZ×Ÿ");
}

TEST(TextUtil, ValReadsTheLeadingNumberWithoutLocale) {
  struct Case {
    std::string text;
    double value;
  } cases[] = {{"  42abc", 42}, {"-3.5", -3.5}, {"6.0E24", 6.0e24}, {"1e", 1}, {"abc", 0},
               {"", 0},         {".5", 0.5},   {"0015", 15},        {"1.2.3", 1.2}, {"2E-3x", 0.002}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(txt::Val(c.text), c.value);
  }
}

TEST(TextUtil, ZeroPadCutsFromTheLeft) {
  EXPECT_EQ(txt::ZeroPad(7, 3), "007");
  EXPECT_EQ(txt::ZeroPad(1234, 3), "234");
  EXPECT_EQ(txt::ZeroPad(1000, 3), "000");
}

TEST(Cp1252, RoundTripOfEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = txt::Cp1252ToUtf8(all);
  std::string back;
  ASSERT_TRUE(txt::Utf8ToCp1252(utf8, back));
  EXPECT_EQ(back, all);
  EXPECT_EQ(txt::Cp1252ToUtf8("\x80\xD7\xF7\xF1\xB0"), "€×÷ñ°");
}

TEST(Cp1252, UnmappableCharacterIsReported) {
  std::string out, bad;
  EXPECT_FALSE(txt::Utf8ToCp1252("x ≤ 3", out, &bad));
  EXPECT_EQ(bad, "≤");
}

TEST(Cp1252, TextFilesAreUtf8OrWindows1252) {
  EXPECT_EQ(txt::DecodeTextFile("\xEF\xBB\xBFplain ñ"), "plain ñ");
  EXPECT_EQ(txt::DecodeTextFile("caf\xE9"), "café");
}

}  // namespace
