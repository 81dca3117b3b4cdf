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
// than the room a page has (it is cut a line above the bottom margin, clear
// of a page number there, with a mark); any other line that does not fit
// ends the page as before. The A4 screen page has 15024 twips between its
// margins; a 150 mm picture is 8504 twips high, a 300 mm one 17008.
TEST(RenderMarkup, AProblemTallerThanThePageIsPlacedNotLost) {
  const double foot = 16838 - kMargin - 360;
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

namespace {

// What the render of a page just tall enough for the first `lines` output
// lines of the text's first region (and `width` twips wide) leaves for the
// next page.
std::shared_ptr<const RegionResume> ResumeAfter(const std::string& text, int lines, double width = 11906) {
  for (double height = 2 * kMargin; height < 16838; height += 20) {
    RecordingCanvas canvas(width, height, false);
    PageFrame frame;
    double size = 12;
    BoxColour() = 0;
    RenderMarkup(text, size, RenderTarget::Screen(canvas, 1.0), frame, EnglishRenderEnv());
    if (frame.Overflowed && frame.FirstRegionLines == lines) return frame.FirstRegionResume;
  }
  return nullptr;
}

// The text of a page that takes up the region `region` where `resume` says
// (from its start without one), as the pagination gives it.
MarkupPieces TakenUp(const std::string& region, const std::shared_ptr<const RegionResume>& resume) {
  MarkupPieces text;
  AddRegion(text, region, {resume});
  return text;
}

}  // namespace

// A page goes on with the first problem where the page before left it: the
// lines before are neither drawn nor given room, but the fonts and colours
// they set carry on; where the next page takes up, the page stops as a full
// page.
TEST(RenderMarkup, APartOfTheFirstRegionIsShownWithTheStateBeforeIt) {
  const std::string text =
      "#MARK=001&+Bone&LF&FC=255:&BC=65280:two&LFthree &FF=REC,5,5:&LFfour&LFfive&LF#MARK=002six";
  const auto after = [&text](int lines) {
    std::shared_ptr<const RegionResume> resume = ResumeAfter(text, lines);
    EXPECT_TRUE(resume) << lines;
    return resume;
  };
  const struct {
    RegionPart part;
    std::string printed;
    bool overflowed;
    long mark;
    int regionLines;
  } cases[] = {
      {{}, "onetwothree fourfivesix", false, 2, 5},
      {{after(2)}, "three fourfivesix", false, 2, 3},
      {{after(2), after(4)}, "three four", true, -1, 2},
      {{nullptr, after(1)}, "one", true, -1, 1},
      // Where the next page takes up at the region's end, the page ends there.
      {{nullptr, after(5)}, "onetwothree fourfive", true, -1, 5},
      {{after(5)}, "six", false, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    RenderFixture f;
    BoxColour() = 0;
    double size = 12;
    RenderMarkup(TakenUp(text, c.part.Resume), size,
                 RenderTarget::Screen(f.canvas, 1.0), f.result, f.env, &f.lines, nullptr, c.part);
    EXPECT_EQ(f.canvas.PrintedText(), c.printed);
    EXPECT_EQ(f.result.Overflowed, c.overflowed);
    EXPECT_EQ(f.result.CurrentMark, c.mark);
    EXPECT_EQ(f.result.FirstRegionLines, c.regionLines);
    ASSERT_FALSE(f.lines.empty());
    EXPECT_NEAR(f.lines[0].Y, kMargin, 1e-6);  // the first line shown takes the top
    ASSERT_EQ(f.result.MarkCount(), c.mark == 2 ? 2 : 1);
    EXPECT_NEAR(f.result.MarkTable[0].MarkTop, kMargin, 1e-6);
    if (c.regionLines == 3 || c.regionLines == 2) {
      const std::vector<DrawOp> texts = f.canvas.Of(DrawOp::Text);
      EXPECT_TRUE(texts[0].font.Bold);
      EXPECT_EQ(texts[0].colour, 255u);
      const std::vector<DrawOp> boxes = f.canvas.Of(DrawOp::Fill);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].colour, 65280u);
    }
  }

  // A wrapped line counts as the output lines it makes.
  const std::string wrapped = "#MARK=001aaaa bbbb cccc dddd&LFe";
  const double width = 2 * kMargin + 10 * 122 + 1;
  const std::shared_ptr<const RegionResume> resume = ResumeAfter(wrapped, 1, width);
  ASSERT_TRUE(resume);
  RenderFixture g(width, 16838);
  double size = 12;
  RenderMarkup(TakenUp(wrapped, resume), size, RenderTarget::Screen(g.canvas, 1.0), g.result, g.env, &g.lines,
               nullptr, {resume});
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

namespace {

// What a test needs of a render drawn on the recording canvas.
struct Drawn {
  std::vector<DrawOp> ops;
  PageFrame frame;
  std::string printed;
};

Drawn DrawPieces(const MarkupPieces& text, const RegionPart& part = {}, double height = 16838, double zoom = 1,
                 bool measureOnly = false) {
  RecordingCanvas canvas(11906 * zoom, height * zoom, false);
  RenderTarget target = RenderTarget::Screen(canvas, zoom);
  target.MeasureOnly = measureOnly;
  Drawn d;
  double size = 12 * zoom;
  BoxColour() = 0;
  RenderMarkup(text, size, target, d.frame, EnglishRenderEnv(), nullptr, nullptr, part);
  d.ops = canvas.ops;
  d.printed = canvas.PrintedText();
  return d;
}

// A problem's number box as the collection writes it.
const std::string kNumberBox = "&+B&BC=0;0;255:&FF=REC,20,5.5:2) &BC=Blanco:&FF=REC,20,5.5:&-B& ";

}  // namespace

// A line taller than the room a page has keeps its number and words at the
// top: its pictures hang from it and are cut below them, a line above the
// bottom margin (clear of a page number there); nothing of it is drawn above
// the top margin or as text below the cut, and its region (what a click
// selects) ends at the cut.
TEST(RenderMarkup, ALineTallerThanThePageKeepsItsNumberAndWordsAboveTheCut) {
  const double cut = 16838 - kMargin - 360;
  const std::string cases[] = {
      "#MARK=002" + kNumberBox + "Second " + Picture(300) + " after&LF#MARK=003next&LF",
      "Title&LF#MARK=002" + kNumberBox + "Second " + Picture(280) + " after&LF",
      "#MARK=002" + kNumberBox + "Second " + Picture(-300) + " after&LFline two",
      "#MARK=002" + kNumberBox + "Second #IMG('missing.gif'DYmm=+200:DXmm=40:#IMG)" + Picture(400) + " after",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    RenderFixture f;
    f.Render(text);
    EXPECT_TRUE(CutAt(f.canvas, cut));
    for (const char* word : {"2)", "Second", "after"})
      EXPECT_NE(f.canvas.PrintedText().find(word), std::string::npos) << word;
    for (const DrawOp& op : f.canvas.ops) {
      if (op.kind == DrawOp::Fill && op.colour == 0xFFFFFF && op.y1 == cut) continue;  // the blanking below the cut
      EXPECT_GE(std::min(op.y1, op.y2), kMargin - 1e-6) << op.kind << " " << op.text;
      if (op.kind == DrawOp::Text) { EXPECT_LE(op.y1 + 300, cut) << op.text; }
    }
    ASSERT_GE(f.result.MarkCount(), 1);
    for (const MarkEntry& e : f.result.MarkTable) EXPECT_LE(e.MarkBottom, cut);
  }
}

// A line that wraps before a picture taller than the page is not cut for that
// picture (its box, as a wrapped line's, also holds the picture): its words
// show as any line's, with no cut marked, and the page that takes the problem
// up from the picture's line cuts that one.
TEST(RenderMarkup, ALineIsNotCutForATallPictureThatWrapsToTheNextLine) {
  const double cut = 16838 - kMargin - 360;
  const std::string region =
      "#MARK=002" + kNumberBox + "Second words #IMG('missing.gif'DXmm=150:DYmm=300:#IMG) after&LF";
  RecordingCanvas first;
  PageFrame frame;
  double size = 12;
  RenderMarkup(region, size, RenderTarget::Screen(first, 1.0), frame, EnglishRenderEnv());
  EXPECT_NE(first.PrintedText().find("Second words"), std::string::npos);
  EXPECT_FALSE(CutAt(first, cut));
  EXPECT_EQ(std::count_if(first.ops.begin(), first.ops.end(), [](const DrawOp& op) { return op.colour == 0x404040; }),
            0);
  ASSERT_TRUE(frame.Overflowed);
  EXPECT_EQ(frame.FirstRegionLines, 1);
  ASSERT_TRUE(frame.FirstRegionResume);
  ASSERT_LE(frame.FirstRegionResume->NextSource, region.size());

  RecordingCanvas next;
  PageFrame nextFrame;
  RenderMarkup(TakenUp(region, frame.FirstRegionResume), size, RenderTarget::Screen(next, 1.0), nextFrame,
               EnglishRenderEnv(), nullptr, nullptr, {frame.FirstRegionResume});
  EXPECT_TRUE(CutAt(next, cut));
  EXPECT_NE(next.PrintedText().find("after"), std::string::npos);
  EXPECT_EQ(next.PrintedText().find("Second"), std::string::npos);
}

// A title block taller than half the page leaves the other half to the
// problems: its lines below the half are left out (their fonts still carry
// on) with a mark where, and a title line taller than that is cut at the
// half with its words above the cut. A text without marks is not cut so.
TEST(RenderMarkup, ATitleBlockTallerThanHalfThePageLeavesTheRestToTheProblems) {
  std::string longTitle;
  for (int k = 1; k <= 60; ++k) longTitle += "title line " + std::to_string(k) + (k == 50 ? "&+I" : "") + "&LF";
  const double half = kMargin + (16838 - 2 * kMargin) / 2;
  const struct {
    std::string text;
    const char* shown;
    const char* left;
  } cases[] = {
      {longTitle + "#MARK=001" + kNumberBox + "Problem words&LF", "title line 21", "title line 22"},
      {"Big title " + Picture(300) + " words&LFsecond title line&LF#MARK=001" + kNumberBox + "Problem words&LF",
       "words", "second title line"},
      // (In a smaller font the gap between lines is narrower than the mark is high.)
      {"&FS=10:" + longTitle + "#MARK=001" + kNumberBox + "Problem words&LF", "title line 25", "title line 26"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    RenderFixture f;
    f.Render(c.text);
    const std::string printed = f.canvas.PrintedText();
    EXPECT_NE(printed.find(c.shown), std::string::npos);
    EXPECT_EQ(printed.find(c.left), std::string::npos);
    EXPECT_NE(printed.find("Problem words"), std::string::npos);
    EXPECT_FALSE(f.result.Overflowed);
    ASSERT_EQ(f.result.MarkCount(), 1);
    EXPECT_GE(f.result.MarkTable[0].MarkTop, half - 360);
    EXPECT_LE(f.result.MarkTable[0].MarkTop, half + 360);
    // The zigzag lies where the title stops.
    const std::vector<DrawOp> strokes = f.canvas.Of(DrawOp::Line);
    EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), [&](const DrawOp& op) {
      return op.colour == 0x404040 && op.y1 <= f.result.MarkTable[0].MarkTop + 1e-6 &&
             op.y1 > f.result.MarkTable[0].MarkTop - 400;
    }));
    // It crosses no line of the title shown above it.
    double shownBottom = 0;
    for (const OutputLine& line : f.lines)
      if (line.Y < f.result.MarkTable[0].MarkTop) shownBottom = std::max(shownBottom, line.Y + line.Below);
    EXPECT_EQ(std::count_if(strokes.begin(), strokes.end(),
                            [&](const DrawOp& op) {
                              return op.colour == 0x404040 && std::min(op.y1, op.y2) < shownBottom - 1e-6;
                            }),
              0);
  }
  // The italic of a title line left out carries on into the problem.
  RenderFixture f;
  f.Render(cases[0].text);
  for (const DrawOp& op : f.canvas.Of(DrawOp::Text))
    if (op.text == "P") { EXPECT_TRUE(op.font.Italic); }
  // Without a mark after it, a long text fills the page as ever.
  RenderFixture g;
  g.Render(longTitle);
  EXPECT_TRUE(g.result.Overflowed);
  EXPECT_NE(g.canvas.PrintedText().find("title line 35"), std::string::npos);
}

// A page that takes its first region up where the render of the page before
// left it draws exactly what one page holding the whole region draws there:
// fonts, sizes, colours, the box colour and the indent carry on, a long line
// goes on mid-way, also after a render that only measured. The text it is
// given holds only the region's mark line and what follows. At another zoom
// the pages end where the next ones take up, so together they show the text
// once.
TEST(RenderMarkup, APageTakesItsFirstRegionUpWhereThePageBeforeLeftIt) {
  std::string region =
      "#MARK=001&+Bbold start&LF&FC=255:&BC=65280:&LC=16711680:&LSAN=12:colour&FF=REC,5,5:&LF&FS=15:";
  // (Every seventh line also fills a box in the box colour and draws a
  // vector's arrow in the line colour set above.)
  for (int k = 1; k <= 30; ++k)
    region += "line " + std::to_string(k) + (k % 7 == 0 ? "&FF=REC,3,3:#VEC(v#VEC)&-B\r\n&LF" : "&LF");
  region += "&FN=Arial:" + std::string(600, 'w') + "&+I";
  for (int k = 1; k <= 30; ++k) region += " word" + std::to_string(k);
  region += "&LFend&LF";
  const std::string title = "Title&LF";
  const double height = 8000, tall = 100000;
  // The text of a page: the title, then the region whole or taken up.
  const auto pageText = [&](const std::shared_ptr<const RegionResume>& resume) {
    MarkupPieces text = TakenUp(region, resume);
    text.insert(text.begin(), title);
    return text;
  };
  for (const bool measureOnly : {false, true}) {
    SCOPED_TRACE(measureOnly ? "measured" : "drawn");
    // Page by page as the pagination finds them (zoom 1): where each page
    // takes up and how many lines it shows.
    std::vector<std::shared_ptr<const RegionResume>> resumes = {nullptr};
    std::vector<int> shownLines;
    Drawn drawn = DrawPieces(pageText(nullptr), {}, height, 1, measureOnly);
    while (drawn.frame.Overflowed) {
      ASSERT_TRUE(drawn.frame.FirstRegionResume);
      ASSERT_LT(resumes.size(), 40u);
      resumes.push_back(drawn.frame.FirstRegionResume);
      shownLines.push_back(drawn.frame.FirstRegionLines);
      drawn = DrawPieces(pageText(resumes.back()), {resumes.back()}, height, 1, measureOnly);
    }
    ASSERT_GT(resumes.size(), 3u);
    // Each page against one tall page drawing the whole region: after the
    // title, the page draws what the tall one draws from where the page takes
    // up (the ops it draws before that) to where the next page does.
    for (size_t p = 1; p < resumes.size(); ++p) {
      SCOPED_TRACE(testing::Message() << "page " << p + 1);
      const std::shared_ptr<const RegionResume> until = p + 1 < resumes.size() ? resumes[p + 1] : nullptr;
      const Drawn taken = DrawPieces(pageText(resumes[p]), {resumes[p]}, height);
      const Drawn before = DrawPieces(pageText(nullptr), {nullptr, resumes[p]}, tall);
      const Drawn whole = DrawPieces(pageText(nullptr), {nullptr, until}, tall);
      ASSERT_GT(whole.ops.size(), before.ops.size());
      const size_t n = whole.ops.size() - before.ops.size();
      ASSERT_GT(taken.ops.size(), n);
      const size_t titleOps = taken.ops.size() - n;
      ASSERT_LE(titleOps, before.ops.size());
      const double dy = taken.ops[titleOps].y1 - whole.ops[before.ops.size()].y1;
      for (size_t k = 0; k < taken.ops.size(); ++k) {
        const bool inTitle = k < titleOps;
        const DrawOp& a = taken.ops[k];
        const DrawOp& b = inTitle ? before.ops[k] : whole.ops[before.ops.size() + k - titleOps];
        const double shift = inTitle ? 0 : dy;
        EXPECT_TRUE(a.kind == b.kind && a.text == b.text && a.x1 == b.x1 && std::abs(a.y1 - b.y1 - shift) < 1e-6 &&
                    a.x2 == b.x2 && std::abs(a.y2 - b.y2 - shift) < 1e-6 && a.font == b.font && a.colour == b.colour)
            << "op " << k << " " << a.text << "/" << b.text;
      }
      if (p < shownLines.size()) { EXPECT_EQ(taken.frame.FirstRegionLines, shownLines[p]); }
      EXPECT_EQ(taken.frame.LineIndent, whole.frame.LineIndent);
      EXPECT_EQ(taken.frame.Overflowed, until != nullptr);
      EXPECT_EQ(whole.frame.Overflowed, until != nullptr);
    }
    // Each page at 100 % and at 200 %, ending where the next takes up.
    std::string shown[2];
    for (const int zoom : {1, 2}) {
      for (size_t p = 0; p < resumes.size(); ++p) {
        const std::shared_ptr<const RegionResume> until = p + 1 < resumes.size() ? resumes[p + 1] : nullptr;
        const Drawn d = DrawPieces(pageText(resumes[p]), {resumes[p], until}, height, zoom);
        EXPECT_EQ(d.frame.Overflowed, until != nullptr) << p;
        shown[zoom - 1] += d.printed;
      }
    }
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_NE(shown[0].find("end"), std::string::npos);
  }
}

// The pages of one long word share its source line and go on through it.
TEST(RenderMarkup, PagesOfOneLongWordShareItsLine) {
  const std::string region = "#MARK=001" + std::string(3000, 'x') + "&LF";
  std::shared_ptr<const RegionResume> resume;
  std::vector<size_t> at;
  std::string shown;
  for (int page = 0; page < 10; ++page) {
    const Drawn d = DrawPieces(TakenUp(region, resume), {resume}, 6000);
    shown += d.printed;
    if (!d.frame.Overflowed) break;
    const std::shared_ptr<const RegionResume> next = d.frame.FirstRegionResume;
    ASSERT_TRUE(next);
    if (resume) { EXPECT_EQ(next->Line.get(), resume->Line.get()); }
    at.push_back(next->At);
    resume = next;
  }
  EXPECT_GT(at.size(), 2u);
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(shown, std::string(3000, 'x'));
}
