// The printers: the installed ones and a "PDF file" printer that is always
// there, the current printer chosen by name, and print jobs that draw through
// the same twips canvas as the screen.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/file_replacement.h"

namespace platform {

// The printer that writes a PDF file; present on every machine.
inline constexpr const char* kPdfPrinterName = "PDF file";

// Device names of the installed printers, then the "PDF file" printer.
std::vector<std::string> PrinterNames();

// The current printer: the system's default printer until one is chosen, the
// "PDF file" printer when none is installed.
std::string CurrentPrinterName();
// Makes the named printer current; false, changing nothing, for a name not in
// PrinterNames().
bool SetCurrentPrinter(const std::string& deviceName);

// The file the "PDF file" printer writes its next document to. It is written
// as a FileReplacement: a name that is not a regular file (a folder, a pipe,
// a device) or whose links loop is refused, and a file of that name is
// replaced only by a whole document.
void SetPdfPrinterFile(const std::filesystem::path& file);
std::filesystem::path PdfPrinterFile();

enum class PaperOrientation { Portrait = 1, Landscape = 2 };

struct PrintSetup {
  PaperOrientation Orientation = PaperOrientation::Portrait;
  // The paper in points (A4 unless set).
  double PaperWidthPoints = 595.276;
  double PaperHeightPoints = 841.89;
  // The drawing area on the paper, in twips from its top left corner; the
  // canvas origin is its corner and the canvas size its size. A width or
  // height of 0 means the rest of the paper.
  double FrameLeft = 0, FrameTop = 0, FrameWidth = 0, FrameHeight = 0;
  std::string JobName = "Ombrix";
};

// One print job: one document of sheets on one printer.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // The canvas of the sheet being drawn, in twips.
  virtual Canvas& Sheet() = 0;
  // Drawing from now on goes on a new sheet (none is added when nothing more
  // is drawn).
  virtual void NewPage() = 0;
  // Ends the document; false when it could not be printed or written.
  virtual bool EndDoc() = 0;
  // Why the "PDF file" printer's file was not written, once EndDoc has
  // failed there; Ok when it was written or the job printed on a printer.
  virtual SaveFileResult FileOutcome() const { return {}; }
  // Sheets begun so far.
  virtual int SheetCount() const = 0;
  virtual std::string DeviceName() const = 0;
};

// Starts a job on the current printer; nullptr when the printer cannot be
// opened. For the "PDF file" printer that is when its file cannot be written
// (no file set, a name refused): `fileRefused`, when given, then says why.
std::unique_ptr<PrintJob> StartPrintJob(const PrintSetup& setup = {}, SaveFileResult* fileRefused = nullptr);

}  // namespace platform
