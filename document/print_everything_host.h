// A document host whose print dialog is answered as a user printing every
// page once would: the command-line tools and the benchmarks print through it.
#pragma once

#include "document/collection.h"
#include "document/document_host.h"
#include "document/print_choices.h"

class PrintEverythingHost : public DocumentHost {
 public:
  std::optional<PrintChoices> ShowPrintDialog(const CollectionFolder& folder) override {
    PrintChoices c;
    c.PrintConfirmed = true;
    c.PrintCollate = false;
    c.PrintCopies = 1;
    c.PrintPages = AllPages(Doc().PageCount);
    c.ColFolderPath = folder.Path;
    c.ColFolderFiles = folder.Files;
    c.ColFolderSelected.assign(folder.Files.size(), true);
    return c;
  }
};
