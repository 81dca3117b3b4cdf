// Fixture of the layout, printing and class collection tests: the document
// fixture with the renderer's tables, fake type routines of the numbers
// module that write realistic markup, and a print job that records sheets.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "tests/document/document_fixture.h"
#include "tests/render/recording_canvas.h"
#include "tests/test_support.h"

class PageTest : public DocumentTest {
 protected:
  void SetUp() override;
  // Generates a collection of n problems through the document code (types 1
  // to 3 of the numbers module in turn, kept in order) with the given solution
  // placement and page-number code, titled.
  void GenerateCollection(int n, int placement, int pageNumberCode = 11);

  testing_support::ScopedRoutines routines;
};

// A print job on fixed-metrics paper: each sheet's printed text.
class RecordingJob : public platform::PrintJob {
 public:
  RecordingJob();
  platform::Canvas& Sheet() override { return sheet; }
  void NewPage() override;
  bool EndDoc() override;
  int SheetCount() const override { return static_cast<int>(sheets.size()); }
  std::string DeviceName() const override { return "recording"; }

  RecordingCanvas sheet;
  std::vector<std::string> sheets;  // text of each finished sheet
  int ends = 0;
};

// Prints every page of the collection through the Print command to the PDF
// file printer, writing `pdf`, as a teacher confirming the print dialog does.
void PrintEveryPageToPdf(const std::filesystem::path& pdf);

// Runs a program of the build with its output in a file; returns the output.
std::string RunTool(const std::string& commandLine, int& status);
// The text of one page of a PDF file (pdftotext), "" when it has none.
std::string PdfPageText(const std::filesystem::path& pdf, int page);
int PdfPageCount(const std::filesystem::path& pdf);

// What a drawn page looks like: for every band of rows with ink (a grey level
// below 160 of 255), its top and bottom row and its leftmost and rightmost
// inked column. Moving a line, a fraction bar or a page number by a pixel
// changes it; a different compression of the same drawing does not.
struct InkBand {
  int top, bottom, left, right;
};
std::vector<InkBand> InkBands(int width, int height, const std::function<int(int x, int y)>& grey);
// The bands of a page of a PDF file read back at 50 dpi; none when it cannot be read.
std::vector<InkBand> PdfInkBands(const std::filesystem::path& pdf, int page);
// "top-bottom:left-right " for every band.
std::string BandsText(const std::vector<InkBand>& bands);
