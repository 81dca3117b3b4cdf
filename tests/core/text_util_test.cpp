/*
 * Tests the txt text helpers, which count UTF-8 characters rather than bytes. Val parses a leading
 * number independently of the locale. ZeroPad keeps the last digits of the magnitude, and
 * RoundToLong rounds half to even while clamping to the long long range. Windows-1252 conversion
 * must round-trip every byte and report characters it cannot map. DecodeTextFile strips a UTF-8
 * BOM or falls back to Windows-1252.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/text/cp1252.h"
#include "core/text/text_util.h"

namespace {

TEST(TextUtil, CharacterCounting) {
  // × and ñ take two bytes each, so positions and lengths here are in characters, counted from 1
  // in Mid.
  const std::string s = "a×ñb";
  EXPECT_EQ(txt::Len(s), 4u);
  EXPECT_EQ(txt::Mid(s, 2, 2), "×ñ");
  EXPECT_EQ(txt::Mid(s, 9, 2), "");
  EXPECT_EQ(txt::Left(s, 10), s);
  EXPECT_EQ(txt::Right(s, 2), "ñb");
  // FitWidth pads with spaces or cuts, to exactly the given number of characters.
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
  // Only the last digits are kept; the sign is dropped.
  EXPECT_EQ(txt::ZeroPad(1234, 3), "234");
  EXPECT_EQ(txt::ZeroPad(1000, 3), "000");
  EXPECT_EQ(txt::ZeroPad(-42, 4), "0042");
  // The magnitude of the minimum, 9223372036854775808, cannot be held in a long long, yet its last
  // four digits still come out.
  EXPECT_EQ(txt::ZeroPad(std::numeric_limits<long long>::min(), 4), "5808");
}

// Half to even inside the range; past it (a number read from a file or a
// server reply) the nearest end, never an undefined conversion.
TEST(TextUtil, RoundToLongRoundsHalfToEvenAndStaysInRange) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  const struct {
    double value;
    long long rounded;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-0.4, 0},
      {1e15 + 0.5, 1000000000000000},
      {9223372036854774784.0, 9223372036854774784LL},  // the largest double below 2^63
      {9223372036854775808.0, kMax},                   // 2^63
      {9e99, kMax},
      {1.7976931348623157e308, kMax},
      {-9223372036854775808.0, kMin},  // -2^63 itself fits
      {-1e300, kMin},
      {std::numeric_limits<double>::infinity(), 0},
      {-std::numeric_limits<double>::infinity(), 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(txt::RoundToLong(c.value), c.rounded);
  }
}

TEST(Cp1252, RoundTripOfEveryByte) {
  std::string all;
  // The input holds all 256 byte values, so every one must survive the trip through UTF-8 and
  // back.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = txt::Cp1252ToUtf8(all);
  std::string back;
  ASSERT_TRUE(txt::Utf8ToCp1252(utf8, back));
  EXPECT_EQ(back, all);
  EXPECT_EQ(txt::Cp1252ToUtf8("\x80\xD7\xF7\xF1\xB0"), "€×÷ñ°");
}

TEST(Cp1252, UnmappableCharacterIsReported) {
  std::string out, bad;
  // ≤ has no Windows-1252 byte, so the conversion fails and hands back the offending character.
  EXPECT_FALSE(txt::Utf8ToCp1252("x ≤ 3", out, &bad));
  EXPECT_EQ(bad, "≤");
}

TEST(Cp1252, TextFilesAreUtf8OrWindows1252) {
  // A leading UTF-8 BOM is stripped, while a lone 0xE9 byte, not valid UTF-8, is read as
  // Windows-1252 é.
  EXPECT_EQ(txt::DecodeTextFile("\xEF\xBB\xBFplain ñ"), "plain ñ");
  EXPECT_EQ(txt::DecodeTextFile("caf\xE9"), "café");
}

}  // namespace
