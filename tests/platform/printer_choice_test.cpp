#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace {

// The PDF file printer is on every machine and is chosen by its name; a name
// that no printer has changes nothing.
TEST(PrinterChoice, ThePdfPrinterIsAlwaysThereAndAStrangerIsRefused) {
  ASSERT_TRUE(platform::SetCurrentPrinter(platform::kPdfPrinterName));
  EXPECT_EQ(platform::CurrentPrinterName(), platform::kPdfPrinterName);
  EXPECT_FALSE(platform::SetCurrentPrinter("No printer has this name 7"));
  EXPECT_FALSE(platform::SetCurrentPrinter(""));
  EXPECT_EQ(platform::CurrentPrinterName(), platform::kPdfPrinterName);

  const std::vector<std::string> names = platform::PrinterNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), platform::kPdfPrinterName);
  EXPECT_EQ(std::count(names.begin(), names.end(), platform::kPdfPrinterName), 1);
  for (const std::string& name : names) {
    EXPECT_TRUE(platform::SetCurrentPrinter(name)) << name;
    EXPECT_EQ(platform::CurrentPrinterName(), name);
  }
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
}

}  // namespace
