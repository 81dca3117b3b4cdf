#include "document/collection_file.h"

#include <fstream>

#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/col_format.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/collection_states.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/recent_files.h"
#include "document/undo.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "platform/save_file.h"

namespace fs = std::filesystem;

namespace {

void Critical(const std::string& text) {
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Critical);
}

void ReportWriteRefusal(const ColWriteResult& r, const std::string& path) {
  switch (r.kind) {
    case ColWriteResult::PictureMissing: Critical(SharedText("CantSaveImage") + "\r\n" + r.Detail); break;
    case ColWriteResult::CharNotInFile: Critical(SharedText("CharNotInFile") + "\r\n\"" + r.Detail + "\""); break;
    case ColWriteResult::TagInText: Critical(SharedText("FileTagInText")); break;
    default: Critical(SharedText("CantSaveFile") + "\r\n" + path + "\r\nError = 0\r\n" + r.Detail); break;
  }
}

// Pictures not already in the img folder or qltemp go to qltemp; no file is
// ever overwritten.
void ExtractPictures(const std::vector<EmbeddedPicture>& pictures) {
  for (const EmbeddedPicture& p : pictures) {
    if (!FindPictureFile(p.Name).empty()) continue;
    const fs::path folder = platform::QlTempFolder();
    platform::CreateFolder(folder);
    const fs::path target = folder / p.Name;
    if (platform::FileExists(target)) continue;
    std::ofstream out(target, std::ios::binary);
    out.write(p.Bytes.data(), static_cast<std::streamsize>(p.Bytes.size()));
  }
}

// Lets queued window events run with every command held off, so that no
// command (a drop, a click) starts in the middle of a read or a write.
void LetEventsRunGuarded() {
  CommandScope busy(CommandScope::Busy);
  platform::LetEventsRun();
}

bool CollectionLoadFailed(bool report) {
  Host().SetBusyPointer(false);
  if (report) platform::ShowMessage(SharedText("InvalidFile"), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
  if (ProblemCount() == 0) EmptyCollection(false);
  return false;
}

}  // namespace

SaveOutcome SaveCollection(const std::string& path) {
  DocumentState& d = Doc();
  const ColWriteResult built = BuildCollectionBytes(d.Header, d.CollectionProblems, FindPictureFile);
  Host().SetBusyPointer(false);
  if (built.kind != ColWriteResult::Ok) {
    ReportWriteRefusal(built, path);
    return {SaveOutcome::Refused};
  }
  const platform::SaveFileResult saved = platform::SaveFileAtomically(path, built.Bytes);
  LetEventsRunGuarded();
  if (saved.ok()) {
    d.CollectionModified = false;
    return {SaveOutcome::Saved};
  }
  if (saved.kind == platform::SaveFileResult::AccessDenied) return {SaveOutcome::AccessDenied};
  Critical(SharedText("CantSaveFile") + "\r\n" + path + "\r\nError = " + std::to_string(saved.code) + "\r\n" +
           saved.description);
  return {SaveOutcome::Refused};
}

bool ReadCollectionFile(const std::string& path, ParsedCollection& out) {
  if (txt::Upper(txt::Right(path, 4)) != ".COL") return false;
  std::error_code ec;
  const auto size = fs::file_size(fs::path(path), ec);
  std::string bytes;
  if (ec || size > kMaxCollectionFileBytes || !platform::ReadWholeFile(path, bytes)) return false;
  return ParseCollectionBytes(bytes, out);
}

bool OpenCollection(const std::string& path, bool reportFailure) {
  if (txt::Upper(txt::Right(path, 4)) != ".COL") return CollectionLoadFailed(reportFailure);
  CommandScope command;
  LetEventsRunGuarded();
  CommandScope reading(CommandScope::Pointer);
  ParsedCollection parsed;
  if (!ReadCollectionFile(path, parsed)) return CollectionLoadFailed(reportFailure);
  ExtractPictures(parsed.Pictures);

  DocumentState& d = Doc();
  d.Header = std::move(parsed.Header);
  std::move(parsed.Problems.begin(), parsed.Problems.end(), d.CollectionProblems.begin());
  d.CollectionPath = path;
  Host().ActualizaMenusCheckeados();
  LayOutCollection(1);
  d.CollectionModified = false;
  Host().SetCaption(CaptionForFile(path));
  PutRecentFileFirst(path);
  EnterCollectionState();
  SetUNDO("");
  return true;
}
