// The walk of one line: wrapping, inline codes, scripts and symbols, on the
// fixed-metrics canvas (12 points: characters 120 wide + 2 of room, H = 300).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/notation_codes.h"
#include "tests/render/render_fixture.h"

TEST(LineLayout, WrapsAfterASpaceOrASoftHyphenOrInsideALongWord) {
  const struct {
    const char* text;
    double room;  // width between the margins
    const char* fitted;
  } cases[] = {
      {"ab cd ef", 10 * 122, ""},
      {"ab cd ef", 6 * 122, "ab cd "},  // the third word overflows
      {"abcdefgh", 3 * 122 + 1, "abcd"},  // no break: up to the overflowing character
      {"ab&_cd ef", 4 * 122 + 120 + 1, "ab&_"},  // "&_" counts its hyphen and breaks
      {"a& b& c", 2 * 122 + 1, "a& b"},  // a hard space is no break
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.frame.PageWidth = c.room;
    f.frame.Margins = {};
    std::string fitted = "x";
    f.MeasureLine(c.text, &fitted);
    EXPECT_EQ(fitted, c.fitted) << c.text;
  }
}

TEST(LineLayout, InnerTextsAreMeasuredWhole) {
  RenderFixture f;
  f.frame.PageWidth = 10000;
  f.frame.Margins = {};
  std::string fitted;
  f.MeasureLine("#COC(" + std::string(85, 'a') + "#N)(b#COC)", &fitted);
  // The numerator is wider than the page: the construct overflows as one element.
  EXPECT_NEAR(f.st.Box(3).Width, 85 * 122, 1e-6);
  EXPECT_FALSE(fitted.empty());
}

TEST(LineLayout, SoftHyphenShowsOnlyAtTheEndOfTheDrawnText) {
  RenderFixture f;
  f.DrawLine("ab&_cd");
  EXPECT_EQ(f.canvas.PrintedText(), "abcd");
  f.DrawLine("ab&_");
  EXPECT_EQ(f.canvas.PrintedText(), "ab-");
}

TEST(LineLayout, EscapesDroppedSignsAndSymbols) {
  const struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {"a__b^^c##d&&e", "a_b^c#d&e"},
      {"#Xy", "Xy"},       // a "#" that opens nothing is dropped
      {"&x", "x"},         // an unknown code drops its "&"
      {"a-b", "a\xE2\x80\x93" "b"},  // "-" is an en dash
      {"&vacio&Vacio", "\xC3\x86\xC3\x86"},  // both code 198
      {"&Sigma&sigma", "Ss"},
      {"&union", "U"},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.DrawLine(c.text);
    EXPECT_EQ(f.canvas.PrintedText(), c.printed) << c.text;
  }
}

TEST(LineLayout, SymbolsUseTheirFontAndShareTheBaseline) {
  RenderFixture f;
  f.DrawLine("&+Ia&alfa&union", 1000, 1000);
  const auto texts = f.canvas.Of(DrawOp::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].font.Name, "Symbol");
  EXPECT_TRUE(texts[1].font.Italic);
  EXPECT_EQ(texts[2].font.Name, "MT Extra");
  EXPECT_EQ(f.canvas.FontName(), "Times New Roman");
}

TEST(LineLayout, DigitsAndOperatorsStandUprightInItalicText) {
  RenderFixture f;
  const BoxRecord box = f.DrawLine("&+I2x+y", 1000, 1000);
  const auto texts = f.canvas.Of(DrawOp::Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_FALSE(texts[0].font.Italic);
  EXPECT_TRUE(texts[1].font.Italic);
  EXPECT_FALSE(texts[2].font.Italic);
  // "+" has 0.04 × H = 12 twips of room on each side and sits 0.072 × H lower.
  EXPECT_NEAR(texts[2].x1, texts[1].x1 + 121 + 12, 1e-6);
  EXPECT_NEAR(texts[2].y1, 1000 + 0.072f * 300, 1e-4);
  EXPECT_NEAR(box.Width, 3 * 122 + 120 + 24, 1e-6);
}

TEST(LineLayout, ScriptsAreSmallerAndSubscriptsDeepenTheLine) {
  RenderFixture f;
  BoxRecord box = f.DrawLine("x^2", 1000, 1000);
  auto texts = f.canvas.Of(DrawOp::Text);
  EXPECT_EQ(texts[1].font.Size, 8);
  EXPECT_EQ(texts[1].y1, 1000);
  EXPECT_EQ(box.Below, 300);
  box = f.DrawLine("x_2", 1000, 1000);
  texts = f.canvas.Of(DrawOp::Text);
  EXPECT_NEAR(texts[1].y1, 1000 + 200 / 1.4, 1e-6);
  EXPECT_NEAR(box.Below, 330, 1e-6);
}

TEST(LineLayout, PowerOfTenAndFontCodes) {
  RenderFixture f;
  f.DrawLine("6&.674&E-11 N", 1000, 1000);
  // "&." is replaced before the walk; met here, only its "&" drops.
  EXPECT_EQ(f.canvas.PrintedText(), "6.674\xC3\x97" "10\xE2\x80\x93" "11 N");
  f.DrawLine("a&FS=10:b&FN=Arial:c#COC(1#N)(2#COC)d", 1000, 1000);
  const auto texts = f.canvas.Of(DrawOp::Text);
  EXPECT_EQ(texts[1].font.Size, 10);
  // The 10-point text shares the baseline of the 12-point text: 240 − 200 lower.
  EXPECT_NEAR(texts[1].y1, 1000 + 40, 1e-6);
  EXPECT_EQ(texts[2].font.Name, "Arial");
  EXPECT_EQ(texts.back().font.Name, "Times New Roman");
}

TEST(LineLayout, TabMovesThePenAndForgetsEarlierWidth) {
  RenderFixture f;
  f.frame.PageWidth = 10000;
  f.frame.Margins = {0, 0, 1000, 1000};
  const BoxRecord box = f.DrawLine("#COC(a#N)(b#COC)&SP=50:x", 500, 1000);
  const auto texts = f.canvas.Of(DrawOp::Text);
  EXPECT_NEAR(texts.back().x1, 500 + 4000 + 1, 1e-6);
  EXPECT_NEAR(box.Width, 4000 + 122, 1e-6);
}

TEST(LineLayout, FilledBoxAndColoursInTheDrawPass) {
  RenderFixture f;
  f.DrawLine("&BC=Blanco:&FF=REC,20,5.5:&FC=0;0;255:a", 1000, 1000);
  const auto fills = f.canvas.Of(DrawOp::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NEAR(fills[0].x2 - fills[0].x1, 20 / 25.4 * 1440, 1e-6);
  EXPECT_NEAR(fills[0].y2 - fills[0].y1, 5.5 / 25.4 * 1440, 1e-6);
  EXPECT_EQ(fills[0].colour, platform::Rgb(255, 255, 255));
  EXPECT_EQ(f.canvas.Of(DrawOp::Text)[0].colour, platform::Rgb(0, 0, 255));
  EXPECT_NEAR(f.canvas.Of(DrawOp::Text)[0].x1, 1001, 1e-6);  // the box took no width
}

TEST(LineLayout, FilledBoxWithNegativeSidesReachesLeftAndUp) {
  // A chart's bar: 3 mm wide to the left of the pen, 8 mm high above it; never the whole page.
  RenderFixture f;
  f.DrawLine("&BC=80;200;80:&FF=REC,-3,-8:x", 1000, 1000);
  const auto fills = f.canvas.Of(DrawOp::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NEAR(std::min(fills[0].x1, fills[0].x2), 1000 - 3 / 25.4 * 1440, 1e-6);
  EXPECT_NEAR(std::max(fills[0].x1, fills[0].x2), 1000, 1e-6);
  EXPECT_NEAR(std::fabs(fills[0].y2 - fills[0].y1), 8 / 25.4 * 1440, 1e-6);
}

TEST(LineLayout, CodeWithoutItsColonEndsTheLine) {
  RenderFixture f;
  const BoxRecord box = f.DrawLine("ab&FS=14 cd");
  EXPECT_EQ(f.canvas.PrintedText(), "ab");
  EXPECT_NEAR(box.Width, 244, 1e-6);
}

TEST(NotationCodes, ReplacedInOrderWithTheCurrentStrings) {
  RenderEnv env;
  SetNotationDefaults(env.Notation);
  env.Notation.DecimalMark = ",";
  env.SineNameText = "sin";
  env.AndWordText = "and";
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"3&.14", "3,14"},
      {"&NSM and &SM", "dollar and $"},
      {"&&SM", "&$"},
      {"&DT", "&sigma"},
      {"&sen x &and y", "sin x and y"},
      {"&(1&,2&)", "(1,2)"},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateNotationCodes(c.in, env), c.out) << c.in;
  // A value put in by an earlier code is searched by the later ones.
  env.Notation.DecimalMark = "&sen";
  EXPECT_EQ(TranslateNotationCodes("&.", env), "sin");
}

// Every byte of a translation leads back to where its text starts in the
// line as written: a value to its code's first byte, also when a later code
// takes up an earlier one's value.
TEST(NotationCodes, EveryByteLeadsBackToWhereItWasWritten) {
  RenderEnv env;
  SetNotationDefaults(env.Notation);
  env.Notation.DecimalMark = ",";
  env.Notation.ListSeparator = ";";
  const struct {
    std::string in, out;
    std::vector<size_t> from;
  } cases[] = {
      {"3&.14", "3,14", {0, 1, 3, 4}},
      {"&NPM x", "dollars x", {0, 0, 0, 0, 0, 0, 0, 4, 5}},
      // "&." gives "&,", which the separator's code then takes.
      {"a&&.b", "a;b", {0, 1, 4}},
      {"no codes", "no codes", {}},
      {"& alone", "& alone", {}},
  };
  for (const auto& c : cases) {
    std::vector<size_t> from{99};
    EXPECT_EQ(TranslateNotationCodes(c.in, env, from), c.out) << c.in;
    EXPECT_EQ(TranslateNotationCodes(c.in, env), c.out) << c.in;
    EXPECT_EQ(from, c.from) << c.in;
  }
}

TEST(LineLayout, TheDrawPassNeverPlacesAConstructByAnotherOnesBox) {
  const std::string text = "a#COC(1#N)(2#COC)b";
  RenderFixture f;
  f.MeasureLine(text);
  const platform::FontState font = f.canvas.Font();
  // The construct's box (box 2) as if the passes had gone apart.
  f.st.Box(2).Source = "#SQR(x#SQR)";
  f.st.Box(2).Width = 5000;
  f.canvas.SetFont(font);
  f.canvas.ops.clear();
  f.st.pass = Pass::Draw;
  f.st.boxCounter = 1;
  f.canvas.MoveTo(1000, 1000);
  LayoutMarkupLine(f.st, text, nullptr);
  EXPECT_EQ(f.canvas.PrintedText(), "a*ERROR*b");
  // The line goes on right after the marking, not 5000 twips later.
  EXPECT_NEAR(f.canvas.CurrentX(), 1000 + 2 * 122 + f.canvas.TextWidth("*ERROR*"), 10);
}

// A table cell is laid out with a space on either side without being copied:
// the space after may join the text's last element or be passed over with
// it, so each case is compared with the text written with its spaces, in
// both passes, short and after a long run of text.
TEST(LineLayout, SpacedTextsLayOutAsTheTextWrittenWithItsSpaces) {
  const std::string texts[] = {
      "", "x", "a&", "a&&", "a_", "a^", "ab&_", "a##", "a#", "x&E+12", "&FS=20:x", "a&FS=20",
      "x#NES(y", "x#COC(1#N)(2", "#COC(1#N)(2#COC)", "&FC=Rojo:r", "a&alpha", "caf\xC3\xA9", "a\xC3",
  };
  const std::string longRun = "#NES(" + std::string(100, 'w') + "#NES)" + std::string(50, 'v');
  struct Drawn {
    BoxRecord box;
    std::vector<DrawOp> ops;
  };
  const auto layOut = [](const SpacedText& text) {
    RenderFixture f;
    f.st.pass = Pass::Measure;
    LayoutMarkupLine(f.st, text);
    Drawn d{f.st.Box(1), {}};
    f.canvas.SetFont({});
    f.canvas.SetFontSize(12);
    f.canvas.ops.clear();
    f.st.pass = Pass::Draw;
    f.st.boxCounter = 1;
    f.canvas.MoveTo(1000, 1000);
    LayoutMarkupLine(f.st, text);
    d.ops = f.canvas.ops;
    return d;
  };
  for (const std::string& end : texts)
    for (const std::string& text : {end, longRun + end})
      for (const bool before : {false, true})
        for (const bool after : {false, true}) {
          SCOPED_TRACE(testing::Message() << '"' << text << "\" " << before << after);
          const std::string written = (before ? " " : "") + text + (after ? " " : "");
          const Drawn spaced = layOut(SpacedText{text, before, after});
          const Drawn plain = layOut(SpacedText{written});
          EXPECT_EQ(spaced.box.Width, plain.box.Width);
          EXPECT_EQ(spaced.box.Above, plain.box.Above);
          EXPECT_EQ(spaced.box.Below, plain.box.Below);
          ASSERT_EQ(spaced.ops.size(), plain.ops.size());
          for (size_t k = 0; k < plain.ops.size(); ++k) {
            EXPECT_EQ(spaced.ops[k].text, plain.ops[k].text) << k;
            EXPECT_EQ(spaced.ops[k].x1, plain.ops[k].x1) << k;
            EXPECT_EQ(spaced.ops[k].y1, plain.ops[k].y1) << k;
            EXPECT_EQ(spaced.ops[k].font, plain.ops[k].font) << k;
            EXPECT_EQ(spaced.ops[k].colour, plain.ops[k].colour) << k;
          }
        }
}
