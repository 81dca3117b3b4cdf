// Reading a class list: a text file with one student name per line.
#pragma once

#include <string>
#include <vector>

// Largest class list read: far above any class, small enough to read at once.
constexpr unsigned long long kMaxClassListBytes = 1024 * 1024;

struct ClassList {
  // "" when read; otherwise the message key: "Error_InvalidStudentsFile" (no
  // name, missing or unreadable) or "StudentFileTooLarge".
  std::string ErrorKey;
  std::vector<std::string> Names;
};

// The names of the list in file order. Lines are split at CR LF when the text
// holds one, else at LF, else at CR; each line loses its surrounding blanks
// (spaces and tabs), and blank lines are skipped.
ClassList ReadClassList(const std::string& path);

// The name of a new folder from a local time: "20240131-095407".
std::string TimeStampFolderName(int year, int month, int day, int hour, int minute, int second);
