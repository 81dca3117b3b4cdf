/*
 * Runs the print commands. A job is started on the current printer, the chosen pages are drawn
 * onto it one at a time while the window shows each, and the job is ended, with a warning when it
 * cannot start or end. Folder printing opens each ticked file in turn into the collection in
 * memory and prints its chosen pages onto that same job, so one job covers every file. Both
 * commands note the page shown beforehand and show it again afterwards, because printing moves
 * CurrentPage through the pages. CommandScope holds keep other commands off while a job runs.
 */
#include "document/collection_printing.h"

#include <algorithm>
#include <optional>

#include "core/text/shared_texts.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/file_commands.h"
#include "document/page_drawing.h"
#include "document/undo.h"
#include "platform/events.h"
#include "platform/messages.h"

namespace {

void Warn(const std::string& text) {
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

// Events run inside a Busy hold, so a command reached through a queued event finds AppBusy set and
// returns at once, leaving the collection unchanged in the middle of a job.
void LetEventsRunBusy() {
  CommandScope busy(CommandScope::Busy);
  platform::LetEventsRun();
}

// A job that could not start or end: a PDF file that was not written is
// named with the reason; otherwise the printer.
void WarnNotPrinted(const std::string& device, const platform::SaveFileResult& file) {
  // A file result that is not ok means the PDF printer's file was not written, so the PDF file's
  // name and the reason are shown instead of the device.
  if (!file.ok())
    Warn(SharedText("PdfNotWritten") + "\r\n" + ShownPath(platform::PdfPrinterFile().string()) + "\r\n" +
         file.description);
  else
    Warn(SharedText("PrintJobFailed") + "\r\n" + device);
}

std::unique_ptr<platform::PrintJob> StartJob() {
  platform::SaveFileResult refused;
  auto job = platform::StartPrintJob(PagePrintSetup(), &refused);
  if (!job) WarnNotPrinted(platform::CurrentPrinterName(), refused);
  return job;
}

bool EndJob(platform::PrintJob& job) {
  if (job.EndDoc()) return true;
  WarnNotPrinted(job.DeviceName(), job.FileOutcome());
  return false;
}

// The window shows again the page it showed before printing.
void ShowPageAgain(int page) {
  DocumentState& d = Doc();
  // Clamped because the page count may differ from when printing began (folder printing leaves the
  // last file read open); with PageCount 0 the range is 1 to 1.
  d.CurrentPage = std::clamp(page, 1, std::max(d.PageCount, 1));
  Host().DrawCurrentPage();
}

}  // namespace

std::string PrintTooltip() { return SharedText("File_Print") + " (" + platform::CurrentPrinterName() + ")"; }

void PrintChosenPages(platform::PrintJob& job, const PrintChoices& choices, bool letEventsRun) {
  DocumentState& d = Doc();
  // The collate choice decides which loop repeats. With 2 copies collated over pages 1 to 3, outer
  // is 2 and inner is 1, giving 1, 2, 3, 1, 2, 3; uncollated, outer is 1 and inner is 2, giving 1,
  // 1, 2, 2, 3, 3.
  const int copies = std::clamp(choices.PrintCopies, 1, kMaxCopies);
  const int outer = choices.PrintCollate ? copies : 1;
  const int inner = choices.PrintCollate ? 1 : copies;
  // Only pages that both exist in the layout and have a flag are visited, so a flag list longer
  // than the layout is cut off.
  const int pages = std::min(d.PageCount, static_cast<int>(choices.PrintPages.size()));
  for (int o = 0; o < outer; ++o) {
    for (int page = 1; page <= pages; ++page) {
      // PrintPages is indexed from 0 for page 1.
      if (!choices.PrintPages[static_cast<size_t>(page - 1)]) continue;
      d.CurrentPage = page;
      for (int i = 0; i < inner; ++i) {
        // The window shows the page going to the printer, at its own zoom.
        Host().DrawCurrentPage();
        if (letEventsRun) LetEventsRunBusy();
        PrintPage(job, page);
        if (letEventsRun) LetEventsRunBusy();
      }
    }
  }
}

bool PrintCollection(const PrintChoices& choices) {
  auto job = StartJob();
  if (!job) return false;
  PrintChosenPages(*job, choices, true);
  return EndJob(*job);
}

bool ImprimirCarpeta(const PrintChoices& c) {
  if (c.ColFolderCount() == 0) return false;
  DocumentState& d = Doc();
  // The chosen files in the order the print dialog lists them.
  std::vector<std::string> chosen;
  // The index is checked against ColFolderSelected because that list may be shorter than the file
  // list.
  for (size_t k : FolderListOrder(c.ColFolderFiles, c.ColFolderFiles.size()))
    if (k < c.ColFolderSelected.size() && c.ColFolderSelected[k]) chosen.push_back(c.ColFolderFiles[k]);
  if (chosen.empty()) return false;
  auto job = StartJob();
  if (!job) return false;

  const int n = static_cast<int>(chosen.size());
  std::vector<std::string> unread;
  CommandScope printing(CommandScope::Pointer);
  for (int i = 1; i <= n; ++i) {
    const std::string& name = chosen[static_cast<size_t>(i - 1)];
    const std::string counter = SharedText("File0") + " " + std::to_string(i) + " / " + std::to_string(n);
    // The bar stands at (i-1)/n when a file is opened and at (i-0.5)/n while it prints; for the
    // 2nd of 4 files that is 0.25, then 0.375.
    Host().ShowFolderProgress(counter, SharedText("Opening") + " ... " + name, (i - 1.0) / n);
    const std::string path = c.ColFolderPath + "/" + name;
    d.LastFolder = FolderOf(path);
    // With reportFailure false a file that cannot be read shows no message of its own. It is
    // collected and named once after the job, and the collection in memory is not printed in its
    // place.
    if (!OpenCollection(path, false)) {
      unread.push_back(name);
      continue;
    }
    Host().ShowFolderProgress(counter, SharedText("Printing") + " ... " + name, (i - 0.5) / n);
    // No events run between pages here.
    PrintChosenPages(*job, c, false);
  }
  // The job is ended even when no file could be read.
  const bool ended = EndJob(*job);
  Host().HideFolderProgress();
  Host().SetBusyPointer(false);  // the message shows the usual pointer
  if (!unread.empty()) {
    std::string text = SharedText("FilesNotPrinted");
    for (const std::string& name : unread) text += "\r\n" + name;
    Warn(text);
  }
  return ended;
}

bool PrintFolderAsChosen(const CollectionFolder& folder) {
  const std::optional<PrintChoices> choices = Host().ShowPrintDialog(folder);
  Host().SetPrintTooltip(PrintTooltip());
  if (!choices) return false;
  CommandScope printing(CommandScope::Busy | CommandScope::Commands);
  // The print result is not passed on; true only says the dialog was confirmed.
  ImprimirCarpeta(*choices);
  return true;
}

bool PrintCommand() {
  DocumentState& d = Doc();
  Host().SuppressStartWindow();
  if (d.AppBusy || d.LayoutItemCount == 0 || ProblemCount() == 0) return false;
  const int page = d.CurrentPage;
  const std::optional<PrintChoices> choices = Host().ShowPrintDialog(CollectionFolder{});
  Host().SetPrintTooltip(PrintTooltip());
  if (!choices) return false;
  CommandScope printing(CommandScope::Busy | CommandScope::Commands);
  const bool printed = PrintCollection(*choices);
  ShowPageAgain(page);
  return printed;
}

void PrintFolderCommand() {
  DocumentState& d = Doc();
  Host().SuppressStartWindow();
  if (d.AppBusy) return;
  // Asked first because the folder's files will replace the collection in memory.
  if (!AskToSaveChanges()) return;
  const std::optional<CollectionFolder> folder = Host().ShowFolderPicker();
  if (!folder || folder->Files.empty()) return;
  const int page = d.CurrentPage;
  CommandScope command;
  if (!PrintFolderAsChosen(*folder)) return;

  SetUNDO("");
  ShowPageAgain(page);
}
