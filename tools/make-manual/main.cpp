// make-manual SOURCE OUT.pdf: prints the user manual, written in the
// program's own markup, on A4 pages of a PDF file with the program's renderer.
// A line holding only "#PAGE" starts a new page; a page whose text does not
// fit is an error, so the manual never loses a line.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/generation/notation.h"
#include "core/text/shared_texts.h"
#include "core/text/text_file.h"
#include "core/text/text_util.h"
#include "core/text/window_texts.h"
#include "platform/program_env.h"
#include "platform/qt_canvas.h"
#include "render/markup_tables.h"
#include "render/page_frame.h"
#include "render/render_markup.h"

namespace {

constexpr double kA4WidthTwips = 210 / 25.4 * 1440;
constexpr double kA4HeightTwips = 297 / 25.4 * 1440;

// The pages of the source: its lines joined without their line ends (the
// markup's "&LF" breaks lines), split at "#PAGE".
std::vector<std::string> Pages(const std::string& source) {
  std::vector<std::string> pages(1);
  for (std::string line : txt::Split(txt::ReplaceAll(source, "\r\n", "\n"), "\n")) {
    if (txt::Trim(line) == "#PAGE") {
      pages.emplace_back();
      continue;
    }
    if (txt::StartsWith(txt::TrimLeft(line), ";")) continue;  // a comment of the source
    pages.back() += line;
  }
  return pages;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make-manual SOURCE OUT.pdf\n");
    return 2;
  }
  platform::InitProgramFolderFromExecutable(argv[0]);
  std::string source;
  if (!txt::ReadTextFile(argv[1], source)) {
    std::fprintf(stderr, "make-manual: cannot read %s\n", argv[1]);
    return 1;
  }
  SetNotationDefaults(Notation());
  WindowTextStore mainTexts("MAI");
  ApplyMainWindowTexts(mainTexts);
  InitMarkupTables();

  auto paper = platform::PaperCanvas::CreatePdf(argv[2], kA4WidthTwips, kA4HeightTwips);
  if (!paper) {
    std::fprintf(stderr, "make-manual: cannot write %s\n", argv[2]);
    return 1;
  }
  const RenderTarget sheet = RenderTarget::Paper(*paper);
  const std::vector<std::string> pages = Pages(source);
  int status = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) paper->NewPage();
    double size = 12;
    const std::string head = "&FN=Arial:&FS=9:Ombrix user manual&SP=90:" + std::to_string(i + 1) + " / " +
                             std::to_string(pages.size()) + "&FS=12:&FN=Times New Roman:&LF&LF";
    PageFrame frame;
    RenderMarkup(head + pages[i], size, sheet, frame);
    if (frame.Overflowed) {
      std::fprintf(stderr, "make-manual: page %zu does not fit\n", i + 1);
      status = 1;
    }
  }
  if (paper->MissingGlyphs() != 0) {
    std::fprintf(stderr, "make-manual: %d characters without a glyph\n", paper->MissingGlyphs());
    status = 1;
  }
  if (!paper->Finish()) {
    std::fprintf(stderr, "make-manual: cannot write %s\n", argv[2]);
    return 1;
  }
  return status;
}
