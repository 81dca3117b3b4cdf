/*
 * Keeps one process-wide table of main-window texts for other code to read. ApplyMainWindowTexts
 * fills the four named fields and a map keyed by the upper-cased keys of SharedTextKeys, and
 * SharedText looks keys up in that map. The table is empty until the first apply, and each later
 * apply rebuilds it from the store it is given.
 */
#include "core/text/shared_texts.h"

#include "core/text/text_util.h"
#include "core/text/window_texts.h"

SharedTextTable& SharedTexts() {
  static SharedTextTable table;
  return table;
}

const std::vector<SharedTextKey>& SharedTextKeys() {
  // The second member is passed to GetL_win as removeAmpersand, so an entry marked true loses
  // every "&" of its text.
  static const std::vector<SharedTextKey> keys = {
      {"msg_Ask2Save", false},
      {"AllFiles", true},
      {"InvalidFile", true},
      {"CantSaveImage", true},
      {"CantSaveImageName", true},
      {"CantWriteImage", true},
      {"PasteImageDamaged", true},
      {"PasteImageNotWritten", true},
      {"PasteImageTooLarge", true},
      {"PasteImageNotWhole", true},
      {"PasteClipboardNotRead", true},
      {"PasteNoProblem", true},
      {"PasteCollectionFull", true},
      {"CopyImageTooLarge", true},
      {"CopyImageTooMany", true},
      {"ErrorWriteProtectFile", true},
      {"ErrorFolderAtFileName", false},
      {"SelectOtherFileName", true},
      {"SaveFolderNotShown", false},
      {"SaveFolderByPath", false},
      {"CantSaveFile", true},
      {"CharNotInFile", true},
      {"FileTagInText", true},
      {"File_Open", true},
      {"File_Save", true},
      {"File_new", true},
      {"FileTypeWork", true},
      {"FileNotFound", false},
      {"Edit_Undo0", true},
      {"Edit_Undo1", true},
      {"Edit_Redo0", true},
      {"Edit_Redo1", true},
      {"Edit_Paste", true},
      {"Edit_Del", true},
      {"Edit_MoveBEG", true},
      {"Edit_MoveEND", true},
      {"Edit_MoveUP", true},
      {"Edit_MoveDOWN", true},
      {"Edit_MoveTO", true},
      {"Edit_ReCreatePro", true},
      {"Edit_PasteSimPro", true},
      {"Worksheet_ReCreate", true},
      {"Worksheet_NoSol", true},
      {"Worksheet_SolAfter", true},
      {"Worksheet_SolEnd", true},
      {"Worksheet_SolPag", true},
      {"ChangeWorkSheetProp", false},
      {"Page", true},
      {"Answer", true},
      {"Answers", true},
      {"File_Print", true},
      {"File0", true},
      {"Opening", true},
      {"Printing", true},
      {"PrintJobFailed", false},
      {"PdfNotWritten", false},
      {"FilesNotPrinted", false},
      {"WarnSolucApart", false},
      {"TargetFolderAlreadyExits", false},
      {"CannotCreateTargetFolder", false},
      {"Student", true},
      {"StudentNameNotInFile", false},
      {"CollectionsNotWritten", false},
  };
  return keys;
}

std::string SharedText(const std::string& key) {
  const auto& byKey = SharedTexts().ByKey;
  // Trimmed and upper-cased to meet the upper-cased keys the map holds: " page " and "PAGE" both
  // find the text stored for "Page".
  const auto it = byKey.find(txt::Upper(txt::Trim(key)));
  return it == byKey.end() ? std::string() : it->second;
}

void ApplyMainWindowTexts(WindowTextStore& mai) {
  SharedTextTable& t = SharedTexts();
  // Each GetL_win call first loads the store's module if it is not loaded yet; a missing key
  // yields "" and is recorded as missed.
  t.ErrInModuleText = mai.GetL_win("Error_in_module");
  t.ErrNoRoutineText = mai.GetL_win("Error_no_routine");
  t.SineNameText = mai.GetL_win("sin", true);
  t.AndWordText = mai.GetL_win("and", true);
  // Cleared and refilled whole, so every key of the list gets the text of the language just
  // applied, or "" where that module lacks it.
  t.ByKey.clear();
  for (const SharedTextKey& k : SharedTextKeys())
    t.ByKey[txt::Upper(k.Key)] = mai.GetL_win(k.Key, k.RemoveAmpersand);
}
