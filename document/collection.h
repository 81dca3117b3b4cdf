// The collection in memory: its settings block, its problems and the state
// that the document commands share. One collection exists at a time.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/generation/problem_record.h"
#include "document/layout_item.h"

constexpr int kMaxProblems = 500;

// The toolbar's buttons in their order.
namespace Toolbar {
enum Button : std::size_t { Open, New, Save, Regenerate, Undo, Redo, Cut, Copy, Paste, Print, Zoom, Help, ButtonCount };
}

// The settings block of a collection, copied whole by undo and stored in the file.
struct CollectionHeader {
  int PAGINI = 0;     // number printed on the first page
  int POSNUMPAG = 0;  // 0 none; 1-5 alignment at the head, +8 at the foot
  int ProblemCount = 0;
  int COLRESPRO = 0;  // fill colour of the number box, red in the low byte
  std::string PROPRE;
  std::string PROSUF;
  int PROINI = 0;  // number of the first problem
  int POSSOL = 0;  // 0 none, 1 after each problem, 2 together at the end, 3 separate page
  std::string PRETIT;
  std::string TITULO;
  std::string POSTI1;
  std::string POSTI2;
  bool ORDENA = false;  // keep the wizard's order instead of shuffling

  bool operator==(const CollectionHeader&) const = default;
};

// Calls fn with each text of a header that may hold markup: the titles, the
// additional texts and the number's prefix and suffix (const for a const header).
template <typename Header, typename Fn>
void ForEachHeaderText(Header& h, Fn&& fn) {
  for (auto* text : {&h.PRETIT, &h.TITULO, &h.POSTI1, &h.POSTI2, &h.PROPRE, &h.PROSUF}) fn(*text);
}

// Calls fn with each text of a collection that may hold markup: the header's
// (ForEachHeaderText), then each problem's statement and solution, in order.
template <typename Header, typename Problems, typename Fn>
void ForEachCollectionText(Header& h, Problems&& problems, Fn&& fn) {
  ForEachHeaderText(h, fn);
  for (auto& r : problems) {
    fn(r.Statement);
    fn(r.Solution);
  }
}

// One level of undo or redo: the header and the valid records.
struct CollectionSnapshot {
  bool Available = false;
  std::string Caption;  // action caption ("Delete", "Move up" ...)
  CollectionHeader Header;
  std::vector<ProblemRecord> Problems;  // records 1..Header.ProblemCount
};

struct DocumentState {
  CollectionHeader Header;
  // Records 1..kMaxProblems (stored from index 0); those past ProblemCount are stale.
  std::vector<ProblemRecord> CollectionProblems = std::vector<ProblemRecord>(kMaxProblems);
  std::string CollectionPath;  // "" while the collection has no file
  bool CollectionModified = false;
  bool AppBusy = false;
  int LayoutItemCount = 0;
  int CurrentPage = 1;
  // The numbered items of the last layout (LayoutItemCount of them, item n at
  // index n - 1) and the number of pages they fill.
  std::vector<LayoutItem> LayoutItems;
  int PageCount = 0;
  // The block of titles the last layout put at the head of every page
  // (TitleBlockMarkup of the header then): the pages are drawn with it.
  std::string TitleBlock;

  CollectionSnapshot Undo;
  CollectionSnapshot Redo;

  // The toolbar's enabled flags, by button.
  std::array<bool, Toolbar::ButtonCount> ToolbarEnabled{true,  true,  false, false, false, false,
                                                        false, false, false, true,  true,  true};
  bool PasteEnabled = false;  // the Edit menu's Paste item

  std::array<std::string, 9> RecentFiles;     // entry 1 at index 0
  std::array<std::string, 9> RecentCaptions;  // menu captions of the entries
  std::string LastFolder;
  std::vector<std::string> QueuedFiles;  // command line and dropped files, at most 16

  std::string WindowTitle = "QuerlinSoftware - Ombrix - Roviv and Zuvovur";
};

DocumentState& Doc();

// Record i of the collection, 1 <= i <= kMaxProblems.
ProblemRecord& Problem(int i);
int ProblemCount();

// Sets the record's type, serial, variant, item count and group fields from a
// 16-digit problem code.
void ApplyProblemCode(ProblemRecord& record, const std::string& code);

// Records p..ProblemCount move one place later and ProblemCount grows by one;
// record p keeps its old content until the caller fills it. Needs room.
void OpenGapAt(int p);
// Record p goes; the records after it move one place earlier.
void RemoveRecordAt(int p);

// The part of a path after its last "/" (a "\" is an ordinary character of
// a name here).
std::string FileNameOf(const std::string& path);
// The part before it ("" when there is none).
std::string FolderOf(const std::string& path);
// A text for a message: control characters, which would show as nothing (or
// end the text), written as their code, such as <U+0000>.
std::string VisibleText(const std::string& text);
// A path as the program shows it (caption, recent-file menu, messages): each
// name whose bytes are not UTF-8 (an older system's encoding) is read as
// Windows-1252, and control characters are written as their code.
std::string ShownPath(const std::string& path);
// The file name of a path as it is shown.
std::string ShownFileName(const std::string& path);
// The window caption for a collection read from or written to `path`.
std::string CaptionForFile(const std::string& path);
