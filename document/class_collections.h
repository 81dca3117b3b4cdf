// Personalised collections for a class: one collection per student of a
// class list, with new numbers in the chosen problems and the student's name
// in the heading, written into a new folder and printed if asked.
#pragma once

#include <string>

// Longest student file name, in bytes, before ".col" and a number that keeps
// it apart from another student's file.
constexpr size_t kMaxStudentFileBytes = 240;

// The student's name as a file name without extension: runs of blanks
// shortened, only the allowed letters, digits and signs kept, no leading dot
// or blank, at most kMaxStudentFileBytes bytes cut at a character boundary.
// "" when nothing is left.
std::string StudentFileName(const std::string& studentName);

// The heading line naming the student: the "Student" text, ": " and the first
// 140 characters of the name.
std::string StudentNameLine(const std::string& studentName);

// File > personalised collections for a class.
void ClassCollectionsCommand();
