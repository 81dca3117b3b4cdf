#include "document/clipboard_commands.h"

#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/clipboard_pictures.h"
#include "document/clipboard_text.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/edit_commands.h"
#include "document/picture_placing.h"
#include "document/undo.h"
#include "platform/clipboard.h"
#include "platform/messages.h"

namespace {

bool CanEdit() { return Doc().LayoutItemCount != 0 && ProblemCount() != 0 && !Doc().AppBusy; }

void SetPasteEnabled(bool enabled) {
  Doc().PasteEnabled = enabled;
  Doc().ToolbarEnabled[Toolbar::Paste] = enabled;
}

// Puts the pictures that came on the clipboard with a pasted problem where
// its markup finds them, by the rule opening a collection follows, and renames
// the problem's markup of a picture that takes another name. A new name takes
// none that the collection uses. False, with a message, when the pictures are
// damaged, did not arrive whole, are too large or cannot be written: then
// nothing is pasted.
bool PlacePastedPictures(ProblemRecord& pasted) {
  std::string data;
  if (!platform::GetClipboardData(std::string(kClipboardPicturesFormat), data)) return true;
  std::vector<EmbeddedPicture> pictures;
  switch (DecodeClipboardPictures(data, pictures)) {
    case ClipboardPictures::Whole: break;
    case ClipboardPictures::TooLarge: platform::ShowCritical(SharedText("PasteImageTooLarge")); return false;
    case ClipboardPictures::Refused: platform::ShowCritical(SharedText("PasteImageDamaged")); return false;
    case ClipboardPictures::CutShort: platform::ShowCritical(SharedText("PasteImageNotWhole")); return false;
  }
  FreshPictureNames names = PictureNamesForCollections();
  std::unordered_set<std::string> named;  // by the pasted problem, upper case
  for (const std::string* markup : {&pasted.Statement, &pasted.Solution})
    for (const std::string& name : MarkupPictureNames(*markup)) {
      names.Take(name);
      named.insert(txt::Upper(name));
    }
  std::erase_if(pictures, [&named](const EmbeddedPicture& p) { return !named.count(txt::Upper(p.Name)); });
  if (pictures.empty()) return true;
  TakeCollectionPictureNames(names, Doc().Header,
                             std::span(Doc().CollectionProblems).first(static_cast<size_t>(ProblemCount())));
  const PlacedPictures placed = PlacePictures(pictures, std::move(names));
  if (!placed.Unwritten.empty()) {
    platform::ShowCritical(PictureListMessage(SharedText("PasteImageNotWritten"), placed.Unwritten));
    return false;
  }
  RenameMarkupPictures(pasted.Statement, placed.Renames);
  RenameMarkupPictures(pasted.Solution, placed.Renames);
  return true;
}

}  // namespace

void CopyCommand() {
  if (!CanEdit()) return;
  const int p = SelectedProblem();
  if (p < 1 || p > ProblemCount()) return;
  CommandScope command;
  const ProblemRecord& r = Problem(p);
  const std::string text = BuildClipboardText(r);
  // The pictures go with the text, for a paste in another running copy of
  // the program; a problem without pictures puts its text alone.
  const std::vector<EmbeddedPicture> pictures = PicturesOfProblem(r);
  std::string data;
  const ClipboardPictures carried =
      pictures.empty() ? ClipboardPictures::Refused : EncodeClipboardPictures(pictures, data);
  if (carried == ClipboardPictures::Whole)
    platform::SetClipboardTextAndData(text, std::string(kClipboardPicturesFormat), data);
  else
    platform::SetClipboardText(text);
  SetPasteEnabled(true);
  if (carried == ClipboardPictures::TooLarge) platform::ShowCritical(SharedText("CopyImageTooLarge"));
  if (carried == ClipboardPictures::Refused && !pictures.empty())
    platform::ShowCritical(SharedText("CopyImageTooMany"));
}

void CutCommand() {
  if (Doc().AppBusy) return;
  CommandScope command;
  CopyCommand();
  DeleteCommand();
}

void PasteCommand() {
  if (!CanEdit()) return;
  if (ProblemCount() + 1 > kMaxProblems) {
    platform::ShowCritical(SharedText("PasteCollectionFull"));
    return;
  }
  // A clipboard that gave nothing may answer another try: Paste stays enabled.
  std::string text;
  if (platform::ReadClipboardText(text) == platform::ClipboardText::NoAnswer) {
    platform::ShowCritical(SharedText("PasteClipboardNotRead"));
    return;
  }
  CommandScope command;
  ProblemRecord pasted;
  if (!ParseClipboardText(text, pasted)) {
    SetPasteEnabled(false);
    platform::ShowCritical(SharedText("PasteNoProblem"));
    return;
  }
  const std::vector<int> selected = Host().SelectedProblems();
  int p = 1;
  int scroll = 0;
  if (!selected.empty()) {
    p = selected.back();
    if (p < 1 || p > ProblemCount()) return;
    scroll = Host().ScrollPosition();
  }
  if (!PlacePastedPictures(pasted)) return;
  SetUNDO(SharedText("Edit_Paste"));
  OpenGapAt(p);
  Problem(p) = std::move(pasted);
  Doc().ToolbarEnabled[Toolbar::Cut] = false;
  Doc().ToolbarEnabled[Toolbar::Copy] = false;
  LayOutCollection(p);
  if (!selected.empty()) Host().SetScrollPosition(scroll);
}

bool PollClipboard() {
  const bool enabled = Doc().PasteEnabled;
  const std::optional<bool> read = ClipboardHoldsProblemAsRead();
  if (!read) return false;
  const bool holds = *read;
  if (holds == enabled) return false;
  CommandScope refresh;
  SetPasteEnabled(holds);
  return true;
}
