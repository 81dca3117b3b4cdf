// Breaking source lines into output lines ahead of a render, on the
// fixed-metrics canvas (12 points: characters 120 wide + 2 of room): the lines
// fall where a render puts them, a word wider than the room is broken within
// it, and a long hostile text costs no more than its size.
#include <gtest/gtest.h>

#include <limits>

#include "render/line_breaks.h"
#include "tests/render/render_fixture.h"
#include "tests/test_support.h"

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

std::vector<std::string> Pieces(const std::string& text, const std::vector<LineSpan>& spans) {
  std::vector<std::string> out;
  for (const LineSpan& s : spans) out.push_back(text.substr(s.Begin, s.End - s.Begin));
  return out;
}

// The spans follow each other without a gap and cover the text.
void ExpectCovered(const std::string& text, const std::vector<LineSpan>& spans) {
  ASSERT_FALSE(spans.empty());
  size_t at = 0;
  for (const LineSpan& s : spans) {
    ASSERT_EQ(s.Source, 0u);
    ASSERT_EQ(s.Begin, at);
    ASSERT_GT(s.End, s.Begin);
    at = s.End;
  }
  EXPECT_EQ(at, text.size());
}

}  // namespace

// A text of some thousand words, with runs of codes that take no room longer
// than the first stretch a line is looked for in: each piece prints what the
// render printed on that line.
TEST(LineBreaks, LinesFallWhereARenderPutsThem) {
  std::string silent;
  for (int k = 0; k < 1500; ++k) silent += "&+B&-B";
  const std::string words[] = {"one", "&+Itwo&-I", "three", "fo&_ur", "fi& ve", "&alfa&beta&gamma",
                               "a-b", "seventy", "x", silent};
  std::string text;
  for (int k = 0; k < 1500; ++k) text += words[k * 7 % 10] + " ";

  RenderFixture whole(11906, 1e8);
  whole.Render(text);
  ASSERT_FALSE(whole.result.Overflowed);
  // What the render printed on each of its output lines.
  std::vector<std::string> rendered(whole.lines.size());
  size_t line = 0;
  for (const DrawOp& op : whole.canvas.Of(DrawOp::Text)) {
    // (Operators stand a little above or below their line.)
    while (line + 1 < whole.lines.size() && whole.lines[line + 1].Y <= op.y1 + 100) ++line;
    rendered[line] += op.text;
  }

  RenderFixture f;
  const double room = 11906 - 2 * kSixteenMm;
  const std::vector<LineSpan> spans = BreakLines({text}, f.target, f.env, 12, room, kNoLimit);
  ExpectCovered(text, spans);
  ASSERT_EQ(spans.size(), whole.lines.size());
  const std::vector<std::string> pieces = Pieces(text, spans);
  for (size_t k = 0; k < pieces.size(); ++k) {
    RenderFixture alone;
    alone.Render(pieces[k]);
    ASSERT_EQ(alone.lines.size(), 1u) << pieces[k];
    EXPECT_EQ(alone.canvas.PrintedText(), rendered[k]) << "line " << k;
  }
}

// Lines of different heights (a fraction, scripts, a larger size and back):
// each line's advance is how far a render moves down from its top to the
// next line's top.
TEST(LineBreaks, EachAdvanceIsHowFarARenderMovesDown) {
  const std::vector<std::string> sources = {"plain words",     "#COC(1#N)(2#COC) a fraction", "x^2 + y_1",
                                            "&FS=20:larger",   "still larger",                "&FS=9:small",
                                            "#SQR(#COC(a#N)(b#COC)#SQR) deep", "end"};
  std::string text;
  for (const std::string& s : sources) text += (text.empty() ? "" : "&LF") + s;
  RenderFixture whole;
  whole.Render(text);
  ASSERT_EQ(whole.lines.size(), sources.size());

  RenderFixture f;
  const std::vector<std::string_view> views(sources.begin(), sources.end());
  const std::vector<LineSpan> spans =
      BreakLines(views, f.target, f.env, 12, 11906 - 2 * kSixteenMm, kNoLimit);
  ASSERT_EQ(spans.size(), sources.size());
  for (size_t k = 0; k + 1 < spans.size(); ++k) {
    const double top = whole.lines[k].Y - whole.lines[k].Above;
    const double nextTop = whole.lines[k + 1].Y - whole.lines[k + 1].Above;
    EXPECT_NEAR(spans[k].Advance, nextTop - top, 1e-6) << sources[k];
  }
}

TEST(LineBreaks, AWordWiderThanTheRoomIsBrokenBeforeTheCharacterThatDoesNotFit) {
  const std::string wideFraction = "#COC(" + std::string(40, 'n') + "#N)(d#COC)";
  const struct {
    std::string text;
    double room;
    std::vector<std::string> pieces;
  } cases[] = {
      {"ab " + std::string(70, 'w') + " cd", 30 * 122 + 1,
       {"ab ", std::string(30, 'w'), std::string(30, 'w'), std::string(10, 'w') + " cd"}},
      // A character wider than the room stands alone on its line.
      {"abc", 100, {"a", "b", "c"}},
      // A construct is never cut: one wider than the room stands alone.
      {"a " + wideFraction + " b", 20 * 122, {"a ", wideFraction, " b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RenderFixture f;
    const std::vector<LineSpan> spans = BreakLines({c.text}, f.target, f.env, 12, c.room, kNoLimit);
    EXPECT_EQ(Pieces(c.text, spans), c.pieces);
  }
}

// Lines as written, with notation codes: they break where the replaced text
// breaks, but a line never ends inside a code's value (it ends before the
// code), and the spans are bytes of the text as written. "&NPM" is
// "dollars", "&." is ".".
TEST(LineBreaks, ALineEndsBeforeANotationCodeNeverInsideItsValue) {
  const struct {
    const char* name;
    std::string text;
    int roomChars;
    std::vector<std::string> pieces;
  } cases[] = {
      {"no codes", "abc def ghi", 5, {"abc ", "def ", "ghi"}},
      {"a code at a break", "aaaa &NPM bbbb", 8, {"aaaa ", "&NPM ", "bbbb"}},
      // The second line would end in "do|llars".
      {"a word wider than the room holding a code", "ab wwwwwwww&NPMwwww", 10,
       {"ab ", "wwwwwwww", "&NPMwww", "w"}},
      // After a value shorter than its code the written bytes run ahead.
      {"a value shorter than its code", "ab 12345&.6789", 8, {"ab ", "12345&.67", "89"}},
      // A value wider than the room that starts a line is not cut either.
      {"a value wider than the room", "&NPM&NPM", 4, {"&NPM", "&NPM"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFixture f;
    const double room = c.roomChars * 122 + 1;
    const std::vector<LineSpan> spans = BreakLines({c.text}, f.target, f.env, 12, room, kNoLimit);
    ExpectCovered(c.text, spans);
    EXPECT_EQ(Pieces(c.text, spans), c.pieces);
    EXPECT_EQ(FirstLineEnd(c.text, f.target, f.env, 12, room), spans.front().End);
  }
}

// Each output line is laid out as the page will write it: after the codes
// before it and, for the font it leaves to the next, the codes after it.
TEST(LineBreaks, EachOutputLineIsLaidOutAsItIsWritten) {
  RenderFixture f;
  const std::string first = "abcd efgh ijkl", second = "abcd efgh";
  const LineWriting large{"&FS=24:", "&FS=12:"};
  const std::vector<LineSpan> spans = BreakLines({first, second}, f.target, f.env, 12, 5 * 242 + 1, kNoLimit, large);
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(Pieces(first, {spans[0], spans[1], spans[2]}), (std::vector<std::string>{"abcd ", "efgh ", "ijkl"}));
  EXPECT_EQ(Pieces(second, {spans[3], spans[4]}), (std::vector<std::string>{"abcd ", "efgh"}));
  for (const LineSpan& s : spans) EXPECT_NEAR(s.Advance, spans[0].Advance, 1e-6);
  // Without them the same lines are laid out at 12 points.
  EXPECT_EQ(BreakLines({first, second}, f.target, f.env, 12, 5 * 242 + 1, kNoLimit).size(), 3u);
}

TEST(LineBreaks, LinesStopOnceTheyFillTheHeightAndTheFontCarriesOn) {
  RenderFixture f;
  const std::vector<std::string> sources(1000, "a line");
  const std::vector<std::string_view> views(sources.begin(), sources.end());
  const std::vector<LineSpan> all = BreakLines(views, f.target, f.env, 12, 10000, kNoLimit);
  ASSERT_EQ(all.size(), 1000u);
  const double advance = all[0].Advance;
  ASSERT_GT(advance, 0);
  const std::vector<LineSpan> some = BreakLines(views, f.target, f.env, 12, 10000, 10.5 * advance);
  EXPECT_EQ(some.size(), 11u);
  EXPECT_EQ(some.back().Source, 10u);

  // A size set on one line holds on the next: the lines after are broken in it.
  const std::string big = "&FS=24:abcd efgh", next = "abcd efgh";
  const std::vector<LineSpan> spans = BreakLines({big, next}, f.target, f.env, 12, 5 * 242 + 1, kNoLimit);
  EXPECT_EQ(Pieces(big, {spans[0], spans[1]}), (std::vector<std::string>{"&FS=24:abcd ", "efgh"}));
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[2].Source, 1u);
  EXPECT_EQ(spans[2].End, 5u);
}

// Megabytes of constructs left open, no blank anywhere, and a code without
// its ":" at the end: each line costs a walk over its own stretch of the
// text, not over all the rest of it.
TEST(LineBreaks, AHostileTextCostsNoMoreThanItsSize) {
  std::string text;
  while (text.size() < 6'000'000) text += "#COC(xyz#SQR(";
  text += "&FS=";
  RenderFixture f;
  std::vector<LineSpan> spans;
  testing_support::FinishesWithin(60, [&] {
    spans = BreakLines({text}, f.target, f.env, 12, 11906 - 2 * kSixteenMm, kNoLimit);
  });
  ExpectCovered(text, spans);
  EXPECT_GT(spans.size(), 100u);
}
