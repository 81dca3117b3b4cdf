// The clock face, probed pixel by pixel on the figure canvas, and the time in
// English words.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/generation/generator_failure.h"
#include "generators/common/clock_face.h"
#include "platform/figure_canvas.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

namespace {

using common::ClockFigure;
using common::WriteTimeInEnglish;
using platform::PicDIRU;

constexpr std::int32_t kHand = platform::Rgb(255, 0, 64);
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = platform::Rgb(255, 255, 255);
constexpr double kCentre = 125;

class ClockFigureTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  // The pixel at `distance` pixels from the centre in the direction of the
  // hour mark `hour` (12 up, 3 right), as a clock reads it.
  static std::int32_t Along(double hour, double distance) {
    const double a = hour * M_PI / 6;
    return PicDIRU().Point(static_cast<int>(std::lround(kCentre + distance * std::sin(a))),
                           static_cast<int>(std::lround(kCentre - distance * std::cos(a))));
  }
  static int HandPixels() {
    int n = 0;
    for (int y = 0; y < PicDIRU().Height(); ++y)
      for (int x = 0; x < PicDIRU().Width(); ++x) n += PicDIRU().Point(x, y) == kHand;
    return n;
  }
};

TEST_F(ClockFigureTest, HandsPointAtTheTimeAndReachTheirLengths) {
  // Three o'clock: the minute hand up, 83 pixels long; the hour hand right, 59.
  const std::string name = ClockFigure(3, 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::QlTempFolder() / name)) << name;
  EXPECT_EQ(PicDIRU().Width(), 250);
  EXPECT_EQ(PicDIRU().Height(), 250);
  EXPECT_EQ(Along(0, 20), kHand);
  EXPECT_EQ(Along(0, 80), kHand);
  EXPECT_NE(Along(0, 89), kHand);  // past the tip and its rounded end
  EXPECT_EQ(Along(3, 20), kHand);
  EXPECT_EQ(Along(3, 56), kHand);
  EXPECT_NE(Along(3, 65), kHand);
  EXPECT_NE(Along(6, 40), kHand);
  EXPECT_NE(Along(9, 40), kHand);

  // Half past twelve: the minute hand down; the hour hand half way to one,
  // 15 degrees clockwise from straight up.
  ClockFigure(0, 30);
  EXPECT_EQ(Along(6, 40), kHand);
  EXPECT_EQ(Along(6, 80), kHand);
  EXPECT_EQ(Along(0.5, 30), kHand);
  EXPECT_EQ(Along(0.5, 55), kHand);
  EXPECT_NE(Along(0, 55), kHand);  // not straight up
  EXPECT_NE(Along(1, 55), kHand);  // nor at one
  EXPECT_NE(Along(3, 40), kHand);  // nothing left of the three o'clock hands
}

TEST_F(ClockFigureTest, FaceWithoutHandsKeepsNothingOfTheClockBefore) {
  ClockFigure(3, 0);
  ASSERT_GT(HandPixels(), 500);
  ClockFigure(-1, 0);
  EXPECT_EQ(HandPixels(), 0);
  // Rim, hour dots and the cap: black ring with a white middle.
  EXPECT_EQ(Along(3, 118.75), kBlack);
  EXPECT_EQ(Along(7, 118.75), kBlack);
  for (int hour : {1, 2, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(Along(hour, 106.875), kBlack) << hour;
  EXPECT_EQ(PicDIRU().Point(125, 125), kWhite);
  EXPECT_EQ(Along(3, 7.125), kBlack);
  EXPECT_EQ(Along(3, 30), kWhite);
  // The four numerals at their places: 12 and 6 centred over the centre, 3 and
  // 9 centred on its row.
  const auto& texts = PicDIRU().PrintedTexts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "12");
  EXPECT_NEAR(texts[0].x + PicDIRU().TextWidth("12") / 2, 125, 1e-9);
  EXPECT_NEAR(texts[0].y, 9.8125, 1e-9);
  EXPECT_EQ(texts[1].text, "3");
  EXPECT_NEAR(texts[1].x, 215.25, 1e-9);
  EXPECT_NEAR(texts[1].y + PicDIRU().TextHeight("3") / 2, 125, 1e-9);
  EXPECT_EQ(texts[2].text, "6");
  EXPECT_NEAR(texts[2].y, 205.75, 1e-9);
  EXPECT_EQ(texts[3].text, "9");
  EXPECT_NEAR(texts[3].x, 18.125, 1e-9);
  EXPECT_EQ(PicDIRU().FontName(), "Arial");
  EXPECT_TRUE(PicDIRU().FontBold());
  EXPECT_EQ(PicDIRU().FontSize(), 24);
}

TEST(TimeInEnglish, TheWordsOfTheExamples) {
  const struct {
    double hour, minute;
    const char* sentence;
  } cases[] = {
      {0, 0, "It's twelve o'clock"},       {3, 15, "It's a quarter past three"}, {2, 30, "It's half past two"},
      {11, 45, "It's a quarter to twelve"}, {0, 35, "It's twenty five to one"},   {7, 5, "It's five past seven"},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteTimeInEnglish(c.hour, c.minute), c.sentence) << c.hour << ":" << c.minute;
}

TEST(TimeInEnglish, EveryTimeOfTheClockExercises) {
  const char* const hours[] = {"twelve", "one", "two", "three", "four", "five", "six",
                               "seven",  "eight", "nine", "ten", "eleven", "twelve"};
  // Minutes 5 to 55 by the hour they are said with: this one, or the next.
  const char* const past[] = {"five past", "ten past", "a quarter past", "twenty past", "twenty five past",
                              "half past"};
  const char* const to[] = {"twenty five to", "twenty to", "a quarter to", "ten to", "five to"};
  int checked = 0;
  for (int hour = 0; hour <= 11; ++hour) {
    for (int minute = 0; minute <= 55; minute += 5) {
      std::string expected;
      if (minute == 0) expected = std::string("It's ") + hours[hour] + " o'clock";
      else if (minute <= 30) expected = std::string("It's ") + past[minute / 5 - 1] + " " + hours[hour];
      else expected = std::string("It's ") + to[minute / 5 - 7] + " " + hours[hour + 1];
      EXPECT_EQ(WriteTimeInEnglish(hour, minute), expected);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 144);
}

TEST(TimeInEnglish, TimesWithoutWordsFailInsteadOfReadingPastTheTables) {
  for (const auto& [hour, minute] : {std::pair{12.0, 40.0}, {-1.0, 0.0}, {-1.0, 10.0}, {3.0, 65.0}, {13.0, 0.0}})
    EXPECT_THROW(WriteTimeInEnglish(hour, minute), GeneratorFailure) << hour << ":" << minute;
  EXPECT_EQ(WriteTimeInEnglish(3, -5), "It's ");
}

}  // namespace
