/*
 * Builds the pages the layout and printing tests look at. PageTest sets up the notation and markup
 * tables, then installs three fake routines under "ANEU_MATE_NRP" that write fraction,
 * power-and-root and list markup into Ctx(). GenerateCollection then fills a header and n records
 * of that module, with types 1 to 3 in turn, before calling CrearColeccion. RecordingJob keeps
 * each finished sheet's printed text. RunTool runs shell commands with their output captured in a
 * file, and the PDF helpers call pdftotext, pdfinfo and pdftoppm through it. InkBands reduces a
 * screen canvas or a PDF raster to bands of inked rows.
 */
#include "tests/document/page_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/generation/notation.h"
#include "core/generation/problem_context.h"
#include "document/collection_creation.h"
#include "document/collection_printing.h"
#include "document/print_choices.h"
#include "document/page_drawing.h"
#include "platform/files.h"
#include "render/markup_tables.h"

namespace {

std::string N(long v) { return std::to_string(v); }

// Fractions, a power, a root, several lines: what a numbers problem looks like.
void FractionSum() {
  // a runs from 2 to 10 and b from 3 to 9. With variant 0 and serial 0, a=2 and b=3, so the
  // statement is 2/3 + 1/6 and the solution is 15/18.
  ProblemContext& c = Ctx();
  const long a = c.ProbVariant % 9 + 2, b = c.ProbSerial % 7 + 3;
  c.ProbStatement = "Add the fractions and simplify the result: #COC(" + N(a) + "#N)(" + N(b) + "#COC) + #COC(1#N)(" +
                    N(a * b) + "#COC).&LF";
  c.ProbSolution = "#COC(" + N(a * a * b + b) + "#N)(" + N(a * b * b) + "#COC)&LF";
}

void PowerAndRoot() {
  ProblemContext& c = Ctx();
  // a runs from 2 to 6. With a=2 the solution line reads 2³ - √4 = 8 - 2 = 6, and the product line
  // reads 2·2·2 = 8.
  const long a = c.ProbVariant % 5 + 2;
  c.ProbStatement = "Compute #POT(" + N(a) + "#PB)(3#POT) - #SQR(" + N(a * a) + "#SQR) and then write #POT(" + N(a) +
                    "#PB)(3#POT) as a product of equal factors.&LFCheck the result with a calculator.&LF";
  c.ProbSolution = "#POT(" + N(a) + "#PB)(3#POT) - #SQR(" + N(a * a) + "#SQR) = " + N(a * a * a) + " - " + N(a) + " = " +
                   N(a * a * a - a) + "&LF" + N(a) + "&· " + N(a) + "&· " + N(a) + " = " + N(a * a * a) + "&LF";
}

// Writes six lettered lines, a) to f), each with its own a = (variant + k) % 11 + 1, so a runs
// from 1 to 11. The six answers a/(a+2) share a single solution line, separated by three spaces.
void LongList() {
  ProblemContext& c = Ctx();
  std::string s = "Work out each of these:&LF";
  std::string r;
  for (int k = 1; k <= 6; ++k) {
    const long a = (c.ProbVariant + k) % 11 + 1;
    s += "&+B" + std::string(1, static_cast<char>('a' + k - 1)) + ")&-B #COC(" + N(a) + "#N)(" + N(a + 1) +
         "#COC) &· #COC(" + N(a + 1) + "#N)(" + N(a + 2) + "#COC)&LF";
    r += std::string(1, static_cast<char>('a' + k - 1)) + ") #COC(" + N(a) + "#N)(" + N(a + 2) + "#COC)   ";
  }
  c.ProbStatement = s;
  c.ProbSolution = r + "&LF";
}

}  // namespace

void PageTest::SetUp() {
  DocumentTest::SetUp();
  SetNotationDefaults(Notation());
  InitMarkupTables();
  // The numbers module's texts are not written yet: the fake routines stand
  // for routines whose texts exist (a missed key would send re-creation to
  // the older module).
  const TypeRoutine routines3[] = {FractionSum, PowerAndRoot, LongList};
  // Type t calls routines3[t - 1]. Each lambda captures its routine by value, so the wrapper stays
  // valid after this array goes out of scope.
  for (int t = 1; t <= 3; ++t)
    routines.Install("ANEU_MATE_NRP", t, [r = routines3[t - 1]] {
      r();
      Ctx().ProbRoutineFound = true;
    });
}

void PageTest::GenerateCollection(int n, int placement, int pageNumberCode) {
  CollectionHeader& h = Doc().Header;
  // Resets the whole header first, so titles or placements left by an earlier collection in the
  // same test do not carry over.
  h = CollectionHeader{};
  h.PAGINI = 1;
  h.PROINI = 1;
  h.PROSUF = ")";
  h.COLRESPRO = 12632256;
  h.POSSOL = placement;
  h.POSNUMPAG = pageNumberCode;
  h.TITULO = "Fractions and powers";
  h.POSTI1 = "Name:";
  h.ORDENA = true;
  // Each record is reset before it is filled. The type cycles 1, 2, 3, while the serial i·7 % 900
  // and variant i·13 % 9000 feed the routines' formulas. ProblemCount is set only after all n
  // records are written.
  for (int i = 1; i <= n; ++i) {
    ProblemRecord& r = Problem(i);
    r = ProblemRecord{};
    r.ModuleName = "ANEU_MATE_NRP";
    r.TypeNumber = (i - 1) % 3 + 1;
    r.SerialNumber = i * 7 % 900;
    r.VariantNumber = i * 13 % 9000;
    r.ItemCount = 1;
    r.GroupSize = 1;
    r.GroupIndex = 1;
  }
  h.ProblemCount = n;
  CrearColeccion(1);
}

// The sheet takes the printer frame's width and height, so text positions match those of a real
// print job.
RecordingJob::RecordingJob() : sheet(PagePrintSetup().FrameWidth, PagePrintSetup().FrameHeight, true) {}

// Takes the text of the sheet drawn so far, then clears its operations, so each entry in sheets
// holds exactly one sheet.
void RecordingJob::NewPage() {
  sheets.push_back(sheet.PrintedText());
  sheet.ops.clear();
}

// Only counts the calls and always reports success.
bool RecordingJob::EndDoc() {
  ++ends;
  return true;
}

// Sends both stdout and stderr to out.txt in a fresh folder. Paths are single-quoted for the
// shell. The file is read back whatever status std::system returns.
std::string RunTool(const std::string& commandLine, int& status) {
  const std::filesystem::path out = testing_support::FreshFolder("tool_out") / "out.txt";
  const std::string cmd = commandLine + " > '" + out.string() + "' 2>&1";
  status = std::system(cmd.c_str());
  std::string text;
  platform::ReadWholeFile(out, text);
  return text;
}

// -f and -l name the same page, so only that page is extracted. "-" sends the text to stdout,
// which RunTool captures. The exit status is ignored.
std::string PdfPageText(const std::filesystem::path& pdf, int page) {
  int status = 0;
  return RunTool("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf.string() + "' -",
                 status);
}

int PdfPageCount(const std::filesystem::path& pdf) {
  int status = 0;
  const std::string info = RunTool("pdfinfo '" + pdf.string() + "'", status);
  const size_t at = info.find("Pages:");
  // Skips the six characters of "Pages:"; atoi then passes over the blanks before the number.
  // Returns 0 when pdfinfo printed no such field.
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// A row counts as inked when any pixel's grey is below 160. Consecutive inked rows merge into one
// band, and a blank row ends it. For example, rows 3 to 5 with inked columns 10–20, 8–15 and 12–14
// give the band 3-5:8-20.
std::vector<InkBand> InkBands(int width, int height, const std::function<int(int x, int y)>& grey) {
  std::vector<InkBand> bands;
  bool inBand = false;
  for (int y = 0; y < height; ++y) {
    int left = width, right = -1;
    for (int x = 0; x < width; ++x) {
      if (grey(x, y) < 160) {
        left = std::min(left, x);
        right = x;
      }
    }
    if (right < 0) {
      inBand = false;
      continue;
    }
    if (!inBand) bands.push_back({y, y, left, right});
    InkBand& b = bands.back();
    b.bottom = y;
    b.left = std::min(b.left, left);
    b.right = std::max(b.right, right);
    inBand = true;
  }
  return bands;
}

std::vector<InkBand> PdfInkBands(const std::filesystem::path& pdf, int page) {
  const std::filesystem::path base = pdf.parent_path() / ("probe" + std::to_string(page));
  int status = 0;
  RunTool("pdftoppm -r 50 -gray -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
              pdf.string() + "' '" + base.string() + "'",
          status);
  std::string pgm;
  if (status != 0 || !platform::ReadWholeFile(base.string() + ".pgm", pgm)) return {};
  // P5 header: magic, width, height, maxval, one whitespace, then the bytes.
  std::istringstream header(pgm);
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  header >> magic >> w >> h >> maxval;
  // After reading maxval, tellg points at the single whitespace before the pixel bytes, and +1
  // steps past it. The size check ensures every w·h byte read below exists. Pixel (x, y) is at
  // start + y·w + x, one byte each.
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  if (magic != "P5" || w <= 0 || h <= 0 || pgm.size() < start + static_cast<size_t>(w) * h) return {};
  return InkBands(w, h, [&pgm, start, w](int x, int y) {
    return static_cast<int>(static_cast<unsigned char>(pgm[start + static_cast<size_t>(y) * w + x]));
  });
}

std::string BandsText(const std::vector<InkBand>& bands) {
  std::string s;
  for (const InkBand& b : bands)
    s += std::to_string(b.top) + "-" + std::to_string(b.bottom) + ":" + std::to_string(b.left) + "-" +
         std::to_string(b.right) + " ";
  return s;
}

// Selects the PDF file printer and its file. A recording host then answers the print dialog with
// every page, and it stays installed only while PrintCommand runs.
void PrintEveryPageToPdf(const std::filesystem::path& pdf) {
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile(pdf);
  RecordingHost dialog;
  PrintChoices answer;
  answer.PrintPages = AllPages(Doc().PageCount);
  dialog.print = answer;
  ScopedDocumentHost installed(&dialog);
  PrintCommand();
}
