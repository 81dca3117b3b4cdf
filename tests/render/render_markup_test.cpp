// Whole texts: source lines, marks, the page-full signal and the page frame,
// on the fixed-metrics canvas as the screen (12 points: H = 300, line pitch 360).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tests/render/render_fixture.h"

namespace {
constexpr double kMargin = 16.0 / 25.4 * 1440.0;
}

TEST(RenderMarkup, SourceLinesAndTheirPlaces) {
  const struct {
    const char* text;
    size_t lines;
    const char* printed;
  } cases[] = {
      {"", 1, ""},
      {"a&LFb&LF", 3, "ab"},
      {"a\r\nb", 1, "ab"},
      {"#MARK=012 x", 1, " x"},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.Render(c.text);
    EXPECT_EQ(f.lines.size(), c.lines) << c.text;
    EXPECT_EQ(f.canvas.PrintedText(), c.printed) << c.text;
  }
  RenderFixture f;
  f.Render("a&LFb");
  EXPECT_NEAR(f.lines[0].X, kMargin + 1 - 1, 1e-6);
  EXPECT_NEAR(f.lines[0].Y, kMargin, 1e-6);
  EXPECT_NEAR(f.lines[1].Y, kMargin + 360, 1e-6);
}

TEST(RenderMarkup, MarksRecordTheRegionOfEachProblem) {
  RenderFixture f;
  f.Render("#MARK=003a&LFb&LF#MARK=007c");
  const PageFrame& p = f.result;
  ASSERT_EQ(p.MarkCount(), 2);
  EXPECT_EQ(p.MarkTable[0].MarkId, 3);
  EXPECT_EQ(p.MarkTable[1].MarkId, 7);
  EXPECT_EQ(p.CurrentMark, 7);
  EXPECT_FALSE(p.Overflowed);
  EXPECT_NEAR(p.MarkTable[0].MarkTop, kMargin, 1e-6);
  EXPECT_NEAR(p.MarkTable[1].MarkTop, kMargin + 720, 1e-6);
  EXPECT_NEAR(p.MarkTable[0].MarkBottom, kMargin + 720 - 300.0 / 8, 1e-6);
  EXPECT_NEAR(p.MarkTable[1].MarkBottom, kMargin + 1080 + 300 + 300, 1e-6);
  EXPECT_FALSE(p.MarkTable[0].MarkSelected);
}

TEST(RenderMarkup, OnlyAMarkWithThreeDigitsAtTheStartCounts) {
  for (const char* text : {"#MARK=12x", "a#MARK=012", "#MARK=1a2"}) {
    RenderFixture f;
    f.Render(text);
    EXPECT_EQ(f.result.MarkCount(), 0) << text;
  }
}

TEST(RenderMarkup, OverflowStopsAtTheLineThatDoesNotFit) {
  // Lines fit while their top + 600 (their height and the next line's) stays
  // above the bottom margin: a page of 2 × margin + 300 + 360 × 4 + 1 holds five.
  const double height = 2 * kMargin + 300 + 360 * 4 + 1;
  const struct {
    const char* text;
    long mark;
  } cases[] = {
      {"#MARK=004a&LFb&LFc&LF#MARK=005d&LFe&LFf&LFg", -5},
      {"a&LFb&LFc&LFd&LFe&LFf", 0},             // before any mark: only the flag tells
      {"#MARK=000a&LFb&LFc&LFd&LFe&LFf", 0},    // inside mark 0 likewise
  };
  for (const auto& c : cases) {
    RenderFixture f(11906, height);
    f.Render(c.text);
    EXPECT_EQ(f.lines.size(), 5u) << c.text;
    EXPECT_TRUE(f.result.Overflowed) << c.text;
    EXPECT_EQ(f.result.CurrentMark, c.mark) << c.text;
  }
  RenderFixture f(11906, height);
  f.Render("a&LFb&LFc&LFd&LFe");
  EXPECT_FALSE(f.result.Overflowed);
}

TEST(RenderMarkup, LongLineWrapsIntoSeveralOutputLines) {
  RenderFixture f(2 * kMargin + 10 * 122 + 1, 16838);
  f.Render("aaaa bbbb cccc dddd");
  ASSERT_EQ(f.lines.size(), 2u);
  EXPECT_EQ(f.canvas.PrintedText(), "aaaa bbbb cccc dddd");
  // A line whose last element overflows leaves no empty line behind.
  RenderFixture g(2 * kMargin + 3 * 122 + 1, 16838);
  g.Render("abcd");
  EXPECT_EQ(g.lines.size(), 1u);
}

TEST(RenderMarkup, FontSizeZeroAndTheLeftIndent) {
  RenderFixture f;
  double size = 0;
  RenderMarkup("x", size, RenderTarget::Screen(f.canvas, 1.0), f.result, f.env, &f.lines);
  EXPECT_EQ(size, 5);
  RenderFixture g;
  g.Render("a&LSAN=10:b&LFc");
  EXPECT_EQ(g.canvas.PrintedText(), "abc");
  EXPECT_NEAR(g.lines[0].X - kMargin, 0.73 * 10 / 25.4 * 1440, 1e-6);
  EXPECT_NEAR(g.lines[1].X, g.lines[0].X, 1e-6);
}

TEST(RenderMarkup, PaperTakesItsFrameFromItself) {
  RecordingCanvas paper(12240, 15840, true);
  RenderEnv env;
  SetNotationDefaults(env.Notation);
  PageFrame frame;  // no earlier render
  double size = 12;
  ASSERT_TRUE(RenderMarkup("text", size, RenderTarget::Paper(paper), frame, env));
  EXPECT_EQ(frame.PageWidth, 12240);
  EXPECT_EQ(frame.PageHeight, 15840);
  EXPECT_NEAR(frame.Margins.MarginLeft, kMargin - 348, 1e-6);
  EXPECT_NEAR(frame.Margins.MarginRight, kMargin - 148, 1e-6);
  EXPECT_NEAR(frame.Margins.MarginTop, kMargin - 287, 1e-6);
  EXPECT_NEAR(frame.Margins.MarginBottom, kMargin - 286, 1e-6);
  EXPECT_EQ(paper.PrintedText(), "text");
}

TEST(RenderMarkup, ARenderOnTheSameCanvasMeanwhileIsRefused) {
  RenderFixture f;
  bool nested = true;
  int calls = 0;
  f.canvas.onPrint = [&]() {
    if (calls++ == 0) {
      double size = 12;
      PageFrame inner;
      nested = RenderMarkup("inner", size, f.target, inner, f.env);
    }
  };
  f.Render("#MARK=001outer");
  EXPECT_FALSE(nested);
  EXPECT_EQ(f.canvas.PrintedText(), "outer");
  EXPECT_EQ(f.result.CurrentMark, 1);
}

TEST(RenderMarkup, ADrawerThatThrowsLeavesTheShownPageAndItsCanvasAsTheyWere) {
  const std::string text = "#MARK=001a #COC(1#N)(2#COC)&LF#MARK=002b";
  RenderFixture f;
  const RenderTarget screen = RenderTarget::Screen(f.canvas, 2.0);
  PageFrame shown;
  double size = 24;
  ASSERT_TRUE(RenderMarkup(text, size, screen, shown, f.env));
  const std::string drawn = f.canvas.PrintedText();
  ASSERT_EQ(shown.MarkCount(), 2);

  // A render on paper whose fraction drawer fails half-way.
  RecordingCanvas paper(12240, 15840, true);
  paper.onPrint = [&] {
    if (paper.PrintedText().back() == '2') throw std::runtime_error("drawer failed");
  };
  size = 12;
  EXPECT_THROW(RenderMarkup(text, size, RenderTarget::Paper(paper), shown, f.env), std::runtime_error);
  EXPECT_EQ(shown.MarkCount(), 2);
  EXPECT_EQ(shown.CurrentMark, 2);
  EXPECT_NEAR(shown.Margins.MarginTop, 2 * kMargin, 1e-6);
  EXPECT_NEAR(shown.PageWidth, f.canvas.Width(), 1e-6);

  // Neither canvas is left refusing renders, and the screen draws as before.
  paper.onPrint = nullptr;
  PageFrame sheet;
  EXPECT_TRUE(RenderMarkup(text, size, RenderTarget::Paper(paper), sheet, f.env));
  EXPECT_NEAR(sheet.Margins.MarginTop, kMargin - 287, 1e-6);
  f.canvas.ops.clear();
  size = 24;
  PageFrame again;
  ASSERT_TRUE(RenderMarkup(text, size, screen, again, f.env));
  EXPECT_EQ(f.canvas.PrintedText(), drawn);
  ASSERT_EQ(again.MarkCount(), 2);
  EXPECT_DOUBLE_EQ(again.MarkTable[1].MarkTop, shown.MarkTable[1].MarkTop);
  EXPECT_DOUBLE_EQ(again.MarkTable[1].MarkBottom, shown.MarkTable[1].MarkBottom);
}

TEST(RenderMarkup, DeepNestingAndManyConstructsStaySafe) {
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "#SQR(";
  deep += "x";
  for (int i = 0; i < 200; ++i) deep += "#SQR)";
  RenderFixture f;
  f.Render(deep);
  EXPECT_NE(f.canvas.PrintedText().find("*ERROR*"), std::string::npos);

  std::string wide;
  for (int i = 0; i < 400; ++i) wide += "#COC(1#N)(2#COC)";
  RenderFixture g(1e7, 16838);
  g.Render(wide);
  EXPECT_EQ(g.canvas.Of(DrawOp::Line).size(), 400u);
  std::string marks;
  for (int i = 0; i < 700; ++i) marks += "#MARK=" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i % 1000) + "x&LF";
  RenderFixture h(11906, 1e9);
  h.Render(marks);
  EXPECT_EQ(h.result.MarkCount(), 700);
}

TEST(RenderMarkup, MalformedConstructsShowTheErrorMarking) {
  for (const char* text : {"#CEQ(x#CEQ)", "#ATX(a#ATX)", "#SQR(x"}) {
    RenderFixture f;
    f.Render(std::string("a") + text + "b");
    EXPECT_NE(f.canvas.PrintedText().find("*ERROR*"), std::string::npos) << text;
    if (std::string(text) != "#SQR(x") {
      EXPECT_EQ(f.canvas.PrintedText().back(), 'b') << text;
    }
  }
}

namespace {

// Items of several heights and fonts, some changing the font for what
// follows them, one wrapping; each starts with its mark.
std::vector<std::string> MixedItems(int n) {
  const std::string bodies[] = {
      "one line&LF",
      "#COC(1#N)(2#COC) + #COC(3#N)(4#COC)&LF",
      "&FS=20:Big text&LFand more&LF",
      "&FS=12:&+I italic words that run on well past the right margin of the page so the line wraps&LF",
      "&FS=6:&-I tiny&LF",
      "&BC=255:boxed&LF",
  };
  std::vector<std::string> items;
  for (int k = 1; k <= n; ++k) {
    std::string mark = std::to_string(k);
    mark.insert(0, 3 - mark.size(), '0');
    items.push_back("#MARK=" + mark + bodies[static_cast<size_t>(k * 5) % std::size(bodies)]);
  }
  return items;
}

PageFrame RenderFrame(const std::string& text, bool measureOnly, double height, const std::string* closing = nullptr,
                      platform::FontState* fontAfter = nullptr) {
  RecordingCanvas canvas(11906, height, false);
  RenderTarget target = RenderTarget::Screen(canvas, 1.0);
  target.MeasureOnly = measureOnly;
  PageFrame frame;
  double size = 12;
  RenderMarkup(text, size, target, frame, EnglishRenderEnv(), nullptr, closing);
  if (fontAfter) *fontAfter = canvas.Font();
  return frame;
}

}  // namespace

// At every mark the render tells whether the text cut there and ended with
// the closing text would fit: the same answer as rendering that cut text.
TEST(RenderMarkup, ClosingFitsAtEachMarkAsRenderingTheCutTextSays) {
  const double height = 9000;
  const std::vector<std::string> items = MixedItems(40);
  std::string text = "Title&LF";
  for (const std::string& item : items) text += item;
  std::string longClosing;
  for (int k = 0; k < 40; ++k) longClosing += "words ";
  longClosing += "&LF";
  const struct {
    std::string closing;
    bool known;
  } cases[] = {
      {"", true},
      {" &LF", true},
      {"&FS=30:X&LF&LF", true},
      {"#MARK=999x&LF", false},  // a mark: not told
      {longClosing, false},  // wraps: not told
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.closing);
    const PageFrame frame = RenderFrame(text, true, height, &c.closing);
    ASSERT_TRUE(frame.Overflowed);
    ASSERT_GT(frame.MarkCount(), 3);
    int seen[2] = {0, 0};
    std::string cut = "Title&LF";
    for (int k = 0; k < frame.MarkCount(); ++k) {
      const int fits = frame.MarkTable[static_cast<size_t>(k)].ClosingFits;
      if (!c.known) {
        EXPECT_EQ(fits, -1) << k;
      } else {
        const bool overflows = RenderFrame(cut + c.closing, false, height).Overflowed;
        EXPECT_EQ(fits, overflows ? 0 : 1) << "cut before item " << k + 1;
        if (fits >= 0) ++seen[fits];
      }
      cut += items[static_cast<size_t>(k)];
    }
    if (c.known) { EXPECT_GT(seen[0] + seen[1], 0); }
  }
  // The page's end is met at some mark with the tall closing: both answers occur.
  const std::string tall = "&FS=30:X&LF&LF";
  const PageFrame frame = RenderFrame(text, true, height, &tall);
  int zeros = 0, ones = 0;
  for (const MarkEntry& e : frame.MarkTable) (e.ClosingFits == 0 ? zeros : ones) += 1;
  EXPECT_GT(zeros, 0);
  EXPECT_GT(ones, 0);
}

// On a canvas that shows nothing, lines that fit whole are only measured:
// the page comes out the same, with the same font left for what follows.
TEST(RenderMarkup, MeasuringOnlyFindsTheSamePage) {
  const std::vector<std::string> items = MixedItems(40);
  for (int n : {1, 3, 6, 12, 40}) {
    std::string text;
    for (int k = 0; k < n; ++k) text += items[static_cast<size_t>(k)];
    SCOPED_TRACE(n);
    platform::FontState drawnFont, measuredFont;
    const PageFrame drawn = RenderFrame(text, false, 16838, nullptr, &drawnFont);
    const PageFrame measured = RenderFrame(text, true, 16838, nullptr, &measuredFont);
    EXPECT_EQ(measured.Overflowed, drawn.Overflowed);
    EXPECT_EQ(measured.CurrentMark, drawn.CurrentMark);
    ASSERT_EQ(measured.MarkCount(), drawn.MarkCount());
    for (int k = 0; k < drawn.MarkCount(); ++k) {
      EXPECT_EQ(measured.MarkTable[static_cast<size_t>(k)].MarkTop, drawn.MarkTable[static_cast<size_t>(k)].MarkTop);
      EXPECT_EQ(measured.MarkTable[static_cast<size_t>(k)].MarkBottom,
                drawn.MarkTable[static_cast<size_t>(k)].MarkBottom);
    }
    EXPECT_TRUE(measuredFont == drawnFont);
  }
}

namespace {

// A picture that cannot be read still takes its size: a grey box.
std::string Picture(int heightMm) {
  return "#IMG('missing.gif'DXmm=40:DYmm=" + std::to_string(heightMm) + ":#IMG)";
}

// Whether the page was cut at `foot`: blanked below it and marked across.
bool CutAt(const RecordingCanvas& canvas, double foot) {
  bool blanked = false;
  int marks = 0;
  for (const DrawOp& op : canvas.ops) {
    if (op.kind == DrawOp::Fill && op.colour == 0xFFFFFF && std::abs(op.y1 - foot) < 1e-6) blanked = true;
    // The zigzag: strokes from the foot up to 2 mm above it and back.
    const double a = foot - op.y1, b = foot - op.y2;
    if (op.kind == DrawOp::Line && std::min(std::abs(a), std::abs(b)) < 1e-6 && std::max(a, b) > 0 &&
        std::max(a, b) < 2 / 25.4 * 1440)
      ++marks;
  }
  return blanked && marks > 10;
}

}  // namespace

// A page's first line of its first problem is placed even when it is taller
// than the room a page has (it is cut at the bottom margin, with a mark);
// any other line that does not fit ends the page as before. The A4 screen
// page has 15024 twips between its margins; a 150 mm picture is 8504 twips
// high, a 300 mm one 17008.
TEST(RenderMarkup, AProblemTallerThanThePageIsPlacedNotLost) {
  const double foot = 16838 - kMargin;
  const struct {
    std::string text;
    size_t lines;
    bool overflowed;
    long mark;
    bool cut;
  } cases[] = {
      {"#MARK=001Tall " + Picture(150) + " after&LF#MARK=002next", 2, false, 2, false},
      {"#MARK=001Too tall " + Picture(300) + " end&LF#MARK=002next", 1, true, -2, true},
      {"Title&LF#MARK=001Too tall " + Picture(300), 2, false, 1, true},
      {Picture(300) + "&LFnext", 1, true, 0, true},
      // Not the first line of the page's first problem: the page ends before it.
      {"#MARK=001first line&LF" + Picture(150), 1, true, -1, false},
      {"#MARK=001one&LF#MARK=002" + Picture(150), 1, true, -2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RenderFixture f;
    f.Render(c.text);
    EXPECT_EQ(f.lines.size(), c.lines);
    EXPECT_EQ(f.result.Overflowed, c.overflowed);
    EXPECT_EQ(f.result.CurrentMark, c.mark);
    EXPECT_EQ(CutAt(f.canvas, foot), c.cut);
    // Only a drawn picture leaves its grey box.
    const bool pictureDrawn =
        std::any_of(f.canvas.ops.begin(), f.canvas.ops.end(), [](const DrawOp& op) {
          return op.kind == DrawOp::Fill && op.colour == platform::Rgb(240, 240, 240);
        });
    EXPECT_EQ(pictureDrawn, c.lines == 2 || c.cut);
  }
}

// A page goes on with the first problem from a given output line: the lines
// before it are neither drawn nor given room, but the fonts and colours they
// set carry on; with an end line the page stops there as a full page.
TEST(RenderMarkup, APartOfTheFirstRegionIsShownWithTheStateBeforeIt) {
  const std::string text =
      "#MARK=001&+Bone&LF&FC=255:&BC=65280:two&LFthree &FF=REC,5,5:&LFfour&LFfive&LF#MARK=002six";
  const struct {
    RegionPart part;
    std::string printed;
    bool overflowed;
    long mark;
    int regionLines;
  } cases[] = {
      {{0, 0}, "onetwothree fourfivesix", false, 2, 5},
      {{2, 0}, "three fourfivesix", false, 2, 3},
      {{2, 4}, "three four", true, -1, 2},
      {{0, 1}, "one", true, -1, 1},
      {{5, 0}, "six", false, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    RenderFixture f;
    BoxColour() = 0;
    double size = 12;
    RenderMarkup(text, size, RenderTarget::Screen(f.canvas, 1.0), f.result, f.env, &f.lines, nullptr, c.part);
    EXPECT_EQ(f.canvas.PrintedText(), c.printed);
    EXPECT_EQ(f.result.Overflowed, c.overflowed);
    EXPECT_EQ(f.result.CurrentMark, c.mark);
    EXPECT_EQ(f.result.FirstRegionLines, c.regionLines);
    ASSERT_FALSE(f.lines.empty());
    EXPECT_NEAR(f.lines[0].Y, kMargin, 1e-6);  // the first line shown takes the top
    ASSERT_EQ(f.result.MarkCount(), c.mark == 2 ? 2 : 1);
    EXPECT_NEAR(f.result.MarkTable[0].MarkTop, kMargin, 1e-6);
    if (c.part.From == 2) {
      const std::vector<DrawOp> texts = f.canvas.Of(DrawOp::Text);
      EXPECT_TRUE(texts[0].font.Bold);
      EXPECT_EQ(texts[0].colour, 255u);
      const std::vector<DrawOp> boxes = f.canvas.Of(DrawOp::Fill);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].colour, 65280u);
    }
  }

  // A wrapped line counts as the output lines it makes.
  RenderFixture g(2 * kMargin + 10 * 122 + 1, 16838);
  double size = 12;
  RenderMarkup("#MARK=001aaaa bbbb cccc dddd&LFe", size, RenderTarget::Screen(g.canvas, 1.0), g.result, g.env,
               &g.lines, nullptr, {1, 0});
  EXPECT_EQ(g.canvas.PrintedText(), "cccc dddde");
}

// How many of the first region's lines leave room for the closing text after
// them: the same answer as rendering the region cut there with the closing.
TEST(RenderMarkup, TheFirstRegionTellsWhereItCanBeCutBeforeTheClosing) {
  const double height = 9000;
  std::vector<std::string> lines;
  for (int k = 1; k <= 40; ++k) lines.push_back("line " + std::to_string(k) + "&LF");
  std::string text = "Title&LF#MARK=001";
  for (const std::string& l : lines) text += l;
  for (const std::string closing : {"", " &LF", "&FS=30:X&LF&LF"}) {
    SCOPED_TRACE(closing);
    const PageFrame frame = RenderFrame(text, true, height, &closing);
    ASSERT_TRUE(frame.Overflowed);
    const int shown = frame.FirstRegionLines, room = frame.FirstRegionLinesBeforeClosing;
    ASSERT_GT(shown, 3);
    EXPECT_LE(room, shown);
    if (closing.empty()) { EXPECT_EQ(room, shown); }
    auto cut = [&lines](int n) {
      std::string s = "Title&LF#MARK=001";
      for (int k = 0; k < n; ++k) s += lines[static_cast<size_t>(k)];
      return s;
    };
    if (!closing.empty()) {
      EXPECT_FALSE(RenderFrame(cut(room) + closing, false, height).Overflowed);
      EXPECT_TRUE(RenderFrame(cut(room + 1) + closing, false, height).Overflowed);
    }
  }
}
