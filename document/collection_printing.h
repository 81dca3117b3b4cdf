// The print commands: the open collection (pages, copies, collation) and the
// collection files of a folder, each as one print job.
#pragma once

#include <string>
#include <vector>

#include "document/print_choices.h"
#include "platform/printer.h"

// Prints the chosen pages of the collection in memory on the job. Collated
// copies come out as whole sets (1, 2, 3, 1, 2, 3), others page by page
// (1, 1, 2, 2, 3, 3). Each page is shown on the page canvas while it prints;
// with letEventsRun, queued window events run after each page (commands are
// held off meanwhile).
void PrintChosenPages(platform::PrintJob& job, const PrintChoices& choices, bool letEventsRun);

// Prints the pages of the open collection as the print dialog chose them, in
// one job on the current printer; false (with a message) when the printer
// could not be started or the document not be finished.
bool PrintCollection(const PrintChoices& choices);

// Prints the files of the print dialog's folder that it ticked, in one job:
// each file is read (it becomes the open collection) and its chosen pages
// printed. A file that cannot be read is skipped, never replaced by the
// collection in memory, and named in one message after the job. False when
// nothing could be printed at all (no printer, no file chosen).
bool ImprimirCarpeta(const PrintChoices& choices);

// Shows the print dialog on the folder's files and, when it is confirmed,
// prints the ticked files at 100 % with the commands held off. False when
// the dialog was cancelled.
bool PrintFolderAsChosen(const CollectionFolder& folder);

// File > Print. True when the chosen pages went to the printer whole (a
// failure has shown its message).
bool PrintCommand();
// File > print the collections of a folder.
void PrintFolderCommand();

// The tooltip of the print button: "Print (device)".
std::string PrintTooltip();
