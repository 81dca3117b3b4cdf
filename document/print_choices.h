// The answers of the print dialog, the folder picker and the personalised-
// collections dialog, as the print and class commands receive them.
#pragma once

#include <string>
#include <vector>

constexpr int kMaxCopies = 499;

// A folder and the collection files in it.
struct CollectionFolder {
  std::string Path;                // without a trailing separator
  std::vector<std::string> Files;  // names without folder
};

// What the print dialog chose.
struct PrintChoices {
  // Print dialog.
  bool PrintConfirmed = false;  // the Print button was pressed
  bool PrintCollate = false;
  int PrintCopies = 1;  // 1 to kMaxCopies
  // One flag per page, page n at index n - 1; pages past the end are not printed.
  std::vector<bool> PrintPages;

  // Folder of collections (folder printing, class collections).
  std::string ColFolderPath;  // without a trailing separator
  std::vector<std::string> ColFolderFiles;  // names without folder
  std::vector<bool> ColFolderSelected;      // file k at index k - 1
  int ColFolderCount() const { return static_cast<int>(ColFolderFiles.size()); }
};

// What the personalised-collections dialog answers on OK.
struct ClassCollectionsChoices {
  std::string ParentFolder;  // where the new folder goes, without a trailing separator
  std::string NewFolderName;
  std::vector<std::string> StudentNames;   // trimmed, non-empty lines of the class list
  std::vector<bool> ProblemsToRegenerate;  // problem j at index j - 1
};

// The order in which a folder's collections are listed and printed: their
// names sorted without regard to case, names that compare equal in slot order.
// Holds the slot indices (from 0) of the first `count` names.
std::vector<size_t> FolderListOrder(const std::vector<std::string>& names, size_t count);

// Every page from 1 to pageCount chosen.
std::vector<bool> AllPages(int pageCount);
