// A document host whose print dialog is answered as a user printing every
// page once would: the command-line tools and the benchmarks print through it.
#pragma once

#include "document/collection.h"
#include "document/document_host.h"
#include "document/print_choices.h"

class PrintEverythingHost : public DocumentHost {
 public:
  void ShowPrintDialog() override {
    PrintChoices& c = PrintDialog();
    c.PrintConfirmed = true;
    c.PrintCollate = false;
    c.PrintCopies = 1;
    c.PrintPages = AllPages(Doc().PageCount);
  }
};
