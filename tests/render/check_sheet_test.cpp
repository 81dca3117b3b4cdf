// The check sheet: markup using every code and construct on two pages, rendered to PNG and
// PDF at zoom 1 and 2.5 in build/check_sheet/ for anyone to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "core/text/text_file.h"
#include "core/text/text_util.h"
#include "platform/program_env.h"
#include "platform/qt_canvas.h"
#include "render/line_walk.h"
#include "render/markup_tables.h"
#include "render/render_markup.h"
#include "tests/render/render_fixture.h"

namespace {

// The sheet's pages, each a markup text that fills one page.
std::string CheckSheetPage(const char* file) {
  std::string markup;
  txt::ReadTextFile(std::filesystem::path(OMBRIX_SOURCE_DIR) / "tests/render" / file, markup);
  return markup;
}

struct SheetPage {
  const char* file;
  const char* name;  // of the pictures written
  int marks;
};

constexpr SheetPage kPages[] = {{"check_sheet.mkp", "check_sheet", 2}, {"check_sheet_2.mkp", "check_sheet_2", 1}};

// The picture the sheet names, as a generated figure: a blue frame with a
// diagonal, twice as wide as high.
void WriteFigure() {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 0; x < 200; ++x) {
    image.setPixel(x, 0, qRgb(0, 0, 255));
    image.setPixel(x, 99, qRgb(0, 0, 255));
    image.setPixel(x, x / 2, qRgb(255, 0, 0));
  }
  image.save(QString::fromStdString((platform::QlTempFolder() / "check_sheet.png").string()), "PNG");
}

}  // namespace

TEST(CheckSheet, RendersOnScreenAndPaperWithEveryGlyph) {
  WriteFigure();
  const std::filesystem::path out = std::filesystem::path(OMBRIX_TEST_PROGRAM_FOLDER) / "check_sheet";
  std::filesystem::create_directories(out);
  const RenderEnv env = EnglishRenderEnv();
  for (double zoom : {1.0, 2.5}) {
    SCOPED_TRACE(zoom);
    const int w = static_cast<int>(210 / 25.4 * 96 * zoom), h = static_cast<int>(297 / 25.4 * 96 * zoom);
    const std::string suffix = zoom == 1.0 ? "_zoom1" : "_zoom2.5";
    // The paper copy holds the pages one after the other in one file.
    const std::filesystem::path pdf = out / ("check_sheet" + suffix + ".pdf");
    auto paper = platform::PaperCanvas::CreatePdf(pdf, w * 15.0, h * 15.0);
    ASSERT_NE(paper, nullptr);
    for (const SheetPage& page : kPages) {
      SCOPED_TRACE(page.file);
      const std::string markup = CheckSheetPage(page.file);
      ASSERT_FALSE(markup.empty());

      auto screen = platform::ImageCanvas::Create(w, h);
      double size = 12 * zoom;
      std::vector<OutputLine> lines;
      PageFrame frame;
      ASSERT_TRUE(RenderMarkup(markup, size, RenderTarget::Screen(*screen, zoom), frame, env, &lines));
      EXPECT_FALSE(frame.Overflowed);
      EXPECT_EQ(frame.MarkCount(), page.marks);
      EXPECT_EQ(screen->MissingGlyphs(), 0);
      EXPECT_TRUE(screen->SavePng(out / (page.name + suffix + ".png")));
      // Lines follow one another down the page without overlapping.
      for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_GE(lines[i].Y - lines[i].Above, lines[i - 1].Y + lines[i - 1].Below - 1e-6) << "line " << i;

      if (&page != &kPages[0]) {
        EXPECT_TRUE(paper->NewPage());
      }
      RenderTarget sheet = RenderTarget::Paper(*paper);
      sheet.PageZoom = zoom;
      size = 12 * zoom;
      ASSERT_TRUE(RenderMarkup(markup, size, sheet, frame, env));
      EXPECT_FALSE(frame.Overflowed);
      EXPECT_EQ(paper->MissingGlyphs(), 0);
    }
    EXPECT_TRUE(paper->Finish());
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  }
}

TEST(CheckSheet, ScreenAndPaperMeasureTextAlike) {
  auto screen = platform::ImageCanvas::Create(100, 100);
  const auto pdfPath = platform::TempFolder() / "measure.pdf";
  auto paper = platform::PaperCanvas::CreatePdf(pdfPath, 11906, 16838);
  ASSERT_NE(paper, nullptr);
  for (const char* font : {"Times New Roman", "Arial", "Courier New", "Symbol"})
    for (double size : {8.0, 12.0, 30.0})
      for (bool italic : {false, true}) {
        for (platform::Canvas* c : {static_cast<platform::Canvas*>(screen.get()), static_cast<platform::Canvas*>(paper.get())}) {
          c->SetFontName(font);
          c->SetFontSize(size);
          c->SetFontItalic(italic);
        }
        const std::string text = "Brelo es Magn\xC3\xAD" "fico: office fi ffl AV To 1234 \xE2\x80\x93 abc";
        EXPECT_EQ(screen->TextWidth(text), paper->TextWidth(text)) << font << size;
        EXPECT_EQ(screen->TextHeight("Hp"), paper->TextHeight("Hp")) << font << size;
        // No kerning and no ligatures: a text is as wide as its characters.
        EXPECT_NEAR(screen->TextWidth("AV"), screen->TextWidth("A") + screen->TextWidth("V"), 1e-9);
        EXPECT_NEAR(screen->TextWidth("fi"), screen->TextWidth("f") + screen->TextWidth("i"), 1e-9);
      }
  paper->Finish();
}

TEST(CheckSheet, BadBytesAreCountedSteppedAndDrawnAlike) {
  // Each byte that starts no well-formed character is one U+FFFD everywhere:
  // in the character count, in the renderer's steps and on the canvas.
  const struct {
    std::string text;
    std::u32string chars;
  } cases[] = {
      {"a\xFF" "b", U"a\uFFFDb"},
      {"\x80x", U"\uFFFDx"},                           // a stray continuation byte
      {"x\xC3", U"x\uFFFD"},                           // cut at the end
      {"\xE2\x80y", U"\uFFFD\uFFFDy"},                 // cut before another character
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                   // overlong "/"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},         // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xC3\xB1\xE2\x80\x93", U"\u00F1\u2013"},       // well formed
  };
  auto screen = platform::ImageCanvas::Create(100, 100);
  screen->SetFontName("Times New Roman");
  screen->SetFontSize(12);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(txt::ToU32(c.text), c.chars);
    EXPECT_EQ(txt::Len(c.text), c.chars.size());
    EXPECT_EQ(txt::IsValidUtf8(c.text), c.chars.find(U'\uFFFD') == std::u32string::npos);
    size_t steps = 0;
    for (size_t i = 0; i < c.text.size(); i = ReadMarkupElement(c.text, i).last + 1) ++steps;
    EXPECT_EQ(steps, c.chars.size());
    EXPECT_DOUBLE_EQ(screen->TextWidth(c.text), screen->TextWidth(txt::FromU32(c.chars)));
  }
}

TEST(CheckSheet, ScreenCanvasDrawsInTwips) {
  auto screen = platform::ImageCanvas::Create(200, 100);
  screen->SetDrawWidth(3);
  screen->Line(150, 750, 2850, 750, platform::Rgb(255, 0, 0));  // y = 50 px
  EXPECT_EQ(screen->PixelAt(100, 50), platform::Rgb(255, 0, 0));
  EXPECT_EQ(screen->PixelAt(100, 20), platform::Rgb(255, 255, 255));
  screen->FillBox(0, 0, 300, 300, platform::Rgb(0, 0, 255));  // 20 × 20 px
  EXPECT_EQ(screen->PixelAt(10, 10), platform::Rgb(0, 0, 255));
  EXPECT_EQ(screen->PixelAt(25, 25), platform::Rgb(255, 255, 255));
}
