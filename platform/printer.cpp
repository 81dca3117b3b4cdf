#include "platform/printer.h"

#include <QPrinterInfo>
#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

struct PrinterChoice {
  bool chosen = false;
  std::string current;
  std::filesystem::path pdfFile;
};

PrinterChoice& Choice() {
  static PrinterChoice choice;
  return choice;
}

}  // namespace

std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    const std::string n = name.toStdString();
    if (n != kPdfPrinterName) names.push_back(n);
  }
  names.push_back(kPdfPrinterName);
  return names;
}

std::string CurrentPrinterName() {
  PrinterChoice& c = Choice();
  if (!c.chosen) {
    const QString system = QPrinterInfo::defaultPrinterName();
    c.current = system.isEmpty() ? std::string(kPdfPrinterName) : system.toStdString();
    c.chosen = true;
  }
  return c.current;
}

bool SetCurrentPrinter(const std::string& deviceName) {
  // The PDF file printer is on every machine: choosing it asks nothing of the
  // printing system, whose list of printers takes a while to come.
  if (deviceName != kPdfPrinterName) {
    const std::vector<std::string> names = PrinterNames();
    if (std::find(names.begin(), names.end(), deviceName) == names.end()) return false;
  }
  Choice().current = deviceName;
  Choice().chosen = true;
  return true;
}

void SetPdfPrinterFile(const std::filesystem::path& file) { Choice().pdfFile = file; }
std::filesystem::path PdfPrinterFile() { return Choice().pdfFile; }

}  // namespace platform
