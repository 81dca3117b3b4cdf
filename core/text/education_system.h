// Education systems (*.sed in the program folder): which subjects the program
// offers and which generator families belong to each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/text_store.h"

struct EducationSystemState {
  std::string SysEduKey;  // the chosen file, relative to the program folder; "" for none
  int SysEduSubjectCount = 0;
  // Indexed by subject number 1..99; element 0 is not used.
  std::vector<std::string> SysEduSubjects = std::vector<std::string>(100);
  std::vector<std::string> SysEduTextModules = std::vector<std::string>(100);
  std::vector<std::string> SysEduPictures = std::vector<std::string>(100);
  std::vector<std::string> SysEduSubjectTags = std::vector<std::string>(100);
};

EducationSystemState& SysEdu();

constexpr int kMaxSubjects = 99;
// An education-system file is a few kilobytes of tags: a larger file is not read.
constexpr std::uintmax_t kMaxSystemFileBytes = 1024 * 1024;

// The display name of an education-system file, or "" (also for anything but
// a regular file of at most kMaxSystemFileBytes).
std::string GetSystemName(const std::string& path);
// `key` when it names one of the program folder's own education-system files
// (EducationSystemFiles) of at most kMaxSystemFileBytes; "" (no education
// system) for anything else, such as a stored key naming a FIFO, a huge file
// or a file outside the program folder.
std::string UsableSystemKey(const std::string& key);
// Reads the subjects of SysEduKey: all of them, or none when a block is
// incomplete or the key is not usable.
void LoadSubjectCatalogue();
// The same on a file's text: the number of subjects read into `st` (0 when a
// block is incomplete); st.SysEduSubjectCount is left to the caller.
int ReadSubjectBlocks(const std::string& text, EducationSystemState& st);
// The display name in a file's text, or "".
std::string SystemNameOf(const std::string& text);
// The education-system files (*.sed, any case) of the program folder, by name.
std::vector<std::string> EducationSystemFiles();
// The display name of a system named by its key (a file of the program
// folder), or "" for none.
std::string SystemNameOfKey(const std::string& key);
// Loads the subjects' generator text modules into the subject store.
void LoadSubjectModules();

// The choice list of education systems that every window shows: the none
// item first, then the named systems of the program folder sorted without
// regard to case (at most 99); Keys runs beside Items, "" for the none item.
struct EducationSystemChoices {
  std::vector<std::string> Items;
  std::vector<std::string> Keys;
  // The key of an item; "" for the none item and outside the list.
  std::string KeyOf(int item) const {
    return item > 0 && item < static_cast<int>(Keys.size()) ? Keys[static_cast<size_t>(item)] : std::string();
  }
};
EducationSystemChoices EducationSystemChoiceList(const std::string& noneItem);
// The item of the chosen system (SysEduKey): the first whose name matches
// without regard to case, 0 (none) when no item matches.
int ChosenSystemItem(const EducationSystemChoices& choices);

// Forgets the chosen system: in memory and in the settings store.
void ForgetEducationSystem();
