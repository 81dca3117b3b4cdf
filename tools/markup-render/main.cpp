// markup-render: draws a markup file as one page and shows what the renderer
// decided.
//   markup-render FILE [--zoom Z] [--width PX] [--height PX] [--png OUT] [--pdf OUT] [--dump OUT.json]
//                 [--picture-folder DIR]...
#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/generation/notation.h"
#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "core/text/text_file.h"
#include "core/text/window_texts.h"
#include "platform/program_env.h"
#include "platform/qt_canvas.h"
#include "render/construct_args.h"
#include "render/markup_tables.h"
#include "render/render_markup.h"
#include "tools/common/json_text.h"

namespace {

namespace fs = std::filesystem;

// Prints the usage line and returns 2, the exit code for bad arguments, so callers can simply
// return Usage().
int Usage() {
  std::fprintf(stderr,
               "usage: markup-render FILE [--zoom Z] [--width PX] [--height PX] [--png OUT] [--pdf OUT] "
               "[--dump OUT.json] [--picture-folder DIR]...\n");
  return 2;
}

// Makes the pictures the markup names that the program's own folders do not
// hold visible to the renderer, from the folders given (a copy in this run's
// qltemp, which ends with the run). Returns the names found nowhere.
std::vector<std::string> GatherPictures(const std::string& markup, const std::vector<fs::path>& folders) {
  std::vector<std::string> missing;
  // Names the program's own search already finds are skipped. Each remaining name is tried in the
  // given folders in order, and the first folder whose copy succeeds wins.
  for (const std::string& name : MarkupPictureNames(markup)) {
    if (!FindPictureFile(name).empty()) continue;
    bool found = false;
    for (const fs::path& folder : folders) {
      const fs::path source = FindPictureIn(folder, name);
      std::error_code ec;
      // The error_code overload keeps a failed copy from throwing. A failed copy, for instance
      // when the target already exists in qltemp, just moves on to the next folder.
      if (!source.empty() && fs::copy_file(source, platform::QlTempFolder() / name, ec)) {
        found = true;
        break;
      }
    }
    if (!found) missing.push_back(name);
  }
  return missing;
}

// Non-finite values become 0 so the JSON stays valid. Others are rounded to three decimals, e.g.
// 12.34567 gives 12.346, and to_chars writes the shortest form.
std::string Num(double v) {
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::round(v * 1000) / 1000);
  return std::string(buf, r.ptr);
}

// Builds the JSON by hand with a fixed key order: target, zoom, page geometry, one object per
// output line, the mark table, then the current mark, the overflow flag, and the missing glyphs
// and pictures. A newline ends it.
std::string Dump(const char* target, double zoom, const PageFrame& p, const std::vector<OutputLine>& lines,
                 int missing, const std::vector<std::string>& missingPictures) {
  std::string j = "{\"target\":" + JsonString(target) + ",\"zoom\":" + Num(zoom);
  j += ",\"page\":{\"width\":" + Num(p.PageWidth) + ",\"height\":" + Num(p.PageHeight) +
       ",\"margins\":{\"top\":" + Num(p.Margins.MarginTop) + ",\"bottom\":" + Num(p.Margins.MarginBottom) +
       ",\"left\":" + Num(p.Margins.MarginLeft) + ",\"right\":" + Num(p.Margins.MarginRight) +
       "},\"line_indent\":" + Num(p.LineIndent) + "}";
  j += ",\"lines\":[";
  for (size_t i = 0; i < lines.size(); ++i) {
    const OutputLine& l = lines[i];
    // The (i ? "," : "") prefix puts commas between entries only.
    j += (i ? "," : "") + std::string("{\"x\":") + Num(l.X) + ",\"y\":" + Num(l.Y) + ",\"width\":" + Num(l.Width) +
         ",\"above\":" + Num(l.Above) + ",\"below\":" + Num(l.Below) + "}";
  }
  j += "],\"marks\":[";
  for (int i = 0; i < p.MarkCount(); ++i) {
    const MarkEntry& m = p.MarkTable[i];
    j += (i ? "," : "") + std::string("{\"id\":") + std::to_string(m.MarkId) + ",\"top\":" + Num(m.MarkTop) +
         ",\"bottom\":" + Num(m.MarkBottom) + ",\"selected\":" + (m.MarkSelected ? "true" : "false") + "}";
  }
  j += "],\"current_mark\":" + std::to_string(p.CurrentMark) + ",\"overflow\":" + (p.Overflowed ? "true" : "false") +
       ",\"missing_glyphs\":" + std::to_string(missing) + ",\"missing_pictures\":" + JsonStringArray(missingPictures) +
       "}\n";
  return j;
}

}  // namespace

int main(int argc, char** argv) {
  platform::PrepareProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  platform::InitProgramFolderFromExecutable(argv[0]);
  std::string file, png, pdf, dump;
  std::vector<fs::path> pictureFolders;
  double zoom = 1;
  int width = 0, height = 0;
  // An option takes the next argument only when one exists. A trailing option with no value, a
  // second file name or an unknown option starting with "--" all end in Usage().
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    // Zoom is clamped to 0.1 through 10 and pixel sizes to 1 through 20000.
    if (a == "--zoom" && hasValue) zoom = Clamp(ReadMarkupNumber(argv[++i]), 0.1, 10);
    else if (a == "--width" && hasValue) width = static_cast<int>(Clamp(ReadMarkupNumber(argv[++i]), 1, 20000));
    else if (a == "--height" && hasValue) height = static_cast<int>(Clamp(ReadMarkupNumber(argv[++i]), 1, 20000));
    else if (a == "--png" && hasValue) png = argv[++i];
    else if (a == "--pdf" && hasValue) pdf = argv[++i];
    else if (a == "--dump" && hasValue) dump = argv[++i];
    else if (a == "--picture-folder" && hasValue) pictureFolders.emplace_back(argv[++i]);
    else if (file.empty() && a.rfind("--", 0) != 0) file = a;
    else return Usage();
  }
  if (file.empty()) return Usage();
  std::string markup;
  if (!txt::ReadTextFile(file, markup)) {
    std::fprintf(stderr, "markup-render: cannot read %s\n", file.c_str());
    return 1;
  }
  // Sizes left unset become A4 at 96 pixels per inch, scaled by zoom. 210 / 25.4 * 96 ≈ 793.7 and
  // 297 / 25.4 * 96 ≈ 1122.5, so zoom 1 gives 794 by 1123.
  if (width == 0) width = static_cast<int>(std::lround(210 / 25.4 * 96 * zoom));
  if (height == 0) height = static_cast<int>(std::lround(297 / 25.4 * 96 * zoom));

  SetNotationDefaults(Notation());
  WindowTextStore mainTexts("MAI");
  ApplyMainWindowTexts(mainTexts);
  InitMarkupTables();
  const RenderEnv env = CurrentRenderEnv();
  // Missing pictures are only reported; rendering goes on without them.
  const std::vector<std::string> missingPictures = GatherPictures(markup, pictureFolders);
  for (const std::string& name : missingPictures)
    std::fprintf(stderr, "markup-render: picture not found: %s\n", name.c_str());

  std::string json;
  int status = 0;
  // The screen render runs when a PNG is asked for or when no PDF is, so a bare run still yields a
  // dump. When both renders run, the screen dump is the one kept.
  if (!png.empty() || pdf.empty()) {
    auto canvas = platform::ImageCanvas::Create(width, height);
    std::vector<OutputLine> lines;
    double size = 12 * zoom;
    PageFrame frame;
    RenderMarkup(markup, size, RenderTarget::Screen(*canvas, zoom), frame, env, &lines);
    json = Dump("screen", zoom, frame, lines, canvas->MissingGlyphs(), missingPictures);
    if (!png.empty() && !canvas->SavePng(png)) {
      std::fprintf(stderr, "markup-render: cannot write %s\n", png.c_str());
      status = 1;
    }
  }
  if (!pdf.empty()) {
    // The page size in twips comes from the pixel size times the screen's twips per pixel, so the
    // PDF page matches the screen page.
    auto paper = platform::PaperCanvas::CreatePdf(pdf, width * platform::ScreenTwipsPerPixelX(),
                                                  height * platform::ScreenTwipsPerPixelY());
    if (!paper) {
      std::fprintf(stderr, "markup-render: cannot write %s\n", pdf.c_str());
      // Returns at once, so no dump is written when the PDF cannot be created.
      return 1;
    }
    // Paper at the zoom asked for: the text scales, the paper margins stay.
    RenderTarget sheet = RenderTarget::Paper(*paper);
    sheet.PageZoom = zoom;
    std::vector<OutputLine> lines;
    double size = 12 * zoom;
    PageFrame frame;
    RenderMarkup(markup, size, sheet, frame, env, &lines);
    // The PDF's dump is used only when no screen render ran.
    if (json.empty()) json = Dump("pdf", zoom, frame, lines, paper->MissingGlyphs(), missingPictures);
    if (!paper->Finish()) {
      std::fprintf(stderr, "markup-render: cannot write %s\n", pdf.c_str());
      status = 1;
    }
  }
  if (!dump.empty()) {
    // Opened in binary so the dump's newline is written unchanged. A failed open or write leaves
    // the stream bad, and that is reported.
    std::ofstream out(dump, std::ios::binary);
    out << json;
    if (!out) {
      std::fprintf(stderr, "markup-render: cannot write %s\n", dump.c_str());
      status = 1;
    }
  }
  return status;
}
