/*
 * Turns program arguments and dropped files into Doc().QueuedFiles and opens that queue: the first
 * file in this instance, the others through new instances.
 */
#include "document/command_line.h"

#include <filesystem>

#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "document/document_host.h"
#include "document/file_commands.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace fs = std::filesystem;

void ProcesaCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string>& queue = Doc().QueuedFiles;
  queue.clear();
  // A single argument is queued whatever its name unless it is empty. Of several, only collection
  // file names count, and those past kMaxQueuedFiles are dropped.
  if (arguments.size() == 1) {
    if (!arguments[0].empty()) queue.push_back(arguments[0]);
    return;
  }
  for (const std::string& path : arguments) {
    if (!IsCollectionFileName(path)) continue;
    if (queue.size() == kMaxQueuedFiles) return;
    queue.push_back(path);
  }
}

std::vector<std::string> ArgumentsFromStartFolder(const std::vector<std::string>& arguments) {
  std::vector<std::string> paths;
  std::error_code ec;
  const fs::path start = fs::current_path(ec);
  for (const std::string& a : arguments) {
    const fs::path p(a);
    // Empty arguments pass unchanged, and so do relative ones when the start folder could not be
    // read.
    if (a.empty() || (!p.is_absolute() && ec)) paths.push_back(a);
    else paths.push_back(AsTheFileSystemFinds(p.is_absolute() ? a : (start / p).string()));
  }
  return paths;
}

void OpenDRAGDROPFiles_Command() {
  std::vector<std::string>& queue = Doc().QueuedFiles;
  if (queue.empty()) return;
  // Declining to save changes drops the whole queue.
  if (!AskToSaveChanges()) {
    queue.clear();
    return;
  }
  // The queue is emptied before any file is opened.
  const std::vector<std::string> files = std::move(queue);
  queue.clear();
  std::string first = files[0];
  // A name holding '~' is replaced by its long form; when that cannot be resolved, first becomes
  // "" and that empty name is what gets opened.
  if (first.find('~') != std::string::npos) first = HallaNombreLargo(first);
  OpenCollection(first);
  for (size_t i = 1; i < files.size(); ++i) {
    // A path holding a NUL cannot be handed on whole: refused here, as its reader would.
    if (platform::HoldsNul(files[i]))
      platform::ShowMessage(SharedText("InvalidFile"), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    else
      Host().OpenInNewInstance(files[i]);
  }
}

bool AcceptsDrag(const std::vector<std::string>& files) { return !files.empty() && IsCollectionFileName(files[0]); }

void DropFiles(const std::vector<std::string>& files) {
  if (files.empty() || Doc().AppBusy) return;
  std::vector<std::string>& queue = Doc().QueuedFiles;
  queue.clear();
  for (const std::string& f : files)
    if (IsCollectionFileName(f) && queue.size() < kMaxQueuedFiles) queue.push_back(f);
  OpenDRAGDROPFiles_Command();
}

std::string HallaNombreLargo(const std::string& shortName) {
  std::error_code ec;
  const std::filesystem::path p = platform::StoredPath(shortName);
  // Both a path that does not exist and one that canonical cannot resolve give "".
  if (!std::filesystem::exists(p, ec)) return "";
  const std::filesystem::path full = std::filesystem::canonical(p, ec);
  return ec ? std::string() : full.string();
}
